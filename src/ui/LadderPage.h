// LadderPage: a ladder's page (the products or the prestige levels): one row per step, rebuilt
// on every Init, under a line with the money made with the product in production, which gates
// them. ProductPage and PrestigePage are this page over their ladder.
// `K` is a ladder kind of ui/LadderKinds.h.
#pragma once

#include <algorithm>
#include <string>

#include "core/GameData.h"
#include "core/HelperClass.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "production/GameManager.h"
#include "ui/NumberFormatter.h"

template <class K>
class LadderPage : public engine::Component {
public:
    using Data = typename K::Data;

    static constexpr float kListTop = 60;   // the list's height before its first row
    static constexpr float kRowStep = 280;  // a row and the gap under it

    LadderPage() = default;
    LadderPage(GameData& gameData, Data& data) : _gameData(&gameData), ladderData(&data) {}

    GameData* _gameData = nullptr;
    Data* ladderData = nullptr;
    // Builds one row under the list and returns it; the row carries a K::Panel.
    engine::Template rowTemplate;
    engine::ObjectHandle content;
    engine::Ref<engine::Text> lbl_Earned;

    // Virtual so that tests can watch when the screen controller calls it.
    virtual void Init() {
        engine::GameObject* list = content.Get();
        if (!list || !ladderData || !rowTemplate) {
            engine::Log::Warnf("{}: no list, records or row template; nothing to show", K::kPage);
            return;
        }
        HelperClass::CleanChildren(*list);
        // Rows compare ids, so a step the catalogue lacks only leaves no row marked current.
        const int current = K::Current(*ladderData);
        if (!K::Find(*ladderData, current)) {
            engine::Log::Warnf("{}: {} {} {} is not in the catalogue", K::kPage, K::kStep, current, K::kCurrentIs);
        }
        float h = kListTop;
        float currentAt = 0;
        for (const auto& step : K::Steps(*ladderData)) {
            if (step.id == current) currentAt = h - kListTop;
            engine::GameObject& row = scene().Instantiate(rowTemplate, *list);
            row.SetName(K::kRow + std::to_string(step.id));
            if (auto* ui = row.GetComponentInChildren<typename K::Panel>(true)) {
                ui->Init(step);
            } else {
                engine::Log::Warnf("{}: the row template has no {}", K::kPage, K::kPanel);
            }
            h += kRowStep;
        }
        if (engine::RectTransform* r = list->rect()) r->sizeDelta.y = h;
        // Opened where the player stands on the ladder: the row before the current one on top.
        if (engine::GameObject* view = list->parent()) {
            if (auto* scroll = view->GetComponent<engine::ScrollView>()) scroll->scrollPosition = std::max(0.f, currentAt - kRowStep);
        }
        ShowEarned();
    }

    void ShowEarned() {
        if (!_gameData) return;
        if (engine::Text* t = lbl_Earned.Get()) t->text = NumberFormatter::IdleNumbers(_gameData->ProducedMoneyPerProduct);
    }

    void OnEnable() override {
        connections_ += GameManager::OnUpdateUiE.Subscribe(this, &LadderPage::ShowEarned);
        ShowEarned();
    }
    void OnDisable() override { connections_.Clear(); }

private:
    engine::ConnectionList connections_;  // held while enabled
};
