/*
 * Fills and clears the widgets of a 3D tile's detail canvas. Everything goes through the base
 * class's helpers, which skip a label or sprite that is not set, so a container works with only
 * some of its widgets. A setter that shows its container does so last, and its Reset empties the
 * widgets before hiding it. Because disabling also leads to Reset, each Reset must stay harmless
 * when run twice in a row.
 */
#include "map/AR/DetailsContainers.h"

#include "engine/GameObject.h"
#include "map/AR/ARHelper.h"

#include <utility>

namespace zolt::AR {

void DetailsContainer::SetText(const engine::Ref<engine::widgets::Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void DetailsContainer::SetImage(const engine::Ref<engine::widgets::Sprite>& image,
                                const std::optional<std::string>& sprite) {
    // No sprite is written as an empty name, so a reused container does not keep the previous flag
    // or indicator.
    if (image) image->SetSpriteName(sprite.value_or(std::string()));
}

void DetailsContainer::Show(bool shown) {
    gameObject().SetActive(shown);
}

void CastleDetailsContainer::SetPlayerDetails(std::string_view countryCode, std::string name,
                                              std::string level, bool ownBase, bool outlander) {
    SetImage(flagImage, ARHelper::GetCountryFlag(countryCode));
    SetText(playerName, std::move(name));
    SetText(playerLevel, std::move(level));
    // The own base is tested first, so a castle that is both own and outlander gets kOwnBase. A
    // colour is set in every case, which overwrites the one left from the last use.
    if (playerName)
        playerName->SetColor(ownBase     ? kOwnBase
                             : outlander ? kOutlander
                                         : engine::Color::White());
    // Activated only once texts, flag and colour are in place, so earlier content is not shown.
    Show(true);
}

void CastleDetailsContainer::Reset() {
    SetImage(flagImage, std::nullopt);
    SetText(playerName, {});
    SetText(playerLevel, {});
    if (playerName) playerName->SetColor(engine::Color::White());
    Show(false);
}

void ResourcePointDetailsContainer::SetResourcePointDetails(std::string levelText) {
    SetText(level, std::move(levelText));
    Show(true);
}

void ResourcePointDetailsContainer::Reset() {
    SetText(level, {});
    Show(false);
}

void GatheringResourceDetailsContainer::SetDetails(GatherOwner owner, std::string levelText) {
    SetImage(gatherIndicator, ARHelper::GetGatherIndicatorForOwner(owner));
    SetText(level, std::move(levelText));
}

void GatheringResourceDetailsContainer::Reset() {
    SetImage(gatherIndicator, std::nullopt);
    SetText(level, {});
}

void MonsterDetailsContainer::SetMonsterDetails(std::string name, std::string levelText) {
    SetText(monsterName, std::move(name));
    SetText(level, std::move(levelText));
    Show(true);
}

void MonsterDetailsContainer::Reset() {
    SetText(monsterName, {});
    SetText(level, {});
    Show(false);
}

void WonderDetailsContainer::SetWonderDetails(std::string_view countryCode, std::string text) {
    SetImage(flagImage, ARHelper::GetCountryFlag(countryCode));
    SetText(details, std::move(text));
    Show(true);
}

void WonderDetailsContainer::Reset() {
    SetImage(flagImage, std::nullopt);
    SetText(details, {});
    Show(false);
}

}  // namespace zolt::AR
