#pragma once
// A fresh main window, fitted to the screen, shown and active, and attached
// as the window the model reads, as the program's main block does.
#include "win32_test_support.h"

#include "Unit1.h"
#include "input_window.h"
#include "main_window_controls.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

class MainWindowFixture : public testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<TForm1>();
        Form1 = form.get();
        modelInputs.emplace(*form);
        form->scaleToScreen();
        ASSERT_TRUE(open(window()));
    }
    void TearDown() override
    {
        modelInputs.reset();
        Form1 = nullptr;
    }

    HWND window() const { return windowOf(*form).handle(); }
    // The window of the main window's control with this name.
    HWND control(const std::string& name) const { return handleOf(mainWindowControl(*form, name)); }

    std::unique_ptr<TForm1> form;
    std::optional<InputWindowAttachment> modelInputs; // while the form is open
};
