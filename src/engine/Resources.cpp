/*
 * Loads textures, raw data and atlases from files below a root folder and shares each one for as
 * long as somebody holds it. A load checks the path, looks in the cache, reads and builds the
 * asset with the cache unlocked, then stores it through Remember, which settles races between
 * threads. An atlas load also loads the texture its file names. A missing file gives null
 * silently, while a refused path or a bad file is logged as well. Object templates do not come
 * from files: they are registered in memory and stay until erased.
 */
#include "engine/Resources.h"

#include "engine/App.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/PngHeader.h"

#include <fmt/format.h>

#include <fstream>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zolt::engine {

namespace fs = std::filesystem;

namespace {

// The asset maps hold weak pointers, so the cache never keeps an asset alive by itself. Templates
// are held by value and do stay.
struct Cache {
    // Guards every member below. It is not recursive, so code that holds it must not call Root,
    // Cached, Remember or the loaders, which lock it themselves.
    std::mutex mutex;
    fs::path root;  // empty: the device's
    std::unordered_map<std::string, std::weak_ptr<const Texture2D>> textures;
    std::unordered_map<std::string, std::weak_ptr<const TextAsset>> raws;
    std::unordered_map<std::string, std::weak_ptr<widgets::Atlas>> atlases;
    std::unordered_map<std::string, ObjectTemplate> templates;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// Relative, "/"-separated, no empty, "." or ".." step, no backslash or control character: a path
// can only name a file below the resources folder.
bool ValidPath(std::string_view path) {
    // The length is checked first, which bounds the work of the loops below.
    if (path.empty() || path.size() > Resources::kMaxPathBytes || path.front() == '/') return false;
    // The cast keeps bytes of 0x80 and above, as in UTF-8 names, from counting as negative and so
    // as control characters where char is signed.
    for (char c : path)
        if (static_cast<unsigned char>(c) < 0x20 || c == '\\') return false;
    std::size_t start = 0;
    // The comparison includes the end so that a trailing slash is caught: for "a/" the second
    // round starts at 2, finds an empty step and refuses the path. For "a/b" start becomes 4 after
    // the last step and the loop ends.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view step = path.substr(start, end - start);
        if (step.empty() || step == "." || step == "..") return false;
        start = end + 1;
    }
    return true;
}

// The last step of the path: "ui/icons/gold" gives "gold", and a path without a slash is returned
// whole.
std::string AssetName(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Callers treat Missing as a quiet null, but log Failed together with the reason left in `why`.
enum class Read { Ok, Missing, Failed };

// The file's bytes, at most `prefix` of them when it is not 0; a file above `maxBytes` fails.
Read ReadFile(const fs::path& file, std::size_t maxBytes, std::size_t prefix,
              std::vector<std::uint8_t>& out, std::string& why) {
    std::error_code ec;
    fs::file_status status = fs::status(file, ec);
    if (!fs::exists(status)) return Read::Missing;
    if (!fs::is_regular_file(status)) {
        why = "not a file";
        return Read::Failed;
    }
    std::uintmax_t size = fs::file_size(file, ec);
    if (ec) {
        why = ec.message();
        return Read::Failed;
    }
    // The prefix is applied before the limit, so a large file passes when only its first bytes are
    // wanted.
    if (prefix != 0 && size > prefix) size = prefix;
    if (size > maxBytes) {
        why = fmt::format("{} bytes, above the limit of {}", size, maxBytes);
        return Read::Failed;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = "cannot be opened";
        return Read::Failed;
    }
    out.resize(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
    // Cuts the buffer to what was really read, in case the file shrank after its size was taken;
    // otherwise zero bytes would trail the data.
    out.resize(static_cast<std::size_t>(in.gcount()));
    return Read::Ok;
}

// The cached asset for `path` while it is held.
template <typename T>
std::shared_ptr<T> Cached(std::unordered_map<std::string, std::weak_ptr<T>>& map,
                          std::string_view path) {
    std::lock_guard lock(TheCache().mutex);
    auto it = map.find(std::string(path));
    // An entry whose asset has died locks to null, so the caller loads it again just as if it had
    // never been cached.
    return it == map.end() ? nullptr : it->second.lock();
}

// Keeps `made` unless another load of the same path won meanwhile; gives the one to share.
template <typename T>
std::shared_ptr<T> Remember(std::unordered_map<std::string, std::weak_ptr<T>>& map,
                            std::string_view path, std::shared_ptr<T> made) {
    std::lock_guard lock(TheCache().mutex);
    // A new slot and an expired one look alike here: both lock to null and are filled. If two
    // threads load the same path, the second to arrive gets the first one's asset and its own is
    // dropped, so callers must use the returned pointer.
    std::weak_ptr<T>& slot = map[std::string(path)];
    if (std::shared_ptr<T> earlier = slot.lock()) return earlier;
    slot = made;
    return made;
}

// The extension is appended to the text, not swapped in, so a name with a dot survives: "map.v2"
// with ".png" becomes "map.v2.png". Root locks the cache, so call this without the lock.
fs::path FileOf(std::string_view path, std::string_view extension) {
    std::string name(path);
    name += extension;
    return Resources::Root() / fs::path(name);
}

bool CheckPath(std::string_view path) {
    if (ValidPath(path)) return true;
    Log::Error("Resources: refused the path \"{}\"", path.substr(0, 200));
    return false;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    // Dropping a carriage return at the end lets files with Windows line endings parse like the
    // others.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

bool HasControl(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
    return false;
}

}  // namespace

// Returns a copy, since another thread may set a new root once the lock is released. The inner
// block ends the lock before Device is asked.
fs::path Resources::Root() {
    {
        std::lock_guard lock(TheCache().mutex);
        if (!TheCache().root.empty()) return TheCache().root;
    }
    return Device::StreamingDataPath() / kFolder;
}

void Resources::SetRoot(fs::path root) {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    cache.root = std::move(root);
    // Keys do not include the root, so entries from the old folder would answer for the new one.
    // Assets already handed out live on with their holders, and templates stay because they have
    // no file.
    cache.textures.clear();
    cache.raws.clear();
    cache.atlases.clear();
}

std::shared_ptr<const Texture2D> Resources::LoadTexture(std::string_view path) {
    if (!CheckPath(path)) return nullptr;
    if (auto cached = Cached(TheCache().textures, path)) return cached;
    std::vector<std::uint8_t> bytes;
    std::string why;
    // Only the head of the file is read. Limit and prefix are equal, so a big image never fails
    // for its size.
    switch (ReadFile(FileOf(path, ".png"), kPngHeaderBytes, kPngHeaderBytes, bytes, why)) {
        case Read::Missing:
            return nullptr;
        case Read::Failed:
            Log::Error("Resources: the texture \"{}\" cannot be read: {}", path, why);
            return nullptr;
        case Read::Ok:
            break;
    }
    // The result is not tested here: the header only picks the format, and LoadImage below is what
    // rejects a bad image and gives the reason.
    const PngResult png = ReadPngHeader(bytes);
    auto texture = std::make_shared<Texture2D>(
        1, 1, png.header.hasAlpha() ? TextureFormat::RGBA32 : TextureFormat::RGB24, true);
    if (!texture->LoadImage(bytes, &why)) {
        Log::Error("Resources: the texture \"{}\" is not a usable image: {}", path, why);
        return nullptr;
    }
    // The name has to be set before Remember, which shares the texture as const.
    texture->SetName(AssetName(path));
    return Remember(TheCache().textures, path,
                    std::shared_ptr<const Texture2D>(std::move(texture)));
}

std::shared_ptr<const TextAsset> Resources::LoadTextAsset(std::string_view path) {
    if (!CheckPath(path)) return nullptr;
    if (auto cached = Cached(TheCache().raws, path)) return cached;
    auto asset = std::make_shared<TextAsset>();
    std::string why;
    // A prefix of 0 asks for the whole file, read straight into the asset to spare a copy.
    switch (ReadFile(FileOf(path, ".bytes"), kMaxRawBytes, 0, asset->bytes, why)) {
        case Read::Missing:
            return nullptr;
        case Read::Failed:
            Log::Error("Resources: the data asset \"{}\" cannot be read: {}", path, why);
            return nullptr;
        case Read::Ok:
            break;
    }
    asset->name = AssetName(path);
    return Remember(TheCache().raws, path, std::shared_ptr<const TextAsset>(std::move(asset)));
}

std::shared_ptr<widgets::Atlas> Resources::LoadAtlas(std::string_view path) {
    if (!CheckPath(path)) return nullptr;
    if (auto cached = Cached(TheCache().atlases, path)) return cached;
    std::vector<std::uint8_t> bytes;
    std::string why;
    switch (ReadFile(FileOf(path, ".atlas"), kMaxAtlasFileBytes, 0, bytes, why)) {
        case Read::Missing:
            return nullptr;
        case Read::Failed:
            Log::Error("Resources: the atlas \"{}\" cannot be read: {}", path, why);
            return nullptr;
        case Read::Ok:
            break;
    }
    // The view borrows `bytes`, which must stay alive and unchanged until AtlasFromText returns.
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    auto atlas = AtlasFromText(AssetName(path), text);
    // AtlasFromText has already logged the reason, so nothing is added here.
    if (!atlas) return nullptr;
    return Remember(TheCache().atlases, path, std::move(atlas));
}

std::shared_ptr<ResourceRequest<widgets::Atlas>> Resources::LoadAtlasAsync(std::string_view path) {
    auto request = std::make_shared<ResourceRequest<widgets::Atlas>>();
    // The path is copied because the caller's view may be gone when the task runs; the captured
    // request stays alive even if the caller drops it.
    auto finish = [request, p = std::string(path)] {
        request->asset_ = LoadAtlas(p);
        // Set after the asset, so that a finished request already has its result, which is null if
        // the load failed.
        request->done_ = true;
    };
    // Without an App, or when the post is refused, the load runs right here and the request is
    // done on return. Otherwise the file is read later, on the main thread.
    if (!App::TryCurrent() || !App::PostToMain(finish)) finish();
    return request;
}

std::shared_ptr<widgets::Atlas> Resources::AtlasFromText(std::string name, std::string_view text) {
    std::string why;
    std::optional<AtlasFile> file = ParseAtlasFile(text, &why);
    if (!file) {
        Log::Error("Resources: the atlas \"{}\" is malformed: {}", name, why);
        return nullptr;
    }
    auto atlas = std::make_shared<widgets::Atlas>(std::move(name), std::move(file->sprites));
    if (!file->texture.empty()) {
        // A texture that cannot be loaded costs only a warning; the atlas is still returned with
        // its sprites.
        if (auto texture = LoadTexture(file->texture))
            atlas->SetMainTexture(std::move(texture));
        else
            Log::Warning("Resources: the atlas \"{}\" has no texture \"{}\"", atlas->name(),
                         file->texture);
    }
    return atlas;
}

// Each line is blank, a comment starting with #, or "name = value", where the name is sprite or
// texture. The first bad line rejects the whole text, and `why` may be null. Empty text is valid
// and gives no sprites and no texture.
std::optional<AtlasFile> Resources::ParseAtlasFile(std::string_view text, std::string* why) {
    auto fail = [why](std::string message) -> std::optional<AtlasFile> {
        if (why) *why = std::move(message);
        return std::nullopt;
    };
    if (text.size() > kMaxAtlasFileBytes) return fail("larger than the limit for an atlas file");
    AtlasFile file;
    std::size_t lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = Trim(text.substr(start, end - start));
        start = end + 1;
        // Counted before blank lines and comments are skipped, so the number in a message matches
        // the line in the file.
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        // Splits at the first equals sign, so "sprite = a=b" names the sprite "a=b".
        std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            return fail(fmt::format("line {} has no '='", lineNumber));
        std::string_view key = Trim(line.substr(0, equals));
        std::string_view value = Trim(line.substr(equals + 1));
        if (value.empty() || HasControl(value))
            return fail(fmt::format("line {} has an empty or unprintable value", lineNumber));
        if (key == "sprite") {
            if (value.size() > kMaxNameBytes)
                return fail(fmt::format("line {}: the sprite name is too long", lineNumber));
            file.sprites.emplace(value);
            // Tested after the insertion: exactly kMaxAtlasSprites names pass, and one more fails.
            if (file.sprites.size() > kMaxAtlasSprites)
                return fail(fmt::format("more than {} sprites", kMaxAtlasSprites));
        } else if (key == "texture") {
            // An empty value was refused above, so an empty texture here means that none has been
            // named yet.
            if (!file.texture.empty())
                return fail(fmt::format("line {}: a second texture", lineNumber));
            // LoadTexture would refuse such a path too, but checking here lets the message give
            // the line.
            if (!ValidPath(value))
                return fail(fmt::format("line {}: the texture path is refused", lineNumber));
            file.texture = std::string(value);
        } else {
            return fail(fmt::format("line {}: unknown name", lineNumber));
        }
    }
    return file;
}

void Resources::RegisterTemplate(std::string_view path, ObjectTemplate objectTemplate) {
    if (!CheckPath(path)) return;
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    // Registering an empty template removes the one stored under that path; a filled one replaces
    // it.
    if (objectTemplate)
        cache.templates[std::string(path)] = std::move(objectTemplate);
    else
        cache.templates.erase(std::string(path));
}

ObjectTemplate Resources::LoadTemplate(std::string_view path) {
    if (!CheckPath(path)) return {};
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    auto it = cache.templates.find(std::string(path));
    // Gives a copy, so the caller can run it without the lock and after the entry is erased. An
    // unknown path gives an empty template, which must be tested before it is called.
    return it == cache.templates.end() ? ObjectTemplate{} : it->second;
}

// Removes only entries whose asset is already gone; assets in use and templates are untouched.
// Without it, the maps keep a dead entry for each path until that path is loaded again or the root
// changes.
void Resources::UnloadUnusedAssets() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    std::erase_if(cache.textures, [](const auto& entry) { return entry.second.expired(); });
    std::erase_if(cache.raws, [](const auto& entry) { return entry.second.expired(); });
    std::erase_if(cache.atlases, [](const auto& entry) { return entry.second.expired(); });
}

std::size_t Resources::LoadedCount() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    std::size_t live = 0;
    // Each test adds 0 or 1, so dead entries not yet removed do not count. Templates are left out.
    for (const auto& entry : cache.textures) live += !entry.second.expired();
    for (const auto& entry : cache.raws) live += !entry.second.expired();
    for (const auto& entry : cache.atlases) live += !entry.second.expired();
    return live;
}

}  // namespace zolt::engine
