// `Perks`: the set of perks that the player's subscriptions grant, in the order added, each at
// most once and without a count (removing a perk takes it away even when another running
// subscription grants it too, until the next login or subscription push adds it again). The one
// perk the game knows is "secondBuilder", the second builder slot (`Game.NrOfBuilders`).
//
// Perk arrays hold JSON strings; each element is taken in its serialized JSON form, its double
// quotes trimmed (`FormatString`), and must then be exactly the name of a member of `Perks::Type`,
// letter case included. Every operation that takes a name reads it this way, so a bare name
// works too. An element that names no perk (a number, another word) is left out with one log
// line; the name lookups answer `none`, the empty text and no icon for it.
//
// The names are the texts of their terms in the language current when the class is first used
// and are not retranslated. A plain value held by the model root (`Game.Perks`); main thread.
#pragma once

#include "core/BonusImageDetails.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolt {

namespace engine {
class Json;
}

class Perks {
public:
    enum class Type : std::int32_t { none = 0, secondBuilder = 1 };
    static constexpr std::size_t Count = 2;

    Perks() = default;

    void Clear() { availablePerks.clear(); }
    // Adds each named perk not yet held, in order; no array (null or not an array): nothing.
    void Add(const engine::Json* perksArray);
    // Removes each named perk that is held; no array: nothing.
    void Remove(const engine::Json* perksArray);
    bool IsPerkAvailable(std::string_view name) const;
    const std::vector<Type>& AvailablePerks() const { return availablePerks; }

    // Whether the name, its double quotes trimmed, is exactly a member name of `Type`.
    static bool IsPerk(std::string_view name);
    // The named perk; `none` for a name that is no perk.
    static Type GetType(std::string_view name);
    // The number taken as a perk type, unchanged.
    static Type GetPerkType(std::int32_t id) { return static_cast<Type>(id); }
    // The text with every double quote removed from both ends.
    static std::string_view FormatString(std::string_view text);
    static std::string GetPerkLocalizedName(std::string_view name);
    // The icon of perk types 0 and 1; null for any other number or for a name that is no perk.
    static const BonusImageDetails* GetPerkImageDetails(std::int32_t id);
    static const BonusImageDetails* GetPerkImageDetails(std::string_view name);
    // By perk type: 0 the empty text, 1 the second builder's name.
    static const std::array<std::string, Count>& Names();

private:
    static std::optional<Type> Parse(std::string_view name);
    // The perk an array element names, read in its serialized form.
    static std::optional<Type> ParseElement(const engine::Json& element);

    std::vector<Type> availablePerks;
};

}  // namespace zolt
