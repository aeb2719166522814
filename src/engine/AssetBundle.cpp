/*
 * Opens and writes bundle archives and serves the assets inside them. Loading and writing share
 * one layout: the magic, a 4-byte version and a 4-byte count, then for each asset a 2-byte name
 * length and the name, a 2-byte type length and the type, a 4-byte data length and the data.
 * `assets_` keeps archive order while `index_` maps each folded name to a position in it, so the
 * two are filled and emptied together. The asynchronous form runs the same loader and passes its
 * result to the request through a shared state.
 */
#include "engine/AssetBundle.h"

#include "engine/OffMainThread.h"

#include <fmt/format.h>

#include <cstring>

namespace zolt::engine {

namespace {

// Changes only the bytes 'A' to 'Z', whatever the locale: "Icon.PNG" becomes "icon.png", and the
// bytes of a UTF-8 letter outside ASCII stay as they are. Loading, writing and `Find` must all
// fold alike, or a stored name could not be found again.
std::string Fold(std::string_view name) {
    std::string out(name);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Reads little-endian fields through a cursor that, past the end, stays failed.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool ok() const { return ok_; }
    std::size_t left() const { return ok_ ? bytes_.size() - at_ : 0; }

    // The position never exceeds the size, so the subtraction can't wrap, and comparing `count`
    // with the remainder avoids an overflowing `at_ + count`. A failed call consumes nothing and
    // gives an empty span, which the integer readers turn into 0. A caller may therefore read
    // several fields in a row and check `ok()` once.
    std::span<const std::uint8_t> Take(std::size_t count) {
        if (!ok_ || count > bytes_.size() - at_) {
            ok_ = false;
            return {};
        }
        auto out = bytes_.subspan(at_, count);
        at_ += count;
        return out;
    }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Unsigned(4)); }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Unsigned(2)); }
    // The view points into the archive's own bytes, so it must be copied before those bytes go
    // away.
    std::string_view Text(std::size_t count) {
        auto span = Take(count);
        return {reinterpret_cast<const char*>(span.data()), span.size()};
    }

private:
    std::uint64_t Unsigned(std::size_t size) {
        auto span = Take(size);
        std::uint64_t value = 0;
        // Walks from the last byte to the first, so the highest byte is shifted furthest: 2C 01
        // gives 1, then 1 * 256 + 44 = 300.
        for (std::size_t i = span.size(); i-- > 0;) value = value << 8 | span[i];
        return value;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

// The counterpart of the reader's integers: 300 in two bytes goes out as 2C 01. Bits above `size`
// bytes are dropped without a sign, so `Write` checks its ranges before calling this.
void PutUnsigned(std::vector<std::uint8_t>& out, std::uint64_t value, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutText(std::vector<std::uint8_t>& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::span<const std::uint8_t> bytes,
                                                         std::string* error) {
    auto refuse = [error](std::string text) -> std::shared_ptr<AssetBundle> {
        Fail(error, std::move(text));
        return nullptr;
    };
    if (bytes.size() > kMaxBytes)
        return refuse(fmt::format("archive of {} bytes is too large", bytes.size()));
    Reader in(bytes);
    if (in.Text(kMagic.size()) != kMagic) return refuse("not an asset bundle (wrong magic)");
    std::uint32_t version = in.U32();
    if (!in.ok() || version != kFormatVersion)
        return refuse(fmt::format("unsupported bundle format {}", version));
    // A count of 0 is accepted and gives an empty bundle, provided that nothing follows it. For
    // other counts, 8 bytes per asset is the least the rest can be: with 20 bytes left, 20 / 8 =
    // 2, so a count of 3 is refused.
    std::uint32_t count = in.U32();
    if (!in.ok() || count > kMaxAssets) return refuse(fmt::format("bad asset count {}", count));
    // Every asset needs at least its three length fields: a count the bytes cannot hold is refused
    // before anything is reserved for it.
    if (count > in.left() / 8) return refuse("asset count runs past the archive's end");

    // The constructor is private, which `std::make_shared` can't reach. An early return below
    // releases the half-filled bundle with this pointer.
    std::shared_ptr<AssetBundle> bundle(new AssetBundle);
    bundle->assets_.reserve(count);
    bundle->index_.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint16_t nameSize = in.U16();
        std::string_view name = in.Text(nameSize);
        std::uint16_t typeSize = in.U16();
        std::string_view type = in.Text(typeSize);
        std::uint32_t dataSize = in.U32();
        auto data = in.Take(dataSize);
        // One check covers all five reads above, since a failure in any of them sticks. It must
        // come before the name checks, or a cut-off archive would be reported as having a bad
        // name.
        if (!in.ok()) return refuse(fmt::format("asset {} runs past the archive's end", i));
        if (name.empty() || name.size() > kMaxNameBytes || type.size() > kMaxNameBytes ||
            name.find('\0') != std::string_view::npos || type.find('\0') != std::string_view::npos)
            return refuse(fmt::format("asset {} has a bad name or type", i));
        // The size before the push is the position this asset is about to take, so the index entry
        // has to be made first.
        if (!bundle->index_.emplace(Fold(name), bundle->assets_.size()).second)
            return refuse(fmt::format("asset name '{}' is repeated", name));
        auto asset = std::make_shared<Asset>();
        asset->name = name;
        asset->type = type;
        // The name, type and data are copied out of the input here, so the bundle does not depend
        // on the caller's buffer once it is open.
        asset->bytes.assign(data.begin(), data.end());
        bundle->assets_.push_back(std::move(asset));
    }
    if (in.left() != 0) return refuse(fmt::format("{} bytes after the last asset", in.left()));
    return bundle;
}

std::optional<std::vector<std::uint8_t>> AssetBundle::Write(const std::vector<Asset>& assets,
                                                            std::string* error) {
    if (assets.size() > kMaxAssets) {
        Fail(error, fmt::format("{} assets, at most {}", assets.size(), kMaxAssets));
        return std::nullopt;
    }
    std::unordered_map<std::string, int> seen;
    // The magic plus 4 bytes each for the version and the count.
    std::size_t total = kMagic.size() + 8;
    for (const Asset& a : assets) {
        if (a.name.empty() || a.name.size() > kMaxNameBytes || a.type.size() > kMaxNameBytes ||
            a.name.find('\0') != std::string::npos || a.type.find('\0') != std::string::npos) {
            Fail(error, fmt::format("bad asset name or type '{}'", a.name));
            return std::nullopt;
        }
        if (!seen.emplace(Fold(a.name), 0).second) {
            Fail(error, fmt::format("asset name '{}' is repeated", a.name));
            return std::nullopt;
        }
        // The 8 is the three length fields: a 4-byte name, a 9-byte type and 10 bytes of data add
        // 31. Testing the total on every turn stops the sum soon after it passes the limit.
        total += 8 + a.name.size() + a.type.size() + a.bytes.size();
        if (a.bytes.size() > UINT32_MAX || total > kMaxBytes) {
            Fail(error, "the archive would be too large");
            return std::nullopt;
        }
    }
    std::vector<std::uint8_t> out;
    out.reserve(total);
    PutText(out, kMagic);
    PutUnsigned(out, kFormatVersion, 4);
    PutUnsigned(out, assets.size(), 4);
    for (const Asset& a : assets) {
        // Two bytes are enough because the first loop held names and types to `kMaxNameBytes`.
        PutUnsigned(out, a.name.size(), 2);
        PutText(out, a.name);
        PutUnsigned(out, a.type.size(), 2);
        PutText(out, a.type);
        PutUnsigned(out, a.bytes.size(), 4);
        out.insert(out.end(), a.bytes.begin(), a.bytes.end());
    }
    return out;
}

// The result points into `assets_` and dies with `Unload`, so the public loaders copy the shared
// pointer out instead of passing this one on.
const AssetPtr* AssetBundle::Find(std::string_view name) const {
    if (unloaded()) return nullptr;
    auto it = index_.find(Fold(name));
    return it == index_.end() ? nullptr : &assets_[it->second];
}

AssetPtr AssetBundle::LoadAsset(std::string_view name) const {
    const AssetPtr* found = Find(name);
    return found ? *found : nullptr;
}

// Only the name is folded; the type must match exactly. An asset of another type gives null even
// though `Contains` is true for its name.
AssetPtr AssetBundle::LoadAsset(std::string_view name, std::string_view type) const {
    const AssetPtr* found = Find(name);
    return found && (*found)->type == type ? *found : nullptr;
}

bool AssetBundle::Contains(std::string_view name) const {
    return Find(name) != nullptr;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    if (unloaded()) return names;
    names.reserve(assets_.size());
    for (const AssetPtr& a : assets_) names.push_back(a->name);
    return names;
}

void AssetBundle::Unload() {
    // The flag is raised before the containers are emptied, and the exchange lets only the first
    // call go on to empty them.
    if (unloaded_.exchange(true, std::memory_order_acq_rel)) return;
    // Assets handed out keep their own share; the rest go now.
    assets_.clear();
    assets_.shrink_to_fit();
    index_.clear();
}

// --- asynchronous opening

struct AssetBundleCreateRequest::State {
    bool done = false;
    std::shared_ptr<AssetBundle> bundle;
    std::string error;
};

AssetBundleCreateRequest AssetBundle::LoadFromMemoryAsync(std::vector<std::uint8_t> bytes) {
    AssetBundleCreateRequest request;
    request.state_ = std::make_shared<AssetBundleCreateRequest::State>();
    // Carries the result from the work to the completion, so the work never touches the request's
    // state.
    struct Opened {
        std::shared_ptr<AssetBundle> bundle;
        std::string error;
    };
    // Held by a shared pointer so that copies of the work's lambda share one buffer instead of
    // copying the archive.
    auto data = std::make_shared<std::vector<std::uint8_t>>(std::move(bytes));
    // A weak hold, so the pending work does not keep the state alive. Once the last copy of the
    // request is gone, `lock` gives null and the opened bundle is released along with `opened`.
    std::weak_ptr<AssetBundleCreateRequest::State> state = request.state_;
    detail::RunOffMainThread<Opened>(
        [data] {
            Opened opened;
            opened.bundle = LoadFromMemory(*data, &opened.error);
            return opened;
        },
        [state](Opened opened) {
            auto s = state.lock();
            if (!s) return;
            s->bundle = std::move(opened.bundle);
            s->error = std::move(opened.error);
            s->done = true;
        });
    return request;
}

// A request without a state counts as done, so a wait on a default-made one ends at once, with a
// null bundle and the error "no request".
bool AssetBundleCreateRequest::isDone() const {
    return !state_ || state_->done;
}

std::shared_ptr<AssetBundle> AssetBundleCreateRequest::assetBundle() const {
    return state_ ? state_->bundle : nullptr;
}

std::string AssetBundleCreateRequest::error() const {
    return state_ ? state_->error : std::string("no request");
}

}  // namespace zolt::engine
