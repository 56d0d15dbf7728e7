// The next-prestige popup: the bees of now and of the next level side by side with their
// bonuses, and the way to the prestige page. The animations' layer is made here too, as this
// is the last screen built, so that it lies above them all.
#include <string>
#include <vector>

#include "engine/Ui.h"
#include "game/screens/LadderComparePopUp.h"
#include "game/screens/ScreenRegistry.h"
#include "game/screens/LadderRow.h"
#include "game/screens/ScreenFrame.h"
#include "game/screens/UiBuild.h"
#include "game/screens/UpgradeAnimations.h"
#include "ui/PrestigeUpgradePopUp.h"

namespace game {

namespace {

using namespace engine;
using namespace ui;

// A bee's card: its picture, its name and its bonus, bound to the given fields.
// Names are sized for the longest bee name, which Init puts in later.
void BeeCard(Binder<PrestigeUpgradePopUp>& bind, GameObject& card, const std::string& longestName, Ref<Image>& image, const char* imageName,
             Ref<Text>& name, const char* nameName, Ref<Text>& bonus, const char* bonusName) {
    Fill(card, colors::creamDeep, 40, false);
    Stack down(Inside(card).Inset(20, 24, 20, 20), 8);
    bind.Bind(image, card, imageName, down.Next(220).Centre({220, 220}), {});
    Text& t = bind.Bind(name, card, nameName, down.Next(60), longestName, {.size = 42, .bold = true, .fit = true, .term = false});
    // What a level without a name of its own is called.
    t.text = Translate(card.scene(), "New breed");
    bind.Bind(bonus, card, bonusName, down.Next(52), "", {.size = 38, .color = colors::greenDeep, .bold = true, .fit = true, .term = false});
}

}  // namespace

void PrestigeUpgradePopUpBody(ScreenBody& b) {
    auto& c = b.root.AddComponent<PrestigeUpgradePopUp>(b.context.prestigeData, b.gui);
    auto bind = b.Binder(c);
    Stack down(b.area.Inset(40, 0, 40, 40), 24);
    Label(b.panel, "InfoTxt", down.Next(100), "Breed a nobler bee for a lasting bonus on all earnings.",
          {.size = 38, .color = colors::inkSoft, .wrap = true});

    Row across(down.Next(400), 20);
    const Area nowAt = across.Next(380);
    const Area nextAt = across.Last(380);
    std::vector<std::string> names;
    for (int id = 0; id <= 5; ++id) names.push_back(Translate(b.scene, "prestigeBee" + std::to_string(id)));
    const std::string longest = Longest(names);
    BeeCard(bind, Box(b.panel, "Current", nowAt), longest, c.image1, "image1", c.lbl_Name1, "lbl_Name1", c.productText, "productText");
    const NextSideLook look{.nextName = "nextGO",
                            .lastName = "lastGO",
                            .arrowSprite = "ladder_arrow",
                            .arrowAt = across.Rest().Centre({80, 80}),
                            .lastRadius = 40,
                            .lastInset = 30,
                            .lastText = "You have the noblest bee. Nothing follows it.",
                            .lastTextSize = 40};
    NextAndLastSides(bind, b.panel, nextAt, look, [&](GameObject& next) {
        BeeCard(bind, next, longest, c.image2, "image2", c.lbl_Name2, "lbl_Name2", c.nextProductText, "nextProductText");
    });

    PrestigeUpgradePopUp* popUp = &c;
    WideButton(b.panel, "UpgradeButton", down.Skip(16).Next(140).Inset(30, 0, 30, 0), colors::green, "To the prestige page",
               [popUp] { popUp->Upgrade_Click(); });

    PopUpsLayer(b.canvas);
}

}  // namespace game
