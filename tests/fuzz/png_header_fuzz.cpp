// Any bytes read as an encoded image: no crash, no read past the input, and an accepted header
// always describes an image the format allows, which a texture takes exactly when it fits.
#include "engine/PngHeader.h"
#include "engine/Texture2D.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zolt::engine;
    const PngResult png = ReadPngHeader(std::span(data, size));
    Texture2D texture(1, 1, TextureFormat::RGBA32, false);
    const bool taken = texture.LoadImage(std::span(data, size));
    if (!png.ok()) {
        if (taken || texture.width() != 1 || texture.height() != 1) std::abort();
        return 0;
    }
    if (size < kPngHeaderBytes || png.header.width == 0 || png.header.height == 0 ||
        png.header.width > 0x7FFFFFFFu || png.header.height > 0x7FFFFFFFu ||
        png.header.bitDepth == 0)
        std::abort();
    const bool fits = png.header.width <= std::uint32_t(Texture2D::kMaxSize) &&
                      png.header.height <= std::uint32_t(Texture2D::kMaxSize);
    if (taken != fits) std::abort();
    if (taken && (std::uint32_t(texture.width()) != png.header.width ||
                  std::uint32_t(texture.height()) != png.header.height))
        std::abort();
    return 0;
}
