/*
 * Moves the game's state between its live data objects and the save file. Load tries the main save
 * and then the backups, and the first text that parses is brought into range and applied;
 * otherwise the new-game values are set. What Load finds also governs later saves: it can block
 * them altogether or keep a damaged file from becoming the backup. Save runs on a timer, after a
 * run reset, on disable and on quit, and skips the write when the disk already holds the same
 * text.
 */
#include "persistence/SaveManager.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <string_view>
#include <fmt/format.h>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "persistence/SaveFileManager.h"
#include "persistence/SaveFormat.h"
#include "production/ProductionPurchases.h"
#include "production/StatisticData.h"

using IdleEngine::Generators::Generator;

void SaveManager::OnEnable() {
    Load();
    // Subscribed only after Load, so a reset raised while the state is being restored cannot
    // trigger a save.
    connections_ += rules::OnRunResetE.Subscribe(this, &SaveManager::SaveAfterReset);
}

void SaveManager::OnDisable() {
    Save();
    connections_.Clear();
}

void SaveManager::Update(float dt) {
    intervalForSave -= dt;
    if (intervalForSave <= 0) {
        // Set before saving, so a failed save is tried again after the next full interval.
        // Overshoot is dropped: with 0.1 left and a dt of 0.3, the timer restarts at 5, not 4.8.
        intervalForSave = 5;
        Save();
    }
}

float SaveManager::IdleFor() const { return std::max(0.f, intervalForSave); }

// If the same state was just written, Save finds its text equal to onDisk_ and only reads the file
// back.
void SaveManager::OnApplicationQuit() { Save(); }

SavingData SaveManager::BuildSavingData() const {
    SavingData d;
    d.gameRData = _gameData->GetRestorableData();
    d.beestockRData = _beestockData->GetRestorableData();
    d.honeypumpRData = _honeypumpData->GetRestorableData();
    d.productRData = _productData->GetRestorableData();
    d.prestigeRData = _prestigeData->GetRestorableData();
    d.generatorRDataListe.reserve(_generatorListe.size());
    // The order of the generators in the file does not matter, because Apply matches them by name.
    for (const Generator* g : _generatorListe) d.generatorRDataListe.push_back(g->GetRestorableData());
    d.honeyProductStatisticsListe = _statisticData->honeyProductStatisticsList;
    return d;
}

bool SaveManager::Save() {
    if (savingBlocked_) {
        // Save runs every few seconds, so the warning is logged once; the error text is set each
        // time for whoever asks.
        if (!blockedLogged_) engine::Log::Warn("not saving: the save on the disk could not be read and is kept as it is");
        blockedLogged_ = true;
        lastSaveError_ = "the save on the disk could not be read, and nothing is saved over it";
        return false;
    }
    std::string text = persistence::SerializeSavingData(BuildSavingData());
    // The disk holds this very save already (nothing changed since it was loaded or written):
    // writing it again would only turn the backup into a copy of it, and the save before is lost.
    if (text == onDisk_) {
        // The remembered text alone is not enough: the file may have been deleted or changed
        // since, and then it is written again.
        const engine::ReadResult disk = SaveFileManager::Read(SaveFileManager::PathOf(kFileName));
        if (disk.ok() && disk.text == text) return true;
    }
    if (!SaveFileManager::Write(kFileName, text, keepPreviousOnNextWrite_, &lastSaveError_)) {
        // The player is told once per series, at the third failure in a row. Later failures stay
        // quiet, and the message that saving works again appears only if that notice was reached.
        if (++failedSaves_ == 3) {
            Notify("The game cannot save right now (the disk may be full or read-only). It keeps trying; progress since "
                   "the last save could be lost if the game is closed.");
        }
        return false;
    }
    lastSaveError_.clear();
    if (failedSaves_ >= 3) Notify("Saving works again.");
    failedSaves_ = 0;
    // The file on the disk is now a complete save, so the next write may keep it as the backup
    // again, even if Load had ruled that out.
    keepPreviousOnNextWrite_ = true;
    onDisk_ = std::move(text);
    return true;
}

void SaveManager::SetNewGameValues() {
    if (!_newGame) {
        engine::Log::Warn("SaveManager: no new-game values were given; the records keep what they hold");
        return;
    }
    _newGame->ApplyTo(*_gameData);
    _productData->ProductIdInSlott = _newGame->ProductIdInSlott;
}

const GameData& SaveManager::NewGameRecord() const { return NewGame::StartRecord(_newGame); }

void SaveManager::Apply(const SavingData& d, const persistence::ParseResult* read) {
    // Without a parse result nothing counts as missing, and each record in d is applied.
    auto has = [read](std::string_view name) { return !read || !read->Missing(name); };
    // A record the file lacks keeps the new-game values; the rest loads over them.
    if (!has("gameRData") || !has("productRData")) SetNewGameValues();
    // Must follow the new-game values. If only productRData is missing, SetNewGameValues touches
    // both records, and the saved game record then loads over its part.
    if (has("gameRData")) _gameData->SetRestorableData(d.gameRData);
    if (has("honeypumpRData")) _honeypumpData->SlottListe = d.honeypumpRData.SlottList;
    if (has("beestockRData")) _beestockData->SetRestorableData(d.beestockRData);
    if (has("productRData")) _productData->SetRestorableData(d.productRData);
    if (has("prestigeRData")) _prestigeData->SetRestorableData(d.prestigeRData);
    // By name through an index (the first record of a name wins): content may have many.
    std::map<std::string_view, const Generator::RuntimeData*> saved;
    // Keys and pointers refer into d, which outlives the map. emplace leaves an existing key
    // alone, which is what lets the first record win.
    for (const auto& r : d.generatorRDataListe) saved.emplace(r.Id, &r);
    for (Generator* g : _generatorListe) {
        if (auto it = saved.find(g->name); it != saved.end()) g->SetRestorableData(*it->second);
    }
    // Replaced even when the file had no such list; the default in d is then used.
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
    // Fixed widths with leading zeros make the names sort by time, and there is no colon, so the
    // stamp fits in a file name.
    return fmt::format("{:04}{:02}{:02}T{:02}{:02}{:02}Z", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

void SaveManager::Notify(std::string text) {
    // Queued before the event is raised, so a listener finds the text at once, and a notice from
    // Load still waits there if nobody was listening yet.
    PendingNotices().push_back(std::move(text));
    OnSaveNoticeE.Raise();
}

std::vector<std::string>& SaveManager::PendingNotices() {
    static std::vector<std::string> notices;
    return notices;
}

persistence::SaveLimits SaveManager::Limits() const {
    persistence::SaveLimits l;
    // The upper bound is the default already in l, which is kMostSilos. A shop value of 250
    // becomes 100 and 0 becomes 1, so the later clamp always has a valid bound.
    if (_siloShop) l.maxSilos = std::clamp(_siloShop->maxSilos, 1, l.maxSilos);
    for (const auto& p : _honeypumpData->HoneyPumps) l.pumpIds.push_back(p.id);
    l.stockLevels = static_cast<int>(_beestockData->beeStocks.size());
    for (const auto& p : _productData->honeyProductList) l.productIds.push_back(p.id);
    for (const auto& p : _prestigeData->prestigeLevelList) l.prestigeIds.push_back(p.id);
    l.newGame = NewGameRecord().GetRestorableData();
    for (const Generator* g : _generatorListe) {
        l.ownedMax[g->name] = g->OwnedMax;
        l.baseCost[g->name] = g->BaseCost;
    }
    return l;
}

// Returns false only before the game state is touched, so Load can go on to the next file. The
// range check has to come before Apply, or bad values would reach the live objects.
bool SaveManager::TryApply(const std::string& text, const std::string& source, std::string& why) {
    persistence::ParseResult parsed = persistence::ParseSavingData(text);
    if (!parsed.data) {
        why = parsed.error;
        return false;
    }
    for (const std::string& name : parsed.missing) engine::Log::Warnf("{}: {} is missing; it starts as in a new game", source, name);
    for (const std::string& line : persistence::BringIntoRange(*parsed.data, Limits())) engine::Log::Warnf("{}: {}", source, line);
    Apply(*parsed.data, &parsed);
    return true;
}

void SaveManager::Load() {
    using Status = engine::ReadResult::Status;
    // Done before any save of this run, when a temporary can only be a leftover.
    SaveFileManager::RemoveStrays(kFileName);
    const auto mainPath = SaveFileManager::PathOf(kFileName);

    // A file that cannot be read now (permissions, an I/O error) is not a damaged one: it is
    // tried again, and never replaced while this run lasts.
    engine::ReadResult main = SaveFileManager::Read(mainPath);
    // Up to three reads in all; only the Unreadable status is retried.
    for (int attempt = 0; attempt < 2 && main.status == Status::Unreadable; ++attempt) main = SaveFileManager::Read(mainPath);
    bool unreadableSeen = main.status == Status::Unreadable;

    if (main.ok()) {
        std::string why;
        if (TryApply(main.text, kFileName, why)) {
            // Set for the main file only. After loading a backup it does not match, so the next
            // Save writes the main file anew.
            onDisk_ = std::move(main.text);
            return;
        }
        main.error = why;
    }

    std::optional<std::filesystem::path> aside;
    // Covers a file that is too large as well as one that was read but did not parse.
    const bool damaged = main.status != Status::Missing && main.status != Status::Unreadable;
    if (damaged) {
        aside = SaveFileManager::MoveAside(kFileName, UtcStamp());
        // Still in place: the next write must not make it the backup over a good one.
        if (!aside) keepPreviousOnNextWrite_ = false;
    }

    // The earlier saves, newest first; the first that reads is the game.
    std::string loadedFrom, backupWhy = "no backup";
    for (const auto& path : SaveFileManager::Backups(kFileName)) {
        engine::ReadResult r = SaveFileManager::Read(path);
        if (r.status == Status::Missing) continue;
        if (r.status == Status::Unreadable) {
            // An unreadable backup blocks saving as well, even if an older one loads, because a
            // later write would replace it.
            unreadableSeen = true;
            backupWhy = r.error;
            continue;
        }
        std::string why;
        if (r.ok() && TryApply(r.text, path.filename().string(), why)) {
            loadedFrom = path.filename().string();
            break;
        }
        backupWhy = "the backup " + path.filename().string() + " is unreadable too (" + (r.ok() ? why : r.error) + ")";
    }
    if (loadedFrom.empty()) SetNewGameValues();

    if (unreadableSeen) {
        savingBlocked_ = true;
        engine::Log::Errorf("a save file cannot be read ({}); {}; nothing will be saved over it while the game runs",
                            main.status == Status::Unreadable ? main.error : backupWhy,
                            loadedFrom.empty() ? "playing from a new game" : "playing from " + loadedFrom);
        Notify("Your saved farm could not be read just now. Nothing on the disk was changed, and the game will not save "
               "until you restart it with the save readable again.");
        // Returns here so that the player gets this one notice and not also the one for a missing
        // or damaged save.
        return;
    }
    if (main.status == Status::Missing) {
        // With no main file and no backup this is a first start, which needs no notice.
        if (!loadedFrom.empty()) {
            engine::Log::Warnf("save file missing, loaded its backup {}", loadedFrom);
            Notify("Your last save was missing, so an earlier save of your farm was loaded.");
        }
        return;
    }
    const std::string where = aside ? "moved to " + aside->filename().string() : "could not be moved aside";
    if (!loadedFrom.empty()) {
        engine::Log::Errorf("save file unreadable ({}), {}; loaded the previous save", main.error, where);
        Notify("Your save was damaged and has been set aside; an earlier save of your farm was loaded.");
    } else {
        engine::Log::Errorf("save file unreadable ({}), {}; {}, starting a new game", main.error, where, backupWhy);
        Notify("Your save was damaged and has been set aside; no earlier save could be read, so a new farm has started.");
    }
}

void SaveManager::SaveAfterReset() { Save(); }
