/*
 * Prices, sells and evaluates the levels of one upgrade. UpdateNextBiuildCosts derives the price
 * from Owned and stores it, CanBuild tests that stored price against the wallet of the generator's
 * currency, and Buy charges it; Calculate turns Owned into an effect for the caller to use. The
 * name tables translate the enums to and from text.
 */
#include "core/Generator.h"

#include <array>
#include <cassert>
#include <cmath>

#include "core/Amount.h"
#include "core/GameData.h"
#include "core/PiggyBank.h"

namespace IdleEngine::Generators {

namespace {
// Each name's index is its enumerator's value, so these tables must keep the enum's order.
constexpr std::array<std::string_view, 8> kTypeNames{
    "BeeAutoklicker", "BeeProdButton", "Honeypump", "HoneyMultiplier",
    "MoneyMultiplier", "BeeBuildTime", "BeestockMultiplier", "PumpenSlott"};
constexpr std::array<std::string_view, 2> kCalcNames{"Adition", "Multiplication"};
constexpr std::array<std::string_view, 3> kCurrencyNames{"Gold", "Diamond", "Currency3"};

template <class E, size_t N>
std::string_view NameOf(E e, const std::array<std::string_view, N>& names) {
    // A negative value becomes a huge index in this cast, so the one bounds test catches it too.
    auto i = static_cast<size_t>(e);
    return i < N ? names[i] : std::string_view("?");
}
template <class E, size_t N>
std::optional<E> Parse(std::string_view s, const std::array<std::string_view, N>& names) {
    for (size_t i = 0; i < N; ++i) {
        if (names[i] == s) return static_cast<E>(i);
    }
    return std::nullopt;
}
}  // namespace

std::string_view ToString(GeneratorType t) { return NameOf(t, kTypeNames); }
std::string_view ToString(GeneratorCalculationType t) { return NameOf(t, kCalcNames); }
std::string_view ToString(Currency c) { return NameOf(c, kCurrencyNames); }
std::optional<GeneratorType> ParseGeneratorType(std::string_view s) { return Parse<GeneratorType>(s, kTypeNames); }
std::optional<GeneratorCalculationType> ParseGeneratorCalculationType(std::string_view s) {
    return Parse<GeneratorCalculationType>(s, kCalcNames);
}
std::optional<Currency> ParseCurrency(std::string_view s) { return Parse<Currency>(s, kCurrencyNames); }

bool Generator::CanBuild(const GameData& data) const {
    if (Owned >= OwnedMax) return false;
    switch (currency) {
        case Currency::Gold: return data.Money >= NextBuildCostForOne;
        case Currency::Diamond: return data.Diamonds >= NextBuildCostForOne;
        default: return false;
    }
}

// Does nothing when CanBuild refuses. The price is not worked out again after Owned rises, so
// UpdateNextBiuildCosts must run before the next Buy, or the second level goes at the first one's
// price.
void Generator::Buy(GameData& gData) {
    if (!CanBuild(gData)) return;
    Owned += 1;
    (piggyBank ? *piggyBank : PiggyBank{}).DropDiamond(gData);
    gData.EngeenirigPoints += 1;
    // CanBuild has already refused any other currency, so no level is given away here.
    if (currency == Currency::Gold) {
        gData.Money -= NextBuildCostForOne;
    } else if (currency == Currency::Diamond) {
        gData.Diamonds -= NextBuildCostForOne;
    }
}

// Works out to BaseCost * CostFactor^Owned times the two reducers. With BaseCost 10, CostFactor 2
// and Owned 3 the steps give (8 - 16) * 10 = -80, then -80 / -1 = 80; with only the research
// reducer owned it is 40 (global reducer 1).
double Generator::UpdateNextBiuildCosts() {
    assert(_gameData && "Generator without its GameData");
    const GameData& g = *_gameData;
    const double a = ReducerFactor(g.reducePreisForResearch, g.reducePreisForBeeStock, g.reducePresForHoneypump);
    const double p0 = std::pow(CostFactor, Owned);
    const double p1 = std::pow(CostFactor, Owned + 1);
    // Step by step as a geometric-series difference, not the closed form: the results are the
    // ones this order gives.
    double x = (p0 - p1) * BaseCost;
    x = x / (1 - CostFactor);
    x = a * x;
    x = g.globalPriceReducer * x;
    // Far up the ladder the powers overflow (and their difference is NaN): the price of a
    // level no amount can reach is the largest amount.
    if (!std::isfinite(x)) x = BaseCost == 0 || g.globalPriceReducer == 0 ? 0 : amount::kMax;
    NextBuildCostForOne = x;
    return x;
}

double Generator::Calculate() {
    switch (generatorCalculationType) {
        case GeneratorCalculationType::Multiplication:
            // No levels: neutral factor, and the last total stays as it was.
            if (Owned <= 0) return 1;
            // Linear, not compounded: Revenue 0.5 with four levels gives 0.5 * 4 + 1 = 3.
            TotalRevenue = amount::Add(amount::Mul(Revenue, Owned), 1);
            return TotalRevenue;
        case GeneratorCalculationType::Adition: {
            double sum = 0;
            for (int i = 0; i < Owned; ++i) sum += Revenue;
            // Revenues are finite and not negative: an overflow stays infinite to the end.
            TotalRevenue = amount::Saturate(sum);
            return TotalRevenue;
        }
    }
    TotalRevenue = 0;
    return TotalRevenue;
}

Generator::RuntimeData Generator::GetRestorableData() const {
    RuntimeData d;
    d.Id = name;
#define BEEFARM_FIELD(type, member, saved, range, domain) d.saved = member;
#define BEEFARM_UNSAVED(member, domain)
    BEEFARM_GENERATOR_FIELDS(BEEFARM_FIELD, BEEFARM_UNSAVED)
#undef BEEFARM_FIELD
#undef BEEFARM_UNSAVED
    return d;
}

// TotalRevenue is not among the saved rows, so it keeps its old value until Calculate runs.
void Generator::SetRestorableData(const RuntimeData& d) {
#define BEEFARM_FIELD(type, member, saved, range, domain) member = d.saved;
#define BEEFARM_UNSAVED(member, domain)
    BEEFARM_GENERATOR_FIELDS(BEEFARM_FIELD, BEEFARM_UNSAVED)
#undef BEEFARM_FIELD
#undef BEEFARM_UNSAVED
}

}  // namespace IdleEngine::Generators
