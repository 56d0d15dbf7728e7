/*
 * Shows the money earned while the player was away, pays it out on Collect and explains how much
 * of the absence the silos covered. Init stores the amount before it calls Explain, which divides
 * it by the counted seconds to estimate what one more silo would have brought. WarpWatch passes a
 * bought time warp's hours to NoteTimeWarp, whose frame stamp makes Explain describe the warp
 * instead of an absence.
 */
#include "ui/OfflinePopUp.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "core/GameData.h"
#include "core/SiloShop.h"
#include "engine/Clock.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "core/PreferenceKeys.h"
#include "ui/GuiController.h"
#include "ui/NumberFormatter.h"
#include "ui/RewardedAdsButton.h"
#include "ui/TextSlots.h"
#include "ui/TimeWarpPanelUi.h"

namespace {

constexpr int64_t kSecondsPerSilo = 7200;  // the offline replay's cap per silo

}  // namespace

void OfflinePopUp::Init(double money_, double employee) {
    money = money_;
    if (engine::Text* t = Money.Get()) t->text = NumberFormatter::IdleNumbers(money_);
    if (engine::Text* t = Employee.Get()) t->text = NumberFormatter::IdleNumbers(employee);
    if (RewardedAdsButton* b = rewButton.Get()) b->LoadAdX5(money_);
    Explain();
    engine::Feedback* fb = scene().platform().feedback;
    if (feedbacks && fb) fb->Play(*feedbacks, &gameObject());
}

void OfflinePopUp::Collect() {
    if (gameData) {
        gameData->AddMoney(money);
    } else {
        engine::Log::Warn("OfflinePopUp: no GameData; nothing collected");
    }
    // The popup closes even when there was no GameData to pay into.
    gameObject().SetActive(false);
}

void OfflinePopUp::CollectAndShowSilos() {
    Collect();
    if (GuiController* gui = GuiController::Find(scene())) gui->ShowSiloPage();
}

void OfflinePopUp::NoteTimeWarp(int hours) {
    warpHours_ = hours;
    // Init and the warp event may come in either order within one frame: Init finds the stamp
    // already set, or the texts are written again here.
    warpFrame_ = scene().time().frameCount;
    // The warp may be announced after the popup opened for it.
    if (gameObject().activeInHierarchy()) Explain();
}

void OfflinePopUp::Explain() {
    const engine::Platform& p = scene().platform();
    const engine::Localization* loc = p.localization;
    auto tr = [loc](const char* term) { return loc ? loc->Translate(term) : std::string(term); };
    // 45 min, 5 h 12 min, 3 d 4 h: as a player says it.
    auto duration = [&tr](int64_t seconds) {
        // Integer division cuts rather than rounds: 2759 s gives 45 min. From 48 hours on the
        // minutes are dropped, so 100 h 30 min reads 4 d 4 h.
        const int64_t minutes = seconds / 60, hours = minutes / 60;
        if (hours == 0) return FillSlots(tr("{0} min"), {std::to_string(minutes)});
        if (hours < 48 && minutes % 60 == 0) return FillSlots(tr("{0} h"), {std::to_string(hours)});
        if (hours < 48) return FillSlots(tr("{0} h {1} min"), {std::to_string(hours), std::to_string(minutes % 60)});
        return FillSlots(tr("{0} d {1} h"), {std::to_string(hours / 24), std::to_string(hours % 24)});
    };
    auto set = [](engine::Ref<engine::Text>& field, std::string text) {
        if (engine::Text* t = field.Get()) t->text = std::move(text);
    };
    // A farm with every silo the content sells has no more to be told about.
    const bool siloForSale = !shop || (gameData && shop->NextPrice(*gameData));
    // siloForSale is also true without a shop, so the hint on one more silo can still appear then;
    // the button needs the shop as well.
    auto offerSilo = [this, siloForSale](bool show) {
        if (engine::Button* b = siloButton.Get()) b->gameObject().SetActive(show && shop && siloForSale);
    };
    offerSilo(false);

    // The stamp matches only during the warp's own frame; a later opening goes by the stored tick
    // again.
    if (warpFrame_ == scene().time().frameCount) {
        set(awayTxt, FillSlots(tr("A time warp of {0}: every hour of it counted."), {duration(int64_t(warpHours_) * 3600)}));
        set(siloTxt, "");
        return;
    }
    int64_t stored = 0;
    const std::string text = p.prefs ? p.prefs->GetString(PreferenceKeys::lastTick) : std::string();
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), stored);
    // The whole text must parse as a positive tick count earlier than now. Otherwise, as after the
    // clock was set back, both texts are emptied and the button stays hidden.
    if (!p.clock || !gameData || text.empty() || ec != std::errc() || end != text.data() + text.size() || stored <= 0 ||
        p.clock->UtcNowTicks() <= stored) {
        set(awayTxt, "");
        set(siloTxt, "");
        return;
    }
    const int64_t away = (p.clock->UtcNowTicks() - stored) / engine::Clock::kTicksPerSecond;
    const int silos = std::max(gameData->Silos, 0);
    const int64_t cap = int64_t(silos) * kSecondsPerSilo;
    const int64_t counted = std::min(away, cap);
    set(awayTxt, away <= cap ? FillSlots(tr("You were away {0}, and all of it counted."), {duration(away)})
                             : FillSlots(tr("You were away {0}; your silos kept the first {1}."), {duration(away), duration(counted)}));
    if (away <= cap || !siloForSale) {
        set(siloTxt, FillSlots(tr("Your silos keep up to {0} of honey while you are away."), {duration(cap)}));
        return;
    }
    // The replay runs at the rates in force, so every second kept is worth the same.
    const int64_t more = std::min(away, cap + kSecondsPerSilo) - counted;
    // Without silos nothing was counted, and the check avoids a division by zero; the hint then
    // names an amount of 0.
    const double perSecond = counted > 0 ? money / static_cast<double>(counted) : 0;
    set(siloTxt, FillSlots(tr("One more silo would have kept {0} more: about {1} money."),
                           {duration(more), NumberFormatter::IdleNumbers(perSecond * static_cast<double>(more))}));
    offerSilo(true);
}

void OfflinePopUp::WarpWatch::OnEnable() { connections_ += TimeWarpPanelUi::OnBuyedTimeWarpE.Subscribe(this, &WarpWatch::OnWarp); }

void OfflinePopUp::WarpWatch::OnDisable() { connections_.Clear(); }

void OfflinePopUp::WarpWatch::OnWarp(int hours) {
    if (OfflinePopUp* p = popUp_.Get()) p->NoteTimeWarp(hours);
}
