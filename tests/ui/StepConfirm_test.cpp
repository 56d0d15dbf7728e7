// The question before a ladder step, on the whole game: nothing changes until the player says
// yes, either answer closes it, and what it says the step resets and keeps is what the reset
// then does (the gold kept, diamonds and what they bought, silos, reducers, the bonus).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProductLadderFixture.h"
#include "core/Generator.h"
#include "production/BeestockData.h"
#include "production/HoneypumpData.h"
#include "production/PrestigeData.h"
#include "production/ProductData.h"
#include "ui/GuiController.h"
#include "ui/NumberFormatter.h"
#include "ui/StepConfirmPopUp.h"

namespace {

using laddertest::LadderFixture;

struct StepConfirm : LadderFixture {
    std::string Said(const char* label) { return TextOf(std::string("StepConfirmPopUp/Panel/") + label); }
    // A run well under way on the first honey at the second breed, with every kind of thing the
    // player can own.
    void Farm(double made) {
        GameData& g = data();
        context().prestigeData.UpgradeSlott(*context().prestigeData.FindLevel(2), g);
        g.ProducedMoneyPerProduct = made;
        g.Money = 777;
        g.Diamonds = 9;
        g.Silos = 3;
        g.reducePresForHoneypump = true;
        g.producedBees = 120;
        for (auto& gen : context().generators) gen->Owned = 2;
        context().honeypumpData.SlottListe = {{0, 3}, {1, 2}, {2, 0}, {3, 0}};
        context().beestockData.idInBeestock2 = 2;
        Tick();
    }
};

TEST_F(StepConfirm, NothingChangesUntilYesAndTheQuestionSaysWhatTheResetDoes) {
    struct Case {
        const char* what;
        const char* menu;
        const char* row;
        double made;
        const char* question;  // with the name's term for {0}
        const char* name;
        const char* yes;
        int product;      // in production after yes
        double factor;    // the prestige bonus after yes
        double share;       // of the money made, the gold after yes
        const char* keeps;  // in what the question says is kept; none: the gold kept
    };
    const Case cases[] = {
        {"a honey change", "ProductButton", "Product2/button", 5000, "Switch to {0}?", "Products/productForestHoney", "Switch", 2, 1.4, 0.03, nullptr},
        {"a new breed", "PrestigeButton", "Prestige3/button", 3.8e15, "Breed the {0}?", "prestigeBee3", "Breed", 1, 1.6, 0, "x1.6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Farm(c.made);
        Open(c.menu);
        if (std::string(c.menu) == "PrestigeButton") Drag({540, 1500}, {540, 1000});

        // Either way out of the question takes nothing.
        for (const char* answer : {"StepConfirmPopUp/Panel/NoButton", "StepConfirmPopUp/Panel/CloseButton"}) {
            SCOPED_TRACE(answer);
            ASSERT_EQ(Tap(c.row), "button");
            Run(0.6);
            ASSERT_TRUE(Active("StepConfirmPopUp"));
            std::string question = Translate(c.question);
            question.replace(question.find("{0}"), 3, Translate(c.name));
            EXPECT_EQ(Said("lbl_Question"), question);
            EXPECT_EQ(Said("YesButton/Label"), Translate(c.yes));
            // The gold kept follows the money still coming in.
            const std::string keeps = c.keeps ? c.keeps : NumberFormatter::IdleNumbers(data().ProducedMoneyPerProduct * c.share);
            EXPECT_NE(Said("lbl_Keeps").find(keeps), std::string::npos) << Said("lbl_Keeps");
            EXPECT_GE(data().Money, 777);
            EXPECT_EQ(context().productData.ProductIdInSlott, 1);
            EXPECT_EQ(context().prestigeData.prestigeIdInSlott, 2);
            EXPECT_NE(Tap(answer), "none");
            Run(0.6);
            EXPECT_FALSE(Active("StepConfirmPopUp"));
            EXPECT_GE(data().Money, 777);
            EXPECT_EQ(context().productData.ProductIdInSlott, 1);
        }

        ASSERT_EQ(Tap(c.row), "button");
        Run(0.6);
        const double made = data().ProducedMoneyPerProduct;
        const std::string said = Said("lbl_Keeps");
        ASSERT_EQ(Tap("StepConfirmPopUp/Panel/YesButton"), "YesButton");
        const GameData& g = data();
        EXPECT_EQ(context().productData.ProductIdInSlott, c.product);
        EXPECT_EQ(g.PrestigFactor, c.factor);
        // The gold the question promised.
        EXPECT_DOUBLE_EQ(g.Money, made * c.share);
        if (!c.keeps) {
            EXPECT_NE(said.find(NumberFormatter::IdleNumbers(g.Money)), std::string::npos) << said;
        }
        // What it says is kept.
        EXPECT_EQ(g.Diamonds, 9);
        EXPECT_EQ(g.Silos, 3);
        EXPECT_TRUE(g.reducePresForHoneypump);
        // What it says starts over, and what diamonds bought, which it says stays.
        EXPECT_EQ(g.producedBees, 0);
        for (auto& gen : context().generators) {
            EXPECT_EQ(gen->Owned, gen->currency == IdleEngine::Generators::Currency::Diamond ? 2 : 0) << gen->name;
        }
        EXPECT_EQ(context().honeypumpData.SlottListe, (std::vector<HoneyPumpSlott>{{0, 1}, {1, 0}, {2, 0}, {3, 0}}));
        EXPECT_EQ(context().beestockData.idInBeestock2, 0);
    }
}

// Past the first six bees the question names the breed by its own text, in German as well.
TEST_F(StepConfirm, ABreedPastTheFirstSixIsNamedInThePlayersLanguage) {
    scene().platform().localization->SetLanguage("de");
    StepConfirmPopUp::AskFirst(scene(), StepConfirmPopUp::Step::Prestige, 8, [] {});
    Run(0.6);
    EXPECT_EQ(Said("lbl_Question"), "Blattschneiderbiene züchten?");
}

// A welcome-back report that arrives while the question waits comes above it, so its collect
// button takes the tap; the question is still there after.
TEST_F(StepConfirm, AReportArrivingWhileTheQuestionWaitsShowsAboveIt) {
    Farm(5000);
    Open("ProductButton");
    ASSERT_EQ(Tap("Product2/button"), "button");
    Run(0.6);
    ASSERT_TRUE(Active("StepConfirmPopUp"));
    GuiController* gui = GuiController::Find(scene());
    ASSERT_TRUE(gui);
    scene().Dispatch("test report", [gui] { gui->ShowOflineProgressionPopUp(100, 0); });
    Run(1);
    EXPECT_EQ(Tap("OfflinePopUp/Panel/CollectButton"), "CollectButton");
    Run(1);
    EXPECT_TRUE(Active("StepConfirmPopUp"));
    EXPECT_EQ(context().productData.ProductIdInSlott, 1);
}

}  // namespace
