// The reduced generator panel: the total bonus, no purchase button, and its own event.
#include "ui/BegrenzerGeneratorUi.h"

#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "core/GameData.h"
#include "production/GameManager.h"
#include "ui/GeneratorUi.h"
#include "ui/NumberFormatter.h"

namespace {

struct BegrenzerGeneratorUiTest : paneltest::PanelFixture {};

// The panel has no button to tap, so its handler is called directly. A purchase must still reach
// the generator and raise this panel's event, not the similarly named one of `GeneratorUi`.
TEST_F(BegrenzerGeneratorUiTest, ShowsTheTotalAndBuysThroughItsOwnEvent) {
    game::Content c;
    c.generators = {paneltest::Entry("Cheap", 10, 5)};
    auto& f = *this;
    f.Build(std::move(c), false, false);
    auto& gen = *f.context.FindGenerator("Cheap");
    // Set before the panel is built and begun, so the label can show it from the start.
    gen.TotalRevenue = 1234.5;
    game::BuildBegrenzerGeneratorPanel(*f.scene, f.context, *f.canvas, gen, "CheapTotal");
    int own = 0, generatorUi = 0;
    // Declared after the counters, so the subscriptions that write to them end first.
    engine::ConnectionList connections;
    connections += BegrenzerGeneratorUi::OnBuyGeneratorE.Subscribe(&own, [&] { ++own; });
    connections += GeneratorUi::OnBuyGeneratorE.Subscribe(&generatorUi, [&] { ++generatorUi; });
    f.Begin();

    EXPECT_EQ(game::ResolveName(*f.scene, "CheapTotal/BegrenzerGeneratorUi/UpdateButton"), nullptr);
    EXPECT_EQ(f.Get<engine::Text>("CheapTotal/BegrenzerGeneratorUi/TotalRevenue").text, "Total: +" + NumberFormatter::IdleNumbers(1234.5));
    auto& ui = f.Get<BegrenzerGeneratorUi>("CheapTotal/BegrenzerGeneratorUi");
    f.context.gameData.Money = 10;
    ui.OnUpdateClick();
    EXPECT_EQ(gen.Owned, 1);
    // Exactly one: the purchase is announced once, and the other counter below stays at zero.
    EXPECT_EQ(own, 1);
    EXPECT_EQ(generatorUi, 0);
}

}  // namespace
