#pragma once

#include "input_window.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

// Stands in for the main window: holds the seven input texts and records
// every call the model makes, in order.
class FakeWindow : public InputWindow {
public:
    std::array<std::string, 7> texts;
    mutable std::vector<std::string> calls; // "read 1", "plot hide", "error text <msg>", ...

    std::string inputText(int box) const override
    {
        calls.push_back("read " + std::to_string(box));
        return texts.at(static_cast<std::size_t>(box - 1));
    }
    void setPlotVisible(bool visible) override { calls.push_back(visible ? "plot show" : "plot hide"); }
    void setErrorVisible(bool visible) override { calls.push_back(visible ? "error show" : "error hide"); }
    void setErrorText(const std::string& text) override { calls.push_back("error text" + text); }

    // The calls after the seven reads.
    std::vector<std::string> windowCalls() const
    {
        return {calls.begin() + std::min<std::ptrdiff_t>(7, std::ssize(calls)), calls.end()};
    }
};

// The preset texts of the three panels.
inline const std::array<std::string, 7> presetTexts = {"1.1", "0.001", "0.99", "0.0002", "80", "70", "500"};
