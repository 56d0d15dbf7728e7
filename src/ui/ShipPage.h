// ShipPage: an unused page shell; only its close control works.
#pragma once

#include "engine/GameObject.h"

class ShipPage : public engine::Component {
public:
    engine::ObjectHandle ItemUiVorlage;
    engine::ObjectHandle WaponItemsContent;
    engine::ObjectHandle UsedItemsContent;
    engine::ObjectHandle SkillItemsContent;
    engine::ObjectHandle t_Hp;
    engine::ObjectHandle t_Gold;

    void LoadItems() {}
    void ShowItemInfo() {}
    void HideShipPage() { gameObject().SetActive(false); }
};
