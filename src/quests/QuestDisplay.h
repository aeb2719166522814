// `QuestDisplay`: one city-quest row, on the city quests window (a group's row, or the
// recommended quest at the top) or the main screen's adviser bubble. `SetQuest` draws the quest's
// short description, with the quest id and " not localised" where it has none; only skippable
// quests show the dismiss button. A tap on the row keeps its quest in `activeQuest` and opens the
// quest details window; the collect and dismiss buttons run the hub's collect and dismiss.
// Main thread only; the widgets are set by the scene and may be absent (every row has its short
// description label).
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Callbacks.h"
#include "quests/CityQuest.h"

#include <memory>
#include <string>

namespace zolt {

namespace engine {
class GameObject;
}
namespace engine::widgets {
class Label;
class Sprite;
}  // namespace engine::widgets

class QuestDisplay : public engine::Component {
public:
    // The quest of the row tapped last; none before the first tap.
    static inline std::shared_ptr<CityQuest> activeQuest;

    std::shared_ptr<CityQuest> quest;
    CityQuest::Category questCategory = CityQuest::Category::None;
    engine::Ref<engine::widgets::Label> title;
    engine::Ref<engine::widgets::Label> shortDescription;
    engine::Ref<engine::widgets::Sprite> Icon;
    engine::Ref<engine::GameObject> collectButton;  // carries a button
    engine::Ref<engine::GameObject> dissmisButton;  // carries a button
    bool isAdvisorDisplay = false;

    // Keeps `q`; a quest redraws the row, none leaves it as it was.
    void SetQuest(std::shared_ptr<CityQuest> q);
    const std::shared_ptr<CityQuest>& GetQuest() const { return quest; }
    CityQuest::Category GetQuestCategory() const { return questCategory; }

    // The row tapped: the quest details window for its quest.
    void OnClick();
    void CollectQuest();
    void DissmisQuest();

    // The label text of a quest without a translated short description: the term Quest, the id
    // and " not localised".
    static std::string NotLocalised(std::int32_t questId);

protected:
    void OnDisable() override;

private:
    bool dismissHooked_ = false;
};

}  // namespace zolt
