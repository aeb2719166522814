/*
 * Builds the localization terms, shop names and sprite names that vary with a special event, and
 * supplies the animation sets for ogres, wraiths and dragons. The text methods join a base term
 * with a source or an event suffix and translate the result. IgnoreMonsters and IgnoreForts decide
 * whether the event passed in may change a monster's or fort's name and sprite, and both can
 * depend on the event now running. Nothing is cached here, so the same arguments can give another
 * result once the running event changes.
 */
#include "quests/SpecialEventHandler.h"

#include "data/SpecialEventHooks.h"
#include "data/StringExtensions.h"
#include "map/MonsterFortCacheResource.h"
#include "ui/ScriptLocalization.h"

namespace zolt {

namespace {

// Used for sprite and illustration names, which are wholly lower case; the terms keep the capitals
// of the event's name.
std::string LowerName(SpecialEventType eventType) {
    return StringExtensions::ToLowerInvariant(SpecialEventName(eventType));
}

// The event's name as a term suffix: nothing for None.
std::string Suffix(SpecialEventType eventType) {
    return eventType == SpecialEventType::None ? std::string() : SpecialEventName(eventType);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// A case-sensitive substring test, so "DefeatMonsters" counts as well.
bool NamesMonster(std::string_view source) {
    return Contains(source, "DefeatMonster");
}
// Rallies count as fort sources: "RallyMonster" does not contain "DefeatMonster", so NamesMonster
// rejects it.
bool NamesFort(std::string_view source) {
    return Contains(source, "RallyMonster") || Contains(source, "DefeatFort");
}

constexpr std::string_view kCurrency = "{CURRENCY_COMMON}";

}  // namespace

// The suffix has three cases. Without one, the event's name is appended, or nothing for None. A
// given suffix replaces the event's name. A given but empty suffix yields the bare base term,
// which is how callers switch the event off.
std::string SpecialEventHandler::GetTermTranslation(std::string_view baseText,
                                                    SpecialEventType eventType,
                                                    std::optional<std::string_view> suffixText) {
    std::string term(baseText);
    if (suffixText)
        term += *suffixText;
    else if (eventType != SpecialEventType::None)
        term += SpecialEventName(eventType);
    // Terms are matched by exact spelling and this one is looked up with a small h. Only the whole
    // term is compared, so a longer one such as "SuperWonderMonsterHalloween" passes unchanged.
    if (term == "MonsterHalloween") term = "Monsterhalloween";
    return ScriptLocalization::Translate(term);
}

std::string SpecialEventHandler::GetTermTranslation(std::string_view baseText,
                                                    std::string_view source,
                                                    SpecialEventType eventType) {
    return ScriptLocalization::Translate(std::string(baseText) + std::string(source) +
                                         Suffix(eventType));
}

// "Dynamic" comes after the event suffix: base "A" and source "B" with None give "ABDynamic".
std::string SpecialEventHandler::GetDynamicTermTranslation(std::string_view baseText,
                                                           std::string_view source,
                                                           SpecialEventType eventType) {
    return ScriptLocalization::Translate(std::string(baseText) + std::string(source) +
                                         Suffix(eventType) + "Dynamic");
}

// The running event alone decides. While Christmas runs, the caller's event supplies the name or
// sprite prefix, even if it is a different event; at other times monsters stay plain.
bool SpecialEventHandler::IgnoreMonsters(SpecialEventType /*eventType*/) {
    return SpecialEventHooks::Running() != SpecialEventType::Christmas;
}

// Forts for stPatrick are themed whatever is running; those for other events only while Christmas
// runs.
bool SpecialEventHandler::IgnoreForts(SpecialEventType eventType) {
    return eventType != SpecialEventType::stPatrick &&
           SpecialEventHooks::Running() != SpecialEventType::Christmas;
}

std::string SpecialEventHandler::GetMonsterTermTranslation(std::string_view baseText,
                                                           SpecialEventType eventType,
                                                           bool isSuperKingdom) {
    // Super kingdoms drop the event altogether: "Monster" becomes "SuperWonderMonster" for any
    // event.
    if (isSuperKingdom)
        return GetTermTranslation("SuperWonder" + std::string(baseText), eventType,
                                  std::string_view());
    std::string suffix;
    if (eventType != SpecialEventType::None && !IgnoreMonsters(eventType)) {
        // The name is kept in a local because FirstCharToUpper takes a pointer. Its error is not
        // needed: on failure the value is empty, which gives the plain term.
        const std::string name = SpecialEventName(eventType);
        suffix = FirstCharToUpper(&name).value;
    }
    // The suffix is passed even when empty; leaving it out would let the event's name back in
    // after IgnoreMonsters had ruled it out.
    return GetTermTranslation(baseText, eventType, std::string_view(suffix));
}

std::string SpecialEventHandler::GetMonsterName(SpecialEventType eventType, bool isSuperKingdom) {
    return GetMonsterTermTranslation("Monster", eventType, isSuperKingdom);
}

std::string SpecialEventHandler::GetFortTermTranslation(SpecialEventType eventType,
                                                        bool isSuperKingdom) {
    const std::string_view base = isSuperKingdom ? "SuperWonderMonsterFort" : "MonsterFort";
    // The explicit empty suffix keeps the plain fort term although the event is still passed
    // along.
    if (eventType == SpecialEventType::None || IgnoreForts(eventType))
        return GetTermTranslation(base, eventType, std::string_view());
    return GetTermTranslation(base, eventType);
}

std::string SpecialEventHandler::GetMonsterFortName(SpecialEventType eventType,
                                                    bool isSuperKingdom) {
    return GetFortTermTranslation(eventType, isSuperKingdom);
}

// Failures are reported in the result's second field with an empty value, and null is told apart
// from an empty string.
SpecialEventHandler::TextResult SpecialEventHandler::FirstCharToUpper(const std::string* input) {
    if (!input) return {{}, "argument missing: input"};
    if (input->empty()) return {{}, "input cannot be empty"};
    return {StringExtensions::FirstCharToUpper(*input), {}};
}

// Compares the whole string with case, so a longer source that merely contains one of these names
// does not match.
bool SpecialEventHandler::HasSpecialSuffix(std::string_view sourceType) {
    return sourceType == "defeatMonster" || sourceType == "defeatMonsters" ||
           sourceType == "defeatFort" || sourceType == "rallyMonsters";
}

// The key must match the placeholder in the translated text that GetGenericMonster's name will
// fill. Other sources get an empty key.
std::string SpecialEventHandler::GetReplacementKeyMonster(std::string_view sourceType) {
    if (NamesFort(sourceType)) return "{MONSTER_FORT}";
    if (NamesMonster(sourceType)) return "{MONSTER}";
    return {};
}

std::string SpecialEventHandler::GetGenericMonster(std::string_view sourceType,
                                                   SpecialEventType eventType,
                                                   bool isSuperKingdom) {
    if (NamesMonster(sourceType)) return GetMonsterName(eventType, isSuperKingdom);
    if (NamesFort(sourceType))
        return MonsterFortCacheResource::GetFortName(
            isSuperKingdom ? FortDetails::Type::SuperWonder : FortDetails::Type::Normal, 1,
            eventType);
    return {};
}

// Monster and fort sources use a term without the event, which enters only through the name filled
// in. For "RallyMonster" the term ends in "RallyMonsterDynamic" and the fort's name replaces
// "{MONSTER_FORT}". Other sources carry the event in the term itself and need only the currency
// replaced.
std::string SpecialEventHandler::GetShopEventReportSubtitle(std::string_view source,
                                                            SpecialEventType eventType,
                                                            std::string_view itemTitle,
                                                            bool isSuperKingdom) {
    constexpr std::string_view base = "ShopEventCurrencyReceivedReportSubtitle";
    if (!NamesMonster(source) && !NamesFort(source))
        return ScriptLocalization::Replace(GetTermTranslation(base, source, eventType), kCurrency,
                                           itemTitle);
    std::string text =
        ScriptLocalization::Translate(std::string(base) + std::string(source) + "Dynamic");
    // With no translated text there is nothing to fill in, so the caller gets an empty subtitle.
    if (text.empty()) return {};
    text = ScriptLocalization::Replace(std::move(text), kCurrency, itemTitle);
    return ScriptLocalization::Replace(std::move(text), GetReplacementKeyMonster(source),
                                       GetGenericMonster(source, eventType, isSuperKingdom));
}

// The names are spelled out because they follow no single rule: stPatrick keeps its capital P, and
// supershop becomes "super_shop". None and events not listed share the plain "shop".
std::string SpecialEventHandler::GetEventShopTypeName(SpecialEventType eventType) {
    switch (eventType) {
        case SpecialEventType::Halloween:
            return "shop_halloween";
        case SpecialEventType::Christmas:
            return "shop_christmas";
        case SpecialEventType::Chinese:
            return "shop_chinese";
        case SpecialEventType::stPatrick:
            return "shop_stPatrick";
        case SpecialEventType::easter:
            return "shop_easter";
        case SpecialEventType::fourthofjuly:
            return "shop_fourthofjuly";
        case SpecialEventType::supershop:
            return "super_shop";
        default:
            return "shop";
    }
}

std::string SpecialEventHandler::GetShopEventIllustrationPanel(SpecialEventType specialEventType) {
    return LowerName(specialEventType);
}

std::string SpecialEventHandler::GetReportSpriteName(SpecialEventType eventType,
                                                     std::string_view sprite) {
    // This overload follows the fort rule, while the MonsterType overload follows the monster
    // rule, so the same event can theme one and not the other.
    if (eventType == SpecialEventType::None || IgnoreForts(eventType)) return std::string(sprite);
    return LowerName(eventType) + "_" + std::string(sprite);
}

std::string SpecialEventHandler::GetReportSpriteName(SpecialEventType eventType,
                                                     MonsterType monsterType) {
    std::string name;
    if (eventType != SpecialEventType::None && !IgnoreMonsters(eventType))
        name = LowerName(eventType) + "_";
    switch (monsterType) {
        case MonsterType::Wraith:
            return name + "wraith_monster";
        case MonsterType::Ogre:
            return name + "ogre_monster";
        case MonsterType::Dragon:
            return name + "dragon_monster";
        // A type not listed gets only the event prefix, or an empty string when there is none.
        default:
            return name;
    }
}

UIAnimations::Set SpecialEventHandler::GetOgreAnimation(const UIAnimations* sets) {
    return UIAnimations::BySeason(sets, &UIAnimations::ogreAnimator,
                                  &UIAnimations::halloweenOgreAnimator,
                                  &UIAnimations::christmasOgreAnimator);
}

UIAnimations::Set SpecialEventHandler::GetWraithAnimation(const UIAnimations* sets) {
    return UIAnimations::BySeason(sets, &UIAnimations::wraithAnimator,
                                  &UIAnimations::halloweenWraithAnimator,
                                  &UIAnimations::christmasWraithAnimator);
}

// There is no separate Christmas set here: the plain dragon set is passed in that place as well.
UIAnimations::Set SpecialEventHandler::GetDragonAnimation(const UIAnimations* sets) {
    return UIAnimations::BySeason(sets, &UIAnimations::dragonAnimator,
                                  &UIAnimations::halloweenDragonAnimator,
                                  &UIAnimations::dragonAnimator);
}

}  // namespace zolt
