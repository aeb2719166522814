// The troop selection's opening, its set-up for each kind of march, its rows and caption bars.
// The preview and the march's start are in UISelectMarchTroopsMarch.cpp.
#include "marches/UISelectMarchTroops.h"

#include "city/Troop.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "data/Monsters.h"
#include "data/SpecialEventHooks.h"
#include "data/Utils.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "map/MapCacheResource.h"
#include "map/MonsterFortCacheResource.h"
#include "map/WonderCacheResource.h"
#include "marches/MarchHooks.h"
#include "marches/UILordSelectorTroopsMenu.h"
#include "marches/UIMarchPresetName.h"
#include "marches/UISelectMarchTroopsItem.h"
#include "marches/UITroopSelectorOverlay.h"
#include "quests/SpecialEventHandler.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIHooks.h"
#include "ui/UIWindow.h"

#include <algorithm>
#include <string>
#include <utility>

namespace zolt {

namespace w = engine::widgets;
using engine::Json;

namespace {

// The caption bars' heights, from the first one 110 units below the top.
constexpr int kCaptionTop = 110;
constexpr int kKnightBarHeight = 80;
constexpr int kLordBarHeight = 80;
constexpr int kPresetBarHeight = 80;
constexpr int kPresetNameBarHeight = 65;
constexpr int kStaminaBarHeight = 50;
constexpr int kRallyTimeBarHeight = 50;
constexpr int kSlowedWarningHeight = 55;
// The list's top until ShowCaptionBars has added up the bars; the end of that method replaces it.
constexpr int kTroopListTop = -127;
constexpr int kPresetNameLimit = UIMarchPresetName::kLimit;

void ShowIf(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowButton(const engine::Ref<w::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

void SetText(const engine::Ref<w::Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

// The pointer is borrowed from the game's MarchPresets and is meant for use at once, not for
// keeping. A slot that is absent and a slot that holds a null entry both give null.
const Json* SavedPreset(std::int32_t slot) {
    const auto& presets = Game::Instance().MarchPresets;
    const auto saved = presets.find(slot);
    return saved != presets.end() && saved->second ? saved->second.get() : nullptr;
}

// The player holds title 1 of his own kingdom's wonder.
bool HoldsKingTitle() {
    const auto& user = Game::Instance().User;
    if (!user) return false;
    const auto& titles = user->MyWonderTitles();
    return std::any_of(titles.begin(), titles.end(), [&](const User::WonderTitle& title) {
        return title.first == user->KingdomId() && title.second == 1;
    });
}

}  // namespace

// ===== Opening

void UISelectMarchTroops::ShowSelectMarchTroops(March::Type selectedMarchType,
                                                engine::Vector2 targetCoordinates,
                                                std::uint32_t maxTargetMarchSize,
                                                bool _isRallyFort, std::int32_t _fortLevel) {
    // The target's cap is stored before ComputeMaxMarchSize, which reads it. All the fields are
    // set before the window is shown, because OnEnable and the set-up it calls take the type, the
    // fort level and the rally flag from them.
    maxMarchSizeTarget = maxTargetMarchSize;
    maxMarchSize = ComputeMaxMarchSize();
    marchType = selectedMarchType;
    marchTargetCoordinates = targetCoordinates;
    fortLevel = _fortLevel;
    isRallyFort = _isRallyFort;
    if (!panel) {
        engine::Log::Warning("UISelectMarchTroops: no window panel; the troop selection stays shut");
        return;
    }
    UIWindow::Show(panel.get(), true);
}

void UISelectMarchTroops::OnEnablePresets(std::int32_t slotIndex) {
    // The slot and the flag must be in place before the window shows: OnEnable picks the buttons,
    // the lord and the rows by them. OnDisable clears both, so they have to be set again for each
    // showing.
    SlotIndex = slotIndex;
    isPreset = true;
    maxMarchSize = ComputeMaxMarchSize();
    if (panel) UIWindow::Show(panel.get(), true);
}

bool UISelectMarchTroops::IsPresetSaved(std::int32_t slot) {
    return SavedPreset(slot) != nullptr;
}

// Walks the saved JSON by preset, troops, tier and type. With {"preset": {"troops": {"2": {"1":
// 500}}}}, tier 2 and type 1 give 500. The tier and type are looked up as decimal text, and a
// missing slot, troops object or tier gives 0.
std::uint32_t UISelectMarchTroops::PresetCount(std::int32_t slot, std::uint32_t tier,
                                               std::uint32_t type) {
    const Json* preset = SavedPreset(slot);
    preset = preset ? preset->Find("preset") : nullptr;
    const Json* troops = preset && preset->IsObject() ? preset->Find("troops") : nullptr;
    const Json* ofTier = troops && troops->IsObject() ? troops->Find(std::to_string(tier)) : nullptr;
    if (!ofTier || !ofTier->IsObject()) return 0;
    return GetValue<std::uint32_t>(ofTier->Find(std::to_string(type)), "preset troop count");
}

// The lord choice goes into the bonus calculation, so a size worked out before that choice changes
// belongs to the old choice and has to be computed again.
std::uint32_t UISelectMarchTroops::ComputeMaxMarchSize() const {
    const Game& game = Game::Instance();
    return TroopSelection::Cap(game.Bonuses.GetRealMarchSize(game.MarchSize(), TakeLord()),
                               maxMarchSizeTarget);
}

bool UISelectMarchTroops::TakeLord() const {
    return lordSelector && lordSelector->TakeLordInBattle;
}

// ===== Shown

void UISelectMarchTroops::BuildHookedBars() {
    if (m_HookedBarsBuilt) return;
    // Set before the hooks run and kept for the life of the component, so the bars are not built a
    // second time when the window is shown again. It is set even when a holder or hook is absent,
    // so both must be in place before the first showing.
    m_HookedBarsBuilt = true;
    if (display.knightSelectorHolder && MarchHooks::BuildKnightPanel)
        MarchHooks::BuildKnightPanel(*display.knightSelectorHolder);
    if (display.marchPresetHolder && MarchHooks::BuildMarchPresetsHolder)
        MarchHooks::BuildMarchPresetsHolder(*display.marchPresetHolder);
}

void UISelectMarchTroops::OnEnable() {
    BuildHookedBars();
    if (!UIHooks::IsMapMainUiVisible()) UIHooks::InstantToggleMapFullScreen();

    // In the preset editor None stands for "editing a preset", which SetUpForType has a case for.
    // Outside the editor None means that the caller gave no type, and the tile decides further
    // down.
    if (isPreset) marchType = March::Type::None;
    const bool saved = IsPresetSaved(SlotIndex);
    ShowButton(display.startMarchButton, !isPreset);
    ShowButton(display.autoSelectButton, !isPreset);
    ShowButton(display.saveButton, isPreset);
    ShowButton(display.resetButton, isPreset);
    if (display.saveButton) display.saveButton->SetIsEnabled(!saved);
    if (display.resetButton) display.resetButton->SetIsEnabled(saved);

    if (lordSelector) {
        // The listener outlives OnDisable, so the old one is removed before a new one is added.
        // Otherwise each showing would add another UpdateDisplay call to every change of the lord.
        if (m_SelectorListener) lordSelector->OnSelectorChanged.Remove(m_SelectorListener);
        engine::Ref<UISelectMarchTroops> self(this);
        m_SelectorListener = lordSelector->OnSelectorChanged.Add([self] {
            if (self) self->UpdateDisplay();
        });
        lordSelector->interactable = true;
    }
    // The values of the last showing are cleared because SetUpForType fills in only what its type
    // needs: the stamina cost, for one, is set for monster, fort rally and some rally join marches
    // and would otherwise carry over to an ordinary attack.
    showLordSelector = showStaminaHolder = showRallyTimeHolder = false;
    showMarchPresetHolder = showMarchPresetNameHolder = isWonderReinforceNoKing = false;
    notEnoughtStamina = false;
    staminaCost = 0;
    totalTroops = 0;
    RecolorStartButton();
    ShowCaptionBars(false, false, false, false, false, false, false, false);

    // This has to come before SetUpForType, which switches on the type. Without a user the
    // alliance id passed is 0.
    if (marchType == March::Type::None && !isPreset) {
        const GameManager* hub = GameManager::Instance();
        const auto& user = Game::Instance().User;
        marchType = TroopSelection::TypeFromTile(
            hub ? hub->GetActiveTileCacheResource().get() : nullptr, user ? user->AllianceId() : 0);
    }
    SetUpForType();

    // Comes after the selector was made interactable above, so a saved preset ends up with its
    // lord locked, and an unsaved one can still be changed.
    if (isPreset && lordSelector) {
        lordSelector->ShouldShowLordActive(SlotIndex);
        lordSelector->interactable = !saved;
    }
    ListTroops(SlotIndex);
    // An empty selection is no preset: save waits for a troop, as every later change has it.
    if (display.saveButton) display.saveButton->SetIsEnabled(!saved && totalTroops >= 1);
    // The stamina line is right from the first frame, not only after the first row change.
    RestartStaminaCheck();
}

// Turns the march type into a set of bars, a button label and a stamina cost, then passes the bars
// to ShowCaptionBars in one call. A new type needs a case here, or it opens with no bars but
// perhaps the slow-march warning.
void UISelectMarchTroops::SetUpForType() {
    const GameManager* hub = GameManager::Instance();
    const std::shared_ptr<MapCacheResource> tile =
        hub ? hub->GetActiveTileCacheResource() : nullptr;
    const Game& game = Game::Instance();
    bool hero = false, presets = false, stamina = false, rally = false, presetName = false;
    bool wonderNoKing = false;
    std::string label;
    bool keepLabel = false;
    switch (marchType) {
        case March::Type::RallyFortStart: {
            // The tile's own name and level replace the ones held so far. When the selected tile
            // is no monster fort, fortName and the level given at the opening stay in use.
            if (const auto* fort = dynamic_cast<const MonsterFortCacheResource*>(tile.get())) {
                fortName = fort->Name;
                fortLevel = fort->Level;
            }
            // The name is escaped so that symbols in it are shown as text and not read as label
            // markup.
            label = ScriptLocalization::Replace(ScriptLocalization::StartAttackMonsterFortDynamic(),
                                                "{MONSTER_FORT}", w::EscapeSymbols(fortName));
            hero = presets = stamina = rally = true;
            staminaCost = game.FortStaminaCost;
            break;
        }
        case March::Type::RallyStart:
            label = ScriptLocalization::StartMarchAttack();
            hero = presets = rally = true;
            break;
        case March::Type::None:
            label = "Save";
            hero = presetName = true;
            break;
        case March::Type::Attack:
            label = ScriptLocalization::StartMarchAttack();
            hero = presets = true;
            break;
        case March::Type::Gather:
            label = ScriptLocalization::StartMarchGather();
            hero = presets = true;
            break;
        case March::Type::AttackMonster:
            label = ScriptLocalization::Replace(
                ScriptLocalization::StartAttackMonsterDynamic(), "{MONSTER}",
                SpecialEventHandler::GetMonsterTermTranslation(
                    "Monster", SpecialEventHooks::Running(), false));
            hero = presets = stamina = true;
            staminaCost = game.Monsters ? game.Monsters->GetStaminaCost(KingdomType::Normal) : 0;
            break;
        case March::Type::Reinforce: {
            label = "Send Reinforcements";
            // A reinforcement gets the lord and preset bars only on a wonder; elsewhere it shows
            // neither. On a wonder, a player without title 1 of his own kingdom also puts the lord
            // selector into its no-king state.
            const bool onWonder = dynamic_cast<const WonderCacheResource*>(tile.get()) != nullptr;
            hero = presets = onWonder;
            wonderNoKing = onWonder && !HoldsKingTitle();
            break;
        }
        case March::Type::RallyJoin:
            label = "Send Reinforcements";
            presets = true;
            // Joining a rally costs stamina only when it is a fort rally with a known level; a
            // level of 0 leaves the bar hidden and the cost at 0.
            stamina = isRallyFort && fortLevel != 0;
            if (stamina) {
                staminaCost = game.FortStaminaCost;
                SetText(display.staminaLabel, ScriptLocalization::StaminaCost() + ": 6,000");
            }
            break;
        default:
            // The button keeps the text it already has, since an empty label would blank it.
            keepLabel = true;
            break;
    }
    if (!keepLabel) SetText(display.startMarchButtonLabel, std::move(label));

    const auto& user = game.User;
    const engine::Vector2 castle =
        user ? engine::Vector2{static_cast<float>(user->X()), static_cast<float>(user->Y())}
             : engine::Vector2{};
    // The warning depends on the way from the player's castle to the finish and not on the march
    // type. Without a user the way starts at (0, 0).
    const bool slowed =
        March::IntersectsForest(castle, GetFinishCoordinates()) != March::MarchTravelType::Default;
    ShowCaptionBars(false, hero, wonderNoKing, stamina, rally, presets, presetName, slowed);
}

// ===== Rows

void UISelectMarchTroops::ListTroops(std::int32_t presetSlot) {
    // Only the list of items is emptied here; the row objects stay in the grid until ClearView
    // destroys them, so the grid should be cleared before the troops are listed again.
    listOfItems.clear();
    if (display.grid) display.grid->SetSorting(w::Sorting::Alphabetic);
    const Game& game = Game::Instance();
    const engine::JsonPtr& owned = game.UserTroops;
    const bool none = !owned || !owned->IsObject() || owned->Empty();
    // A slot passed in wins over the one being edited. This lets a preset fill the rows of an
    // ordinary march: with presetSlot 3 and SlotIndex 0, the counts come from slot 3.
    const std::int32_t slot = presetSlot != 0 ? presetSlot : SlotIndex;
    const bool withPreset = presetSlot != 0 || isPreset;
    // This asks about the preset open in the editor, not about the one whose counts are being
    // applied.
    const bool saved = IsPresetSaved(SlotIndex);
    for (const std::shared_ptr<Troop>& troop : GameManager::troops) {
        if (!troop) continue;
        if (none) {
            // With no troops owned, each pass sets the same overlay state and makes no row.
            if (overlay) overlay->SetState(UITroopSelectorOverlay::State::NoTroops);
            continue;
        }
        if (overlay) overlay->SetState(UITroopSelectorOverlay::State::None);
        const Json* ofTier = owned->Find(std::to_string(troop->Tier()));
        const Json* count = ofTier && ofTier->IsObject()
                                ? ofTier->Find(std::to_string(troop->Type()))
                                : nullptr;
        const auto total = GetValue<std::uint32_t>(count, "troop count");
        // A kind of troop the player has none of gets no row, even when the preset holds a count
        // for it.
        if (total == 0) continue;
        if (!display.grid || !rowTemplate) break;
        engine::GameObject* row = rowTemplate(display.grid->gameObject());
        auto* item = row ? row->GetComponent<UISelectMarchTroopsItem>() : nullptr;
        if (!item) {
            engine::Log::Warning("UISelectMarchTroops: the row template made no row");
            break;
        }
        // The grid sorts alphabetically, so this name decides where the row stands, whatever the
        // order of GameManager::troops.
        row->SetName(TroopSelection::RowName(troop->Tier(), troop->Type()));
        if (auto* rect = row->GetComponent<w::Widget>()) {
            engine::GameObject* content = display.scrollView ? &display.scrollView->gameObject()
                                                             : &display.grid->gameObject();
            // The row spans the scroll view with a margin of 10 on each side, or the grid when
            // there is no scroll view.
            rect->leftAnchor.Set(content, 0, 10);
            rect->rightAnchor.Set(content, 1, -10);
            rect->UpdateAnchors();
        }
        // Listed before it is filled, so that the fill's count is counted and spread with the rest.
        listOfItems.emplace_back(item);
        item->SetData(total, troop, this, maxMarchSize,
                      withPreset ? PresetCount(slot, troop->Tier(), troop->Type()) : 0, saved);
    }
    // These are the figures of an empty selection; UpdateDisplay below takes over when a row
    // starts with a count.
    SetText(display.loadLabel, "0");
    SetText(display.timeLabel, Utils::FormatTime(0));
    SetText(display.marchSizeLabel, "0 / " + Utils::FormatNumber(maxMarchSize));
    if (display.grid) display.grid->Reposition();
    // A preset's counts are shown at once, not only after the next change.
    const bool anySelected = std::any_of(listOfItems.begin(), listOfItems.end(), [](const auto& i) {
        return i && i->currentSliderValue > 0;
    });
    if (anySelected) UpdateDisplay();
    StartRoutine(IResetScroll());
}

engine::Routine UISelectMarchTroops::IResetScroll() {
    // Resuming a frame later lets ListTroops finish before the scroll is reset. The view and grid
    // are looked up after the wait, so one that has gone in the meantime is found to be null.
    co_await engine::NextFrame();
    if (w::ScrollView* view = display.scrollView.get()) {
        view->SetDragAmount(0, 0, false);
        view->ResetPosition();
        view->UpdatePosition();
    }
    if (display.grid) display.grid->Reposition();
}

void UISelectMarchTroops::ClearView() {
    if (!display.grid) return;
    engine::GameObject& holder = display.grid->gameObject();
    // Counting upwards relies on Destroy leaving the holder's child list as it is until the loop
    // ends; if children left the list at once, every second one would be skipped.
    for (std::size_t i = 0; i < holder.childCount(); ++i)
        if (engine::GameObject* child = holder.GetChild(i)) engine::Object::Destroy(child);
}

void UISelectMarchTroops::OnDisable() {
    // The references to the rows are dropped before the rows are destroyed. At shutdown the rows
    // are left alone, and only the fields are reset.
    listOfItems.clear();
    isPreset = false;
    SlotIndex = 0;
    if (!GameManager::isShuttingDown) ClearView();
}

// ===== Caption bars

void UISelectMarchTroops::ShowCaptionBars(bool showKnightSelector, bool showLordSelector_,
                                          bool isWonderReinforceNoKing_, bool showStaminaHolder_,
                                          bool showRallyTimeHolder_, bool showMarchPresetHolder_,
                                          bool showMarchPresetNameHolder_,
                                          bool showMarchSlowedWarning) {
    // The flags are kept in fields for use after this call, apart from those of the knight bar and
    // the slow-march warning, which count for this call alone.
    showLordSelector = showLordSelector_;
    isWonderReinforceNoKing = isWonderReinforceNoKing_;
    showStaminaHolder = showStaminaHolder_;
    showRallyTimeHolder = showRallyTimeHolder_;
    showMarchPresetHolder = showMarchPresetHolder_;
    showMarchPresetNameHolder = showMarchPresetNameHolder_;

    const SelectMarchTroopsDisplay& d = display;
    if (w::Widget* list = d.troopList.get()) {
        list->bottomAnchor.Set(d.windowHolder.get(), 0, 0);
        list->topAnchor.Set(d.windowHolder.get(), 1, kTroopListTop);
    }
    // All bars are hidden first, so a bar from an earlier type cannot remain when it is not placed
    // below.
    for (const auto* bar : {&d.knightSelectorHolder, &d.lordSelectorHolder, &d.marchPresetHolder,
                            &d.marchPresetNameHolder, &d.staminaHolder, &d.rallyTimeHolder,
                            &d.marchSlowedWarning})
        ShowIf(*bar, false);

    // Runs down the window as bars are placed. For a monster attack the lord bar stands at -110,
    // the preset bar at -190 and the stamina bar at -270, and the list begins at -320; the
    // slow-march warning would take -320 and push the list to -375.
    int offset = kCaptionTop;
    const auto place = [&offset](const engine::Ref<engine::GameObject>& bar, int height) {
        if (bar) {
            auto position = bar->transform().localPosition();
            position.y = static_cast<float>(-offset);
            bar->transform().SetLocalPosition(position);
            bar->SetActive(true);
        }
        // The height is added even when the bar is not set in the scene, which leaves its gap
        // above the list.
        offset += height;
    };
    if (showKnightSelector) place(d.knightSelectorHolder, kKnightBarHeight);
    if (showLordSelector) {
        // The selector is switched to its no-king state before its bar becomes visible.
        if (isWonderReinforceNoKing && lordSelector) lordSelector->SetupWonderReinforceNoKingState();
        place(d.lordSelectorHolder, kLordBarHeight);
    }
    if (showMarchPresetHolder) place(d.marchPresetHolder, kPresetBarHeight);
    if (showMarchPresetNameHolder) {
        if (w::Input* input = d.presetNameInput.get()) {
            const std::string fallback =
                ScriptLocalization::MarchPreset() + " " + std::to_string(SlotIndex);
            const Json* saved = SavedPreset(SlotIndex);
            input->SetDefaultText(fallback);
            input->SetCharacterLimit(kPresetNameLimit);
            // A saved preset shows its stored name, any other the fallback of the preset word and
            // the slot number. The counter below is read back from the input, so it has to follow
            // this call.
            input->Set(saved ? GetField<std::string>(*saved, "name") : fallback, false);
            // Without its collider the entry takes no touch, so the name of a saved preset stays
            // fixed.
            if (auto* collider = input->gameObject().GetComponent<w::BoxCollider>())
                collider->SetEnabled(!saved);
            SetText(d.presetNameCounter, UIMarchPresetName::CounterText(input->value()));
        }
        place(d.marchPresetNameHolder, kPresetNameBarHeight);
    }
    if (showStaminaHolder) place(d.staminaHolder, kStaminaBarHeight);
    if (showRallyTimeHolder) place(d.rallyTimeHolder, kRallyTimeBarHeight);
    if (showMarchSlowedWarning) place(d.marchSlowedWarning, kSlowedWarningHeight);

    if (w::Widget* list = d.troopList.get()) {
        engine::GameObject* holder = d.windowHolder.get();
        list->bottomAnchor.Set(holder, 0, 0);
        // The list starts right below the last bar; with no bars the offset is still 110.
        list->topAnchor.Set(holder, 1, -offset);
        list->UpdateAnchors();
    }
}

}  // namespace zolt
