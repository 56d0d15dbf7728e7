// libFuzzer entry: any bytes as the text a player imports in the settings (pasted, or read
// from the export file): a "BEEFARM1:" line or a save's own JSON. The text is refused with a
// reason, or it replaces the farm of a running game's records and is saved; that save then
// loads at the next start without being taken for a damaged one.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "engine/Scene.h"
#include "game/GameContext.h"
#include "persistence/SaveFileManager.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveTransfer.h"

namespace fs = std::filesystem;

namespace {

const game::Content& ShippedContent() {
    static const game::Content content = [] {
        game::Content c;
        std::string error;
        if (!game::LoadContent(fs::path(BEEFARM_CONTENT_DIR) / "farm.json", c, error)) fuzz::Fail(error);
        return c;
    }();
    return content;
}

// A new game's records with a save manager over them, started (it loads what is on disk).
struct Farm {
    game::GameContext records;
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();
    SaveManager* manager = nullptr;

    Farm() {
        records.Init(ShippedContent());
        manager = &scene->CreateObject("SaveManager").AddComponent<SaveManager>();
        manager->_gameData = &records.gameData;
        manager->_beestockData = &records.beestockData;
        manager->_honeypumpData = &records.honeypumpData;
        manager->_productData = &records.productData;
        manager->_prestigeData = &records.prestigeData;
        manager->_statisticData = &records.statisticData;
        for (auto& g : records.generators) manager->_generatorListe.push_back(g.get());
        scene->Begin();
    }
    ~Farm() { scene.reset(); }  // the manager saves as it goes, before the records do
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    ShippedContent();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string why;
    const std::optional<std::string> save = persistence::SaveTextOf(fuzz::AsText(data, size), why);
    if (!save) {
        if (why.empty()) fuzz::Fail("an import was refused without a reason");
        return 0;
    }

    const fs::path dataDir = fuzz::Scratch() / "data";
    std::error_code ec;
    fs::remove_all(dataDir, ec);
    SaveFileManager::SetDataFolder(dataDir);
    SaveManager::PendingNotices().clear();
    {
        Farm farm;
        if (!persistence::ImportIntoGame(*farm.manager, *save, why)) fuzz::Fail("an accepted import did not load: " + why);
    }
    if (!SaveManager::PendingNotices().empty()) fuzz::Fail("the import told the player: " + SaveManager::PendingNotices().front());
    {
        Farm restarted;
    }
    if (!SaveManager::PendingNotices().empty()) {
        fuzz::Fail("the imported farm did not load at the next start: " + SaveManager::PendingNotices().front());
    }
    return 0;
}
