// HoneyPump: one entry of the pump catalogue; id 0 is the empty slot.
#pragma once

#include <string>

struct HoneyPump {
    int id = 0;
    std::string pumpName;
    double anzahl = 0;  // honey per minute the pump handles
    double price = 0;
    std::string sprite;
};
