// Sound effects: a few short blips and chimes synthesised at start-up (the game ships no audio
// files), played by name through SDL_mixer. Without an audio device everything stays silent.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sdl {

// Names the synthesiser knows; any other name plays "click".
const std::vector<std::string>& SoundNames();
// Mono 16-bit samples of a sound at `sampleRate`; empty for an unknown name.
std::vector<int16_t> SynthesizeSound(std::string_view name, int sampleRate);

class Audio {
public:
    // Opens the default device and prepares every sound.
    Audio();
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    bool open() const;
    void Play(std::string_view name);
    bool muted() const { return muted_; }
    void SetMuted(bool muted);
    void SetPaused(bool paused);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool muted_ = false;
};

// Plays through the Audio alive at the moment (the window's); a no-op without one. This is the
// sound sink the feedback effects are given.
void PlaySound(const std::string& name);

}  // namespace engine::sdl
