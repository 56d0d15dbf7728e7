/*
 * Turns a SavingData into JSON text and back, and corrects values the game does not allow. A
 * Schema per record lists its fields as name, member pointer and range, and the writer, the reader
 * and the range check all walk that same tuple, choosing by member type whether to treat a value,
 * a list or a nested record. Reading fills a fresh SavingData and hands it out only when the whole
 * text fitted, with absent records and lists noted by path. BringIntoRange is a separate step, to
 * be run on the data before it is applied.
 */
#include "persistence/SaveFormat.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <tuple>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "persistence/JsonWriter.h"
#include "production/ProductionFields.h"

namespace persistence {

namespace {

using json = nlohmann::json;
using IdleEngine::Generators::Generator;

// Describes one member at compile time. Since the member pointer carries the type, the templates
// below pick the right overload for each field without any lookup at run time.
template <class T, class V>
struct Field {
    const char* name;
    V T::*member;
    Range range = Range::Any;
    double fallback = 0;  // what an out-of-range Factor becomes (GameData's: the new game's value)
};
template <class T, class V>
constexpr Field<T, V> F(const char* name, V T::*member, Range range = Range::Any, double fallback = 0) {
    return {name, member, range, fallback};
}

// Left undefined on purpose of the templates below: a record type without its own specialization
// stops the build instead of being written or read as nothing.
template <class T>
struct Schema;

// The text of the table's saved column becomes the name in the file, so renaming an entry there
// makes older saves lose that member on load.
template <>
struct Schema<GameData::RuntimeData> {
    using R = GameData::RuntimeData;
    // The member list, with each field's range on load, comes from the one table of GameData.
#define BEEFARM_FIELD(type, member, saved, init, range, domain) , F(#saved, &R::saved, Range::range)
// Expands to nothing, so an unsaved member takes part in neither writing, reading nor range
// checks.
#define BEEFARM_UNSAVED(type, member, init, domain)
    static constexpr auto fields = std::make_tuple(F("Id", &R::Id) BEEFARM_GAMEDATA_FIELDS(BEEFARM_FIELD, BEEFARM_UNSAVED));
#undef BEEFARM_FIELD
#undef BEEFARM_UNSAVED
};

// The member lists, with each field's range on load, come from the records' field tables.
template <>
struct Schema<HoneyPumpSlott> {
    using R = HoneyPumpSlott;
// This record has no Id to start the tuple, so each entry is a tuple of its own followed by a
// comma, and the empty tuple at the end takes up the last comma.
#define BEEFARM_FIELD(type, member, saved, range, domain) std::make_tuple(F(#saved, &R::saved, Range::range)),
    static constexpr auto fields = std::tuple_cat(BEEFARM_HONEYPUMPSLOTT_FIELDS(BEEFARM_FIELD) std::tuple<>());
#undef BEEFARM_FIELD
};

template <>
struct Schema<HoneypumpData::RuntimeData> {
    using R = HoneypumpData::RuntimeData;
    // Neither entry names a range. The slots in the list are still checked, each through the
    // Schema of HoneyPumpSlott.
    static constexpr auto fields = std::make_tuple(F("Id", &R::Id), F("SlottList", &R::SlottList));
};

template <>
struct Schema<BeestockData::RuntimeData> {
    using R = BeestockData::RuntimeData;
#define BEEFARM_FIELD(type, member, saved, range, domain) , F(#saved, &R::saved, Range::range)
    static constexpr auto fields = std::make_tuple(F("Id", &R::Id) BEEFARM_BEESTOCKDATA_FIELDS(BEEFARM_FIELD));
#undef BEEFARM_FIELD
};

template <>
struct Schema<ProductData::RuntimeData> {
    using R = ProductData::RuntimeData;
#define BEEFARM_FIELD(type, member, saved, range, domain) , F(#saved, &R::saved, Range::range)
    static constexpr auto fields = std::make_tuple(F("Id", &R::Id) BEEFARM_PRODUCTDATA_FIELDS(BEEFARM_FIELD));
#undef BEEFARM_FIELD
};

template <>
struct Schema<PrestigeData::RuntimeData> {
    using R = PrestigeData::RuntimeData;
#define BEEFARM_FIELD(type, member, saved, range, domain) , F(#saved, &R::saved, Range::range)
    static constexpr auto fields = std::make_tuple(F("Id", &R::Id) BEEFARM_PRESTIGEDATA_FIELDS(BEEFARM_FIELD));
#undef BEEFARM_FIELD
};

template <>
struct Schema<Generator::RuntimeData> {
    using R = Generator::RuntimeData;
#define BEEFARM_FIELD(type, member, saved, range, domain) , F(#saved, &R::saved, Range::range)
#define BEEFARM_UNSAVED(member, domain)
    static constexpr auto fields = std::make_tuple(F("Id", &R::Id) BEEFARM_GENERATOR_FIELDS(BEEFARM_FIELD, BEEFARM_UNSAVED));
#undef BEEFARM_FIELD
#undef BEEFARM_UNSAVED
};

template <>
struct Schema<HoneyProductStatistic> {
    using R = HoneyProductStatistic;
#define BEEFARM_FIELD(type, member, saved, range, domain) std::make_tuple(F(#saved, &R::saved, Range::range)),
    static constexpr auto fields = std::tuple_cat(BEEFARM_HONEYPRODUCTSTATISTIC_FIELDS(BEEFARM_FIELD) std::tuple<>());
#undef BEEFARM_FIELD
};

template <>
struct Schema<SavingData> {
    using R = SavingData;
    // These names are also the first part of each path in ParseResult::missing and in the
    // correction lines, so code that asks for "gameRData" depends on the spelling here.
    static constexpr auto fields = std::make_tuple(
        F("gameRData", &R::gameRData), F("honeypumpRData", &R::honeypumpRData), F("beestockRData", &R::beestockRData),
        F("productRData", &R::productRData), F("prestigeRData", &R::prestigeRData),
        F("generatorRDataListe", &R::generatorRDataListe),
        F("honeyProductStatisticsListe", &R::honeyProductStatisticsListe));
};

// ---- writing ----

void WriteValue(JsonWriter& w, double v) { w.Double(v); }
void WriteValue(JsonWriter& w, int v) { w.Int(v); }
void WriteValue(JsonWriter& w, bool v) { w.Bool(v); }
void WriteValue(JsonWriter& w, const std::string& v) { w.String(v); }
// Declared ahead because the list overload calls it for its items. A member of a type that has
// neither its own overload nor a Schema lands here and fails to compile, rather than being
// converted to a double or an int.
template <class T>
void WriteValue(JsonWriter& w, const T& record);
template <class T>
void WriteValue(JsonWriter& w, const std::vector<T>& list) {
    w.BeginArray();
    for (const T& item : list) WriteValue(w, item);
    w.EndArray();
}
template <class T>
void WriteValue(JsonWriter& w, const T& record) {
    w.BeginObject();
    // The comma fold runs from left to right, which puts each key before its value and keeps the
    // members in Schema order.
    std::apply([&](const auto&... f) { ((w.Key(f.name), WriteValue(w, record.*(f.member))), ...); }, Schema<T>::fields);
    w.EndObject();
}

// ---- reading ----

struct ReadError {
    std::string message;
};

// Records and lists that were absent, by their path in the file.
thread_local std::vector<std::string>* t_missing = nullptr;
// Where the reader stands, such as "honeypumpRData" while that record is read. List items add no
// index, so the same gap in two items gives the same path twice.
thread_local std::string t_path;

void ReadValue(const json& j, double& out, const char* name) {
    if (j.is_number()) {
        out = j.get<double>();
    } else if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "NaN") {
            out = std::numeric_limits<double>::quiet_NaN();
        } else if (s == "Infinity") {
            out = std::numeric_limits<double>::infinity();
        } else if (s == "-Infinity") {
            out = -std::numeric_limits<double>::infinity();
        } else {
            throw ReadError{std::string("member ") + name + " is not a number"};
        }
    } else {
        throw ReadError{std::string("member ") + name + " is not a number"};
    }
}

void ReadValue(const json& j, int& out, const char* name) {
    if (j.is_number_integer()) {
        // The parser keeps numbers without a sign as unsigned, so those are compared as uint64_t;
        // a huge one read as int64_t first could turn negative and slip through. 2147483647 is
        // accepted and 2147483648 is refused.
        if (j.is_number_unsigned() ? j.get<uint64_t>() > uint64_t(std::numeric_limits<int>::max())
                                   : (j.get<int64_t>() < std::numeric_limits<int>::min() ||
                                      j.get<int64_t>() > std::numeric_limits<int>::max())) {
            throw ReadError{std::string("member ") + name + " is outside the 32-bit range"};
        }
        out = static_cast<int>(j.get<int64_t>());
        return;
    }
    // A whole number written with a fraction (7.0) is still that number.
    if (j.is_number_float()) {
        double d = j.get<double>();
        // 7.5 fails the floor test and an infinity fails the bounds. Both int limits are exact as
        // doubles, so the cast cannot overflow.
        if (d == std::floor(d) && d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()) {
            out = static_cast<int>(d);
            return;
        }
    }
    throw ReadError{std::string("member ") + name + " is not a whole number"};
}

void ReadValue(const json& j, bool& out, const char* name) {
    if (!j.is_boolean()) throw ReadError{std::string("member ") + name + " is not true or false"};
    out = j.get<bool>();
}

void ReadValue(const json& j, std::string& out, const char* name) {
    // Reached for null list items only, since ReadRecord skips a null text member and leaves its
    // default.
    if (j.is_null()) {
        out.clear();
        return;
    }
    if (!j.is_string()) throw ReadError{std::string("member ") + name + " is not a text"};
    out = j.get<std::string>();
}

// Texts count as scalars although they have begin(); otherwise CheckMember would take a string for
// a list of records.
template <class V>
constexpr bool kIsScalar = std::is_same_v<V, double> || std::is_same_v<V, int> || std::is_same_v<V, bool> ||
                           std::is_same_v<V, std::string>;

template <class T>
void ReadRecord(const json& j, T& record, const char* name);
template <class T>
void ReadValue(const json& j, std::vector<T>& list, const char* name) {
    if (!j.is_array()) throw ReadError{std::string("member ") + name + " is not a list"};
    // The list in the file replaces whatever the member held before instead of adding to it.
    list.clear();
    list.reserve(j.size());
    for (const json& item : j) {
        list.emplace_back();
        if constexpr (kIsScalar<T>) {
            ReadValue(item, list.back(), name);
        } else {
            ReadRecord(item, list.back(), name);
        }
    }
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Passing a negative char to tolower is undefined, hence the cast for bytes above 127.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}

const json* FindMember(const json& object, const char* name) {
    // The exact name wins even when the file also holds a variant in other case. The slower scan
    // runs only when there is no exact match, and takes the first variant in the object's key
    // order.
    if (auto it = object.find(name); it != object.end()) return &*it;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (EqualsIgnoreCase(it.key(), name)) return &*it;
    }
    return nullptr;
}

template <class V>
void ReadMember(const json& m, V& out, const char* name) {
    if constexpr (kIsScalar<V>) {
        ReadValue(m, out, name);
    } else if constexpr (requires { out.begin(); }) {
        ReadValue(m, out, name);
    } else {
        ReadRecord(m, out, name);
    }
}

// Members are handled in Schema order, whatever their order in the file. An absent scalar keeps
// its default, and so does a null text; any other null scalar refuses the text. An absent or null
// record or list keeps its default too and goes on the missing list, so the caller can decide what
// to do about it.
template <class T>
void ReadRecord(const json& j, T& record, const char* name) {
    if (!j.is_object()) throw ReadError{std::string("member ") + name + " is not a record"};
    std::apply(
        [&](const auto&... f) {
            ((
                 [&] {
                     using V = std::remove_cvref_t<decltype(record.*(f.member))>;
                     const json* m = FindMember(j, f.name);
                     if (m && !m->is_null()) {
                         const size_t pathLength = t_path.size();
                         // Only records and lists extend the path. Reading honeypumpRData makes it
                         // "honeypumpRData", a missing list inside is noted as
                         // "honeypumpRData.SlottList", and the resize after the read returns the
                         // path to its former length.
                         if constexpr (!kIsScalar<V>) t_path += (t_path.empty() ? "" : ".") + std::string(f.name);
                         ReadMember(*m, record.*(f.member), f.name);
                         t_path.resize(pathLength);
                     } else if constexpr (!kIsScalar<V>) {
                         // Kept as the caller had it: what is there still loads.
                         if (t_missing) t_missing->push_back(t_path.empty() ? std::string(f.name) : t_path + "." + f.name);
                     } else if (m && !std::is_same_v<V, std::string>) {
                         throw ReadError{std::string("member ") + f.name + " is null"};
                     }
                 }()),
             ...);
        },
        Schema<T>::fields);
}

// ---- range checks ----

// Counts the corrections of each field ("gameRData.money") so that a long list logs one line.
struct Corrections {
    // A reference, so the limits must outlive this object; BringIntoRange keeps it only for the
    // length of its call.
    const SaveLimits& limits;
    std::vector<std::pair<std::string, int>> counts;
    std::string context;  // the generator record being checked, for its OwnedMax
    // A linear search keeps the fields in the order they were first corrected, which is also the
    // order of the lines returned.
    void Note(const std::string& field) {
        for (auto& [name, n] : counts) {
            if (name == field) {
                ++n;
                return;
            }
        }
        counts.emplace_back(field, 1);
    }
};

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// True when the value had to change.
bool Correct(double& v, Range range, double fallback, const Corrections&) {
    // Kept for the comparison by bytes at the end. With a plain != a NaN replaced by a NaN
    // fallback would count as a change on each pass, while by bytes an unchanged value is never
    // reported.
    const double before = v;
    switch (range) {
        case Range::Amount:
            // A long game may really have overflowed to infinity: it keeps the largest amount.
            if (std::isnan(v) || v < 0) {
                v = 0;
            } else if (std::isinf(v)) {
                v = std::numeric_limits<double>::max();
            }
            break;
        case Range::Rate: break;  // worked out again by the rate calculation before anything uses it
        case Range::Factor:
            // Zero is refused here but allowed for a Price, where it may be a real cost.
            if (!std::isfinite(v) || v <= 0) v = fallback;
            break;
        case Range::Price:
            if (!std::isfinite(v) || v < 0) v = fallback;
            break;
        default: break;
    }
    return !(std::memcmp(&before, &v, sizeof v) == 0);
}

// Out-of-range values go either to the nearest bound or to a known id. The clamps need an upper
// bound of at least 0, so maxSilos and the values in ownedMax must not be negative.
bool Correct(int& v, Range range, double, const Corrections& c) {
    const int before = v;
    const SaveLimits& l = c.limits;
    switch (range) {
        case Range::Count: v = std::max(v, 0); break;
        case Range::Silos: v = std::clamp(v, 0, l.maxSilos); break;
        case Range::PumpId:
            // Zero stands for an empty slot and is kept even though pumpIds does not list it.
            if (v != 0 && !Contains(l.pumpIds, v)) v = 0;
            break;
        case Range::StockLevel:
            // With 4 stock levels, 3 stays and 4 becomes 0.
            if (v < 0 || v >= l.stockLevels) v = 0;
            break;
        case Range::ProductId:
            // With ids 1, 2 and 3, an unknown 9 becomes 1. The order of the content's list
            // therefore decides the replacement.
            if (!Contains(l.productIds, v)) v = l.productIds.empty() ? 1 : l.productIds.front();
            break;
        case Range::PrestigeId:
            if (!Contains(l.prestigeIds, v)) v = l.prestigeIds.empty() ? 0 : l.prestigeIds.front();
            break;
        case Range::Owned: {
            auto it = l.ownedMax.find(c.context);
            // With a maximum of 50, 73 becomes 50 and -2 becomes 0. For a generator the limits do
            // not know, the value is its own upper bound, so only negative counts change.
            v = std::clamp(v, 0, it == l.ownedMax.end() ? std::max(v, 0) : it->second);
            break;
        }
        default: break;
    }
    return v != before;
}

// Catches bool and text members, which have no range to leave; double and int prefer the overloads
// above.
template <class V>
bool Correct(V&, Range, double, const Corrections&) {
    return false;
}

template <class T>
void CheckRecord(T& record, const std::string& path, Corrections& c);

// A broken factor of the game state becomes what a new game starts with.
template <class T, class V>
double FallbackOf(const Field<T, V>& f, const Corrections& c) {
    // The same member pointer that names the loaded field picks the matching one in newGame. The
    // arithmetic test keeps text members out of the cast to double.
    if constexpr (std::is_same_v<T, GameData::RuntimeData> && std::is_arithmetic_v<V>) {
        return static_cast<double>(c.limits.newGame.*(f.member));
    } else {
        return f.fallback;
    }
}

template <class V>
void CheckMember(V& v, const std::string& path, Range range, double fallback, Corrections& c) {
    if constexpr (kIsScalar<V>) {
        if (Correct(v, range, fallback, c)) c.Note(path);
    } else if constexpr (requires { v.begin(); }) {
        // The items share the path of their list, without an index, so the same bad field in three
        // records is counted as one entry with 3. The items must be records, as there is no check
        // for a list of plain values.
        for (auto& item : v) CheckRecord(item, path, c);
    } else {
        CheckRecord(v, path, c);
    }
}

template <class T>
void CheckRecord(T& record, const std::string& path, Corrections& c) {
    // Set before the members are checked, because the Owned range looks up its maximum by this
    // name.
    if constexpr (std::is_same_v<T, Generator::RuntimeData>) c.context = record.Id;
    if constexpr (std::is_same_v<T, Generator::RuntimeData>) {
        auto it = c.limits.baseCost.find(record.Id);
        // The base cost is the fallback for each field of a generator. With a base cost of 5, a
        // stored price of NaN becomes 5; an unknown generator falls back to 0.
        const double base = it == c.limits.baseCost.end() ? 0 : it->second;
        std::apply([&](const auto&... f) { (CheckMember(record.*(f.member), path + "." + f.name, f.range, base, c), ...); },
                   Schema<T>::fields);
    } else {
        std::apply(
            [&](const auto&... f) {
                (CheckMember(record.*(f.member), path.empty() ? std::string(f.name) : path + "." + f.name, f.range,
                             FallbackOf(f, c), c),
                 ...);
            },
            Schema<T>::fields);
    }
}

}  // namespace

std::vector<std::string> BringIntoRange(SavingData& data, const SaveLimits& limits) {
    Corrections c{limits, {}, {}};
    auto& slots = data.honeypumpRData.SlottList;
    // Cut before the checks, so dropped slots add no corrections of their own. With a limit of 64,
    // a list of 70 loses its last 6; a shorter list is not filled up.
    if (slots.size() > static_cast<size_t>(limits.maxPumpSlots)) {
        slots.resize(static_cast<size_t>(limits.maxPumpSlots));
        c.Note("honeypumpRData.SlottList (length)");
    }
    CheckRecord(data, "", c);
    std::vector<std::string> lines;
    for (auto& [field, n] : c.counts) {
        lines.push_back(n == 1 ? field + " was out of range and was corrected"
                               : field + " was out of range in " + std::to_string(n) + " records and was corrected");
    }
    return lines;
}

std::string SerializeSavingData(const SavingData& data) {
    JsonWriter w;
    WriteValue(w, data);
    return w.Take();
}

// Size, blank text and nesting are tested before the parser builds anything, and each refusal
// returns an error with no data. An empty object is accepted: data then holds defaults and missing
// names all seven top-level members.
ParseResult ParseSavingData(std::string_view text) {
    ParseResult result;
    if (text.size() > kMaxSaveBytes) {
        result.error = "the file is larger than 16 MiB";
        return result;
    }
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        result.error = "the file is empty";
        return result;
    }
    // Checked before parsing, in one pass: the parser's own depth callback rescans a parent on
    // every closed child, which made long lists load in quadratic time.
    if (engine::NestingDepth(text, kMaxSaveDepth) > kMaxSaveDepth) {
        result.error = "the file nests deeper than 64 levels";
        return result;
    }
    // Without exceptions a syntax error gives a discarded value, which is tested next.
    json doc = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        result.error = "the file is not JSON";
        return result;
    }
    if (doc.is_null()) {
        result.error = "the root record is null";
        return result;
    }
    std::vector<std::string> missing;
    // Points at a local, so it has to be reset before this function returns.
    t_missing = &missing;
    t_path.clear();
    try {
        // Filled inside the try, so a failure halfway drops the partly read state, and the result
        // carries just the error.
        SavingData data;
        ReadRecord(doc, data, "saveData");
        result.data = std::move(data);
        result.missing = std::move(missing);
    } catch (const ReadError& e) {
        result.error = e.message;
    } catch (const json::exception& e) {
        result.error = e.what();
    }
    t_missing = nullptr;
    // A thrown ReadError skips the resize in ReadRecord and can leave part of a path behind.
    t_path.clear();
    return result;
}

// Compares whole paths in the spelling of the Schema. When honeypumpRData itself is absent, only
// that name is listed, and asking for "honeypumpRData.SlottList" gives false.
bool ParseResult::Missing(std::string_view name) const {
    return std::find(missing.begin(), missing.end(), name) != missing.end();
}

}  // namespace persistence
