/*
 * Connects the engine to the browser page: Install puts functions that call the page's script into
 * the engine's file exchange and clipboard hooks. Most calls are answered at once, but a file pick
 * is answered later, when the page calls beefarm_import_text with the ticket it was given. One
 * pick is remembered at a time, in g_chosen and g_ticket. Outside the browser the same functions
 * exist with empty bodies, so callers need no conditions of their own.
 */
#include "engine/sdl/Web.h"

#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/Clipboard.h"
#include "engine/FileExchange.h"
#include "engine/Log.h"

// The page's side lives in web/pre.js (Module.beefarmHost); these only call it.
EM_JS(void, beefarm_js_flush, (), { Module.beefarmHost.flush(); });
EM_JS(void, beefarm_js_flush_now, (), { Module.beefarmHost.flushNow(); });
EM_JS(void, beefarm_js_ready, (), { Module.beefarmHost.ready(); });
EM_JS(void, beefarm_js_stopped, (const char* message), { Module.beefarmHost.stopped(UTF8ToString(message)); });
EM_JS(int, beefarm_js_download, (const char* name, const char* text), {
    return Module.beefarmHost.download(UTF8ToString(name), UTF8ToString(text)) ? 1 : 0;
});
EM_JS(int, beefarm_js_pick, (int ticket), { return Module.beefarmHost.pick(ticket) ? 1 : 0; });
EM_JS(int, beefarm_js_set_clipboard, (const char* text), { return Module.beefarmHost.setClipboard(UTF8ToString(text)) ? 1 : 0; });
// The text is malloc'ed; null when there is none.
EM_JS(char*, beefarm_js_get_clipboard, (), {
    const text = Module.beefarmHost.getClipboard();
    return text === null ? 0 : stringToNewUTF8(text);
});

namespace engine::sdl::web {

namespace {

// The pickers still open, by ticket; a ticket answered twice or never is harmless.
std::function<void(std::optional<std::string>)> g_chosen;
// The number of the latest pick; the first one handed out is 1.
int g_ticket = 0;

bool Offer(const std::string& name, const std::string& text) { return beefarm_js_download(name.c_str(), text.c_str()) != 0; }

bool Pick(std::function<void(std::optional<std::string>)> chosen) {
    // Replaces a pick still waiting, whose callback is then never called. Set before the page is
    // asked, so the callback is in place whenever the answer comes.
    g_chosen = std::move(chosen);
    if (beefarm_js_pick(++g_ticket)) return true;
    g_chosen = nullptr;
    return false;
}

bool SetClipboard(const std::string& text) { return beefarm_js_set_clipboard(text.c_str()) != 0; }

std::optional<std::string> GetClipboard() {
    char* text = beefarm_js_get_clipboard();
    // Null means there is no text to give; an empty clipboard text still comes back as an empty
    // string.
    if (!text) return std::nullopt;
    std::string out(text);
    std::free(text);
    return out;
}

}  // namespace

void Install() {
    FileExchange::offer = &Offer;
    FileExchange::pick = &Pick;
    Clipboard::setText = &SetClipboard;
    Clipboard::getText = &GetClipboard;
}

void FlushStorage() { beefarm_js_flush(); }
void FlushStorageNow() { beefarm_js_flush_now(); }
void Ready() { beefarm_js_ready(); }
void Stopped(const std::string& message) {
    Log::Error(message);
    beefarm_js_stopped(message.c_str());
}

}  // namespace engine::sdl::web

// The picker's answer: the file's text (malloc'ed, taken over here), or null when none was chosen.
extern "C" EMSCRIPTEN_KEEPALIVE void beefarm_import_text(int ticket, char* text) {
    using namespace engine::sdl::web;
    std::optional<std::string> chosen;
    // Copied and freed before the ticket is looked at, so that an answer nobody waits for does not
    // leak.
    if (text) {
        chosen = std::string(text);
        std::free(text);
    }
    // With ticket 2 open, a late answer to ticket 1 is dropped here, as is a second answer to
    // ticket 2.
    if (ticket != g_ticket || !g_chosen) return;
    // Taken out of the global before the call, so the callback may itself start another pick
    // without it being wiped afterwards.
    auto done = std::move(g_chosen);
    g_chosen = nullptr;
    done(std::move(chosen));
}

#else

namespace engine::sdl::web {
void Install() {}
void FlushStorage() {}
void FlushStorageNow() {}
void Ready() {}
void Stopped(const std::string&) {}
}  // namespace engine::sdl::web

#endif
