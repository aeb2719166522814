// `Resources`: the engine's built-in resources, loaded by path. A path is relative to the
// resources folder (`Root()`: "Resources" in the streaming data folder), uses "/" and has no
// extension; the kind of asset picks the file:
//   texture          <path>.png    an image; only its header is read (size and alpha)
//   raw data asset   <path>.bytes  the file's bytes as they are (an encoded image, a table)
//   UI atlas         <path>.atlas  a text description, see `ParseAtlasFile`
//   object template  registered by code under a path (no file; see ObjectTemplate.h)
// An asset is named after the last step of its path. While anything holds a loaded asset, loading
// the same path again gives that same object (so users can be counted by identity); once nothing
// holds it, it is gone and the next load reads the file anew. An absent file gives null without a
// log line (callers log their own); a refused path, an unreadable or oversized file, a malformed
// image or atlas gives null and one log line. Nothing from the files can crash the loader.
//
// Threads: loads are safe from any thread (the cache has a mutex); an atlas is changed (its
// material texture repaired, its replacement set) on the main thread only. `LoadAtlasAsync`
// finishes in the next frame's inbox drain of the running App, or at once without one.
#pragma once

#include "engine/ObjectTemplate.h"
#include "engine/TextAsset.h"
#include "engine/Texture2D.h"
#include "engine/widgets/Sprite.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zolt::engine {

// An asynchronous load: done, with its asset (null when there was none), a frame later.
template <typename T>
class ResourceRequest {
public:
    bool isDone() const { return done_; }
    const std::shared_ptr<T>& asset() const { return asset_; }

private:
    friend class Resources;
    bool done_ = false;
    std::shared_ptr<T> asset_;
};

// What an atlas file says: "name = value" lines, blank lines and lines starting with '#' skipped.
//   sprite = <name>     one line per picture of the atlas (none: any name goes)
//   texture = <path>    the resource path of the material's texture (absent: the material has
//                       none, which loaders repair from the raw data asset of the atlas's path)
struct AtlasFile {
    widgets::Atlas::Names sprites;
    std::string texture;
};

class Resources {
public:
    static constexpr std::string_view kFolder = "Resources";
    static constexpr std::size_t kMaxPathBytes = 1024;
    static constexpr std::size_t kMaxRawBytes = std::size_t{64} << 20;
    static constexpr std::size_t kMaxAtlasFileBytes = std::size_t{1} << 20;
    static constexpr std::size_t kMaxAtlasSprites = 4096;
    static constexpr std::size_t kMaxNameBytes = 255;

    // The resources folder: the one set with SetRoot, else Device::StreamingDataPath()/Resources.
    static std::filesystem::path Root();
    // Another folder (tests, tools); empty goes back to the device's. Forgets the cache.
    static void SetRoot(std::filesystem::path root);

    static std::shared_ptr<const Texture2D> LoadTexture(std::string_view path);
    static std::shared_ptr<const TextAsset> LoadTextAsset(std::string_view path);
    static std::shared_ptr<widgets::Atlas> LoadAtlas(std::string_view path);
    static std::shared_ptr<ResourceRequest<widgets::Atlas>> LoadAtlasAsync(std::string_view path);

    // An atlas named `name` from the text of an atlas file, its texture loaded by path (a texture
    // that does not load is logged and left out). Null (logged) for a malformed text.
    static std::shared_ptr<widgets::Atlas> AtlasFromText(std::string name, std::string_view text);
    // Null and `why` set for a malformed text: a line without '=', an unknown name, an empty or
    // overlong value, a second texture, more than kMaxAtlasSprites sprites.
    static std::optional<AtlasFile> ParseAtlasFile(std::string_view text, std::string* why);

    // Object templates by path, kept for the whole run (a new registration replaces the old; an
    // empty template removes it). Loading an unregistered path gives an empty template without a
    // log line; a refused path is logged, as for files.
    static void RegisterTemplate(std::string_view path, ObjectTemplate objectTemplate);
    static ObjectTemplate LoadTemplate(std::string_view path);

    // Forgets cache entries whose asset nothing holds any more.
    static void UnloadUnusedAssets();
    // Assets in the cache that are still held.
    static std::size_t LoadedCount();
};

}  // namespace zolt::engine
