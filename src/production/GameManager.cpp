#include "production/GameManager.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <limits>
#include <string>

#include "core/Amount.h"
#include "core/OfflineProgressionPopUp.h"
#include "core/Purchases.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "core/PreferenceKeys.h"

#include "core/GameData.h"
#include "production/ProductData.h"
#include "production/StatisticData.h"
#include "production/HoneyProductStatistic.h"

void GameManager::Tick() {
    GameData& g = *_gameData;
    // The rates may still be those a save held (the rate calculation has not run yet).
    const double honey = amount::Finite(g.HoneyRatePerTick);
    const double money = amount::Finite(g.MoneyRatePerTick);
    g.ProducedHoney = amount::Add(g.ProducedHoney, honey);
    // The cap is tested before the add, so a tick may end above it by one tick's bees.
    const double step = g.producedBees < g.MaxProduceBees ? amount::Finite(g.produceBeesPerTick) : 0.0;
    g.producedBees = amount::Add(g.producedBees, step);
    g.producedBeesAllTimes = amount::Add(g.producedBeesAllTimes, step);
    g.ProducedHoneyAllTimes = amount::Add(g.ProducedHoneyAllTimes, honey);
    _statisticData->AddStatisticData(_productData->ProductIdInSlott, honey);
    g.Money = amount::Add(g.Money, money);
    g.ProducedMoneyPerProduct = amount::Add(g.ProducedMoneyPerProduct, money);
    g.ProducedMoneyAllTime = amount::Add(g.ProducedMoneyAllTime, money);
    g.ofllineEarnedMoney = amount::Add(g.ofllineEarnedMoney, money);
}

void GameManager::RunTicks(int tiks) {
    // The same additions as Tick(), in the same order per field, so the results are bit for bit
    // those of tiks single ticks. Nothing inside a batch can change a rate or the product in
    // production, so the rates and the statistic record are looked up once and the running
    // totals stay in registers (a 24-hour warp is 86,400 ticks).
    GameData& g = *_gameData;
    HoneyProductStatistic* stat = nullptr;
    for (auto& s : _statisticData->honeyProductStatisticsList) {
        if (s.productid == _productData->ProductIdInSlott) {
            stat = &s;
            break;
        }
    }
    if (!stat) {  // cannot happen after a Tick(); stay correct anyway
        for (int i = 0; i < tiks; ++i) Tick();
        return;
    }
    // With finite rates a running total can only overflow to infinity, where it stays (never
    // NaN), so the loop adds plainly and the totals saturate once, after it: the same as
    // saturating at every tick, at the loop's speed.
    const double honeyPerTick = amount::Finite(g.HoneyRatePerTick);
    const double beesPerTick = amount::Finite(g.produceBeesPerTick);
    const double cap = g.MaxProduceBees;
    const double moneyPerTick = amount::Finite(g.MoneyRatePerTick);
    double honey = g.ProducedHoney, bees = g.producedBees, beesAll = g.producedBeesAllTimes;
    double honeyAll = g.ProducedHoneyAllTimes;
    double earned = stat->earned, lastMax = stat->earnedLastMax, earnedAll = stat->earnedAllTimes;
    double money = g.Money, perProduct = g.ProducedMoneyPerProduct, allTime = g.ProducedMoneyAllTime;
    double offline = g.ofllineEarnedMoney;
    for (int i = 0; i < tiks; ++i) {
        honey += honeyPerTick;
        const double step = bees < cap ? beesPerTick : 0.0;
        bees += step;
        beesAll += step;
        honeyAll += honeyPerTick;
        earned += honeyPerTick;
        earnedAll += honeyPerTick;
        if (earned > lastMax) lastMax = earned;
        money += moneyPerTick;
        perProduct += moneyPerTick;
        allTime += moneyPerTick;
        offline += moneyPerTick;
    }
    using amount::Saturate;
    g.ProducedHoney = Saturate(honey);
    g.producedBees = Saturate(bees);
    g.producedBeesAllTimes = Saturate(beesAll);
    g.ProducedHoneyAllTimes = Saturate(honeyAll);
    stat->earned = Saturate(earned);
    stat->earnedLastMax = Saturate(lastMax);
    stat->earnedAllTimes = Saturate(earnedAll);
    g.Money = Saturate(money);
    g.ProducedMoneyPerProduct = Saturate(perProduct);
    g.ProducedMoneyAllTime = Saturate(allTime);
    g.ofllineEarnedMoney = Saturate(offline);
}

void GameManager::CalculatedProgressionPerTick(int tiks) {
    if (tiks <= 0) return;
    assert(_gameData && _productData && _statisticData && "GameManager references not set");
    // The first tick goes through the statistics' own operation, which creates the product's
    // record when it has none yet.
    Tick();
    if (tiks > 1) RunTicks(tiks - 1);
    // Once per batch, so a long replay refreshes the panels once.
    OnUpdateUiE.Raise();
}

void GameManager::Update(float dt) {
    // Overshoot is dropped: a long frame yields one tick, not several.
    if (TickLenghtTmp <= 0) {
        TickLenghtTmp = TickLenght;
        CalculatedProgressionPerTick(1);
    }
    TickLenghtTmp -= dt;
}

float GameManager::IdleFor() const {
    // The tick comes in the frame after the countdown runs out, as at 60 frames a second.
    return std::max(0.f, TickLenghtTmp);
}

void GameManager::OnEnable() { connections_ += rules::OnBuyedTimeWarpE.Subscribe(this, &GameManager::Warping); }

void GameManager::OnDisable() { connections_.Clear(); }

void GameManager::Start() { CalculateOfflineProgression(); }

void GameManager::StoreLastTick() {
    const engine::Platform& p = scene().platform();
    if (!p.prefs || !p.clock) return;
    p.prefs->SetString(PreferenceKeys::lastTick, std::to_string(p.clock->UtcNowTicks()));
}

void GameManager::OnApplicationFocus(bool focus) {
    if (!focus) {
        StoreLastTick();
        engine::Log::Info("Focus: False");
    } else {
        engine::Log::Info("Focus: True");
        CalculateOfflineProgression();
    }
}

void GameManager::OnApplicationQuit() { StoreLastTick(); }

void GameManager::CalculateOfflineProgression() {
    const engine::Platform& p = scene().platform();
    if (!p.prefs || !p.clock) return;
    const std::string text = p.prefs->GetString(PreferenceKeys::lastTick);
    int64_t stored = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), stored);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || stored <= 0) return;

    GameData& g = *_gameData;
    g.ofllineEarnedMoney = 0;
    const int64_t now = p.clock->UtcNowTicks();
    // A stored moment from far in the past or future must not overflow the difference.
    int64_t elapsed;
    if (__builtin_sub_overflow(now, stored, &elapsed)) elapsed = now > stored ? INT64_MAX : INT64_MIN;
    // More seconds than a 32-bit count holds is more than any cap: clamp instead of wrapping.
    const int64_t wholeSeconds = elapsed / engine::Clock::kTicksPerSecond;
    const int seconds = static_cast<int>(std::clamp<int64_t>(wholeSeconds, std::numeric_limits<int>::min(),
                                                             std::numeric_limits<int>::max()));
    const double money = g.Money;
    const double bees = g.producedBees;
    const int cap = static_cast<int>(std::clamp<int64_t>(int64_t(g.Silos) * 7200, std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max()));
    CalculatedProgressionPerTick(std::min(seconds, cap));
    if (elapsed < 610'000'000) return;
    const double gained = g.Money - money;
    if (gained > 0 && guiController) guiController->ShowOflineProgressionPopUp(gained, g.producedBees - bees);
}

void GameManager::Warping(int hours) {
    GameData& g = *_gameData;
    const double money = g.Money;
    const double bees = g.producedBees;
    const int64_t ticks = std::clamp<int64_t>(int64_t(hours) * 3600, 0, std::numeric_limits<int>::max());
    CalculatedProgressionPerTick(static_cast<int>(ticks));
    if (guiController) guiController->ShowOflineProgressionPopUp(g.Money - money, g.producedBees - bees);
}
