// Any text read as an atlas file: no crash, and an accepted one stays within the limits (sprite
// count and name length, a texture path that stays below the resources folder).
#include "engine/Resources.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using zolt::engine::Resources;
    std::string why;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto file = Resources::ParseAtlasFile(text, &why);
    if (!file) {
        if (why.empty()) std::abort();
        return 0;
    }
    if (file->sprites.size() > Resources::kMaxAtlasSprites) std::abort();
    for (const std::string& name : file->sprites)
        if (name.empty() || name.size() > Resources::kMaxNameBytes) std::abort();
    const std::string& path = file->texture;
    if (!path.empty()) {
        if (path.front() == '/' || path.find('\\') != std::string::npos) std::abort();
        std::size_t start = 0;
        while (start <= path.size()) {
            std::size_t end = path.find('/', start);
            if (end == std::string::npos) end = path.size();
            std::string_view step(path.data() + start, end - start);
            if (step.empty() || step == "." || step == "..") std::abort();
            start = end + 1;
        }
    }
    return 0;
}
