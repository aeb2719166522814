/*
 * Polls the model for a hired knight and mirrors the result on a small indicator. Enabling starts
 * a named repeating check and disabling cancels it by the same name, so both must use the one
 * constant. `Build` sets the references while the root is inactive, so the first check finds them
 * in place.
 */
#include "heroes/UIKnightBuilding.h"

#include "core/Game.h"
#include "engine/widgets/Sprite.h"
#include "heroes/Knight.h"
#include "ui/SceneBuilding.h"

namespace zolt {

namespace {

constexpr const char* kCheckKnightStatus = "CheckKnightStatus";

}  // namespace

void UIKnightBuilding::OnEnable() {
    InvokeRepeating(
        kCheckKnightStatus, [this] { CheckKnightStatus(); }, 0.001, 1);
}

void UIKnightBuilding::OnDisable() {
    CancelInvoke(kCheckKnightStatus);
}

void UIKnightBuilding::CheckKnightStatus() {
    const auto& knights = Game::Instance().Knights;
    const Knight* hired = nullptr;
    // The loop stops at the first hit, so the lowest hired id wins: with 2 and 3 hired out of
    // three, knight 2 is shown. `find` adds no entry for an id the map lacks.
    for (std::uint32_t id = 1; id <= knights.size() && !hired; ++id) {
        const auto found = knights.find(id);
        if (found != knights.end() && found->second && found->second->IsHired)
            hired = found->second.get();
    }
    if (auto* indicator = knightIndicator.get()) indicator->SetActive(hired != nullptr);
    if (hired)
        if (auto* sprite = knightAvatar.get()) sprite->SetSpriteName(hired->Avatar);
}

UIKnightBuilding& UIKnightBuilding::Build(engine::GameObject& tile) {
    using engine::GameObject;
    GameObject& root = GameObject::Create("Knight Building", &tile);
    root.SetActive(false);  // wired first, then shown
    auto* building = root.AddComponent<UIKnightBuilding>();
    GameObject& indicator = GameObject::Create("Knight Indicator", &root);
    indicator.transform().SetLocalPosition({-60, 60, 0});
    building->knightAvatar =
        &WidgetOn<engine::widgets::Sprite>(GameObject::Create("Avatar", &indicator), 48, 48, 7);
    indicator.SetActive(false);
    building->knightIndicator = &indicator;
    root.SetActive(true);
    return *building;
}

}  // namespace zolt
