/*
 * Assembles the blocks of the event tab: each builder creates an object, places its labels,
 * sprites and buttons, and stores pointers to them in the block's component. Block supplies the
 * common background, and LeadersBlock, VerticalGrid and CaptionedButtonAt supply parts that
 * several builders share. HowItWorks extends a finished Description block, and
 * MembersParticipation reconfigures a finished leaders block. Lists receive functions from
 * EventPrizesScene or EventPointsScene as row templates, so rows are created later by the code
 * that fills them.
 */
#include "quests/EventBlocksScene.h"

#include "engine/GameObject.h"
#include "quests/EventPointsScene.h"
#include "quests/EventPrizesScene.h"
#include "quests/UIGameEventAllianceParticipation.h"
#include "quests/UIGameEventDescription.h"
#include "quests/UIGameEventEventLeaders.h"
#include "quests/UIGameEventHeader.h"
#include "quests/UIGameEventPoints.h"
#include "quests/UIGameEventPrizeDisplay.h"
#include "quests/UIGameEventPrizes.h"
#include "quests/UIGameEventRewardDisplay.h"
#include "quests/UIGameEventScorePoints.h"
#include "quests/UIGameEventTimer.h"
#include "ui/SceneBuilding.h"
#include "ui/SceneParts.h"
#include "ui/ScriptLocalization.h"
#include <string>
#include <utility>

namespace zolt {

using sceneparts::ButtonAt;
using sceneparts::Child;
using sceneparts::LabelAt;
using sceneparts::SpriteOn;
using engine::GameObject;
namespace w = engine::widgets;

namespace {

// Background width of the blocks; tiers and VerticalGrid cells take 40 less, 860, which leaves a
// margin of 20 on each side.
constexpr int kWidth = 900;

// The background takes depth 2, so parts that must show in front of it need 3 or more.
GameObject& Block(const char* name, GameObject& parent, int height) {
    GameObject& o = Child(name, parent);
    SpriteOn(o, "event_block_background", kWidth, height, 2);
    return o;
}

using L = ScriptLocalization;

w::Button& CaptionedButtonAt(const char* name, GameObject& parent, float y, const char* sprite,
                             std::string caption) {
    w::Button& button = ButtonAt(name, parent, 0, y, sprite, 240);
    LabelAt("Label", button.gameObject(), 0, 0, 220).SetText(std::move(caption));
    return button;
}

// The leaders block's parts; `texts` adds its own title, subtitle and footer, which the best
// members' block does without (its list's title names it).
UIGameEventEventLeaders& LeadersBlock(const char* name, GameObject& parent, bool texts,
                                      std::string caption) {
    GameObject& o = Block(name, parent, 417);
    auto* block = o.AddComponent<UIGameEventEventLeaders>();
    // When texts is false, the title, subtitle and footer pointers keep the component's initial
    // values, so code using them must allow for that.
    if (texts) {
        block->titleLabel = &LabelAt("Title", o, 0, 180, 820);
        block->subtitleLabel = &LabelAt("Subtitle", o, 0, 140, 820);
    }
    GameObject* list = EventPrizesScene::RankingPrizeList(o);
    // The list object must already carry its reward display: MembersParticipation goes through
    // this pointer without a check.
    block->rewardDisplay = list->GetComponent<UIGameEventRewardDisplay>();
    block->rowTemplate = &EventPrizesScene::RankingPrizeRow;
    if (texts) block->footerLabel = &LabelAt("Footer", o, 0, -140, 820);
    block->button = &CaptionedButtonAt("Button", o, -180, "btn_blue", std::move(caption));
    return *block;
}

// The grid starts without rows; cellHeight must match the height of the row template paired with
// it.
w::Grid* VerticalGrid(GameObject& parent, float y, int cellHeight) {
    auto* grid = Child("Grid", parent, 0, y).AddComponent<w::Grid>();
    grid->SetArrangement(w::Arrangement::Vertical);
    grid->SetCellWidth(kWidth - 40);
    grid->SetCellHeight(static_cast<float>(cellHeight));
    return grid;
}

}  // namespace

// The label gets no text here; the caller, or the code that fills the block, sets it through
// textLabel.
GameObject* EventBlocksScene::Description(GameObject& parent) {
    GameObject& o = Block("Description", parent, 160);
    o.AddComponent<UIGameEventDescription>()->textLabel = &LabelAt("Text", o, 0, 20, 820);
    return &o;
}

// Relies on Description to have added the component and its label, then sets the fixed text and
// adds the button at y -50, below the text at 20.
GameObject* EventBlocksScene::HowItWorks(GameObject& parent) {
    GameObject* o = Description(parent);
    auto* block = o->GetComponent<UIGameEventDescription>();
    block->textLabel->SetText(L::Translate("EventHowItWorksInfo"));
    block->button =
        &CaptionedButtonAt("Button", *o, -50, "btn_blue", L::Translate("EventHowItWorksTitle"));
    return o;
}

GameObject* EventBlocksScene::Header(GameObject& parent) {
    GameObject& o = Block("Header", parent, 200);
    auto* block = o.AddComponent<UIGameEventHeader>();
    block->titleLabel = &LabelAt("Title", o, 0, 70, 820);
    GameObject& normal = Child("Default", o);
    SpriteOn(normal, "event_header_default", kWidth, 140, 3);
    GameObject& kill = Child("Kill", o);
    SpriteOn(kill, "event_header_kill", kWidth, 140, 3);
    // The two banners cover the same area, so only the default one starts visible; switching to
    // the other means hiding the first.
    kill.SetActive(false);
    block->defaultHolder = &normal;
    block->killHolder = &kill;
    w::Button& go = ButtonAt("Goto Button", o, 0, -60, "btn_green", 240);
    LabelAt("Label", go.gameObject(), 0, 0, 220);
    block->gotoButton = &go;
    return &o;
}

GameObject* EventBlocksScene::Timer(GameObject& parent) {
    GameObject& o = Block("Timer", parent, 190);
    auto* block = o.AddComponent<UIGameEventTimer>();
    block->componentTitle = &LabelAt("Component Title", o, 0, 70, 820);
    // Two columns, each 400 wide: the time is centred at -220 and spans -420 to -20, the points
    // are centred at 220 and span 20 to 420.
    block->eventTimerTitle = &LabelAt("Timer Title", o, -220, 10, 400);
    block->eventTimer = &LabelAt("Timer", o, -220, -30, 400);
    block->eventPointsTitle = &LabelAt("Points Title", o, 220, 10, 400);
    block->eventPoints = &LabelAt("Points", o, 220, -30, 400);
    return &o;
}

GameObject* EventBlocksScene::Points(GameObject& parent) {
    GameObject& o = Block("Points", parent, 220);
    auto* block = o.AddComponent<UIGameEventPoints>();
    GameObject& normal = Child("Default", o, 0, 60);
    block->defaultParent = &normal;
    block->defaultDescriptionLabel = &LabelAt("Description", normal, 0, 0, 820);
    // Alternative to the "Default" holder at the same position, so it starts hidden. Its text is
    // set here because the block keeps a pointer to the holder only, not to the label.
    GameObject& titled = Child("Title", o, 0, 60);
    LabelAt("Label", titled, 0, 0, 820).SetText(L::AlliancePointsText());
    titled.SetActive(false);
    block->titleParent = &titled;
    GameObject& bar = Child("Progress Bar", o, 0, -20);
    SpriteOn(bar, "bar_bg", 820, 30, 4);
    // The fill has the size of the bar's background, so a full bar covers it exactly, and depth 5
    // puts it in front of the background at 4.
    w::Sprite& fill = SpriteOn(Child("Foreground", bar), "bar_fill", 820, 30, 5);
    block->eventProgressBar = bar.AddComponent<w::ProgressBar>();
    block->eventProgressBar->SetForegroundWidget(&fill);
    // The step labels are 200 wide and 270 apart, which leaves a gap of 70 between neighbours.
    block->step1Points = &LabelAt("Step 1", o, -270, -70, 200);
    block->step2Points = &LabelAt("Step 2", o, 0, -70, 200);
    block->step3Points = &LabelAt("Step 3", o, 270, -70, 200);
    return &o;
}

GameObject* EventBlocksScene::ScorePoints(GameObject& parent) {
    GameObject& o = Block("Score Points", parent, 140);
    auto* block = o.AddComponent<UIGameEventScorePoints>();
    LabelAt("Title", o, 0, 40, 820).SetText(L::Translate("EventScorePointsTitle"));
    block->grid = VerticalGrid(o, -20, 60);
    block->rowTemplate = &EventPointsScene::PointRow;
    return &o;
}

// The tier is a plain child with a sized widget and no background of its own; y is its offset from
// the centre of the parent block.
GameObject* EventBlocksScene::TierPrize(GameObject& parent, float y) {
    GameObject& o = Child("Tier", parent, 0, y);
    WidgetOn<w::Widget>(o, kWidth - 40, 120, 3);
    auto* tier = o.AddComponent<UIGameEventPrizeDisplay>();
    tier->prizeHeader = &SpriteOn(Child("Header", o, 0, 40), "event_prize_header", 860, 50, 4);
    tier->prizePoints = &LabelAt("Points", o, -200, 40, 400);
    tier->prizePoints->SetUpdateAnchors(w::AnchorUpdate::OnUpdate);  // until the block settles
    tier->prizeStatusBackground =
        &SpriteOn(Child("Status", o, 380, 40), "event_prize_status", 50, 50, 5);
    // Shares the position of the status background and is smaller, 30 against 50, with a higher
    // depth, so the background shows as a rim around the icon.
    tier->prizeStatusIcon = &SpriteOn(Child("Status Icon", o, 380, 40), "mark_x", 30, 30, 6);
    tier->rewardsGrid = VerticalGrid(o, -20, 60);
    tier->prizeItemListing = &EventPrizesScene::PrizeRow;
    // Comes after the tier's parts are assigned; keep it last when adding another part.
    tier->MarkDefault();
    return &o;
}

GameObject* EventBlocksScene::Prizes(GameObject& parent) {
    GameObject& o = Block("Prizes", parent, 375);
    auto* block = o.AddComponent<UIGameEventPrizes>();
    LabelAt("Title", o, 0, 160, 820).SetText(L::Prizes());
    // The tiers run from top to bottom, prize1 at 100 and prize3 at -100. The lookup finds the
    // display because TierPrize adds it to the very object it returns.
    block->prize1 = TierPrize(o, 100)->GetComponent<UIGameEventPrizeDisplay>();
    block->prize2 = TierPrize(o, 0)->GetComponent<UIGameEventPrizeDisplay>();
    block->prize3 = TierPrize(o, -100)->GetComponent<UIGameEventPrizeDisplay>();
    block->detailsEndLabel = &LabelAt("Details End", o, 0, -160, 820);
    block->detailsEndLabel->SetText(L::Translate("EventPrizesDetailsEnd"));
    return &o;
}

GameObject* EventBlocksScene::Leaders(GameObject& parent) {
    return &LeadersBlock("Event Leaders", parent, true, L::Translate("EventLeadersAllPrizes"))
                .gameObject();
}

GameObject* EventBlocksScene::MembersParticipation(GameObject& parent) {
    UIGameEventEventLeaders& block =
        LeadersBlock("Members Participation", parent, false, L::Translate("EventMembersAll"));
    // Replaces the ranking row that LeadersBlock set. This has to happen before the list is
    // filled, as does the cell height below, which goes with the member rows.
    block.rowTemplate = &EventPointsScene::MemberRow;
    block.rewardDisplay->grid->SetCellHeight(70);
    return &block.gameObject();
}

GameObject* EventBlocksScene::AllianceParticipation(GameObject& parent) {
    GameObject& o = Block("Alliance Participation", parent, 180);
    o.AddComponent<UIGameEventAllianceParticipation>();
    LabelAt("Text", o, 0, 0, 820);
    return &o;
}

}  // namespace zolt
