// libFuzzer entry: any bytes as farm.json. The content check either refuses them with a
// message, or what it accepts starts a game that runs (see PlayBriefly).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzGame.h"
#include "game/Content.h"
#include "game/GameContext.h"

namespace fs = std::filesystem;

namespace {

// The game's own pictures and texts around the input.
const fs::path& ContentFolder() {
    static const fs::path dir = fuzz::ContentFolderWith("content", {"sprites", "locale"});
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
    game::Content content;
    std::string error;
    if (!game::ParseContent(text, content, error)) {
        if (error.empty()) fuzz::Fail("content refused without a message");
        return 0;
    }
    game::NamedSprites(content);
    {
        game::GameContext records;
        records.Init(content);
    }
    fuzz::WriteBytes(ContentFolder() / "farm.json", text);
    if (!fuzz::PlayBriefly(ContentFolder(), {}, error)) {
        // The start checks one thing more than ParseContent: that the named pictures exist.
        if (error.find("sprite") == std::string::npos) fuzz::Fail("accepted content did not start: " + error);
    }
    return 0;
}
