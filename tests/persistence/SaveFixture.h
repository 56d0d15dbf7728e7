// A loaded game's records with a save manager over them, in a fresh data folder; shared by the
// save tests.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/Scene.h"
#include "game/GameContext.h"
#include "persistence/SaveFileManager.h"
#include "persistence/SaveManager.h"

namespace fs = std::filesystem;

inline std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
inline void WriteAll(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// A loaded game's records with a save manager over them, in a fresh data folder.
struct SaveFixture : ::testing::Test {
    fs::path dir = fs::path(::testing::TempDir()) / ("save_" + std::to_string(::getpid()));
    std::unique_ptr<game::GameContext> ctx;
    std::unique_ptr<engine::Scene> scene;
    SaveManager* manager = nullptr;

    void SetUp() override {
        fs::remove_all(dir);
        SaveFileManager::SetDataFolder(dir);
        NewRecords();
    }
    void TearDown() override {
        scene.reset();
        fs::remove_all(dir);
    }
    void NewRecords() {
        scene.reset();
        ctx = std::make_unique<game::GameContext>();
        std::string error;
        ASSERT_TRUE(game::LoadGameContext(*ctx, fs::path(BEEFARM_CONTENT_DIR) / "farm.json", error)) << error;
        scene = std::make_unique<engine::Scene>();
        manager = &scene->CreateObject("SaveManager").AddComponent<SaveManager>();
        manager->_gameData = &ctx->gameData;
        manager->_beestockData = &ctx->beestockData;
        manager->_honeypumpData = &ctx->honeypumpData;
        manager->_productData = &ctx->productData;
        manager->_prestigeData = &ctx->prestigeData;
        manager->_statisticData = &ctx->statisticData;
        for (auto& g : ctx->generators) manager->_generatorListe.push_back(g.get());
        manager->_newGame = &ctx->content.newGame;
        manager->_siloShop = &ctx->content.silos;
    }
    // The game closes; its manager saves once more as it goes.
    void Stop() { scene.reset(); }
    // Builds new records and a new manager over the same folder: a restart.
    void Restart() {
        NewRecords();
        scene->Begin();
    }
    fs::path File() const { return dir / "Saves" / "saveData"; }
};
