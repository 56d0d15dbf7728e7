// HoneyPumoPage: the honey pump page; lists every pump slot as a row, rebuilt on every Init and
// after every pump purchase made while it is open.
#pragma once

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

class HoneypumpData;

class HoneyPumoPage : public engine::Component {
public:
    static constexpr float kRowHeight = 300;  // each slot row, its gap included
    static constexpr float kListTop = 30;     // above the first row

    HoneyPumoPage() = default;
    explicit HoneyPumoPage(HoneypumpData& pumps) : _honeyData(&pumps) {}

    HoneypumpData* _honeyData = nullptr;
    engine::Template slotRowTemplate;  // a row carrying a HoneyPumpSlottUi on its root
    engine::ObjectHandle content;      // the scroll list's content

    // Virtual so that tests can watch when the screen controller calls it.
    virtual void Init();

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ConnectionList connections_;  // held while enabled
};
