#include "ui/StatsHistory.h"

#include <cstdlib>

#include <fmt/format.h>

#include "core/GameData.h"
#include "production/GameManager.h"
#include "engine/LineChart.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "core/PreferenceKeys.h"

void StatsHistory::Awake() {
    const engine::Preferences* prefs = scene().platform().prefs;
    if (!prefs || !prefs->HasKey(PreferenceKeys::statsHistory)) return;
    if (auto ring = Decode(prefs->GetString(PreferenceKeys::statsHistory))) {
        samples_ = std::move(*ring);
    } else {
        engine::Log::Warn("preference statsHistory is not a list of samples; the chart starts again");
    }
    FillChart();
}

void StatsHistory::OnEnable() { connections_ += GameManager::OnUpdateUiE.Subscribe(this, &StatsHistory::OnTick); }

void StatsHistory::OnDisable() { connections_.Clear(); }

void StatsHistory::OnTick() {
    if (--ticksToSample_ > 0) return;
    ticksToSample_ = kTicksPerSample;
    TakeSample();
}

void StatsHistory::TakeSample() {
    samples_.push_back({gameData_->MoneyRatePerMinute, gameData_->producedBees});
    while (samples_.size() > kCapacity) samples_.pop_front();
    if (engine::Preferences* prefs = scene().platform().prefs) prefs->SetString(PreferenceKeys::statsHistory, Encode(samples_));
    FillChart();
}

void StatsHistory::FillChart() {
    if (engine::Text* t = emptyNote.Get()) t->gameObject().SetActive(samples_.size() < 2);
    engine::LineChart* c = chart.Get();
    if (!c || c->series.size() < 2) return;
    c->series[0].values.clear();
    c->series[1].values.clear();
    for (const Sample& s : samples_) {
        c->series[0].values.push_back(static_cast<float>(s.moneyPerMinute));
        c->series[1].values.push_back(static_cast<float>(s.bees));
    }
}

std::string StatsHistory::Encode(const std::deque<Sample>& samples) {
    std::string out;
    for (const Sample& s : samples) {
        if (!out.empty()) out += ';';
        out += fmt::format("{},{}", s.moneyPerMinute, s.bees);
    }
    return out;
}

std::optional<std::deque<StatsHistory::Sample>> StatsHistory::Decode(std::string_view text) {
    std::deque<Sample> out;
    const std::string s(text);
    const char* p = s.c_str();
    const char* end = p + s.size();
    while (p < end) {
        char* next = nullptr;
        Sample sample;
        sample.moneyPerMinute = std::strtod(p, &next);
        if (next == p || *next != ',') return std::nullopt;
        p = next + 1;
        sample.bees = std::strtod(p, &next);
        if (next == p || (*next != ';' && *next != '\0')) return std::nullopt;
        out.push_back(sample);
        if (out.size() > kCapacity) out.pop_front();
        p = *next == ';' ? next + 1 : next;
    }
    return out;
}
