/*
 * Checks where the program's data goes: which root folder the environment selects, and which
 * folders appear on disk when a file path is asked for. The root test changes variables of the
 * whole process, so a scoped guard restores them after each case. The path test works below a
 * temporary folder.
 */
#include "engine/DataFolder.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "TempFolder.h"

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The value is copied because the pointer from getenv may stop being valid once setenv
        // changes the variable.
        if (const char* old = std::getenv(name)) old_ = old;
        // A null value removes the variable, which is a different case from setting it to an empty
        // string.
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive the guard, as a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST(DataFolder, DefaultRootFollowsXdgThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/xdg", "/home/bee", "/data/xdg/beefarm"},
        {nullptr, "/home/bee", "/home/bee/.local/share/beefarm"},
        {"", "/home/bee", "/home/bee/.local/share/beefarm"},
        {"relative/path", "/home/bee", "/home/bee/.local/share/beefarm"},  // XDG says: ignore it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(engine::DataFolder::DefaultRoot(), std::filesystem::path(c.expected));
    }
}

TEST(DataFolder, PathMakesTheFoldersOnTheWay) {
    enginetest::TempFolder tmp;
    engine::DataFolder data(tmp / "nested" / "beefarm");
    const auto file = data.Path("Saves/saveData");
    EXPECT_EQ(file, tmp.path / "nested" / "beefarm" / "Saves" / "saveData");
    EXPECT_TRUE(std::filesystem::is_directory(tmp.path / "nested" / "beefarm" / "Saves"));
    // Asking for a path makes the parent folders, two missing levels of the root included, but
    // leaves the file itself to whoever writes it.
    EXPECT_FALSE(std::filesystem::exists(file));
}
