/*
 * Returns the version as a string literal, which callers never free.
 */
namespace game {
const char* Version() { return "0.1"; }
}
