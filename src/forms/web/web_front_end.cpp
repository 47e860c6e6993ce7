#include "front_end.h"
#include "web_page.h"
#include "web_window.h"

#include <emscripten.h>

#include <cstdlib>

namespace {

class WebFrontEnd : public FrontEnd {
public:
    void start(int&, char**) override {}
    void stop() override {}

    // The page runs the events from here on. main() does not return: its
    // frame is unwound, and what it made lives on with the page.
    int run() override
    {
        emscripten_exit_with_live_runtime();
        return 0;
    }
    // A page does not close itself: the user closes its tab.
    void quit() override {}

    std::unique_ptr<WindowPeer> createWindow(Form& owner, const StoredLayout& layout) override
    {
        return std::make_unique<WebWindow>(owner, layout);
    }

    void showFaultBox(const std::string& caption, const std::string& text) override
    {
        page_show_fault_box(caption.c_str(), text.c_str());
    }

    // The page's file stands for the program's: its name gives the title. An
    // address that ends in a folder names the program itself.
    std::string executablePath() const override
    {
        char* const address = page_address();
        std::string path(address);
        std::free(address);
        if (path.empty() || path.back() == '/')
            path += "lepravo";
        return path;
    }
};

} // namespace

FrontEnd& currentFrontEnd()
{
    static WebFrontEnd frontEnd;
    return frontEnd;
}
