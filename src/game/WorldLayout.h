// Where the farm's moving life stands and how it moves: butterflies, cars, the road, the honey
// conveyor and the bees. World units, y growing downwards, the view centred on (0, 0).
//
// These are the farm's scene values beside FarmLayout (pump slots, stocks, dressing), kept in code
// until the content file carries them; each field says what it is for.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace game {

struct WorldLayout {
    // Butterflies: where they appear (exactly eight), and a tap's fluttering target. The two
    // on the left stand above the next-goal card in the screen's lower left corner.
    std::array<engine::Vec2, 8> butterflySpawnPoints{{
        {-250, -90}, {0, -90}, {260, -90}, {-420, 360}, {420, 470}, {-270, 380}, {270, 570}, {-112, -600}}};
    engine::Vec2 butterflySize{84, 68};
    float butterflyTapRadius = 56;
    int butterfliesPerInterstitial = 10;  // ButterflyManager.CounterMax

    // The road across the middle of the farm, for the speed cars and the honey truck.
    engine::Vec2 roadCenter{0, 80};
    engine::Vec2 roadSize{2400, 120};
    engine::Vec2 speedCarSpawn{-1450, 72};
    float speedCarSpeed = 280;
    engine::Vec2 speedCarSize{210, 100};
    // The truck drives off to the right and comes back on a road below the bottom bar, so it
    // leaves on one side and returns on the other; it ends where it starts, by the loading ramp.
    std::vector<engine::Vec2> truckPath{{390, 88}, {1450, 88}, {1450, 1300}, {-1450, 1300}, {-1450, 88}, {390, 88}};
    float truckSpeed = 220;
    engine::Vec2 truckSize{230, 124};

    // The honey conveyor: right under the filler, a quarter turn up to the loading ramp.
    engine::Vec2 barrelSpawn{-410, 215};
    float beltY = 215;
    float beltStartX = -440;
    float beltEndX = 330;  // where the curve takes over
    float beltWidth = 44;
    float beltSpeed = 60;  // world units per second
    float curveRadius = 60;
    float barrelInterval = 5;
    engine::Vec2 endZone{390, 150};
    engine::Vec2 endZoneSize{24, 10};
    engine::Vec2 rampCenter{392, 128};
    engine::Vec2 rampSize{100, 84};
    engine::Vec2 fillerCenter{-418, 160};
    engine::Vec2 fillerSize{96, 120};

    // Bees leave from just above the production button for the stocks' entrances.
    engine::Vec2 beeSpawn{0, 330};
    float beeSpawnHeading = -90;  // facing up
    engine::Vec2 insertPointOffset{0, 50};  // from a stock's position to its entrance
    float beeSpeed = 320;
    float beeArriveDistance = 36;
    engine::Vec2 beeSize{46, 38};
    size_t beesPooled = 24;

    // The silo building is the decoration of this name; the further silos gather round it, in
    // the order bought, as a complex that stays in the first view: a front row beside it, then
    // smaller ones behind (offset from the building's centre, size, rows behind it).
    std::string siloDecoration = "HoneySilo";
    struct SiloSpot {
        engine::Vec2 offset;
        engine::Vec2 size;
        int behind = 1;
    };
    std::vector<SiloSpot> siloSpots{
        {{115, 36}, {100, 188}, 1},   {{-115, 36}, {100, 188}, 1},  {{155, -22}, {88, 165}, 2},  {{-160, -22}, {88, 165}, 2},
        {{-205, 36}, {100, 188}, 1},  {{-250, -22}, {88, 165}, 2},  {{-295, 36}, {100, 188}, 1}, {{-340, -22}, {88, 165}, 2},
        {{-205, -71}, {76, 143}, 3},  {{-115, -71}, {76, 143}, 3},  {{-295, -71}, {76, 143}, 3}};
    // Past those, a row off to the right (the view pans there).
    engine::Vec2 siloRowStart{260, 36};
    engine::Vec2 siloRowStep{90, 0};
    // The barn is the decoration of this name; it opens the honey products page.
    std::string barnDecoration = "Farmhouse";
};

}  // namespace game
