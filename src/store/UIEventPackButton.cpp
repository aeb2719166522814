/*
 * Turns the store catalogue into a rotating advert. `CheckForPromo` picks the packs with an event
 * icon and hands them to the `ICycle` coroutine, which writes the icon, the countdown and the pair
 * `_packId` and `_tabId`. `OpenStoreWindow` reads that pair, so a tap leads to the pack on display
 * at that moment.
 */
#include "store/UIEventPackButton.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "store/IAPStoreProduct.h"
#include "store/PromoPackTimer.h"
#include "store/UIStore.h"
#include "store/UIStoreProducts.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <algorithm>
#include <chrono>
#include <set>

namespace zolt {

namespace {

DateTime EndOf(const IAPStoreProduct& pack) {
    const auto* promo = dynamic_cast<const IAPStoreProductAssetBundle*>(&pack);
    if (promo && promo->FakeTimerDuration > 0)
        return PromoPackTimer::StoredPeriodEnd(promo->BundleName, promo->FakeTimerDuration);
    return pack.ExpireTime;
}

}  // namespace

void UIEventPackButton::Awake() {
    if (GameManager* hub = GameManager::Instance(); hub && hub->uiScripts)
        hub->uiScripts->eventPackButton = this;
    GameManager::UpdateStorePacks.Add(this, &UIEventPackButton::CheckForPromo);
}

void UIEventPackButton::OnDestroy() {
    GameManager::UpdateStorePacks.Remove(this, &UIEventPackButton::CheckForPromo);
}

void UIEventPackButton::CheckForPromo() {
    std::vector<std::shared_ptr<IAPStoreProduct>> packs;
    for (const auto& pack : Game::Instance().InAppPurchaseStoreItems)
        if (pack && pack->IconTypeIndex > 0) packs.push_back(pack);
    // The old cycle is stopped before either branch: two cycles at once would overwrite each
    // other's icon and ids, and with no packs none may go on.
    StopRoutine(cycle_);
    if (packs.empty()) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    cycle_ = StartRoutine(ICycle(std::move(packs)));
}

// Holds its own list of shared pointers, so the packs stay alive through the waits even if the
// catalogue is rebuilt meanwhile.
engine::Routine UIEventPackButton::ICycle(std::vector<std::shared_ptr<IAPStoreProduct>> packs) {
    std::set<std::int32_t> unnamed;  // icon indexes already logged in this cycle
    std::vector<std::shared_ptr<IAPStoreProduct>> removed;
    while (!packs.empty()) {
        for (const auto& pack : packs) {
            // Read anew each time the pack's turn comes, then kept for that whole turn.
            const DateTime end = EndOf(*pack);
            const std::int32_t index = pack->IconTypeIndex;
            // Icon types count from 1: with three names, type 1 takes `IconName[0]`, type 3 takes
            // `IconName[2]`, and type 4 has no name. The set's insert succeeds only the first
            // time, which limits the log to one line per type.
            const bool named = index >= 1 && static_cast<std::size_t>(index) <= IconName.size();
            if (!named && unnamed.insert(index).second)
                engine::Log::Warning("event pack button: no icon for icon type {} (pack {})", index,
                                     pack->ProductBackEndId);
            if (Icon) Icon->SetSpriteName(named ? IconName[static_cast<std::size_t>(index - 1)] : "");
            _packId = pack->BackEndId();
            _tabId = static_cast<std::int32_t>(pack->TabIndex);
            for (int second = 0; second < kSecondsPerPack; ++second) {
                const auto remaining = std::chrono::duration_cast<std::chrono::duration<double>>(
                                           end - Utils::ServerNow())
                                           .count();
                if (remaining < 0) {
                    if (Timer) Timer->SetText("00:00:00");
                    // Only noted here, since erasing from `packs` inside the loop over it would
                    // invalidate the loop's iterators; the erase follows after the pass. The wait
                    // before the break keeps the zero readable and makes sure that even a pass of
                    // ended packs suspends.
                    removed.push_back(pack);
                    co_await engine::Seconds(1);
                    break;
                }
                if (Timer) Timer->SetText(Utils::FormatTime(static_cast<float>(remaining)));
                co_await engine::Seconds(1);
            }
        }
        std::erase_if(packs, [&removed](const std::shared_ptr<IAPStoreProduct>& pack) {
            return std::find(removed.begin(), removed.end(), pack) != removed.end();
        });
        removed.clear();
    }
}

void UIEventPackButton::OpenStoreWindow() {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    hub->LogEnterStoreFromPromoButton(_packId);
    UIStore* store = hub->uiScripts ? hub->uiScripts->store.get() : nullptr;
    // The tab and scroll position are set before the window is shown. Without a product list this
    // step is skipped and the store still opens.
    if (UIStoreProducts* list = store ? store->products.get() : nullptr) {
        list->SetView(static_cast<UIStoreProducts::ViewType>(_tabId));
        list->ScrollToPack(_packId);
    }
    if (hub->uiWindows && hub->uiWindows->store)
        UIWindow::Show(hub->uiWindows->store.get(), /*hideLauncherWindow=*/true);
}

}  // namespace zolt
