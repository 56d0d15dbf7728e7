// HoneyPumpSlottUi: one row of the pump page: the pump a slot holds, its capacity, and the
// button that opens the better pumps for that slot. An empty slot says so.
#pragma once

#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "production/HoneyPump.h"
#include "production/HoneyPumpSlott.h"

class HoneypumpData;
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class HoneyPumpSlottUi : public engine::Component {
public:
    HoneyPumpSlottUi() = default;
    explicit HoneyPumpSlottUi(HoneypumpData& pumps) : _honeyData(&pumps) {}

    HoneypumpData* _honeyData = nullptr;
    engine::Ref<engine::Text> lbl_Title;
    engine::Ref<engine::Text> lbl_Anzahl;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Button> button;
    HoneyPumpSlott honeyPumpSlott;
    // Beside the pump: which slot this is, what the button offers, and the plate that stands
    // in for the button once the slot holds the best pump.
    engine::Ref<engine::Text> lbl_Slott;
    engine::Ref<engine::Text> lbl_Button;
    engine::ObjectHandle maxPanel;
    std::string emptySprite;  // the picture of an empty slot

    void Init(HoneyPumpSlott pump);
    void BtnShow_OnClick();

    // The pump installed, or nothing for an empty slot.
    const std::optional<HoneyPump>& installed() const { return honeypump; }

private:
    std::optional<HoneyPump> honeypump;
};
