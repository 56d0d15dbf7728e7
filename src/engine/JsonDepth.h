// How deep a JSON text nests, found before it is parsed: the parser and what walks its result
// recurse once per level, so a file nested thousands deep would overflow the stack.
#pragma once

#include <string_view>

namespace engine {

// The deepest nesting any stored file of this game may have.
constexpr int kMaxJsonDepth = 64;

// Deepest nesting of objects and arrays in one pass (strings skipped, escapes honoured); stops
// counting once it is past `limit`.
int NestingDepth(std::string_view text, int limit = kMaxJsonDepth);

}  // namespace engine
