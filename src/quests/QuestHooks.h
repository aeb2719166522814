// What the quest operations and pushes call of the quest windows built later and of the account
// windows, in slots that those fill when the game scene is built (or a test fills), so the
// operations build, run and are tested before them. An empty slot does nothing. Main thread
// only.
#pragma once

#include "engine/Object.h"

#include <functional>
#include <memory>

namespace zolt {

class CityQuest;
class ItemRefreshQuests;
class QuestDisplay;

class QuestHooks {
public:
    // --- the quest windows
    // `UICityQuests.RemoveQuestRow(row)`: the row leaves the city quests window's rows (null
    // when it is gone already).
    static inline std::function<void(engine::Ref<QuestDisplay> row)> RemoveQuestRow;
    // The main screen's completed-quests notification faded in 0.3 s, in or out.
    static inline std::function<void(bool shown)> FadeCompletedQuestsNotification;
    // The show handler of the quests menu (`UIRecommendedQuests`) run again, when it is active.
    static inline std::function<void()> RefreshRecommendedQuests;
    // The city quests window rebuilt, when it is active.
    static inline std::function<void()> RefreshCityQuests;
    // `QuestDisplay.SetQuest(quest)` on the adviser's recommended-quest row, when it exists
    // (none keeps the row as it is).
    static inline std::function<void(const std::shared_ptr<CityQuest>& quest)> SetRecommendedQuest;

    // --- items
    // `UIShowItems.ShowRefreshQuestsItems(itemsNeeded, item)`: the show-items window offering the
    // quest-refresh items, with the store item's long description (null: none in the store).
    static inline std::function<void(int itemsNeeded, std::shared_ptr<ItemRefreshQuests> item)>
        ShowRefreshQuestsItems;

    // --- VIP
    // `UIVipScreenIndicator.UpdateInformation`: the main screen's VIP level badge redrawn.
    static inline std::function<void()> UpdateVipScreenIndicator;

    // --- account
    // The game-services link modal (`UIModals.GooglePlayModal`) through the modal stack, with
    // no delay and the dim overlay.
    static inline std::function<void()> ShowGooglePlayModal;

    // Empties every slot (tests).
    static void Reset() {
        RemoveQuestRow = nullptr;
        FadeCompletedQuestsNotification = nullptr;
        RefreshRecommendedQuests = nullptr;
        RefreshCityQuests = nullptr;
        SetRecommendedQuest = nullptr;
        ShowRefreshQuestsItems = nullptr;
        ShowGooglePlayModal = nullptr;
        UpdateVipScreenIndicator = nullptr;
    }
};

}  // namespace zolt
