/*
 * Parses a position token into kingdom, x and y and sends the player there on a tap. Set fills the
 * fields and the validity flag, which OnClick tests before it passes the position to the hub.
 * ParseInt does the number reading for all three parts.
 */
#include "comms/ChatCoordinates.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/BoxCollider.h"
#include "map/KingdomsHandler.h"

#include <charconv>
#include <string>
#include <vector>

namespace zolt {

namespace {

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

std::optional<std::int32_t> ChatCoordinates::ParseInt(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    // from_chars takes a "-" but not a "+".
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // Without this test "+-5" would lose its plus and be read as -5.
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check turns down trailing text such as "12a"; a value beyond 32 bits, such as
    // 3000000000, comes back as an error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

void ChatCoordinates::Set(std::string_view token) {
    IsValidFront = false;
    std::string plain;
    plain.reserve(token.size());
    for (char c : token)
        if (c != '#') plain += c;
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t colon = plain.find(':', start);
        // At the last part colon is npos, so the length exceeds what is left and substr stops at
        // the end. The views point into plain, which must stay unchanged while parts is used.
        parts.emplace_back(std::string_view(plain).substr(start, colon - start));
        if (colon == std::string::npos || parts.size() > 3) break;
        start = colon + 1;
    }
    if (parts.size() != 3) return;

    if (const auto kingdom = ParseInt(parts[0])) {
        coordFront = *kingdom;
        // The real id serves only as a test; coordFront keeps the displayed number, which OnClick
        // passes on.
        IsValidFront = KingdomsHandler::GetRealKingdomId(*kingdom) != -1;
    }
    if (auto* tapArea = GetComponent<engine::widgets::BoxCollider>())
        tapArea->SetEnabled(IsValidFront);
    if (const auto x = ParseInt(parts[1])) coordX = *x;
    if (const auto y = ParseInt(parts[2])) coordY = *y;
}

void ChatCoordinates::Reset() {
    coordFront = 0;
    coordX = 0;
    coordY = 0;
}

void ChatCoordinates::OnClick() {
    if (!IsValidFront) return;
    GameManager* hub = GameManager::Instance();
    if (!hub) {
        engine::Log::Warning("Chat coordinates: no game scene to go to the map from");
        return;
    }
    hub->GoToMapCoordinates(coordX, coordY, coordFront);
}

}  // namespace zolt
