// `UIEventPackButton` (`uiScripts.eventPackButton`, set when it is created): the main screen's
// button of the packs with an event icon. After each catalogue rebuild and after each login it
// is shown while such packs exist and cycles through them, one minute each, with the pack's icon
// (`IconName[IconTypeIndex - 1]`; an index outside the list shows no icon, logged once per
// cycle) and a countdown to the pack's end (a promotional pack with a fake timer: the end of its
// stored period). A pack whose end has passed shows "00:00:00" for one second and leaves the
// cycle at the end of that pass; a cycle that dropped every pack ends and leaves the button as it
// is. One cycle at a time; hiding the button stops it. A tap opens the store on the pack's tab,
// scrolled to the pack (reported with `GameManager::LogEnterStoreFromPromoButton`). Main thread.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zolt {

class IAPStoreProduct;

class UIEventPackButton : public engine::Component {
public:
    static constexpr int kSecondsPerPack = 60;

    engine::Ref<engine::widgets::Button> Button;
    engine::Ref<engine::widgets::Sprite> Icon;
    engine::Ref<engine::widgets::Label> Timer;
    std::vector<std::string> IconName;
    std::int32_t _packId = 0;
    std::int32_t _tabId = 0;

    void CheckForPromo();
    void OpenStoreWindow();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine ICycle(std::vector<std::shared_ptr<IAPStoreProduct>> packs);
    engine::RoutineHandle cycle_;
};

}  // namespace zolt
