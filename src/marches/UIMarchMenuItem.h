// `UIMarchMenuItem`: one row of the marches menu: one of the player's own marches, gatherings,
// rallies or standing reinforcements, with its icon, texts, a bar that counts locally (a march's
// seconds down, a gathering's load up, a rally's waiting time) and up to four buttons (recall, go
// to, speed up, cancel a rally). March and gathering rows destroy themselves when their count runs
// out; a rally row hides itself once its start has passed unless it still waits for members.
// Names are escaped for the labels' markup. Fields are set where the row is built; main thread.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "map/MapCacheResource.h"
#include "marches/March.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace zolt {

namespace engine {
class Json;
}

class ActiveReinforcement;
class Rally;

class UIMarchMenuItem : public engine::Component {
public:
    enum class UIMarchMenuItemType : std::int32_t { None = 0, March = 1, Gathering = 2 };
    enum class MarchButtonType : std::int32_t {
        None = 0,
        Recall = 1,
        Troops = 2,
        GoTo = 3,
        SpeedUp = 4,
        Cancel = 5,
        Attack = 6
    };
    static constexpr std::size_t kButtons = 4;

    // --- display parts
    engine::Ref<engine::widgets::Sprite> icon;
    engine::Ref<engine::widgets::Label> typeText;
    engine::Ref<engine::widgets::Label> coordinatesText;
    engine::Ref<engine::widgets::Label> troopsText;
    engine::Ref<engine::widgets::Label> cityText;
    engine::Ref<engine::GameObject> heroPortraitHolder;
    engine::Ref<engine::widgets::Sprite> heroPortrait;
    engine::Ref<engine::GameObject> details;  // the texts, moved right of the portrait
    engine::Ref<engine::widgets::ProgressBar> progressBar;
    engine::Ref<engine::widgets::Sprite> progressBarForeground;
    engine::Ref<engine::widgets::Label> progressBarTypeLabel;
    engine::Ref<engine::widgets::Label> timeLeftLabel;
    engine::Ref<engine::widgets::Label> timeLabel;
    std::array<engine::Ref<engine::widgets::Button>, kButtons> buttons;
    std::array<engine::Ref<engine::widgets::Label>, kButtons> buttonLabels;
    engine::Ref<engine::widgets::ScrollView>
        scrollView;  // the menu's, back to its start on a removal

    // --- settings
    std::string attackIcon = "attack_icon";
    std::string gatherIcon = "gather_icon";
    std::string scoutIcon = "scout_icon";
    std::string rallyIcon = "queue_rally_icon";
    std::string reinforceIcon = "queue_reinforce_icon";

    void SetValuesMarch(std::uint64_t id, March::Type type, const std::string& rullingCityAt,
                        engine::Vector2 destination, std::int64_t troopsNr, float totalTime,
                        float leftTime, bool hasHero);
    void SetValuesGathering(std::uint64_t id, const std::string& rullingCityAt,
                            MapCacheResource::ResourceType resourceType,
                            engine::Vector2 destination, std::int64_t troopsNr,
                            float totalResources, float initResources, float speed, bool hasHero);
    void SetRallyMarch(std::shared_ptr<Rally> rally);
    void SetReinforcementMarch(std::shared_ptr<ActiveReinforcement> reinforcement);
    // Button `index` (0 to 3) shown with the kind's label and click action; None hides it.
    void SetButton(std::size_t index, MarchButtonType type, bool isEnabled);

    void RecallMarch();
    void GoToMarch();
    void SpeedUpMarch();
    void CancelMarch();

    // The troops of a troops object ({tier: {type: count}}) over the troop catalogue; negative
    // counts count 0 and the sum saturates.
    static std::int64_t CountTroops(const engine::Json* troops);
    // The map at where the player's march of that id is now, by its timer; false when the march
    // or its timer is not known.
    static bool GoToOwnMarch(std::uint64_t marchId);

    // --- state
    float total() const { return total_; }
    float left() const { return left_; }
    std::uint64_t id() const { return id_; }
    UIMarchMenuItemType itemType() const { return itemType_; }
    March::Type marchType() const { return marchType_; }
    MarchButtonType buttonType(std::size_t index) const { return buttonTypes_.at(index); }
    const std::shared_ptr<Rally>& rally() const { return rally_; }
    const std::shared_ptr<ActiveReinforcement>& reinforcement() const { return reinforcement_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetButtons(const std::array<MarchButtonType, kButtons>& types);
    void Reset(UIMarchMenuItemType type, std::uint64_t id, bool hasHero);
    void SetHero(bool hasHero);
    void SetIcon(const std::string& sprite);
    // Runs `update` now and then every second while it answers true.
    void Count(const char* name, bool (UIMarchMenuItem::*update)());
    bool UpdateMarch();
    bool UpdateGathering();
    bool UpdateRally();
    void OnRallyUpdate();
    // Stops the counting and removes the row now; the menu's list goes back to its start.
    void RemoveRow();
    void ShowGatheringAmounts();
    void Cancel();
    engine::Routine IGoToMarch();
    engine::Routine ICancelRally();

    float total_ = 0;
    float left_ = 0;
    float step_ = 0;
    std::uint64_t id_ = 0;
    UIMarchMenuItemType itemType_ = UIMarchMenuItemType::None;
    March::Type marchType_ = March::Type::None;
    std::shared_ptr<Rally> rally_;
    std::shared_ptr<ActiveReinforcement> reinforcement_;
    std::string resourceName_;
    std::array<MarchButtonType, kButtons> buttonTypes_{};
    bool listening_ = false;
};

}  // namespace zolt
