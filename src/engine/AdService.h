// AdService: a simulated advertising service (rewarded and interstitial videos, a banner) that
// behaves like a network SDK in test mode: it initialises and loads after a short moment of frame
// time, and "plays" a video as a full-screen overlay with a countdown, a skip and a close control
// around a clip the game supplies. Ad unit identifiers go to the log, never on screen. Nothing
// leaves the machine; the same calls and notifications a real service offers are kept so
// that a phone build can swap in the real thing behind this interface.
//
// All notifications arrive on the main thread, from the frame loop (initialise, load) or from the
// tap or driver call that ends a video. A listener destroyed while a call is pending is skipped.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Scene.h"

namespace engine {

class Text;
class Image;

enum class AdsInitializationError { Unknown, InternalError, InvalidArgument };
enum class AdsLoadError { Unknown, NotInitialized, InitializeFailed, InternalError, InvalidArgument, NoFill };
enum class AdsShowError { Unknown, NotInitialized, NotReady, VideoPlayerError, InvalidArgument, AlreadyShowing, InternalError };
// The numbers are part of the contract: 0 skipped, 1 completed, 2 undetermined.
enum class AdsShowCompletionState { Skipped = 0, Completed = 1, Unknown = 2 };
enum class BannerPosition { TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight, Center };

const char* ToString(AdsInitializationError e);
const char* ToString(AdsLoadError e);
const char* ToString(AdsShowError e);
const char* ToString(AdsShowCompletionState s);

// Lets the service tell a live listener from one destroyed while its call was pending.
class AdListenerLife {
public:
    AdListenerLife() : alive_(std::make_shared<char>()) {}
    AdListenerLife(const AdListenerLife&) : alive_(std::make_shared<char>()) {}
    AdListenerLife& operator=(const AdListenerLife&) { return *this; }
    virtual ~AdListenerLife() = default;
    std::weak_ptr<char> lifeToken() const { return alive_; }

private:
    std::shared_ptr<char> alive_;
};

class AdsInitializationListener : public virtual AdListenerLife {
public:
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(AdsInitializationError error, std::string message) = 0;
};

class AdsLoadListener : public virtual AdListenerLife {
public:
    virtual void OnAdLoaded(std::string adUnitId) = 0;
    virtual void OnAdFailedToLoad(std::string adUnitId, AdsLoadError error, std::string message) = 0;
};

class AdsShowListener : public virtual AdListenerLife {
public:
    virtual void OnShowStart(std::string /*adUnitId*/) {}
    virtual void OnShowClick(std::string /*adUnitId*/) {}
    virtual void OnShowComplete(std::string adUnitId, AdsShowCompletionState state) = 0;
    virtual void OnShowFailure(std::string adUnitId, AdsShowError error, std::string message) = 0;
};

class BannerListener : public virtual AdListenerLife {
public:
    virtual void OnBannerLoaded() = 0;
    virtual void OnBannerError(std::string message) = 0;
    virtual void OnBannerClicked() {}
    virtual void OnBannerShown() {}
    virtual void OnBannerHidden() {}
};

class AdServiceRunner;

class AdService {
public:
    // How a video that is showing ends when the driver or a test ends it.
    enum class Outcome { Complete, Skip, Fail };

    struct Timing {
        float initializeSeconds = 0.25f;
        float loadSeconds = 0.5f;
        float videoSeconds = 15;  // the countdown; Close appears when it has run out
    };
    Timing timing;

    // The platform the service reports; picks between the iOS and the other identifiers.
    bool runningOnIOS = false;
    // Simulated faults, for tests and for trying the game's failure paths by hand.
    bool failInitialization = false;
    std::set<std::string, std::less<>> noFillUnits;

    AdService() = default;
    AdService(const AdService&) = delete;
    AdService& operator=(const AdService&) = delete;
    ~AdService();

    // The scene's service (its Platform::ads), hooked to that scene's frame loop, or nullptr
    // when the platform has none. Components reach the service through this.
    static AdService* Of(Scene& scene);

    // Only test mode is simulated; a game id must be digits. Completes after a short moment.
    void Initialize(std::string gameId, bool testMode, AdsInitializationListener* listener);
    bool isInitialized() const { return state_ == InitState::Done; }
    const std::string& gameId() const { return gameId_; }

    // Loads one ad of the unit. Requests made before initialisation wait for it; a request that
    // repeats one still running for the same listener is folded into it.
    void Load(std::string adUnitId, AdsLoadListener* listener);
    // Ads loaded and not yet shown.
    int ReadyCount(std::string_view adUnitId) const;

    // Shows one loaded ad of the unit; it is used up whatever the outcome.
    void Show(std::string adUnitId, AdsShowListener* listener);
    bool IsShowing() const { return showing_.active; }
    const std::string& showingUnit() const { return showing_.unit; }
    float secondsLeft() const;
    // Ends the video that is showing: completed, skipped or failed. False when none is showing.
    bool EndShowing(Outcome outcome);
    // The player taps the video itself (a click-through); false when none is showing.
    bool ClickAd();

    void SetBannerPosition(BannerPosition position);
    BannerPosition bannerPosition() const { return bannerPosition_; }
    void LoadBanner(std::string adUnitId, BannerListener* listener);
    void ShowBanner(std::string adUnitId, BannerListener* listener);
    // Hides the banner and keeps it loaded for a later show.
    void HideBanner();
    bool bannerShown() const { return banner_.shown; }
    bool bannerLoaded(std::string_view adUnitId) const { return banner_.loaded.find(adUnitId) != banner_.loaded.end(); }

    // The overlay's root (the service's own top-most canvas), once something has been shown.
    GameObject* overlay() const { return ui_.root.Get(); }

    // What plays in the video's frame (1000 x 562 canvas units, under the progress bar): made
    // once, with the overlay, by the game, which animates it from secondsShown(). Without one
    // the frame stays a plain panel. Set it before the first show.
    std::function<void(GameObject& frame)> clip;
    // How long the video that is showing has played; 0 when none is.
    float secondsShown() const { return showing_.active ? static_cast<float>(showing_.elapsed) : 0.f; }

    // Frame time, driven by the runner system of the bound scene.
    void Advance(float dt);
    // Seconds until Advance next has something to do: 0 while a video counts down.
    float IdleFor() const;

private:
    friend class AdServiceRunner;
    enum class InitState { None, Running, Done, Failed };

    struct PendingInit {
        AdsInitializationListener* listener;
        std::weak_ptr<char> life;
        double due;
        bool ok;
        AdsInitializationError error;
        std::string message;
    };
    struct PendingLoad {
        std::string unit;
        AdsLoadListener* listener;
        std::weak_ptr<char> life;
        double due;  // < 0 while waiting for initialisation
        bool initFailed = false;
    };
    struct PendingBanner {
        std::string unit;
        BannerListener* listener;
        std::weak_ptr<char> life;
        double due;  // < 0 while waiting for initialisation
        bool initFailed = false;
    };
    struct Showing {
        bool active = false;
        std::string unit;
        AdsShowListener* listener = nullptr;
        std::weak_ptr<char> life;
        double elapsed = 0;
        bool finished = false;
        int shownSeconds = -1;
    };
    struct Banner {
        bool shown = false;
        std::string unit;
        std::set<std::string, std::less<>> loaded;
        BannerListener* listener = nullptr;
        std::weak_ptr<char> life;
    };
    struct Overlay {
        ObjectHandle root, video, banner, skip, close;
        Ref<Text> countdown, hint, bannerText;
        Ref<Image> progress;
        ConnectionList clicks;  // the overlay's buttons calling back here; go with the overlay
    };

    void Bind(Scene& scene);
    void Unbind(Scene& scene);
    void Forget(AdServiceRunner& runner);
    void StartQueuedLoads();
    void FailQueuedLoads();
    void EnsureOverlay();
    void BringOverlayToFront();
    void LayoutBanner();
    void RefreshOverlay();
    void UpdateCountdown();
    // Closes the video overlay and hands the outcome to the listener.
    void Finish(Outcome outcome);
    void FailShow(AdsShowListener* listener, const std::string& unit, AdsShowError error, const std::string& message);

    Scene* scene_ = nullptr;
    std::vector<AdServiceRunner*> runners_;  // told when the service goes first
    double now_ = 0;
    InitState state_ = InitState::None;
    std::string gameId_;
    std::vector<PendingInit> inits_;
    std::vector<PendingLoad> loads_;
    std::vector<PendingBanner> bannerLoads_;
    std::map<std::string, int, std::less<>> ready_;
    Showing showing_;
    Banner banner_;
    BannerPosition bannerPosition_ = BannerPosition::BottomCenter;
    Overlay ui_;
};

// Runs the bound service in the scene's frame time, so a headless run plays ads
// deterministically. Made by AdService::Of.
class AdServiceRunner : public SceneSystem {
public:
    ~AdServiceRunner() override;
    void Attached(Scene& scene) override;
    void Frame(Scene& scene, const Time& time) override;
    float IdleFor(const Scene& scene) const override;

private:
    friend class AdService;
    AdService* service_ = nullptr;
    Scene* scene_ = nullptr;
};

}  // namespace engine
