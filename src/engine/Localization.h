// Translates terms into the current language from content/locale/<code>.json files, each a flat
// {"term": "text"} object. A term missing in the current language falls back to English, then
// to the term itself, so an untranslated label still shows something readable.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Localization {
public:
    static constexpr const char* kFallbackLanguage = "en";

    // Loads every *.json in the folder; the file name is the language code. Returns how many
    // languages were loaded. A file that is not a JSON object is skipped with a log line.
    size_t LoadFolder(const std::filesystem::path& folder);
    // Adds or replaces one language from JSON text. False (and a log line) when unusable.
    bool LoadLanguage(std::string_view code, std::string_view json);

    // Any code is accepted; one without texts shows English (logged once per change).
    void SetLanguage(std::string_view code);
    const std::string& language() const { return language_; }
    bool HasLanguage(std::string_view code) const { return tables_.find(code) != tables_.end(); }
    std::vector<std::string> Languages() const;

    std::string Translate(std::string_view term) const;
    // The term to translate for `count` of something: "<term>_one" for exactly one, else
    // "<term>_other", whichever the current language (or English) has; `term` itself when
    // neither is there, so a language needs only the forms that differ from the term.
    std::string PluralTerm(std::string_view term, long long count) const;

    // A text shown in language `from` (as Translate gave it then), in the current language: a
    // guess for texts whose term is not known, as one text may stand for two terms. A term's
    // text may hold one "{0}" for a value, which is carried over. Nullopt when `shown` is no
    // text of `from`.
    std::optional<std::string> Retranslate(std::string_view shown, std::string_view from) const;
    // `term` in the current language, for a text that showed it in language `from` as `shown`:
    // a value in its "{0}" is carried over.
    std::string TranslateAgain(std::string_view term, std::string_view shown, std::string_view from) const;

    // From LC_ALL, LC_MESSAGES or LANG (the first one set, as POSIX orders them): the first two
    // letters, lower case; "en" when none names a language ("C", "POSIX", unset).
    static std::string SystemLanguage();

private:
    using Table = std::map<std::string, std::string, std::less<>>;
    const std::string* Find(std::string_view code, std::string_view term) const;
    std::string TranslateIn(std::string_view code, std::string_view term) const;

    std::map<std::string, Table, std::less<>> tables_;
    std::string language_ = kFallbackLanguage;
};

}  // namespace engine
