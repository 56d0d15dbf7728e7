// The platform services a scene hands to its components. Each is owned by whoever runs the
// game (the desktop app, the headless driver or a test) and outlives the scene.
#pragma once

namespace engine {

class DataFolder;
class Clock;
class Random;
class Preferences;
class KeyValueStore;
class Localization;
class Feedback;
class AdService;

struct Platform {
    DataFolder* data = nullptr;
    Clock* clock = nullptr;
    Random* random = nullptr;
    Preferences* prefs = nullptr;
    KeyValueStore* keyValues = nullptr;
    Localization* localization = nullptr;
    Feedback* feedback = nullptr;
    AdService* ads = nullptr;
};

}  // namespace engine
