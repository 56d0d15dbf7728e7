// TextObj: the floating reward text over a tapped butterfly or speed car; lives 0.75 seconds.
#pragma once

#include <optional>
#include <string>

#include "engine/Feedback.h"
#include "engine/GameObject.h"

namespace engine {
class Text;
}

class TextObj : public engine::Component {
public:
    engine::Ref<engine::Text> rewardText;
    std::optional<engine::FeedbackEffect> feedback;  // played when the text vanishes
    float elapsedTime = 0.75f;                       // seconds of life left

    void SetRewardText(const std::string& rewardTxt);
    void Update(float dt) override;
    float IdleFor() const override;

private:
    bool gone_ = false;
};
