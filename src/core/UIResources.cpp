/*
 * Turns resource messages into records, hands those to the model and keeps the labels current with
 * a repeating timer. A message replaces records first, stores them next and then restarts the
 * timer, whose beat reads the same records. The beat also starts the routine that lays out the
 * table once the labels have their texts.
 */
#include "core/UIResources.h"

#include "core/CityViewHooks.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/Resource.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Table.h"

#include <utility>

namespace zolt {

namespace {

constexpr const char* kRefresh = "UpdateResources";

void ShowAmount(const std::shared_ptr<Resource>& resource,
                const engine::Ref<engine::widgets::Label>& label) {
    if (!resource || !label) return;
    std::string text = resource->LabelText();
    // The beat comes every second, so an unchanged text is left alone to spare the label a
    // needless update.
    if (label->text() != text) label->SetText(std::move(text));
}

void Store(const std::shared_ptr<Resource>& resource) {
    if (!resource || resource->Type() < 1 || resource->Type() > 5) return;
    Game::Instance().setResource(resource);
}

}  // namespace

void UIResources::OnEnable() {
    GameManager::UpdateResources.Add(this, &UIResources::OnResourcesUpdate);
}

void UIResources::OnDisable() {
    GameManager::UpdateResources.Remove(this, &UIResources::OnResourcesUpdate);
}

void UIResources::OnResourcesUpdate(const engine::Json& message) {
    const std::pair<const char*, std::shared_ptr<Resource>*> slots[] = {
        {"2", &m_WoodResource}, {"1", &m_StoneResource},  {"3", &m_OreResource},
        {"4", &m_FoodResource}, {"5", &m_SilverResource},
    };
    // A message with only "2" replaces the wood record alone; the other slots keep their pointers,
    // null if never received.
    for (const auto& [key, record] : slots)
        if (const engine::Json* node = message.Find(key))
            *record = std::make_shared<Resource>(*node);
    for (const auto& slot : slots) Store(*slot.second);

    // Cancelled first so that repeated messages keep a single timer; the short first delay then
    // refreshes the labels almost at once instead of a second later.
    CancelInvoke(kRefresh);
    InvokeRepeating(
        kRefresh, [this] { UpdateResources(); }, 0.001, 1.0);
    if (resourcesTable) resourcesTable->Reposition();
}

void UIResources::UpdateResources() {
    ShowAmount(m_WoodResource, m_WoodLabel);
    ShowAmount(m_StoneResource, m_StoneLabel);
    ShowAmount(m_SilverResource, m_SilverLabel);
    ShowAmount(m_FoodResource, m_FoodLabel);
    ShowAmount(m_OreResource, m_OreLabel);
    if (GameManager::inCityView) GameManager::SetUpgradeArrowsForAvailableUpgrade();
    // Started on each beat while the table is set and the object active; after the first completed
    // pass the routine ends without touching the table.
    if (resourcesTable && gameObject().activeInHierarchy()) StartRoutine(RepositionResourceGrid());
}

engine::Routine UIResources::RepositionResourceGrid() {
    co_await engine::EndOfFrame();
    // Checked after the wait, so if several routines are pending, only the first to resume
    // repositions the table.
    if (!runOneTime) co_return;
    if (resourcesTable) resourcesTable->Reposition();
    runOneTime = false;
}

void UIResources::OnResourceClick(std::int32_t resourceType) {
    if (CityViewHooks::ShowResourcesItems) CityViewHooks::ShowResourcesItems(resourceType);
}

}  // namespace zolt
