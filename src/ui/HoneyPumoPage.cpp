#include "ui/HoneyPumoPage.h"

#include <string>

#include "engine/Log.h"
#include "engine/Ui.h"
#include "production/HoneypumpData.h"
#include "core/HelperClass.h"
#include "ui/HoneyPumpPanelUi.h"
#include "ui/HoneyPumpSlottUi.h"

void HoneyPumoPage::OnEnable() {
    // The popup opens over this page; the row of the slot just filled must show its new pump.
    connections_ += HoneyPumpPanelUi::OnUpdateHoneypumpE.Subscribe(this, &HoneyPumoPage::Init);
}

void HoneyPumoPage::OnDisable() { connections_.Clear(); }

void HoneyPumoPage::Init() {
    engine::GameObject* list = content.Get();
    if (!list || !_honeyData || !slotRowTemplate) {
        engine::Log::Warn("HoneyPumoPage: no list, row template or pump record; the page stays empty");
        return;
    }
    HelperClass::CleanChildren(*list);
    // Every visit starts at the top of the list.
    if (engine::GameObject* view = list->parent()) {
        if (auto* sv = view->GetComponent<engine::ScrollView>()) sv->scrollPosition = 0;
    }
    float h = kListTop;
    for (const HoneyPumpSlott& slot : _honeyData->SlottListe) {
        engine::GameObject& row = scene().Instantiate(slotRowTemplate, *list);
        // Named after the slot so that a script, and a reader of the tree, can tell them apart.
        row.SetName("PumpSlott" + std::to_string(slot.id));
        if (auto* ui = row.GetComponentInChildren<HoneyPumpSlottUi>()) {
            ui->Init(slot);
        } else {
            engine::Log::Warn("HoneyPumoPage: the row template has no HoneyPumpSlottUi");
        }
        h += kRowHeight;
    }
    if (auto* rt = list->rect()) rt->sizeDelta.y = h;
}
