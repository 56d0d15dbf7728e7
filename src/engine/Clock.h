// The device clock, in 100-ns ticks since 0001-01-01 00:00 UTC (the save file's and the
// preferences' time unit). Tests and the headless driver fix it and move it by hand.
#pragma once

#include <cstdint>
#include <optional>

namespace engine {

struct CivilTime {
    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int64_t subTicks = 0;  // ticks below one second
    friend bool operator==(const CivilTime&, const CivilTime&) = default;
};

class Clock {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01

    virtual ~Clock() = default;

    // Real time unless SetFixed was called.
    virtual int64_t UtcNowTicks() const;
    // UTC plus the local zone's offset at that moment (or the fixed offset, when set).
    virtual int64_t LocalNowTicks() const;

    // Stops the clock at this UTC moment; Advance moves it from there.
    void SetFixed(int64_t utcTicks) { fixed_ = utcTicks; }
    void Advance(double seconds);
    void UseSystemTime() { fixed_.reset(); }
    bool isFixed() const { return fixed_.has_value(); }
    // Pins the local zone so that local times are the same on every machine.
    void SetLocalOffset(std::optional<int64_t> offsetSeconds) { localOffset_ = offsetSeconds; }

    // Proleptic Gregorian calendar; fields out of range are the caller's bug.
    static int64_t FromCivil(const CivilTime& c);
    static int64_t FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // Ticks before year 1 are clamped to year 1.
    static CivilTime ToCivil(int64_t ticks);
    static double ToSeconds(int64_t ticks) { return static_cast<double>(ticks) / kTicksPerSecond; }
    static int64_t FromSeconds(double seconds);
    static int64_t FromUnixSeconds(int64_t unixSeconds) { return kUnixEpochTicks + unixSeconds * kTicksPerSecond; }
    // The zone offset in seconds at a UTC moment, from the C library's time zone.
    static int64_t SystemLocalOffsetSeconds(int64_t utcTicks);

private:
    std::optional<int64_t> fixed_;
    std::optional<int64_t> localOffset_;
};

}  // namespace engine
