#pragma once

#include "fake_window.h"
#include "real6.h"
#include "state.h"

#include <gtest/gtest.h>

// A zero model state, as at program start, read through a fake window that
// stays attached for the whole test.
class ModelFixture : public testing::Test {
protected:
    FakeWindow window;
    const InputWindowAttachment attachment{window};

    void SetUp() override
    {
        stato = ModelState{};
        window.texts = presetTexts;
        window.calls.clear();
    }

    static Real6 stored(Extended value)
    {
        Real6 r;
        salva6(r, value);
        return r;
    }
};
