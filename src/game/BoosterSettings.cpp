/*
 * Turns the optional "boosters" section into two lists of offers and stops at the first bad entry.
 * Both lists go through one template: it wraps an array element in a reader, lets a lambda build
 * the offer from it, and then asks the reader whether something failed. The result grows in a
 * local object and replaces the caller's settings once both lists have passed.
 */
#include "game/BoosterSettings.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace game {

namespace {

using nlohmann::json;

// The first problem becomes the error, prefixed by the entry.
struct OfferReader {
    const json& obj;
    std::string where;
    std::string& error;
    bool ok = true;

    void Fail(const std::string& message) {
        if (ok) error = where + ": " + message;
        ok = false;
    }
    // After a failure this returns null without looking, so later reads of the same entry yield 0
    // and the first message stands.
    const json* Member(const char* key) {
        if (!ok) return nullptr;
        if (!obj.is_object()) {
            Fail("must be an object");
            return nullptr;
        }
        auto it = obj.find(key);
        if (it == obj.end()) Fail(fmt::format("\"{}\" is missing", key));
        return it == obj.end() ? nullptr : &*it;
    }
    int Whole(const char* key, int least, int most) {
        const json* v = Member(key);
        if (!v) return 0;
        // The comparison runs on int64 before the narrowing to int: with a range of 1 to 168,
        // 4294967297 is refused here instead of being cut down to 1.
        if (!v->is_number_integer() || v->get<int64_t>() < least || v->get<int64_t>() > most) {
            Fail(fmt::format("\"{}\" must be a whole number from {} to {}", key, least, most));
            return 0;
        }
        return v->get<int>();
    }
    double Price() {
        const json* v = Member("price");
        if (!v) return 0;
        if (!v->is_number() || !std::isfinite(v->get<double>()) || v->get<double>() <= 0) {
            Fail("\"price\" must be a number of diamonds above 0");
            return 0;
        }
        return v->get<double>();
    }
};

template <class Offer, class ReadOne>
bool ReadList(const json& section, const char* key, std::vector<Offer>& out, std::string& error, ReadOne readOne) {
    auto it = section.find(key);
    if (it == section.end()) return true;
    if (!it->is_array()) {
        error = fmt::format("boosters: \"{}\" must be an array", key);
        return false;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        OfferReader r{(*it)[i], fmt::format("boosters.{}[{}]", key, i), error};
        Offer o = readOne(r);
        // A failed read leaves a zero in the offer, so the flag is checked before the offer joins
        // the list.
        if (!r.ok) return false;
        out.push_back(o);
    }
    return true;
}

}  // namespace

bool ReadBoosterSettings(const json& root, BoosterSettings& out, std::string& error) {
    auto it = root.find("boosters");
    if (it == root.end()) {
        out = {};
        engine::Log::Info("Content: no \"boosters\" section; the boosters page sells no time warps or convoys");
        return true;
    }
    if (!it->is_object()) {
        error = "boosters: must be an object";
        return false;
    }
    BoosterSettings b;
    // Designated initialisers run in written order, so when both members are bad, the message is
    // about hours or cars and not about price.
    const bool read =
        ReadList(*it, "timeWarps", b.timeWarps, error,
                 [](OfferReader& r) { return TimeWarpOffer{.hours = r.Whole("hours", 1, kMaxWarpHours), .price = r.Price()}; }) &&
        ReadList(*it, "speedCars", b.speedCars, error,
                 [](OfferReader& r) { return SpeedCarOffer{.cars = r.Whole("cars", 1, kMaxConvoyCars), .price = r.Price()}; });
    if (!read) return false;
    out = std::move(b);
    return true;
}

}  // namespace game
