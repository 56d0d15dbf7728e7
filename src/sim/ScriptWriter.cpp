#include "sim/ScriptWriter.h"

#include <ostream>
#include <vector>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "game/Driver.h"

namespace sim {

void ScriptWriter::Comment(std::string_view text) {
    FlushFrames();
    for (size_t start = 0;;) {
        const size_t end = text.find('\n', start);
        out_ << "# " << text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start) << "\n";
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
}

// Runs of equal frames make one line; "{}" writes a double so that the driver reads back the
// same double (the 64ths of a second are exact in decimal anyway).
void ScriptWriter::Frame(double dt) {
    if (frames_ > 0 && dt != frameDt_) FlushFrames();
    frameDt_ = dt;
    ++frames_;
}

void ScriptWriter::FlushFrames() {
    if (frames_ == 0) return;
    out_ << fmt::format("frames {} {}\n", frames_, frameDt_);
    frames_ = 0;
}

void ScriptWriter::Tap(const engine::GameObject& object) {
    FlushFrames();
    const std::string& name = NameOf(object);
    if (name.empty()) {
        Unrepeatable("a press on " + object.Path() + ", which no driver name reaches");
        return;
    }
    out_ << "tap " << name << "\n";
}

void ScriptWriter::Drag(engine::Vec2 from, engine::Vec2 to) {
    FlushFrames();
    out_ << fmt::format("drag {} {} {} {}\n", from.x, from.y, to.x, to.y);
}

void ScriptWriter::VideoCompleted() {
    FlushFrames();
    out_ << "ad complete\n";
}

void ScriptWriter::Away(double seconds) {
    FlushFrames();
    out_ << fmt::format("focus 0\nclock +{}\nfocus 1\n", seconds);
}

void ScriptWriter::Unrepeatable(std::string_view what) {
    ++unrepeatable_;
    Comment(fmt::format("not repeatable by the driver: {}", what));
}

void ScriptWriter::Finish() {
    FlushFrames();
    out_ << "state\n";
    out_.flush();
}

// The shortest run of last names that the driver resolves to this very object now: the first
// active object whose path ends with them. A name found before is checked again, as another
// object may have come to answer to it first.
const std::string& ScriptWriter::NameOf(const engine::GameObject& object) {
    auto& [handle, name] = names_[&object];
    if (handle.Get() == &object && !name.empty() && game::ResolveName(object.scene(), name) == &object) return name;
    handle = object.handle();
    name.clear();
    std::vector<const engine::GameObject*> chain;
    for (const engine::GameObject* o = &object; o; o = o->parent()) chain.push_back(o);
    std::string suffix;
    for (const engine::GameObject* o : chain) {
        suffix = suffix.empty() ? o->name() : o->name() + "/" + suffix;
        if (game::ResolveName(object.scene(), suffix) == &object) {
            name = suffix;
            break;
        }
    }
    return name;
}

}  // namespace sim
