// The push-notification settings window in the game scene: the sections and rows it shows from
// the player's items, the toggles that change the items in place, and the collapsing.
#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Events.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "services/CollapsableGridHeader.h"
#include "services/PushSettingsItem.h"
#include "services/UIOptions.h"
#include "services/UIPushSettingsCategory.h"
#include "services/UIPushSettingsItem.h"
#include "services/UIPushSettingsView.h"
#include "services/support/OnboardingSceneFixture.h"
#include "ui/UIComponents.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::GameObject;
namespace w = engine::widgets;

// Each test feeds settings as JSON into the game model, opens the window through its real button,
// and then works on the headers and rows as a player would. The rows hold the model's own items,
// so a toggle's effect can be read from the item without closing the window. Rows are found only
// under expanded sections, so a list from Rows() has to be fetched again after a header is tapped
// and frames have been stepped.
class PushSettingsWindow : public OnboardingSceneTest {
protected:
    // The window opened by the options window's button.
    UIPushSettingsView& Open(std::string_view settings) {
        // The items have to exist before the window opens, since its rows are made from them.
        hub->CreatePushSettingsObject(ParseJson(settings));
        // No login here: the start's blocker would stay over everything.
        hub->uiComponents->fullScreenPreloader->SetActive(false);
        GameObject& options = hub->uiScripts->uiOptions->gameObject();
        GameObject* button = options.Find("Push Settings");
        EXPECT_NE(button, nullptr);
        if (button) button->GetComponent<w::Button>()->Click();
        Step(2);
        auto* view = engine::Component::FindObjectOfType<UIPushSettingsView>();
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // Rows come in section order and, within a section, in the order of the hierarchy; the tests
    // rely on this when they compare id lists or take the first row.
    static std::vector<UIPushSettingsItem*> Rows(const UIPushSettingsView& view) {
        std::vector<UIPushSettingsItem*> rows;
        for (const auto& section : view.sections)
            if (section)
                for (UIPushSettingsItem* row :
                     section->GetComponentsInChildren<UIPushSettingsItem>())
                    rows.push_back(row);
        return rows;
    }
    // Which toggle of the row is on: "off", "text", "sound"; "" for none or several.
    static std::string Shown(const UIPushSettingsItem& row) {
        std::string on;
        int count = 0;
        for (const auto& [toggle, name] :
             {std::pair{row.offToggle.get(), "off"}, std::pair{row.textToggle.get(), "text"},
              std::pair{row.textAndSoundToggle.get(), "sound"}})
            if (toggle && toggle->value()) {
                on = name;
                ++count;
            }
        return count == 1 ? on : "";
    }
    static CollapsableGridHeader& Header(const UIPushSettingsView& view, std::size_t i) {
        return *view.sections.at(i)->GetComponent<CollapsableGridHeader>();
    }
};

TEST_F(PushSettingsWindow, TheFirstCategoryOpensExpandedAndEachRowShowsItsValue) {
    UIPushSettingsView& view = Open(R"({"8": "off", "2": "textOnly", "99": "on"})");
    ASSERT_EQ(view.sections.size(), 3u);
    EXPECT_FALSE(Header(view, 0).IsCollapsed);
    EXPECT_TRUE(Header(view, 1).IsCollapsed);
    EXPECT_TRUE(Header(view, 2).IsCollapsed);
    std::vector<std::uint32_t> ids;
    std::vector<std::string> shown;
    for (const UIPushSettingsItem* row : Rows(view)) {
        ids.push_back(row->PushSettingItem->ItemId);
        shown.push_back(Shown(*row));
    }
    // Items missing from the JSON still get a row and read as text and sound: only 8 was given
    // here, as off, and 9 to 20 show "sound". The unknown id 99 gets no row.
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{8, 9, 14, 15, 17, 20}));
    EXPECT_EQ(shown,
              (std::vector<std::string>{"off", "sound", "sound", "sound", "sound", "sound"}));

    // A tap on the second header expands it: item 2 text only, the rest text and sound.
    ASSERT_EQ(w::Click(*view.sections[1]), w::ClickResult::Clicked);
    Step(2);
    ids.clear();
    shown.clear();
    // Rows() walks all sections, so the category filter keeps rows of the first section out of the
    // lists.
    for (const UIPushSettingsItem* row : Rows(view))
        if (row->PushSettingItem->CategoryId == 2) {
            ids.push_back(row->PushSettingItem->ItemId);
            shown.push_back(Shown(*row));
        }
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{2, 5, 6, 7, 18, 19}));
    EXPECT_EQ(shown,
              (std::vector<std::string>{"text", "sound", "sound", "sound", "sound", "sound"}));
}

TEST_F(PushSettingsWindow, TheTogglesChangeThePlayersItemsInPlace) {
    UIPushSettingsView& view = Open(R"({"8": "off"})");
    std::vector<UIPushSettingsItem*> rows = Rows(view);
    ASSERT_GE(rows.size(), 2u);
    // The first item of the model is expected on the first row, and the comparison below is of
    // pointers, not of values.
    const auto eight = Game::Instance().PushSettings.front();
    ASSERT_EQ(rows[0]->PushSettingItem, eight);  // the window's row holds the model's own item
    rows[0]->textAndSoundToggle->SetValue(true);
    EXPECT_EQ(eight->Value, PushSettingsItem::kOn);
    EXPECT_TRUE(eight->Modified);
    // Item 8 started as off, so "sound" also proves that the off toggle went out: with two toggles
    // on, Shown() would return an empty string.
    EXPECT_EQ(Shown(*rows[0]), "sound");
    rows[1]->offToggle->SetValue(true);
    EXPECT_EQ(rows[1]->PushSettingItem->Value, PushSettingsItem::kOff);
    // The same row goes from off to text only, which shows that a later choice replaces an earlier
    // one in the item.
    rows[1]->textToggle->SetValue(true);
    EXPECT_EQ(rows[1]->PushSettingItem->Value, PushSettingsItem::kTextOnly);
    EXPECT_EQ(Shown(*rows[1]), "text");
}

TEST_F(PushSettingsWindow, CollapsingEverySectionTakesTheListBackToTheTop) {
    // Even without any stored setting the window builds its three sections.
    UIPushSettingsView& view = Open("{}");
    ASSERT_EQ(view.sections.size(), 3u);
    // The starting offset is measured, not assumed to be zero, and serves as the reference for the
    // last check.
    const float top = view.scrollView->panel()->clipOffset().y;
    view.scrollView->MoveRelative({0, 300, 0});
    // Without this the final check could pass on a list that had never moved.
    ASSERT_NE(view.scrollView->panel()->clipOffset().y, top);
    // The other two sections start collapsed, so this single tap leaves none expanded, and that is
    // what sends the list back up.
    ASSERT_EQ(w::Click(*view.sections[0]), w::ClickResult::Clicked);
    Step(2);
    EXPECT_TRUE(Header(view, 0).IsCollapsed);
    EXPECT_TRUE(Rows(view).empty());
    EXPECT_NEAR(view.scrollView->panel()->clipOffset().y, top, 1);  // back from 300 below
}

}  // namespace
}  // namespace zolt::test
