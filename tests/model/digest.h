#pragma once

// The digest's runs (digest_runs.h) through the fixture's fake window.
#include "digest_runs.h"
#include "model_fixture.h"

class Digest : public ModelFixture {
protected:
    std::vector<std::uint64_t> digestsOf(const std::function<void()>& run) { return ::digestsOf(window, run); }
};
