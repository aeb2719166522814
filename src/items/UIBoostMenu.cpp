/*
 * Builds the list of boosts and runs each row's countdown. A routine empties the table, waits for
 * the end of the frame, then walks the available boost names and makes a row for each one that
 * passes the filters, adding headers on the way. A row is filled from the running booster, or from
 * the supplies stack on its slot, and from then on counts down its own copy of the seconds left.
 * The two header flags are shared by the build and the row adder, so they are reset when the table
 * is emptied. A change of the marches starts the build over, and that is how the list catches up
 * with new boosts.
 */
#include "items/UIBoostMenu.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "data/ActionExtensions.h"
#include "data/ResearchRequirements.h"
#include "data/TextureHandler.h"
#include "data/Utils.h"
#include "heroes/HeroSuppliesState.h"
#include "heroes/SuppliesIconTable.h"
#include "heroes/SuppliesItemState.h"
#include "items/Booster.h"
#include "items/ItemOperations.h"
#include "items/ItemTexts.h"
#include "items/ItemsHandler.h"
#include "items/ItemsHooks.h"
#include "items/UIBoostsButton.h"
#include "items/UIShowItems.h"
#include "marches/MarchHooks.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIHooks.h"
#include "ui/UIScripts.h"

#include <fmt/format.h>

#include <algorithm>

namespace zolt {

namespace {

using engine::GameObject;

// The key of the repeating call. Starting and cancelling must use the same one, or the cancel
// would miss the running countdown.
constexpr const char* kCountdown = "UpdateProgressTimer";
constexpr std::string_view kSuppliesSlot = "suppliesSlot";
constexpr std::int32_t kUniversity = 11;
// The researches that unlock the two supply slots.
constexpr std::int32_t kSupplySlotResearch = 47;
constexpr std::int32_t kSupplySlot2Research = 59;

// A substring test, so "suppliesSlot1" and "suppliesSlot2" both pass. The slot number comes from
// `UIBoostsButton::SupplySlotOf`, which knows just those two exact names and gives 0 for others.
bool IsSuppliesSlot(std::string_view name) {
    return name.find(kSuppliesSlot) != std::string_view::npos;
}

// Any name but "suppliesSlot2" falls to the first slot's research, so the caller tests
// `IsSuppliesSlot` first.
std::int32_t SlotResearch(std::string_view name) {
    return name == "suppliesSlot2" ? kSupplySlot2Research : kSupplySlotResearch;
}

// The lookup's result is dereferenced at once, so the handler must know the key "kingdomPass".
std::string_view KingdomPassBooster() {
    return *ItemsHandler::BoosterNameOf("kingdomPass");
}

// The pointer is borrowed from `ActiveBoosts` and lasts only as long as the list keeps that
// booster. Use it within the same call and don't store it, since ended boosts are erased from the
// list.
const Booster* FindBooster(std::string_view name) {
    for (const auto& booster : Game::Instance().ActiveBoosts)
        if (booster && booster->BoosterName == name) return booster.get();
    return nullptr;
}

void ShowIf(GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

// The atlas goes first so that the name is set against the new atlas. Without an atlas the sprite
// keeps the one it has and only its name changes.
void SetSprite(engine::widgets::Sprite* sprite, std::shared_ptr<engine::widgets::Atlas> atlas,
               std::string name) {
    if (!sprite) return;
    if (atlas) sprite->SetAtlas(std::move(atlas));
    sprite->SetSpriteName(std::move(name));
}

std::shared_ptr<engine::widgets::Atlas> HeroEquipmentSprites() {
    TextureHandler* textures = TextureHandler::Instance();
    return textures ? textures->heroEquipmentAtlas.Reference : nullptr;
}

void SetText(engine::widgets::Label* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

}  // namespace

// --- a header

void UIBoostCategory::Set(const std::string& category) {
    SetText(categoryLabel.get(), category);
}

// --- a row

engine::Color UIBoostMenuItem::CountdownColor(float secondsLeft) const {
    // The limits are tested from the smallest up, so their order matters: 899 s is red, 900 s and
    // 3599 s are yellow, 3600 s is green.
    if (secondsLeft < 900) return redColor;
    if (secondsLeft < 3600) return yellowColor;
    return greenColor;
}

// Ordinary rows and supply slot rows share one button and differ only in the method bound here.
// The handler holds a `Ref` and checks it on the click, so a click that comes after the row is
// gone does nothing.
void UIBoostMenuItem::BindGetItems(void (UIBoostMenuItem::*action)()) {
    if (!getItemsButton) return;
    engine::Ref<UIBoostMenuItem> self(this);
    getItemsButton->onClick.Set([self, action] {
        if (UIBoostMenuItem* row = self.get()) (row->*action)();
    });
}

void UIBoostMenuItem::StartCountdown() {
    // The colour is chosen once, from the time left at the start. The ticks change only the label
    // and the container.
    if (timeLeftBackgorund) timeLeftBackgorund->SetColor(CountdownColor(m_TimeLeft));
    // Drops a countdown left from an earlier fill. Two of them on one row would each subtract from
    // `m_TimeLeft` and it would run at double speed.
    CancelInvoke(kCountdown);
    // The first tick comes after a millisecond, so the label is written almost at once and not a
    // whole period later.
    InvokeRepeating(
        kCountdown, [this] { UpdateProgressTimer(); }, 0.001, m_Speed);
}

void UIBoostMenuItem::SetValuesBoost(const std::string& boostName, const Booster* activeBoost) {
    // For a supply slot `activeBoost` is not read: icon, title and time come from the stack on the
    // slot.
    if (IsSuppliesSlot(boostName)) return setSuppliesSlotBoost(boostName);
    const bool kingdomPass = boostName == KingdomPassBooster();
    ShowIf(useButtonGraphics.get(), !kingdomPass);
    if (boostIcon) boostIcon->SetSpriteName(boostName);
    if (boostIconDisabled) boostIconDisabled->SetSpriteName(boostName);
    SetText(boostTitle.get(), ScriptLocalization::Translate(boostName + "Title"));
    SetText(boostInfo.get(), ItemTexts::Format(boostName + "Description", {}, 40));
    typeName = boostName;
    // The kingdom pass row gets no click action, in line with its hidden button graphics above.
    if (!kingdomPass) BindGetItems(&UIBoostMenuItem::OpenGetItemsWindow);
    // Without a running booster the row stays as an inactive entry whose button still leads to the
    // boost's items. No countdown starts.
    if (!activeBoost) {
        ShowIf(activesContainer.get(), false);
        SetText(boostTimeLeftLabel.get(), ScriptLocalization::BoostInactive());
        return;
    }
    // A bonus of 0 hides both the holder and the label, so no "0%" shows.
    const bool bonus = activeBoost->BonusValue != 0;
    ShowIf(boostBonusHolder.get(), bonus);
    if (boostBonus) {
        ShowIf(&boostBonus->gameObject(), bonus);
        boostBonus->SetText(std::to_string(activeBoost->BonusValue) + "%");
    }
    // `m_Speed` is both the seconds between ticks and the amount taken off per tick. Using one
    // value for both keeps the count in step with real time.
    m_Speed = 1;
    m_TimeLeft = static_cast<float>(activeBoost->TimeLeft());
    ShowIf(activesContainer.get(), true);
    StartCountdown();
}

// Fills the row from the first stack whose `SlotId` matches. With no supplies, no such stack or
// slot 0, it becomes a "not equipped" row with the placeholder icon, and its button still opens
// the chooser.
void UIBoostMenuItem::setSuppliesSlotBoost(const std::string& boostName) {
    slotId = UIBoostsButton::SupplySlotOf(boostName);
    BindGetItems(&UIBoostMenuItem::OpenSuppliesCategoryWindow);
    const SuppliesItemState* stack = nullptr;
    if (const HeroSuppliesState* supplies = Game::Instance().HeroCurrentSupplies.get();
        supplies && slotId != 0)
        for (const auto& s : supplies->CurrentSuppliesItems)
            if (s && s->SlotId == slotId) {
                stack = s.get();
                break;
            }
    if (!stack) {
        SetText(boostTitle.get(),
                ItemTexts::Format("BoostersSupplySlotNotEquippedTitle",
                                  {{"{SUPPLY_SLOT_NUMBER}", std::to_string(slotId)}}));
        SetText(boostInfo.get(), ScriptLocalization::BoostersSupplySlotNotEquippedDescription());
        SetSprite(boostIconDisabled.get(), HeroEquipmentSprites(), "supplies_placeholder");
        ShowIf(activesContainer.get(), false);
        SetText(boostTimeLeftLabel.get(), ScriptLocalization::BoostInactive());
        return;
    }
    SetSprite(boostIcon.get(), HeroEquipmentSprites(),
              SuppliesIconTable::IconSprite(stack->SuppliesId));
    SetText(boostTitle.get(),
            ScriptLocalization::Translate(fmt::format("SupplyItem{}", stack->SuppliesId)));
    SetText(boostInfo.get(),
            fmt::format("{} {}", ScriptLocalization::Level(), stack->CurrentLevel));
    m_Speed = 1;
    // Turned from a finish time into seconds left once, here; the ticks then count down that copy.
    m_TimeLeft = static_cast<float>(Utils::GetRemainingTime(stack->FinishAt));
    ShowIf(boostBonusHolder.get(), false);
    if (boostBonus) ShowIf(&boostBonus->gameObject(), false);
    ShowIf(activesContainer.get(), true);
    StartCountdown();
}

void UIBoostMenuItem::UpdateProgressTimer() {
    SetText(boostTimeLeftLabel.get(),
            ScriptLocalization::TimeLeft() + ": " + Utils::FormatTime(m_TimeLeft));
    // The label is written before the subtraction, so zero is shown too. From 2 the ticks show 2,
    // 1 and 0, and the third brings the value to -1, which stops the countdown and hides the
    // container.
    m_TimeLeft -= m_Speed;
    if (m_TimeLeft < 0) {
        CancelInvoke(kCountdown);
        ShowIf(activesContainer.get(), false);
    }
}

void UIBoostMenuItem::OpenGetItemsWindow() {
    const UIHolders* hub = UIHooks::Hub();
    if (UIShowItems* window = hub && hub->uiScripts ? hub->uiScripts->uiShowItems.get() : nullptr)
        window->ShowBoostItems(typeName);
}

void UIBoostMenuItem::OpenSuppliesCategoryWindow() {
    // Slot 0 means the name was not one of the two supply slots, so there is nothing to choose
    // for.
    if (slotId == 0) return;
    const std::int32_t research = slotId == 2 ? kSupplySlot2Research : kSupplySlotResearch;
    if (ResearchRequirements::SuppliesSlotUnlocked(research)) {
        ActionExtensions::Fire(ItemsHooks::ShowSuppliesCategories, slotId);
        return;
    }
    // While the research is missing, the player is told so, and confirming leads to the building
    // view instead of the supplies chooser.
    ItemOperations::Confirm(
        "UIBoostMenuItem", ScriptLocalization::Warning(),
        ScriptLocalization::ResearchEquipmentSlotNotification(),
        [] { ActionExtensions::Fire(MarchHooks::OpenBuildingView, kUniversity, false); });
}

// --- the menu

void UIBoostMenu::OnEnable() {
    // Paired with the removal in `OnDisable`. The direct call after it catches up on changes made
    // while the menu was hidden and not subscribed.
    GameManager::UpdateActiveMarchesViews.Add(this, &UIBoostMenu::UpdateView);
    UpdateView();
}

void UIBoostMenu::OnDisable() {
    GameManager::UpdateActiveMarchesViews.Remove(this, &UIBoostMenu::UpdateView);
    boostersCategoryCreated = false;
    suppliesCategoryCreated = false;
}

void UIBoostMenu::UpdateView() {
    if (!gameObject().activeInHierarchy()) return;
    // A build waiting for the end of the frame must be stopped first. Otherwise both builds would
    // clear the table, then both resume and add their rows, listing each boost twice.
    StopRoutine(build_);
    build_ = StartRoutine(Build());
}

bool UIBoostMenu::Listed(std::string_view boostName) {
    const auto& temporary = ItemsHandler::TemporaryBoosts;
    // Names outside the temporary list pass at once; the checks below concern temporary boosts
    // only.
    if (std::find(temporary.begin(), temporary.end(), boostName) == temporary.end()) return true;
    const Booster* booster = FindBooster(boostName);
    // A boost that isn't running counts as -1, which fails the `>= 1` test, so it then needs to be
    // owned or in a pack.
    const std::int32_t timeLeft = booster ? booster->TimeLeft() : -1;
    if (Game::Instance().Items->HasTemporaryBooster(boostName) || timeLeft >= 1) return true;
    const auto& inPacks = ItemsHandler::BoostsInActiveStorePacks;
    return std::any_of(inPacks.begin(), inPacks.end(),
                       [&](const auto& entry) { return entry.second == boostName; });
}

engine::Routine UIBoostMenu::Build() {
    if (table) Utils::ClearChildren(&table->gameObject());
    boostersCategoryCreated = false;
    suppliesCategoryCreated = false;
    // Rows are added only after this wait. Several updates within one frame therefore end in one
    // filled list, as each new update stops the build still waiting here.
    co_await engine::EndOfFrame();
    for (const auto& [kind, name] : ItemsHandler::AvailableBoosts)
        if (Listed(name)) AddBoostListing(name);
    // Goes back to the start of the list, since the rows under the old scroll position are gone.
    if (scrollView) scrollView->SetDragAmount(0, 0, false);
    if (table) {
        table->Reposition();
        table->SetRepositionNow(true);
    }
}

void UIBoostMenu::Stretch(GameObject& row) {
    if (auto* widget = row.GetComponent<engine::widgets::Widget>())
        Utils::StretchWidget(widget, scrollView ? &scrollView->gameObject() : &gameObject(), 0, 0);
}

void UIBoostMenu::addCCategory(const std::string& category) {
    GameObject* row = table && categoryPrefab ? categoryPrefab(table->gameObject()) : nullptr;
    if (!row) return;
    Stretch(*row);
    if (auto* header = row->GetComponent<UIBoostCategory>()) header->Set(category);
}

// Tests whether the row may show before adding any header, so a boost that is turned away leaves
// no header behind.
void UIBoostMenu::AddBoostListing(std::string_view boostInfo) {
    const std::string name(boostInfo);
    const Booster* activeBoost = FindBooster(name);
    if (name == KingdomPassBooster()) {
        // Asks the running boosters themselves and doesn't rely on `activeBoost`, which was found
        // by name.
        const auto& boosts = Game::Instance().ActiveBoosts;
        if (std::none_of(boosts.begin(), boosts.end(),
                         [](const auto& b) { return b && b->IsKingdomPassBooster(); }))
            return;
    }
    if (IsSuppliesSlot(name)) {
        if (!ResearchRequirements::SuppliesSlotUnlocked(SlotResearch(name))) return;
        if (!suppliesCategoryCreated) {
            // The flag is set as the header is added, so a second unlocked slot goes under the
            // same header.
            suppliesCategoryCreated = true;
            addCCategory(ScriptLocalization::Supplies());
        }
    }
    if (!boostersCategoryCreated) {
        boostersCategoryCreated = true;
        addCCategory(ScriptLocalization::BoostersMenuTitle());
    }
    GameObject* row = table && rowPrefab ? rowPrefab(table->gameObject()) : nullptr;
    if (!row) return;
    Stretch(*row);
    // `activeBoost` is only read during this call; the row keeps the seconds left and not the
    // pointer.
    if (auto* item = row->GetComponent<UIBoostMenuItem>()) item->SetValuesBoost(name, activeBoost);
}

}  // namespace zolt
