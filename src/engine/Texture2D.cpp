#include "engine/Texture2D.h"

#include "engine/PngHeader.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>

namespace zolt::engine {

namespace {

std::atomic<std::uint64_t> liveBytes{0};

std::uint64_t BytesPerPixel(TextureFormat format) {
    return format == TextureFormat::RGB24 ? 3 : 4;
}

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : format_(format), mipChain_(mipChain) {
    Resize(width, height);
}

Texture2D::~Texture2D() {
    liveBytes.fetch_sub(bytes_, std::memory_order_relaxed);
}

void Texture2D::Resize(int width, int height) {
    width_ = std::clamp(width, 1, kMaxSize);
    height_ = std::clamp(height, 1, kMaxSize);
    std::uint64_t bytes = std::uint64_t(width_) * std::uint64_t(height_) * BytesPerPixel(format_);
    if (mipChain_) bytes += bytes / 3;
    liveBytes.fetch_sub(bytes_, std::memory_order_relaxed);
    liveBytes.fetch_add(bytes, std::memory_order_relaxed);
    bytes_ = bytes;
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes, std::string* why) {
    const PngResult png = ReadPngHeader(bytes);
    if (!png.ok()) {
        if (why) *why = std::string(PngStatusText(png.status));
        return false;
    }
    if (png.header.width > std::uint32_t(kMaxSize) || png.header.height > std::uint32_t(kMaxSize)) {
        if (why)
            *why = fmt::format("{}x{} is above {}", png.header.width, png.header.height, kMaxSize);
        return false;
    }
    Resize(int(png.header.width), int(png.header.height));
    return true;
}

std::uint64_t Texture2D::LiveBytes() {
    return liveBytes.load(std::memory_order_relaxed);
}

}  // namespace zolt::engine
