// What the quest operations and pushes call of the quest windows built later and of the account
// windows, in slots that those fill when the game scene is built (or a test fills), so the
// operations build, run and are tested before them. An empty slot does nothing. Main thread
// only.
#pragma once

#include "data/ResearchTypes.h"
#include "engine/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zolt {

class CityQuest;
namespace engine {
class GameObject;
}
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

    // --- the quest guides (services)
    // `UIOnboardingHolder.SetQuestGuide(guideType, tile, troopType, tier)`: the train guide
    // pointed at the barracks' tile with the troop kind's name and tier.
    static inline std::function<void(std::int32_t guideType, engine::GameObject& tile,
                                     const std::string& troopType, std::int32_t tier)>
        SetTrainQuestGuide;
    // `UIOnboardingHolder.SetQuestGuide(guideType, tile, researchId)`: the research guide
    // pointed at the university's tile.
    static inline std::function<void(std::int32_t guideType, engine::GameObject& tile,
                                     ResearchTypes::Type researchId)>
        SetResearchQuestGuide;

    // --- video advertisements (services)
    // `VideoAdHandler.ShowDailyRewardVideoAd`: the rewarded video that doubles today's daily
    // reward.
    static inline std::function<void()> ShowDailyRewardVideoAd;

    // --- account
    // `UIAccountOverlay.OpenView(UIAccountOverlay.newAccount)` on the sign-in overlay: the
    // account overlay opened on its new-account view.
    static inline std::function<void()> OpenNewAccountView;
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
        SetTrainQuestGuide = nullptr;
        SetResearchQuestGuide = nullptr;
        OpenNewAccountView = nullptr;
        ShowDailyRewardVideoAd = nullptr;
    }
};

}  // namespace zolt
