// `UIIAPDetails`: the pack details window (`UIStore.productDetails`): everything a pack offers,
// one row each, with its name, price and buy button, shown over the store window. `SetProduct`
// selects the pack before the window shows. Shown with a pack it tells the server of the visit
// (the pack's internal id) and, every second from 0.001 s on, shows the buy button only while the
// pack is available; a timed pack whose countdown is over stops being available here too, so the
// button goes within a second even when no store row counts the pack down. Shown without a pack
// it lists nothing and tells nothing. Hidden, it forgets the pack, destroys its rows, and gives
// the store back its list title and its list. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "ui/SceneTemplate.h"

#include <memory>
#include <string>

namespace zolt {

class IAPStoreProduct;
class UIStore;

class UIIAPDetails : public engine::Component {
public:
    static constexpr const char* kTimer = "UpdateTimer";

    std::shared_ptr<IAPStoreProduct> selectedProduct;
    SceneTemplate rowTemplate;
    engine::Ref<engine::widgets::Grid> grid;
    engine::Ref<engine::widgets::Label> priceLabel, packName, title;
    engine::Ref<engine::widgets::Button> buyButton;
    engine::Ref<UIStore> store;

    void SetProduct(std::shared_ptr<IAPStoreProduct> sp, std::string titleText);
    void UpdateTimer();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zolt
