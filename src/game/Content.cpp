/*
 * Turns the content's JSON text into a checked Content, or into one message that names the bad
 * entry. LoadContent reads the file and passes its text to ParseContent, which runs one reader per
 * section over a local Content and hands it out only when all of them succeed. Later readers check
 * against what earlier ones stored, so their order matters: the new game needs the authored record
 * and the products, the scene needs generators, pumps and stocks, and the tiers need the
 * generators. LoadContent then looks for the picture behind each name that NamedSprites lists.
 */
#include "game/Content.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "production/CalculatorManager.h"
#include "game/StateAccess.h"
#include "persistence/SaveFormat.h"

namespace game {

namespace {

using nlohmann::json;
using namespace IdleEngine::Generators;

// Reads the members of one entry; the first problem becomes the error, prefixed by the entry.
class EntryReader {
public:
    // Keeps references to the entry and to the error text, so both must outlive the reader. The
    // error is written only on a failure and is not cleared here.
    EntryReader(const json& obj, std::string where, std::string& error)
        : obj_(obj), where_(std::move(where)), error_(error) {}

    bool ok() const { return ok_; }
    const std::string& where() const { return where_; }
    // Readers start with an index such as generators[3] and change to the entry's own name or id
    // once that is known, so that later messages are easier to trace.
    void SetWhere(std::string where) { where_ = std::move(where); }

    // Keeps the first message only, since later problems often follow from it. The result is false
    // every time, which lets a reader end with `return r.Fail(...)`.
    bool Fail(const std::string& message) {
        if (ok_) error_ = where_ + ": " + message;
        ok_ = false;
        return false;
    }

    // Null means an absent key, an entry that is no object, or an earlier failure. A caller that
    // must tell these apart asks ok() as well. A key holding a JSON null is found, and then fails
    // the caller's type check.
    const json* Find(const char* key) {
        if (!ok_) return nullptr;
        if (!obj_.is_object()) {
            Fail("must be an object");
            return nullptr;
        }
        auto it = obj_.find(key);
        return it == obj_.end() ? nullptr : &*it;
    }

    // After a failure the fallback comes back, so several reads can stand in a row with one ok()
    // check behind them. An optional key may be absent, but when present it must still have the
    // right type.
    double Number(const char* key, bool required = true, double fallback = 0) {
        const json* v = Find(key);
        if (!v) {
            if (required && ok_) Fail(fmt::format("\"{}\" is missing", key));
            return fallback;
        }
        if (!v->is_number()) {
            Fail(fmt::format("\"{}\" must be a number", key));
            return fallback;
        }
        return v->get<double>();
    }

    int Int(const char* key, bool required = true, int fallback = 0) {
        const json* v = Find(key);
        if (!v) {
            if (required && ok_) Fail(fmt::format("\"{}\" is missing", key));
            return fallback;
        }
        // Going by the parsed type, 3 passes while 3.0 does not. The bounds are compared as 64-bit
        // values, before the narrowing: 2147483648 is refused rather than wrapped.
        if (!v->is_number_integer() || v->get<int64_t>() < std::numeric_limits<int>::min() ||
            v->get<int64_t>() > std::numeric_limits<int>::max()) {
            Fail(fmt::format("\"{}\" must be a whole number", key));
            return fallback;
        }
        return v->get<int>();
    }

    std::string String(const char* key, bool required = true) {
        const json* v = Find(key);
        if (!v) {
            if (required && ok_) Fail(fmt::format("\"{}\" is missing", key));
            return {};
        }
        if (!v->is_string()) {
            Fail(fmt::format("\"{}\" must be a text", key));
            return {};
        }
        return v->get<std::string>();
    }

    // Takes the value itself, not a key, so it serves list elements too; `what` is the name used
    // in the message. The result may be infinite when a number is too large for a float, so
    // callers that care test it with FiniteVec.
    engine::Vec2 Point(const json& v, const std::string& what) {
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
            Fail(what + " must be [x, y]");
            return {};
        }
        return {v[0].get<float>(), v[1].get<float>()};
    }

private:
    const json& obj_;
    std::string where_;
    std::string& error_;
    // Goes from true to false once and never back; from then on Find returns null, and the getters
    // built on it return their fallbacks.
    bool ok_ = true;
};

// Each member of `j` into the GameData field it names, checked for its type; `check`, when
// given, says what is wrong with the value just set (empty when nothing). `where` names the entry.
bool ReadGameData(const json& j, GameData& g, const std::string& where, std::string& error,
                  const std::function<std::string(const GameData&, std::string_view)>& check = {}) {
    if (!j.is_object()) {
        error = where + ": must be an object";
        return false;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        // The setter takes plain text. dump() would leave the quotes around a string, so strings
        // are taken out directly; a number such as 12.5 becomes the text 12.5.
        const std::string text = it.value().is_string() ? it.value().get<std::string>() : it.value().dump();
        std::string why;
        if (!SetGameDataField(g, it.key(), text, why)) {
            error = where + ": " + why;
            return false;
        }
        // The check runs after each member, when the record holds this value and the ones before
        // it, but not yet the ones that follow.
        if (!check) continue;
        if (const std::string problem = check(g, it.key()); !problem.empty()) {
            error = fmt::format("{}: {} {}", where, it.key(), problem);
            return false;
        }
    }
    return true;
}

// What a value of the field's kind must be for a game to start from it: amounts, counts and
// rates not negative, factors above zero (the capacities are divided by), silos what the farm
// can hold. Empty when it fits.
std::string StartingValueProblem(double v, persistence::Range range) {
    using persistence::Range;
    // Comes before the finite test, so a field of this kind takes whatever value was set.
    if (range == Range::Any) return {};
    // Needed before the comparisons below, since an infinite amount would pass `v >= 0`.
    if (!std::isfinite(v)) return "must be a finite number";
    if (range == Range::Factor) return v > 0 ? "" : "must be above zero";
    if (range == Range::Silos) {
        return v >= 0 && v <= persistence::kMostSilos ? "" : fmt::format("must lie between 0 and {}", persistence::kMostSilos);
    }
    // The remaining kinds share one rule: 0 is allowed, -1 is not.
    return v >= 0 ? "" : "must not be negative";
}

// Finds the field by its name at run time: the field list expands to one comparison per member,
// and the matching one passes its value and its declared range on. A name that matches no member
// gives no problem.
std::string StartingValueProblem(const GameData& g, std::string_view field) {
#define BEEFARM_FIELD(type, member, saved, init, range, domain) \
    if (field == #member) return StartingValueProblem(static_cast<double>(g.member), persistence::Range::range);
// These fields carry no range in the list, so they are held to the rule for rates: finite and not
// negative.
#define BEEFARM_UNSAVED(type, member, init, domain) \
    if (field == #member) return StartingValueProblem(static_cast<double>(g.member), persistence::Range::Rate);
    BEEFARM_GAMEDATA_FIELDS(BEEFARM_FIELD, BEEFARM_UNSAVED)
#undef BEEFARM_FIELD
#undef BEEFARM_UNSAVED
    return {};
}

// The values a new game sets over the authored record, and the product it starts with; read
// after the authored record and the product ladder, which they are checked against.
bool ReadNewGame(const json& j, Content& c, std::string& error) {
    if (!j.is_object()) {
        error = "newGame: must be an object";
        return false;
    }
    // Unknown records are refused instead of skipped, so a misspelt "GameDate" stops the load and
    // does not quietly leave the new game with the authored values.
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() != "GameData" && it.key() != "ProductData") {
            error = fmt::format("newGame: unknown record {}", it.key());
            return false;
        }
    }
    NewGame& n = c.newGame;
    // Starts as a copy, so that each field newGame leaves out keeps its authored value. The
    // authored record must therefore have been read already.
    n.record = c.gameData;
    if (j.contains("GameData")) {
        // Does two jobs for each member: it marks the field as set by the new game, then has the
        // value checked against the field's range.
        auto checked = [&n](const GameData& g, std::string_view field) {
            n.Set(field);
            return StartingValueProblem(g, field);
        };
        if (!ReadGameData(j["GameData"], n.record, "newGame.GameData", error, checked)) return false;
    }
    if (j.contains("ProductData")) {
        EntryReader r(j["ProductData"], "newGame.ProductData", error);
        n.ProductIdInSlott = r.Int("ProductIdInSlott");
        if (!r.ok()) return false;
        // Without this check a new game could start with a product that has no entry. It needs the
        // ladder filled, so the products are read first.
        const auto& ladder = c.honeyProducts;
        if (std::none_of(ladder.begin(), ladder.end(), [&](const HoneyProduct& p) { return p.id == n.ProductIdInSlott; })) {
            return r.Fail(fmt::format("ProductIdInSlott {} is no honey product", n.ProductIdInSlott));
        }
    }
    return true;
}

// Appends one entry per array element and stops at the first bad one. For each entry it reads the
// name first, then the kinds, then the numbers and texts, and only then judges the values.
bool ReadGenerators(const json& j, Content& c, std::string& error) {
    if (!j.is_array()) {
        error = "generators: must be an array";
        return false;
    }
    // Refused as a whole: no entry is dropped to make the list fit.
    if (j.size() > kMaxGenerators) {
        error = fmt::format("generators: {} entries; the game takes at most {}", j.size(), kMaxGenerators);
        return false;
    }
    c.generators.reserve(j.size());
    std::set<std::string> names;
    for (size_t i = 0; i < j.size(); ++i) {
        EntryReader r(j[i], fmt::format("generators[{}]", i), error);
        GeneratorEntry e;
        Generator& g = e.generator;
        g.name = r.String("name");
        if (!r.ok()) return false;
        if (g.name.empty()) return r.Fail("\"name\" must not be empty");
        r.SetWhere(fmt::format("generator \"{}\"", g.name));
        // Tiers refer to generators by name, so a name has to lead to one generator only.
        if (!names.insert(g.name).second) return r.Fail("the name is used twice");

        const std::string type = r.String("generatorType");
        const std::string calc = r.String("generatorCalculationType");
        const std::string currency = r.String("currency");
        // Tested before the three texts are parsed; otherwise a missing key would go on as an
        // empty text and be looked up as a kind.
        if (!r.ok()) return false;
        auto t = ParseGeneratorType(type);
        auto ct = ParseGeneratorCalculationType(calc);
        auto cu = ParseCurrency(currency);
        if (!t) return r.Fail(fmt::format("unknown generatorType \"{}\"", type));
        if (!ct) return r.Fail(fmt::format("unknown generatorCalculationType \"{}\"", calc));
        if (!cu) return r.Fail(fmt::format("unknown currency \"{}\"", currency));
        g.generatorType = *t;
        g.generatorCalculationType = *ct;
        g.currency = *cu;
        g.OwnedMax = r.Int("OwnedMax");
        g.BaseCost = r.Number("BaseCost");
        g.Revenue = r.Number("Revenue");
        g.RevenueNormalized = r.Int("RevenueNormalized");
        g.CostFactor = r.Number("CostFactor");
        g.PointsForActivate = r.Int("PointsForActivate");
        g.sprite = r.String("sprite");
        g.RevenueText = r.String("RevenueText", false);
        g.RevenueAsText = r.String("RevenueAsText", false);
        e.locTitel = r.String("locTitel");
        e.locSubtitle = r.String("locSubtitle");
        // From here on all the values were really in the content; a fallback 0 from a failed read
        // never reaches the checks below.
        if (!r.ok()) return false;
        // The checks run from the narrow case to the wide one, so each value gets its own message:
        // 1 stops here, 0 and -2 on the next line, 0.5 on the one after.
        if (g.CostFactor == 1) return r.Fail("CostFactor must not be 1 (the price would be 0/0)");
        if (!(g.CostFactor > 0) || !std::isfinite(g.CostFactor)) return r.Fail("CostFactor must be a positive number");
        if (g.CostFactor < 1) return r.Fail("CostFactor must be above 1 (below 1 each purchase would cost less than the last)");
        if (g.OwnedMax < 0) return r.Fail("OwnedMax must not be negative");
        // Written as a negated comparison so that a NaN, for which every comparison is false, is
        // refused too.
        if (!(g.BaseCost >= 0) || !std::isfinite(g.BaseCost)) return r.Fail("BaseCost must be a non-negative number");
        // A negative revenue takes bees, honey and money below zero.
        if (!(g.Revenue >= 0) || !std::isfinite(g.Revenue)) return r.Fail("Revenue must be a non-negative number");
        if (g.RevenueNormalized < 0) return r.Fail("RevenueNormalized must not be negative");
        if (g.PointsForActivate < 0) return r.Fail("PointsForActivate must not be negative");
        // The content describes a farm that owns nothing yet, so the next purchase costs exactly
        // the base price.
        g.Owned = 0;
        g.NextBuildCostForOne = g.BaseCost;

        // Optional: without it the entry's list flags keep their defaults. The order of the names
        // does not matter, and a repeated name sets the same flag again.
        if (const json* lists = r.Find("lists")) {
            if (!lists->is_array()) return r.Fail("\"lists\" must be an array of calculator names");
            for (const auto& l : *lists) {
                const std::string n = l.is_string() ? l.get<std::string>() : l.dump();
                if (n == "CalculatorManager") e.inCalculatorManager = true;
                else if (n == "HoneypumpCalculator") e.inHoneypumpCalculator = true;
                else if (n == "BeestockCalculator") e.inBeestockCalculator = true;
                else return r.Fail(fmt::format("unknown calculator list {}", n));
            }
        }
        c.generators.push_back(std::move(e));
    }
    return true;
}

using GeneratorIndex = std::map<std::string, const Generator*, std::less<>>;

// Largest activation threshold among the named generators: the points that open the whole tier.
int TierThreshold(const GeneratorIndex& index, const std::vector<std::string>& names) {
    // Names that are not in the index are passed over, and an empty list gives 0. With thresholds
    // 0, 50 and 200 the result is 200.
    int points = 0;
    for (const std::string& name : names) {
        if (auto it = index.find(name); it != index.end()) points = std::max(points, it->second->PointsForActivate);
    }
    return points;
}

// Groups the generators into tiers, so that each one ends up in exactly one. `j` is null when the
// content has no tiers section.
bool ReadTiers(const json* j, Content& c, std::string& error) {
    GeneratorIndex index;
    // The index points into c.generators, which must not grow or move while it is in use; this
    // function only adds to c.tiers.
    for (const auto& e : c.generators) index.emplace(e.generator.name, &e.generator);
    // Without the section, one tier takes all generators in content order, and the largest of
    // their thresholds becomes its PointsMax.
    if (!j) {
        TierEntry all;
        all.title = "tier_all";
        for (const auto& e : c.generators) all.generators.push_back(e.generator.name);
        all.PointsMax = TierThreshold(index, all.generators);
        c.tiers.push_back(std::move(all));
        return true;
    }
    if (!j->is_array()) {
        error = "tiers: must be an array";
        return false;
    }
    std::map<std::string, size_t> placed;  // generator name -> tier index
    for (size_t i = 0; i < j->size(); ++i) {
        EntryReader r((*j)[i], fmt::format("tiers[{}]", i), error);
        TierEntry t;
        t.title = r.String("title");
        if (!r.ok()) return false;
        r.SetWhere(fmt::format("tier \"{}\"", t.title));
        const json* names = r.Find("generators");
        // Find also returns null after an earlier failure, so ok() is asked first; the line below
        // then returns with the message already recorded.
        if (r.ok() && (!names || !names->is_array() || names->empty())) return r.Fail("\"generators\" must be a non-empty array of generator names");
        if (!r.ok()) return false;
        for (const auto& n : *names) {
            if (!n.is_string()) return r.Fail("\"generators\" must hold generator names");
            const std::string name = n.get<std::string>();
            if (!index.count(name)) return r.Fail(fmt::format("unknown generator \"{}\"", name));
            // emplace leaves the first placing as it is and reports the second, which makes the
            // map both the record of tiers and the test for duplicates.
            if (!placed.emplace(name, i).second) return r.Fail(fmt::format("generator \"{}\" already stands in another tier", name));
            t.generators.push_back(name);
        }
        // PointsMax may be left out and then follows from the tier's own generators; a value in
        // the content wins over it, whether higher or lower.
        t.PointsMax = r.Int("PointsMax", false, TierThreshold(index, t.generators));
        if (!r.ok()) return false;
        if (t.PointsMax < 0) return r.Fail("PointsMax must not be negative");
        c.tiers.push_back(std::move(t));
    }
    for (const auto& e : c.generators) {
        // A generator without a tier would have no panel: it could never be bought.
        if (!placed.count(e.generator.name)) {
            error = fmt::format("generator \"{}\": stands in no tier", e.generator.name);
            return false;
        }
    }
    return true;
}

// Ids must be unique and run first..first+N-1 without gaps.
bool CheckLadder(const std::vector<int>& ids, int first, const char* what, std::string& error) {
    // Used for ids that other code counts through. An empty list is refused at once, because the
    // search for gaps below would find nothing wrong with it.
    if (ids.empty()) {
        error = fmt::format("{}: the list is empty", what);
        return false;
    }
    std::set<int> seen;
    for (int id : ids) {
        if (!seen.insert(id).second) {
            error = fmt::format("{}: id {} is used twice", what, id);
            return false;
        }
    }
    // The ids are known to be distinct here, so when all N expected ones are found, no others can
    // exist. With ids 1, 2, 4 and first = 1 the loop expects 1, 2, 3 and reports 3 as missing. The
    // order in the list is not checked.
    for (int expected = first; expected < first + static_cast<int>(ids.size()); ++expected) {
        if (!seen.count(expected)) {
            error = fmt::format("{}: id {} is missing (ids must run from {} without gaps)", what, expected, first);
            return false;
        }
    }
    return true;
}

// Pump ids must be unique but, unlike stock levels, need not run without gaps: 0, 1, 5 is accepted
// here. Only 0 and 1 are required.
bool ReadPumps(const json& j, Content& c, std::string& error) {
    if (!j.is_array()) {
        error = "honeyPumps: must be an array";
        return false;
    }
    std::set<int> ids;
    for (size_t i = 0; i < j.size(); ++i) {
        EntryReader r(j[i], fmt::format("honeyPumps[{}]", i), error);
        HoneyPump p;
        p.id = r.Int("id");
        if (!r.ok()) return false;
        r.SetWhere(fmt::format("honey pump id {}", p.id));
        p.pumpName = r.String("pumpName");
        p.anzahl = r.Number("anzahl");
        p.price = r.Number("price");
        p.sprite = r.String("sprite", false);
        if (!r.ok()) return false;
        // ReadLayout later uses the id as an index into the pump models, so a negative one must
        // not get past this point.
        if (p.id < 0) return r.Fail("id must not be negative");
        if (!ids.insert(p.id).second) return r.Fail("the id is used twice");
        if (!(p.anzahl >= 0) || !std::isfinite(p.anzahl)) return r.Fail("anzahl must be a non-negative number");
        if (!(p.price >= 0) || !std::isfinite(p.price)) return r.Fail("price must be a non-negative number");
        // Id 0 stands for a slot without a pump, which must not produce anything.
        if (p.id == 0 && p.anzahl != 0) return r.Fail("the empty slot (id 0) must have anzahl 0");
        c.honeyPumps.push_back(std::move(p));
    }
    if (!ids.count(0)) {
        error = "honeyPumps: the entry with id 0 (empty slot) is missing";
        return false;
    }
    if (!ids.count(1)) {
        error = "honeyPumps: the entry with id 1 (the pump of a new game) is missing";
        return false;
    }
    return true;
}

// Reads the stocks and holds them to the strictest order of the lists: levels 0, 1, 2 and so on,
// each at the index equal to its level.
bool ReadStocks(const json& j, Content& c, std::string& error) {
    if (!j.is_array()) {
        error = "beeStocks: must be an array";
        return false;
    }
    std::vector<int> levels;
    for (size_t i = 0; i < j.size(); ++i) {
        EntryReader r(j[i], fmt::format("beeStocks[{}]", i), error);
        BeeStock s;
        s.level = r.Int("level");
        if (!r.ok()) return false;
        r.SetWhere(fmt::format("bee stock level {}", s.level));
        s.stockName = r.String("stockName");
        s.anzahl = r.Number("anzahl");
        s.price = r.Number("price");
        s.sprite = r.String("sprite", false);
        if (!r.ok()) return false;
        if (!(s.anzahl >= 0) || !std::isfinite(s.anzahl)) return r.Fail("anzahl must be a non-negative number");
        if (!(s.price >= 0) || !std::isfinite(s.price)) return r.Fail("price must be a non-negative number");
        if (s.level == 0 && s.anzahl != 0) return r.Fail("the empty slot (level 0) must have anzahl 0");
        levels.push_back(s.level);
        c.beeStocks.push_back(std::move(s));
    }
    // Finds duplicates and gaps first, so the loop below has only a wrong order left to report.
    if (!CheckLadder(levels, 0, "beeStocks", error)) return false;
    // Stocks are looked up by index, so the list must be in level order.
    for (size_t i = 0; i < c.beeStocks.size(); ++i) {
        // Levels 0, 2, 1 pass the ladder check but stop here at index 1, where level 2 stands.
        if (c.beeStocks[i].level != static_cast<int>(i)) {
            error = fmt::format("bee stock level {}: stands at index {}; the list must be in level order",
                                c.beeStocks[i].level, i);
            return false;
        }
    }
    // The level equals the index by now, so two entries are enough to prove that level 1 exists.
    if (c.beeStocks.size() < 2) {
        error = "beeStocks: level 1 (the stock of a new game) is missing";
        return false;
    }
    return true;
}

// Product ids run from 1, with no entry for an empty slot. The entries may stand in any order,
// because only the set of ids is checked.
bool ReadProducts(const json& j, Content& c, std::string& error) {
    if (!j.is_array()) {
        error = "honeyProducts: must be an array";
        return false;
    }
    std::vector<int> ids;
    for (size_t i = 0; i < j.size(); ++i) {
        EntryReader r(j[i], fmt::format("honeyProducts[{}]", i), error);
        HoneyProduct p;
        p.id = r.Int("id");
        if (!r.ok()) return false;
        r.SetWhere(fmt::format("honey product id {}", p.id));
        p.productName = r.String("productName");
        p.preis = r.Number("preis");
        p.upgradePrice = r.Number("upgradePrice");
        p.sprite = r.String("sprite", false);
        if (!r.ok()) return false;
        // A product has to sell for something, so 0 is refused here, while an upgrade may be free.
        if (!(p.preis > 0) || !std::isfinite(p.preis)) return r.Fail("preis must be a positive number");
        if (!(p.upgradePrice >= 0) || !std::isfinite(p.upgradePrice)) return r.Fail("upgradePrice must be a non-negative number");
        ids.push_back(p.id);
        c.honeyProducts.push_back(std::move(p));
    }
    return CheckLadder(ids, 1, "honeyProducts", error);
}

// Prestige ids run from 0, so the list needs at least the entry with id 0. As with the products,
// the order of the entries is not checked.
bool ReadPrestige(const json& j, Content& c, std::string& error) {
    if (!j.is_array()) {
        error = "prestigeLevels: must be an array";
        return false;
    }
    std::vector<int> ids;
    for (size_t i = 0; i < j.size(); ++i) {
        EntryReader r(j[i], fmt::format("prestigeLevels[{}]", i), error);
        PrestigeLevel l;
        l.id = r.Int("id");
        if (!r.ok()) return false;
        r.SetWhere(fmt::format("prestige level id {}", l.id));
        l.levelName = r.String("levelName");
        l.prestigeFaktor = r.Number("prestigeFaktor");
        l.preisToUpgrade = r.Number("preisToUpgrade");
        l.sprite = r.String("sprite", false);
        if (!r.ok()) return false;
        // Earnings are multiplied by it; a loaded save puts one that is not above 0 back to 1.
        if (!(l.prestigeFaktor > 0) || !std::isfinite(l.prestigeFaktor)) return r.Fail("prestigeFaktor must be a positive number");
        if (!(l.preisToUpgrade >= 0) || !std::isfinite(l.preisToUpgrade)) return r.Fail("preisToUpgrade must be a non-negative number");
        ids.push_back(l.id);
        c.prestigeLevels.push_back(std::move(l));
    }
    return CheckLadder(ids, 0, "prestigeLevels", error);
}

// Most pump slots the pump-slot generators of the rate calculation can grant.
int64_t MaxPumpSlots(const Content& c) {
    int64_t extra = 0;
    for (const auto& e : c.generators) {
        const Generator& g = e.generator;
        // Only generators that the rate calculation lists count; a pump-slot generator outside
        // that list adds nothing to the limit.
        if (!e.inCalculatorManager || g.generatorType != GeneratorType::PumpenSlott) continue;
        // The effect with everything bought. Revenue 2 and OwnedMax 3 give 2 * 3 + 1 = 7 for a
        // multiplication and 2 * 3 = 6 otherwise; a multiplication that cannot be bought stays at
        // its neutral 1.
        double effect = g.generatorCalculationType == GeneratorCalculationType::Multiplication
                            ? (g.OwnedMax > 0 ? g.Revenue * g.OwnedMax + 1 : 1)
                            : g.Revenue * g.OwnedMax;
        // Halves go to the even neighbour: 2.5 slots count as 2, and 3.5 as 4.
        effect = RoundHalfToEven(effect);
        // Capped before the cast, since converting a double beyond the integer's range is
        // undefined. Content that reaches the cap still asks for far more positions than a layout
        // would list.
        if (effect > 0) extra += static_cast<int64_t>(std::min(effect, 1e9));
    }
    // Four slots exist without any purchase; a generator worth 6 brings the total to 10.
    return 4 + extra;
}

// A number such as 1e39 fits the double the parser reads but not a float, so coordinates are
// tested after the conversion.
bool FiniteVec(engine::Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The optional dressing of the farm: its ground, how far the view pans, and decorations.
bool ReadDressing(EntryReader& r, FarmLayout& L, std::string& error) {
    // The nested entry gets a reader of its own that writes to the same error text. Its failure
    // does not mark `r` as failed, so each branch has to return false itself.
    if (const json* ground = r.Find("ground")) {
        EntryReader g(*ground, "scene.ground", error);
        L.groundSprite = g.String("sprite");
        if (const json* size = g.Find("size")) L.groundSize = g.Point(*size, "size");
        // Also judges the layout's default when the content gives no size. The tile count below
        // divides this size and relies on it being positive.
        if (g.ok() && (!FiniteVec(L.groundSize) || L.groundSize.x <= 0 || L.groundSize.y <= 0)) return g.Fail("size must be positive");
        if (const json* tile = g.Find("tile")) {
            L.groundTile = g.Point(*tile, "tile");
            if (g.ok() && (!FiniteVec(L.groundTile) || L.groundTile.x <= 0 || L.groundTile.y <= 0)) return g.Fail("tile must be positive");
            // Part tiles at the edges count as whole ones: a ground of 100 x 50 with tiles of 30 x
            // 20 needs 4 * 3 = 12. The tile has passed its own check, so nothing is divided by
            // zero.
            if (g.ok() && std::ceil(L.groundSize.x / L.groundTile.x) * std::ceil(L.groundSize.y / L.groundTile.y) > kMaxGroundTiles)
                return g.Fail(fmt::format("tile makes more than {} tiles of the ground", kMaxGroundTiles));
        }
        if (!g.ok()) return false;
    }
    if (const json* b = r.Find("panBounds")) {
        // The loop stops at the first bad element, and the test after it reads the width and
        // height only when all four are known to be numbers.
        bool ok = b->is_array() && b->size() == 4;
        for (size_t i = 0; ok && i < 4; ++i) ok = (*b)[i].is_number() && std::isfinite((*b)[i].get<float>());
        if (!ok || (*b)[2].get<float>() < 0 || (*b)[3].get<float>() < 0) {
            return r.Fail("\"panBounds\" must be [x, y, width, height] with a width and height of 0 or more");
        }
        L.panBounds = {(*b)[0].get<float>(), (*b)[1].get<float>(), (*b)[2].get<float>(), (*b)[3].get<float>()};
    }
    if (const json* list = r.Find("decorations")) {
        if (!list->is_array()) return r.Fail("\"decorations\" must be an array");
        for (size_t i = 0; i < list->size(); ++i) {
            EntryReader e((*list)[i], fmt::format("scene.decorations[{}]", i), error);
            Decoration d;
            d.name = e.String("name");
            d.sprite = e.String("sprite");
            const json* pos = e.Find("position");
            // Point works on a value, not a key, so the message for a missing position has to be
            // given here. The size may be left out and then keeps the decoration's default.
            if (e.ok() && !pos) return e.Fail("\"position\" is missing");
            if (pos) d.position = e.Point(*pos, "position");
            if (const json* size = e.Find("size")) d.size = e.Point(*size, "size");
            d.sortOrder = e.Int("sortOrder", false, d.sortOrder);
            if (e.ok() && (!FiniteVec(d.position) || !FiniteVec(d.size) || d.size.x <= 0 || d.size.y <= 0)) {
                return e.Fail("position and size must be finite, the size positive");
            }
            if (!e.ok()) return false;
            L.decorations.push_back(std::move(d));
        }
    }
    return r.ok();
}

// Reads where things stand on the farm and which picture each has, then matches the lists with the
// pumps, stocks and generators read before. Spare pump positions are fine, but a missing position
// or model is an error.
bool ReadLayout(const json& j, Content& c, std::string& error) {
    EntryReader r(j, "scene", error);
    FarmLayout& L = c.layout;
    const json* positions = r.Find("pumpSpawnPositions");
    if (r.ok() && (!positions || !positions->is_array())) return r.Fail("\"pumpSpawnPositions\" must be an array");
    if (!r.ok()) return false;
    // A bad position still adds a zero point and the loop goes on; the ok() check after the
    // sprites returns with the first message.
    for (size_t i = 0; i < positions->size(); ++i) L.pumpSpawnPositions.push_back(r.Point((*positions)[i], fmt::format("pumpSpawnPositions[{}]", i)));
    L.pumpSlotSprite = r.String("pumpSlotSprite");
    L.pipeSprite = r.String("pipeSprite");
    if (!r.ok()) return false;
    const int64_t maxSlots = MaxPumpSlots(c);
    // Compared at the most slots the generators can grant, so that no purchase can open a slot
    // without a place on the farm. With a limit of 10, nine positions are refused and twelve
    // accepted.
    if (static_cast<int64_t>(L.pumpSpawnPositions.size()) < maxSlots) {
        return r.Fail(fmt::format("pumpSpawnPositions has {} positions but the game can have {} pump slots",
                                  L.pumpSpawnPositions.size(), maxSlots));
    }

    for (const char* key : {"stockPositions", "pipePositions"}) {
        const json* v = r.Find(key);
        if (r.ok() && (!v || !v->is_array() || v->size() != 4)) return r.Fail(fmt::format("\"{}\" must hold 4 positions", key));
        if (!r.ok()) return false;
        // Compared as a string_view, which looks at the characters; comparing the bare pointers
        // would not.
        auto& out = std::string_view(key) == "stockPositions" ? L.stockPositions : L.pipePositions;
        for (size_t i = 0; i < 4; ++i) out[i] = r.Point((*v)[i], fmt::format("{}[{}]", key, i));
    }
    if (!r.ok()) return false;

    const json* pumpModels = r.Find("pumpModels");
    if (r.ok() && (!pumpModels || !pumpModels->is_array())) return r.Fail("\"pumpModels\" must be an array indexed by pump id");
    if (!r.ok()) return false;
    for (size_t k = 0; k < pumpModels->size(); ++k) {
        const json& m = (*pumpModels)[k];
        if (!m.is_null() && !m.is_string()) return r.Fail(fmt::format("pumpModels[{}] must be a sprite name or null", k));
        // Null and an empty string both mean that this id has no model. The element is stored all
        // the same, so that the index stays equal to the pump id.
        L.pumpModels.push_back(m.is_string() ? m.get<std::string>() : std::string());
    }
    // Starts at 1, because id 0 is the empty slot and its element needs no match.
    for (size_t k = 1; k < L.pumpModels.size(); ++k) {
        bool hasEntry = false;
        for (const auto& p : c.honeyPumps) hasEntry |= p.id == static_cast<int>(k);
        if (!L.pumpModels[k].empty() && !hasEntry) {
            return r.Fail(fmt::format("pump model \"{}\" for pump id {} has no entry in honeyPumps", L.pumpModels[k], k));
        }
    }
    // The other direction: each pump that can stand on the farm needs a model. Together the two
    // loops make the ids above 0 in both lists the same.
    for (const auto& p : c.honeyPumps) {
        if (p.id == 0) continue;
        if (static_cast<size_t>(p.id) >= L.pumpModels.size() || L.pumpModels[static_cast<size_t>(p.id)].empty()) {
            return r.Fail(fmt::format("honey pump id {} has no model in pumpModels", p.id));
        }
    }

    const json* stockModels = r.Find("stockModels");
    if (r.ok() && (!stockModels || !stockModels->is_array())) return r.Fail("\"stockModels\" must be an array indexed by stock level");
    if (!r.ok()) return false;
    for (size_t k = 0; k < stockModels->size(); ++k) {
        const json& m = (*stockModels)[k];
        // Unlike the pumps, no level may go without a model, not even level 0.
        if (!m.is_string() || m.get<std::string>().empty()) return r.Fail(fmt::format("stockModels[{}] must be a sprite name", k));
        L.stockModels.push_back(m.get<std::string>());
    }
    // Stock levels are known to equal their indices, so comparing the lengths is enough. The entry
    // named is the first one too many: with 5 stocks and 6 models it is the model at index 5.
    if (L.stockModels.size() > c.beeStocks.size()) {
        return r.Fail(fmt::format("stock model \"{}\" for level {} has no entry in beeStocks", L.stockModels[c.beeStocks.size()],
                                  c.beeStocks.size()));
    }
    if (L.stockModels.size() < c.beeStocks.size()) {
        return r.Fail(fmt::format("bee stock level {} has no model in stockModels", L.stockModels.size()));
    }
    return ReadDressing(r, L, error);
}

// Finds where in the document the parser gave up, as a path of keys and indices
// ("generators[3].CostFactor"), so that even a number out of range names its entry.
class PathFinder : public nlohmann::json_sax<json> {
public:
    // Both stay empty until the parser reports an error; an empty path then means that it stopped
    // outside any key or array.
    std::string path;
    std::string message;
    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    // The new object is first counted as an element of the array around it, and only then gets its
    // own level. The other way round, the count would go to the wrong level.
    bool start_object(std::size_t) override {
        Value();
        stack_.push_back({false, 0, {}});
        return true;
    }
    bool key(string_t& k) override {
        // Remembers only the latest key, which is the one whose value is being read when the
        // parser stops.
        stack_.back().key = k;
        return true;
    }
    bool end_object() override {
        stack_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        Value();
        stack_.push_back({true, 0, {}});
        return true;
    }
    bool end_array() override {
        stack_.pop_back();
        return true;
    }
    // Joins the open levels from the outside in. When the parser stops in the fourth object of
    // "generators", at its CostFactor, the array has counted 4 elements, so the path reads
    // generators[3].CostFactor.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        for (const Level& l : stack_) {
            if (l.array) {
                path += fmt::format("[{}]", l.index > 0 ? l.index - 1 : 0);
            } else if (!l.key.empty()) {
                path += (path.empty() ? "" : ".") + l.key;
            }
        }
        message = e.what();
        // False ends the parse, so the path and message describe the first error only.
        return false;
    }

private:
    // One open object or array; an object uses only the key, an array only the index.
    struct Level {
        bool array;
        size_t index;  // values seen so far in an array
        std::string key;
    };
    // Called for each value that begins. It counts only directly inside an array, since an
    // object's values are told apart by their keys.
    bool Value() {
        if (!stack_.empty() && stack_.back().array) ++stack_.back().index;
        return true;
    }
    std::vector<Level> stack_;
};

std::string JsonProblem(std::string_view text) {
    PathFinder finder;
    // A second pass over text that has already failed to parse, run only to learn the position.
    // The result is not needed, because the finder holds the message.
    json::sax_parse(text.begin(), text.end(), &finder);
    std::string what = finder.message;
    // Tested before the prefix is cut off below, as the kind of error is named only there.
    const bool outOfRange = what.starts_with("[json.exception.out_of_range");
    // "[json.exception.out_of_range.406] number overflow parsing '1e400'": the reader wants the rest.
    if (auto close = what.find("] "); what.starts_with("[json.") && close != std::string::npos) what = what.substr(close + 2);
    const std::string at = finder.path.empty() ? "" : " at " + finder.path;
    if (outOfRange) return fmt::format("a number out of range{}: {}", at, what);
    return fmt::format("not valid JSON{}: {}", at, what);
}

}  // namespace

// On failure `out` stays as it was and `error` holds one message; on success `out` is replaced as
// a whole.
bool ParseContent(std::string_view text, Content& out, std::string& error) {
    json j;
    try {
        j = json::parse(text.begin(), text.end());
    } catch (const json::exception&) {
        // A syntax error, or a number no double can hold (1e400): say where.
        error = JsonProblem(text);
        return false;
    }
    if (!j.is_object()) {
        error = "the content must be a JSON object";
        return false;
    }
    Content c;
    // Checked before any reader runs, so the lookups by key below find what they ask for. On a
    // json that is not const, such a lookup would insert a null for a missing key. The tiers
    // section is optional and handled on its own.
    for (const char* section : {"GameData", "newGame", "generators", "honeyPumps", "beeStocks", "honeyProducts", "prestigeLevels", "scene"}) {
        if (!j.contains(section)) {
            error = fmt::format("the section \"{}\" is missing", section);
            return false;
        }
    }
    try {
        // The conditions run from left to right and stop at the first failure, which fixes the
        // order the later readers depend on. Moving the new game ahead of the products, for
        // example, would make its product check fail on an empty list.
        if (!ReadGameData(j["GameData"], c.gameData, "GameData", error) || !ReadGenerators(j["generators"], c, error) ||
            !ReadPumps(j["honeyPumps"], c, error) || !ReadStocks(j["beeStocks"], c, error) ||
            !ReadProducts(j["honeyProducts"], c, error) || !ReadPrestige(j["prestigeLevels"], c, error) ||
            !ReadNewGame(j["newGame"], c, error) || !ReadLayout(j["scene"], c, error) ||
            !ReadTiers(j.contains("tiers") ? &j["tiers"] : nullptr, c, error)) {
            return false;
        }
        if (!ReadAdsSettings(j, c.ads, error)) return false;
        if (!ReadBoosterSettings(j, c.boosters, error)) return false;
        if (!ReadSiloShop(j, c.silos, error) || !ReadPiggyBank(j, c.piggyBank, error)) return false;
        // A farm never holds more silos than the content sells: a save with more loads with that many.
        if (c.newGame.record.Silos > c.silos.maxSilos) {
            error = fmt::format("newGame.GameData: Silos {} is more than the {} silos.max allows", c.newGame.record.Silos,
                                c.silos.maxSilos);
            return false;
        }
    } catch (const std::exception& e) {
        // A value of an unexpected shape that the readers did not foresee.
        error = fmt::format("unexpected content: {}", e.what());
        return false;
    }
    out = std::move(c);
    return true;
}

// Pairs each picture name with the entry that uses it, in content order. A picture used by several
// entries appears once for each.
std::vector<std::pair<std::string, std::string>> NamedSprites(const Content& c) {
    std::vector<std::pair<std::string, std::string>> out;
    auto add = [&out](std::string entry, const std::string& sprite) {
        // An empty name means that the entry has no picture, as with a pump model given as null,
        // and is left out so that no file is searched for.
        if (!sprite.empty()) out.emplace_back(std::move(entry), sprite);
    };
    for (const auto& g : c.generators) add(fmt::format("generator \"{}\"", g.generator.name), g.generator.sprite);
    for (const auto& p : c.honeyPumps) add(fmt::format("honey pump {}", p.id), p.sprite);
    for (const auto& s : c.beeStocks) add(fmt::format("bee stock level {}", s.level), s.sprite);
    for (const auto& p : c.honeyProducts) add(fmt::format("honey product {}", p.id), p.sprite);
    for (const auto& l : c.prestigeLevels) add(fmt::format("prestige level {}", l.id), l.sprite);
    const FarmLayout& L = c.layout;
    add("scene.ground", L.groundSprite);
    add("scene.pumpSlotSprite", L.pumpSlotSprite);
    add("scene.pipeSprite", L.pipeSprite);
    for (size_t i = 0; i < L.pumpModels.size(); ++i) add(fmt::format("scene.pumpModels[{}]", i), L.pumpModels[i]);
    for (size_t i = 0; i < L.stockModels.size(); ++i) add(fmt::format("scene.stockModels[{}]", i), L.stockModels[i]);
    for (const auto& d : L.decorations) add(fmt::format("decoration \"{}\"", d.name), d.sprite);
    return out;
}

// Reads, parses and checks the pictures, putting the file's name in front of each message. `out`
// is filled once the text has been parsed, so a false return over a missing picture still leaves
// the new content in it.
bool LoadContent(const std::filesystem::path& file, Content& out, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = fmt::format("{}: cannot be read", file.string());
        return false;
    }
    std::stringstream buf;
    buf << in.rdbuf();
    std::string why;
    if (!ParseContent(buf.str(), out, why)) {
        error = fmt::format("{}: {}", file.filename().string(), why);
        return false;
    }
    // A missing picture would only show as a placeholder somewhere in the game: say so now.
    const auto sprites = file.parent_path() / "sprites";
    for (const auto& [entry, sprite] : NamedSprites(out)) {
        std::error_code ec;
        // Names in the content come without the ending: "bee" is looked up as sprites/bee.svg.
        // With the error code passed, a path that cannot be examined counts as missing and does
        // not throw.
        if (!std::filesystem::is_regular_file(sprites / (sprite + ".svg"), ec)) {
            error = fmt::format("{}: {}: the sprite \"{}\" is not in {}", file.filename().string(), entry, sprite,
                                sprites.string());
            return false;
        }
    }
    return true;
}

#ifdef BEEFARM_CONTENT_DIR
// Exists only in builds that define the content folder; code built without it has to name a file
// itself.
std::filesystem::path DefaultContentFile() { return std::filesystem::path(BEEFARM_CONTENT_DIR) / "farm.json"; }
#endif

}  // namespace game
