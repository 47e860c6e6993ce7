// The digest's runs through the long double procedures, where the x87 exists:
// the reference must store what the model stores, run by run.
#include "digest.h"
#include "long_double_model.h"
#include "simulation.h"

#ifdef LEPRAVO_X87_REFERENCE

namespace {

TEST_F(Digest, TheX87ComputesTheStoredPictureRunByRun)
{
    const std::vector<std::uint64_t> x87Digests = digestsOf([this] { x87::arrotonda(window); });
    EXPECT_EQ(combined(x87Digests), storedDigest) << std::hex << combined(x87Digests);
    const std::vector<std::uint64_t> digests = digestsOf([] { arrotonda(); });
    for (std::size_t k = 0; k < digests.size(); ++k)
        EXPECT_EQ(digests[k], x87Digests[k]) << "run " << k;
}

} // namespace

#endif
