/*
 * Keeps a rolling record of money rate and bees and draws it as two lines with captions. While
 * enabled, it counts the UI updates raised by GameManager; when the countdown runs out, a sample
 * joins the ring, the ring is written to the preferences and the chart is refilled. On the ticks
 * between, the captions are rewritten if notation, language or number signs have changed. Awake
 * reads the stored ring back, so Encode and Decode must agree on the format. Chart and captions
 * both take their scale from ScaleTop, which keeps the figures beside the lines true to what is
 * drawn.
 */
#include "ui/StatsHistory.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include <fmt/format.h>

#include "core/GameData.h"
#include "production/GameManager.h"
#include "engine/LineChart.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "core/PreferenceKeys.h"
#include "ui/NumberFormatter.h"

void StatsHistory::Awake() {
    // With nothing stored, chart and captions stay untouched here; the first tick samples at once
    // and fills them.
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
    // The countdown starts at 0, so the first tick takes it to -1 and samples. From then on it
    // runs from 60 to 0: 59 ticks pass through here and the 60th samples. Disabling does not reset
    // it.
    if (--ticksToSample_ > 0) {
        // A change of notation or language is written on the tick it raises.
        if (!CaptionsCurrent()) WriteCaptions();
        return;
    }
    ticksToSample_ = kTicksPerSample;
    TakeSample();
}

void StatsHistory::TakeSample() {
    samples_.push_back({gameData_->MoneyRatePerMinute, gameData_->producedBees});
    while (samples_.size() > kCapacity) samples_.pop_front();
    // The whole ring is rewritten with each sample, so a restart loses at most the minute in
    // progress. Without preferences the chart still works, but nothing outlasts the session.
    if (engine::Preferences* prefs = scene().platform().prefs) prefs->SetString(PreferenceKeys::statsHistory, Encode(samples_));
    FillChart();
}

double StatsHistory::ScaleTop(const std::deque<Sample>& samples, double Sample::*field) {
    double largest = 0;
    for (const Sample& s : samples) {
        // An infinite or NaN sample is passed over, since it would leave no usable scale for the
        // others.
        if (std::isfinite(s.*field)) largest = std::max(largest, s.*field);
    }
    return engine::LineChart::NiceCeiling(largest);
}

void StatsHistory::FillChart() {
    if (engine::Text* t = emptyNote.Get()) t->gameObject().SetActive(samples_.size() < 2);
    WriteCaptions();
    engine::LineChart* c = chart.Get();
    // Note and captions are already written by now, so they stay right even without a chart. The
    // two series are addressed by index below: 0 is money, 1 is bees.
    if (!c || c->series.size() < 2) return;
    // Each on its own scale from zero, as a share of its top: the doubles divided before they
    // become floats, so amounts past a float's range still draw.
    const double moneyTop = ScaleTop(samples_, &Sample::moneyPerMinute), beesTop = ScaleTop(samples_, &Sample::bees);
    for (auto& line : c->series) {
        line.values.clear();
        line.low = 0;
        line.high = 1;
    }
    for (const Sample& s : samples_) {
        // With a top of 5000, a sample of 2500 is drawn at 0.5.
        c->series[0].values.push_back(static_cast<float>(s.moneyPerMinute / moneyTop));
        c->series[1].values.push_back(static_cast<float>(s.bees / beesTop));
    }
}

namespace {

// A count as the top bar writes the bees.
std::string CountText(double v) { return v < 1000 ? NumberFormatter::NumberOnly(v) : NumberFormatter::IdleNumbers(v); }

// Takes a label that may not be wired up; its text is then dropped.
void Write(const engine::Ref<engine::Text>& field, std::string text) {
    if (engine::Text* t = field.Get()) t->text = std::move(text);
}

}  // namespace

bool StatsHistory::CaptionsCurrent() const {
    const engine::Localization* loc = scene().platform().localization;
    const NumberFormatter::Separators& signs = NumberFormatter::separators();
    // Without a localization there is no language to compare, so notation and signs alone decide.
    return writtenIn_.notation == static_cast<int>(NumberFormatter::notation()) && writtenIn_.decimal == signs.decimal &&
           writtenIn_.group == signs.group && (!loc || writtenIn_.language == loc->language());
}

void StatsHistory::WriteCaptions() {
    const engine::Localization* loc = scene().platform().localization;
    writtenIn_ = {static_cast<int>(NumberFormatter::notation()), loc ? loc->language() : std::string(),
                  NumberFormatter::separators().decimal, NumberFormatter::separators().group};
    // One sample makes no line, so the scale captions stay blank until there are two, while the
    // latest values show from the first.
    const bool drawn = samples_.size() >= 2;
    const double moneyTop = ScaleTop(samples_, &Sample::moneyPerMinute), beesTop = ScaleTop(samples_, &Sample::bees);
    Write(captions.moneyTop, drawn ? NumberFormatter::ScaleNumbers(moneyTop) : "");
    Write(captions.moneyMiddle, drawn ? NumberFormatter::ScaleNumbers(moneyTop / 2) : "");
    Write(captions.moneyZero, drawn ? NumberFormatter::ScaleNumbers(0) : "");
    Write(captions.beesTop, drawn ? NumberFormatter::ScaleNumbers(beesTop) : "");
    Write(captions.beesMiddle, drawn ? NumberFormatter::ScaleNumbers(beesTop / 2) : "");
    Write(captions.beesZero, drawn ? NumberFormatter::ScaleNumbers(0) : "");
    Write(captions.moneyLatest, samples_.empty() ? "-" : NumberFormatter::IdleNumbers(samples_.back().moneyPerMinute));
    Write(captions.beesLatest, samples_.empty() ? "-" : CountText(samples_.back().bees));
    std::string since;
    if (drawn) {
        since = loc ? loc->Translate("{0} min ago") : "{0} min ago";
        // Samples lie a minute apart, so 60 of them span 59 minutes. A translation without the
        // slot is shown as it stands.
        if (const size_t at = since.find("{0}"); at != std::string::npos) since.replace(at, 3, std::to_string(samples_.size() - 1));
    }
    Write(captions.since, std::move(since));
}

std::string StatsHistory::Encode(const std::deque<Sample>& samples) {
    std::string out;
    for (const Sample& s : samples) {
        if (!out.empty()) out += ';';
        // A bare {} makes fmt write the shortest digits that read back as the same double, for
        // example "1.5,2.5;3.5,4.5" for two samples.
        out += fmt::format("{},{}", s.moneyPerMinute, s.bees);
    }
    return out;
}

std::optional<std::deque<StatsHistory::Sample>> StatsHistory::Decode(std::string_view text) {
    std::deque<Sample> out;
    // strtod needs a terminating zero, which a string_view does not promise, hence the copy.
    const std::string s(text);
    const char* p = s.c_str();
    const char* end = p + s.size();
    while (p < end) {
        char* next = nullptr;
        Sample sample;
        sample.moneyPerMinute = std::strtod(p, &next);
        // strtod leaves next at p when it finds no number. One bad entry rejects the whole text,
        // whereas an empty text gives an empty ring, not nullopt.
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
