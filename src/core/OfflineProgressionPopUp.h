// What the clock needs from the screen controller: a way to report gains made while away.
// The screen controller implements it; tests record the calls.
#pragma once

class OfflineProgressionPopUp {
public:
    virtual ~OfflineProgressionPopUp() = default;
    virtual void ShowOflineProgressionPopUp(double Money, double Employee) = 0;
};
