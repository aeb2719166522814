// The march manager's 3D marches: pooled march objects under the 3D map's parent.
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "map/AR/MapController.h"
#include "map/AR/PoolManager.h"
#include "map/AR/WorldTile.h"
#include "map/MapHooks.h"
#include "marches/AR/MarchObject.h"
#include "marches/MarchCacheResource.h"
#include "marches/MarchHooks.h"
#include "marches/MarchManager.h"

#include <utility>

namespace zolt {

using engine::Log;

namespace {

constexpr int kArrivalShines = 3;

// Gives null for a component of another class, which lets the slots below answer for whatever
// component they are handed.
const AR::MarchObject* AsMarch3D(const engine::Component& march) {
    return dynamic_cast<const AR::MarchObject*>(&march);
}

}  // namespace

// Null means either an unknown id or a march whose object has since been destroyed; AddMarch3D
// treats both as new.
AR::MarchObject* MarchManager::FindMarch3D(std::uint64_t marchId) const {
    const auto found = m_ARIndex.find(marchId);
    return found == m_ARIndex.end() ? nullptr : found->second.get();
}

void MarchManager::AddMarch3D(std::shared_ptr<const MarchCacheResource> record) {
    if (!record) return;
    const AR::MapController* controller = AR::MapController::Instance();
    engine::GameObject* parent = controller ? controller->MapParent() : nullptr;
    // The parent is checked before anything is taken from the pool, so without a 3D map no object
    // is left in use and unlisted.
    if (!parent) {
        Log::Warning("MarchManager: no 3D map; march {} not shown", record->MarchID());
        return;
    }
    const std::uint64_t id = record->MarchID();
    AR::MarchObject* march = FindMarch3D(id);
    if (march) {
        // A repeated report of the march, or one that cannot tell: the march goes on as it is.
        const std::string& shown =
            march->marchCacheResource ? march->marchCacheResource->TimeStamp() : "";
        if (record->TimeStamp().empty() || record->TimeStamp() == shown) return;
    } else {
        // The kind is looked up only for a march not yet listed; a refresh goes on with the pooled
        // object it already has.
        const AR::MapAssetType kind = AR::MarchObject::KindOf(record->MarchType());
        if (kind == AR::MapAssetType::None) return;
        AR::PoolManager* pool = AR::PoolManager::Instance();
        // A missing pool and a pool that gives no object both end as null here and share the error
        // below.
        march = pool ? pool->GetObjectOfType<AR::MarchObject>(kind) : nullptr;
        if (!march) {
            Log::Error("MarchManager: no 3D march object of type {}; march {} not shown",
                       AR::MapAssetTypeName(kind), id);
            return;
        }
        m_ARMarches.emplace_back(march);
        // Overwrites a dead reference that an object destroyed with the scene may have left under
        // this id.
        m_ARIndex.insert_or_assign(id, engine::Ref<AR::MarchObject>(march));
    }
    // Runs for new and refreshed marches: Set hands over the parent and the record first, then
    // StartMarch sets the march going.
    march->Set(*parent, {}, std::move(record));
    march->StartMarch();
}

// Works like MoveMarches2D, with the pool in place of destruction: active marches are moved and
// shifted down over the gaps in their order, arrived ones leave the index and go back to the pool.
void MarchManager::UpdateMarches3D(float dt) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_ARMarches.size(); ++i) {
        AR::MarchObject* march = m_ARMarches[i].get();
        if (!march) continue;  // destroyed with the scene
        // A march that turns inactive during UpdateMarch stays listed until the next call, which
        // takes this test's other path.
        if (march->IsActive()) {
            march->UpdateMarch(dt);
            // The shift is skipped while no gap has opened, so a reference is not moved onto
            // itself.
            if (kept != i) m_ARMarches[kept] = std::move(m_ARMarches[i]);
            ++kept;
            continue;
        }
        const MarchCacheResource* record = march->marchCacheResource.get();
        if (record) {
            const auto found = m_ARIndex.find(record->MarchID());
            // The comparison protects an entry that by now belongs to another march object with
            // the same id.
            if (found != m_ARIndex.end() && found->second.get() == march) m_ARIndex.erase(found);
        }
        march->Repool();
        if (const AR::MapController* controller = AR::MapController::Instance();
            controller && record)
            if (AR::WorldTile* tile = controller->GetWorldTile(record->CoordFinish()))
                tile->HighlightTile(kArrivalShines);
    }
    // Cuts off the tail left by the shifting; with four entries of which one is dead and one
    // arrived, two remain.
    m_ARMarches.resize(kept);
}

// The objects are handed back, not destroyed, so that the pool can give them out again; list and
// index are emptied together to stay in step.
void MarchManager::ClearMarches3D() {
    for (const engine::Ref<AR::MarchObject>& march : m_ARMarches)
        if (march) march->Repool();
    m_ARMarches.clear();
    m_ARIndex.clear();
}

// The lambdas capture nothing and ask for Instance() at each call. The slots therefore follow a
// change of manager and do nothing while there is none, and installing them needs no manager.
void MarchManager::InstallSlots3D() {
    MarchHooks::AddMarch3D = [](std::shared_ptr<const MarchCacheResource> record) {
        if (MarchManager* manager = Instance()) manager->AddMarch3D(std::move(record));
    };
    MarchHooks::UpdateMarches3D = [](float dt) {
        if (MarchManager* manager = Instance()) manager->UpdateMarches3D(dt);
    };
    MarchHooks::ClearMarches3D = [] {
        if (MarchManager* manager = Instance()) manager->ClearMarches3D();
    };
    MarchHooks::MarchCacheResource3D =
        [](const engine::Component& march) -> std::shared_ptr<const MarchCacheResource> {
        const AR::MarchObject* march3D = AsMarch3D(march);
        return march3D ? march3D->marchCacheResource : nullptr;
    };
    // A component that is not a 3D march reports 0 seconds left.
    MarchHooks::MarchTimeLeft3D = [](const engine::Component& march) {
        const AR::MarchObject* march3D = AsMarch3D(march);
        return march3D ? march3D->TimeLeft() : 0.0f;
    };
    // A tagged object without a march object does nothing more than the tap's sound.
    MapHooks::TapMarch3D = [](engine::GameObject& object) {
        GameManager* hub = GameManager::Instance();
        auto* march = object.GetComponent<AR::MarchObject>();
        if (!hub || !march) return;
        // The selection is stored before OnClick, so the click is handled with this march already
        // noted as the last selected one.
        hub->arLastSelectedMarch = march;
        march->OnClick();
    };
}

}  // namespace zolt
