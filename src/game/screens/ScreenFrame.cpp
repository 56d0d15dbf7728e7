#include "game/screens/ScreenFrame.h"

#include <string>

#include "engine/Ui.h"
#include "engine/WorldCover.h"
#include "game/screens/UiBuild.h"
#include "ui/PopUpPage.h"
#include "ui/PopUpPanel.h"
#include "ui/ScreenTransition.h"
#include "ui/UiPage.h"

namespace game {

namespace {

using namespace engine;
using namespace ui;

constexpr float kPageFade = 0.35f;   // a phone page should not take the default second
constexpr float kPopUpStays = 1e6f;  // popups wait for the player; their exit timer never fires
constexpr float kTitleStrip = 130;

// The title strip across the top of a page or popup panel, with its close control.
void Header(GameObject& panel, const Area& strip, const std::string& title, ScreenTransition* close) {
    Fill(Box(panel, "Header", strip), colors::honey, 48);
    Row across(strip.Inset(40, 0, 30, 0), 40);
    const Area closeAt = across.Last(90).Centre({90, 90});
    Label(panel, "TitleTxt", across.Rest().Inset(0, 18, 0, 16), title, {.size = 60, .align = TextAlign::Left, .bold = true});
    if (close) {
        GameObject& button = Box(panel, "CloseButton", closeAt);
        MakeButton(button, {.plate = Color{1, 1, 1, 0}}, [close] { close->Close(); });
        Icon(button, "Icon", "ui_close", Inside(button));
    }
}

// A page between the top bar and the bottom menu; the page itself grows as it fades in.
ScreenBody PageFrame(const CanvasKit& kit, const ScreenEntry& entry) {
    GameObject& root = Node(kit.canvas, entry.name);
    StretchOver(root, Inside(kit.canvas).Inset(28, 300, 28, 250));
    Fill(root, colors::cream, 48);
    auto& group = root.AddComponent<CanvasGroup>();
    auto& page = root.AddComponent<UiPage>();
    page.fadeInTime = kPageFade;
    page.canvasGroup = &group;
    page.Panel = root.handle();
    page.inEase = Ease::OutBack;
    page.outEase = Ease::InQuad;
    auto& transition = root.AddComponent<ScreenTransition>();
    // Open, it hides the farm but for its edges: the farm's motion may rest meanwhile.
    root.AddComponent<WorldCover>();
    Stack down(Inside(root), 20);
    Header(root, down.Next(kTitleStrip), entry.title, &transition);
    if (*entry.hint) {
        Label(root, "HintTxt", down.Next(80).Inset(40, 0, 40, 0), entry.hint,
              {.size = 34, .color = colors::inkSoft, .align = TextAlign::Left, .wrap = true});  // two lines
    }
    return {kit, root, root, down.Rest(), &page, transition};
}

// A modal over a dimmed screen; its panel springs in once the dimming has faded in.
ScreenBody PopUpFrame(const CanvasKit& kit, const ScreenEntry& entry) {
    GameObject& root = Node(kit.canvas, entry.name);
    StretchOver(root, Inside(kit.canvas));
    auto& background = Fill(root, colors::dim);
    auto& group = root.AddComponent<CanvasGroup>();
    auto& page = root.AddComponent<PopUpPage>();
    GameObject& panel = Node(root, "Panel");
    // Centred a little below the middle, pivoting on its centre so that it springs from there.
    panel.rect()->Place({0.5f, 0.5f}, {0, 40}, entry.size);
    Fill(panel, colors::cream, 56);
    auto& spring = panel.AddComponent<UiSystem::PopUpPanel>();
    spring._transform = panel.handle();
    spring._appearTime = kPopUpStays;
    page._background = &background;
    page._canvasGroup = &group;
    page._panel = &spring;
    auto& transition = root.AddComponent<ScreenTransition>();
    // The farm shows dimmed behind it, held still like under a page: nothing there is for the
    // player while the popup waits for an answer.
    root.AddComponent<WorldCover>();
    Stack down(Inside(panel), 20);
    Header(panel, down.Next(kTitleStrip), entry.title, entry.closeButton ? &transition : nullptr);
    return {kit, root, panel, down.Rest(), nullptr, transition};
}

}  // namespace

GameObject& BuildScreen(const CanvasKit& kit, const ScreenEntry& entry) {
    ScreenBody body = entry.kind == ScreenKind::Page ? PageFrame(kit, entry) : PopUpFrame(kit, entry);
    if (entry.body) entry.body(body);
    const bool modal = entry.kind == ScreenKind::PopUp;
    // A popup without a field opens itself: the controller leaves it to its component.
    if (!modal || entry.slot) kit.gui.AddScreen({entry.name, body.root.handle(), entry.slot, modal, entry.page, entry.opened});
    // The controller closes the screens it knows when it wakes; one that opens itself starts
    // closed, or it would catch every tap before its first opening.
    if (!entry.slot) body.root.SetActive(false);
    return body.root;
}

void BuildScreens(const CanvasKit& kit, ScreenKind kind) {
    for (const ScreenEntry& e : Screens()) {
        if (e.kind == kind) BuildScreen(kit, e);
    }
}

GameObject& PageList(const ScreenBody& b) { return PageList(b, b.area.Inset(24, 0, 24, 30)); }

GameObject& PageList(const ScreenBody& b, const Area& at) {
    return ScrollList(b.panel, "ScrollView", at, {.paddingTop = 10, .paddingBottom = 10});
}

GameObject& PopUpList(const ScreenBody& b) { return ScrollList(b.panel, "ScrollView", b.area.Inset(30, 0, 30, 40), {}); }

GameObject& OfferList(const ScreenBody& b, float margin) {
    GameObject& list = PopUpList(b);
    if (auto* layout = list.GetComponent<VerticalLayoutGroup>()) {
        layout->spacing = 0;
        layout->paddingTop = margin;
        layout->paddingBottom = margin;
    }
    return list;
}

GameObject& OfferEndRow(GameObject& list, float width, float height, const std::string& longest) {
    GameObject& row = ListRow(list, "EndRow", height);
    const Area at = Area{0, 0, width, height}.Inset(0, 10, 0, 30);
    GameObject& plate = Node(row, "Plate");
    StretchOver(plate, at);
    Fill(plate, colors::creamDeep, 36);
    Label(row, "EndTxt", at.Inset(40, 0, 40, 0), longest, {.size = 34, .color = colors::inkSoft, .wrap = true, .term = false});
    return row;
}

Button& WideButton(GameObject& panel, std::string name, const Area& at, Color c, std::string label, std::function<void()> onClick) {
    return MakeButton(Box(panel, std::move(name), at), {.plate = c, .label = std::move(label), .fontSize = 52}, std::move(onClick));
}

Area AmountChip(GameObject& panel, const std::string& name, const std::string& sprite, const Area& chip) {
    GameObject& plate = Box(panel, name + "Chip", chip);
    Fill(plate, colors::creamDeep, 40);
    Row across(chip.Inset(24, 10, 20, 10), 16);
    Icon(plate, "Icon", sprite, across.Next(100).Centre({100, 100}).In(chip));
    return across.Rest();
}

}  // namespace game
