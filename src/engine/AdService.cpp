/*
 * Plays the part of an ad network inside the game: requests wait in queues with a due time on the
 * service's own clock, and videos and banners are drawn as an overlay in the bound scene.
 * Initialize, Load and LoadBanner only queue; Advance, called once a frame by the bound scene's
 * AdServiceRunner, moves the clock, settles what is due and calls the listeners. Requests made
 * before initialisation ends are parked until it succeeds or fails. Show uses up one loaded ad,
 * and the showing then lasts until Finish, whatever the length of the video. Loaded ads and
 * pending requests outlive a change of scene; the overlay does not.
 */
#include "engine/AdService.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Ui.h"

namespace engine {

namespace {

// Frame times summed in doubles miss a due time by a hair; half a millisecond is far below a frame.
constexpr double kDueSlack = 5e-4;

// The empty text is refused separately because all_of is true for it. The unsigned char matters:
// isdigit is undefined for a negative char, which a byte of a non-ASCII text may be.
bool AllDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// A listener is kept as a bare pointer, which says nothing about whether its object still exists.
// The token taken from it at request time expires with the object, so every delayed call asks here
// first.
template <class L>
bool Live(L* listener, const std::weak_ptr<char>& life) {
    return listener && !life.expired();
}

GameObject& Element(GameObject& parent, const char* name) {
    GameObject& o = parent.AddChild(name);
    o.AddComponent<RectTransform>();
    return o;
}

// The label stretches over its parent, so callers give position and size to the parent element and
// not to the text.
Text& Label(GameObject& parent, const char* name, float size, Color color, bool bold = false) {
    GameObject& o = Element(parent, name);
    o.rect()->Stretch();
    auto& t = o.AddComponent<Text>();
    t.fontSize = size;
    t.color = color;
    t.bold = bold;
    return t;
}

// A label showing `term` in the player's language, its font shrunk to fit `width`; it keeps the
// term, so a change of language turns it over.
Text& TermLabel(Scene& scene, GameObject& parent, const char* name, const char* term, float size, float width, Color color) {
    Text& t = Label(parent, name, size, color, true);
    t.fitWidth = width;
    t.fitSize = size;
    t.SetTerm(scene.platform().localization, term);
    return t;
}

// `term` in the player's language with `value` in its "{0}".
std::string WithValue(const Scene* scene, const char* term, const std::string& value) {
    // Without a scene or a localization the term itself is the text, which is why terms are
    // written as readable English. "The video ends in {0} s" with "3" gives "The video ends in 3
    // s"; a text without "{0}" stays as it is.
    const Localization* loc = scene ? scene->platform().localization : nullptr;
    std::string text = loc ? loc->Translate(term) : term;
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

}  // namespace

// The switches here have no default: Unknown and values outside the enumeration both fall through
// to the last return.
const char* ToString(AdsInitializationError e) {
    switch (e) {
        case AdsInitializationError::InternalError: return "INTERNAL_ERROR";
        case AdsInitializationError::InvalidArgument: return "INVALID_ARGUMENT";
        case AdsInitializationError::Unknown: break;
    }
    return "UNKNOWN";
}

const char* ToString(AdsLoadError e) {
    switch (e) {
        case AdsLoadError::NotInitialized: return "NOT_INITIALIZED";
        case AdsLoadError::InitializeFailed: return "INITIALIZE_FAILED";
        case AdsLoadError::InternalError: return "INTERNAL_ERROR";
        case AdsLoadError::InvalidArgument: return "INVALID_ARGUMENT";
        case AdsLoadError::NoFill: return "NO_FILL";
        case AdsLoadError::Unknown: break;
    }
    return "UNKNOWN";
}

const char* ToString(AdsShowError e) {
    switch (e) {
        case AdsShowError::NotInitialized: return "NOT_INITIALIZED";
        case AdsShowError::NotReady: return "NOT_READY";
        case AdsShowError::VideoPlayerError: return "VIDEO_PLAYER_ERROR";
        case AdsShowError::InvalidArgument: return "INVALID_ARGUMENT";
        case AdsShowError::AlreadyShowing: return "ALREADY_SHOWING";
        case AdsShowError::InternalError: return "INTERNAL_ERROR";
        case AdsShowError::Unknown: break;
    }
    return "UNKNOWN";
}

const char* ToString(AdsShowCompletionState s) {
    switch (s) {
        case AdsShowCompletionState::Skipped: return "SKIPPED";
        case AdsShowCompletionState::Completed: return "COMPLETED";
        case AdsShowCompletionState::Unknown: break;
    }
    return "UNKNOWN";
}

// Runners belong to scenes and may outlive the service. Clearing their pointer keeps their
// destructor and their frames from reaching into a service that is gone.
AdService::~AdService() {
    for (AdServiceRunner* r : runners_) r->service_ = nullptr;
}

// The runner is asked for only for its effect: once attached to the scene it binds the service to
// it and feeds it frames. Null when the platform has no ad service.
AdService* AdService::Of(Scene& scene) {
    AdService* ads = scene.platform().ads;
    if (!ads) return nullptr;
    scene.System<AdServiceRunner>();
    return ads;
}

// Binding the same scene again changes nothing, so a video under way goes on. For another scene
// the overlay handles and the showing are dropped without calling a listener, while loaded units
// and queues stay.
void AdService::Bind(Scene& scene) {
    if (scene_ == &scene) return;
    // Whatever the previous scene showed went down with it.
    scene_ = &scene;
    ui_ = {};
    showing_ = {};
    banner_.shown = false;
}

// When scenes change over, the new one may bind before the old one's runner is destroyed. The
// check keeps that late Unbind from tearing down the new scene's overlay.
void AdService::Unbind(Scene& scene) {
    if (scene_ != &scene) return;
    scene_ = nullptr;
    ui_ = {};
    showing_ = {};
    banner_.shown = false;
}

void AdService::Forget(AdServiceRunner& runner) { std::erase(runners_, &runner); }

// --- initialisation --------------------------------------------------------------------------

void AdService::Initialize(std::string gameId, bool testMode, AdsInitializationListener* listener) {
    // The outcome is settled here but reported only by Advance, after initializeSeconds, so the
    // listener is never called from inside Initialize. The first check that fails decides the
    // error: test mode, then the game id, then the simulated failure.
    PendingInit p{listener, listener ? listener->lifeToken() : std::weak_ptr<char>(), now_ + timing.initializeSeconds,
                  true, AdsInitializationError::Unknown, {}};
    if (!testMode) {
        p.ok = false;
        p.error = AdsInitializationError::InvalidArgument;
        p.message = "this service only runs in test mode";
    } else if (!AllDigits(gameId)) {
        p.ok = false;
        p.error = AdsInitializationError::InvalidArgument;
        p.message = fmt::format("\"{}\" is not a game id", gameId);
    } else if (failInitialization) {
        p.ok = false;
        p.error = AdsInitializationError::InternalError;
        p.message = "simulated initialisation failure";
    }
    Log::Infof("AdService: initialising game {} (test mode {})", gameId, testMode);
    if (p.ok) gameId_ = std::move(gameId);
    // A service that is already initialised stays so during another attempt, and its ads can still
    // be shown. After a failure the state returns to Running, so new loads are parked again.
    if (state_ != InitState::Done) state_ = InitState::Running;
    inits_.push_back(std::move(p));
}

// A negative due marks a request parked before initialisation ended. Its loading time starts now,
// not when it was asked for: with a clock at 2 s and loadSeconds at 1, it falls due at 3 s.
void AdService::StartQueuedLoads() {
    for (auto& l : loads_) {
        if (l.due < 0) l.due = now_ + timing.loadSeconds;
    }
    for (auto& b : bannerLoads_) {
        if (b.due < 0) b.due = now_ + timing.loadSeconds;
    }
}

// Parked requests fall due at once, so the loading steps later in the same Advance report them as
// failed. The comma keeps both assignments under the one if.
void AdService::FailQueuedLoads() {
    for (auto& l : loads_) {
        if (l.due < 0) l.due = now_, l.initFailed = true;
    }
    for (auto& b : bannerLoads_) {
        if (b.due < 0) b.due = now_, b.initFailed = true;
    }
}

// --- loading ---------------------------------------------------------------------------------

void AdService::Load(std::string adUnitId, AdsLoadListener* listener) {
    for (const auto& l : loads_) {
        // The same unit asked for again by the same listener is one request while the first is
        // pending. An expired token does not count as the same listener, since a new object may
        // have been given the old address.
        if (l.unit == adUnitId && l.listener == listener && (!listener || !l.life.expired())) return;
    }
    // The due time of -1 parks the request; the two lines below replace it when initialisation has
    // already succeeded or failed.
    PendingLoad p{std::move(adUnitId), listener, listener ? listener->lifeToken() : std::weak_ptr<char>(), -1};
    if (state_ == InitState::Done) p.due = now_ + timing.loadSeconds;
    if (state_ == InitState::Failed) p.due = now_, p.initFailed = true;
    loads_.push_back(std::move(p));
}

// Ads of one unit are counted, one for each load that succeeded. Looking up with find leaves
// unknown units out of the map.
int AdService::ReadyCount(std::string_view adUnitId) const {
    auto it = ready_.find(adUnitId);
    return it == ready_.end() ? 0 : it->second;
}

// --- showing ---------------------------------------------------------------------------------

void AdService::FailShow(AdsShowListener* listener, const std::string& unit, AdsShowError error, const std::string& message) {
    // Unlike a failed load, a refused show is reported at once, from inside the caller's own call
    // to Show.
    Log::Warnf("AdService: cannot show {}: {} - {}", unit, ToString(error), message);
    if (listener) listener->OnShowFailure(unit, error, message);
}

// Every refusal comes before the count is touched, so a refused show costs no loaded ad.
// AlreadyShowing also covers a video that has ended but has not been closed yet.
void AdService::Show(std::string adUnitId, AdsShowListener* listener) {
    if (state_ != InitState::Done) return FailShow(listener, adUnitId, AdsShowError::NotInitialized, "the service is not initialised");
    if (showing_.active) return FailShow(listener, adUnitId, AdsShowError::AlreadyShowing, "another ad is showing");
    if (adUnitId.empty()) return FailShow(listener, adUnitId, AdsShowError::InvalidArgument, "no ad unit given");
    if (!scene_) return FailShow(listener, adUnitId, AdsShowError::InternalError, "no scene to show the video in");
    auto it = ready_.find(adUnitId);
    if (it == ready_.end() || it->second <= 0) {
        return FailShow(listener, adUnitId, AdsShowError::NotReady, "no ad of this unit has been loaded");
    }
    // The ad is used up as it starts, even if the player skips it. With two loaded, the first show
    // leaves 1 and the second removes the entry.
    if (--it->second == 0) ready_.erase(it);

    showing_ = {};
    showing_.active = true;
    showing_.unit = adUnitId;
    showing_.listener = listener;
    if (listener) showing_.life = listener->lifeToken();
    // The overlay may have to be built first, and the countdown and visibility are then drawn from
    // the fresh showing_. The listener hears of the start last, when everything is in place.
    EnsureOverlay();
    UpdateCountdown();
    RefreshOverlay();
    BringOverlayToFront();
    Log::Infof("AdService: showing {}", adUnitId);
    if (Live(listener, showing_.life)) listener->OnShowStart(adUnitId);
}

float AdService::secondsLeft() const {
    if (!showing_.active) return 0;
    return std::max(0.f, timing.videoSeconds - static_cast<float>(showing_.elapsed));
}

// Ends the showing from outside the overlay's own buttons, with any outcome; false when no ad is
// showing.
bool AdService::EndShowing(Outcome outcome) {
    if (!showing_.active) return false;
    Finish(outcome);
    return true;
}

// A click is only reported; the video keeps running and its outcome stays open.
bool AdService::ClickAd() {
    if (!showing_.active) return false;
    if (Live(showing_.listener, showing_.life)) showing_.listener->OnShowClick(showing_.unit);
    return true;
}

void AdService::Finish(Outcome outcome) {
    // Clear first: the listener may show the next ad from inside its callback.
    Showing s = std::move(showing_);
    // Moving from showing_ copies plain flags such as active and does not clear them, so without
    // this reset the service would still count as showing.
    showing_ = {};
    RefreshOverlay();
    // Indexed by the value of the outcome, so the words must stay in the order of the Outcome
    // enumeration.
    static constexpr const char* kWord[] = {"completed", "skipped", "failed"};
    Log::Infof("AdService: {} {}", s.unit, kWord[static_cast<int>(outcome)]);
    if (!Live(s.listener, s.life)) return;
    switch (outcome) {
        case Outcome::Complete: s.listener->OnShowComplete(s.unit, AdsShowCompletionState::Completed); break;
        case Outcome::Skip: s.listener->OnShowComplete(s.unit, AdsShowCompletionState::Skipped); break;
        case Outcome::Fail: s.listener->OnShowFailure(s.unit, AdsShowError::VideoPlayerError, "the video could not be played"); break;
    }
}

// --- banner ----------------------------------------------------------------------------------

void AdService::SetBannerPosition(BannerPosition position) {
    // The position is kept even when no overlay exists yet; EnsureOverlay lays the banner out by
    // it once it is built.
    bannerPosition_ = position;
    LayoutBanner();
}

void AdService::LoadBanner(std::string adUnitId, BannerListener* listener) {
    // Repeated requests are dropped by the same rule as in Load.
    for (const auto& b : bannerLoads_) {
        if (b.unit == adUnitId && b.listener == listener && (!listener || !b.life.expired())) return;
    }
    PendingBanner p{std::move(adUnitId), listener, listener ? listener->lifeToken() : std::weak_ptr<char>(), -1};
    if (state_ == InitState::Done) p.due = now_ + timing.loadSeconds;
    if (state_ == InitState::Failed) p.due = now_, p.initFailed = true;
    bannerLoads_.push_back(std::move(p));
}

void AdService::ShowBanner(std::string adUnitId, BannerListener* listener) {
    // A refused banner is only logged; the listener is not called. Unlike a video, a loaded banner
    // is not used up and may be shown again.
    if (!bannerLoaded(adUnitId)) {
        Log::Warnf("AdService: banner {} is not loaded", adUnitId);
        return;
    }
    if (!scene_) {
        Log::Warn("AdService: no scene to show the banner in");
        return;
    }
    banner_.shown = true;
    banner_.unit = adUnitId;
    banner_.listener = listener;
    banner_.life = listener ? listener->lifeToken() : std::weak_ptr<char>();
    EnsureOverlay();
    Log::Infof("AdService: showing banner {}", adUnitId);
    LayoutBanner();
    RefreshOverlay();
    BringOverlayToFront();
    if (Live(listener, banner_.life)) listener->OnBannerShown();
}

void AdService::HideBanner() {
    if (!banner_.shown) return;
    // The flag goes down before the listener is called, so a listener that shows a banner again
    // from its callback is not undone, and a second HideBanner does nothing.
    banner_.shown = false;
    RefreshOverlay();
    if (Live(banner_.listener, banner_.life)) banner_.listener->OnBannerHidden();
}

// --- frame -----------------------------------------------------------------------------------

float AdService::IdleFor() const {
    // The countdown and the progress bar need every frame while an ad is up.
    if (showing_.active) return 0;
    double due = std::numeric_limits<double>::infinity();
    for (const PendingInit& p : inits_) due = std::min(due, p.due);
    for (const PendingLoad& p : loads_) {
        // Parked requests have no time of their own yet; the initialisation they wait for is
        // already counted above.
        if (p.due >= 0) due = std::min(due, p.due);
    }
    for (const PendingBanner& p : bannerLoads_) {
        if (p.due >= 0) due = std::min(due, p.due);
    }
    // The slack is taken off because Advance accepts a request that much early: due at 2.0 with
    // the clock at 1.5 gives 0.4995 s. With nothing pending the result is infinity.
    return static_cast<float>(std::max(0.0, due - now_ - kDueSlack));
}

void AdService::Advance(float dt) {
    now_ += std::max(0.f, dt);
    // Only comparisons use the clock with the slack; new due times are counted from now_ itself,
    // so the slack does not add up. A request due at 1.0 is settled when the clock reads 0.9996.
    const double now = now_ + kDueSlack;

    if (!inits_.empty()) {
        std::vector<PendingInit> due;
        // Due entries are moved out of the queue before a listener is called. A listener may start
        // a new request from its callback, and that would grow the vector being walked. The two
        // queues below work the same way.
        std::erase_if(inits_, [&](PendingInit& p) {
            if (p.due > now) return false;
            due.push_back(std::move(p));
            return true;
        });
        for (auto& p : due) {
            if (p.ok) {
                // The state changes before the listener is called, so a Load made from its
                // callback gets a due time and is not parked.
                state_ = InitState::Done;
                StartQueuedLoads();
                Log::Info("AdService: initialised");
                if (Live(p.listener, p.life)) p.listener->OnInitializationComplete();
            } else {
                // A failed repeat of the initialisation does not take down a service that is
                // already running; its listener still hears of the failure.
                if (state_ != InitState::Done) {
                    state_ = InitState::Failed;
                    FailQueuedLoads();
                }
                Log::Warnf("AdService: initialisation failed: {} - {}", ToString(p.error), p.message);
                if (Live(p.listener, p.life)) p.listener->OnInitializationFailed(p.error, p.message);
            }
        }
    }

    if (!loads_.empty()) {
        std::vector<PendingLoad> due;
        std::erase_if(loads_, [&](PendingLoad& p) {
            if (p.due < 0 || p.due > now) return false;
            due.push_back(std::move(p));
            return true;
        });
        for (auto& p : due) {
            AdsLoadError error = AdsLoadError::Unknown;
            std::string message;
            // A failed initialisation outranks the faults of the request itself, so its listener
            // learns the first cause.
            if (p.initFailed) {
                error = AdsLoadError::InitializeFailed, message = "the service failed to initialise";
            } else if (p.unit.empty()) {
                error = AdsLoadError::InvalidArgument, message = "no ad unit given";
            } else if (noFillUnits.contains(p.unit)) {
                error = AdsLoadError::NoFill, message = "no ad available";
            } else {
                // Counted before the listener is called, so that it can call Show from OnAdLoaded
                // and find the ad ready.
                ++ready_[p.unit];
                if (Live(p.listener, p.life)) p.listener->OnAdLoaded(p.unit);
                continue;
            }
            if (Live(p.listener, p.life)) p.listener->OnAdFailedToLoad(p.unit, error, message);
        }
    }

    if (!bannerLoads_.empty()) {
        std::vector<PendingBanner> due;
        std::erase_if(bannerLoads_, [&](PendingBanner& p) {
            if (p.due < 0 || p.due > now) return false;
            due.push_back(std::move(p));
            return true;
        });
        for (auto& p : due) {
            std::string error;
            if (p.initFailed) {
                error = "the service failed to initialise";
            } else if (p.unit.empty()) {
                error = "no banner unit given";
            } else if (noFillUnits.contains(p.unit)) {
                error = "no banner available";
            } else {
                // Recorded before the callback for the same reason: the listener may show the
                // banner at once.
                banner_.loaded.insert(p.unit);
                if (Live(p.listener, p.life)) p.listener->OnBannerLoaded();
                continue;
            }
            if (Live(p.listener, p.life)) p.listener->OnBannerError(error);
        }
    }

    if (showing_.active) {
        showing_.elapsed += std::max(0.f, dt);
        // Reaching the end does not finish the showing; it swaps Skip for Close, and the listener
        // hears of completion when Close is tapped or EndShowing is called. With videoSeconds at
        // 5, an elapsed time of 4.9996 already counts as the end.
        const bool finished = showing_.elapsed + kDueSlack >= timing.videoSeconds;
        if (finished != showing_.finished) {
            showing_.finished = finished;
            RefreshOverlay();
        }
        UpdateCountdown();
    }
}

// --- overlay ---------------------------------------------------------------------------------

void AdService::EnsureOverlay() {
    // Built on first use and once per scene: Bind and Unbind empty the handles, so the next show
    // builds a new overlay in the scene then bound.
    if (ui_.root.Alive() || !scene_) return;
    // Drops the click subscriptions of an earlier overlay before the new buttons add theirs.
    ui_.clicks.Clear();
    // Its own canvas root, kept last among the roots: it draws over everything and catches taps.
    GameObject& root = scene_->CreateObject("AdCanvas");
    auto& rt = root.AddComponent<RectTransform>();
    rt.Place({0, 0}, {0, 0}, {kCanvasWidth, kCanvasHeight}, {0, 0});
    root.AddComponent<Canvas>();
    ui_.root = root.handle();

    // The banner comes first so that a video covers it.
    GameObject& banner = Element(root, "Banner");
    auto& bannerImg = banner.AddComponent<Image>();
    bannerImg.color = Color::Rgba8(28, 30, 38);
    bannerImg.cornerRadius = 12;
    ui_.clicks += banner.AddComponent<Button>().onClick.Subscribe(this, [this] {
        if (banner_.shown && Live(banner_.listener, banner_.life)) banner_.listener->OnBannerClicked();
    });
    ui_.bannerText = &TermLabel(*scene_, banner, "Text", "Ad", 40, 900, Color::Rgba8(235, 235, 240));
    ui_.banner = banner.handle();

    GameObject& video = Element(root, "Video");
    video.rect()->Stretch();
    auto& backdrop = video.AddComponent<Image>();
    backdrop.color = Color::Rgba8(8, 8, 12, 245);  // the game shows through only faintly
    ui_.video = video.handle();

    GameObject& tag = Element(video, "AdLabel");
    tag.rect()->Place({0, 0}, {60, 110}, {600, 70}, {0, 0.5f});
    TermLabel(*scene_, tag, "Text", "Ad", 38, 600, Color::Rgba8(200, 200, 210)).align = TextAlign::Left;

    GameObject& badge = Element(video, "Countdown");
    badge.rect()->Place({1, 0}, {-110, 110}, {130, 130});
    auto& badgeImg = badge.AddComponent<Image>();
    badgeImg.color = Color::Rgba8(255, 255, 255, 40);
    badgeImg.cornerRadius = 65;
    badgeImg.raycastTarget = false;
    ui_.countdown = &Label(badge, "Text", 56, Color::White(), true);

    GameObject& panel = Element(video, "VideoPanel");
    panel.rect()->Place({0.5f, 0.5f}, {0, -80}, {1000, 562});
    auto& panelImg = panel.AddComponent<Image>();
    panelImg.color = Color::Rgba8(38, 70, 120);
    panelImg.cornerRadius = 24;
    ui_.clicks += panel.AddComponent<Button>().onClick.Subscribe(this, [this] { ClickAd(); });
    // A clip, when set, fills the panel in place of the plain title. The progress bar is added
    // afterwards and so lies over it.
    if (clip) {
        clip(panel);
    } else {
        TermLabel(*scene_, panel, "Title", "Video", 72, 900, Color::White());
    }
    GameObject& bar = Element(panel, "ProgressBack");
    bar.rect()->Place({0.5f, 1}, {0, -40}, {920, 18});
    auto& barImg = bar.AddComponent<Image>();
    barImg.color = Color::Rgba8(255, 255, 255, 50);
    barImg.cornerRadius = 9;
    // Taps pass through the bar to the panel's button beneath and count as clicks on the ad.
    barImg.raycastTarget = false;
    GameObject& fill = Element(bar, "Fill");
    fill.rect()->Stretch();
    auto& fillImg = fill.AddComponent<Image>();
    fillImg.color = Color::Rgba8(255, 196, 40);
    fillImg.cornerRadius = 9;
    fillImg.filled = true;
    fillImg.fillMethod = FillMethod::Horizontal;
    fillImg.fillAmount = 0;
    fillImg.raycastTarget = false;
    ui_.progress = &fillImg;

    GameObject& hint = Element(video, "Hint");
    hint.rect()->Place({0.5f, 0.5f}, {0, 290}, {1000, 80});
    ui_.hint = &Label(hint, "Text", 44, Color::Rgba8(220, 220, 230));

    GameObject& skip = Element(video, "Skip");
    skip.rect()->Place({1, 1}, {-210, -240}, {320, 120});
    auto& skipImg = skip.AddComponent<Image>();
    skipImg.color = Color::Rgba8(255, 255, 255, 230);
    skipImg.cornerRadius = 60;
    ui_.clicks += skip.AddComponent<Button>().onClick.Subscribe(this, [this] {
        // Finish takes the showing as given, so each button checks that there still is one.
        if (showing_.active) Finish(Outcome::Skip);
    });
    TermLabel(*scene_, skip, "Text", "Skip", 50, 280, Color::Rgba8(30, 30, 36));
    ui_.skip = skip.handle();

    GameObject& close = Element(video, "Close");
    close.rect()->Place({0.5f, 1}, {0, -240}, {440, 130});
    auto& closeImg = close.AddComponent<Image>();
    closeImg.color = Color::Rgba8(255, 196, 40);
    closeImg.cornerRadius = 65;
    ui_.clicks += close.AddComponent<Button>().onClick.Subscribe(this, [this] {
        // This is the button that reports the video as completed; RefreshOverlay offers it only
        // after the video has run to its end.
        if (showing_.active) Finish(Outcome::Complete);
    });
    TermLabel(*scene_, close, "Text", "Close", 54, 400, Color::Rgba8(40, 30, 20));
    ui_.close = close.handle();

    LayoutBanner();
    RefreshOverlay();
}

void AdService::BringOverlayToFront() {
    GameObject* root = ui_.root.Get();
    // Roots created since the overlay was built would otherwise draw over it, so each show moves
    // it to the last place: index 4 among five roots.
    if (root && !root->parent() && scene_) root->SetSiblingIndex(scene_->roots().size() - 1);
}

void AdService::LayoutBanner() {
    GameObject* banner = ui_.banner.Get();
    if (!banner) return;
    // A 320 x 50 banner at three times its size; the portrait canvas is 1080 wide.
    const Vec2 size{960, 150};
    // Anchors count from the top left with y downwards, so the bottom edge is 1. The starting
    // value is the bottom centre, which also serves a position outside the enumeration.
    Vec2 anchor{0.5f, 1};
    switch (bannerPosition_) {
        case BannerPosition::TopLeft: anchor = {0, 0}; break;
        case BannerPosition::TopCenter: anchor = {0.5f, 0}; break;
        case BannerPosition::TopRight: anchor = {1, 0}; break;
        case BannerPosition::BottomLeft: anchor = {0, 1}; break;
        case BannerPosition::BottomCenter: anchor = {0.5f, 1}; break;
        case BannerPosition::BottomRight: anchor = {1, 1}; break;
        case BannerPosition::Center: anchor = {0.5f, 0.5f}; break;
    }
    banner->rect()->Place(anchor, {0, 0}, size, anchor);
}

// Visibility is worked out afresh from showing_ and banner_, so it must be called after either
// changes. Skip and Close exclude each other, and the whole canvas is switched off when neither a
// video nor a banner is up.
void AdService::RefreshOverlay() {
    const bool video = showing_.active;
    if (GameObject* o = ui_.video.Get()) o->SetActive(video);
    if (GameObject* o = ui_.banner.Get()) o->SetActive(banner_.shown);
    if (GameObject* o = ui_.skip.Get()) o->SetActive(video && !showing_.finished);
    if (GameObject* o = ui_.close.Get()) o->SetActive(video && showing_.finished);
    if (GameObject* o = ui_.root.Get()) o->SetActive(video || banner_.shown);
}

void AdService::UpdateCountdown() {
    if (Image* fill = ui_.progress.Get()) {
        // A length of zero would divide by zero, so the bar is then simply full.
        fill->fillAmount = timing.videoSeconds > 0 ? Clamp01(static_cast<float>(showing_.elapsed / timing.videoSeconds)) : 1;
    }
    // Rounded up, so 3.75 s left reads 4 and 0 appears only at the end. The slack keeps a
    // remainder of 3.0000001 from reading 4.
    const int seconds = static_cast<int>(std::ceil(secondsLeft() - kDueSlack));
    // The texts are rebuilt only when the whole second changes, not on every frame.
    if (seconds == showing_.shownSeconds) return;
    showing_.shownSeconds = seconds;
    if (Text* t = ui_.countdown.Get()) t->text = std::to_string(std::max(0, seconds));
    if (Text* t = ui_.hint.Get()) {
        t->text = seconds > 0 ? WithValue(scene_, "The video ends in {0} s", std::to_string(seconds)) : WithValue(scene_, "Thanks for watching", "");
    }
}

// --- runner ----------------------------------------------------------------------------------

AdServiceRunner::~AdServiceRunner() {
    // The pointer is null when the platform had no ad service or the service was destroyed first.
    // Unbind only compares the scene's address and reads nothing from it.
    if (!service_) return;
    service_->Unbind(*scene_);
    service_->Forget(*this);
}

void AdServiceRunner::Attached(Scene& scene) {
    scene_ = &scene;
    service_ = scene.platform().ads;
    if (!service_) return;
    service_->runners_.push_back(this);
    service_->Bind(scene);
}

float AdServiceRunner::IdleFor(const Scene& scene) const {
    // Only the runner of the bound scene drives the service. With two scenes alive at once, the
    // clock would otherwise advance twice a frame.
    return service_ && service_->scene_ == &scene ? service_->IdleFor() : kIdleForever;
}

void AdServiceRunner::Frame(Scene& scene, const Time& time) {
    // Unscaled time keeps the ads running at normal speed when the game's time is slowed or
    // stopped.
    if (service_ && service_->scene_ == &scene) service_->Advance(time.unscaledDeltaTime);
}

}  // namespace engine
