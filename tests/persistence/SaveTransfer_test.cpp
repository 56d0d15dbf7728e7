#include "persistence/SaveTransfer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>

#include "SaveFixture.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "persistence/SaveFormat.h"

namespace {

// A farm with something on it, saved.
std::string PlayedAndSaved(SaveFixture& f) {
    GameData& g = f.ctx->gameData;
    g.Money = 123456.789;
    g.Diamonds = 42;
    g.Silos = 3;
    g.MoneyRatePerTick = 0.1 + 0.2;
    f.ctx->generators[0]->Owned = 7;
    f.ctx->honeypumpData.SlottListe = {{0, 2}, {1, 1}};
    EXPECT_TRUE(f.manager->Save());
    return ReadAll(f.File());
}

TEST_F(SaveFixture, ExportThenImportGivesBackTheSameSaveBytes) {
    scene->Begin();
    const std::string saved = PlayedAndSaved(*this);
    const std::string line = persistence::ExportLine(saved);
    EXPECT_TRUE(line.starts_with(persistence::kExportPrefix));
    EXPECT_EQ(line.find_first_of("\n\r"), std::string::npos) << "one line";

    // Played on after the export, then the export comes back.
    ctx->gameData.Money = 1;
    ctx->generators[0]->Owned = 0;
    ctx->honeypumpData.SlottListe = {{0, 0}};
    ASSERT_TRUE(manager->Save());

    std::string why;
    // Through a clipboard that added blanks around it.
    const auto text = persistence::SaveTextOf("  " + line + "\r\n", why);
    ASSERT_TRUE(text) << why;
    EXPECT_EQ(*text, saved);
    ASSERT_TRUE(persistence::ImportIntoGame(*manager, *text, why)) << why;
    EXPECT_EQ(ReadAll(File()), saved) << "the save file holds exactly what was exported";
    EXPECT_EQ(ctx->gameData.Money, 123456.789);
    EXPECT_EQ(ctx->generators[0]->Owned, 7);
    // The farm it replaced is the backup, so an import can be undone.
    std::string backup;
    ASSERT_TRUE(SaveFileManager::TryLoadPath(SaveFileManager::BackupOf(SaveManager::kFileName), backup));
    EXPECT_NE(backup, saved);

    // A save file's own text is taken as it is, and the export file carries the line.
    EXPECT_EQ(persistence::SaveTextOf(saved, why).value_or(""), saved);
    ASSERT_TRUE(persistence::WriteExportFile(dir, line));
    EXPECT_EQ(persistence::SaveTextOf(persistence::ReadExportFile(dir).value_or(""), why).value_or(""), saved);
}

TEST_F(SaveFixture, AnImportThatIsNoSaveIsRefusedAndChangesNothing) {
    scene->Begin();
    const std::string saved = PlayedAndSaved(*this);
    const std::string line = persistence::ExportLine(saved);
    std::string flipped = line;
    flipped[line.size() / 2] = flipped[line.size() / 2] == 'A' ? '*' : 'A';  // a character outside base64, or a changed one
    flipped[line.size() / 2 + 1] = '*';
    const std::string cases[] = {
        "",
        "hello",
        line.substr(0, line.size() - 7),                    // cut short
        flipped,                                            // changed on the way
        saved.substr(0, saved.size() / 2),                  // half a save file
        "{}",                                               // JSON, but no farm in it
        persistence::ExportLine("{\"gameRData\":[1,2]}"),   // a well-formed line around a bad save
        persistence::ExportLine("{\"gameRData\":{}}x"),
    };
    engine::Log::StartCapture();
    for (const std::string& c : cases) {
        std::string why;
        EXPECT_FALSE(persistence::SaveTextOf(c, why).has_value()) << c.substr(0, 60);
        EXPECT_FALSE(why.empty()) << c.substr(0, 60);
        why.clear();
        EXPECT_FALSE(persistence::ImportIntoGame(*manager, c, why)) << c.substr(0, 60);
    }
    engine::Log::StopCapture();
    EXPECT_EQ(ReadAll(File()), saved);
    EXPECT_EQ(ctx->gameData.Money, 123456.789);
    EXPECT_EQ(ctx->generators[0]->Owned, 7);
}

TEST_F(SaveFixture, TheFarmAnImportReplacesIsKeptUntilTheNextImport) {
    scene->Begin();
    const std::string other = PlayedAndSaved(*this);
    const fs::path aside = SaveFileManager::BeforeImportOf(SaveManager::kFileName);
    ctx->gameData.Money = 5;  // played on since the last save
    std::string why;
    ASSERT_TRUE(persistence::ImportIntoGame(*manager, other, why)) << why;
    EXPECT_NE(ReadAll(aside).find("\"money\":5.0"), std::string::npos) << "the farm as it was, not its last save";

    // An autosave, more play, quitting and a restart write the save and its backups again.
    ctx->gameData.Money = 6;
    manager->Update(manager->intervalForSaveForTests());
    ctx->gameData.Money = 7;
    scene->ApplicationQuit();
    Stop();
    Restart();
    EXPECT_EQ(ctx->gameData.Money, 7);
    EXPECT_NE(ReadAll(aside).find("\"money\":5.0"), std::string::npos) << "still there";

    // Going back to an earlier save of the same farm leaves it; the next import replaces it.
    ASSERT_TRUE(persistence::ImportIntoGame(*manager, ReadAll(SaveFileManager::BackupOf(SaveManager::kFileName)), why, nullptr,
                                            persistence::Replaced::AsBackup)) << why;
    EXPECT_NE(ReadAll(aside).find("\"money\":5.0"), std::string::npos);
    ctx->gameData.Money = 8;
    ASSERT_TRUE(persistence::ImportIntoGame(*manager, other, why)) << why;
    EXPECT_NE(ReadAll(aside).find("\"money\":8.0"), std::string::npos);
}

TEST_F(SaveFixture, ImportAndExportSayWhatWentWrong) {
    scene->Begin();
    const std::string saved = PlayedAndSaved(*this);
    const std::string bom = "\xEF\xBB\xBF";
    std::string another = saved;  // a farm other than the one on the disk, so that saving it writes
    another.replace(another.find("\"money\":") + 8, 1, "9");
    struct Case {
        const char* what;
        std::function<void()> arrange;  // the export file, or a fault of the disk
        std::function<bool(std::string& why, std::string& detail)> act;
        const char* why;     // part of the term; empty: it worked
        const char* detail;  // part of what "{0}" stands for
    };
    const auto fromFile = [&](std::string& why, std::string& detail) {
        const auto text = persistence::ReadExportFile(dir, &why, &detail);
        return text && persistence::SaveTextOf(*text, why) == saved;
    };
    const auto importing = [&](persistence::Replaced replaced) {
        return [&, replaced](std::string& why, std::string& detail) {
            return persistence::ImportIntoGame(*manager, another, why, &detail, replaced);
        };
    };
    const auto exporting = [&](std::string& why, std::string& detail) {
        const bool ok = persistence::WriteExportFile(dir, persistence::ExportLine(saved), &detail);
        why = ok ? "" : "failed";
        return ok;
    };
    const Case cases[] = {
        {"no export file", [&] { fs::remove(dir / persistence::kExportFileName); }, fromFile, "There is no {0}", persistence::kExportFileName},
        {"a 40 MB export file", [&] { fs::resize_file(dir / persistence::kExportFileName, 40'000'000); }, fromFile, "too large",
         persistence::kExportFileName},
        {"a folder in its place", [&] { fs::remove(dir / persistence::kExportFileName); fs::create_directory(dir / persistence::kExportFileName); },
         fromFile, "cannot be read", "not a regular file"},
        {"a byte-order mark before the line", [&] { WriteAll(dir / persistence::kExportFileName, bom + persistence::ExportLine(saved) + "\r\n"); },
         fromFile, "", ""},
        {"a byte-order mark before a save file's text", [&] { WriteAll(dir / persistence::kExportFileName, bom + saved); }, fromFile, "", ""},
        {"a full disk on export", [] { engine::FileFaults::FailNext(engine::FileStep::Write, ENOSPC); }, exporting, "failed",
         "No space left on device"},
        {"a full disk keeping the farm aside", [] { engine::FileFaults::FailNext(engine::FileStep::Write, ENOSPC); },
         importing(persistence::Replaced::KeptAside), "could not be kept aside", "No space left on device"},
        {"a full disk saving the import", [] { engine::FileFaults::FailNext(engine::FileStep::Write, ENOSPC); },
         importing(persistence::Replaced::AsBackup), "could not be written", "No space left on device"},
    };
    WriteAll(dir / persistence::kExportFileName, "");
    engine::Log::StartCapture();
    for (const Case& c : cases) {
        c.arrange();
        std::string why, detail;
        const bool ok = c.act(why, detail);
        engine::FileFaults::Clear();
        EXPECT_EQ(ok, *c.why == 0) << c.what << ": " << why << " / " << detail;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.what << ": " << why;
        EXPECT_NE(detail.find(c.detail), std::string::npos) << c.what << ": " << detail;
        fs::remove_all(dir / persistence::kExportFileName);
        WriteAll(dir / persistence::kExportFileName, "");
    }
    engine::Log::StopCapture();
}

}  // namespace
