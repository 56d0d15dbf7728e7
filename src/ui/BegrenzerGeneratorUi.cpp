/*
 * Keeps a label with one generator's total bonus current, on enable, at start and on each update
 * event while enabled.
 */
#include "ui/BegrenzerGeneratorUi.h"

#include "core/GameData.h"
#include "production/GameManager.h"
#include "core/Generator.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "ui/NumberFormatter.h"

void BegrenzerGeneratorUi::OnEnable() {
    connections_ += GameManager::OnUpdateUiE.Subscribe(this, &BegrenzerGeneratorUi::ReciveUpdateUiE);
    ButtonsUpdateUi();  // current at once when its page opens, not a step later
}

void BegrenzerGeneratorUi::OnDisable() { connections_.Clear(); }

// The only place that reports missing wiring; the other methods return silently, which keeps the
// repeated updates from flooding the log.
void BegrenzerGeneratorUi::Start() {
    if (!_gameData || !generator) engine::Log::Warnf("BegrenzerGeneratorUi on {}: no generator or game data", gameObject().Path());
    ButtonsUpdateUi();
}

void BegrenzerGeneratorUi::ButtonsUpdateUi() {
    if (!_gameData || !generator) return;
    if (engine::Text* t = TotalRevenue.Get()) t->text = "Total: +" + NumberFormatter::IdleNumbers(generator->TotalRevenue);
}

// The redraw comes last, so the label is written after both the purchase and the event's listeners
// have run.
void BegrenzerGeneratorUi::OnUpdateClick() {
    if (!_gameData || !generator) return;
    generator->Buy(*_gameData);
    if (OnBuyGeneratorE.HasSubscribers()) OnBuyGeneratorE.Raise();
    ButtonsUpdateUi();
}
