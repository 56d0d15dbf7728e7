// Replays the save loader's fuzz corpus: every input reads or is refused, never worse.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "persistence/LoadCheck.h"

// Feeds each file of the corpus folder to CheckLoadOf and counts it as loaded or refused. Both
// counts must be above zero, so an empty folder, or a check that answers the same for every input,
// fails the test.
TEST(FuzzCorpus, EveryInputLoadsOrIsRefused) {
    const auto dir = std::filesystem::path(BEEFARM_TEST_DIR) / ".." / "fuzz" / "corpus" / "save_loader";
    ASSERT_TRUE(std::filesystem::exists(dir)) << dir;
    int loaded = 0, refused = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), {}};
        (persistence::CheckLoadOf(bytes) ? loaded : refused)++;
    }
    EXPECT_GT(loaded, 0) << "the corpus holds real save files";
    EXPECT_GT(refused, 0) << "and damaged ones";
}
