/*
 * Keeps the list of 2D marches in step with the incoming records and counts the player's used
 * march slots. AddMarch turns a record into a listed march or passes it to the 3D hook, depending
 * on the current view mode; Update then moves the marches of that same view. The list m_Marches
 * and the index m_Index hold weak references to the same objects, so entries can go null when the
 * scene destroys a march, and the loops here check for that. The slot counts are static and read
 * the game model and the hub, not these lists.
 */
#include "marches/MarchManager.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "data/ActionExtensions.h"
#include "data/MathUtils.h"
#include "engine/Animator.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "map/CellSubscriptionManager.h"
#include "map/GridHelperClass.h"
#include "map/KingdomGridHandler.h"
#include "map/WorldTile.h"
#include "marches/MarchCacheResource.h"
#include "marches/MarchHooks.h"
#include "marches/PlayerGatheringCacheResource.h"
#include "marches/PlayerMarchCacheResource.h"
#include "marches/Rally.h"
#include "ui/UIComponents.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zolt {

using engine::Log;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int kArrivalShines = 3;

bool In2D() {
    return GameManager::ViewMapMode == ViewMapMode::Normal2D;
}

bool In3D() {
    return GameManager::ViewMapMode == ViewMapMode::Normal3D ||
           GameManager::ViewMapMode == ViewMapMode::AugmentedReality;
}

// The kinds a 3D march object exists for.
bool Shown3D(March::Type type) {
    const auto value = static_cast<std::int32_t>(type);
    // Both ends belong to the range: 1 and 14 pass, 0 and 15 do not.
    return value >= 1 && value <= 14;
}

struct MarchCounts {
    std::int32_t marches = 0;  // own marches that take a slot
    std::int32_t gatherings = 0;
    std::int32_t reinforcements = 0;
    std::int32_t rallies = 0;
};

// Without a hub the marches and gatherings stay 0, while reinforcements and rallies are still
// counted, since they come from the game model.
MarchCounts Count() {
    MarchCounts counts;
    if (const GameManager* hub = GameManager::Instance()) {
        // Null entries are skipped, and so are the kinds that take no slot.
        counts.marches = static_cast<std::int32_t>(std::count_if(
            hub->PlayerMarchesInfo().begin(), hub->PlayerMarchesInfo().end(),
            [](const auto& m) { return m && !March::TakesNoMarchSlot(m->MarchType()); }));
        counts.gatherings = static_cast<std::int32_t>(std::count_if(
            hub->PlayerGatheringsInfo().begin(), hub->PlayerGatheringsInfo().end(),
            [](const auto& g) { return g != nullptr; }));
    }
    counts.reinforcements = static_cast<std::int32_t>(Game::Instance().ActiveReinforcements.size());
    counts.rallies = MarchManager::OffensiveRalliesInvolved();
    return counts;
}

}  // namespace

void MarchManager::Awake() {
    // The first manager to wake keeps the place; a second one neither replaces it nor, through the
    // comparison in OnDestroy and the destructor, clears it when it goes.
    if (!instance_) instance_ = this;
}

// A scene torn down without its steps destroys the manager without OnDestroy.
MarchManager::~MarchManager() {
    if (instance_ == this) instance_ = nullptr;
}

void MarchManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void MarchManager::OnEnable() {
    // The handler is static, so the same function pointer finds the subscription again in
    // OnDisable.
    GameManager::UpdateMarchMenu.Add(&MarchManager::CheckMarchMenuButton);
}

void MarchManager::OnDisable() {
    GameManager::UpdateMarchMenu.Remove(&MarchManager::CheckMarchMenuButton);
}

March* MarchManager::FindMarch(std::uint64_t marchId) const {
    const auto found = m_Index.find(marchId);
    return found == m_Index.end() ? nullptr : found->second.get();
}

void MarchManager::AddMarch(const engine::Json& node) {
    auto record = std::make_shared<const MarchCacheResource>(node);
    if (In3D()) {
        if (!Shown3D(record->MarchType())) return;
        // Once InstallSlots3D has filled this slot, the record arrives in AddMarch3D of the
        // running manager.
        ActionExtensions::Fire(MarchHooks::AddMarch3D, std::move(record));
        return;
    }
    // In a view mode that is neither 2D nor 3D the record is dropped.
    if (!In2D()) return;
    engine::GameObject* container = kingdomContainer.get();
    if (!container) {
        Log::Warning("MarchManager: no map container; march {} not shown", record->MarchID());
        return;
    }
    const std::uint64_t id = record->MarchID();
    March* march = FindMarch(id);
    // A listed march is refreshed in place, so it keeps its object and its position in the list;
    // only an unlisted id makes a new object.
    if (march) {
        // A repeated report of the march, or one that cannot tell: the march goes on as it is.
        const std::string& shown = march->cacheResource ? march->cacheResource->TimeStamp() : "";
        if (record->TimeStamp().empty() || record->TimeStamp() == shown) return;
    } else {
        engine::GameObject* object = marchPrefab ? marchPrefab(*container) : nullptr;
        march = object ? object->GetComponent<March>() : nullptr;
        if (!march) {
            Log::Error("MarchManager: the march template gave no march; march {} not shown", id);
            // The template may have made an object that carries no March; it is destroyed so that
            // it does not stay under the container unlisted.
            if (object) engine::Object::Destroy(object);
            return;
        }
        m_Marches.emplace_back(march);
        // The index may still hold a dead reference under this id, left by a march destroyed with
        // its container. Assigning overwrites it, where a plain insert would keep the dead entry.
        m_Index.insert_or_assign(id, engine::Ref<March>(march));
    }
    // SetMarch gives the march its record before StartMarch sets it going, for new and refreshed
    // marches alike.
    march->SetMarch(*container, std::move(record));
    march->StartMarch();
}

// Takes the march out of the index and destroys its object, but leaves its entry in m_Marches to
// the caller, which is walking that list.
void MarchManager::Remove(March& march) {
    if (march.cacheResource) {
        const auto found = m_Index.find(march.cacheResource->MarchID());
        // The entry is erased only if it still points at this march, so a different march listed
        // under the same id stays findable.
        if (found != m_Index.end() && found->second.get() == &march) m_Index.erase(found);
    }
    engine::Object::Destroy(&march.gameObject());
}

// Moves the active marches and closes the gaps in one pass, keeping their order. With A, B and C
// listed and B arrived, C moves from position 2 to 1, kept ends at 2 and the list is cut to two
// entries.
void MarchManager::MoveMarches2D(float dt) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_Marches.size(); ++i) {
        March* march = m_Marches[i].get();
        if (!march) continue;  // destroyed with its container
        // Activity is tested before the move, so a march that becomes inactive during its own
        // UpdateMarch is removed on the next call.
        if (march->IsActive()) {
            march->UpdateMarch(dt);
            if (kept != i) m_Marches[kept] = std::move(m_Marches[i]);
            ++kept;
            continue;
        }
        // The target is copied out before Remove gives up the march that holds the record.
        const Vector2 finish =
            march->cacheResource ? march->cacheResource->CoordFinish() : Vector2{-1, -1};
        Remove(*march);
        if (const KingdomGridHandler* grid = KingdomGridHandler::Instance())
            if (WorldTile* tile = grid->GetWorldTile(finish)) tile->HighlightTile(kArrivalShines);
    }
    m_Marches.resize(kept);
}

// Only the marches of the current view advance; those listed for the other view stand still
// meanwhile.
void MarchManager::Update() {
    const auto dt = static_cast<float>(engine::App::Current().clock().deltaTime());
    if (In2D())
        MoveMarches2D(dt);
    else if (In3D())
        ActionExtensions::Fire(MarchHooks::UpdateMarches3D, dt);
}

void MarchManager::CleanMarchesNotInView(Vector2 topLeftCell, Vector2 bottomRightCell) {
    if (!In2D()) return;
    const engine::Rect cells = engine::Rect::FromSize(
        topLeftCell.x, topLeftCell.y, std::fabs(topLeftCell.x - bottomRightCell.x),
        std::fabs(topLeftCell.y - bottomRightCell.y));
    // Remove touches the index and the object but not m_Marches, so the list is changed by
    // erase_if alone.
    std::erase_if(m_Marches, [this, cells](const engine::Ref<March>& ref) {
        March* march = ref.get();
        if (!march) return true;
        const MarchCacheResource* record = march->cacheResource.get();
        const Vector2 start = record ? record->CoordInitMarch() : Vector2{-1, -1};
        const Vector2 finish = record ? record->CoordFinish() : Vector2{-1, -1};
        if (MathUtils::LineIntesectsRect(CellSubscriptionManager::GridToCell(start),
                                         CellSubscriptionManager::GridToCell(finish), cells))
            return false;
        Remove(*march);
        return true;
    });
}

// Clears one renderer only: called in a 3D view, it leaves the 2D list as it is.
void MarchManager::ClearMarches() {
    if (In3D()) {
        ActionExtensions::Fire(MarchHooks::ClearMarches3D);
        return;
    }
    if (!In2D()) return;
    // The index is emptied as a whole below, so the objects are destroyed directly instead of
    // through Remove.
    for (const engine::Ref<March>& march : m_Marches)
        if (march) engine::Object::Destroy(&march->gameObject());
    m_Marches.clear();
    m_Index.clear();
}

// Marches outside the area keep the collider state they had. With a ScreenSize of 20 by 10 around
// (100, 100), figures with x from 90 to 110 and y from 95 to 105 are switched; z plays no part.
void MarchManager::SetSpriteCollidersState(bool isOn, Vector3 currentWorldPosition) {
    const Vector2 half = GridHelperClass::Instance().ScreenSize * 0.5f;
    for (const engine::Ref<March>& ref : m_Marches) {
        March* march = ref.get();
        if (!march || !march->animator) continue;
        const Vector3 at = march->animator->gameObject().transform().position();
        if (std::fabs(at.x - currentWorldPosition.x) <= half.x &&
            std::fabs(at.y - currentWorldPosition.y) <= half.y)
            march->SetColliderState(isOn);
    }
}

std::int32_t MarchManager::MyActiveMarchesCapacity() {
    return Game::Instance().ActiveMarchesCapacity;
}

std::int32_t MarchManager::OffensiveRalliesInvolved() {
    const auto& rallies = Game::Instance().Rallies;
    return static_cast<std::int32_t>(std::count_if(
        rallies.begin(), rallies.end(),
        [](const auto& entry) { return entry.second && entry.second->CountsAsMarch; }));
}

// With a capacity of 5, two marches, one gathering, one reinforcement and no rally, 1 is left.
std::int32_t MarchManager::NrOfAvailableMarchesLeft() {
    const MarchCounts counts = Count();
    return MyActiveMarchesCapacity() - counts.marches - counts.gatherings -
           counts.reinforcements - counts.rallies;
}

void MarchManager::CheckMarchMenuButton() {
    const MarchCounts counts = Count();
    Log::Debug("Marches menu: {} marches, {} gatherings, {} offensive rallies, {} reinforcements",
               counts.marches, counts.gatherings, counts.rallies, counts.reinforcements);
    const GameManager* hub = GameManager::Instance();
    engine::GameObject* button =
        hub && hub->uiComponents ? hub->uiComponents->marchMenuButton.get() : nullptr;
    if (!button) return;
    const bool show = counts.marches != 0 || counts.gatherings != 0 || counts.rallies != 0 ||
                      counts.reinforcements != 0;
    // The object is switched only when its state differs, so repeated updates with the same
    // outcome leave it alone.
    if (button->activeSelf() != show) button->SetActive(show);
}

}  // namespace zolt
