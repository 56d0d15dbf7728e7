/*
 * Reads and writes the context's records by text paths such as `GameData.FIELD` or
 * `Generators.0.Owned`, and writes the whole state as JSON. Tables of FieldDef tie a field's name
 * to its member pointer and to the domain of values it may take. Resolve walks a path and fills a
 * Target with closures bound to the record it found; SetField then runs `set`, StateField runs
 * `write`. StateJson uses the same tables without a path. SetGameDataField goes straight to
 * SetValue with no context, which turns the domain checks off.
 */
#include "game/StateAccess.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <limits>
#include <span>
#include <variant>

#include <fmt/format.h>

#include "engine/NumberText.h"
#include "persistence/JsonWriter.h"
#include "production/ProductionFields.h"

namespace game {

namespace {

using persistence::JsonWriter;
using namespace IdleEngine::Generators;

// One pointer-to-member type for each kind of field, so that a single table can mix them;
// std::visit picks the matching read or parse code. A field of a new type needs an alternative
// here and a branch in both WriteValue and SetValue, whose last branches would otherwise take it
// for an enum.
template <class T>
using MemberPtr = std::variant<double T::*, float T::*, int T::*, bool T::*, std::string T::*, GeneratorType T::*,
                               GeneratorCalculationType T::*, Currency T::*>;

// What `set` may write into a field. Catalogue fields come from the content, which checked them
// against each other; a progress field takes only values the game itself could reach.
enum class Domain {
    Content,      // read-only
    Flag,         // true or false
    Finite,       // any finite number
    NonNegative,  // a finite number (or whole number) >= 0
    Owned,        // 0 to the generator's OwnedMax
    PumpId,       // an id of the pump catalogue
    StockLevel,   // a level of the bee-stock catalogue
    ProductId,    // an id of the product ladder
    PrestigeId,   // an id of the prestige ladder
};

template <class T>
struct FieldDef {
    // Views a string literal made by the F macro, so it never dangles.
    std::string_view name;
    MemberPtr<T> member;
    Domain domain;
};

// The member's own name becomes both the path segment and the JSON key, so renaming a member
// changes what callers must type and what they read back.
#define F(T, name, domain) FieldDef<T> { #name, &T::name, Domain::domain }

// From the one table of GameData's fields, in the record's order.
#define BEEFARM_FIELD(type, member, saved, init, range, domain) F(GameData, member, domain),
// Unsaved fields get an entry just like saved ones: what the save leaves out can still be read by
// path, and set where its domain allows.
#define BEEFARM_UNSAVED(type, member, init, domain) F(GameData, member, domain),
const FieldDef<GameData> kGameDataFields[] = {BEEFARM_GAMEDATA_FIELDS(BEEFARM_FIELD, BEEFARM_UNSAVED)};
#undef BEEFARM_FIELD
#undef BEEFARM_UNSAVED

// The records' own tables give their saved fields, each with what `set` may write; a generator's
// name keys its progress in the save, and the rest but Owned, the price and the running total is
// authored.
#define BEEFARM_GENERATOR(type, member, saved, range, domain) F(Generator, member, domain),
#define BEEFARM_GENERATOR_UNSAVED(member, domain) F(Generator, member, domain),
const FieldDef<Generator> kGeneratorFields[] = {BEEFARM_GENERATOR_FIELDS(BEEFARM_GENERATOR, BEEFARM_GENERATOR_UNSAVED)};
#undef BEEFARM_GENERATOR
#undef BEEFARM_GENERATOR_UNSAVED

// Written out by hand: a member not listed here cannot be reached by a path and does not show in
// the JSON. Every entry is Content, so the pump catalogue can be read but not set.
const FieldDef<HoneyPump> kPumpFields[] = {
    F(HoneyPump, id, Content), F(HoneyPump, pumpName, Content), F(HoneyPump, anzahl, Content),
    F(HoneyPump, price, Content), F(HoneyPump, sprite, Content),
};
#define BEEFARM_SLOT(type, member, saved, range, domain) F(HoneyPumpSlott, member, domain),
const FieldDef<HoneyPumpSlott> kSlotFields[] = {BEEFARM_HONEYPUMPSLOTT_FIELDS(BEEFARM_SLOT)};
#undef BEEFARM_SLOT
const FieldDef<BeeStock> kStockFields[] = {
    F(BeeStock, level, Content), F(BeeStock, stockName, Content), F(BeeStock, anzahl, Content),
    F(BeeStock, price, Content), F(BeeStock, sprite, Content),
};
#define BEEFARM_BEESTOCK(type, member, saved, range, domain) F(BeestockData, member, domain),
const FieldDef<BeestockData> kBeestockFields[] = {BEEFARM_BEESTOCKDATA_FIELDS(BEEFARM_BEESTOCK)};
#undef BEEFARM_BEESTOCK
const FieldDef<HoneyProduct> kProductFields[] = {
    F(HoneyProduct, id, Content), F(HoneyProduct, productName, Content), F(HoneyProduct, preis, Content),
    F(HoneyProduct, upgradePrice, Content), F(HoneyProduct, sprite, Content),
};
#define BEEFARM_PRODUCT(type, member, saved, range, domain) F(ProductData, member, domain),
const FieldDef<ProductData> kProductDataFields[] = {BEEFARM_PRODUCTDATA_FIELDS(BEEFARM_PRODUCT)};
#undef BEEFARM_PRODUCT
const FieldDef<PrestigeLevel> kPrestigeLevelFields[] = {
    F(PrestigeLevel, id, Content), F(PrestigeLevel, levelName, Content), F(PrestigeLevel, prestigeFaktor, Content),
    F(PrestigeLevel, preisToUpgrade, Content), F(PrestigeLevel, sprite, Content),
};
#define BEEFARM_PRESTIGE(type, member, saved, range, domain) F(PrestigeData, member, domain),
const FieldDef<PrestigeData> kPrestigeDataFields[] = {BEEFARM_PRESTIGEDATA_FIELDS(BEEFARM_PRESTIGE)};
#undef BEEFARM_PRESTIGE
#define BEEFARM_STATISTIC(type, member, saved, range, domain) F(HoneyProductStatistic, member, domain),
const FieldDef<HoneyProductStatistic> kStatisticFields[] = {BEEFARM_HONEYPRODUCTSTATISTIC_FIELDS(BEEFARM_STATISTIC)};
#undef BEEFARM_STATISTIC

#undef F

// --- writing ---

template <class T>
void WriteValue(JsonWriter& w, const T& record, const MemberPtr<T>& member) {
    // Runs the lambda with the pointer type the variant holds; the branch for that type is chosen
    // at compile time, so each instance calls just one writer method. The enums share the last
    // branch and are written as text, not as numbers.
    std::visit(
        [&](auto ptr) {
            const auto& v = record.*ptr;
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, double>) w.Double(v);
            else if constexpr (std::is_same_v<V, float>) w.Float(v);
            else if constexpr (std::is_same_v<V, int>) w.Int(v);
            else if constexpr (std::is_same_v<V, bool>) w.Bool(v);
            else if constexpr (std::is_same_v<V, std::string>) w.String(v);
            else w.String(ToString(v));
        },
        member);
}

template <class T>
void WriteFields(JsonWriter& w, const T& record, std::span<const FieldDef<T>> fields) {
    // Writes keys and values without the braces, so a caller can put a list and the plain fields
    // into one object, as WriteBeestock does.
    for (const auto& f : fields) {
        w.Key(f.name);
        WriteValue(w, record, f.member);
    }
}

template <class T>
void WriteObject(JsonWriter& w, const T& record, std::span<const FieldDef<T>> fields) {
    w.BeginObject();
    WriteFields(w, record, fields);
    w.EndObject();
}

template <class T>
void WriteList(JsonWriter& w, const std::vector<T>& list, std::span<const FieldDef<T>> fields) {
    w.BeginArray();
    for (const auto& r : list) WriteObject(w, r, fields);
    w.EndArray();
}

void WriteGenerators(JsonWriter& w, const GameContext& c) {
    w.BeginArray();
    // The generators sit behind unique_ptr, so WriteList, which takes a vector of records, does
    // not fit here.
    for (const auto& g : c.generators) WriteObject<Generator>(w, *g, kGeneratorFields);
    w.EndArray();
}

void WriteHoneypump(JsonWriter& w, const HoneypumpData& d) {
    w.BeginObject();
    w.Key("HoneyPumps");
    WriteList<HoneyPump>(w, d.HoneyPumps, kPumpFields);
    w.Key("SlottListe");
    WriteList<HoneyPumpSlott>(w, d.SlottListe, kSlotFields);
    w.EndObject();
}

void WriteBeestock(JsonWriter& w, const BeestockData& d) {
    w.BeginObject();
    w.Key("beeStocks");
    WriteList<BeeStock>(w, d.beeStocks, kStockFields);
    // The plain fields follow the list inside the object already open; WriteObject here would nest
    // a second one.
    WriteFields<BeestockData>(w, d, kBeestockFields);
    w.EndObject();
}

void WriteProduct(JsonWriter& w, const ProductData& d) {
    w.BeginObject();
    w.Key("honeyProductList");
    WriteList<HoneyProduct>(w, d.honeyProductList, kProductFields);
    WriteFields<ProductData>(w, d, kProductDataFields);
    w.EndObject();
}

void WritePrestige(JsonWriter& w, const PrestigeData& d) {
    w.BeginObject();
    w.Key("prestigeLevelList");
    WriteList<PrestigeLevel>(w, d.prestigeLevelList, kPrestigeLevelFields);
    WriteFields<PrestigeData>(w, d, kPrestigeDataFields);
    w.EndObject();
}

// --- parsing values ---

std::string_view Unquote(std::string_view v) {
    // Strips one pair of quotes, so `"5"` and `5` mean the same. The size check keeps a lone quote
    // character from counting as both ends. Nothing inside the quotes is unescaped.
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') return v.substr(1, v.size() - 2);
    return v;
}

bool ParseDouble(std::string_view text, double& out) {
    text = Unquote(text);
    // The three special values are matched in exactly this spelling, before the number parser sees
    // the text. Whether a field accepts them is left to its domain.
    if (text == "NaN") return out = std::numeric_limits<double>::quiet_NaN(), true;
    if (text == "Infinity") return out = std::numeric_limits<double>::infinity(), true;
    if (text == "-Infinity") return out = -std::numeric_limits<double>::infinity(), true;
    // Must stand before the look at the first character, which an empty view does not have.
    if (text.empty()) return false;
    if (text.front() == '+') text.remove_prefix(1);
    auto res = engine::FromChars(text.data(), text.data() + text.size(), out);
    // The parse has to use up the whole text: `12x` stops at the x and is refused.
    return res.ec == std::errc() && res.ptr == text.data() + text.size();
}

bool ParseInt(std::string_view text, int64_t lo, int64_t hi, int64_t& out) {
    text = Unquote(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    // A number too large for 64 bits comes back as an error code, not as a wrapped value.
    auto res = std::from_chars(text.data(), text.data() + text.size(), out);
    // `out` may already hold the number when the range check fails: `300` with a limit of 7 stores
    // 300 and returns false. Callers therefore pass a local and copy it only on success.
    return res.ec == std::errc() && res.ptr == text.data() + text.size() && out >= lo && out <= hi;
}

template <class E>
bool ParseEnum(std::string_view text, std::optional<E> (*byName)(std::string_view), int count, E& out) {
    text = Unquote(text);
    // The name is tried first, then the number. With a count of 8 the numbers 0 to 7 pass and 8
    // fails; `out` is written only on success, so it may be the record's own member.
    if (auto e = byName(text)) return out = *e, true;
    int64_t n = 0;
    if (ParseInt(text, 0, count - 1, n)) return out = static_cast<E>(n), true;
    return false;
}

// Why `value` lies outside the field's domain; empty when it fits. Without a context (the
// content loader) only the parsing counts.
template <class T>
std::string DomainProblem(const GameContext* c, const T& record, Domain domain, double value) {
    if (!c) return {};
    switch (domain) {
        // Nothing to check here: read-only fields are refused by SetField before a value gets this
        // far, and a flag has only the two values its parser accepts.
        case Domain::Content:
        case Domain::Flag: return {};
        case Domain::Finite: return std::isfinite(value) ? "" : "must be a finite number";
        case Domain::NonNegative: return std::isfinite(value) && value >= 0 ? "" : "must be a finite number >= 0";
        case Domain::Owned:
            // Only Generator has OwnedMax, so for the other record types this branch must not even
            // be compiled. With an OwnedMax of 100, both 0 and 100 fit and 101 does not.
            if constexpr (std::is_same_v<T, Generator>) {
                if (value >= 0 && value <= record.OwnedMax) return {};
                return fmt::format("must be from 0 to OwnedMax ({})", record.OwnedMax);
            }
            return {};
        // The id fields are ints, so the value is a whole number in the int range here.
        case Domain::PumpId:
            // The catalogue itself is the range: ids need not be consecutive, so a lookup decides
            // and not a comparison with a size.
            return c->honeypumpData.FindPump(static_cast<int>(value)) ? "" : "must be the id of a honey pump";
        case Domain::StockLevel:
            return c->beestockData.StockAt(static_cast<int>(value)) ? "" : "must be a level of the bee stocks";
        case Domain::ProductId:
            return c->productData.FindProduct(static_cast<int>(value)) ? "" : "must be the id of a honey product";
        case Domain::PrestigeId:
            return c->prestigeData.FindLevel(static_cast<int>(value)) ? "" : "must be the id of a prestige level";
    }
    return {};
}

template <class T>
bool SetValue(const GameContext* c, T& record, const FieldDef<T>& f, std::string_view value, std::string& error) {
    // Stays empty when the text could not be parsed and is filled when the value parsed but lies
    // outside the domain; the error message below tells the two cases apart by it.
    std::string why;
    auto inDomain = [&](double v) {
        why = DomainProblem(c, record, f.domain, v);
        return why.empty();
    };
    bool ok = std::visit(
        [&](auto ptr) -> bool {
            auto& v = record.*ptr;
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, double>) {
                double d = 0;
                // Parse, then check, then assign: a refused value leaves the record as it was. The
                // other number branches keep this order.
                if (!ParseDouble(value, d) || !inDomain(d)) return false;
                v = d;
                return true;
            } else if constexpr (std::is_same_v<V, float>) {
                double d = 0;
                if (!ParseDouble(value, d)) return false;
                // Beyond the float range the conversion is undefined.
                if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) return false;
                if (!inDomain(d)) return false;
                v = static_cast<float>(d);
                return true;
            } else if constexpr (std::is_same_v<V, int>) {
                int64_t n = 0;
                // The limits of int are applied while the number is still 64 bits wide, so the
                // cast below cannot change it.
                if (!ParseInt(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), n)) return false;
                if (!inDomain(static_cast<double>(n))) return false;
                v = static_cast<int>(n);
                return true;
            } else if constexpr (std::is_same_v<V, bool>) {
                const auto t = Unquote(value);
                if (t == "true") return v = true, true;
                if (t == "false") return v = false, true;
                return false;
            } else if constexpr (std::is_same_v<V, std::string>) {
                // Any text fits a string field, the empty one included; no domain is consulted.
                v = std::string(Unquote(value));
                return true;
            } else if constexpr (std::is_same_v<V, GeneratorType>) {
                // The number is how many enumerators a numeric value may address, counted from 0,
                // so it has to grow with the enum. The same goes for the counts in the next two
                // calls.
                return ParseEnum<GeneratorType>(value, &ParseGeneratorType, 8, v);
            } else if constexpr (std::is_same_v<V, GeneratorCalculationType>) {
                return ParseEnum<GeneratorCalculationType>(value, &ParseGeneratorCalculationType, 2, v);
            } else {
                return ParseEnum<Currency>(value, &ParseCurrency, 3, v);
            }
        },
        f.member);
    if (!ok) {
        error = why.empty() ? fmt::format("value \"{}\" does not fit the field {}", value, f.name)
                            : fmt::format("value \"{}\" does not fit the field {}: {}", value, f.name, why);
    }
    return ok;
}

template <class T>
const FieldDef<T>* FindField(std::span<const FieldDef<T>> fields, std::string_view name) {
    for (const auto& f : fields) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

// --- paths ---

std::vector<std::string_view> SplitPath(std::string_view path) {
    // The parts are views into `path`, so they are valid only while the caller's text is.
    std::vector<std::string_view> parts;
    size_t start = 0;
    // The `<=` lets a start at the very end still yield a part: `a.` gives `a` and an empty part,
    // and an empty path gives one empty part. The result is thus never empty, and Resolve may take
    // the first part unchecked.
    while (start <= path.size()) {
        const size_t dot = path.find('.', start);
        if (dot == std::string_view::npos) {
            parts.push_back(path.substr(start));
            break;
        }
        parts.push_back(path.substr(start, dot - start));
        start = dot + 1;
    }
    return parts;
}

bool ParseIndex(std::string_view s, size_t& out) {
    if (s.empty()) return false;
    // The target is unsigned and no sign is stripped, so `-1` and `+1` are not indexes, and
    // neither is `3a`. Resolve reads such a text as a generator's name.
    auto res = std::from_chars(s.data(), s.data() + s.size(), out);
    return res.ec == std::errc() && res.ptr == s.data() + s.size();
}

// What a path names: a writer for its JSON and, for a single field, a setter.
struct Target {
    // Set by every successful resolve for reading. It stays empty for an entry that a set is about
    // to append, as there is no record to show yet.
    std::function<void(JsonWriter&)> write;
    // Empty when the path names a whole record or list, which is how SetField knows that it cannot
    // be assigned.
    std::function<bool(std::string_view, std::string&)> set;
    bool readOnly = false;  // a catalogue field: readable, never written
};

template <class T>
bool FieldTarget(const GameContext& c, T& record, std::span<const FieldDef<T>> fields, std::string_view name, Target& t,
                 std::string& error) {
    const FieldDef<T>* f = FindField(fields, name);
    if (!f) {
        error = fmt::format("unknown field {}", name);
        return false;
    }
    // Both closures keep a reference to the record and a pointer into a static table. They hold
    // only while the record stays in place, so a Target is for use at once, before any list grows.
    t.write = [&record, f](JsonWriter& w) { WriteValue(w, record, f->member); };
    t.set = [&c, &record, f](std::string_view v, std::string& e) { return SetValue(&c, record, *f, v, e); };
    t.readOnly = f->domain == Domain::Content;
    return true;
}

// parts: [] (whole list), [INDEX] (one record), [INDEX, FIELD]. `grow` lets INDEX == size append.
template <class T>
bool ListTarget(const GameContext& c, std::vector<T>& list, std::span<const FieldDef<T>> fields, std::span<const std::string_view> parts,
                bool grow, bool forSet, Target& t, std::string& error) {
    if (parts.empty()) {
        t.write = [&list, fields](JsonWriter& w) { WriteList(w, list, fields); };
        return true;
    }
    size_t i = 0;
    if (!ParseIndex(parts[0], i)) {
        error = fmt::format("\"{}\" is not a list index", parts[0]);
        return false;
    }
    // With two entries, 0 and 1 exist; 2 is let through only for a set on a list that may grow,
    // and 3 never is, so a list cannot get gaps.
    if (i > list.size() || (i == list.size() && !(grow && forSet))) {
        error = fmt::format("index {} is outside the list of {}", i, list.size());
        return false;
    }
    if (parts.size() == 1) {
        if (i == list.size()) {
            error = "a new list entry needs a field";
            return false;
        }
        t.write = [&list, fields, i](JsonWriter& w) { WriteObject(w, list[i], fields); };
        return true;
    }
    if (parts.size() > 2) {
        error = "path too long";
        return false;
    }
    // Checked before the index decides between an existing and a new entry, so that a misspelt
    // field gives the same error in both cases and the later lookup cannot return null.
    if (!FindField(fields, parts[1])) {
        error = fmt::format("unknown field {}", parts[1]);
        return false;
    }
    if (i < list.size()) return FieldTarget(c, list[i], fields, parts[1], t, error);
    // One past the end: the set appends a record, and takes it back if the value does not fit.
    const FieldDef<T>* f = FindField(fields, parts[1]);
    // Only a set can get here, so leaving `write` empty does not affect reading. The append waits
    // until the value is known: resolving alone does not change the list.
    t.set = [&c, &list, f](std::string_view v, std::string& e) {
        // The new record starts with its default values and only the named field is then set; the
        // others need calls of their own, by which time the index is an existing one.
        list.emplace_back();
        if (SetValue(&c, list.back(), *f, v, e)) return true;
        list.pop_back();
        return false;
    };
    t.readOnly = f->domain == Domain::Content;
    return true;
}

bool Resolve(GameContext& c, std::string_view path, bool forSet, Target& t, std::string& error) {
    // Keeps the parts alive: `parts` and `rest` are only spans over this vector.
    const auto all = SplitPath(path);
    std::span<const std::string_view> parts(all);
    const std::string_view record = parts[0];
    auto rest = parts.subspan(1);
    auto fail = [&](std::string msg) {
        error = std::move(msg);
        return false;
    };
    // Serves the records made of plain fields: no further part means the whole record, one part
    // means a field, more is an error. T is deduced from the span as well as the record, and an
    // array does not convert during deduction, which is why the callers build the span explicitly.
    auto single = [&]<class T>(T& rec, std::span<const FieldDef<T>> fields, auto writeWhole) -> bool {
        if (rest.empty()) {
            t.write = writeWhole;
            return true;
        }
        if (rest.size() > 1) return fail(fmt::format("unknown field {}", path));
        return FieldTarget(c, rec, fields, rest[0], t, error);
    };

    if (record == "GameData") {
        return single(c.gameData, std::span<const FieldDef<GameData>>(kGameDataFields),
                      [&c](JsonWriter& w) { WriteObject<GameData>(w, c.gameData, kGameDataFields); });
    }
    if (record == "Generators") {
        if (rest.empty()) {
            t.write = [&c](JsonWriter& w) { WriteGenerators(w, c); };
            return true;
        }
        Generator* g = nullptr;
        size_t i = 0;
        // A number is read as a position before names are tried: `Generators.3` is the fourth
        // generator even if one is called `3`.
        if (ParseIndex(rest[0], i)) {
            if (i >= c.generators.size()) return fail(fmt::format("no generator {}", i));
            g = c.generators[i].get();
        } else {
            g = c.FindGenerator(rest[0]);
            if (!g) return fail(fmt::format("no generator named {}", rest[0]));
        }
        if (rest.size() == 1) {
            t.write = [g](JsonWriter& w) { WriteObject<Generator>(w, *g, kGeneratorFields); };
            return true;
        }
        if (rest.size() > 2) return fail("path too long");
        return FieldTarget(c, *g, std::span<const FieldDef<Generator>>(kGeneratorFields), rest[1], t, error);
    }
    if (record == "HoneypumpData") {
        if (rest.empty()) {
            t.write = [&c](JsonWriter& w) { WriteHoneypump(w, c.honeypumpData); };
            return true;
        }
        if (rest[0] == "HoneyPumps")
            return ListTarget(c, c.honeypumpData.HoneyPumps, std::span<const FieldDef<HoneyPump>>(kPumpFields), rest.subspan(1), false, forSet, t, error);
        // Slots are the player's progress, so a set may append one; the pump list above is a
        // catalogue and keeps its length.
        if (rest[0] == "SlottListe")
            return ListTarget(c, c.honeypumpData.SlottListe, std::span<const FieldDef<HoneyPumpSlott>>(kSlotFields), rest.subspan(1), true, forSet, t, error);
        return fail(fmt::format("unknown field {}", rest[0]));
    }
    if (record == "BeestockData") {
        // The list is not in the field table, so it has to be caught before `single`, which would
        // report it as an unknown field.
        if (!rest.empty() && rest[0] == "beeStocks")
            return ListTarget(c, c.beestockData.beeStocks, std::span<const FieldDef<BeeStock>>(kStockFields), rest.subspan(1), false, forSet, t, error);
        return single(c.beestockData, std::span<const FieldDef<BeestockData>>(kBeestockFields),
                      [&c](JsonWriter& w) { WriteBeestock(w, c.beestockData); });
    }
    if (record == "ProductData") {
        if (!rest.empty() && rest[0] == "honeyProductList")
            return ListTarget(c, c.productData.honeyProductList, std::span<const FieldDef<HoneyProduct>>(kProductFields), rest.subspan(1), false, forSet, t, error);
        return single(c.productData, std::span<const FieldDef<ProductData>>(kProductDataFields),
                      [&c](JsonWriter& w) { WriteProduct(w, c.productData); });
    }
    if (record == "PrestigeData") {
        if (!rest.empty() && rest[0] == "prestigeLevelList")
            return ListTarget(c, c.prestigeData.prestigeLevelList, std::span<const FieldDef<PrestigeLevel>>(kPrestigeLevelFields), rest.subspan(1), false, forSet, t, error);
        return single(c.prestigeData, std::span<const FieldDef<PrestigeData>>(kPrestigeDataFields),
                      [&c](JsonWriter& w) { WritePrestige(w, c.prestigeData); });
    }
    if (record == "StatisticData") {
        // This record is addressed as its one list, with no list name in between:
        // `StatisticData.0.FIELD`. It may grow by a set.
        return ListTarget(c, c.statisticData.honeyProductStatisticsList,
                          std::span<const FieldDef<HoneyProductStatistic>>(kStatisticFields), rest, true, forSet, t, error);
    }
    return fail(fmt::format("unknown record {}", record));
}

}  // namespace

std::string StateJson(const GameContext& context) {
    JsonWriter w;
    w.BeginObject();
    // The top-level keys are the same words Resolve accepts as the first part of a path, so a name
    // seen in this JSON can be used to read or set. A record added to one belongs in the other
    // too.
    w.Key("GameData");
    WriteObject<GameData>(w, context.gameData, kGameDataFields);
    w.Key("Generators");
    WriteGenerators(w, context);
    w.Key("HoneypumpData");
    WriteHoneypump(w, context.honeypumpData);
    w.Key("BeestockData");
    WriteBeestock(w, context.beestockData);
    w.Key("ProductData");
    WriteProduct(w, context.productData);
    w.Key("PrestigeData");
    WritePrestige(w, context.prestigeData);
    w.Key("StatisticData");
    WriteList<HoneyProductStatistic>(w, context.statisticData.honeyProductStatisticsList, kStatisticFields);
    w.EndObject();
    return w.Take();
}

bool SetField(GameContext& context, std::string_view path, std::string_view value, std::string& error) {
    Target t;
    if (!Resolve(context, path, true, t, error)) return false;
    // Asked before the read-only test, so a whole list is reported as not being a single field,
    // even a catalogue list, for which `readOnly` was never filled in.
    if (!t.set) {
        error = fmt::format("{} is not a single field", path);
        return false;
    }
    // Has to come before `set` runs: the setter does not look at the flag, and the domain check
    // lets Content fields through.
    if (t.readOnly) {
        error = fmt::format("{} is read-only: it comes from the content", path);
        return false;
    }
    return t.set(value, error);
}

bool StateField(const GameContext& context, std::string_view path, std::string& out, std::string& error) {
    Target t;
    // Reading never changes the context; the resolver is shared with SetField.
    if (!Resolve(const_cast<GameContext&>(context), path, false, t, error)) return false;
    JsonWriter w;
    t.write(w);
    out = w.Take();
    return true;
}

bool SetGameDataField(GameData& data, std::string_view field, std::string_view value, std::string& error) {
    const FieldDef<GameData>* f = FindField(std::span<const FieldDef<GameData>>(kGameDataFields), field);
    if (!f) {
        error = fmt::format("unknown field {}", field);
        return false;
    }
    // The null context leaves parsing as the only test: a field that SetField limits to values >=
    // 0 takes -5 here, and Content fields can be written.
    return SetValue<GameData>(nullptr, data, *f, value, error);
}

}  // namespace game
