// `UIEventHistory`: the event window's history tab: the finished events of the kind the game
// event window shows (player, alliance or kingdom-against-kingdom events), each a header with
// its title and dates above a grid of its winners and their prizes. Shown, it asks the server
// for that kind's history (no request for any other kind, and the loading indicator stays);
// hidden, it shows the loading indicator again and destroys every section.
//
// The table orders its children by name, descending, comparing the names byte by byte: an
// event's header ("<id> __Header <title>") therefore stands directly above its own grid
// ("<id> _Grid <title>"), and events stand by their ids' text, highest first. Each reply element
// becomes a `GameEventHistory` that lives only while its rows are built. Fields are set where the
// scene is built; main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/Routine.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Table.h"

#include <string_view>

namespace zolt {

class GameEventHistory;
class Response;

class UIEventHistory : public engine::Component {
public:
    // Who a ranking ranks: its winners' prizes are "items" for players, "gifts" for alliances.
    enum class UserType { Player, Alliance };

    engine::Ref<engine::GameObject> preloader;
    engine::Ref<engine::widgets::Table> holderTable;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    engine::ObjectTemplate eventHistoryHeader;      // a `UIGameEventHistoryHeader`
    engine::ObjectTemplate eventHistoryHeaderKvK;   // a `UIGameEventHistoryHeaderKvK`
    engine::ObjectTemplate eventHistoryGrid;        // a `UIGridHeight`
    engine::ObjectTemplate eventHistorySectionKvK;  // a `UIGameEventHistoryHeader`
    engine::ObjectTemplate eventHistoryMemberRow;   // a `UIGameEventHistoryEntry`

    // The routine of the shown kind (1 player, 2 alliance, 3 kingdom against kingdom); none for
    // any other kind.
    void GetEventsHistory();
    engine::Routine IGetUserEventsHistory();
    engine::Routine IGetAllianceEventsHistory();
    engine::Routine IGetKvKEventsHistory();

    // One event's header and winners grid.
    void DisplayEventsHistory(const GameEventHistory& eventHistory);
    // One ranking's rows in `grid` (`winners` an array or null); with `useHeader` and winners,
    // first a section title.
    void AddRows(const engine::JsonPtr& winners, engine::widgets::Grid* grid, UserType userType,
                 bool useHeader);
    // The ranking prizes window readied for a player or an alliance ranking of the shown kind.
    void PickPrizesViewEventUser();
    void PickPrizesViewEventAlliance();

    // b's name against a's, byte by byte: -1, 0 or 1.
    static int SortByNameReversed(const engine::GameObject& a, const engine::GameObject& b);

    // What the three routines do with their reply: on 200 every element of the message's `key`
    // array displayed (none, with a log line, when it has no such array), then the table laid
    // out and the loading indicator hidden; on 500 the toast and the error line; any other code
    // changes nothing.
    void ShowReply(const Response& response, std::string_view key);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zolt
