#include "engine/Ui.h"
#include "game/screens/CanvasParts.h"
#include "game/screens/ScreenRegistry.h"
#include "game/screens/UiBuild.h"
#include "ui/SaveNoticeUi.h"

namespace game {

using namespace engine;
using namespace ui;

void BuildSaveNotice(const CanvasKit& kit) {
    // Just under the top bar, clear of the production button and the bottom menu.
    GameObject& holder = Box(kit.canvas, "SaveNotice", {0, 0, kCanvasWidth, kCanvasHeight});
    auto& notice = holder.AddComponent<SaveNoticeUi>();
    Binder bind(notice, kit.wiring);
    GameObject& panel = bind.Bind(notice.panel, holder, "panel", {40, 292, kCanvasWidth - 80, 230});
    Fill(panel, colors::card, 36);
    Fill(Box(panel, "Band", {0, 0, 18, 230}), colors::amber, 9, false);
    // The whole banner is the button: a tap anywhere moves to the next notice.
    Fill(bind.Bind(notice.closeButton, panel, "closeButton", Inside(panel), ButtonLook{}).gameObject(), colors::clear);
    Icon(panel, "CloseIcon", "ui_close", {kCanvasWidth - 80 - 96, 24, 64, 64});
    bind.Bind(notice.noticeTxt, panel, "noticeTxt", Inside(panel).Inset(44, 20, 110, 20), "",
              {.size = 36, .color = colors::ink, .align = TextAlign::Left, .wrap = true, .term = false});
    panel.SetActive(false);
}

}  // namespace game
