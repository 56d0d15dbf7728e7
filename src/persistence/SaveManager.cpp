#include "persistence/SaveManager.h"

#include <chrono>
#include <fmt/format.h>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "persistence/SaveFileManager.h"
#include "persistence/SaveFormat.h"
#include "production/StatisticData.h"
#include "ui/PrestigePanelUi.h"
#include "ui/ProductPanelUi.h"

using IdleEngine::Generators::Generator;

void SaveManager::OnEnable() {
    Load();
    connections_ += ProductPanelUi::OnChangeProductE.Subscribe(this, &SaveManager::ResetGeneratorsAfterProductChange);
    connections_ += PrestigePanelUi::OnUpgradePrestigeE.Subscribe(this, &SaveManager::ResetGeneratorsAfterPrestigeUpgrade);
}

void SaveManager::OnDisable() {
    Save();
    connections_.Clear();
}

void SaveManager::Update(float dt) {
    intervalForSave -= dt;
    if (intervalForSave <= 0) {
        intervalForSave = 5;
        Save();
    }
}

void SaveManager::OnApplicationQuit() { Save(); }

SavingData SaveManager::BuildSavingData() const {
    SavingData d;
    d.gameRData = _gameData->GetRestorableData();
    d.beestockRData = _beestockData->GetRestorableData();
    d.honeypumpRData = _honeypumpData->GetRestorableData();
    d.productRData = _productData->GetRestorableData();
    d.prestigeRData = _prestigeData->GetRestorableData();
    d.generatorRDataListe.reserve(_generatorListe.size());
    for (const Generator* g : _generatorListe) d.generatorRDataListe.push_back(g->GetRestorableData());
    d.honeyProductStatisticsListe = _statisticData->honeyProductStatisticsList;
    return d;
}

bool SaveManager::Save() { return SaveFileManager::Write(kFileName, persistence::SerializeSavingData(BuildSavingData())); }

void SaveManager::SetNewGameValues() {
    GameData& g = *_gameData;
    g.ProduceBeesTimeFactor = 3;
    g.MaxProduceBees = 300;
    g.MaxProduceHoneyPerMinute = 5000;
    g.MoneyMultiplier = 1;
    g.HoneyMultiplier = 1;
    g.globalPriceReducer = 1;
    g.PrestigFactor = 1;
    g.Silos = 1;
    g.PreisProHoney = 0.3;
    g.Money = 0;
    g.ProducedHoney = 0;
    _productData->ProductIdInSlott = 1;
}

void SaveManager::Apply(const SavingData& d) {
    _gameData->SetRestorableData(d.gameRData);
    _honeypumpData->SlottListe = d.honeypumpRData.SlottList;
    _beestockData->idInBeestock1 = d.beestockRData.idInBeestock1;
    _beestockData->idInBeestock2 = d.beestockRData.idInBeestock2;
    _beestockData->idInBeestock3 = d.beestockRData.idInBeestock3;
    _beestockData->idInBeestock4 = d.beestockRData.idInBeestock4;
    _beestockData->TotalMultiplier = d.beestockRData.totalMultiplier;
    _productData->ProductIdInSlott = d.productRData.productIdinSlott;
    _prestigeData->prestigeIdInSlott = d.prestigeRData.PrestigeIdInSlott;
    for (Generator* g : _generatorListe) {
        for (const auto& r : d.generatorRDataListe) {
            if (r.Id == g->name) {
                g->SetRestorableData(r);
                break;
            }
        }
    }
    _statisticData->honeyProductStatisticsList = d.honeyProductStatisticsListe;
}

std::string SaveManager::UtcStamp() const {
    int64_t ticks;
    if (const engine::Clock* clock = scene().platform().clock) {
        ticks = clock->UtcNowTicks();
    } else {
        ticks = engine::Clock().UtcNowTicks();
    }
    const engine::CivilTime t = engine::Clock::ToCivil(ticks);
    return fmt::format("{:04}{:02}{:02}T{:02}{:02}{:02}Z", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

void SaveManager::Load() {
    std::string content, problem;
    const auto backupPath = SaveFileManager::BackupOf(kFileName);
    auto loadBackup = [&](std::string& why) {
        std::string text, backupProblem;
        if (!SaveFileManager::TryLoadPath(backupPath, text, &backupProblem)) {
            why = "no backup";
            return false;
        }
        auto parsed = persistence::ParseSavingData(text);
        if (!backupProblem.empty() || !parsed.data) {
            why = "the backup is unreadable too (" + (backupProblem.empty() ? parsed.error : backupProblem) + ")";
            return false;
        }
        Apply(*parsed.data);
        return true;
    };

    if (!SaveFileManager::TryLoad(kFileName, content, &problem)) {
        // No save: a first launch, unless the file went missing and its backup is still there.
        std::string why;
        if (loadBackup(why)) {
            engine::Log::Warnf("save file missing, loaded its backup {}", backupPath.string());
            return;
        }
        SetNewGameValues();
        return;
    }
    persistence::ParseResult parsed;
    if (problem.empty()) parsed = persistence::ParseSavingData(content);
    if (parsed.data) {
        Apply(*parsed.data);
        return;
    }
    const std::string error = problem.empty() ? parsed.error : problem;
    const auto aside = SaveFileManager::MoveAside(kFileName, UtcStamp());
    std::string why;
    if (loadBackup(why)) {
        engine::Log::Errorf("save file unreadable ({}), moved to {}; loaded the previous save", error,
                            aside.filename().string());
    } else {
        SetNewGameValues();
        engine::Log::Errorf("save file unreadable ({}), moved to {}; {}, starting a new game", error,
                            aside.filename().string(), why);
    }
}

void SaveManager::ResetGeneratorsAfterProductChange() {
    GameData& g = *_gameData;
    const double earned = g.ProducedMoneyPerProduct;
    g.ProducedMoneyPerProduct = 0;
    g.EngeenirigPoints = 0;
    g.produceBeesPerTick = 0;
    g.beesRatePerMinute = 0;
    g.producedBees = 0;
    g.ProducedHoney = 0;
    g.MoneyMultiplier = 1;
    g.ProduceBeesPerClick = 1;
    g.ProduceBeesTimeFactor = 3;
    g.HoneyMultiplier = 1;
    g.Money = earned * 0.03;
    g.MaxProduceBees = 300;
    g.MaxProduceBeesMultiplier = 1;

    _beestockData->idInBeestock1 = 1;
    _beestockData->idInBeestock2 = 0;
    _beestockData->idInBeestock3 = 0;
    _beestockData->idInBeestock4 = 0;

    auto& slots = _honeypumpData->SlottListe;
    slots.clear();
    slots.push_back({0, 1});
    for (int id = 1; id <= 3; ++id) slots.push_back({id, 0});

    g.MaxProduceHoneyPerMinute = 5000;
    g.PumpenMultiplier = 1;
    for (Generator* gen : _generatorListe) {
        gen->Owned = 0;
        gen->NextBuildCostForOne = gen->BaseCost;
    }
    for (auto& s : _statisticData->honeyProductStatisticsList) s.earned = 0;
    Save();
}

void SaveManager::ResetGeneratorsAfterPrestigeUpgrade() {
    ResetGeneratorsAfterProductChange();
    _gameData->ProducedMoneyPerProduct = 0;
    _gameData->Money = 0;
    _productData->ProductIdInSlott = 1;
    Save();
}
