// libFuzzer entry: any bytes as prefs.json or keyvalues.json (one target each, chosen when
// built). Loading either keeps the file exactly as it was or sets all of it aside, never
// less; what was read writes back, and that file reads again to the same bytes.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "engine/KeyValueStore.h"
#include "engine/Preferences.h"

namespace fs = std::filesystem;

namespace {

#if defined(BEEFARM_FUZZ_KEY_VALUES)
using Store = engine::KeyValueStore;
bool Write(Store& store) { return store.Flush(); }
#else
using Store = engine::Preferences;
bool Write(Store& store) { return store.Save(); }
#endif

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = fuzz::AsText(data, size);
    const fs::path file = fuzz::Scratch() / Store::kFileName;
    fs::path damaged = file;
    damaged += ".damaged";
    std::error_code ec;
    fs::remove(damaged, ec);
    fuzz::WriteBytes(file, bytes);

    Store store(file);
    if (fs::exists(damaged)) {
        if (fs::exists(file) || fuzz::ReadBytes(damaged) != bytes) fuzz::Fail("a damaged file was not set aside whole");
    } else if (fuzz::ReadBytes(file) != bytes) {
        fuzz::Fail("loading changed the file");
    }

    if (!Write(store)) fuzz::Fail("what was read could not be written");
    const std::string written = fuzz::ReadBytes(file);
    fs::remove(damaged, ec);
    Store again(file);
    if (fs::exists(damaged)) fuzz::Fail("the store's own file reads as damaged");
    if (!Write(again) || fuzz::ReadBytes(file) != written) fuzz::Fail("a written file does not read back the same");
    return 0;
}
