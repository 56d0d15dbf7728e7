// Changing the language while the game runs, in any order, leaves every label as a fresh start
// in the last language chosen would show it: texts are translated again from their terms, not
// guessed back from a text that may stand for two terms ("Sparschwein" is both "bank" and
// "Piggy bank").
#include <gtest/gtest.h>

#include "support/TestGame.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "engine/Ui.h"
#include "game/Game.h"
#include "core/PreferenceKeys.h"
#include "ui/PlayerSettings.h"

namespace {

namespace fs = std::filesystem;

using Label = std::string;

struct LanguageOrder : ::testing::Test {
    fs::path dir = fs::path(::testing::TempDir()) / ("language_order_" + std::to_string(::getpid()));
    std::optional<std::string> savedLcAll;
    std::unique_ptr<game::Game> game;

    void SetUp() override {
        if (const char* v = std::getenv("LC_ALL")) savedLcAll = v;
        ::setenv("LC_ALL", "C", 1);  // "as the system" is English here
    }
    void TearDown() override {
        game.reset();
        fs::remove_all(dir);
        if (savedLcAll) ::setenv("LC_ALL", savedLcAll->c_str(), 1);
        else ::unsetenv("LC_ALL");
    }
    // A new game whose stored language choice is `language` ("" for the system's).
    void Start(const std::string& language) {
        game.reset();
        fs::remove_all(dir);
        std::string error;
        game = NewTestGame(dir, language, error);
        ASSERT_TRUE(game) << error;
        game->RunFrame(1.0 / 60);
    }
    void Choose(const std::string& language) {
        auto* settings = game->scene().Find("Canvas")->GetComponentsInChildren<PlayerSettings>(true).at(0);
        game->scene().Dispatch("test language", [&] { settings->SetLanguage(language); });
        game->RunFrame(1.0 / 60);
    }
    std::map<std::string, Label> Labels() {
        std::map<std::string, Label> out;
        // What is on screen: a closed page writes its texts when it opens.
        for (auto* t : game->scene().Find("Canvas")->GetComponentsInChildren<engine::Text>()) {
            out[t->gameObject().Path()] = t->text;
        }
        return out;
    }
};

}  // namespace

TEST_F(LanguageOrder, EveryOrderOfChoicesEndsWithTheLabelsOfAFreshStart) {
    const std::vector<std::string> choices = {"", "en", "de"};
    std::map<std::string, std::map<std::string, Label>> fresh;
    for (const auto& language : choices) {
        Start(language);
        fresh[language] = Labels();
    }
    ASSERT_NE(fresh[""], fresh["de"]) << "the German labels differ from the English ones";
    ASSERT_GT(fresh[""].size(), 10u);
    // Every walk of three choices from a fresh system-language game, each choice a change.
    for (const auto& a : choices) {
        for (const auto& b : choices) {
            for (const auto& c : choices) {
                if (a.empty() || a == b || b == c) continue;
                Start("");
                for (const auto& step : {a, b, c}) Choose(step);
                const auto now = Labels();
                const auto& want = fresh[c];
                for (const auto& [path, label] : want) {
                    auto it = now.find(path);
                    ASSERT_NE(it, now.end()) << path;
                    EXPECT_EQ(it->second, label) << path << " after " << a << "," << b << "," << (c.empty() ? "system" : c);
                }
            }
        }
    }
}
