/*
 * Turns two optional sections of the parsed content root into the silo shop and piggy bank
 * settings, refusing values out of range. The two readers are independent and share only the
 * whole-number check. Each builds its result in a local and assigns it to the output once every
 * check has passed, so a failed read leaves the caller's object as it was and sets the error text.
 * A missing section is no failure: the output is reset to its defaults and a log line says so.
 */
#include "game/DiamondSettings.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace game {

namespace {

using nlohmann::json;

// The type test comes first because get would throw on a string and cut a fraction off; 3.0 is
// stored as a float, so it is refused too.
bool IsWhole(const json& v, int64_t least, int64_t most) {
    return v.is_number_integer() && v.get<int64_t>() >= least && v.get<int64_t>() <= most;
}

}  // namespace

bool ReadSiloShop(const json& root, SiloShop& out, std::string& error) {
    auto it = root.find("silos");
    if (it == root.end()) {
        out = {};
        engine::Log::Info("Content: no \"silos\" section; the silo page sells no silos");
        return true;
    }
    const json& s = *it;
    if (!s.is_object()) {
        error = "silos: must be an object";
        return false;
    }
    auto max = s.find("max");
    if (max == s.end() || !IsWhole(*max, 1, kMaxSilos)) {
        error = fmt::format("silos.max: must be a whole number of silos from 1 to {}", kMaxSilos);
        return false;
    }
    SiloShop shop;
    shop.maxSilos = max->get<int>();
    auto prices = s.find("prices");
    if (prices == s.end() || !prices->is_array()) {
        error = "silos.prices: must be an array of diamond prices, one for each silo above the first";
        return false;
    }
    // The maximum is at least 1 here, so the subtraction can't go below zero before the cast. A
    // maximum of 1 still needs the array, but empty.
    if (prices->size() != static_cast<size_t>(shop.maxSilos - 1)) {
        error = fmt::format("silos.prices: {} silos need {} prices (one for each above the first), not {}", shop.maxSilos,
                            shop.maxSilos - 1, prices->size());
        return false;
    }
    // Index 0 prices silo 2, as the first has no price. Prices 10, 10, 25 pass, since equal
    // neighbours are allowed; 10, 5 stops at index 1, reported as silo 3.
    for (size_t i = 0; i < prices->size(); ++i) {
        const json& p = (*prices)[i];
        const std::string where = fmt::format("silos.prices[{}] (silo {})", i, i + 2);
        if (!p.is_number() || !std::isfinite(p.get<double>()) || p.get<double>() < 0) {
            error = where + ": must be a number of diamonds, 0 or more";
            return false;
        }
        // A rising scale: each silo costs at least what the one before did.
        if (!shop.prices.empty() && p.get<double>() < shop.prices.back()) {
            error = fmt::format("{}: {} is below the price of the silo before it ({})", where, p.get<double>(), shop.prices.back());
            return false;
        }
        shop.prices.push_back(p.get<double>());
    }
    out = std::move(shop);
    return true;
}

bool ReadPiggyBank(const json& root, PiggyBank& out, std::string& error) {
    auto it = root.find("piggyBank");
    if (it == root.end()) {
        out = {};
        engine::Log::Info("Content: no \"piggyBank\" section; the piggy bank holds any number and pays all of it");
        return true;
    }
    const json& s = *it;
    if (!s.is_object()) {
        error = "piggyBank: must be an object";
        return false;
    }
    // Each key may be left out on its own and then keeps the default of a new PiggyBank.
    PiggyBank bank;
    if (auto c = s.find("capacity"); c != s.end()) {
        // Whole numbers up to 2^50 fit a double exactly, so the conversion below loses nothing.
        if (!IsWhole(*c, 1, int64_t(1) << 50)) {
            error = "piggyBank.capacity: must be a whole number of diamonds, 1 or more";
            return false;
        }
        bank.capacity = c->get<double>();
    }
    if (auto c = s.find("share"); c != s.end()) {
        if (!c->is_number() || !std::isfinite(c->get<double>()) || c->get<double>() <= 0 || c->get<double>() > 1) {
            error = "piggyBank.share: must be a number above 0 and at most 1 (the part of its diamonds an opening pays)";
            return false;
        }
        bank.share = c->get<double>();
    }
    if (auto c = s.find("opensPerDay"); c != s.end()) {
        if (!IsWhole(*c, 1, 100)) {
            error = "piggyBank.opensPerDay: must be a whole number from 1 to 100";
            return false;
        }
        bank.opensPerDay = c->get<int>();
    }
    out = bank;
    return true;
}

}  // namespace game
