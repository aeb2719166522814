// `UIGameEventHowItWorks`: the window that lists how a game event earns points, one
// `UIGameEventPointListing` row per action of the event's table, in the table's order (the
// kingdom kill event's own texts for a kingdom event of kills). The event window hands it the
// event before showing it; shown, it lists the rows anew; hidden, it destroys them. Fields are
// set where the window is built; main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "quests/GameEvent.h"

#include <memory>

namespace zolt {

class UIGameEventHowItWorks : public engine::Component {
public:
    // The rows' inset from the scroll view's sides.
    static constexpr int kRowInset = 50;

    engine::Ref<engine::widgets::Grid> table;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    engine::ObjectTemplate rowTemplate;  // a `UIGameEventPointListing`
    std::shared_ptr<const GameEvent> activeEvent;

    // Keeps the event when one is given.
    void PickEvent(std::shared_ptr<const GameEvent> gameEvent);
    void DisplayPrizes();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::GameObject* AddRow();
};

}  // namespace zolt
