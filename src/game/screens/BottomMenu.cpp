/*
 * Builds the bar along the bottom of the canvas: one button for each registry screen that names a
 * menu entry, in registry order, each opening its screen. ShopOf decides by button name whether a
 * button also gets a badge, and BadgeRecords gathers the game data the badges component works
 * from. That component is added to the menu before the buttons, because each badge is registered
 * with it as its button is built.
 */
#include <algorithm>
#include <cassert>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/Ui.h"
#include "game/screens/CanvasParts.h"
#include "game/screens/ScreenRegistry.h"
#include "game/screens/UiBuild.h"
#include "ui/BottomMenu.h"
#include "ui/MenuBadges.h"

namespace game {

using namespace engine;
using namespace ui;

namespace {

// Which page's offers light a menu button's badge; none for a page with nothing to buy.
std::optional<MenuBadges::Shop> ShopOf(const char* button) {
    using S = MenuBadges::Shop;
    // These names must equal the registry's menu names letter for letter; a button that matches
    // none silently goes without a badge.
    static constexpr std::pair<const char*, S> kShops[] = {
        {"EntwicklungButton", S::Upgrades}, {"BoosterButton", S::Boosters},  {"HoneyPumpButton", S::Pumps},
        {"BeeHouseButton", S::Stocks},      {"ProductButton", S::Products}, {"PrestigeButton", S::Prestige},
    };
    for (const auto& [name, shop] : kShops) {
        if (std::strcmp(name, button) == 0) return shop;
    }
    return std::nullopt;
}

// The records point into the context rather than copying from it, so the context must outlive the
// badges component.
MenuBadges::Records BadgeRecords(GameContext& c) {
    MenuBadges::Records r{&c.gameData, &c.honeypumpData, &c.beestockData, &c.productData, &c.prestigeData, {}, 0};
    // The generators the upgrades page lists: those of its tiers.
    for (const TierEntry& tier : c.content.tiers) {
        for (const std::string& name : tier.generators) {
            if (auto* gen = c.FindGenerator(name)) r.upgrades.push_back(gen);
        }
    }
    // Zero stands for "no booster found yet", so a price of zero or less is passed over. Prices 0,
    // 30, 20 leave 0, then 30, then 20.
    auto cheaper = [&r](double price) {
        if (price > 0 && (r.cheapestBooster == 0 || price < r.cheapestBooster)) r.cheapestBooster = price;
    };
    for (const TimeWarpOffer& o : c.content.boosters.timeWarps) cheaper(o.price);
    for (const SpeedCarOffer& o : c.content.boosters.speedCars) cheaper(o.price);
    return r;
}

}  // namespace

void BuildBottomMenu(const CanvasKit& kit) {
    static const Color kBadge = Color::Rgba8(226, 48, 36);
    constexpr float kHeight = 230;
    const Area canvas = Inside(kit.canvas);
    GameObject& menu = Box(kit.canvas, "BottomMenu", {0, canvas.bottom() - kHeight, canvas.w, kHeight});
    Fill(menu, colors::menu, 0);
    const Area bar = Inside(menu);
    Fill(Box(menu, "Edge", Stack(bar).Next(10)), colors::amber);
    menu.AddComponent<BottomMenu>(kit.gui);
    auto& badges = menu.AddComponent<MenuBadges>(BadgeRecords(kit.context));

    // Collected first because the width of each cell depends on how many buttons there are.
    std::vector<const ScreenEntry*> entries;
    for (const ScreenEntry& e : Screens()) {
        if (e.menu.name) {
            assert(e.kind == ScreenKind::Page && "a menu button opens a page");
            entries.push_back(&e);
        }
    }
    const Area strip = bar.Inset(0, 26, 0, 14);
    for (size_t i = 0; i < entries.size(); ++i) {
        const ScreenEntry& e = *entries[i];
        const Area cell = Column(strip, static_cast<int>(entries.size()), static_cast<int>(i)).Inset(8, 0, 8, 0);
        GameObject& b = Box(menu, e.menu.name, cell);
        GuiController* gui = &kit.gui;
        // The captured `e` refers to the registry's own entry, not to the local vector, so it
        // outlasts this function as long as the registry does.
        MakeButton(b, {.plate = colors::honey, .fontSize = 30}, [gui, &e] { OpenScreen(e, *gui); });
        Stack down(Inside(b).Inset(0, 14, 0, 0), 6);
        Icon(b, "Icon", e.menu.sprite, down.Next(104).Centre({104, 104}));
        Label(b, "Label", down.Next(56), e.menu.label, {.size = 28, .bold = true, .fit = true});
        if (const auto shop = ShopOf(e.menu.name)) {
            // A dot in a white ring on the button's top-right corner, over the icon's edge.
            const Area inside = Inside(b);
            // Reaches 6 past the button's right edge and 8 above its top. The dot inside is 56 -
            // 14 = 42 wide, so a radius of 21 makes it round.
            GameObject& badge = Box(b, "Badge", {inside.right() - 50, -8, 56, 56});
            Fill(badge, colors::white, 28, false);
            Fill(Box(badge, "Dot", Inside(badge).Inset(7)), kBadge, 21, false);
            badges.Watch(*shop, badge.handle());
        }
    }
}

}  // namespace game
