// TextSlots: a translated text with its "{0}", "{1}", … replaced by values, in that order.
#pragma once

#include <initializer_list>
#include <string>

inline std::string FillSlots(std::string text, std::initializer_list<std::string> values) {
    int i = 0;
    for (const std::string& v : values) {
        const std::string slot = "{" + std::to_string(i++) + "}";
        for (size_t at = text.find(slot); at != std::string::npos; at = text.find(slot, at + v.size())) text.replace(at, slot.size(), v);
    }
    return text;
}
