// What both bundle managers read from disk: a whole file of bounded size (the stored manifest,
// the placeholder bundle), and the placeholder bundle itself, with an empty bundle standing in
// when its file is missing or damaged, so a name that fails for good can always be registered.
// Any thread; each call is a few system calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace zolt::engine {
class AssetBundle;
}

namespace zolt::AssetBundles {

class BundleFiles {
public:
    // Empty when the file is missing, not a regular file, larger than `maxBytes` or unreadable.
    static std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& file,
                                                             std::size_t maxBytes);
    // The placeholder opened from `bytes`; an empty bundle (logged) when they do not open.
    static std::shared_ptr<engine::AssetBundle> OpenPlaceholder(
        const std::vector<std::uint8_t>& bytes, const std::filesystem::path& file);
};

}  // namespace zolt::AssetBundles
