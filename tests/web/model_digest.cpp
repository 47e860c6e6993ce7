// The model's digest (tests/model/digest_runs.h) as a program of its own,
// built as a module that a page can start again and again: each start
// compiles the WebAssembly anew, so each meets the engine's tiers from the
// first, as a freshly opened page does. Prints the digest it computed and the
// stored one, in hexadecimal.
#include "digest_runs.h"
#include "simulation.h"

#include <cinttypes>
#include <cstdio>

int main()
{
    FakeWindow window;
    const InputWindowAttachment attachment(window);
    const std::uint64_t digest = combined(digestsOf(window, [] { arrotonda(); }));
    std::printf("%016" PRIx64 " %016" PRIx64 "\n", digest, storedDigest);
}
