#include "game/FarmScene.h"

#include "engine/Ui.h"
#include "engine/World.h"

namespace game {

void BuildFarmScene(engine::Scene& scene, GameContext&) {
    using namespace engine;
    GameObject& world = scene.CreateObject("World");
    GameObject& cam = world.AddChild("Main Camera");
    cam.AddComponent<Camera>();
    GameObject& ground = world.AddChild("Ground");
    auto& sr = ground.AddComponent<SpriteRenderer>();
    sr.sprite = "ground";
    sr.size = {2400, 2400};
    sr.sortOrder = -100;

    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    GameObject& title = canvas.AddChild("TitleTxt");
    title.AddComponent<RectTransform>().Place({0.5f, 0}, {0, 120}, {900, 120});
    auto& t = title.AddComponent<Text>();
    t.text = "Bee Farm";
    t.fontSize = 80;
    t.bold = true;
}

}  // namespace game
