// `UIGameEventPrizeListing`: one row of a point tier's prizes, shared with the coupon and referral
// windows: an item by its id or an alliance gift by its kind, with its name, icon and amount
// ("3x"); the row object is named "<amount> <name>". A prize the catalogue or the gift table does
// not know leaves the row as the template made it and logs "Item does not exist. [<id>]".
//
// The lookups are shared with the ranking prize row (`UIGameEventLeaderboardsPrizeDisplay`).
// Fields are set where the row template is built; main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zolt {

class UIGameEventPrizeListing : public engine::Component {
public:
    // What a prize row shows: the name (escaped where it came from the server), the icon and the
    // amount, and the row's object name.
    struct Shown {
        std::string name;
        std::string icon;
        std::int64_t amount = 0;
        std::string rowName;
    };
    // The item prize {"id", "amount"}: the catalogue item's title and icon; none (logged) when the
    // catalogue lacks the id.
    static std::optional<Shown> ItemPrize(const engine::Json& prize);
    // The gift prize {kindKey, "amount"} from `Game.AllianceGifts`; none (logged) for a kind the
    // table lacks. With `goldAmountInName`, the gold prize of an alliance event (kind 100) names
    // its amount through "{AMOUNT}" and counts once.
    static std::optional<Shown> GiftPrize(const engine::Json& prize, std::string_view kindKey,
                                          bool goldAmountInName);
    // Writes `shown` into a row's widgets (any of them may be missing).
    static void Show(const Shown& shown, engine::GameObject& row, engine::widgets::Label* name,
                     engine::widgets::Label* multiplier, engine::widgets::Sprite* icon);

    engine::Ref<engine::widgets::Label> itemName;
    engine::Ref<engine::widgets::Label> multiplierLabel;
    engine::Ref<engine::GameObject> border;
    engine::Ref<engine::widgets::Sprite> icon;

    void SetItem(const engine::Json& prize);
    // The gift kind under "type", its name as the table gives it.
    void SetGift(const engine::Json& prize);
};

}  // namespace zolt
