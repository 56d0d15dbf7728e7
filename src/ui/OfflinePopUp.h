// OfflinePopUp: reports the money and bees made while the game was away (or in a time warp) and
// lets the player collect the money once more. It says how long the player was away, how much
// of it the silos kept, and what one more silo would have added, with the way to buy it.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/Event.h"
#include "engine/Feedback.h"
#include "engine/GameObject.h"

class GameData;
class RewardedAdsButton;
class SiloShop;
namespace engine {
class Button;
class Text;
}  // namespace engine

class OfflinePopUp : public engine::Component {
public:
    OfflinePopUp() = default;
    explicit OfflinePopUp(GameData& data) : gameData(&data) {}

    GameData* gameData = nullptr;
    engine::Ref<engine::Text> Money;
    engine::Ref<engine::Text> Employee;
    std::optional<engine::FeedbackEffect> feedbacks;
    double money = 0;
    engine::Ref<RewardedAdsButton> rewButton;  // optional until the ad offer exists
    engine::Ref<engine::Text> awayTxt;  // how long, and how much of it counted
    engine::Ref<engine::Text> siloTxt;  // what the silos kept, and one more would add
    // Shown beside "one more silo would have…" while a silo is for sale: collects and opens the
    // silo page.
    engine::Ref<engine::Button> siloButton;
    const SiloShop* shop = nullptr;

    void Init(double money, double employee);
    // The replay has already credited the money; collecting credits it a second time.
    void Collect();
    void CollectAndShowSilos();

    // A time warp is reported by the same popup, in the same frame as the warp; the report then
    // names the warp instead of the time away.
    void NoteTimeWarp(int hours);

    // Listens for time warps while the popup itself is closed.
    class WarpWatch : public engine::Component {
    public:
        explicit WarpWatch(OfflinePopUp& popUp) : popUp_(&popUp) {}
        void OnEnable() override;
        void OnDisable() override;

    private:
        void OnWarp(int hours);
        engine::Ref<OfflinePopUp> popUp_;
        engine::ConnectionList connections_;  // held while enabled
    };

private:
    void Explain();
    int warpHours_ = 0;
    uint64_t warpFrame_ = UINT64_MAX;
};
