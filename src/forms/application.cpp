#include "application.h"

Application::Application(int& argc, char** argv)
{
    currentFrontEnd().start(argc, argv);
}

// The forms go before the front end, which they need to the end.
Application::~Application()
{
    forms.clear();
    currentFrontEnd().stop();
}

void Application::adopt(std::unique_ptr<Form> form)
{
    form->scaleToScreen();
    // The main window alone decides when the program ends.
    if (forms.empty())
        form->onClosed = [] { currentFrontEnd().quit(); };
    forms.push_back(std::move(form));
}

int Application::run()
{
    if (forms.empty())
        return 0;
    forms.front()->show();
    return currentFrontEnd().run();
}
