// The save notice banner: notices waiting from the load show on the first frame, one at a time,
// each for a few seconds or until tapped, and the banner hides when none are left.
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/Ui.h"
#include "persistence/SaveManager.h"
#include "ui/SaveNoticeUi.h"

namespace {

struct SaveNoticeFixture : ::testing::Test {
    engine::Scene scene;
    SaveNoticeUi* ui = nullptr;
    engine::GameObject* panel = nullptr;
    engine::Text* text = nullptr;
    engine::Button* close = nullptr;
    void SetUp() override {
        SaveManager::PendingNotices() = {"first", "second"};
        auto& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        auto& holder = canvas.AddChild("SaveNotice");
        ui = &holder.AddComponent<SaveNoticeUi>();
        panel = &holder.AddChild("Panel");
        panel->AddComponent<engine::RectTransform>();
        text = &panel->AddChild("noticeTxt").AddComponent<engine::Text>();
        close = &panel->AddComponent<engine::Button>();
        panel->SetActive(false);
        ui->panel = panel->handle();
        ui->noticeTxt = text;
        ui->closeButton = close;
        scene.Begin();
    }
    void TearDown() override { SaveManager::PendingNotices().clear(); }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.1f) scene.Frame(0.1f);
    }
};

}  // namespace

TEST_F(SaveNoticeFixture, NoticesShowOneAtATimeThenTheBannerHides) {
    scene.Frame(0.016f);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(text->text, "first");
    close->onClick.Raise();  // a tap moves on
    EXPECT_EQ(text->text, "second");
    Run(SaveNoticeUi::kShowSeconds + 0.5f);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(ui->showing().empty());

    // A notice raised later (saving keeps failing) shows at once.
    SaveManager::PendingNotices().push_back("later");
    SaveManager::OnSaveNoticeE.Raise();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(text->text, "later");
}
