/*
 * Poses bees, honey and coin afresh each frame from the ad service's play time, ignoring the
 * frame's own delta, so no error builds up; only the captioned part is remembered.
 */
#include "ui/AdVideoClip.h"

#include <algorithm>
#include <cmath>

#include "engine/AdService.h"
#include "engine/Scene.h"
#include "engine/Ui.h"

// 12 of 30 seconds gives 1.2, so part 1; at 30 the clamp turns 3 into 2, the last caption. A zero
// length also gives the last part.
int AdVideoClip::PartAt(float seconds, float length) {
    if (!(length > 0)) return kParts - 1;
    return std::clamp(static_cast<int>(seconds / length * kParts), 0, kParts - 1);
}

void AdVideoClip::Update(float) {
    const engine::AdService* ads = engine::AdService::Of(scene());
    if (!ads) return;
    const float t = ads->secondsShown();
    const float length = ads->timing.videoSeconds;
    const float partLength = length / kParts;

    for (const FlyingBee& b : bees) {
        engine::GameObject* o = b.bee.Get();
        if (!o) continue;
        // The remainder restarts the crossing: start 0.5 after 6 seconds at 3 a crossing is 2.5,
        // so halfway.
        const float way = std::fmod(b.start + t / beeSeconds, 1.f);
        const float bob = std::sin(way * 6.2831853f * 2) * 22;
        o->rect()->anchoredPosition = {b.from.x + (b.to.x - b.from.x) * way, b.from.y + (b.to.y - b.from.y) * way + bob};
    }
    if (engine::Image* level = honey.Get()) {
        level->fillAmount = partLength > 0 ? engine::Clamp01((t - partLength) / partLength) : 1;
    }
    if (engine::GameObject* o = coin.Get()) {
        // Grows past its size and settles, in half a second.
        const float k = engine::Clamp01((t - 2 * partLength) / 0.5f);
        // Peaks at 1.2 when k is 0.7, then eases back to 1.
        const float s = k <= 0 ? 0 : k < 0.7f ? k / 0.7f * 1.2f : 1.2f - (k - 0.7f) / 0.3f * 0.2f;
        o->transform.localScale = engine::Vec3{s, s, 1};
    }
    const int part = PartAt(t, length);
    // Starting from -1 makes the first frame set a caption too.
    if (part != shownPart_) {
        shownPart_ = part;
        if (engine::Text* c = caption.Get()) c->SetTerm(scene().platform().localization, captions[part]);
    }
}
