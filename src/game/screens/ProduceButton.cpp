#include "engine/Ui.h"
#include "game/screens/CanvasParts.h"
#include "game/screens/UiBuild.h"
#include "ui/ProduceButtonUi.h"

namespace game {

using namespace engine;
using namespace ui;

void BuildProduceButton(engine::Scene& /*scene*/, GameContext& context, engine::GameObject& parent, ui::Wiring* wiring) {
    constexpr float kSize = 340;
    GameObject& root = Node(parent, "ProduceButtonUi");
    // Bottom centre, clear of the 230-unit bottom menu; the tap's punch grows it from there.
    root.rect()->Place({0.5f, 1}, {0, -270}, {kSize, kSize}, {0.5f, 1});
    Button& button = MakeButton(root, {});
    auto& ui = root.AddComponent<ProduceButtonUi>(context.gameData, context.prestigeData);
    ui.feedback_OK = engine::FeedbackEffect{.name = "produceOK", .sound = "pop", .punch = 0.08f};
    ui.feedback_Error = engine::FeedbackEffect{.name = "produceError", .sound = "error"};
    Binder bind(ui, wiring);
    const Area ring = Inside(root);

    // A ring sprite: the radial fill cuts the picture, so the gauge runs round the plate.
    // The rings carry their colours in the pictures: a tinted or faded copy of a large sprite
    // is several times dearer to draw in software than a plain one.
    const ImageLook plain{.catches = true, .keepAspect = false};
    ImageLook track = plain;
    track.sprite = "dev_gauge_track";
    Picture(Box(root, "GaugeTrack", ring), track);
    ImageLook gauge = plain;
    gauge.sprite = "dev_gauge_fill";
    Image& fill = bind.Bind(ui.SliderImage, root, "SliderImage", ring, gauge);
    fill.filled = true;
    fill.fillMethod = FillMethod::Radial360;
    fill.fillOrigin = 0;

    const Area plateAt = ring.Inset(34);
    ImageLook plate = plain;
    plate.sprite = "dev_produce_plate";
    plate.radius = plateAt.w / 2;
    bind.Bind(ui.EmployeeImageBG, root, "EmployeeImageBG", plateAt, plate);

    // The bee sits a little above the middle, clear of the amount tag.
    const PrestigeLevel* first = context.prestigeData.prestigeLevelList.empty() ? nullptr : &context.prestigeData.prestigeLevelList.front();
    bind.Bind(ui.EmployeeImage, root, "EmployeeImage", ring.Inset(0, 0, 0, 32).Centre({210, 210}), {.sprite = first ? first->sprite : std::string()});

    // The amount tag hangs over the ring's lower edge.
    const Area tag = Area{ring.x, ring.bottom() - 64, ring.w, 70}.Centre({190, 70});
    bind.Bind(ui.AmoutPerClick, root, "AmoutPerClick", tag, "+1",
              {.size = 44, .color = colors::white, .bold = true, .term = false, .plate = Color::Rgba8(92, 54, 22, 235), .plateRadius = 35});

    ui.Hold(button.onClick.Subscribe(&ui, &ProduceButtonUi::ProduceEmployee));
}

}  // namespace game
