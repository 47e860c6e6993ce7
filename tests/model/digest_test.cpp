// The model's runs against the hash stored for them: built for any CPU and
// any system, the program draws the same pictures.
#include "digest.h"
#include "simulation.h"

namespace {

TEST_F(Digest, EveryCpuComputesTheStoredPicture)
{
    const std::uint64_t digest = combined(digestsOf([] { arrotonda(); }));
    EXPECT_EQ(digest, storedDigest) << std::hex << digest;
}

} // namespace
