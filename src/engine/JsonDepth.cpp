/*
 * Counts open brackets in a single loop with no recursion, so measuring a deeply nested text costs
 * no stack itself.
 */
#include "engine/JsonDepth.h"

#include <algorithm>

namespace engine {

int NestingDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so the quote in \" does not end the string.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '{':
            case '[':
                deepest = std::max(deepest, ++depth);
                // With a limit of 64, the 65th open level returns 65 at once.
                if (deepest > limit) return deepest;
                break;
            case '}':
            case ']': --depth; break;
            default: break;
        }
    }
    return deepest;
}

}  // namespace engine
