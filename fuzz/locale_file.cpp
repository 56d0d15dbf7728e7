// libFuzzer entry: any bytes as a locale file. The loader either skips the language or takes
// it, and a game whose player chose that language starts and runs with its texts on every
// label (see PlayBriefly).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzGame.h"
#include "engine/Localization.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kCode = "zz";  // no shipped language: only the input's texts and English

// The shipped content, English among the languages and the input as zz.json.
const fs::path& ContentFolder() {
    static const fs::path dir = fuzz::ContentFolderWith("content", {"sprites", "farm.json", "locale/en.json"});
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    ContentFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    engine::Localization texts;
    if (!texts.LoadLanguage(kCode, text)) {
        if (texts.HasLanguage(kCode)) fuzz::Fail("a skipped language is listed");
        return 0;
    }
    fuzz::WriteBytes(ContentFolder() / "locale" / (std::string(kCode) + ".json"), text);
    std::string error;
    if (!fuzz::PlayBriefly(ContentFolder(), R"({"language": "zz"})", error)) fuzz::Fail("the game did not start: " + error);
    return 0;
}
