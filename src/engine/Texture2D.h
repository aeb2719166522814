// `Texture2D`: the engine's record of a picture: its name, size, pixel format and whether it has
// a mip chain. The headless engine keeps no pixels; it decodes an image only as far as its size
// (`LoadImage`, PNG), and counts the bytes the platform would hold for it (width x height x the
// format's bytes per pixel, a third more with a mip chain) in `LiveBytes`, so tests and the
// memory log lines can see when a picture is let go.
//
// Ownership: textures are shared (`std::shared_ptr<const Texture2D>`) between the resource
// cache, atlases and widgets; a texture is changed only by whoever made it, before sharing it.
// `LiveBytes` is safe from any thread; a texture itself is used by one thread at a time.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace zolt::engine {

enum class TextureFormat { RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };

class Texture2D {
public:
    // The largest width or height the engine takes; a bigger image is refused.
    static constexpr int kMaxSize = 16384;

    // Sizes are clamped to 1 .. kMaxSize.
    Texture2D(int width, int height, TextureFormat format, bool mipChain);
    ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    bool mipChain() const { return mipChain_; }
    std::uint64_t byteSize() const { return bytes_; }

    // Decodes an encoded PNG image as far as its size: the texture takes the image's width and
    // height. False, the texture unchanged, for bytes that are not a well-formed PNG header or
    // an image larger than kMaxSize; `why` (when given) then names the fault.
    bool LoadImage(std::span<const std::uint8_t> bytes, std::string* why = nullptr);

    // Bytes held by every texture alive in the process.
    static std::uint64_t LiveBytes();

private:
    void Resize(int width, int height);

    std::string name_;
    int width_ = 1;
    int height_ = 1;
    TextureFormat format_;
    bool mipChain_;
    std::uint64_t bytes_ = 0;
};

}  // namespace zolt::engine
