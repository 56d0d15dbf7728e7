// The toast layer: the queue that stacks the alerts above the production button, the template
// of the game's toast with one row per alert kind, and the rules, watchers and bonus timer that
// post them.
#include <functional>

#include "engine/Ui.h"
#include "game/screens/CanvasParts.h"
#include "game/screens/ScreenRegistry.h"
#include "game/screens/UiBuild.h"
#include "notifications/AlerManager.h"
#include "notifications/NotificationAction.h"
#include "notifications/NotificationAlerts.h"
#include "notifications/NotificationsManager.h"
#include "notifications/PrestigeManager.h"
#include "notifications/PrettyNotificationRenderer.h"
#include "notifications/ProductManager.h"
#include "notifications/RewardManager.h"

namespace game {

using namespace engine;
using namespace ui;

namespace {

// One toast: a card and the gap to the next one (the stack has no spacing of its own).
constexpr float kToastWidth = 1000;
constexpr float kCardHeight = 216;
constexpr float kToastHeight = kCardHeight + 20;
constexpr float kRim = 6;
// Deeper than the rows' shadow: the toast floats above the page.
const engine::Color kShade = engine::Color::Rgba8(90, 50, 10, 110);

// Where the stack may stand: under the top bar, and above the production button even while a
// tap punches it (it stands 270 above the bottom edge, 340 tall, and grows 8 %), so a toast
// never covers the button or the bottom menu below it.
constexpr float kAreaTop = 290;
constexpr float kAreaBottom = kCanvasHeight - 270 - 340 * 1.08f - 12;

struct Kind {
    ObjectHandle PrettyNotificationRenderer::*row;
    const char* rowName;
    const char* icon;
    const char* marker;  // the icon's name; the alert rules look for it to avoid doubles
    const char* title;
    const char* hint;
    const char* action;  // button label, "" for none
    bool bonus;          // a gift: the green of the collect buttons
    void (NotificationAction::*run)();
};

const Kind kKinds[] = {
    {&PrettyNotificationRenderer::ButtonEmployee, "ButtonEmployee", "ui_bee", "MadeBee", "Your hives are nearly full",
     "Bigger bee stocks make room for more bees.", "Stocks", false, &NotificationAction::ExecuteEmployee},
    {&PrettyNotificationRenderer::ButtonHoneypump, "ButtonHoneypump", "ui_pump", "Honeypump", "The pumps are nearly at capacity",
     "Better pumps raise the honey capacity the gauge shows.", "Pumps", false, &NotificationAction::ExecuteHouse},
    {&PrettyNotificationRenderer::ButtonUpgradeProduct, "ButtonUpgradeProduct", "ui_products", "UpgradeProduct",
     "A finer honey is ready", "You have earned enough to switch products.", "Upgrade", false,
     &NotificationAction::UpgradeToNextProduct},
    {&PrettyNotificationRenderer::ButtonUpgradePrestige, "ButtonUpgradePrestige", "ui_prestige", "UpgradePrestige",
     "A nobler bee is within reach", "You have earned enough for the next prestige.", "Upgrade", false,
     &NotificationAction::UpgradeToNextPrestige},
    {&PrettyNotificationRenderer::ButtonGold, "ButtonGold", "ui_coin", "Icon", "Gold bonus!", "A bag of gold is waiting for you.",
     "Collect", true, &NotificationAction::ExecuteGold},
    {&PrettyNotificationRenderer::ButtonDiamant, "ButtonDiamant", "ui_diamond", "Icon", "Diamond bonus!",
     "A few diamonds are waiting for you.", "Collect", true, &NotificationAction::ExecuteDiamant},
    // No rule posts this kind; the row is there for the renderer's table.
    {&PrettyNotificationRenderer::ButtonEngeneer, "ButtonEngeneer", "ui_upgrades", "Icon", "New upgrades unlocked",
     "Your engineering points open more upgrades.", "", false, nullptr},
};

// Once used, a toast takes no more taps while it fades: they reach what lies under it. One that
// fades by itself can still be tapped to the end.
void Leave(Ref<PrettyNotificationRenderer> toast) {
    PrettyNotificationRenderer* r = toast.Get();
    if (!r) return;
    if (GameObject* container = r->gameObject().parent()) {
        if (auto* group = container->GetComponent<CanvasGroup>()) {
            group->interactable = false;
            group->blocksRaycasts = false;
        }
    }
    r->Dismiss();
}

GameObject& BuildToast(GameObject& parent, Ref<NotificationAction> action) {
    GameObject& root = Box(parent, "PrettyToast", {0, 0, kToastWidth, kToastHeight});
    auto& renderer = root.AddComponent<PrettyNotificationRenderer>();
    Ref<PrettyNotificationRenderer> self = &renderer;

    const Area at{0, 0, kToastWidth, kCardHeight};
    GameObject& shade = Node(root, "Shadow");
    StretchOver(shade, at.Inset(2, 12, 2, -10));
    Fill(shade, kShade, 40, false);
    // An amber rim: over a page the card would otherwise pass for one of its rows.
    GameObject& rim = Node(root, "Rim");
    StretchOver(rim, at);
    Fill(rim, colors::amber, 40, false);
    // The card catches taps, so none fall through to the farm or the page under it.
    GameObject& card = Box(root, "Card", at.Inset(kRim));
    Fill(card, colors::card, 40 - kRim);

    for (const Kind& k : kKinds) {
        GameObject& row = Box(card, k.rowName, Inside(card));
        renderer.*k.row = row.handle();
        Fill(Box(row, "IconPlate", {34, 42, 120, 120}), colors::creamDeep, 60, false);
        Icon(row, k.marker, k.icon, {46, 54, 96, 96});
        Label(row, "TitleTxt", {178, 18, 690, 60}, k.title, {.size = 40, .align = TextAlign::Left, .bold = true, .fit = true});
        Label(row, "HintTxt", {178, 88, 490, 100}, k.hint, {.size = 30, .color = colors::inkSoft, .align = TextAlign::Left, .wrap = true});
        if (*k.action) {
            auto run = k.run;
            const ButtonLook look{.plate = k.bonus ? colors::green : colors::amber, .label = k.action, .fontSize = 34};
            MakeButton(Box(row, "ActionButton", {684, 92, 280, 100}), look, [action, self, run] {
                if (NotificationAction* a = action.Get()) (a->*run)();
                Leave(self);
            });
        }
        row.SetActive(false);
    }

    GameObject& close = Box(card, "CloseButton", {884, 2, 100, 100});
    MakeButton(close, {.plate = Color{1, 1, 1, 0}}, [self] { Leave(self); });
    Icon(close, "Icon", "ui_close", Inside(close).Centre({60, 60}));
    return root;
}

// A page or popup fills the screen between the bars with buttons: the toasts step aside while
// one is open, so a tap meant for a buy button reaches it, and come back with the farm.
class ToastsStepAside : public Component {
public:
    void Start() override {
        // Every screen of the registry, the bee house and the settings too, which the
        // controller's lists leave out; all are built by now.
        for (const ScreenEntry& e : Screens()) {
            if (GameObject* root = gameObject().parent()->FindChild(e.name)) screens_.push_back(root->handle());
        }
    }
    // Screens open and close in frames of their own, which fade them in and out.
    float IdleFor() const override { return kIdleForever; }
    void Update(float) override {
        bool open = false;
        for (ObjectHandle h : screens_) open = open || (h.Get() && h.Get()->activeSelf());
        auto* group = gameObject().GetComponent<CanvasGroup>();
        group->alpha = open ? 0.f : 1.f;
        group->interactable = group->blocksRaycasts = !open;
    }

private:
    std::vector<ObjectHandle> screens_;
};

NotificationTemplate PrettyToastTemplate(NotificationAction& action) {
    Ref<NotificationAction> ref = &action;
    return {[ref](GameObject& parent) -> GameObject& { return BuildToast(parent, ref); }, {kToastWidth, kToastHeight}};
}

}  // namespace

void BuildToasts(const CanvasKit& kit) {
    GameContext& c = kit.context;
    // No picture of its own: taps between and beside the toasts reach the farm and the pages.
    GameObject& root = Box(kit.canvas, "Toasts", {(kCanvasWidth - kToastWidth) / 2, kAreaTop, kToastWidth, kAreaBottom - kAreaTop});

    root.AddComponent<CanvasGroup>();
    root.AddComponent<ToastsStepAside>();

    auto& action = Node(root, "NotificationAction").AddComponent<NotificationAction>(c.gameData, c.beestockData, kit.gui);

    auto& manager = root.AddComponent<NotificationsManager>();
    manager.corner = Corner::BottomRight;
    manager.maxVisibleNotificationsCount = 3;
    // A waiting toast is hidden, so its rule would post it again at the next check: the oldest
    // makes room instead.
    manager.queueNotifications = false;
    manager.awakeEffect = AwakeEffect::SlideIn;
    manager.dismissEffect = DismissEffect::FadeOut;
    manager.dismissTrigger = DismissTrigger::Timer;
    // Time to read a line and reach for the button on a phone.
    manager.dismissDelay = 6;
    manager.notificationsPanel = Node(root, "NotificationsPanel").rect();

    auto& alerts = Node(root, "NotificationAlerts").AddComponent<NotificationAlerts>();
    alerts.notificationsManager = &manager;
    alerts.feedbackAlert = FeedbackEffect{.name = "toastAlert", .sound = "chime"};
    alerts.feedbackBonus = FeedbackEffect{.name = "toastBonus", .sound = "coin"};
    alerts.prettyToastTemplate = PrettyToastTemplate(action);
    manager.defaultTemplate = alerts.prettyToastTemplate;

    auto& rules = Node(root, "AlerManager").AddComponent<AlerManager>(c.gameData);
    rules.notificationAlerts = &alerts;
    rules.TimeInterwal = 45;

    Node(root, "ProductManager").AddComponent<ProductManager>(c.gameData, c.productData).notificationAlerts = &alerts;
    Node(root, "PrestigeManager").AddComponent<PrestigeManager>(c.gameData, c.prestigeData).notificationAlerts = &alerts;
    auto& bonus = Node(root, "RewardManager").AddComponent<RewardManager>();
    bonus.notificationAlerts = &alerts;
    bonus.FirstRewarTimer = 180;
}

}  // namespace game
