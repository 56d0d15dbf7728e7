/*
 * Turns the "ads" object of the content JSON into AdsSettings, checking types, ranges and
 * duplicates on the way. Each JSON object is wrapped in a Reader that knows its path and writes
 * the first failure into one shared error string. After a failure further reads return fallbacks,
 * so several fields can be read in a row and checked once. The result is collected in a local
 * value and moved to the caller at the end, so a failed read leaves the caller's settings
 * unchanged.
 */
#include "game/AdsSettings.h"

#include <cmath>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace game {

namespace {

using nlohmann::json;

// Holds references to the JSON object and the error string, so both must outlive it. A missing iOS
// identifier, for instance, reads as: ads.units.rewarded: "iOS" is missing.
struct Reader {
    const json& obj;
    std::string where;
    std::string& error;
    bool ok = true;

    // Keeps the first message and ignores later ones. The result is false in every case, so
    // callers can fail and return in one statement.
    bool Fail(const std::string& message) {
        if (ok) error = where + ": " + message;
        ok = false;
        return false;
    }
    // Null can mean an absent key, a wrapped value that is no object, or an earlier failure. In
    // the last two cases ok is false, so callers test it before reporting a key as missing.
    const json* Find(const char* key) {
        if (!ok) return nullptr;
        if (!obj.is_object()) {
            Fail("must be an object");
            return nullptr;
        }
        auto it = obj.find(key);
        return it == obj.end() ? nullptr : &*it;
    }
    // A required text must be present and not empty. An optional one may be missing, which gives
    // the fallback, or empty, which gives the empty text; a value of another type fails either
    // way.
    std::string Text(const char* key, bool required = true, std::string fallback = {}) {
        const json* v = Find(key);
        if (!v) {
            if (required && ok) Fail(fmt::format("\"{}\" is missing", key));
            return fallback;
        }
        if (!v->is_string() || (required && v->get<std::string>().empty())) {
            Fail(fmt::format("\"{}\" must be a non-empty text", key));
            return fallback;
        }
        return v->get<std::string>();
    }
    bool Flag(const char* key, bool fallback) {
        const json* v = Find(key);
        if (!v) return fallback;
        if (!v->is_boolean()) {
            Fail(fmt::format("\"{}\" must be true or false", key));
            return fallback;
        }
        return v->get<bool>();
    }
    // Both limits are inclusive. The type is tested first, so the conversions run on numbers only.
    float Seconds(const char* key, float fallback, float least) {
        const json* v = Find(key);
        if (!v) return fallback;
        if (!v->is_number() || !std::isfinite(v->get<double>()) || v->get<double>() < least || v->get<double>() > 3600) {
            Fail(fmt::format("\"{}\" must be a number of seconds from {} to 3600", key, least));
            return fallback;
        }
        return v->get<float>();
    }
    int Whole(const char* key) {
        const json* v = Find(key);
        if (!v) {
            if (ok) Fail(fmt::format("\"{}\" is missing", key));
            return 0;
        }
        // A value such as 3.0 is refused because it is stored as a floating-point number. The
        // range is checked in 64 bits before narrowing to int, so a huge number cannot wrap into a
        // valid one.
        if (!v->is_number_integer() || v->get<int64_t>() < 0 || v->get<int64_t>() > 1'000'000) {
            Fail(fmt::format("\"{}\" must be a whole number from 0 to 1000000", key));
            return 0;
        }
        return v->get<int>();
    }
};

// Both identifiers are required, whatever the platform. The nested reader has its own ok flag, so
// a failure is copied back to units to stop further reads there.
bool ReadPair(Reader& units, const char* key, AdUnitPair& out) {
    const json* v = units.Find(key);
    if (!units.ok) return false;
    if (!v) return units.Fail(fmt::format("\"{}\" is missing", key));
    Reader r{*v, units.where + "." + key, units.error};
    out.android = r.Text("android");
    out.iOS = r.Text("iOS");
    if (!r.ok) units.ok = false;
    return r.ok;
}

// The match is exact, including case: "bottomcenter" gives no value.
std::optional<engine::BannerPosition> ParseBannerPosition(const std::string& s) {
    using P = engine::BannerPosition;
    static const std::pair<const char*, P> kNames[] = {{"TopLeft", P::TopLeft},         {"TopCenter", P::TopCenter},
                                                       {"TopRight", P::TopRight},       {"BottomLeft", P::BottomLeft},
                                                       {"BottomCenter", P::BottomCenter}, {"BottomRight", P::BottomRight},
                                                       {"Center", P::Center}};
    for (auto& [name, p] : kNames) {
        if (s == name) return p;
    }
    return std::nullopt;
}

// May leave the settings partly filled when it fails, so the caller passes a temporary one.
bool Read(const json& j, AdsSettings& a, std::string& error) {
    Reader r{j, "ads", error};
    a.androidGameId = r.Text("androidGameId");
    a.iOSGameId = r.Text("iOSGameId");
    a.testMode = r.Flag("testMode", true);
    if (!r.ok) return false;

    const json* units = r.Find("units");
    if (!units) return r.Fail("\"units\" is missing");
    Reader u{*units, "ads.units", error};
    if (!ReadPair(u, "rewarded", a.rewarded) || !ReadPair(u, "interstitial", a.interstitial) || !ReadPair(u, "banner", a.banner)) {
        return false;
    }

    // A missing key means BottomCenter, but an empty text is passed on and rejected as an unknown
    // position.
    const std::string position = r.Text("bannerPosition", false, "BottomCenter");
    if (!r.ok) return false;
    auto p = ParseBannerPosition(position);
    if (!p) return r.Fail(fmt::format("unknown bannerPosition \"{}\"", position));
    a.bannerPosition = *p;
    a.showBanner = r.Flag("showBanner", false);
    // The current values serve as fallbacks, so an omitted key keeps the default timing. A video
    // must last at least 1 second, while the other two may be 0.
    a.timing.initializeSeconds = r.Seconds("initializeSeconds", a.timing.initializeSeconds, 0);
    a.timing.loadSeconds = r.Seconds("loadSeconds", a.timing.loadSeconds, 0);
    a.timing.videoSeconds = r.Seconds("videoSeconds", a.timing.videoSeconds, 1);
    if (!r.ok) return false;

    const json* panels = r.Find("panels");
    if (!panels) return true;
    if (!panels->is_array()) return r.Fail("\"panels\" must be an array");
    std::set<int> positions;
    for (size_t i = 0; i < panels->size(); ++i) {
        Reader pr{(*panels)[i], fmt::format("ads.panels[{}]", i), error};
        AdPanelSetting s;
        s.Position = pr.Whole("Position");
        s.CountMax = pr.Whole("CountMax");
        const std::string reward = pr.Text("reward");
        s.title = pr.Text("title");
        s.subtitle = pr.Text("subtitle");
        s.sprite = pr.Text("sprite", false);
        // Checked before the reward is parsed, so that a missing reward is reported as missing and
        // not as unknown.
        if (!pr.ok) return false;
        auto t = ParseRewardButtonType(reward);
        if (!t) return pr.Fail(fmt::format("unknown reward \"{}\" (X02, X5 or Diamonds5)", reward));
        s.reward = *t;
        // Whole accepts 0, which would leave a panel without a single use, so the lower limit is
        // raised here.
        if (s.CountMax < 1) return pr.Fail("CountMax must be at least 1");
        // The position names the panel's stored keys; two panels must not share them.
        if (!positions.insert(s.Position).second) return pr.Fail(fmt::format("Position {} is used twice", s.Position));
        a.panels.push_back(std::move(s));
    }
    return true;
}

}  // namespace

bool ReadAdsSettings(const json& root, AdsSettings& out, std::string& error) {
    auto it = root.find("ads");
    if (it == root.end()) {
        // Resets everything, so settings from an earlier read do not survive when the section is
        // absent.
        out = {};
        engine::Log::Info("Content: no \"ads\" section; the game runs without ads");
        return true;
    }
    AdsSettings a;
    try {
        if (!Read(*it, a, error)) return false;
    } catch (const json::exception& e) {
        error = fmt::format("ads: unexpected content: {}", e.what());
        return false;
    }
    // Set only after the whole section was accepted; it is not a key of the JSON. An empty "ads"
    // object therefore does not enable ads but fails on the missing androidGameId.
    a.enabled = true;
    out = std::move(a);
    return true;
}

}  // namespace game
