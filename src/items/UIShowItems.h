// `UIShowItems`: the small window for getting items of one kind (panel `UIWindows.showItems`),
// opened in one of four modes: the boost items of a boost type (the boosts menu), the scrolls or
// books a construction requires (the requirements window), the VIP points or VIP time items (the
// VIP window) and the refresh item of a quest list (the quest windows). The mode's handler
// (UIShowItemsHandler.h) picks the rows, the heading and the status line; the window picks the
// row templates and which of its description area and progress bar show.
//
// Enabling refreshes the list (ordered by `Quantity`, an empty one clears the grid) and, after a
// boost list was left for a store pack (`shouldUpdateBoostersLists`), opens that boost list once
// again. While open, the special mode checks its status every 0.1 s and the VIP mode its progress
// once a second; disabling stops both and tells the handler. Main thread only.
#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "items/UIScrollableUIItemsList.h"
#include "ui/SceneTemplate.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zolt {

class UIShowItemsHandler;

class UIShowItems : public UIScrollableUIItemsList {
public:
    SceneTemplate itemPrefabGetLarge;
    SceneTemplate itemPrefabGetAndUse;
    SceneTemplate itemPrefabUse;
    engine::Ref<engine::widgets::Label> totalItems;
    engine::Ref<engine::widgets::Label> windowTitle;
    engine::Ref<engine::widgets::Label> smallDescriptionLabel;
    engine::Ref<engine::GameObject> largeDescriptionParent;
    engine::Ref<engine::GameObject> progressBarParent;
    engine::Ref<engine::widgets::Label> leftLabel;
    engine::Ref<engine::widgets::Label> rightLabel;
    engine::Ref<engine::widgets::ProgressBar> progressBar;

    bool shouldUpdateBoostersLists = false;
    std::string _boostTitle;
    std::shared_ptr<UIShowItemsHandler> showItemsHandler;

    static constexpr const char* kVipPoints = "vipPoints";

    // --- the four entry points; the special and quest-refresh modes need an item
    void ShowBoostItems(std::string boostTitle);
    void ShowSpecialItems(std::uint32_t itemsNeeded, std::shared_ptr<Item> item);
    void ShowVipItems(std::string vipItemTitle);
    void ShowRefreshQuestsItems(std::uint32_t itemsNeeded, std::shared_ptr<Item> item);

    // The captions and the bar's fill at current / total (full when total is 0).
    void UpdateProgressBar(const std::string& labelLeft, const std::string& labelRight,
                           std::uint32_t current, std::uint32_t total);
    // The handler's progress (the VIP mode's repeat).
    void UpdateProgressBar();

    engine::Routine IRefreshView() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Mode { Boosts, Special, Vip, RefreshQuests };
    // Opening steps 1 to 7, shared by the four modes.
    void Open(Mode mode, std::shared_ptr<UIShowItemsHandler> handler, std::uint32_t itemsNeeded,
              std::shared_ptr<Item> item, std::string itemType);
    void SetHandler(std::shared_ptr<UIShowItemsHandler> handler);
    engine::Routine RepeatItemsStatus();
    void ResetScroll();
};

}  // namespace zolt
