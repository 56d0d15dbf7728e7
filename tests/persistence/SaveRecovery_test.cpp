// Saves that a disk or a player makes hard to read: read errors, absurd values, missing parts,
// quitting, and every step of a write failing once.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "persistence/SaveFixture.h"
#include "persistence/SaveFormat.h"

namespace {

// A complete save on the disk with a different backup behind it.
struct RecoveryFixture : SaveFixture {
    // The faults, the log capture and the pending notices are reached through static calls, so
    // they would outlive this test and leak into the next one. They are reset before the base
    // fixture takes its own parts down.
    void TearDown() override {
        engine::FileFaults::Clear();
        engine::Log::StopCapture();
        SaveManager::PendingNotices().clear();
        SaveFixture::TearDown();
    }
    // Saves twice so that the file holds the newer value and .bak the older: TwoSaves(10, 20)
    // leaves 20 in the save and 10 behind it. The tests rely on that gap to tell which file was
    // loaded. A failed ASSERT here leaves only this helper, not the test that called it.
    void TwoSaves(double older, double newer) {
        scene->Begin();
        ctx->gameData.Money = older;
        ASSERT_TRUE(manager->Save());
        ctx->gameData.Money = newer;
        ASSERT_TRUE(manager->Save());
    }
    std::string Backup() const { return ReadAll(File().string() + ".bak"); }
    bool HasNotice(const std::string& words) const {
        for (const auto& n : SaveManager::PendingNotices()) {
            if (n.find(words) != std::string::npos) return true;
        }
        return false;
    }
    // Counts by name prefix what a load has set aside as damaged. The Saves folder has to exist,
    // because this directory_iterator constructor throws when it cannot open the folder.
    int DamagedCopies() const {
        int n = 0;
        for (auto& e : fs::directory_iterator(dir / "Saves")) n += e.path().filename().string().starts_with("saveData.damaged-");
        return n;
    }
};

}  // namespace

TEST_F(RecoveryFixture, AFileThatCannotBeReadIsKeptAndNeverSavedOver) {
    TwoSaves(10, 20);
    // Stopping can save, so it comes before the bytes are recorded for the later comparison.
    Stop();
    const std::string save = ReadAll(File()), backup = Backup();
    // Every open has to fail here: a single failure is retried and the load then succeeds, as the
    // next test shows.
    engine::FileFaults::FailAlways(engine::FileStep::Open);
    engine::Log::StartCapture();
    Restart();
    // Cleared before the Save below, so that its refusal comes from the blocked state and not from
    // a disk that still fails.
    engine::FileFaults::Clear();
    EXPECT_TRUE(manager->savingBlocked());
    EXPECT_EQ(ctx->gameData.Money, 0) << "nothing could be read: the run starts fresh in memory only";
    EXPECT_TRUE(HasNotice("could not be read"));
    ctx->gameData.Money = 5;
    EXPECT_FALSE(manager->Save());
    Stop();  // quitting saves: refused too
    EXPECT_EQ(ReadAll(File()), save);
    EXPECT_EQ(Backup(), backup);
    EXPECT_EQ(DamagedCopies(), 0) << "a file that could not be read is not damaged";

    // Once it reads again, the game is back and saves as usual.
    Restart();
    EXPECT_EQ(ctx->gameData.Money, 20);
    EXPECT_FALSE(manager->savingBlocked());
}

// One failed open is used up by the first attempt. Loading 20 shows that the save itself was read
// on a later attempt; a fall back to the backup would have given 10.
TEST_F(RecoveryFixture, AReadErrorThatPassesIsRetried) {
    TwoSaves(10, 20);
    Stop();
    engine::FileFaults::FailNext(engine::FileStep::Open);
    Restart();
    EXPECT_EQ(ctx->gameData.Money, 20);
    EXPECT_FALSE(manager->savingBlocked());
}

TEST_F(RecoveryFixture, AbsurdValuesAreBroughtIntoRangeOneLogLineEach) {
    TwoSaves(10, 20);
    // Stopped before the file is edited, since a save on the way out could write over the edit.
    Stop();
    auto doc = nlohmann::json::parse(ReadAll(File()));
    doc["gameRData"]["silos"] = 2147483647;
    // JSON has no number for NaN or infinity, so the file carries them as strings, here and in the
    // generator costs below.
    doc["gameRData"]["money"] = "NaN";
    doc["gameRData"]["diamonds"] = -5.0;
    doc["gameRData"]["prestigFactor"] = 0.0;
    doc["productRData"]["productIdinSlott"] = 999;
    doc["beestockRData"]["idInBeestock2"] = -3;
    doc["honeypumpRData"]["SlottList"][0]["honeyPumpId"] = 77;
    for (auto& g : doc["generatorRDataListe"]) {
        g["Owned"] = 2147483647;
        g["NextBuildCostForOne"] = "-Infinity";
    }
    WriteAll(File(), doc.dump());
    engine::Log::StartCapture();
    Restart();
    engine::Log::StopCapture();
    const GameData& g = ctx->gameData;
    // Not every field goes to its nearest bound. Silos and Owned stop at their maximum and -5
    // diamonds become 0, but product 999 falls back to 1, pump 77 to 0, a prestige factor of 0 to
    // 1, and a cost of -Infinity to the generator's BaseCost.
    EXPECT_EQ(g.Silos, ctx->content.silos.maxSilos);
    EXPECT_EQ(g.Money, 0);
    EXPECT_EQ(g.Diamonds, 0);
    EXPECT_EQ(g.PrestigFactor, 1);
    EXPECT_EQ(ctx->productData.ProductIdInSlott, 1);
    EXPECT_EQ(ctx->beestockData.idInBeestock2, 0);
    EXPECT_EQ(ctx->honeypumpData.SlottListe[0].honeyPumpId, 0);
    for (auto& gen : ctx->generators) {
        EXPECT_EQ(gen->Owned, gen->OwnedMax) << gen->name;
        EXPECT_EQ(gen->NextBuildCostForOne, gen->BaseCost) << gen->name;
    }
    // The log names a field by its path in the file, not by its C++ member, and a list element
    // appears without its index.
    for (const char* field : {"gameRData.silos", "gameRData.money", "gameRData.diamonds", "gameRData.prestigFactor",
                              "productRData.productIdinSlott", "beestockRData.idInBeestock2",
                              "honeypumpRData.SlottList.honeyPumpId"}) {
        EXPECT_TRUE(engine::Log::CapturedContains(std::string(field) + " was out of range")) << field;
    }
    EXPECT_TRUE(engine::Log::CapturedContains("generatorRDataListe.Owned was out of range in"));
    EXPECT_EQ(DamagedCopies(), 0) << "a corrected file is not a damaged one";
}

TEST_F(RecoveryFixture, SavedSilosAreHeldToWhatTheContentSells) {
    const int most = ctx->content.silos.maxSilos;
    // Keeps the table below valid. If the content sold 150 silos, a saved 100 would be in range
    // and load as 100, while the table expects 150.
    ASSERT_LT(most + 1, 100) << "the shipped content sells fewer silos than a save may name";
    const struct {
        int saved, loaded;
    } cases[] = {{0, 0}, {1, 1}, {most, most}, {most + 1, most}, {100, most}, {-4, 0}};
    TwoSaves(10, 20);
    Stop();
    const auto doc = nlohmann::json::parse(ReadAll(File()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        // Each case edits a fresh copy of the parsed save, so no earlier case's value carries
        // over.
        auto edited = doc;
        edited["gameRData"]["silos"] = c.saved;
        WriteAll(File(), edited.dump());
        engine::Log::StartCapture();
        Restart();
        engine::Log::StopCapture();
        EXPECT_EQ(ctx->gameData.Silos, c.loaded);
        // The line must appear exactly when the value was changed: 0, 1 and the maximum load
        // silently, while one above the maximum, 100 and -4 are reported.
        EXPECT_EQ(engine::Log::CapturedContains("gameRData.silos was out of range"), c.saved != c.loaded);
        Stop();
    }
}

TEST_F(RecoveryFixture, ABrokenFactorBecomesWhatTheContentStartsANewGameWith) {
    TwoSaves(10, 20);
    Stop();
    auto doc = nlohmann::json::parse(ReadAll(File()));
    doc["gameRData"]["preisProHoney"] = "NaN";
    WriteAll(File(), doc.dump());
    NewRecords();
    // Set after the records are renewed and before Begin loads the save. The value belongs to this
    // test alone, so finding it afterwards shows that the fallback is read from the content and is
    // not a constant in the loader.
    ctx->content.newGame.record.PreisProHoney = 0.45;
    scene->Begin();
    EXPECT_EQ(ctx->gameData.PreisProHoney, 0.45);
}

TEST_F(RecoveryFixture, AMissingListOrRecordLoadsTheRest) {
    struct Case {
        const char* missing;
        const char* path;  // where it lives in the file
    };
    // An empty path means the key sits at the top level of the file; SlottList is erased from
    // inside honeypumpRData.
    const Case cases[] = {{"honeyProductStatisticsListe", ""}, {"gameRData", ""}, {"generatorRDataListe", ""},
                          {"SlottList", "honeypumpRData"}};
    for (const Case& c : cases) {
        // The framework ran SetUp once for the whole test; it runs again here so that each case
        // starts from a new fixture state.
        SetUp();
        TwoSaves(10, 20);
        // These differ from what a new game has, so a lost list shows up below. The third save
        // also moves the one with 20 into the backup: if a missing gameRData made the loader turn
        // to the backup, Money would be 20 and not the expected 0.
        ctx->generators[0]->Owned = 3;
        ctx->statisticData.honeyProductStatisticsList = {{1, 5, 5, 5}};
        ASSERT_TRUE(manager->Save());
        Stop();
        auto doc = nlohmann::json::parse(ReadAll(File()));
        (*c.path ? doc[c.path] : doc).erase(c.missing);
        WriteAll(File(), doc.dump());
        engine::Log::StartCapture();
        Restart();
        engine::Log::StopCapture();
        const std::string missing = c.missing;
        EXPECT_EQ(ctx->gameData.Money, missing == "gameRData" ? 0 : 20) << c.missing;
        EXPECT_EQ(ctx->gameData.Silos, 1) << c.missing << ": a missing record keeps the new-game values";
        EXPECT_EQ(ctx->generators[0]->Owned, missing == "generatorRDataListe" ? 0 : 3) << c.missing;
        EXPECT_EQ(ctx->statisticData.honeyProductStatisticsList.size(), missing == "honeyProductStatisticsListe" ? 0u : 1u);
        EXPECT_TRUE(engine::Log::CapturedContains(missing + " is missing")) << c.missing;
        EXPECT_EQ(DamagedCopies(), 0) << c.missing;
    }
}

TEST_F(RecoveryFixture, QuittingWritesOnceSoTheBackupStaysTheSaveBefore) {
    TwoSaves(10, 20);
    ctx->gameData.Money = 30;
    scene->ApplicationQuit();
    Stop();  // the manager is disabled on the way out and would save again
    // Quitting writes 30 and moves 20 into the backup. A second write of the same state from Stop
    // would put 30 in both files and lose the save before.
    EXPECT_NE(ReadAll(File()), Backup());
    Restart();
    EXPECT_EQ(ctx->gameData.Money, 30);
}

TEST_F(RecoveryFixture, StartingAndQuittingWithNothingChangedLeavesEverySaveAsItWas) {
    TwoSaves(10, 20);
    Stop();
    const std::string save = ReadAll(File()), backup = Backup();
    Restart();
    // Passing the whole interval in one call makes the autosave due at once, without waiting.
    manager->Update(manager->intervalForSaveForTests());  // an autosave comes due
    scene->ApplicationQuit();
    Stop();
    EXPECT_EQ(ReadAll(File()), save);
    EXPECT_EQ(Backup(), backup) << "the save before the last one is kept";

    // A save changed on the disk behind the game's back is no longer the one it holds: written.
    Restart();
    // The extra blank leaves the JSON valid but changes the bytes. Quitting then has to write even
    // though the game state is the same, which brings back the original text.
    WriteAll(File(), ReadAll(File()) + " ");
    scene->ApplicationQuit();
    Stop();
    EXPECT_EQ(ReadAll(File()), save);
}

TEST_F(RecoveryFixture, EveryStepOfASaveFailingOnceLeavesACompleteSaveAndALogLine) {
    using engine::FileStep;
    for (FileStep step : {FileStep::Open, FileStep::Write, FileStep::Flush, FileStep::Link, FileStep::Rename,
                          FileStep::FolderFlush}) {
        SetUp();
        TwoSaves(10, 20);
        const std::string before = ReadAll(File());
        ctx->gameData.Money = 30;
        engine::Log::StartCapture();
        engine::FileFaults::FailNext(step);
        // The result is not checked, because whether the new save is in place depends on the step
        // that failed. What must hold after any of them is checked below.
        manager->Save();
        // Drops a fault the save did not use up, so it cannot hit the reads and the restart that
        // follow.
        engine::FileFaults::Clear();
        const bool logged = !engine::Log::Captured().empty();
        engine::Log::StopCapture();
        EXPECT_TRUE(logged) << engine::FileStepName(step) << " failed without a log line";
        EXPECT_FALSE(fs::exists(File().string() + ".bak.tmp")) << engine::FileStepName(step);
        EXPECT_FALSE(fs::exists(File().string() + ".tmp")) << engine::FileStepName(step);
        // Two complete, different saves remain: the new or the old one, and one before it.
        const std::string now = ReadAll(File());
        EXPECT_TRUE(now == before || now.find("\"money\":30.0") != std::string::npos) << engine::FileStepName(step);
        EXPECT_NE(now, Backup()) << engine::FileStepName(step);
        EXPECT_TRUE(persistence::ParseSavingData(Backup()).data) << engine::FileStepName(step);
        scene.reset();
        Restart();
        EXPECT_TRUE(ctx->gameData.Money == 20 || ctx->gameData.Money == 30) << engine::FileStepName(step);
    }
}

TEST_F(RecoveryFixture, ADamagedFileThatCannotBeMovedAsideNeverBecomesTheBackup) {
    TwoSaves(10, 20);
    Stop();
    const std::string backup = Backup();
    WriteAll(File(), "{broken");
    engine::Log::StartCapture();
    // The first rename of the restart is the one that would move the broken file aside. With it
    // failing, "{broken" stays under the save's own name while the game loads 10 from the backup.
    engine::FileFaults::FailNext(engine::FileStep::Rename);
    Restart();
    engine::Log::StopCapture();
    EXPECT_TRUE(engine::Log::CapturedContains("could not be moved aside"));
    EXPECT_FALSE(engine::Log::CapturedContains("moved to"));
    EXPECT_EQ(ctx->gameData.Money, 10);
    // A normal save turns the file it replaces into the backup. Here that file is the broken one,
    // and keeping it would destroy the only good copy.
    ASSERT_TRUE(manager->Save());
    EXPECT_EQ(Backup(), backup) << "the good backup stays; the damaged file is not kept over it";
}

TEST_F(RecoveryFixture, StraysOfAnInterruptedSaveAreRemovedAndOlderSavesKeptByAge) {
    TwoSaves(10, 20);
    Stop();
    WriteAll(File().string() + ".bak.tmp", "half");
    WriteAll(File().string() + ".tmp", "half");
    Restart();
    EXPECT_FALSE(fs::exists(File().string() + ".bak.tmp"));
    EXPECT_FALSE(fs::exists(File().string() + ".tmp"));

    // The hour's copy is refreshed once it is an hour old, from the save being replaced.
    const fs::path hour = File().string() + ".hour";
    ASSERT_TRUE(fs::exists(hour));
    const std::string hourBefore = ReadAll(hour);
    ctx->gameData.Money = 40;
    ASSERT_TRUE(manager->Save());
    EXPECT_EQ(ReadAll(hour), hourBefore) << "young: kept";
    // Ages the copy by setting its file time two hours back instead of waiting.
    fs::last_write_time(hour, fs::file_time_type::clock::now() - std::chrono::hours(2));
    const std::string current = ReadAll(File());
    ctx->gameData.Money = 50;
    ASSERT_TRUE(manager->Save());
    // The copy takes the save being replaced, with 40, and not the new one with 50. That is why 40
    // comes back below once the save and .bak are removed.
    EXPECT_EQ(ReadAll(hour), current);

    // With the save and its backup gone, the older copies still bring the farm back.
    Stop();
    fs::remove(File());
    fs::remove(File().string() + ".bak");
    Restart();
    EXPECT_EQ(ctx->gameData.Money, 40);
}

TEST_F(RecoveryFixture, WithoutHardLinksTheEarlierSavesStillExist) {
    // Switched on before the first save, so that the backup and both older copies have to be made
    // without links.
    engine::FileFaults::NoHardLinks();  // as in the browser
    TwoSaves(10, 20);
    Stop();
    for (const char* suffix : {".bak", ".hour", ".day"}) EXPECT_TRUE(fs::exists(File().string() + suffix)) << suffix;
    fs::remove(File());
    Restart();
    EXPECT_EQ(ctx->gameData.Money, 10) << "the save before the last one";
}
