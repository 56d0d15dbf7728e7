// SaveManager: loads the game when enabled, writes it every five seconds, on quit and when
// disabled, and performs the run resets after a product change and after a prestige.
//
// A save that cannot be read is never lost and never stops the game: it is moved aside, the
// backup of the save before it is loaded if that reads, and otherwise a new game starts.
#pragma once

#include <string>
#include <vector>

#include "core/Generator.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "persistence/SavingData.h"

class StatisticData;

class SaveManager : public engine::Component {
public:
    static constexpr const char* kFileName = "saveData";

    GameData* _gameData = nullptr;
    BeestockData* _beestockData = nullptr;
    HoneypumpData* _honeypumpData = nullptr;
    ProductData* _productData = nullptr;
    PrestigeData* _prestigeData = nullptr;
    StatisticData* _statisticData = nullptr;
    std::vector<IdleEngine::Generators::Generator*> _generatorListe;

    void OnEnable() override;
    void Update(float dt) override;
    void OnApplicationQuit() override;
    void OnDisable() override;

    // True when the file was replaced.
    bool Save();
    void Load();
    void ResetGeneratorsAfterProductChange();
    void ResetGeneratorsAfterPrestigeUpgrade();

    SavingData BuildSavingData() const;
    void Apply(const SavingData& data);
    void SetNewGameValues();

    float intervalForSaveForTests() const { return intervalForSave; }

private:
    std::string UtcStamp() const;
    float intervalForSave = 5;
    engine::ConnectionList connections_;  // held while enabled
};
