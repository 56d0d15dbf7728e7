/*
 * Builds short sounds from tables of tones, loads them into SDL_mixer when an Audio is
 * constructed, and plays them by name. SynthesizeSound turns a recipe into 16-bit samples, Impl
 * wraps these in an in-memory WAV and keeps the resulting chunks, and Play looks a chunk up and
 * starts it on a free channel. If the audio subsystem or the device cannot be opened, the object
 * still exists but Play, SetPaused and the halt in SetMuted do nothing. The free function
 * PlaySound reaches the most recently constructed Audio through a pointer shared across this code.
 */
#include "engine/sdl/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/Feedback.h"
#include "engine/Log.h"

namespace engine::sdl {

namespace {

constexpr float kTwoPi = 6.2831853f;

// Not owned. The constructor sets it and the destructor clears it, so PlaySound never follows it
// to a destroyed Audio.
Audio* g_current = nullptr;

// The frequency moves in a straight line from startHz to endHz over the tone's length. Noise
// ignores both, which is why its recipe has zeros there.
struct Tone {
    float startHz, endHz;  // a sweep when they differ
    float seconds;
    float decay;  // per second, exponential; 0 keeps the level
    enum Wave { Sine, Square, Noise, Bell } wave;
};

// Each sound is a sequence of tones played one after the other.
const std::map<std::string, std::vector<Tone>, std::less<>>& Recipes() {
    // Built on the first call and kept. The transparent comparison lets a string_view be looked up
    // without building a string.
    static const std::map<std::string, std::vector<Tone>, std::less<>> recipes = {
        {"click", {{1400, 1400, 0.03f, 60, Tone::Square}}},
        {"pop", {{500, 1100, 0.07f, 25, Tone::Sine}}},
        {"buy", {{660, 660, 0.07f, 10, Tone::Square}, {990, 990, 0.12f, 18, Tone::Square}}},
        {"coin", {{988, 988, 0.06f, 5, Tone::Square}, {1319, 1319, 0.25f, 9, Tone::Square}}},
        {"chime", {{1047, 1047, 0.7f, 5, Tone::Bell}}},
        {"reward", {{523, 523, 0.07f, 6, Tone::Sine}, {659, 659, 0.07f, 6, Tone::Sine},
                    {784, 784, 0.07f, 6, Tone::Sine}, {1047, 1047, 0.4f, 6, Tone::Bell}}},
        {"error", {{180, 150, 0.16f, 6, Tone::Square}}},
        {"open", {{400, 800, 0.12f, 8, Tone::Sine}}},
        {"close", {{800, 400, 0.12f, 8, Tone::Sine}}},
        {"whoosh", {{0, 0, 0.25f, 8, Tone::Noise}}},
    };
    return recipes;
}

}  // namespace

// The names come out in the map's sorted order, not in the order the recipes are written.
const std::vector<std::string>& SoundNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (auto& [name, tones] : Recipes()) n.push_back(name);
        return n;
    }();
    return names;
}

// Tones are appended one after another with no gap, each starting again at phase 0. The noise seed
// is fixed, so the same name and rate give the same samples on each call.
std::vector<int16_t> SynthesizeSound(std::string_view name, int sampleRate) {
    std::vector<int16_t> out;
    auto it = Recipes().find(name);
    if (it == Recipes().end() || sampleRate <= 0) return out;
    uint32_t noise = 0x12345678u;
    for (const Tone& t : it->second) {
        const int n = static_cast<int>(t.seconds * sampleRate);
        // At 44100 Hz a 0.03 s tone has about 1323 samples: a quarter is 330 and 4 ms is 176, so
        // the ramp is 176 samples. The lower bound of 1 keeps the divisions by edge valid for very
        // short tones or low rates.
        const int edge = std::max(1, std::min(n / 4, sampleRate * 4 / 1000));  // 4 ms ramps: no clicks
        float phase = 0;
        for (int i = 0; i < n; ++i) {
            const float time = static_cast<float>(i) / sampleRate;
            const float hz = t.startHz + (t.endHz - t.startHz) * (static_cast<float>(i) / n);
            // The phase is summed step by step instead of computed from the time, so a sweep
            // changes pitch smoothly while hz differs from sample to sample.
            phase += kTwoPi * hz / sampleRate;
            if (phase > kTwoPi) phase -= kTwoPi;
            float v = 0;
            switch (t.wave) {
                case Tone::Sine: v = std::sin(phase); break;
                // The first three odd harmonics give a softened square wave.
                case Tone::Square: v = 0.6f * (std::sin(phase) + std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5); break;
                case Tone::Bell:
                    v = 0.6f * std::sin(phase) + 0.3f * std::sin(2.76f * phase) + 0.1f * std::sin(5.4f * phase);
                    break;
                case Tone::Noise:
                    noise = noise * 1664525u + 1013904223u;
                    // The top 24 bits are mapped to the range -1 to 1. The 2 Hz sine makes half a
                    // cycle in the 0.25 s of "whoosh", so the noise swells once and fades.
                    v = (static_cast<float>(noise >> 8) / 8388608.f - 1) * std::sin(kTwoPi * 2 * time);
                    break;
            }
            float env = std::exp(-t.decay * time);
            // The smallest of the three factors wins: full level, the ramp up or the ramp down.
            // The first and last samples come out as 0, so neighbouring tones join at silence.
            env *= std::min({1.f, static_cast<float>(i) / edge, static_cast<float>(n - 1 - i) / edge});
            // The factor 0.35 leaves headroom for sounds mixed together: a full-scale wave peaks
            // near 11468 of 32767.
            out.push_back(static_cast<int16_t>(std::lround(std::clamp(v * env * 0.35f, -1.f, 1.f) * 32767)));
        }
    }
    return out;
}

// Owns the mixer device and the chunks. Both flags stay false when opening fails, so the
// destructor then has nothing to undo.
struct Audio::Impl {
    bool subsystem = false;
    bool open = false;
    std::map<std::string, Mix_Chunk*, std::less<>> chunks;
    // Names already warned about, so a wrong name played repeatedly is logged once.
    std::set<std::string, std::less<>> unknownLogged;

    Impl() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warnf("no audio ({}); the game runs silently", SDL_GetError());
            return;
        }
        // 44100 Hz, two output channels and a buffer of 512 sample frames, about 12 ms, which
        // keeps the delay before a sound short.
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 512) != 0) {
            Log::Warnf("no audio device ({}); the game runs silently", Mix_GetError());
            // Closed at once: with no device open, SDL's ALSA backend still looks for new ones
            // ten times a second, re-reading its configuration each time. The next focus tries
            // again.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
        subsystem = true;
        open = true;
        // At most 16 sounds can play at the same time.
        Mix_AllocateChannels(16);
        for (const std::string& name : SoundNames()) {
            // The stream below reads this buffer in place, so it must live until the chunk has
            // been loaded.
            std::vector<uint8_t> wav = Wav(SynthesizeSound(name, 44100), 44100);
            // The mixer converts the WAV to whatever format the device opened with.
            SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
            // The 1 makes the loader close the stream, whether or not loading succeeds. A sound
            // that fails here is left out of the map, and Play then treats its name as unknown.
            if (Mix_Chunk* c = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr) {
                chunks[name] = c;
            } else {
                Log::Warnf("sound '{}' could not be prepared: {}", name, Mix_GetError());
            }
        }
    }

    // The order matters: playback stops before the chunks it reads are freed, and the chunks are
    // freed while the mixer is still open.
    ~Impl() {
        if (open) {
            Mix_HaltChannel(-1);
            for (auto& [n, c] : chunks) Mix_FreeChunk(c);
            Mix_CloseAudio();
        }
        if (subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Writes a 44-byte header and then the samples, all little-endian whatever the machine. For
    // 1323 samples the data is 2646 bytes and the RIFF size field holds 2682, which leaves out the
    // first eight bytes.
    static std::vector<uint8_t> Wav(const std::vector<int16_t>& samples, int rate) {
        std::vector<uint8_t> b;
        auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i))); };
        auto u16 = [&](uint16_t v) { b.push_back(static_cast<uint8_t>(v)); b.push_back(static_cast<uint8_t>(v >> 8)); };
        auto tag = [&](const char* t) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(t[i])); };
        const uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
        tag("RIFF"); u32(36 + bytes); tag("WAVE");
        // A 16-byte format block: PCM, one channel, the sample rate and the bytes per second. The
        // next two values are the bytes per sample frame and the bits per sample.
        tag("fmt "); u32(16); u16(1); u16(1); u32(static_cast<uint32_t>(rate)); u32(static_cast<uint32_t>(rate) * 2);
        u16(2); u16(16);
        tag("data"); u32(bytes);
        for (int16_t s : samples) u16(static_cast<uint16_t>(s));
        return b;
    }
};

Audio::Audio() : impl_(std::make_unique<Impl>()) { g_current = this; }

// The check matters when a newer Audio has already taken over the pointer: destroying the older
// one must not silence it.
Audio::~Audio() {
    if (g_current == this) g_current = nullptr;
}

bool Audio::open() const { return impl_->open; }

// The mute test comes first, so an unknown name is not logged while muted. A feedback volume of
// 0.5 sets the chunk to 64 of the mixer's 128.
void Audio::Play(std::string_view name) {
    if (!impl_->open || muted_) return;
    auto it = impl_->chunks.find(name);
    if (it == impl_->chunks.end()) {
        if (impl_->unknownLogged.emplace(name).second) Log::Warnf("sound '{}' is unknown; playing 'click'", name);
        it = impl_->chunks.find("click");
        // The fallback itself is missing if "click" could not be prepared at start-up.
        if (it == impl_->chunks.end()) return;
    }
    // At the player's level; the chunk keeps it until the next play sets it again.
    Mix_VolumeChunk(it->second, static_cast<int>(std::lround(Feedback::volume() * MIX_MAX_VOLUME)));
    Mix_PlayChannel(-1, it->second, 0);  // no free channel: the sound is dropped
}

// Muting cuts off what is playing, and unmuting does not bring it back; only later calls to Play
// are heard.
void Audio::SetMuted(bool muted) {
    muted_ = muted;
    if (muted && impl_->open) Mix_HaltChannel(-1);
}

// Unlike muting, a pause keeps each channel's position, so sounds continue where they stopped.
void Audio::SetPaused(bool paused) {
    if (!impl_->open) return;
    if (paused) Mix_Pause(-1);
    else Mix_Resume(-1);
}

void PlaySound(const std::string& name) {
    if (g_current) g_current->Play(name);
}

}  // namespace engine::sdl
