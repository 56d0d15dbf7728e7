// Words a new player reads on a fresh farm, in every shipped language: one word for the diamond
// currency wherever it shows, a count's noun in the form its number asks for, and a full piggy bank.
#include <gtest/gtest.h>

#include "support/TestGame.h"

#include <unistd.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Ui.h"
#include "game/Driver.h"
#include "game/Game.h"
#include "core/GameData.h"
#include "core/PiggyBank.h"
#include "core/PreferenceKeys.h"
#include "ui/GuiController.h"
#include "ui/NumberFormatter.h"

namespace {

namespace fs = std::filesystem;

struct Wording : ::testing::TestWithParam<const char*> {
    fs::path dir = fs::path(::testing::TempDir()) / ("wording_" + std::to_string(::getpid()));
    std::unique_ptr<game::Game> game;

    void SetUp() override {
        fs::remove_all(dir);
        std::string error;
        game = NewTestGame(dir, GetParam(), error);
        ASSERT_TRUE(game) << error;
        game->RunFrame(1.0 / 60);
    }
    void TearDown() override {
        game.reset();
        fs::remove_all(dir);
    }
    std::string Shown(const std::string& name) {
        for (auto* t : game->scene().Find("Canvas")->GetComponentsInChildren<engine::Text>(true)) {
            if (t->gameObject().name() == name) return t->text.get();
        }
        ADD_FAILURE() << "no text " << name;
        return {};
    }
};

}  // namespace

TEST_P(Wording, TheTopBarNamesDiamondsAsEveryOtherTextDoes) {
    const std::string word = std::string(GetParam()) == "de" ? "Diamanten" : "diamonds";
    EXPECT_EQ(Shown("DiamondLbl"), word);
    for (auto* t : game->scene().Find("Canvas")->GetComponentsInChildren<engine::Text>(true)) {
        const std::string& text = t->text;
        for (const char* other : {"gems", "Gems", "Juwelen"}) {
            EXPECT_EQ(text.find(other), std::string::npos) << t->gameObject().Path() << ": " << text;
        }
    }
}

TEST_P(Wording, OneSiloIsNamedInTheSingular) {
    // A fresh farm has one silo.
    game->scene().Dispatch("test silo page", [&] { GuiController::Find(game->scene())->ShowSiloPage(); });
    game->RunFrame(1.0 / 60);
    EXPECT_EQ(Shown("lbl_SilosAktuel"), "1");
    const std::string want = std::string(GetParam()) == "de" ? "Silo auf dem Hof" : "silo on the farm";
    EXPECT_EQ(Shown("SilosLbl"), want);
}

// Pumps raise the honey capacity the upgrades page's gauge shows, and nothing else: the pump
// page and every pump offer say so, rather than promising more honey sold.
TEST_P(Wording, PumpTextsSpeakOfTheCapacityTheyRaise) {
    // In lower case: German joins it to the noun before it ("Honigkapazität").
    const std::string capacity = std::string(GetParam()) == "de" ? "kapazität" : "capacity";
    auto lower = [](std::string t) {
        for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return t;
    };
    engine::Scene& scene = game->scene();
    auto text = [&scene, &lower](const std::string& path) {
        engine::GameObject* o = game::ResolveName(scene, path);
        engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return lower(t ? t->text.str() : "no text " + path);
    };
    GuiController* gui = GuiController::Find(scene);
    ASSERT_TRUE(gui);
    scene.Dispatch("test pump page", [gui] { gui->ShowHoneyPumpPanel(); });
    for (int i = 0; i < 60; ++i) game->RunFrame(1.0 / 60);
    EXPECT_NE(text("HoneyPumoPage/HintTxt").find(capacity), std::string::npos) << text("HoneyPumoPage/HintTxt");

    scene.Dispatch("test pump offers", [gui] { gui->ShowBuyHoneyPumpPopUp({1, 0}); });
    for (int i = 0; i < 60; ++i) game->RunFrame(1.0 / 60);
    int offers = 0;
    for (auto* t : scene.Find("Canvas")->GetComponentsInChildren<engine::Text>()) {
        if (t->gameObject().name() != "lbl_Gain") continue;
        ++offers;
        EXPECT_NE(lower(t->text).find(capacity), std::string::npos) << t->text.str();
    }
    EXPECT_GT(offers, 0);
}

// A full piggy bank takes no more diamonds: the top bar says so beside its count, which keeps its
// form, and goes back to naming the bank once it has room again.
TEST_P(Wording, TheTopBarSaysWhenThePiggyBankIsFull) {
    const bool de = std::string(GetParam()) == "de";
    GameData& g = game->context().gameData;
    const PiggyBank& bank = game->context().content.piggyBank;
    ASSERT_TRUE(std::isfinite(bank.capacity));
    auto text = [this](const char* name) { return game::ResolveName(game->scene(), std::string("TopPannelUi/") + name)->GetComponent<engine::Text>(); };
    const engine::Color roomy = text("DiamonPiggyBank")->color;
    const struct {
        double inside;
        const char* caption;
        bool full;
    } steps[] = {{bank.capacity - 1, de ? "Spardose" : "bank", false},
                 {bank.capacity, de ? "voll" : "full", true},
                 {0, de ? "Spardose" : "bank", false}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.inside);
        g.DiamondPiggyBank = s.inside;
        for (int i = 0; i < 70; ++i) game->RunFrame(1.0 / 60);  // a tick
        EXPECT_EQ(text("PiggyLbl")->text.str(), s.caption);
        EXPECT_EQ(text("DiamonPiggyBank")->text.str(), NumberFormatter::IdleNumbers(s.inside));
        EXPECT_EQ(text("DiamonPiggyBank")->color.get() == roomy, !s.full);
        EXPECT_EQ(text("DiamonPiggyBank")->color.get() == text("PiggyLbl")->color.get(), s.full) << "caption and count tinted alike";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Wording, ::testing::Values("en", "de"));
