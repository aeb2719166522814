// `UIStoreTabButton`: one tab of the store window (Shop, Daily or Subscription): a toggle that
// selects its view of the pack list, and a badge with the number of packs marked as news that the
// store window gives it each time it opens (shown while above 0, also when the window's opening
// reaches the tab before the tab itself is shown). Hidden, its toggle goes back to on for Shop,
// off otherwise. Main thread.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "store/UIStoreProducts.h"

#include <cstdint>

namespace zolt {

class UIStore;

class UIStoreTabButton : public engine::Component {
public:
    UIStoreProducts::ViewType viewToOpen = UIStoreProducts::ViewType::Shop;
    engine::Ref<engine::GameObject> notificationContainer;
    engine::Ref<engine::widgets::Label> notificationLabel;
    engine::Ref<engine::widgets::Toggle> toggle;
    engine::Ref<UIStore> store;

    // The click: selects this tab's view (its note and rows) unless it is the list's already.
    void SetStoreView();
    // The badge with `count`; 0 hides it.
    void ShowNotification(std::int32_t count);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::int32_t count_ = 0;
};

}  // namespace zolt
