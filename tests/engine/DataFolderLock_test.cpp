// One copy per data folder: a second lock on a held folder is refused at once and names the
// folder, and the folder is free again as soon as the holder lets go (or its process ends,
// which the two-process test of the game shows).
#include "engine/DataFolderLock.h"

#include <gtest/gtest.h>

#include "TempFolder.h"

namespace {

using engine::DataFolderLock;
using Status = DataFolderLock::Status;

TEST(DataFolderLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    enginetest::TempFolder tmp;
    auto first = std::make_unique<DataFolderLock>(tmp.path);
    ASSERT_EQ(first->Acquire().status, Status::Held);
    EXPECT_EQ(first->Acquire().status, Status::Held) << "asking again keeps it";

    DataFolderLock second(tmp.path);
    const DataFolderLock::Result refused = second.Acquire();
    EXPECT_EQ(refused.status, Status::InUse);
    EXPECT_NE(refused.message.find(tmp.path.string()), std::string::npos) << refused.message;
    EXPECT_FALSE(second.held());

    first.reset();
    EXPECT_EQ(second.Acquire().status, Status::Held);
}

TEST(DataFolderLock, AFolderWhereNoLockCanBeMadeIsAFailureNotInUse) {
    enginetest::TempFolder tmp;
    DataFolderLock lock(tmp.path / "not-made");
    const DataFolderLock::Result r = lock.Acquire();
    EXPECT_EQ(r.status, Status::Failed) << "the game runs on, unguarded, rather than saying another copy has it";
    EXPECT_NE(r.message.find(DataFolderLock::kFileName), std::string::npos) << r.message;
}

}  // namespace
