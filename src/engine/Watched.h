// Fields of screen elements that notice being written with a new value. Game code keeps writing
// `text->text = …` or `rect->sizeDelta.y = …`; a write that changes nothing costs a compare, and
// one that does tells layout and drawing, so a frame where nothing changed does not walk the
// canvas to find that out.
#pragma once

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/Math.h"

namespace engine {

// Counters bumped by every change a screen element makes. Process-wide rather than per scene:
// a change in another scene only costs one needless check.
struct UiChanges {
    static inline uint64_t draw = 1;    // anything the canvas draws
    static inline uint64_t layout = 1;  // anything the layout reads (also counts as drawn)
};

// What a field is for, when no object needs to hear of it by name.
struct DrawInput {
    static void FieldChanged(DrawInput*) { ++UiChanges::draw; }
};
struct LayoutInput {
    static void FieldChanged(LayoutInput*) {
        ++UiChanges::layout;
        ++UiChanges::draw;
    }
};

namespace detail {
// Bit for bit: 0 and -0 differ (a flip), and a NaN written over itself is no change.
inline bool SameValue(float a, float b) {
    uint32_t x = 0, y = 0;  // copied, as std::bit_cast would (not in every C++ library)
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y;
}
template <class T>
bool SameValue(const T& a, const T& b) {
    return a == b;
}
}  // namespace detail

// A plain value: an enum, a flag, a number, a name.
template <class T, class Policy = DrawInput>
class Watched {
public:
    Watched(const T& v = T{}) : v_(v) {}  // NOLINT: a field initialised as the plain type is
    Watched(const Watched& o) : v_(o.v_) {}
    Watched& operator=(const Watched& o) { return *this = o.v_; }
    Watched& operator=(const T& v) {
        if (!detail::SameValue(v_, v)) {
            v_ = v;
            Policy::FieldChanged(nullptr);
        }
        return *this;
    }
    operator const T&() const { return v_; }  // NOLINT: reads as the plain type
    const T& get() const { return v_; }

    Watched& operator+=(const T& d) { return *this = v_ + d; }
    Watched& operator-=(const T& d) { return *this = v_ - d; }
    Watched& operator*=(const T& d) { return *this = v_ * d; }
    Watched& operator/=(const T& d) { return *this = v_ / d; }

private:
    T v_;
};

// One float of a watched vector or colour: `rect->sizeDelta.y = 40` tells the vector, which
// tells its host. Part I of Parent, which holds nothing before its parts.
template <class Parent, int I>
class WatchedPart {
public:
    explicit WatchedPart(float v) : v_(v) {}
    WatchedPart(const WatchedPart&) = default;
    WatchedPart& operator=(const WatchedPart& o) { return *this = o.v_; }
    WatchedPart& operator=(float v) {
        if (!detail::SameValue(v_, v)) {
            v_ = v;
            Owner().Changed();
        }
        return *this;
    }
    operator float() const { return v_; }  // NOLINT: reads as a float
    WatchedPart& operator+=(float d) { return *this = v_ + d; }
    WatchedPart& operator-=(float d) { return *this = v_ - d; }
    WatchedPart& operator*=(float d) { return *this = v_ * d; }
    WatchedPart& operator/=(float d) { return *this = v_ / d; }

private:
    friend Parent;
    Parent& Owner() { return *reinterpret_cast<Parent*>(reinterpret_cast<char*>(this) - I * sizeof(WatchedPart)); }
    float v_;
};

// Host: the object told of a change through the static Host::FieldChanged(Host*), which also
// hears a null host from a copy (a copy watches nothing of its own, but still counts as drawn).
template <class Host>
struct WatchedVec2 {
    WatchedPart<WatchedVec2, 0> x;
    WatchedPart<WatchedVec2, 1> y;
    Host* host_ = nullptr;

    WatchedVec2(Host* host, Vec2 v) : x(v.x), y(v.y), host_(host) {}
    WatchedVec2(const WatchedVec2& o) : x(o.x), y(o.y) {}
    WatchedVec2& operator=(const WatchedVec2& o) { return *this = static_cast<Vec2>(o); }
    WatchedVec2& operator=(Vec2 v) {
        if (!detail::SameValue(x.v_, v.x) || !detail::SameValue(y.v_, v.y)) {
            x.v_ = v.x;
            y.v_ = v.y;
            Changed();
        }
        return *this;
    }
    operator Vec2() const { return {x.v_, y.v_}; }  // NOLINT: reads as a Vec2
    Vec2 get() const { return *this; }
    void Changed() { Host::FieldChanged(host_); }

    friend Vec2 operator+(const WatchedVec2& a, Vec2 b) { return Vec2(a) + b; }
    friend Vec2 operator-(const WatchedVec2& a, Vec2 b) { return Vec2(a) - b; }
    friend Vec2 operator*(const WatchedVec2& a, float s) { return Vec2(a) * s; }
    friend bool operator==(const WatchedVec2& a, Vec2 b) { return Vec2(a) == b; }
};

// An object's scale: its parts stay plain floats (code takes std::max of them), so only a
// write of the whole vector is noticed. Scale screen elements by assigning the vector, as the
// tweens and effects do.
template <class Host>
struct WatchedScale : Vec3 {
    Host* host_ = nullptr;

    WatchedScale(Host* host, Vec3 v) : Vec3(v), host_(host) {}
    WatchedScale(const WatchedScale& o) : Vec3(o) {}
    WatchedScale& operator=(const WatchedScale& o) { return *this = static_cast<const Vec3&>(o); }
    WatchedScale& operator=(Vec3 v) {
        if (!detail::SameValue(x, v.x) || !detail::SameValue(y, v.y) || !detail::SameValue(z, v.z)) {
            Vec3::operator=(v);
            Host::FieldChanged(host_);
        }
        return *this;
    }
};

struct WatchedColor {
    WatchedPart<WatchedColor, 0> r;
    WatchedPart<WatchedColor, 1> g;
    WatchedPart<WatchedColor, 2> b;
    WatchedPart<WatchedColor, 3> a;

    WatchedColor(Color c = Color::White()) : r(c.r), g(c.g), b(c.b), a(c.a) {}  // NOLINT: as a Color
    WatchedColor(const WatchedColor& o) = default;
    WatchedColor& operator=(const WatchedColor& o) { return *this = static_cast<Color>(o); }
    WatchedColor& operator=(Color c) {
        if (!(detail::SameValue(r.v_, c.r) && detail::SameValue(g.v_, c.g) && detail::SameValue(b.v_, c.b) &&
              detail::SameValue(a.v_, c.a))) {
            r.v_ = c.r;
            g.v_ = c.g;
            b.v_ = c.b;
            a.v_ = c.a;
            Changed();
        }
        return *this;
    }
    operator Color() const { return {r.v_, g.v_, b.v_, a.v_}; }  // NOLINT: reads as a Color
    Color get() const { return *this; }
    void Changed() { DrawInput::FieldChanged(nullptr); }
    friend bool operator==(const WatchedColor& x, Color y) { return Color(x) == y; }
};

// A label's text or a sprite's name: reads as a std::string.
class WatchedString {
public:
    WatchedString() = default;
    // From a string only explicitly, so that `c ? label->text : std::string()` has one type to
    // become; from a literal implicitly, so that `c ? label->text : "none"` has one too.
    explicit WatchedString(std::string s) : v_(std::move(s)) {}
    WatchedString(const char* s) : v_(s) {}  // NOLINT
    WatchedString(const WatchedString& o) : v_(o.v_) {}
    WatchedString& operator=(const WatchedString& o) { return *this = o.v_; }
    WatchedString& operator=(std::string_view s) {
        if (v_ != s) {
            v_.assign(s);
            DrawInput::FieldChanged(nullptr);
        }
        return *this;
    }
    WatchedString& operator=(const std::string& s) { return *this = std::string_view(s); }
    WatchedString& operator=(const char* s) { return *this = std::string_view(s); }
    WatchedString& operator=(std::string&& s) {
        if (v_ != s) {
            v_ = std::move(s);
            DrawInput::FieldChanged(nullptr);
        }
        return *this;
    }
    WatchedString& operator+=(std::string_view s) {
        if (!s.empty()) {
            v_ += s;
            DrawInput::FieldChanged(nullptr);
        }
        return *this;
    }
    void clear() { *this = std::string_view(); }

    operator const std::string&() const { return v_; }          // NOLINT: reads as a string
    operator std::string_view() const { return v_; }            // NOLINT
    const std::string& get() const { return v_; }
    const std::string& str() const { return v_; }
    bool empty() const { return v_.empty(); }
    size_t size() const { return v_.size(); }
    size_t length() const { return v_.length(); }
    const char* c_str() const { return v_.c_str(); }
    const char* data() const { return v_.data(); }
    std::string::const_iterator begin() const { return v_.begin(); }
    std::string::const_iterator end() const { return v_.end(); }
    char operator[](size_t i) const { return v_[i]; }
    char front() const { return v_.front(); }
    char back() const { return v_.back(); }
    size_t find(std::string_view s, size_t pos = 0) const { return v_.find(s, pos); }
    size_t find(char c, size_t pos = 0) const { return v_.find(c, pos); }
    size_t rfind(std::string_view s, size_t pos = std::string::npos) const { return v_.rfind(s, pos); }
    size_t rfind(char c, size_t pos = std::string::npos) const { return v_.rfind(c, pos); }
    std::string substr(size_t pos = 0, size_t n = std::string::npos) const { return v_.substr(pos, n); }
    bool starts_with(std::string_view s) const { return v_.starts_with(s); }
    bool ends_with(std::string_view s) const { return v_.ends_with(s); }
    int compare(std::string_view s) const { return v_.compare(s); }

    friend bool operator==(const WatchedString& a, const WatchedString& b) { return a.v_ == b.v_; }
    friend bool operator==(const WatchedString& a, std::string_view b) { return a.v_ == b; }
    friend bool operator==(const WatchedString& a, const std::string& b) { return a.v_ == b; }
    friend bool operator==(const WatchedString& a, const char* b) { return a.v_ == b; }
    friend auto operator<=>(const WatchedString& a, std::string_view b) { return std::string_view(a.v_).compare(b) <=> 0; }
    friend std::string operator+(const WatchedString& a, std::string_view b) { return a.v_ + std::string(b); }
    friend std::string operator+(std::string_view a, const WatchedString& b) { return std::string(a) + b.v_; }
    friend std::string operator+(const WatchedString& a, const std::string& b) { return a.v_ + b; }
    friend std::string operator+(const std::string& a, const WatchedString& b) { return a + b.v_; }
    friend std::string operator+(const WatchedString& a, const char* b) { return a.v_ + b; }
    friend std::string operator+(const char* a, const WatchedString& b) { return a + b.v_; }
    friend std::ostream& operator<<(std::ostream& os, const WatchedString& s) { return os << s.v_; }

private:
    std::string v_;
};

}  // namespace engine

template <>
struct fmt::formatter<engine::WatchedString> : fmt::formatter<std::string_view> {
    template <class Ctx>
    auto format(const engine::WatchedString& s, Ctx& ctx) const {
        return fmt::formatter<std::string_view>::format(std::string_view(s.get()), ctx);
    }
};
