// Words a new player reads on a fresh farm, in every shipped language: one word for the diamond
// currency wherever it shows, one name for the gold and the upgrades, a count's noun in the form
// its number asks for, what an upgrade promises against what a level of it adds, and a full
// piggy bank.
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
#include "game/GameContext.h"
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

// Each thing keeps one name in every text: the coin the top bar counts is gold (the upgrades, the
// free videos and the welcome-back report's silo line, filled only after a long absence, never
// call it money), and the upgrades are upgrades, not the research their reducer is named for.
TEST_P(Wording, TheGoldAndTheUpgradesKeepOneNameEach) {
    const bool de = std::string(GetParam()) == "de";
    const char* others[] = {de ? "geld" : "money", de ? "forschung" : "research"};
    game->context().gameData.producedBees = 250;
    for (int i = 0; i < 180; ++i) game->RunFrame(1.0 / 60);
    game->SetFocus(false);
    game->AdvanceClock(5 * 3600);
    game->SetFocus(true);
    for (int i = 0; i < 90; ++i) game->RunFrame(1.0 / 60);
    ASSERT_NE(Shown("siloTxt"), "");
    for (auto* t : game->scene().Find("Canvas")->GetComponentsInChildren<engine::Text>(true)) {
        std::string text = t->text;
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const char* other : others) {
            EXPECT_EQ(text.find(other), std::string::npos) << t->gameObject().Path() << ": " << t->text.str();
        }
    }
}

// An upgrade's line under its title promises what one level adds: the same number the bonus
// label beside it shows once one level is bought.
TEST_P(Wording, EachUpgradePromisesWhatOneLevelAdds) {
    auto firstNumber = [](const std::string& text) {
        const size_t at = text.find_first_of("0123456789");
        return at == std::string::npos ? std::string() : text.substr(at, text.find_first_not_of("0123456789.,", at) - at);
    };
    for (auto& g : game->context().generators) g->Owned = 1;
    GuiController* gui = GuiController::Find(game->scene());
    ASSERT_TRUE(gui);
    game->scene().Dispatch("test upgrades", [gui] { gui->ShowScreen("EntwicklungsPanel"); });
    for (int i = 0; i < 90; ++i) game->RunFrame(1.0 / 60);
    for (auto& g : game->context().generators) {
        SCOPED_TRACE(g->name);
        engine::GameObject* row = game::ResolveName(game->scene(), g->name + "/GeneratorUi");
        ASSERT_TRUE(row);
        const std::string promise = row->FindChild("unterTitel")->GetComponent<engine::Text>()->text.str();
        const std::string bonus = row->FindChild("TotalRevenue")->GetComponent<engine::Text>()->text.str();
        EXPECT_NE(firstNumber(promise), "") << promise;
        EXPECT_EQ(firstNumber(promise), firstNumber(bonus)) << promise << " against " << bonus;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Wording, ::testing::Values("en", "de"));
