// The event history tab without a server: the sections of finished events (each header directly
// above its own grid, the kingdom-against-kingdom header and its two rankings), the winner rows
// (escaped names, "<>" without an alliance, the prize button), and the tab's kind: no request
// and the loading indicator kept for a kind that has no history.
#include "core/support/PushFixture.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/RecordField.h"
#include "engine/widgets/Widgets.h"
#include "map/KingdomsHandler.h"
#include "quests/EventWindowHooks.h"
#include "quests/GameEventHistory.h"
#include "quests/UIEventHistory.h"
#include "quests/UIGameEventHistoryEntry.h"
#include "quests/UIGameEventHistoryHeader.h"
#include "quests/UIGameEventHistoryHeaderKvK.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <optional>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using L = ScriptLocalization;
using Kind = GameEvent::EventType;
namespace w = engine::widgets;

// Shows the history tab with the hook slots replaced by recorders, feeds it parsed events directly
// and reads back the sections and rows it builds. `kind` decides what the tab believes the current
// event to be, and `clicks` keeps the hook calls in order.
class EventHistoryTest : public PushTest {
protected:
    EventHistoryTest() {
        // The slots are static and outlive a test, so they are emptied before the fixture's own
        // functions go in.
        EventWindowHooks::Reset();
        // Reads the member at each call, so a test can change `kind` later without filling the
        // slot again.
        EventWindowHooks::EventType = [this] { return kind; };
        EventWindowHooks::PickEvent = [this](Kind k, bool user) {
            clicks.push_back(fmt::format("pick {} {}", static_cast<int>(k), user));
        };
        // Writes down which prizes arrived: "none" for a null pointer, "empty" for an array
        // without a first element, otherwise the first entry's id, as in "prize 1 id 3005".
        EventWindowHooks::DisplaySinglePrize = [this](const std::string& position,
                                                      const engine::JsonPtr& prizes) {
            const engine::Json* first = prizes ? prizes->At(0) : nullptr;
            clicks.push_back(fmt::format("prize {} {}", position,
                                         first ? "id " + GetField<std::string>(*first, "id")
                                               : std::string(prizes ? "empty" : "none")));
        };
    }
    ~EventHistoryTest() override {
        // The slots hold `this`, so they must be emptied before the fixture is gone.
        EventWindowHooks::Reset();
        // The kingdom table is shared state that is set by constructing a handler; null takes away
        // what the kingdom test loaded.
        KingdomsHandler(nullptr);
    }

    // The tab, on the shown game events window.
    engine::GameObject& Tab() {
        // Helpers call `Tab()` again and again within a test, so the window is shown only when it
        // is not already the current one.
        if (UIWindow::current() != hub->uiWindows->eventWindow.get())
            UIWindow::Show(hub->uiWindows->eventWindow.get(), true);
        return *hub->uiWindows->eventWindow->gameObject().Find("Event History");
    }
    UIEventHistory& History() { return *Tab().GetComponent<UIEventHistory>(); }
    void Display(std::string_view element) {
        // Takes the place of a server reply: the parsed element goes straight to the tab.
        History().DisplayEventsHistory(GameEventHistory(engine::Share(ParseJson(element))));
    }
    // The table's children in its order, by name.
    std::vector<std::string> Sections() {
        std::vector<std::string> names;
        for (const auto* child : History().holderTable->GetChildList())
            names.push_back(child->name());
        return names;
    }
    engine::GameObject& Section(std::size_t i) {
        // Uses the same order as `Sections()`. A section that does not exist throws from `at`
        // instead of reading past the end.
        return *History().holderTable->GetChildList().at(i);
    }
    // A grid's rows: "title" for a section, "position | name | kingdom" for a winner.
    static std::vector<std::string> Rows(const engine::GameObject& grid) {
        std::vector<std::string> rows;
        // Walks the children as they stand under the grid, without sorting them. A child with
        // neither component is left out, so a row of an unknown sort shows as a missing line.
        for (std::size_t i = 0; i < grid.childCount(); ++i) {
            const engine::GameObject& row = *grid.GetChild(i);
            if (const auto* entry = row.GetComponent<UIGameEventHistoryEntry>())
                rows.push_back(fmt::format("{}: {} | {} | {}", row.name(), entry->position->text(),
                                           entry->playerName->text(), entry->kingdomName->text()));
            else if (const auto* header = row.GetComponent<UIGameEventHistoryHeader>())
                rows.push_back(fmt::format("{}: {}", row.name(), header->title->text()));
        }
        return rows;
    }

    // Read when the tab asks for its kind, so a test that needs another one sets it before
    // activating the tab.
    Kind kind = Kind::UserEvent;
    std::vector<std::string> clicks;
};

TEST_F(EventHistoryTest, EachHeaderStandsDirectlyAboveItsOwnGrid) {
    Tab().SetActive(true);
    Step();
    // Event 40 arrives first but is expected below 41, so the order must come from the names and
    // not from arrival. An event without winners still gets its header and its grid.
    Display(R"({"id": 40, "type": "killTroops", "winners": []})");
    Display(R"({"id": 41, "type": "gatherResources", "winners": []})");
    // Lays the table out now, so the positions read below belong to the finished order.
    History().holderTable->Reposition();
    // The expected titles come from the same lookup as the tab's, which keeps the test independent
    // of the language's wording.
    const std::string kill = GameEventHistory::GetEventTitle("killTroops");
    const std::string gather = GameEventHistory::GetEventTitle("gatherResources");
    // Names compared byte by byte, descending: "__Header" above "_Grid" ('_' after 'G').
    EXPECT_EQ(Sections(), (std::vector<std::string>{"41 __Header " + gather, "41 _Grid " + gather,
                                                    "40 __Header " + kill, "40 _Grid " + kill}));
    const float headerY = Section(0).transform().localPosition().y;
    const float gridY = Section(1).transform().localPosition().y;
    // Heights grow upwards, so the upper section has the larger y.
    EXPECT_GT(headerY, gridY);
    // A negative result puts the first argument first. "41 __Header" and "41 _Grid" agree up to
    // "41 _"; then '_' (95) meets 'G' (71), and in descending order the larger byte leads.
    EXPECT_LT(UIEventHistory::SortByNameReversed(Section(0), Section(1)), 0);
}

TEST_F(EventHistoryTest, APlayerHistoryListsItsWinnersWithTheirPrizes) {
    Tab().SetActive(true);
    Step();
    // The winners vary on purpose: ranks as text and as a number, an empty and a missing alliance
    // acronym, a missing kingdom name, and prizes as an array, absent, or as a single object.
    Display(R"({"id": 41, "type": "killTroops", "startAt": "2027-01-08T08:00:00.000Z",
        "finishAt": "2027-01-10T08:00:00.000Z", "winners": [
        {"rank": "1", "allianceAcronym": "WLF", "name": "Tester", "kingdomName": "K1",
         "items": [{"id": 3005, "amount": 2}]},
        {"rank": 2, "allianceAcronym": "", "name": "[b]Loner", "kingdomName": "[i]K7"},
        {"rank": "3", "name": "NoKey", "items": {"id": 1}}]})");
    // Stops here if a section is missing, since the lines below index into both.
    ASSERT_EQ(Sections().size(), 2u);
    const auto* header = Section(0).GetComponent<UIGameEventHistoryHeader>();
    EXPECT_EQ(header->title->text(), GameEventHistory::GetEventTitle("killTroops"));
    // The text depends on the local time zone, so the expectation goes through the same formatter
    // instead of fixed hours.
    EXPECT_EQ(header->date->text(),
              Utils::FormatTimeToLocalFromString("2027-01-08T08:00:00.000Z") + " - " +
                  Utils::FormatTimeToLocalFromString("2027-01-10T08:00:00.000Z"));
    EXPECT_EQ(Section(0).GetComponent<UIGameEventHistoryHeaderKvK>(), nullptr);
    const std::string kingdom = L::Kingdom() + ": ";
    // Brackets in a name would act as label markup, so "[b]Loner" and "[i]K7" are expected
    // escaped. The third winner has no kingdom name and keeps just the caption.
    EXPECT_EQ(Rows(Section(1)),
              (std::vector<std::string>{"0: 1 | <WLF>Tester | " + kingdom + "K1",
                                        "1: 2 | <>" + w::EscapeSymbols("[b]Loner") + " | " +
                                            kingdom + w::EscapeSymbols("[i]K7"),
                                        "2: 3 | <>NoKey | " + kingdom}));

    // The prize button: the prizes window readied for the kind's players, then the place alone.
    auto* entry = Section(1).GetChild(0)->GetComponent<UIGameEventHistoryEntry>();
    entry->viewPrizeButton->onClick.Invoke();
    // A winner without a prize array shows the prize block without rows.
    Section(1)
        .GetChild(2)
        ->GetComponent<UIGameEventHistoryEntry>()
        ->viewPrizeButton->onClick.Invoke();
    // Each click makes two calls, first the kind and then the prizes, because the window chooses
    // how to read prizes by its kind. `UserEvent` prints as 1. The third winner's "items" is an
    // object and not an array, so its prizes arrive as null.
    EXPECT_EQ(clicks, (std::vector<std::string>{R"(pick 1 true)", "prize 1 id 3005", "pick 1 true",
                                                "prize 3 none"}));
}

TEST_F(EventHistoryTest, AKingdomHistoryShowsBothSidesAndItsTwoRankings) {
    // The displayed number differs from the key, so the header must look it up: key 1 is shown as
    // 501 and key 7 as 507.
    KingdomsHandler(engine::Share(ParseJson(
        R"({"0": {"displayedId": 500}, "1": {"displayedId": 501}, "7": {"displayedId": 507}})")));
    // Set before the tab opens, so that it starts as the kingdom event's history.
    kind = Kind::KVKEvent;
    Tab().SetActive(true);
    Step();
    // Carries both "gifts" and "items" with different ids, so the click at the end tells which of
    // them was read.
    const std::string alliance = R"({"rank": "1", "allianceAcronym": "RED", "name": "Red Banner",
        "kingdomName": "K1", "gifts": [{"id": 7, "amount": 5}], "items": [{"id": 1}]})";
    // Kingdoms 1 and 7, no player winners; then one without "kingdoms".
    Display(fmt::format(R"({{"id": 63, "type": "challenge", "kingdoms": [{{"k": 1, "points": 5}},
        {{"k": 7, "points": 4}}], "players": [], "alliances": [{}]}})",
                        alliance));
    // The doubled braces come out of the formatter as single ones, while the lone pair takes the
    // alliance entry.
    Display(fmt::format(R"({{"id": 62, "type": "challenge", "players": [{{"rank": "1",
        "allianceAcronym": "WLF", "name": "Tester", "kingdomName": "K7"}}], "alliances": [{}]}})",
                        alliance));
    // Two events give a header and a grid each, 63 above 62.
    ASSERT_EQ(Sections().size(), 4u);
    // Builds the expected line from the localized text. Each placeholder is 18 characters long,
    // braces included; if a translation lacked one, `replace` would throw at the missing position.
    const auto line = [](int a, int b) {
        std::string text = L::KvkCombatants();
        text.replace(text.find("{KINGDOM_A_NUMBER}"), 18, std::to_string(a));
        text.replace(text.find("{KINGDOM_B_NUMBER}"), 18, std::to_string(b));
        return text;
    };
    const auto* first = Section(0).GetComponent<UIGameEventHistoryHeaderKvK>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->kingdomVsKingdomLabel->text(), line(501, 507));
    // The first side leads by 5 points to 4, and the first side's mark is the one that is on.
    EXPECT_TRUE(first->kingdom1Win->activeSelf());
    EXPECT_FALSE(first->kingdom2Win->activeSelf());
    // Without "kingdoms" both sides fall back to key 0, which the table displays as 500.
    EXPECT_EQ(Section(2).GetComponent<UIGameEventHistoryHeaderKvK>()->kingdomVsKingdomLabel->text(),
              line(500, 500));

    const std::string kingdom = L::Kingdom() + ": ";
    // The empty player ranking leaves no title behind; the grid starts with the alliances.
    EXPECT_EQ(Rows(Section(1)),
              (std::vector<std::string>{"Header: " + L::KvkTop10AlliancesTitle(),
                                        "0: 1 | <RED>Red Banner | " + kingdom + "K1"}));
    // Players come before alliances in the one grid, and the row names start again at 0 in each
    // ranking.
    EXPECT_EQ(Rows(Section(3)),
              (std::vector<std::string>{"Header: " + L::KvkTop100PlayersTitle(),
                                        "0: 1 | <WLF>Tester | " + kingdom + "K7",
                                        "Header: " + L::KvkTop10AlliancesTitle(),
                                        "0: 1 | <RED>Red Banner | " + kingdom + "K1"}));
    // An alliance winner's prizes are its "gifts"; the prizes window gets the alliance kind.
    Section(1)
        .GetChild(1)
        ->GetComponent<UIGameEventHistoryEntry>()
        ->viewPrizeButton->onClick.Invoke();
    // `KVKEvent` prints as 3, and false asks for the alliance side. Id 7 is the gift's; reading
    // "items" would have given 1.
    EXPECT_EQ(clicks, (std::vector<std::string>{"pick 3 false", "prize 1 id 7"}));
}

TEST_F(EventHistoryTest, AHeaderShowsItsDatesOnlyWhenBothAreGiven) {
    // Built by hand with just the two labels that `Set` writes. It has no parent, so the test
    // destroys it itself at the end.
    engine::GameObject& o = engine::GameObject::Create("Header");
    auto* header = o.AddComponent<UIGameEventHistoryHeader>();
    header->title = engine::GameObject::Create("Title", &o).AddComponent<w::Label>();
    header->date = engine::GameObject::Create("Date", &o).AddComponent<w::Label>();
    // Both dates, neither, and each one alone: a half-known period must leave the date label
    // untouched.
    const struct {
        std::optional<std::string> start, end;
        std::string date;
    } cases[] = {
        {"1 March - 08:00", "8 March - 08:00", "1 March - 08:00 - 8 March - 08:00"},
        {std::nullopt, std::nullopt, "as the template has it"},
        {"1 March - 08:00", std::nullopt, "as the template has it"},
        {std::nullopt, "8 March - 08:00", "as the template has it"},
    };
    for (const auto& c : cases) {
        // The header is reused and the first case writes the date, so the label is put back before
        // each case.
        header->date->SetText("as the template has it");
        header->Set("Title", c.start, c.end);
        EXPECT_EQ(header->title->text(), "Title");
        EXPECT_EQ(header->date->text(), c.date);
    }
    engine::Object::DestroyImmediate(&o);
}

// Goes through the kinds on one tab, opening and closing it each time, and counts requests by the
// log line that each unsent one leaves.
TEST_F(EventHistoryTest, OnlyTheThreeEventKindsAskForAHistory) {
    const struct {
        Kind kind;
        bool asks;
    } cases[] = {
        {Kind::UserEvent, true}, {Kind::AllianceEvent, true},   {Kind::KVKEvent, true},
        {Kind::None, false},     {static_cast<Kind>(4), false},
    };
    for (const auto& c : cases) {
        kind = c.kind;
        // Empties the log so that the count covers this case alone.
        log.Clear();
        Tab().SetActive(true);
        Step(2);
        // Here no request can go out: each one asked for is logged as not sent.
        EXPECT_EQ(log.Count("not sent: there is no connection"), c.asks ? 1u : 0u)
            << static_cast<int>(c.kind);
        // No reply can arrive here, so the indicator stays on in every case, whether a request was
        // tried or not.
        EXPECT_TRUE(History().preloader->activeSelf());
        // The tab must be closed before the next case, because opening it is what triggers the
        // request.
        Tab().SetActive(false);
        Step();
    }
    // Without the game event window, no kind.
    EventWindowHooks::EventType = nullptr;
    log.Clear();
    Tab().SetActive(true);
    Step(2);
    EXPECT_EQ(log.Count("not sent"), 0u);
}

TEST_F(EventHistoryTest, HidingTheTabEmptiesItAndShowsTheLoadingIndicator) {
    // A kind without history, so the sections below come from `Display` alone.
    kind = Kind::None;
    Tab().SetActive(true);
    Step();
    Display(R"({"id": 1, "type": "train", "winners": [{"name": "A"}]})");
    // Switched off by hand, so that finding it on again can be put down to hiding the tab.
    History().preloader->SetActive(false);
    Tab().SetActive(false);
    Step();
    EXPECT_TRUE(Sections().empty());
    // Counts the objects under the table as well, so a leftover that the table's own list does not
    // report would still be noticed.
    EXPECT_EQ(History().holderTable->gameObject().childCount(), 0u);
    EXPECT_TRUE(History().preloader->activeSelf());
}

}  // namespace
}  // namespace zolt::test
