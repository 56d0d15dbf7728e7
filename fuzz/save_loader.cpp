// libFuzzer entry: any bytes given to the save loader.
#include <cstddef>
#include <cstdint>

#include "persistence/LoadCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    persistence::CheckLoadOf(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
