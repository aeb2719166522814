/*
 * Turns perk names into perk types and keeps a duplicate-free list of the available ones. Names go
 * through Parse, whose index into the name table is the type's value and also selects the image
 * and localized name. Add and Remove edit the list from a JSON array, which IsPerkAvailable then
 * searches.
 */
#include "core/Perks.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "ui/ScriptLocalization.h"

#include <algorithm>

namespace zolt {

namespace {

// Parse casts an index here to Type, so the order must match the enum, kImages and Names().
constexpr std::array<std::string_view, Perks::Count> kMemberNames{"none", "secondBuilder"};

constexpr std::array<BonusImageDetails, Perks::Count> kImages{{
    {BonusImageDetails::Atlas::Game, ""},
    {BonusImageDetails::Atlas::Game, "second_construction_icon"},
}};

}  // namespace

// Strips every quote at both ends but none inside. The result views the caller's characters, so it
// must not outlive them.
std::string_view Perks::FormatString(std::string_view text) {
    while (!text.empty() && text.front() == '"') text.remove_prefix(1);
    while (!text.empty() && text.back() == '"') text.remove_suffix(1);
    return text;
}

std::optional<Perks::Type> Perks::Parse(std::string_view name) {
    const std::string_view bare = FormatString(name);
    for (std::size_t i = 0; i < Count; ++i)
        if (kMemberNames[i] == bare) return static_cast<Type>(i);
    return std::nullopt;
}

std::optional<Perks::Type> Perks::ParseElement(const engine::Json& element) {
    // Written as JSON, a string keeps its quotes, which Parse strips: "secondBuilder" in quotes
    // matches index 1.
    const std::string text = element.Write();
    if (auto type = Parse(text)) return type;
    // The cut at 64 characters keeps a large nested element from flooding the log.
    engine::Log::Warning("Perks: \"{}\" names no perk; left out",
                         std::string_view(text).substr(0, 64));
    return std::nullopt;
}

void Perks::Add(const engine::Json* perksArray) {
    if (!perksArray || !perksArray->IsArray()) return;
    for (const engine::Json& element : perksArray->Elements()) {
        const auto type = ParseElement(element);
        // Holding each type at most once lets Remove stop after a single erase.
        if (type &&
            std::find(availablePerks.begin(), availablePerks.end(), *type) == availablePerks.end())
            availablePerks.push_back(*type);
    }
}

void Perks::Remove(const engine::Json* perksArray) {
    if (!perksArray || !perksArray->IsArray()) return;
    for (const engine::Json& element : perksArray->Elements()) {
        const auto type = ParseElement(element);
        if (!type) continue;
        const auto found = std::find(availablePerks.begin(), availablePerks.end(), *type);
        if (found != availablePerks.end()) availablePerks.erase(found);
    }
}

bool Perks::IsPerkAvailable(std::string_view name) const {
    const auto type = Parse(name);
    return type &&
           std::find(availablePerks.begin(), availablePerks.end(), *type) != availablePerks.end();
}

bool Perks::IsPerk(std::string_view name) {
    return Parse(name).has_value();
}

// Unknown names and "none" both give Type::none; IsPerk tells them apart.
Perks::Type Perks::GetType(std::string_view name) {
    return Parse(name).value_or(Type::none);
}

std::string Perks::GetPerkLocalizedName(std::string_view name) {
    const auto type = Parse(name);
    return type ? Names()[static_cast<std::size_t>(*type)] : std::string();
}

const BonusImageDetails* Perks::GetPerkImageDetails(std::int32_t id) {
    if (id < 0 || static_cast<std::size_t>(id) >= Count) return nullptr;
    return &kImages[static_cast<std::size_t>(id)];
}

const BonusImageDetails* Perks::GetPerkImageDetails(std::string_view name) {
    const auto type = Parse(name);
    return type ? GetPerkImageDetails(static_cast<std::int32_t>(*type)) : nullptr;
}

const std::array<std::string, Perks::Count>& Perks::Names() {
    // Built on the first call and never freed, so the returned reference stays valid even during
    // static destruction.
    static const std::array<std::string, Count>* names =
        new std::array<std::string, Count>{"", ScriptLocalization::_2ndBuilderName()};
    return *names;
}

}  // namespace zolt
