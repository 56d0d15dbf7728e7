// A bare canvas with a toast queue and a plain 400 x 120 toast whose renderer records its title,
// for the queue, its effects and the rules that post to it.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/Feedback.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "notifications/NotificationRenderer.h"
#include "notifications/NotificationsManager.h"

namespace toasttest {

// Lets tests tell toasts apart by title. The queue hands over the notification before the toast is
// enabled, so the title is already set when OnEnable records it.
struct TitleRenderer : NotificationRenderer {
    // Every toast that came on screen, in order; outlives the toasts.
    static inline std::vector<std::string> shown;
    std::string title;
    // Stays 0 while a toast waits hidden in the queue.
    int enables = 0;
    void SetNotification(NotificationsManager& m, const Notification& n) override {
        NotificationRenderer::SetNotification(m, n);
        title = n.title;
    }
    void OnEnable() override {
        ++enables;
        // A toast enabled twice is listed twice, so comparing the whole list also catches a
        // repeated showing.
        shown.push_back(title);
    }
};

// Used both for the rect and for the size the template declares, so the two cannot drift apart.
inline constexpr engine::Vec2 kToast{400, 120};

inline NotificationTemplate PlainToast() {
    return {[](engine::GameObject& parent) -> engine::GameObject& {
                engine::GameObject& root = parent.AddChild("Toast");
                root.AddComponent<engine::RectTransform>().Place({0, 0}, {0, 0}, kToast, {0, 0});
                root.AddComponent<TitleRenderer>();
                // Gives tests an object below the toast's root, for removal by something deep
                // inside it.
                root.AddChild("Inner").AddComponent<engine::RectTransform>();
                return root;
            },
            kToast};
}

// A test calls Build, posts with Add and steps frames by hand. The scene owns what the raw
// pointers refer to, so they dangle after scene.reset() until the next Build. The random source
// and feedback are declared before the scene, which holds pointers to them, and so outlive it.
struct ToastFixture : ::testing::Test {
    engine::Random random{7};
    engine::Feedback feedback;
    std::unique_ptr<engine::Scene> scene;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* panel = nullptr;
    NotificationsManager* manager = nullptr;

    // Builds the canvas and the queue; `configure` sets the queue up before it wakes.
    void Build(const std::function<void(NotificationsManager&)>& configure = {}) {
        // The list is static and would otherwise carry over titles from an earlier Build or test.
        TitleRenderer::shown.clear();
        engine::Platform platform;
        platform.random = &random;
        platform.feedback = &feedback;
        scene = std::make_unique<engine::Scene>(platform);
        scene->System<engine::UiLayout>();
        canvas = &scene->CreateObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        panel = &canvas->AddChild("Panel");
        panel->AddComponent<engine::RectTransform>();
        manager = &canvas->AddChild("Toasts").AddComponent<NotificationsManager>();
        // Panel and template are set before the scene begins, because the queue takes its size and
        // sets up its panel as it wakes.
        manager->notificationsPanel = panel->rect();
        manager->defaultTemplate = PlainToast();
        if (configure) configure(*manager);
        BeforeBegin();
        scene->Begin();
    }
    // Runs after `configure`, with canvas, panel and queue in place, so that what a derived
    // fixture adds wakes together with them.
    virtual void BeforeBegin() {}
    void TearDown() override {
        scene.reset();
        // Checked only once the scene is gone: a listener still registered now has outlived its
        // object.
        EXPECT_TRUE(engine::EventBase::NonEmptyEvents().empty());
    }

    // The container of the newest toast.
    engine::GameObject& Add(const std::string& title) {
        manager->AddNotification({title, "", {}});
        // New containers go last in the panel, a hidden waiting one included.
        return panel->child(panel->childCount() - 1);
    }
    static TitleRenderer& RendererOf(const engine::GameObject& container) {
        // The `true` includes inactive objects; without it a waiting toast would give null.
        return *container.GetComponentInChildren<TitleRenderer>(true);
    }
    static engine::GameObject& ToastOf(const engine::GameObject& container) { return container.child(0); }

    std::vector<std::string> Visible() const {
        std::vector<std::string> out;
        // A dead handle still listed shows up as an entry and fails the comparison instead of
        // being skipped.
        for (const engine::ObjectHandle& h : manager->notifications) out.push_back(h.Alive() ? RendererOf(*h.Get()).title : "<gone>");
        return out;
    }
    std::vector<std::string> Waiting() const {
        std::vector<std::string> out;
        for (const engine::ObjectHandle& h : manager->Queued()) out.push_back(h.Alive() ? RendererOf(*h.Get()).title : "<gone>");
        return out;
    }
    // Titles of the toasts on screen, top to bottom.
    std::vector<std::string> OnScreen() const {
        std::vector<std::string> out;
        for (auto& c : panel->children()) {
            // An object marked for destruction can still be among the children.
            if (c->activeSelf() && !c->destroying()) out.push_back(RendererOf(*c).title);
        }
        return out;
    }
    void Frames(int n, float dt = 1.f / 60) {
        for (int i = 0; i < n; ++i) scene->Frame(dt);
    }
    void Run(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }
    // Seconds of 60 fps frames until `done`, at most `limit`.
    float Until(const std::function<bool()>& done, float limit = 30) {
        int frames = 0;
        // The condition is tested before each frame, so one already met gives 0. If it is never
        // met, the default limit ends the loop after 1800 frames and 30 is returned.
        while (!done() && frames < limit * 60) {
            scene->Frame(1.f / 60);
            ++frames;
        }
        return frames / 60.f;
    }
};

}  // namespace toasttest
