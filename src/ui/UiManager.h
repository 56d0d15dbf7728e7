// UiManager: plays a feedback effect whenever a page fades in or out.
#pragma once

#include <optional>

#include "engine/Event.h"
#include "engine/Feedback.h"
#include "engine/GameObject.h"

class UiManager : public engine::Component {
public:
    std::optional<engine::FeedbackEffect> OnPageOpenFeadBack;
    std::optional<engine::FeedbackEffect> OnPageCloseFeadBack;

    void OnEnable() override;
    void OnDisable() override;

private:
    void PageOpened();
    void PageClosed();

    engine::ConnectionList connections_;  // held while enabled
};
