// Binder: makes the node a component field points at, named after that field, and points the
// field at it in the same call, so a node's name always matches its field and no field is
// left unwired. With a wiring list it remembers every binding for a check after assembly.
#pragma once

#include <cassert>
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ui.h"
#include "game/screens/Layout.h"
#include "game/screens/UiBuild.h"

namespace game::ui {

// A field a builder bound. `target` reads what the field points at now; call it only while
// `owner` is alive.
struct Binding {
    engine::ObjectHandle owner;  // the object of the component whose field it is
    std::string field;           // the field's name, which is its node's name
    std::function<const engine::GameObject*()> target;
};
using Wiring = std::vector<Binding>;

template <class C>
class Binder {
public:
    explicit Binder(C& owner, Wiring* wiring = nullptr) : owner_(owner), wiring_(wiring) {}

    C& owner() const { return owner_; }

    engine::Text& Bind(engine::Ref<engine::Text>& field, engine::GameObject& parent, const std::string& name, const Area& at,
                       std::string text, const TextLook& look) {
        engine::Text& t = Label(parent, name, at, std::move(text), look);
        field = &t;
        Record(field, name);
        return t;
    }
    engine::Image& Bind(engine::Ref<engine::Image>& field, engine::GameObject& parent, const std::string& name, const Area& at,
                        const ImageLook& look) {
        engine::Image& img = Picture(Box(parent, name, at), look);
        field = &img;
        Record(field, name);
        return img;
    }
    engine::Button& Bind(engine::Ref<engine::Button>& field, engine::GameObject& parent, const std::string& name, const Area& at,
                         const ButtonLook& look, std::function<void()> onClick = {}) {
        engine::Button& b = MakeButton(Box(parent, name, at), look, std::move(onClick));
        field = &b;
        Record(field, name);
        return b;
    }
    engine::Slider& Bind(engine::Ref<engine::Slider>& field, engine::GameObject& parent, const std::string& name, const Area& at,
                         engine::Color fill) {
        engine::Slider& s = Bar(parent, name, at, fill);
        field = &s;
        Record(field, name);
        return s;
    }
    engine::GameObject& Bind(engine::ObjectHandle& field, engine::GameObject& parent, const std::string& name, const Area& at) {
        engine::GameObject& o = Box(parent, name, at);
        field = o.handle();
        Record(field, name);
        return o;
    }

private:
    template <class T>
    static const engine::GameObject* TargetOf(const engine::Ref<T>& r) {
        const T* c = r.Get();
        return c ? &c->gameObject() : nullptr;
    }
    static const engine::GameObject* TargetOf(const engine::ObjectHandle& h) { return h.Get(); }

    template <class F>
    void Record(F& field, const std::string& name) {
        [[maybe_unused]] const auto* at = reinterpret_cast<const char*>(&field);
        [[maybe_unused]] const auto* self = reinterpret_cast<const char*>(&owner_);
        assert(at >= self && at < self + sizeof(C) && "Binder: the field belongs to another component");
        if (!wiring_) return;
        wiring_->push_back({owner_.gameObject().handle(), name, [&field] { return TargetOf(field); }});
    }

    C& owner_;
    Wiring* wiring_;
};

}  // namespace game::ui
