/*
 * Builds a frame by sizing one buffer and filling in header and body, and takes a received package
 * apart by dropping its first four bytes. Both decode forms give the same result; the rvalue form
 * passes short input to the span form, which logs it.
 */
#include "session/PackageProtocol.h"

#include "engine/Log.h"

#include <cstring>

namespace zolt {

std::vector<std::uint8_t> PackageProtocol::encode(PackageType type) {
    return {static_cast<std::uint8_t>(type), 0, 0, 0};
}

EncodeResult PackageProtocol::encode(PackageType type, std::span<const std::uint8_t> body) {
    if (body.size() > MaxBodyLength)
        return EncodeResult::Failure("Package body of " + std::to_string(body.size()) +
                                     " bytes is too long");
    EncodeResult r;
    r.bytes.resize(HEADER_LENGTH + body.size());
    // The length field counts the body alone: 300 bytes give a 304-byte frame that starts with the
    // type, 0, 1, 44.
    writeHeader(r.bytes.data(), type, body.size());
    // An empty span may have a null data pointer, which memcpy does not allow even for zero bytes.
    if (!body.empty()) std::memcpy(r.bytes.data() + HEADER_LENGTH, body.data(), body.size());
    return r;
}

std::optional<Package> PackageProtocol::decode(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < HEADER_LENGTH) {
        engine::Log::Warning("Dropped a package of {} bytes: shorter than its header",
                             bytes.size());
        return std::nullopt;
    }
    Package p;
    p.type = static_cast<PackageType>(bytes[0]);
    p.body.assign(bytes.begin() + HEADER_LENGTH, bytes.end());
    p.length = static_cast<int>(p.body.size());
    return p;
}

std::optional<Package> PackageProtocol::decode(std::vector<std::uint8_t>&& bytes) {
    if (bytes.size() < HEADER_LENGTH) return decode(std::span<const std::uint8_t>(bytes));
    Package p;
    p.type = static_cast<PackageType>(bytes[0]);
    bytes.erase(bytes.begin(), bytes.begin() + HEADER_LENGTH);  // moves bytes down, no allocation
    p.body = std::move(bytes);
    p.length = static_cast<int>(p.body.size());
    return p;
}

}  // namespace zolt
