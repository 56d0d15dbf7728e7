// A map of rendered things (label textures, rasterised sprites, fonts, corner discs) that
// forgets entries nobody used for a while, so a counter that changes every second does not keep
// every old value, and can be held to a count, so resizing the window step by step does not keep
// a font per size.
#pragma once

#include <functional>
#include <map>

namespace engine::sdl {

// `Less` must be transparent so a lookup can use a view of the key without building one.
template <class Key, class Value, class Less>
class AgingCache {
public:
    template <class K>
    Value* Find(const K& key, double now) {
        auto it = map_.find(key);
        if (it == map_.end()) return nullptr;
        it->second.lastUsed = now;
        return &it->second.value;
    }

    Value& Insert(Key key, Value value, double now) {
        auto [it, inserted] = map_.insert_or_assign(std::move(key), Entry{std::move(value), now});
        return it->second.value;
    }

    // Drops what was last used more than `maxAge` seconds before `now`; returns how many.
    size_t Evict(double now, double maxAge) {
        size_t n = 0;
        for (auto it = map_.begin(); it != map_.end();) {
            if (now - it->second.lastUsed > maxAge) {
                it = map_.erase(it);
                ++n;
            } else {
                ++it;
            }
        }
        return n;
    }

    // While over `maxCount`, drops the least recently used entry that was not used at `now`;
    // returns how many. What the current frame uses stays even if that alone is over the limit,
    // so a busy frame never throws out what it is about to draw again.
    size_t Trim(size_t maxCount, double now) {
        size_t n = 0;
        while (map_.size() > maxCount) {
            auto oldest = map_.end();
            for (auto it = map_.begin(); it != map_.end(); ++it) {
                if (it->second.lastUsed == now) continue;
                if (oldest == map_.end() || it->second.lastUsed < oldest->second.lastUsed) oldest = it;
            }
            if (oldest == map_.end()) break;
            map_.erase(oldest);
            ++n;
        }
        return n;
    }

    size_t size() const { return map_.size(); }
    void clear() { map_.clear(); }

private:
    struct Entry {
        Value value;
        double lastUsed;
    };
    std::map<Key, Entry, Less> map_;
};

}  // namespace engine::sdl
