// `UIStoreProducts`: the store window's pack list, one tab at a time: one row per available pack
// of the tab in catalogue order (the Subscription tab only subscription packs), each from the
// template of its kind, named with the pack's sort key and anchored across the scroll view; a
// row's more entry opens the pack details window over the store.
//
// A rebuild (`UpdateView`, only while the list is shown) stops the one running, clears the rows
// and starts `IUpdateView`: the busy indicator, the rows at the end of the frame, then after 1 s
// the one-shot scroll callback (`ScrollToPack`) and the busy indicator hidden. The rows of the
// player's running auto-renewable subscriptions come first, then the tab's packs; a promotional
// pack gets a row of its view (`UIPromoPack`, or the subscription promotion for an auto-renewable
// pack, set without a close button) once a promotional bundle is loaded, unless its countdown is
// over. A pack kind without a template is logged and skipped. A scroll to a pack without a row,
// or to the first row, goes to the start; a later row is centred. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Table.h"
#include "ui/SceneTemplate.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace zolt {

class IAPStoreProduct;
class Subscription;
class UIStore;

class UIStoreProducts : public engine::Component {
public:
    enum class ViewType : std::int32_t { None = 0, Shop = 1, Daily = 2, Subscription = 3 };

    engine::Ref<engine::widgets::Table> grid;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    engine::Ref<engine::GameObject> storePreLoader;
    SceneTemplate storePackNormalTemplate, storePackSpecialTemplate, storePackSubscription,
        promoPackTemplate, autoRenewableSubscriptionPromoPackTemplate,
        activeAutoRenewableSubscriptionTemplate, moreButton;
    engine::Ref<UIStore> store;

    ViewType SelectedViewType = ViewType::Shop;
    std::string currentWindowTitle;
    std::map<std::int32_t, engine::Ref<engine::GameObject>> promosGO;
    std::function<void()> ScroolToPackId;

    void SetView(ViewType view);
    void UpdateView();
    engine::Routine IUpdateView();
    // The next rebuild scrolls to the row of that internal id.
    void ScrollToPack(std::int32_t packId);
    // Every row destroyed, `promosGO` emptied.
    void Clear();

    // Whether the pack is listed on the tab (available, of that tab; on Subscription with days).
    static bool IsListed(const IAPStoreProduct& pack, ViewType view);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetTabToggles();
    void AddRow(const std::shared_ptr<IAPStoreProduct>& pack);
    void AddSubscriptionRow(const std::shared_ptr<Subscription>& subscription);
    void AnchorRow(engine::GameObject& row);
    void ScrollTo(std::int32_t packId);
    engine::RoutineHandle rebuild_;
};

}  // namespace zolt
