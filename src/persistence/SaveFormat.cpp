#include "persistence/SaveFormat.h"

#include <cmath>
#include <limits>
#include <tuple>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "persistence/JsonWriter.h"

namespace persistence {

namespace {

using json = nlohmann::json;
using IdleEngine::Generators::Generator;

template <class T, class V>
struct Field {
    const char* name;
    V T::*member;
};
template <class T, class V>
constexpr Field<T, V> F(const char* name, V T::*member) {
    return {name, member};
}

template <class T>
struct Schema;

template <>
struct Schema<GameData::RuntimeData> {
    using R = GameData::RuntimeData;
    static constexpr auto fields = std::make_tuple(
        F("Id", &R::Id), F("producedBees", &R::producedBees), F("produceBeesPerTick", &R::produceBeesPerTick),
        F("beesRatePerMinute", &R::beesRatePerMinute), F("producedBeesAllTimes", &R::producedBeesAllTimes),
        F("producedHoney", &R::producedHoney), F("HoneyValue", &R::HoneyValue),
        F("honeyRatePerTick", &R::honeyRatePerTick), F("honeyRatePerMinute", &R::honeyRatePerMinute),
        F("honeyMultiplier", &R::honeyMultiplier), F("producedHoneyAllTimes", &R::producedHoneyAllTimes),
        F("preisProHoney", &R::preisProHoney), F("money", &R::money), F("moneyMultiplier", &R::moneyMultiplier),
        F("moneyRatePerTick", &R::moneyRatePerTick), F("moneyRatePerMinute", &R::moneyRatePerMinute),
        F("producedMoneyPerProduct", &R::producedMoneyPerProduct), F("producedMoneyAllTime", &R::producedMoneyAllTime),
        F("diamonds", &R::diamonds), F("diamondPiggyBank", &R::diamondPiggyBank),
        F("producedDiamondsAllTime", &R::producedDiamondsAllTime),
        F("maxProduceHoneyPerMinute", &R::maxProduceHoneyPerMinute), F("pumpenMultiplier", &R::pumpenMultiplier),
        F("maxProduceBees", &R::maxProduceBees), F("maxProduceBeesMultiplier", &R::maxProduceBeesMultiplier),
        F("silos", &R::silos), F("engeenirigPoints", &R::engeenirigPoints),
        F("ofllineEarnedMoney", &R::ofllineEarnedMoney), F("prestigeCoins", &R::prestigeCoins),
        F("prestigeLevel", &R::prestigeLevel), F("prestigFactor", &R::prestigFactor),
        F("reducePreisForResearch", &R::reducePreisForResearch),
        F("reducePresForHoneypump", &R::reducePresForHoneypump),
        F("reducePreisForBeeStock", &R::reducePreisForBeeStock), F("globalPriceReducer", &R::globalPriceReducer),
        F("isAdsFree", &R::isAdsFree));
};

template <>
struct Schema<HoneyPumpSlott> {
    static constexpr auto fields = std::make_tuple(F("id", &HoneyPumpSlott::id), F("honeyPumpId", &HoneyPumpSlott::honeyPumpId));
};

template <>
struct Schema<HoneypumpData::RuntimeData> {
    using R = HoneypumpData::RuntimeData;
    static constexpr auto fields = std::make_tuple(F("Id", &R::Id), F("SlottList", &R::SlottList));
};

template <>
struct Schema<BeestockData::RuntimeData> {
    using R = BeestockData::RuntimeData;
    static constexpr auto fields =
        std::make_tuple(F("Id", &R::Id), F("idInBeestock1", &R::idInBeestock1), F("idInBeestock2", &R::idInBeestock2),
                        F("idInBeestock3", &R::idInBeestock3), F("idInBeestock4", &R::idInBeestock4),
                        F("totalMultiplier", &R::totalMultiplier));
};

template <>
struct Schema<ProductData::RuntimeData> {
    using R = ProductData::RuntimeData;
    static constexpr auto fields = std::make_tuple(F("Id", &R::Id), F("productIdinSlott", &R::productIdinSlott));
};

template <>
struct Schema<PrestigeData::RuntimeData> {
    using R = PrestigeData::RuntimeData;
    static constexpr auto fields = std::make_tuple(F("Id", &R::Id), F("PrestigeIdInSlott", &R::PrestigeIdInSlott));
};

template <>
struct Schema<Generator::RuntimeData> {
    using R = Generator::RuntimeData;
    static constexpr auto fields =
        std::make_tuple(F("Id", &R::Id), F("Owned", &R::Owned), F("NextBuildCostForOne", &R::NextBuildCostForOne));
};

template <>
struct Schema<HoneyProductStatistic> {
    using R = HoneyProductStatistic;
    static constexpr auto fields = std::make_tuple(F("productid", &R::productid), F("earned", &R::earned),
                                                   F("earnedLastMax", &R::earnedLastMax),
                                                   F("earnedAllTimes", &R::earnedAllTimes));
};

template <>
struct Schema<SavingData> {
    using R = SavingData;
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
    std::apply([&](const auto&... f) { ((w.Key(f.name), WriteValue(w, record.*(f.member))), ...); }, Schema<T>::fields);
    w.EndObject();
}

// ---- reading ----

struct ReadError {
    std::string message;
};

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
    if (j.is_null()) {
        out.clear();
        return;
    }
    if (!j.is_string()) throw ReadError{std::string("member ") + name + " is not a text"};
    out = j.get<std::string>();
}

template <class V>
constexpr bool kIsScalar = std::is_same_v<V, double> || std::is_same_v<V, int> || std::is_same_v<V, bool> ||
                           std::is_same_v<V, std::string>;

template <class T>
void ReadValue(const json& j, T& record, const char* name);
template <class T>
void ReadValue(const json& j, std::vector<T>& list, const char* name) {
    if (!j.is_array()) throw ReadError{std::string("member ") + name + " is not a list"};
    list.clear();
    list.reserve(j.size());
    for (const json& item : j) {
        list.emplace_back();
        ReadValue(item, list.back(), name);
    }
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}

const json* FindMember(const json& object, const char* name) {
    if (auto it = object.find(name); it != object.end()) return &*it;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (EqualsIgnoreCase(it.key(), name)) return &*it;
    }
    return nullptr;
}

template <class T>
void ReadValue(const json& j, T& record, const char* name) {
    if (!j.is_object()) throw ReadError{std::string("member ") + name + " is not a record"};
    std::apply(
        [&](const auto&... f) {
            ((
                 [&] {
                     using V = std::remove_cvref_t<decltype(record.*(f.member))>;
                     const json* m = FindMember(j, f.name);
                     if (m && !m->is_null()) {
                         ReadValue(*m, record.*(f.member), f.name);
                     } else if constexpr (!kIsScalar<V>) {
                         // Records and lists are never optional: without them the state is not whole.
                         throw ReadError{std::string("record or list ") + f.name + (m ? " is null" : " is missing")};
                     } else if (m && !std::is_same_v<V, std::string>) {
                         throw ReadError{std::string("member ") + f.name + " is null"};
                     }
                 }()),
             ...);
        },
        Schema<T>::fields);
}

}  // namespace

std::string SerializeSavingData(const SavingData& data) {
    JsonWriter w;
    WriteValue(w, data);
    return w.Take();
}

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
    bool tooDeep = false;
    json doc = json::parse(
        text.begin(), text.end(),
        [&tooDeep](int depth, json::parse_event_t, json&) {
            if (depth > kMaxSaveDepth) tooDeep = true;
            return !tooDeep;
        },
        /*allow_exceptions=*/false);
    if (tooDeep) {
        result.error = "the file nests deeper than 64 levels";
        return result;
    }
    if (doc.is_discarded()) {
        result.error = "the file is not JSON";
        return result;
    }
    if (doc.is_null()) {
        result.error = "the root record is null";
        return result;
    }
    try {
        SavingData data;
        ReadValue(doc, data, "saveData");
        result.data = std::move(data);
    } catch (const ReadError& e) {
        result.error = e.message;
    } catch (const json::exception& e) {
        result.error = e.what();
    }
    return result;
}

}  // namespace persistence
