/*
 * Draws one research item from the player's research records and the requirement tables.
 * UpdateItem reads the record, then picks the lock or the availability badge through two checks of
 * differing depth: areTreeRequirementsMet looks at level 1 prerequisites, ResearchAvailable at
 * everything the next level needs. Both share ResearchesMet. UpdateBranch of the tree's connecting
 * lines is here too and uses the same level 1 check, so a line and the lock of the research it
 * leads to agree.
 */
#include "city/UIResearchItem.h"

#include "city/Research.h"
#include "city/UIResearchTreeBranch.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/Resource.h"
#include "data/JsonPairs.h"
#include "data/Requirements.h"
#include "data/TextureHandler.h"
#include "engine/ConvertJson.h"
#include "engine/widgets/Widgets.h"
#include "ui/ScriptLocalization.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>
#include <string_view>

namespace zolt {

namespace {

namespace w = engine::widgets;
using Type = Requirements::RequirementType;

// The whole key has to be a decimal number: "12" gives 12, while "", "12a" and " 12" give nothing.
std::optional<std::int32_t> Id(std::string_view key) {
    std::int32_t id = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
    if (key.empty() || error != std::errc() || end != key.data() + key.size()) return std::nullopt;
    return id;
}

// A missing or unreadable amount counts as 0, which in effect asks for nothing.
std::int64_t Number(const engine::Json* value) {
    return ConvertJson::ToInt64(value).value_or(0);
}

// Every listed research (id to level) at its level or above; an unreadable id is not met.
bool ResearchesMet(const JsonPairs& researches) {
    for (const JsonPair pair : researches) {
        const auto id = Id(pair.key);
        if (!id || Research::LevelOf(*id) < Number(pair.value)) return false;
    }
    return true;
}

const Requirements* Tables() {
    return Game::Instance().Requirements.get();
}

}  // namespace

// Without tables nothing is locked, whereas ResearchAvailable answers false in that case, so the
// item then shows neither lock nor badge.
bool UIResearchItem::areTreeRequirementsMet(std::int32_t researchType) {
    const Requirements* tables = Tables();
    if (!tables) return true;
    return ResearchesMet(tables->ResearchRequirements().getResearchesNeeded(researchType, 1));
}

bool UIResearchItem::ResearchAvailable(std::int32_t selectedType, std::int32_t currentLevel) const {
    const Game& game = Game::Instance();
    const auto& slots = game.Researches();
    const auto& record = selectedType >= 0 && static_cast<std::size_t>(selectedType) < slots.size()
                             ? slots[static_cast<std::size_t>(selectedType)]
                             : nullptr;
    // The null test has to stay ahead of MaxLevel, which is read through the record.
    if (GameManager::isResearchInProgress || !record || currentLevel >= record->MaxLevel())
        return false;
    const Requirements* tables = Tables();
    if (!tables) return false;
    const std::int32_t next = currentLevel + 1;
    if (!ResearchesMet(tables->ResearchRequirements().getResearchesNeeded(selectedType, next)))
        return false;
    for (const JsonPair pair : tables->getBuildingsNeeded(Type::Research, selectedType, next)) {
        const auto kind = Id(pair.key);
        if (!kind) return false;
        // A building kind that is not in the map fails, even if the level asked for is 0.
        const auto owned = game.m_BuildingsMaxLevel.find(*kind);
        if (owned == game.m_BuildingsMaxLevel.end() || owned->second < Number(pair.value))
            return false;
    }
    for (const JsonPair pair : tables->getResourcesNeeded(Type::Research, selectedType, next)) {
        const auto resource = Id(pair.key);
        const auto held = resource ? game.getResource(*resource) : nullptr;
        const std::int64_t needed = Number(pair.value);
        // The sign is tested before the cast, since a negative need would become a huge unsigned
        // number. A need of 0 or less passes, but only for a resource the game knows.
        if (!held || (needed > 0 && held->Amount() < static_cast<std::uint64_t>(needed)))
            return false;
    }
    return true;
}

void UIResearchItem::UpdateItem() {
    const auto& slots = Game::Instance().Researches();
    const auto index = static_cast<std::size_t>(researchType);
    const auto& record = index < slots.size() ? slots[index] : nullptr;
    const std::int32_t current = record ? record->CurrentLevel : 0;
    const std::int32_t maximum = record ? record->MaxLevel() : 0;
    if (levelLabel)
        levelLabel->SetText(fmt::format("{} {}/{}", ScriptLocalization::Level(), current, maximum));
    // Level 3 of 10 gives 0.3; a maximum of 0 would otherwise divide by zero.
    if (levelProgressBar)
        levelProgressBar->SetValue(maximum > 0 ? static_cast<float>(current) / maximum : 0.0f);
    const auto type = static_cast<std::int32_t>(researchType);
    if (areTreeRequirementsMet(type)) {
        if (lockSprite) lockSprite->SetActive(false);
        if (availableIndicator) availableIndicator->SetActive(ResearchAvailable(type, current));
    } else {
        if (availableIndicator) availableIndicator->SetActive(false);
        if (lockSprite) lockSprite->SetActive(true);
    }
    // UIResearchTrees adds the tap when it builds the item and refreshes it afterwards. In the
    // other order a finished research would keep its tap.
    if (record && current == maximum) {
        if (auto* button = gameObject().GetComponent<w::Button>()) button->onClick.Clear();
        if (auto* collider = gameObject().GetComponent<w::BoxCollider>())
            collider->SetEnabled(false);
    }
}

void UIResearchItem::SetIndicator() {
    // An existing badge and its sprite are reused, so calling this again does not pile up
    // children.
    engine::GameObject* badge = gameObject().Find("Research Available");
    if (!badge) badge = &engine::GameObject::Create("Research Available", &gameObject());
    availableIndicator = badge;
    badge->transform().SetLocalPosition({66, -39, 0});
    badge->transform().SetLocalScale({1, 1, 1});
    auto* sprite = badge->GetComponent<w::Sprite>();
    if (!sprite) sprite = badge->AddComponent<w::Sprite>();
    if (TextureHandler* textures = TextureHandler::Instance())
        sprite->SetAtlas(textures->uiAtlas.Reference);
    sprite->SetSpriteName("plus_indicator");
    sprite->SetDepth(42);
    if (icon) {
        engine::GameObject* target = &icon->gameObject();
        // Both side anchors count from the icon's right edge and the other two from its bottom: on
        // an icon 100 wide the badge covers 70 to 100 across and 0 to 30 up.
        sprite->leftAnchor.Set(target, 1, -30);
        sprite->rightAnchor.Set(target, 1, 0);
        sprite->topAnchor.Set(target, 0, 30);
        sprite->bottomAnchor.Set(target, 0, 0);
    }
}

void UIResearchTreeBranch::UpdateBranch() {
    const bool met = UIResearchItem::areTreeRequirementsMet(static_cast<std::int32_t>(condition));
    if (enabledBranch) enabledBranch->SetActive(met);
    if (disabledBranch) disabledBranch->SetActive(!met);
}

}  // namespace zolt
