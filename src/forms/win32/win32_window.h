#pragma once

#include "front_end.h"
#include "win32_gdi.h"

#include <windows.h>

#include <string>
#include <vector>

class Form;
class Win32Control;

// A form's window: a top-level window with its own scroll bars, whose client
// area holds the controls as child windows. The controls' Tab order is their
// Z order, which the dialog manager follows (see setTabOrder).
class Win32Window : public WindowPeer {
public:
    Win32Window(Form& owner, const StoredLayout& layout);
    ~Win32Window() override;
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    HWND handle() const { return window; }
    // The window of `handle`, if it is a form's; none otherwise.
    static Win32Window* of(HWND handle);
    // Every form's window, in the order they were made: the first is the
    // program's main window.
    static const std::vector<Win32Window*>& all();

    std::unique_ptr<EditBoxPeer> createEditBox(EditBox& owner, const std::string& text) override;
    std::unique_ptr<PushButtonPeer> createPushButton(PushButton& owner, const std::string& caption) override;
    std::unique_ptr<PanelPeer> createPanel(ClickablePanel& owner, const std::string& caption) override;
    std::unique_ptr<ImagePeer> createImage(ImageControl& owner) override;

    void show() override;
    int screenDensity() const override;
    void setFontHeight(int pixels) override;
    int textHeight() const override;
    void setScrollRange(Size range) override;
    void setTabOrder(const std::vector<ControlPeer*>& order) override;

    // For the controls: a new child window of this class and style, in the
    // window's face, visible, at the bottom of the Z order. Once it has
    // joined, it follows the scroll bars, takes the window's face when that
    // changes, and gets its messages to its parent through notified() and
    // colored().
    HWND createChild(const wchar_t* windowClass, const std::string& text, DWORD style, DWORD extendedStyle);
    void join(Win32Control& control);
    void leave(Win32Control& control);
    // How far the scroll bars have moved the contents left and up.
    Point scrollPosition() const { return position; }
    HFONT font() const { return face.get(); }
    // What shows where no control paints.
    HBRUSH background() const;

    LRESULT message(UINT message, WPARAM wParam, LPARAM lParam);

private:
    Win32Control* controlOf(LPARAM child) const;

    void activated(WORD state);
    void fitScrollBars();
    void scrollBy(int bar, WPARAM request);
    void scrollTo(Point wanted);
    void wheel(int bar, short delta);

    Form& owner;
    HWND window = nullptr;
    GdiObject<HBRUSH> backgroundBrush; // of the layout's colour; none for the system's
    GdiObject<HFONT> face;
    int faceHeight = 0; // face's, in pixels
    std::vector<Win32Control*> controls; // in creation order
    Size range;                          // the extent the scroll bars reach
    Point position;                      // of the scroll bars: how far the contents moved left and up
    bool fitting = false;                // fitScrollBars() is running
    HWND lastFocus = nullptr;            // the control that had the focus when the window was deactivated
    int nextChildId = 100;               // clear of IDOK and IDCANCEL, which the dialog manager sends itself
};
