// Every CounterMax-th tapped butterfly shows an interstitial; the count survives a restart and a
// count left above a lowered CounterMax shows it on the next butterfly; ads-free shows none.
#include <algorithm>

#include "WorldFixture.h"
#include "engine/Log.h"
#include "core/PreferenceKeys.h"
#include "ui/InterstitialAd.h"
#include "world/Butterfly.h"
#include "world/ButterflyManager.h"

namespace {

struct Counting : worldtest::WorldScene {
    ButterflyManager* manager = nullptr;
    void Start(int counterMax) {
        NewScene();
        engine::GameObject& o = world->AddChild("DropItems");
        manager = &o.AddComponent<ButterflyManager>();
        manager->_gameData = &gameData;
        manager->CounterMax = counterMax;
        manager->interstitialAd = &o.AddComponent<InterstitialAd>("Interstitial_Android", "Interstitial_iOS");
        scene->Begin();
        Play(1.0 / 60);
    }
    // Taps `n` butterflies; the numbers of those that showed an interstitial.
    std::vector<int> Tap(int n) {
        std::vector<int> shown;
        for (int i = 1; i <= n; ++i) {
            engine::Log::StartCapture();
            Butterfly::OnButterflyKillE.Raise();
            const auto& lines = engine::Log::Captured();
            if (std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.find("Showing interestial Ad") != std::string::npos; })) {
                shown.push_back(i);
            }
            engine::Log::StopCapture();
        }
        return shown;
    }
    int Stored() const { return prefs->GetInt(PreferenceKeys::ButterflyCounter, -1); }
};

}  // namespace

TEST_F(Counting, EveryFifthButterflyShowsAnInterstitialAcrossRestarts) {
    Start(5);
    EXPECT_EQ(Tap(7), (std::vector<int>{5}));
    EXPECT_EQ(Stored(), 2);
    Start(5);  // the game starts again: two are counted already
    EXPECT_EQ(manager->Counter, 2);
    EXPECT_EQ(Tap(9), (std::vector<int>{3, 8}));
    EXPECT_EQ(Stored(), 1);
}

TEST_F(Counting, ACountAboveALoweredMaximumShowsOnTheNextButterfly) {
    prefs->SetInt(PreferenceKeys::ButterflyCounter, 9);
    Start(5);
    EXPECT_EQ(Tap(1), (std::vector<int>{1}));
    EXPECT_EQ(Stored(), 0);
}

TEST_F(Counting, AnAdsFreeGameCountsNothing) {
    gameData.isAdsFree = true;
    Start(1);
    EXPECT_TRUE(Tap(3).empty());
    EXPECT_EQ(Stored(), -1);
}

TEST_F(Counting, TheCountIsStoredWhenTheGameQuits) {
    Start(5);
    Tap(2);
    prefs->DeleteKey(PreferenceKeys::ButterflyCounter);
    scene->ApplicationQuit();
    EXPECT_EQ(Stored(), 2);
}
