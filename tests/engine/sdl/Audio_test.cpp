/*
 * Checks sound from the samples up: first the synthesized waves as plain numbers, then Audio by
 * how many mixer channels are playing, and last the way from a Feedback call through the window
 * loop to the mixer. The mixer, the log capture and the driver variable belong to the whole
 * process, so a test that changes the variable puts it back.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_mixer.h>

#include <cstdlib>

#include "engine/Feedback.h"
#include "engine/Log.h"
#include "engine/sdl/Audio.h"
#include "engine/sdl/SdlApp.h"

namespace {

using namespace engine;
namespace sdl = engine::sdl;

TEST(Sounds, AreShortAudibleAndStartAndEndSilently) {
    ASSERT_FALSE(sdl::SoundNames().empty());
    for (int rate : {22050, 44100, 48000}) {
        for (const std::string& name : sdl::SoundNames()) {
            SCOPED_TRACE(name + " at " + std::to_string(rate));
            const std::vector<int16_t> s = sdl::SynthesizeSound(name, rate);
            ASSERT_FALSE(s.empty());
            EXPECT_LE(s.size(), static_cast<size_t>(rate)) << "feedback sounds stay under a second";
            int peak = 0;
            // Widened to int first, so a sample of -32768 counts as 32768 and fails the headroom
            // check.
            for (int16_t v : s) peak = std::max(peak, std::abs(int(v)));
            EXPECT_GT(peak, 3000) << "audible";
            EXPECT_LT(peak, 32000) << "headroom: several sounds can overlap";
            // Ramps at both ends: no click when it starts or stops.
            EXPECT_LT(std::abs(int(s.front())), 300);
            EXPECT_LT(std::abs(int(s.back())), 300);
        }
    }
    EXPECT_TRUE(sdl::SynthesizeSound("no such sound", 44100).empty());
    EXPECT_TRUE(sdl::SynthesizeSound("click", 0).empty());
}

TEST(Audio, PlaysByNameMutesAndFallsBackForUnknownNames) {
    sdl::Audio audio;  // the dummy driver, set by CTest
    ASSERT_TRUE(audio.open());
    Log::StartCapture();
    for (const std::string& name : sdl::SoundNames()) audio.Play(name);
    // -1 counts over all channels. Any number above zero will do, so the check doesn't depend on
    // how many sounds fit at once.
    EXPECT_GT(Mix_Playing(-1), 0);
    audio.SetMuted(true);
    EXPECT_EQ(Mix_Playing(-1), 0) << "muting stops what plays";
    audio.Play("coin");
    EXPECT_EQ(Mix_Playing(-1), 0);
    audio.SetMuted(false);
    audio.Play("mystery");
    audio.Play("mystery");
    // Exactly two: neither the sounds stopped by muting nor the coin asked for while muted come
    // back.
    EXPECT_EQ(Mix_Playing(-1), 2) << "an unknown name plays the click";
    Log::StopCapture();
    // Each captured line naming the sound adds one, so two plays must log it once.
    int lines = 0;
    for (const std::string& l : Log::Captured()) lines += l.find("mystery") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST(Audio, WithoutADeviceTheGameRunsSilently) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may invalidate the pointer from getenv; afterwards `old` only tells
    // whether the variable was set.
    const std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    Log::StartCapture();
    {
        sdl::Audio audio;
        EXPECT_FALSE(audio.open());
        audio.Play("coin");
        audio.SetMuted(true);
        audio.SetPaused(true);
        sdl::PlaySound("coin");
    }
    Log::StopCapture();
    EXPECT_TRUE(Log::CapturedContains("silently"));
    if (old) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
    sdl::PlaySound("coin");  // no Audio at all: nothing happens
}

class Player : public Component {
public:
    Feedback* feedback = nullptr;
    int frames = 0;
    // Not a possible count, so a loop that ends before frame 3 fails the test.
    int playingAfter = -1;
    void Update(float) override {
        ++frames;
        if (frames == 2) feedback->Play(FeedbackEffect{"buy", "coin"});
        if (frames == 3) {
            // Counted a frame after the play and before quitting, while the loop still runs.
            playingAfter = Mix_Playing(-1);
            sdl::PostQuit();
        }
    }
};

TEST(Audio, TheWindowPlaysFeedbackSounds) {
    Feedback feedback;
    Platform platform;
    platform.feedback = &feedback;
    Scene scene(platform);
    Player& p = scene.CreateObject("Player").AddComponent<Player>();
    p.feedback = &feedback;
    scene.Begin();
    sdl::WindowOptions options;
    EXPECT_EQ(sdl::RunWindow(scene, options), 0);
    EXPECT_EQ(p.playingAfter, 1);
    EXPECT_EQ(feedback.playCount(), 1u);
}

}  // namespace
