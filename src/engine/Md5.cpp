/*
 * Computes MD5 digests with OpenSSL's one-shot EVP call and renders them as lowercase hex; the
 * text overloads feed the same byte routine.
 */
#include "engine/Md5.h"

#include "engine/Log.h"

#include <openssl/evp.h>

namespace zolt::engine {

Md5::Digest Md5::Compute(std::span<const std::uint8_t> bytes) {
    Digest digest{};
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr) != 1 ||
        size != digest.size()) {
        Log::Error("MD5 digest failed");
        // Clears whatever a failed call may have written, so failure gives sixteen zero bytes.
        digest.fill(0);
    }
    return digest;
}

Md5::Digest Md5::Compute(std::string_view text) {
    return Compute(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string Md5::Hex(const Digest& digest) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out(digest.size() * 2, '0');
    // High nibble first: byte 0x3F at index 1 puts '3' at out[2] and 'f' at out[3].
    for (std::size_t i = 0; i < digest.size(); ++i) {
        out[2 * i] = kDigits[digest[i] >> 4];
        out[2 * i + 1] = kDigits[digest[i] & 0x0F];
    }
    return out;
}

std::string Md5::HexOf(std::string_view text) {
    return Hex(Compute(text));
}

}  // namespace zolt::engine
