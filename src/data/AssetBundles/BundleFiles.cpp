/*
 * Reads whole files under a size limit and opens the placeholder bundle, falling back to an empty
 * bundle when its bytes are of no use.
 */
#include "data/AssetBundles/BundleFiles.h"

#include <fstream>
#include <string>

#include "engine/AssetBundle.h"
#include "engine/Log.h"

namespace zolt::AssetBundles {

std::optional<std::vector<std::uint8_t>> BundleFiles::ReadFile(const std::filesystem::path& file,
                                                               std::size_t maxBytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    auto size = std::filesystem::file_size(file, ec);
    // The limit is tested before the buffer is allocated, so an oversized file costs no memory.
    if (ec || size > maxBytes) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // A file that shrank after its size was taken ends the read early and counts as unreadable; a
    // readable empty file gives an empty vector instead.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return std::nullopt;
    return bytes;
}

std::shared_ptr<engine::AssetBundle> BundleFiles::OpenPlaceholder(
    const std::vector<std::uint8_t>& bytes, const std::filesystem::path& file) {
    // This text is logged only for empty bytes, which is how BundleManager passes on a file it
    // could not read.
    std::string error = "the file is missing";
    if (!bytes.empty())
        if (auto bundle = engine::AssetBundle::LoadFromMemory(bytes, &error)) return bundle;
    engine::Log::Error("The placeholder bundle {} cannot be opened ({}); an empty one stands in",
                       file.string(), error);
    // The bytes are built once, on the first failure; each later one opens a new bundle from them.
    static const std::vector<std::uint8_t> empty = *engine::AssetBundle::Write({});
    return engine::AssetBundle::LoadFromMemory(empty);
}

}  // namespace zolt::AssetBundles
