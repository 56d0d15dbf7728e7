/*
 * Keeps one table of texts per language code and answers a lookup from the asked-for language,
 * then the fallback language, then the term itself. LoadFolder reads the files and passes each
 * text to LoadLanguage, which puts in a whole table at a time. Lookups end in Find; TranslateAgain
 * and Retranslate also work backwards, comparing a text on screen with what a term gives in the
 * earlier language. The current language is held only as a code, so it may be set before its table
 * is loaded.
 */
#include "engine/Localization.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/AtomicFile.h"
#include "engine/Log.h"

namespace engine {
namespace {

constexpr size_t kMaxLocaleBytes = 4 << 20;

}  // namespace

size_t Localization::LoadFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // A folder that cannot be opened leaves the loop above with nothing to visit, so the error is
    // looked at only here.
    if (ec) {
        Log::Errorf("cannot read locale folder {}: {}", folder.string(), ec.message());
        return 0;
    }
    std::sort(files.begin(), files.end());  // same order, same log, on every machine
    size_t loaded = 0;
    for (const auto& file : files) {
        auto text = ReadFile(file, kMaxLocaleBytes);
        if (!text) {
            Log::Errorf("locale {}: cannot be read; language skipped", file.filename().string());
            continue;
        }
        if (LoadLanguage(file.stem().string(), *text)) ++loaded;
    }
    return loaded;
}

bool Localization::LoadLanguage(std::string_view code, std::string_view json) {
    // The last argument turns exceptions off: bad JSON comes back as a discarded value, tested
    // below.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Errorf("locale {}: not a JSON object of texts; language skipped", code);
        return false;
    }
    // Filled aside and put in whole at the end: unusable JSON leaves an earlier table of this
    // language as it was, and a reload drops terms the new text no longer has.
    Table table;
    for (auto& [term, text] : doc.items()) {
        if (!text.is_string()) {
            Log::Warnf("locale {}: term \"{}\" has no text; it falls back", code, term);
            continue;
        }
        table.emplace(term, text.get<std::string>());
    }
    tables_.insert_or_assign(std::string(code), std::move(table));
    return true;
}

void Localization::SetLanguage(std::string_view code) {
    if (code == language_) return;
    language_ = std::string(code);
    if (!HasLanguage(code)) Log::Infof("no texts for language \"{}\"; showing English", code);
}

std::vector<std::string> Localization::Languages() const {
    std::vector<std::string> out;
    for (const auto& [code, table] : tables_) out.push_back(code);
    return out;
}

// The pointer leads into tables_, so it must not be kept across a LoadLanguage of the same
// language.
const std::string* Localization::Find(std::string_view code, std::string_view term) const {
    auto lang = tables_.find(code);
    if (lang == tables_.end()) return nullptr;
    auto it = lang->second.find(term);
    return it == lang->second.end() ? nullptr : &it->second;
}

std::string Localization::Translate(std::string_view term) const { return TranslateIn(language_, term); }

std::string Localization::PluralTerm(std::string_view term, long long count) const {
    // English and German, the languages shipped, both set one thing apart from any other number.
    std::string form = std::string(term) + (count == 1 ? "_one" : "_other");
    // A form that only English lists still wins over the bare term, which is then shown in
    // English.
    if (Find(language_, form) || Find(kFallbackLanguage, form)) return form;
    return std::string(term);
}

std::string Localization::TranslateIn(std::string_view code, std::string_view term) const {
    if (const std::string* text = Find(code, term)) return *text;
    if (const std::string* text = Find(kFallbackLanguage, term)) return *text;
    return std::string(term);
}

namespace {

constexpr std::string_view kValue = "{0}";

// "Slot {0}" shown as "Slot 3" gives "3"; nullopt when `shown` is not `pattern` with a value.
std::optional<std::string_view> ValueIn(std::string_view pattern, std::string_view shown) {
    const size_t at = pattern.find(kValue);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view head = pattern.substr(0, at), tail = pattern.substr(at + kValue.size());
    // The value needs at least one character: "Slot " against "Slot {0}" is 5 <= 5 + 0 and fails.
    // This also keeps head and tail from overlapping in a short text, so the length below cannot
    // wrap.
    if (shown.size() <= head.size() + tail.size() || !shown.starts_with(head) || !shown.ends_with(tail)) return std::nullopt;
    return shown.substr(head.size(), shown.size() - head.size() - tail.size());
}

// Fills the first slot only; a text without one comes back unchanged and the value is dropped.
std::string WithValue(std::string text, std::string_view value) {
    if (const size_t slot = text.find(kValue); slot != std::string::npos) text.replace(slot, kValue.size(), value);
    return text;
}

}  // namespace

// With "Slot {0}" in `from` and "Platz {0}" now, a shown "Slot 3" yields "3" and so "Platz 3".
// When `shown` does not fit the old text, the current one is returned with its slot unfilled.
std::string Localization::TranslateAgain(std::string_view term, std::string_view shown, std::string_view from) const {
    const std::string now = Translate(term);
    if (auto value = ValueIn(TranslateIn(from, term), shown)) return WithValue(now, *value);
    return now;
}

std::optional<std::string> Localization::Retranslate(std::string_view shown, std::string_view from) const {
    std::optional<std::string> templated;
    // Every language's terms: an English screen text is a term only the other languages list.
    for (const auto& [code, table] : tables_) {
        for (const auto& [term, text] : table) {
            const std::string was = TranslateIn(from, term);
            if (was == shown) return Translate(term);  // an exact match wins over a templated one
            // The first templated match is kept, but the search goes on, as a later term may still
            // match exactly.
            if (templated) continue;
            if (auto value = ValueIn(was, shown)) {
                std::string now = Translate(term);
                // A current text without a slot would lose the value, so such a term is passed
                // over.
                if (now.find(kValue) != std::string::npos) templated = WithValue(std::move(now), *value);
            }
        }
    }
    return templated;
}

std::string Localization::SystemLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        // The first variable that is set decides, even when it says "C".
        const std::string_view v(value);
        // Two letters not followed by a third: "de_DE.UTF-8" gives "de", while "C" is too short
        // and "POSIX" runs on. The casts matter because isalpha is undefined for negative char
        // values.
        if (v.size() >= 2 && std::isalpha(static_cast<unsigned char>(v[0])) &&
            std::isalpha(static_cast<unsigned char>(v[1])) &&
            (v.size() == 2 || !std::isalpha(static_cast<unsigned char>(v[2])))) {
            std::string code{static_cast<char>(std::tolower(static_cast<unsigned char>(v[0]))),
                             static_cast<char>(std::tolower(static_cast<unsigned char>(v[1])))};
            return code;
        }
        break;
    }
    return kFallbackLanguage;
}

}  // namespace engine
