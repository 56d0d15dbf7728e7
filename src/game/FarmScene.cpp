#include "game/FarmScene.h"
#include "game/CanvasScene.h"

#include <cmath>

#include <fmt/format.h>

#include "production/CalculatorManager.h"
#include "production/GameManager.h"
#include "engine/ArcBelt.h"
#include "engine/Belt.h"
#include "engine/Flutter.h"
#include "engine/ObjectPool.h"
#include "engine/Physics.h"
#include "engine/Roller.h"
#include "engine/ScrollingStrip.h"
#include "engine/SteeringBody.h"
#include "engine/Tween.h"
#include "engine/Ui.h"
#include "engine/WaypointTraveller.h"
#include "engine/World.h"
#include "game/WorldLayout.h"
#include "persistence/SaveManager.h"
#include "production/BeestockCalculator.h"
#include "production/HoneypumpCalculator.h"
#include "ui/InterstitialAd.h"
#include "ui/TextObj.h"
#include "world/Barn.h"
#include "world/Bee.h"
#include "world/BeeSpawner.h"
#include "world/Butterfly.h"
#include "world/ButterflyManager.h"
#include "world/Car.h"
#include "world/Convoyer.h"
#include "world/DrawSilos.h"
#include "world/DrawnModel.h"
#include "world/DropItemManager.h"
#include "world/FarmRedraw.h"
#include "world/HoneyPumpSlott3d.h"
#include "world/LinearConveyor.h"
#include "world/RadialConveyor.h"
#include "world/SpeedCar.h"
#include "world/UiPodestTrigger.h"

namespace game {

namespace {

using namespace engine;

// Drawing order of the farm, back to front. The buildings of the content sit between -50 and 2.
namespace order {
constexpr int road = -60;
// Below the belt at 3, so the belt covers the upper part of a wheel and the rest shows past its
// edge.
constexpr int rollers = 2;
constexpr int belt = 3;
constexpr int slats = 4;
constexpr int filler = 5;
constexpr int barrel = 6;
constexpr int ramp = 7;
constexpr int truck = 8;
constexpr int speedCar = 9;
constexpr int butterfly = 20;
constexpr int bee = 30;  // bees fly over everything
}  // namespace order

// Returns the new renderer so that a caller can adjust it further; the callers here are content
// with the four values given.
SpriteRenderer& Sprite(GameObject& o, std::string sprite, Vec2 size, int sortOrder) {
    auto& sr = o.AddComponent<SpriteRenderer>();
    sr.sprite = std::move(sprite);
    sr.size = size;
    sr.sortOrder = sortOrder;
    return sr;
}

// A template that makes one sprite object under its parent, at the parent's origin, marked with
// the record id it was drawn for.
Template ModelTemplate(std::string name, std::string sprite, Vec2 size, int sortOrder, int id) {
    // Name and sprite are moved into the closure because it runs long after this call has
    // returned. Each run copies them again, so one template can build any number of objects.
    return [name = std::move(name), sprite = std::move(sprite), size, sortOrder, id](GameObject& parent) -> GameObject& {
        GameObject& o = parent.AddChild(name);
        Sprite(o, sprite, size, sortOrder);
        o.AddComponent<DrawnModel>(id);
        return o;
    };
}

// The position is relative to the parent. World coordinates work for the direct children of World,
// which itself stays at the origin; under a shifted parent such as the conveyor's curve, `p`
// counts from that parent's centre.
GameObject& Positioned(GameObject& parent, std::string name, Vec2 p) {
    GameObject& o = parent.AddChild(std::move(name));
    o.transform.localPosition = {p.x, p.y, 0};
    return o;
}

// The amount a tapped butterfly or car pays, floating up from where it was over 0.75 s: a coin
// and the number on a dark pill, big enough to read at arm's length on a phone.
Template RewardTextTemplate() {
    // Captures nothing, so the texts share no state: each run makes its own objects and starts its
    // own two tweens, timed by the `elapsedTime` of the TextObj just added.
    return [](GameObject& parent) -> GameObject& {
        GameObject& root = parent.AddChild("RewardText");
        root.AddComponent<RectTransform>().Place({0, 0}, {0, 0}, {420, 116}, {0.5f, 1.2f});
        auto& textObj = root.AddComponent<TextObj>();
        // The tweens move and fade this child, not the root, so the root's own position stays free
        // for whoever places the text.
        GameObject& rise = root.AddChild("Rise");
        auto& riseRect = rise.AddComponent<RectTransform>();
        riseRect.Stretch();
        auto& group = rise.AddComponent<CanvasGroup>();
        // A tap on the floating text has to reach what lies below it, such as another butterfly,
        // so the group and both images stay out of hit testing.
        group.blocksRaycasts = false;
        GameObject& pill = rise.AddChild("Pill");
        pill.AddComponent<RectTransform>().Stretch();
        auto& pillImage = pill.AddComponent<Image>();
        pillImage.color = Color::Rgba8(74, 42, 15, 225);
        // Half the pill's height of 116, which makes its ends full half circles.
        pillImage.cornerRadius = 58;
        pillImage.raycastTarget = false;
        GameObject& coin = rise.AddChild("Coin");
        coin.AddComponent<RectTransform>().Place({0, 0.5f}, {16, 0}, {84, 84}, {0, 0.5f});
        auto& coinImage = coin.AddComponent<Image>();
        coinImage.sprite = "ui_coin";
        coinImage.preserveAspect = true;
        coinImage.raycastTarget = false;
        GameObject& amount = rise.AddChild("Amount");
        // The left inset clears the coin, which starts at 16 and is 84 wide: it ends at 100, and 4
        // more remain as a gap.
        amount.AddComponent<RectTransform>().Stretch(104, 0, 18, 0);
        auto& text = amount.AddComponent<Text>();
        text.fontSize = 62;
        text.bold = true;
        text.color = Color::Rgba8(255, 214, 90);
        text.align = TextAlign::Left;
        textObj.rewardText = &text;
        // Up and away: the number rises a little and fades over its last third.
        auto& tweens = parent.scene().System<TweenRunner>();
        // The two lambdas run on later frames, so they hold a copy of this pointer and nothing
        // local to the call. It points into Rise and must not be used once that object is gone.
        RectTransform* moving = &riseRect;
        tweens.FloatTo(rise, [moving] { return moving->anchoredPosition.y; }, [moving](float y) { moving->anchoredPosition.y = y; },
                       -130, textObj.elapsedTime);
        // Delay and length add up to the length of the rise: with 0.75 s the fade waits 0.5 s and
        // then takes 0.25 s, so both tweens end together. Changing one factor alone would cut the
        // fade short or leave a faded text still moving.
        tweens.FadeTo(group, 0, textObj.elapsedTime / 3).SetDelay(textObj.elapsedTime * 2 / 3);
        return root;
    };
}

Template ButterflyTemplate(GameContext& context, const WorldLayout& w) {
    // The layout is captured by value because BuildFarmScene's copy is a local that is gone when
    // the first butterfly appears. The game data is captured by reference and must outlive the
    // scene.
    return [&gameData = context.gameData, w](GameObject& parent) -> GameObject& {
        GameObject& o = parent.AddChild("Butterfly");
        // The tap circle sits on the outer object and the picture on a child, so the area to hit
        // is set by its own radius and doesn't depend on the size of the picture.
        o.AddComponent<CircleCollider>().radius = w.butterflyTapRadius;
        GameObject& wings = o.AddChild("Wings");
        Sprite(wings, "butterfly", w.butterflySize, order::butterfly);
        auto& flutter = o.AddComponent<Flutter>();
        flutter.range = {50, 30};
        flutter.loopSeconds = 7;
        flutter.beatsPerSecond = 2.5f;
        flutter.beatDepth = 0.55f;
        // Flutter sits on the outer object, so it has to be told which child carries the wings.
        flutter.wings = wings.handle();
        auto& b = o.AddComponent<Butterfly>();
        b._gameData = &gameData;
        b.feedback = FeedbackEffect{.name = "butterflyTap", .sound = "coin"};
        b.textTemplate = RewardTextTemplate();
        return o;
    };
}

Template SpeedCarTemplate(GameContext& context, const WorldLayout& w) {
    return [&gameData = context.gameData, w](GameObject& parent) -> GameObject& {
        GameObject& o = parent.AddChild("SpeedCar");
        Sprite(o, "speed_car", w.speedCarSize, order::speedCar);
        // The box is 10 taller than the picture, which makes a moving car a little easier to hit.
        o.AddComponent<BoxCollider>().size = {w.speedCarSize.x, w.speedCarSize.y + 10};
        auto& body = o.AddComponent<Rigidbody>();
        // Kinematic, so the car keeps the velocity set here and isn't pushed about by forces or
        // collisions. With no vertical part it drives straight along x, and the sign of the speed
        // decides the direction.
        body.isKinematic = true;
        body.velocity = {w.speedCarSpeed, 0};
        auto& car = o.AddComponent<SpeedCar>();
        car._gameData = &gameData;
        car.feedback = FeedbackEffect{.name = "speedCarTap", .sound = "coin", .punch = 0.1f};
        car.textTemplate = RewardTextTemplate();
        return o;
    };
}

// Adds the road, the spawn points and templates for butterflies and the speed car, and the honey
// truck. Nothing is spawned here: the DropItemManager receives places and templates to use later.
void BuildDropItems(GameObject& world, GameContext& context, const WorldLayout& w) {
    GameObject& road = Positioned(world, "Road", w.roadCenter);
    Sprite(road, "road", w.roadSize, order::road);

    GameObject& drops = world.AddChild("DropItems");
    auto& manager = drops.AddComponent<DropItemManager>();
    manager._gameData = &context.gameData;
    for (size_t i = 0; i < w.butterflySpawnPoints.size(); ++i) {
        // The points are empty objects whose handles go in layout order, so an index in the list
        // is also the index in the layout.
        manager.SpawnerPointList.push_back(Positioned(drops, fmt::format("ButterflyPoint{}", i), w.butterflySpawnPoints[i]).handle());
    }
    manager.butterflyTemplate = ButterflyTemplate(context, w);
    manager.spawnerPointCar = Positioned(drops, "SpeedCarPoint", w.speedCarSpawn).handle();
    manager.speedCarTemplate = SpeedCarTemplate(context, w);

    // Shares its object with the DropItemManager. Its `interstitialAd` can't be set yet because
    // the canvas isn't built; BuildFarmScene fills it in at its end, finding this object by the
    // name "DropItems".
    auto& counter = drops.AddComponent<ButterflyManager>();
    counter._gameData = &context.gameData;
    counter.CounterMax = w.butterfliesPerInterstitial;

    // The honey truck comes for the barrels: it waits at the ramp, drives off, comes round again.
    GameObject& truck = world.AddChild("HoneyTruck");
    Sprite(truck, "honey_truck", w.truckSize, order::truck);
    // The truck is created without a position, since the path supplies the places it stands and
    // drives.
    auto& traveller = truck.AddComponent<WaypointTraveller>();
    traveller.speed = w.truckSpeed;
    traveller.faceDirection = true;
    traveller.SetPath(w.truckPath, false);
    // The pointer is to a component of the same object, so the two live equally long.
    truck.AddComponent<Car>().traveler = &traveller;
}

// Lays out the way of a barrel: from BarrelSpawn along the straight belt, round the quarter curve
// and into EndZone. The measures are derived from the belt's two ends, its width and the curve's
// radius, so moving an end carries the wheels and the curve along.
void BuildConveyor(GameObject& world, const WorldLayout& w) {
    GameObject& line = world.AddChild("HoneyConveyor");
    // The belt runs towards larger x, so `beltEndX` must be the greater of the two; otherwise the
    // length turns negative and no wheels are made.
    const float length = w.beltEndX - w.beltStartX;
    const Vec2 beltCenter{(w.beltStartX + w.beltEndX) / 2, w.beltY};

    GameObject& filler = Positioned(line, "Filler", w.fillerCenter);
    Sprite(filler, "honey_filler", w.fillerSize, order::filler);

    // The straight run. Its area reaches a little into the curve so no barrel stops at the seam.
    GameObject& straight = Positioned(line, "Belt", beltCenter);
    // The picture is 14 wider than the belt, a margin of 7 on either side; the curve's frame adds
    // the same 7 so that the edges meet.
    Sprite(straight, "conveyor_belt", {length + 24, w.beltWidth + 14}, order::belt);
    auto& belt = straight.AddComponent<Belt>();
    // Centred on the run, the extra 4 reach 2 past either end.
    belt.size = {length + 4, w.beltWidth};
    GameObject& surface = straight.AddChild("Surface");
    auto& slats = surface.AddComponent<ScrollingStrip>();
    slats.sprite = "belt_slat";
    slats.tileSize = {10, w.beltWidth - 6};
    slats.sortOrder = order::slats;
    // Measured from slat to slat: with slats 10 long, 24 of belt show between them. The curve uses
    // the same slats and spacing, so the pattern carries on across the seam.
    slats.spacing = 34;
    slats.length = length;
    auto& linear = straight.AddComponent<LinearConveyor>();
    linear.speed = w.beltSpeed;
    // Wheels under the belt, turning with it.
    for (float x = w.beltStartX + 30; x < w.beltEndX - 20; x += 118) {
        // The first wheel sits 30 in from the start, the next ones 118 apart, and none within 20
        // of the end: a belt 400 long gets wheels at 30, 148 and 266, while 384 is past the limit
        // of 380. A wheel's centre is 6 beyond the belt's edge and its radius 15, so it reaches 21
        // out, 14 more than the belt's picture.
        GameObject& wheel = Positioned(line, "Roller", {x, w.beltY + w.beltWidth / 2 + 6});
        Sprite(wheel, "belt_roller", {30, 30}, order::rollers);
        auto& roller = wheel.AddComponent<Roller>();
        roller.radius = 15;
        // The speed at the rim, equal to the belt's, so the wheels seem to be driven by it. The
        // radius above must stay half the sprite's size for that to look right.
        roller.tangentSpeed = w.beltSpeed;
    }

    // A quarter turn up towards the ramp, around a centre above the belt's end.
    const Vec2 centre{w.beltEndX, w.beltY - w.curveRadius};
    GameObject& curve = Positioned(line, "Curve", centre);
    // From the curve's centre to the outer edge of its frame: the radius of the middle line, half
    // the belt and the margin of 7.
    const float outer = w.curveRadius + w.beltWidth / 2 + 7;
    // The picture is a square holding one quarter of the ring, with the ring's centre in its
    // corner. Moving it by half its size along both axes puts that corner on the curve's origin.
    GameObject& curveLook = Positioned(curve, "Frame", {outer / 2, outer / 2});
    Sprite(curveLook, "conveyor_curve", {outer, outer}, order::belt);
    auto& arc = curve.AddComponent<ArcBelt>();
    arc.width = w.beltWidth;
    // At 90 degrees the middle line is one radius along +y from the centre. The centre lies at
    // `beltY - curveRadius`, so this point is exactly the belt's end at (`beltEndX`, `beltY`).
    arc.startAngle = 90;
    GameObject& curveSurface = curve.AddChild("Surface");
    auto& curveSlats = curveSurface.AddComponent<ScrollingStrip>();
    curveSlats.sprite = "belt_slat";
    curveSlats.tileSize = {10, w.beltWidth - 6};
    curveSlats.sortOrder = order::slats;
    curveSlats.spacing = 34;
    curveSlats.arcRadius = w.curveRadius;
    curveSlats.startAngle = 90;
    // From 90 degrees back to 0, where the curve ends at (`beltEndX + curveRadius`, `beltY -
    // curveRadius`). The sign agrees with `angleAxis` below, so slats and barrels go the same way
    // round.
    curveSlats.sweep = -90;
    auto& radial = curve.AddComponent<RadialConveyor>();
    radial.angleAxis = -1;
    radial.radius = w.curveRadius;
    // Its formula runs the surface at twice `speed`: half the belt's speed keeps them together.
    radial.speed = w.beltSpeed / 2;

    GameObject& ramp = Positioned(line, "LoadingRamp", w.rampCenter);
    Sprite(ramp, "loading_ramp", w.rampSize, order::ramp);
    GameObject& zone = Positioned(line, "EndZone", w.endZone);
    auto& zoneShape = zone.AddComponent<BoxCollider>();
    zoneShape.size = w.endZoneSize;
    // A trigger notices the barrels that enter without stopping them, so they don't pile up
    // against its edge.
    zoneShape.isTrigger = true;
    zone.AddComponent<HoneyConvoyer::BarelIncoming>();

    auto& convoyer = line.AddComponent<HoneyConvoyer::Convoyer>();
    // The place comes from a child object, so the spawn point can be moved without touching the
    // conveyor.
    convoyer.SpawmPosition = Positioned(line, "BarrelSpawn", w.barrelSpawn).handle();
    convoyer.spawnInterval = w.barrelInterval;
    convoyer.barelTemplate = [](GameObject& parent) -> GameObject& {
        GameObject& o = parent.AddChild("HoneyBarrel");
        Sprite(o, "honey_barrel", {40, 44}, order::barrel);
        // The circle is 32 across and the picture 40 by 44, so barrels that touch on the belt
        // overlap slightly in the picture.
        o.AddComponent<CircleCollider>().radius = 16;
        // Not made kinematic here, unlike the speed car: a barrel has no speed of its own and is
        // carried by the belts.
        o.AddComponent<Rigidbody>();
        return o;
    };
}

// Adds the insert points beside the stocks, a pool of ready-made bees and the spawner that draws
// on it. Needs the Beestocks object to exist already, as the insert points become its children.
void BuildBees(GameObject& world, GameObject& stocks, GameContext& context, const WorldLayout& w,
               const FarmLayout& layout) {
    // Names count from 1, so InsertPoint1 belongs to pos1. There are as many as the layout has
    // stock positions.
    for (size_t i = 0; i < layout.stockPositions.size(); ++i) {
        // Beside the stock positions, not under them: a redraw empties those.
        Positioned(stocks, fmt::format("InsertPoint{}", i + 1), layout.stockPositions[i] + w.insertPointOffset);
    }
    GameObject& swarm = world.AddChild("Bees");
    auto& pool = swarm.AddComponent<ObjectPool>();
    // The pool keeps this function and may call it during play, so the layout is captured by
    // value.
    pool.make = [w](GameObject& parent) -> GameObject& {
        GameObject& o = parent.AddChild("Bee");
        // The picture wobbles about the bee's way, so a swarm reads as bees and not a chain.
        GameObject& body = o.AddChild("Body");
        Sprite(body, "bee", w.beeSize, order::bee);
        auto& wobble = body.AddComponent<Flutter>();
        wobble.range = {14, 20};
        wobble.loopSeconds = 0.9f;
        wobble.beatDepth = 0;
        wobble.faceDrift = false;
        o.AddComponent<Rigidbody>();  // made here, so a resting bee wakes without adding it
        o.AddComponent<SteeringBody>().arriveDistance = w.beeArriveDistance;
        auto& bee = o.AddComponent<Bee>();
        bee.FlySpeed = w.beeSpeed;
        return o;
    };
    // Has to follow the assignment of `make`, which builds the bees. Making them now spares the
    // cost of building them while the game runs.
    pool.Prewarm(w.beesPooled);
    GameObject& from = Positioned(world, "BeeSpawnPoint", w.beeSpawn);
    // The spawner gets one handle, so the point carries the heading as well as the place.
    from.transform.localRotation = w.beeSpawnHeading;
    auto& spawner = swarm.AddComponent<BeeSpawner>();
    spawner.bees = &pool;
    spawner._gameData = &context.gameData;
    spawner._beestockData = &context.beestockData;
    spawner.spawnposition = from.handle();
}

void MakeSiloTappable(GameObject& dressing, GameContext& context, const WorldLayout& w) {
    GameObject* silo = dressing.FindChild(w.siloDecoration);
    if (!silo) return;
    const auto* look = silo->GetComponent<SpriteRenderer>();
    const Vec2 size = look ? look->size : Vec2{160, 300};
    silo->AddComponent<BoxCollider>().size = size;
    // One model for every silo the farm may have above the first: "ExtraSilo" is silo 2,
    // "ExtraSilo3" silo 3 and so on.
    const int order = look ? look->sortOrder : -40;
    const size_t spots = w.siloSpots.size();
    std::vector<ObjectHandle> models;
    for (size_t i = 0; i + 1 < static_cast<size_t>(context.content.silos.maxSilos); ++i) {
        const WorldLayout::SiloSpot spot = i < spots ? w.siloSpots[i]
                                                     : WorldLayout::SiloSpot{w.siloRowStart + w.siloRowStep * static_cast<float>(i - spots),
                                                                             w.siloSpots.front().size, 1};
        GameObject& extra =
            Positioned(dressing, i == 0 ? std::string("ExtraSilo") : fmt::format("ExtraSilo{}", i + 2), WorldPosition(*silo) + spot.offset);
        Sprite(extra, look ? look->sprite : "deco_silo", spot.size, order - spot.behind);
        extra.AddComponent<BoxCollider>().size = spot.size;
        extra.SetActive(false);  // until the silos say otherwise on the first frame
        models.push_back(extra.handle());
    }
    // Made after its models, so that it finds their colliders when it is enabled.
    auto& silos = silo->AddComponent<DrawSilos>();
    silos._gameData = &context.gameData;
    silos.silosGO = std::move(models);
}

void MakeBarnTappable(GameObject& dressing, const WorldLayout& w) {
    GameObject* barn = dressing.FindChild(w.barnDecoration);
    if (!barn) return;
    const auto* look = barn->GetComponent<SpriteRenderer>();
    barn->AddComponent<BoxCollider>().size = look ? look->size : Vec2{300, 260};
    barn->AddComponent<Barn>();
}

}  // namespace

void BuildFarmScene(engine::Scene& scene, GameContext& context) {
    const FarmLayout& layout = context.content.layout;
    const WorldLayout w;

    // The game's logic comes first in the tree: its components enable (and subscribe) before
    // the panels, and start in this order on the first frame. The pump calculator's first run
    // must come before the rate calculation's, or the new game's first slot stays without pump 1.
    GameObject& managers = scene.CreateObject("Managers");
    // The save manager loads when it is enabled, so it comes first: everything after it wakes up
    // on the restored records (or the new-game values).
    auto& save = managers.AddChild("SaveManager").AddComponent<SaveManager>();
    save._gameData = &context.gameData;
    save._beestockData = &context.beestockData;
    save._honeypumpData = &context.honeypumpData;
    save._productData = &context.productData;
    save._prestigeData = &context.prestigeData;
    save._statisticData = &context.statisticData;
    for (auto& g : context.generators) save._generatorListe.push_back(g.get());
    save._newGame = &context.content.newGame;
    save._siloShop = &context.content.silos;
    GameObject& world = scene.CreateObject("World");
    GameObject& cam = world.AddChild("Main Camera");
    cam.AddComponent<Camera>().panBounds = layout.panBounds;
    GameObject& ground = world.AddChild("Ground");
    if (layout.groundTile.x > 0 && layout.groundTile.y > 0) {
        // Tiles from the top left, as many as cover the size, the grid centred on the farm.
        const int across = static_cast<int>(std::ceil(layout.groundSize.x / layout.groundTile.x));
        const int down = static_cast<int>(std::ceil(layout.groundSize.y / layout.groundTile.y));
        const Vec2 t = layout.groundTile;
        for (int y = 0; y < down; ++y) {
            for (int x = 0; x < across; ++x) {
                const Vec2 at{(x - (across - 1) / 2.f) * t.x, ((down - 1) / 2.f - y) * t.y};
                Sprite(Positioned(ground, fmt::format("Tile{}_{}", x, y), at), layout.groundSprite, t, -100);
            }
        }
    } else {
        Sprite(ground, layout.groundSprite, layout.groundSize, -100);
    }
    GameObject& dressing = world.AddChild("Decorations");
    for (const Decoration& d : layout.decorations) {
        GameObject& o = Positioned(dressing, d.name, d.position);
        Sprite(o, d.sprite, d.size, d.sortOrder);
    }
    MakeSiloTappable(dressing, context, w);
    MakeBarnTappable(dressing, w);

    GameObject& pumps = world.AddChild("Honeypumps");
    auto& pumpCalc = managers.AddChild("HoneypumpCalculator").AddComponent<HoneypumpCalculator>();
    pumpCalc._gameData = &context.gameData;
    pumpCalc._honeypumpData = &context.honeypumpData;
    pumpCalc.GeneratorList = context.HoneypumpCalculatorList();
    for (size_t i = 0; i < layout.pumpSpawnPositions.size(); ++i) {
        pumpCalc.pumpSpawnPositions.push_back(Positioned(pumps, fmt::format("PumpPos{}", i), layout.pumpSpawnPositions[i]).handle());
    }
    pumpCalc.slotBaseTemplate = [sprite = layout.pumpSlotSprite, &data = context.honeypumpData](GameObject& parent) -> GameObject& {
        GameObject& o = parent.AddChild("PumpSlotBase");
        Sprite(o, sprite, {110, 60}, 1);
        // The tap target takes in the pump standing on the base.
        auto& box = o.AddComponent<BoxCollider>();
        box.size = {110, 130};
        box.offset = {0, -25};
        o.AddComponent<HoneyPumpSlott3d>()._honeyPumpData = &data;
        return o;
    };
    for (size_t k = 0; k < layout.pumpModels.size(); ++k) {
        pumpCalc.pumpModelTemplates.push_back(layout.pumpModels[k].empty()
                                                  ? Template{}
                                                  : ModelTemplate(fmt::format("Pump{}", k), layout.pumpModels[k], {90, 120}, 2, static_cast<int>(k)));
    }

    GameObject& stocks = world.AddChild("Beestocks");
    auto& stockCalc = managers.AddChild("BeestockCalculator").AddComponent<BeestockCalculator>();
    stockCalc._gameData = &context.gameData;
    stockCalc._beeStockData = &context.beestockData;
    stockCalc.GeneratorList = context.BeestockCalculatorList();
    ObjectHandle* pos[] = {&stockCalc.pos1, &stockCalc.pos2, &stockCalc.pos3, &stockCalc.pos4};
    ObjectHandle* rohr[] = {&stockCalc.rohr1, &stockCalc.rohr2, &stockCalc.rohr3, &stockCalc.rohr4};
    for (size_t i = 0; i < 4; ++i) {
        GameObject& pipe = Positioned(stocks, fmt::format("rohr{}", i + 1), layout.pipePositions[i]);
        Sprite(pipe, layout.pipeSprite, {40, 160}, 0);
        pipe.SetActive(false);
        *rohr[i] = pipe.handle();
        // The pedestal itself is the tap target: the models on it come and go with every redraw.
        GameObject& pedestal = Positioned(stocks, fmt::format("pos{}", i + 1), layout.stockPositions[i]);
        pedestal.AddComponent<BoxCollider>().size = {180, 200};
        pedestal.AddComponent<UiPodestTrigger>().slottId = static_cast<int>(i) + 1;
        *pos[i] = pedestal.handle();
    }
    for (size_t k = 0; k < layout.stockModels.size(); ++k) {
        stockCalc.stockModelTemplates.push_back(
            ModelTemplate(fmt::format("Beestock{}", k), layout.stockModels[k], {180, 200}, 2, static_cast<int>(k)));
    }

    BuildDropItems(world, context, w);
    BuildConveyor(world, w);
    BuildBees(world, stocks, context, w, layout);

    auto& gameManager = managers.AddChild("GameManager").AddComponent<GameManager>();
    gameManager._gameData = &context.gameData;
    gameManager._productData = &context.productData;
    gameManager._statisticData = &context.statisticData;

    auto& calculator = managers.AddChild("CalculatorManager").AddComponent<CalculatorManager>();
    calculator._gameData = &context.gameData;
    calculator._honeypumpData = &context.honeypumpData;
    calculator.GeneratorList = context.CalculatorManagerList();

    // After the rate calculation: it looks once the slot list has grown.
    auto& redraw = managers.AddChild("FarmRedraw").AddComponent<FarmRedraw>();
    redraw.pumps = &pumpCalc;
    redraw.stocks = &stockCalc;

    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    BuildCanvas(scene, context, canvas);

    // Reward texts float over the farm and the production button, under every page and bar.
    GameObject& texts = canvas.AddChild("CanvasForText");
    texts.AddComponent<RectTransform>().Stretch();
    if (GameObject* button = canvas.FindChild("ProduceButtonUi")) texts.SetSiblingIndex(button->SiblingIndex() + 1);

    if (GameObject* ads = scene.Find("InterstitialAd")) {
        if (GameObject* drops = world.FindChild("DropItems")) drops->GetComponent<ButterflyManager>()->interstitialAd = ads->GetComponent<InterstitialAd>();
    }
}

}  // namespace game
