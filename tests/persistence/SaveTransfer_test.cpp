#include "persistence/SaveTransfer.h"

#include <gtest/gtest.h>

#include <string>

#include "SaveFixture.h"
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

}  // namespace
