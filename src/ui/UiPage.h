// UiPage: a page's entrance (fade in while its panel grows from 60 %, then its items pop in one
// after another) and its fade-out. Faded out, the page stays active but lets taps through.
#pragma once

#include <vector>

#include "engine/Easing.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Tween.h"

namespace engine {
class CanvasGroup;
}

class UiPage : public engine::Component {
public:
    using PageEvent = void();
    static inline engine::Event<> OnOpenPage{"UiPage.OnOpenPage"};
    static inline engine::Event<> OnClosePage{"UiPage.OnClosePage"};

    float fadeInTime = 1;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::ObjectHandle Panel;
    engine::Ease inEase = engine::TweenRunner::kDefaultEase;
    engine::Ease outEase = engine::TweenRunner::kDefaultEase;  // no transition applies it
    float ItemfadeInTime = 0.25f;
    float delayBetweenItem = 0.1f;
    std::vector<engine::ObjectHandle> items;

    void Awake() override;

    void FadeIn();
    void FadeOut();
    void InitData() {}

private:
    engine::Routine ItemsRoutine();
};
