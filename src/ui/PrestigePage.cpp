/*
 * Builds the list of prestige levels and keeps the earned-money line above it current. Init clears
 * the list, instantiates one row per catalogue level, sizes the list to fit and scrolls to the
 * player's level. Separately, the UI update event refreshes the money line while the page is
 * enabled, without touching the rows.
 */
#include "ui/PrestigePage.h"

#include <algorithm>
#include <string>

#include "core/GameData.h"
#include "production/GameManager.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "production/PrestigeData.h"
#include "core/HelperClass.h"
#include "ui/NumberFormatter.h"
#include "ui/PrestigePanelUi.h"

void PrestigePage::OnEnable() {
    connections_ += GameManager::OnUpdateUiE.Subscribe(this, &PrestigePage::ShowEarned);
    // Shown at once, so the line is not stale until the next update event.
    ShowEarned();
}

void PrestigePage::OnDisable() { connections_.Clear(); }

void PrestigePage::ShowEarned() {
    if (!_gameData) return;
    if (engine::Text* t = lbl_Earned.Get()) t->text = NumberFormatter::IdleNumbers(_gameData->ProducedMoneyPerProduct);
}

void PrestigePage::Init() {
    engine::GameObject* list = content.Get();
    if (!list || !prestigeData || !prestigeRow) {
        engine::Log::Warn("PrestigePage: no list, records or row template; nothing to show");
        return;
    }
    HelperClass::CleanChildren(*list);
    // Rows compare ids, so a level the catalogue lacks only leaves no row marked current.
    if (!prestigeData->FindLevel(prestigeData->prestigeIdInSlott)) {
        engine::Log::Warnf("PrestigePage: level {} in effect is not in the catalogue", prestigeData->prestigeIdInSlott);
    }
    float h = kListTop;
    float currentAt = 0;
    for (const PrestigeLevel& l : prestigeData->prestigeLevelList) {
        // Offset of the current row from the first one: the fourth row gives 3 * kRowStep.
        if (l.id == prestigeData->prestigeIdInSlott) currentAt = h - kListTop;
        engine::GameObject& row = scene().Instantiate(prestigeRow, *list);
        row.SetName("Prestige" + std::to_string(l.id));
        if (auto* ui = row.GetComponentInChildren<PrestigePanelUi>(true)) {
            ui->Init(l);
        } else {
            engine::Log::Warn("PrestigePage: the row template has no PrestigePanelUi");
        }
        h += kRowStep;
    }
    // By now h is kListTop plus one kRowStep per level.
    if (engine::RectTransform* r = list->rect()) r->sizeDelta.y = h;
    // Opened where the player stands on the ladder: the row before the current one on top.
    if (engine::GameObject* view = list->parent()) {
        // For the fourth row this scrolls to 2 * kRowStep, putting the third on top; for the first
        // row the clamp keeps it at 0.
        if (auto* scroll = view->GetComponent<engine::ScrollView>()) scroll->scrollPosition = std::max(0.f, currentAt - kRowStep);
    }
    ShowEarned();
}
