// StatsHistory: the recent play in figures for the statistics chart: money per minute and bees,
// one sample a minute of play (counted in simulation ticks), the last hour of them kept in a
// small ring in the preference store so the chart survives a restart.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"

class GameData;
namespace engine {
class LineChart;
class Text;
}  // namespace engine

class StatsHistory : public engine::Component {
public:
    static constexpr size_t kCapacity = 60;   // samples kept
    static constexpr int kTicksPerSample = 60;

    struct Sample {
        double moneyPerMinute = 0;
        double bees = 0;
        friend bool operator==(const Sample&, const Sample&) = default;
    };

    explicit StatsHistory(GameData& data) : gameData_(&data) {}

    engine::Ref<engine::LineChart> chart;  // filled on every sample
    engine::Ref<engine::Text> emptyNote;   // shown until there are two samples to draw
    // The chart's captions, written with every sample and whenever the notation, the
    // language or its signs change. Each series runs on a scale from zero to a round top;
    // the middle line is half of it.
    struct Captions {
        engine::Ref<engine::Text> moneyTop, moneyMiddle, moneyZero, beesTop, beesMiddle, beesZero;
        engine::Ref<engine::Text> moneyLatest, beesLatest;  // the newest sample
        engine::Ref<engine::Text> since;                     // how long ago the left edge was
    };
    Captions captions;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    const std::deque<Sample>& samples() const { return samples_; }
    // The top of the scale the series of `values` is drawn on (see LineChart::NiceCeiling).
    static double ScaleTop(const std::deque<Sample>& samples, double Sample::*field);

    // The ring as the preference store keeps it: "money,bees;money,bees;..." oldest first, every
    // number in round-trip form.
    static std::string Encode(const std::deque<Sample>& samples);
    // Nullopt (the chart starts empty) when the text is not such a ring; at most kCapacity of
    // the newest samples are kept.
    static std::optional<std::deque<Sample>> Decode(std::string_view text);

private:
    void OnTick();
    void TakeSample();
    void FillChart();
    void WriteCaptions();
    // Whether the texts the captions were last written in still hold.
    bool CaptionsCurrent() const;

    GameData* gameData_;
    std::deque<Sample> samples_;
    int ticksToSample_ = 0;  // the first tick samples at once, so the chart has a start
    engine::ConnectionList connections_;  // held while enabled
    // What the captions were written in: the notation, the language and its signs.
    struct WrittenIn {
        int notation = -1;
        std::string language, decimal, group;
    };
    WrittenIn writtenIn_;
};
