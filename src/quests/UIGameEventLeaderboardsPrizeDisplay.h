// `UIGameEventLeaderboardsPrizeDisplay`: one row of a ranking prize: an item by its id or an
// alliance gift by its kind ("giftType"), named, with its icon and amount. The gold prize of an
// alliance event (gift kind 100) shows its amount inside the name and counts once ("1x"). A
// prize nobody knows leaves the row as the template made it (logged). Fields are set where the
// row template is built; main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace zolt {

class UIGameEventLeaderboardsPrizeDisplay : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> prizeName;
    engine::Ref<engine::widgets::Label> multiplier;
    engine::Ref<engine::widgets::Sprite> icon;
    engine::Ref<engine::widgets::Sprite> border;

    void SetItem(const engine::Json& prize);
    void SetGift(const engine::Json& prize);
};

}  // namespace zolt
