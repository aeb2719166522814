/*
 * Scrolls a list to the entry a quest guide asks for and hooks that entry's button. On entry the
 * shown guide decides which of three setups runs; each finds the list inside `parent`, works out
 * `scrollOffset` and passes the entry to `Target`. The update then moves the list frame by frame
 * until the offset is passed, finishes the step and shows the arrow. The troop setup gets its
 * entry from a routine, because the row may not exist yet.
 */
#include "services/LocateChild.h"

#include "city/UIResearchItem.h"
#include "data/BuildingsTypes.h"
#include "data/ResearchTypes.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Panel.h"
#include "quests/UIQuestGuide.h"
#include "services/UIOnboardingHolder.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace zolt {

namespace {

bool Shown(const engine::Ref<UIQuestGuide>& guide) {
    return guide && guide->gameObject().activeSelf();
}

// Brings an entry's name into the form of the guide's building names: "Iron Mine" becomes
// "IRON_MINE". The cast to unsigned char is needed because the character functions are undefined
// for negative values.
std::string EntryKey(std::string name) {
    for (char& c : name)
        c = c == ' ' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A list without a grid gives height 0, which leaves just the fixed part of the offsets computed
// from it.
float CellHeight(const engine::GameObject& list) {
    const auto* grid = list.GetComponent<engine::widgets::Grid>();
    return grid ? grid->cellHeight() : 0;
}

// The row number before the first "." of an entry's name; 0 when there is none.
int RowNumber(const std::string& name) {
    // The start value is also the answer for a name without leading digits, as `from_chars` leaves
    // the number untouched when it finds none. "12.3" gives 12.
    int number = 0;
    const std::string_view text(name);
    // Without a dot `find` returns `npos`, which is cut to the text's length so that the end
    // pointer stays inside the name.
    const std::size_t dot = std::min(text.find('.'), text.size());
    std::from_chars(text.data(), text.data() + dot, number);
    return number;
}

}  // namespace

void LocateChild::OnEnter() {
    if (arrow) arrow->SetActive(false);
    scrollView = parent ? parent->GetComponent<engine::widgets::ScrollView>() : nullptr;
    UIOnboardingHolder* holder = Holder();
    if (!parent || !holder) return Missing("list to point into");
    // If several guides are shown at once, building comes before troop and troop before research.
    if (Shown(holder->buildGuide))
        SetForBuilding(*holder->buildGuide);
    else if (Shown(holder->trainGuide))
        SetForTroop(*holder->trainGuide);
    else if (Shown(holder->researchGuide))
        SetForResearch(*holder->researchGuide);
    else
        Missing("quest guide shown");
}

void LocateChild::SetForBuilding(const UIQuestGuide& guide) {
    const bool urban = BuildingsTypes::IsUrban(Lower(guide.buildingName));
    directParent = parent->Find(urban ? "Urban" : "Rural");
    if (!directParent || directParent->childCount() == 0)
        return Missing(urban ? "urban building list" : "rural building list");
    std::size_t index = 0;
    // The first entry whose key contains the building's name wins; if none does, index 0 stays and
    // the first entry becomes the target.
    for (std::size_t i = 0; i < directParent->childCount(); ++i)
        if (EntryKey(directParent->GetChild(i)->name()).find(guide.buildingName) !=
            std::string::npos) {
            index = i;
            break;
        }
    const float height = CellHeight(*directParent);
    // Signed on purpose: the first three entries give a negative count, which an unsigned index
    // could not hold.
    const int toScroll = static_cast<int>(index) - 3;
    // With cells 100 high, index 5 gives 2 * 100 - 75 + 90 = 215, and index 0 gives -300 - 75 + 90
    // = -285.
    scrollOffset = height * static_cast<float>(toScroll) - 0.75f * height + 90;
    engine::Log::Warning("Index: {0}, childrenToScroll: {1}, childHeight: {2}, offset: {3}", index,
                         toScroll, height, scrollOffset);
    Target(*directParent->GetChild(index));
}

void LocateChild::SetForTroop(const UIQuestGuide& guide) {
    directParent = parent->Find("Troop Listing");
    if (!directParent) return Missing("troop listing");
    // This text must match the row's object name exactly, as the routine finds the row by it: tier
    // 3 and type 1 give "Troop Tier: 3 Type: 1".
    troopName = "Troop Tier: " + std::to_string(guide.troopTier) +
                " Type: " + std::to_string(guide.troopType);
    const float height = CellHeight(*directParent);
    // Tier 3 with cells 100 high gives 100 - 25 + 60 = 135.
    scrollOffset = height * static_cast<float>(guide.troopTier - 2) - 0.25f * height + 60;
    StartWaiting(WaitForRow(Machine()));
}

engine::Routine LocateChild::WaitForRow(engine::Ref<engine::Fsm> machine) {
    // List and name are copied into the routine, so the polling does not read the step's fields
    // while it waits.
    const engine::Ref<engine::GameObject> list = directParent;
    const std::string name = troopName;
    co_await engine::Until([list, name] { return !list || list->Find(name) != nullptr; });
    if (!machine || !list) co_return;
    Target(*list->Find(name));
}

void LocateChild::SetForResearch(const UIQuestGuide& guide) {
    directParent = parent->Find(ResearchTypes::GetCategoryString(guide.researchID));
    if (!directParent || directParent->childCount() == 0) return Missing("research tree");
    for (std::size_t i = 0; i < directParent->childCount(); ++i) {
        engine::GameObject* entry = directParent->GetChild(i);
        const auto* item = entry->GetComponent<UIResearchItem>();
        if (item && item->researchType == guide.researchID) {
            // A row is taken as 203 high: an entry named "3.2" gives 609 - 203 - 152.25 + 90 =
            // 343.75.
            scrollOffset =
                203.0f * static_cast<float>(RowNumber(entry->name())) - 203 - 152.25f + 90;
            return Target(*entry);
        }
    }
    // No entry carries the research, so the first one is used, with the value the formula above
    // gives for row number 0.
    scrollOffset = -265.25f;
    Target(*directParent->GetChild(0));
}

// An entry without a button still becomes the child, so the list scrolls to it but no press is
// hooked.
void LocateChild::Target(engine::GameObject& entry) {
    child = &entry;
    button = entry.GetComponentInChildren<engine::widgets::Button>();
    if (button) HookPress(*button);
}

void LocateChild::OnUpdate() {
    // Until `Target` has set a child there is nothing to scroll to, which covers the wait for a
    // troop row.
    if (!scrollView || !child) return;
    engine::widgets::ScrollView& view = *scrollView;
    // A turn down the list moves the content up, which lowers the clip offset.
    const float turn =
        kWheelPerSecond * static_cast<float>(engine::App::Current().clock().deltaTime());
    // Scaling by the frame time keeps the speed independent of the frame rate. A disabled view
    // isn't moved here, but its position is still checked below.
    if (view.enabled()) view.MoveRelative({0, turn * kWheelStep, 0});
    const engine::widgets::Panel* panel = view.panel();
    // The clip offset falls as the list scrolls down, so an offset of 215 is reached once y drops
    // below -215. A negative one such as -285 is already passed at y = 0, and the step finishes
    // without a long scroll.
    if (!panel || panel->clipOffset().y >= -scrollOffset) return;
    Finish();
    ShowArrow(true, false);
}

}  // namespace zolt
