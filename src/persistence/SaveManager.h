// SaveManager: loads the game when enabled, writes it every five seconds, on quit, when
// disabled and after every step of a run reset (a product change, a prestige).
//
// A damaged save is never lost and never stops the game: it is moved aside, the newest earlier
// save that reads is loaded, and otherwise a new game starts. A save that cannot be read at all
// (permissions, an I/O error) is not damaged: it is left as it is, and nothing is saved over
// it in this run. What the player should know of this is queued as plain-words notices.
#pragma once

#include <string>
#include <vector>

#include "core/Generator.h"
#include "core/NewGame.h"
#include "core/SiloShop.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "persistence/SaveFormat.h"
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
    // What a new game sets, from the content; the run resets start the capacities from it too.
    const NewGame* _newGame = nullptr;
    // The content's silos: a loaded save keeps at most its most (the format's own cap without).
    const SiloShop* _siloShop = nullptr;

    void OnEnable() override;
    void Update(float dt) override;
    float IdleFor() const override;
    void OnApplicationQuit() override;
    void OnDisable() override;

    // True when the file was replaced.
    bool Save();
    void Load();
    // Each step of a run reset (after a product change or a prestige) is saved at once.
    void SaveAfterReset();

    SavingData BuildSavingData() const;
    // `read` tells which records the file lacked (those keep the new-game values).
    void Apply(const SavingData& data, const persistence::ParseResult* read = nullptr);
    void SetNewGameValues();
    // The record a new game starts from (a plain record when no content was given).
    const GameData& NewGameRecord() const;
    // What the content allows, for the range checks of a loaded save.
    persistence::SaveLimits Limits() const;
    bool savingBlocked() const { return savingBlocked_; }
    // Why the last save failed (the file step and the system's reason), empty after one that worked.
    const std::string& lastSaveError() const { return lastSaveError_; }

    // Notices for the player ("your save was damaged…"), waiting for the screen to show them;
    // raised as each one is added.
    static inline engine::Event<> OnSaveNoticeE{"SaveManager.OnSaveNoticeE"};
    static std::vector<std::string>& PendingNotices();

    float intervalForSaveForTests() const { return intervalForSave; }

private:
    std::string UtcStamp() const;
    bool TryApply(const std::string& text, const std::string& source, std::string& why);
    static void Notify(std::string text);
    float intervalForSave = 5;
    bool savingBlocked_ = false;
    bool blockedLogged_ = false;
    bool keepPreviousOnNextWrite_ = true;
    int failedSaves_ = 0;
    std::string lastSaveError_;
    std::string onDisk_;  // the save as this run last read or wrote it
    engine::ConnectionList connections_;  // held while enabled
};
