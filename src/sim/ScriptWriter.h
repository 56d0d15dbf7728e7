// ScriptWriter: what a simulated player did, written down as a headless driver script, so the
// same play can be run through the driver (`beefarm sim --script FILE`) and checked against it.
// Frames become `frames`, presses `tap` on the pressed button's shortest driver name, a list
// scrolled by the finger `drag`, a video watched to its end `ad complete`, time away focus loss,
// a clock jump and focus gain. What the driver cannot repeat is kept as a comment and counted.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace sim {

class ScriptWriter {
public:
    explicit ScriptWriter(std::ostream& out) : out_(out) {}
    ScriptWriter(const ScriptWriter&) = delete;
    ScriptWriter& operator=(const ScriptWriter&) = delete;

    // A comment line (a newline inside is kept as a comment too).
    void Comment(std::string_view text);
    void Frame(double dt);
    void Tap(const engine::GameObject& object);
    // In whole canvas units, which the driver reads back exactly.
    void Drag(engine::Vec2 from, engine::Vec2 to);
    void VideoCompleted();
    void Away(double seconds);
    // Something the player did that no driver command does; the script no longer repeats the run.
    void Unrepeatable(std::string_view what);
    // Ends the script with `state`, the records the run ended with.
    void Finish();

    int unrepeatable() const { return unrepeatable_; }

private:
    std::ostream& out_;
    double frameDt_ = 0;
    int64_t frames_ = 0;  // of frameDt_, not written yet
    int unrepeatable_ = 0;
    // The driver name of each button pressed so far, while its object lives.
    std::unordered_map<const engine::GameObject*, std::pair<engine::ObjectHandle, std::string>> names_;

    void FlushFrames();
    const std::string& NameOf(const engine::GameObject& object);
};

}  // namespace sim
