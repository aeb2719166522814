#include "engine/Sha256.h"

#include "engine/HexText.h"
#include "engine/Log.h"

#include <openssl/evp.h>

namespace zolt::engine {

Sha256::Digest Sha256::Compute(std::span<const std::uint8_t> bytes) {
    Digest digest{};
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1 ||
        size != digest.size()) {
        Log::Error("SHA-256 digest failed");
        digest.fill(0);
    }
    return digest;
}

Sha256::Digest Sha256::Compute(std::string_view text) {
    return Compute(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string Sha256::Hex(const Digest& digest) {
    return detail::ToHex(digest);
}

std::optional<Sha256::Digest> Sha256::ParseHex(std::string_view hex) {
    Digest digest{};
    if (!detail::FromHex(hex, digest)) return std::nullopt;
    return digest;
}

}  // namespace zolt::engine
