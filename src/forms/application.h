#pragma once

#include "form.h"

#include <concepts>
#include <memory>
#include <vector>

// The application object: starts the front end and owns every form of the
// program. The first form created is the main window; the loop runs until it
// is closed, and then all forms are destroyed.
class Application {
public:
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Creates a form of class F from its stored layout, fits it to the screen
    // and stores it in `reference`. It stays hidden unless it is the first.
    template <std::derived_from<Form> F>
    void createForm(F*& reference)
    {
        auto form = std::make_unique<F>();
        reference = form.get();
        adopt(std::move(form));
    }

    // Shows the main window and runs the message loop until it is closed.
    int run();

private:
    void adopt(std::unique_ptr<Form> form);

    std::vector<std::unique_ptr<Form>> forms; // in creation order; forms.front() is the main window
};
