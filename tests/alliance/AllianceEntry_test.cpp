// The alliance entry windows on the built game scene, without a server: every check and creation
// is answered with code 0 (taken, refused). The create form's checks half a second after typing,
// its taken flags and the choices of `Submit`; the castle's overlay; the join rows and the search
// box.
#include "alliance/support/AllianceFixture.h"

#include "alliance/UICreateAlliance.h"
#include "alliance/UIJoinAllianceItem.h"
#include "alliance/UIJoinAllianceTab.h"
#include "alliance/UISearchAlliance.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widgets.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zolt::test {
namespace {

using L = ScriptLocalization;
namespace w = engine::widgets;

// Opens the windows of the built scene and lets `recorder` collect their dialogs and interface
// blocks. Since a request blocks the interface, the tests use the difference in `recorder.blocks`
// as the number of requests sent.
class AllianceEntryTest : public PushTest {
protected:
    AllianceEntryTest() {
        GiveUser(7);
        // Entry 1 is the castle's level. Five is the lowest level at which the form is not
        // covered, so the tests can use it unless they lower the value first.
        Game::Instance().m_BuildingsMaxLevel[1] = 5;
    }

    UICreateAlliance& Form() {
        // The form is inactive while the join tab is shown, and a plain search would skip it,
        // hence the inclusion of inactive objects.
        return *hub->uiWindows->joinAlliance->gameObject().GetComponentInChildren<UICreateAlliance>(
            engine::Inactive::Include);
    }
    UIJoinAllianceTab& Tab() {
        return *hub->uiWindows->joinAllianceTab->gameObject().GetComponent<UIJoinAllianceTab>();
    }
    UISearchAlliance& Search() {
        return *hub->uiWindows->joinAllianceTab->gameObject()
                    .GetComponentInChildren<UISearchAlliance>();
    }
    // The join window on its join tab, or on its create form.
    void OpenWindow() {
        hub->uiWindows->joinAlliance->gameObject().SetActive(true);
        Step();
    }
    // The tab is switched off before the form is switched on, so that just one of the two is
    // active. The last frame lets the form start before a test types into it.
    void OpenForm() {
        OpenWindow();
        Tab().gameObject().SetActive(false);
        Form().gameObject().SetActive(true);
        Step();
    }
    // Types `text` over the field's text and lets the check's half second pass.
    void TypeIn(w::Input& field, const std::string& text) {
        field.SetValue("");
        field.Type(text);
        RunFor(0.6);
    }
    // Joins icon and text into one line, with "-" for a part that is hidden. An untouched field
    // reads "- -", an accepted one "mark_check -" and a refused one "mark_x" followed by the
    // message. A hidden label's old text is thereby left out of the comparison.
    static std::string Feedback(const w::Sprite& icon, const w::Label& label) {
        std::string line = icon.gameObject().activeSelf() ? icon.spriteName() : "-";
        return line + " " + (label.gameObject().activeSelf() ? label.text() : "-");
    }
    std::string NameFeedback() {
        return Feedback(*Form().nameFeedbackIcon, *Form().nameFeedbackLabel);
    }
    std::string AcronymFeedback() {
        return Feedback(*Form().acronymFeedbackIcon, *Form().acronymFeedbackLabel);
    }

    AllianceRecorder recorder;
};

// Builds the line `Feedback` gives for a refusal: the cross icon, a space, and the message behind
// its colour tag.
std::string Error(const std::string& term) {
    return "mark_x [D8004CFF]" + term;
}

TEST_F(AllianceEntryTest, TheNameIsCheckedHalfASecondAfterTheLastKeystroke) {
    OpenForm();
    UICreateAlliance& form = Form();
    EXPECT_FALSE(form.blockingOverlay->activeSelf());
    EXPECT_FALSE(form.nameCharsLeft->gameObject().activeSelf());

    // One keystroke after another: the check waits for the last one.
    form.allianceName->Type("Wo");
    RunFor(0.3);
    form.allianceName->Type("l");
    RunFor(0.3);
    EXPECT_EQ(recorder.blocks, 0);
    EXPECT_EQ(form.nameCharsLeft->text(), "17 " + L::CharsLeft());
    RunFor(0.3);
    EXPECT_EQ(recorder.blocks, 1);  // one check sent; no answer counts as taken
    EXPECT_EQ(NameFeedback(), Error(L::AllianceNameTaken()));
    EXPECT_TRUE(form.typedNameTaken);

    struct Case {
        std::string typed, feedback;
        bool sent;
    };
    // Only a name that passes the local rules costs a request. Two letters are too few and 21 too
    // many. A hyphen is refused, while a space and an underscore are allowed. Outer spaces are
    // trimmed before the check, and an empty field shows no feedback at all.
    const std::vector<Case> cases = {
        {"Wo", Error(L::TextTooShort()), false},
        {std::string(21, 'a'), Error(L::TextTooLong()), false},
        {"Wolf-Pack", Error(L::TextNotAlphaNumeric()), false},
        {"Wolf Pack_2", Error(L::AllianceNameTaken()), true},
        {"  Pack ", Error(L::AllianceNameTaken()), true},
        {"", "- -", false},
    };
    for (const Case& c : cases) {
        const int before = recorder.blocks;
        TypeIn(*form.allianceName, c.typed);
        EXPECT_EQ(NameFeedback(), c.feedback) << c.typed;
        EXPECT_EQ(recorder.blocks - before, c.sent ? 1 : 0) << c.typed;
    }
    // The last case emptied the field, so the name is typed again. The counter works on the
    // trimmed text: "Pack" leaves 20 - 4 = 16, not the 13 that its seven typed characters would
    // give.
    TypeIn(*form.allianceName, "  Pack ");
    EXPECT_EQ(form.allianceName->value(), "Pack");  // trimmed as typed
    EXPECT_EQ(form.nameCharsLeft->text(), "16 " + L::CharsLeft());
}

TEST_F(AllianceEntryTest, TheAcronymNeedsExactlyThreeCharacters) {
    OpenForm();
    UICreateAlliance& form = Form();
    struct Case {
        std::string typed, feedback;
        bool sent;
    };
    // Unlike the name, an empty acronym is reported as too short. Three is both the lower and the
    // upper bound, so "WL" and "WOLF" fail on either side of it and only "W_F" is sent.
    const std::vector<Case> cases = {
        {"WL", Error(L::TextTooShort()), false},
        {"", Error(L::TextTooShort()), false},
        {"WOLF", Error(L::TextTooLong()), false},
        {"W-F", Error(L::TextNotAlphaNumeric()), false},
        {"W_F", Error(L::AllianceAcronymTaken()), true},
    };
    for (const Case& c : cases) {
        const int before = recorder.blocks;
        TypeIn(*form.allianceAcronym, c.typed);
        EXPECT_EQ(AcronymFeedback(), c.feedback) << c.typed;
        EXPECT_EQ(recorder.blocks - before, c.sent ? 1 : 0) << c.typed;
    }
    EXPECT_EQ(form.acronymCharsLeft->text(), "0 " + L::CharsLeft());

    // A free answer shows the check mark and clears the flag.
    form.OnAcronymUpdateValidation(false);
    EXPECT_EQ(AcronymFeedback(), "mark_check -");
    EXPECT_FALSE(form.typedAcronymTaken);
}

TEST_F(AllianceEntryTest, SubmitRefusesTakenOrEmptyFieldsAndBoundsOnlyOneSideOfEach) {
    OpenForm();
    UICreateAlliance& form = Form();
    const Dialog sent{L::Alliance(), "", L::AllianceCreationFailed()};  // no answer: refused
    const Dialog refused{L::AllianceCreationFailed(), "", L::PleaseFillFieldsAcordingly()};
    struct Case {
        std::string name, acronym;
        Dialog dialog;
        int blocks;  // the creation blocks
    };
    // `Submit` tests less than the typing checks do. A two-letter name and a four-letter acronym
    // are sent, whereas a 21-letter name, a two-letter acronym and a hyphen are refused. An empty
    // field has a message of its own. Tightening either bound changes the first two rows.
    const std::vector<Case> cases = {
        {"Wo", "WLF", sent, 1},
        {"Wolves", "WOLF", sent, 1},
        {"Wolves", "WL", refused, 0},
        {std::string(21, 'a'), "WLF", refused, 0},
        {"Wolf-Pack", "WLF", refused, 0},
        {"", "WLF", {L::Alliance(), "", L::FieldIsEmpty()}, 0},
        {"Wolves", "", {L::Alliance(), "", L::FieldIsEmpty()}, 0},
    };
    for (const Case& c : cases) {
        recorder.dialogs.clear();
        // Set with false, the fields change without notifying the form. No delayed check starts,
        // so the taken flags stay clear and the only block counted is that of the creation. Typing
        // the names here would mark them as taken and end each case early.
        form.allianceName->Set(c.name, false);
        form.allianceAcronym->Set(c.acronym, false);
        const int before = recorder.blocks;
        form.Submit();
        Step(2);
        EXPECT_EQ(recorder.dialogs, std::vector<Dialog>{c.dialog}) << c.name << " " << c.acronym;
        EXPECT_EQ(recorder.blocks - before, c.blocks) << c.name << " " << c.acronym;
    }

    // A taken name stays taken through a later name too short to be checked.
    TypeIn(*form.allianceName, "Wolves");
    ASSERT_TRUE(form.typedNameTaken);
    TypeIn(*form.allianceName, "Wo");
    EXPECT_TRUE(form.typedNameTaken);
    recorder.dialogs.clear();
    form.allianceAcronym->Set("WLF", false);
    form.Submit();
    EXPECT_EQ(recorder.dialogs, (std::vector<Dialog>{{L::Alliance(), "", L::AllianceNameTaken()}}));
    // The acronym's flag is asked first.
    form.typedAcronymTaken = true;
    recorder.dialogs.clear();
    form.Submit();
    EXPECT_EQ(recorder.dialogs,
              (std::vector<Dialog>{{L::Alliance(), "", L::AllianceAcronymTaken()}}));
}

TEST_F(AllianceEntryTest, TheCreationsAnswer) {
    OpenForm();
    UICreateAlliance& form = Form();
    form.allianceName->Set("Wolves", false);
    form.allianceAcronym->Set("WLF", false);
    // A null first argument stands for success and any object for a failure, even an empty one.
    // The second argument selects the free gold notice in place of the success text. The expected
    // dialogs are listed in the order of the three calls.
    form.GetResponse(nullptr, false);
    form.GetResponse(nullptr, true);
    form.GetResponse(engine::Share(engine::Json::Object()), false);
    EXPECT_EQ(recorder.dialogs,
              (std::vector<Dialog>{{L::Alliance(), "<WLF>Wolves", L::AllianceCreationSuccesful()},
                                   {L::Alliance(), L::FreeGold(), L::Translate("Notice100Gold")},
                                   {L::Alliance(), "", L::AllianceCreationFailed()}}));
    EXPECT_EQ(recorder.freeGoldButton, std::vector<bool>{false});
}

TEST_F(AllianceEntryTest, ACastleBelowLevelFiveCoversTheForm) {
    // The level must be lowered before the form opens, since that is when the test expects the
    // cover to be decided.
    Game::Instance().m_BuildingsMaxLevel[1] = 4;
    OpenForm();
    EXPECT_TRUE(Form().blockingOverlay->activeSelf());
}

TEST_F(AllianceEntryTest, JoinRowsOfferWhatTheStatusAllows) {
    OpenWindow();
    UIJoinAllianceTab& tab = Tab();
    EXPECT_TRUE(tab.loader->activeSelf());
    const auto alliance = [](const char* json) {
        return std::make_shared<Alliance>(ParseJson(json));
    };
    // The first alliance carries brackets in its acronym and its leader's name, and its power
    // comes as a text. An opening bracket is escaped as "[[]", so "R[b]" is shown as "R[[]b]", and
    // "1234567" is grouped to 1,234,567. The other two leave out most fields, which a row has to
    // accept.
    GameManager::UpdateJoinAlliances.Raise(std::vector<std::shared_ptr<Alliance>>{
        alliance(R"({"id": 4410, "acronym": "R[b]", "name": "Red", "leader_name": "Iron[FF0000]",
                    "members_power": "1234567", "members_count": 1200, "status": "open",
                    "giftLevel": 3, "countryCode": "GB"})"),
        alliance(R"({"id": 5340, "acronym": "FOX", "name": "Foxes", "status": "join"})"),
        alliance(R"({"id": 5120, "acronym": "OWL", "name": "Owls", "status": "closed"})")});
    ASSERT_EQ(tab.grid->gameObject().childCount(), 3u);
    EXPECT_FALSE(tab.loader->activeSelf());
    const auto row = [&](std::size_t i) {
        return tab.grid->gameObject().GetChild(i)->GetComponent<UIJoinAllianceItem>();
    };
    UIJoinAllianceItem& red = *row(0);
    EXPECT_EQ(red.allianceID, 4410);
    EXPECT_EQ(red.nameLabel->text(), "<R[[]b]>Red");
    EXPECT_EQ(red.leaderLabel->text(), L::AllianceLeader() + ": Iron[[]FF0000]");
    EXPECT_EQ(red.detailsLabel->text(), L::AlliancePower() + ": 1,234,567     " + L::Members() +
                                            ": 1,200     " + L::AllianceGiftLevel() + ": 3");
    EXPECT_EQ(red.flagSprite->spriteName(), "GB");
    // Joins the names of the visible buttons, so a row that wrongly showed both would read
    // "joinapply" and fail. The status "open" offers joining at once, "join" offers an
    // application, and "closed" offers nothing.
    const auto offers = [](const UIJoinAllianceItem& item) {
        return std::string(item.joinButton->gameObject().activeSelf() ? "join" : "") +
               (item.applyButton->gameObject().activeSelf() ? "apply" : "");
    };
    EXPECT_EQ(offers(red), "join");
    EXPECT_EQ(offers(*row(1)), "apply");
    EXPECT_EQ(offers(*row(2)), "");

    // A new list replaces the rows; an empty one shows the no-results label.
    GameManager::UpdateJoinAlliances.Raise(std::vector<std::shared_ptr<Alliance>>{});
    EXPECT_EQ(tab.grid->gameObject().childCount(), 0u);
    EXPECT_TRUE(tab.noResultsLabel->activeSelf());
    EXPECT_EQ(tab.noResultsLabel->GetComponentInChildren<engine::widgets::Label>()->text(),
              L::Translate("AllianceNoResults"));
    EXPECT_FALSE(tab.loader->activeSelf());
}

TEST_F(AllianceEntryTest, TheSearchButtonWaitsForThreeCharacters) {
    OpenWindow();
    UIJoinAllianceTab& tab = Tab();
    UISearchAlliance& search = Search();
    // Two characters leave the search button disabled and the cancel button hidden, and the third
    // changes both.
    search.searchInput->Type("re");
    EXPECT_FALSE(search.searchButton->isEnabled());
    EXPECT_FALSE(search.cancelButton->gameObject().activeSelf());
    search.searchInput->Type("d");
    EXPECT_TRUE(search.searchButton->isEnabled());
    EXPECT_TRUE(search.cancelButton->gameObject().activeSelf());

    // One row is put in first, so that the emptying of the list by the search can be seen at all.
    GameManager::UpdateJoinAlliances.Raise(
        std::vector<std::shared_ptr<Alliance>>{std::make_shared<Alliance>()});
    ASSERT_EQ(tab.grid->gameObject().childCount(), 1u);
    search.searchButton->Click();  // the list emptied, its loader back
    EXPECT_EQ(tab.grid->gameObject().childCount(), 0u);
    EXPECT_TRUE(tab.loader->activeSelf());
    search.cancelButton->Click();
    EXPECT_EQ(search.searchInput->value(), "");
    EXPECT_FALSE(search.searchButton->isEnabled());
    // The frames let the requests end before the log is counted. Each of the three list requests
    // leaves one line there, so a cancel that only cleared the text would give 2.
    Step(2);
    EXPECT_EQ(log.Count("join list"), 3u);  // the tab's own, the search's and the cancel's
}

}  // namespace
}  // namespace zolt::test
