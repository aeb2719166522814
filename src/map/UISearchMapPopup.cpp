/*
 * Runs the map search from choosing a kind to centring the map on a hit. Choosing an element
 * reopens the level slider for its kind; the search button then either starts a routine that waits
 * for the map data and collects results, or steps to the next result of the same search. Every
 * path to a result ends in `TryShowResult`, which logs the search and shows the hit or the notice.
 * The slider and search routines replace each other, and one tween handle serves both the popup's
 * fade and the notice's.
 */
#include "map/UISearchMapPopup.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "data/MonsterKinds.h"
#include "data/Monsters.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "map/CellSubscriptionManager.h"
#include "map/KingdomGridHandler.h"
#include "map/UISearchMapElement.h"
#include "map/UISearchMapSliderPopup.h"
#include "session/RequestManager.h"
#include "ui/ScriptLocalization.h"

namespace zolt {

namespace {

using engine::canvas::CanvasGroup;
using ResourceType = MapCacheResource::ResourceType;

CanvasGroup* GroupOf(engine::GameObject* object) {
    return object ? object->GetComponent<CanvasGroup>() : nullptr;
}

// Kinds for which a search without hits goes on to higher levels; monsters and forts stay at the
// chosen one.
bool Widens(ResourceType type) {
    return type != ResourceType::Monster && type != ResourceType::Fort;
}

}  // namespace

void UISearchMapPopup::OnEnable() {
    ShowHideComponent::OnEnable();
    if (CanvasGroup* group = GroupOf(&gameObject())) {
        seq.Kill();
        group->SetAlpha(0);
        seq = engine::Tweens::AlphaTo(*group, 1, seqDuration);
    }
}

const std::vector<engine::Ref<UISearchMapElement>>& UISearchMapPopup::searchElements() {
    // Collected once, inactive elements included; elements added to the popup later are not picked
    // up.
    if (!elementsCollected_) {
        elementsCollected_ = true;
        for (UISearchMapElement* e :
             gameObject().GetComponentsInChildren<UISearchMapElement>(engine::Inactive::Include))
            searchElements_.emplace_back(e);
    }
    return searchElements_;
}

void UISearchMapPopup::OnOpen() {
    // With the searched type emptied and the level at -1, the first click after opening is not
    // taken for a repeat of the previous search.
    lastSearchResult.reset();
    lastSearchedType = ResourceType::Empty;
    firstSearchResultsNumber = -1;
    lastSearchedLevel = -1;
    currentResultIndex = 0;
    searchedCellIds.clear();
    // The cell at the user's position goes on the list that `IsMapLoaded` checks; without a user
    // the list stays empty.
    if (const auto& user = Game::Instance().User)
        searchedCellIds.push_back(CellSubscriptionManager::GetCellId(
            CellSubscriptionManager::GridToCell(user->X(), user->Y())));
    for (const auto& e : searchElements())
        if (e && e->type == lastSelectedType) {
            // Forced, because the kind is by definition the one last selected and a slider still
            // shown would otherwise make this call do nothing.
            ForceShowSlider(e.get(), true);
            break;
        }
}

void UISearchMapPopup::ShowSlider(UISearchMapElement* elem) {
    ForceShowSlider(elem, false);
}

void UISearchMapPopup::ForceShowSlider(UISearchMapElement* elem, bool force) {
    if (!elem) return;
    const bool sliderShown = slider && slider->IsShown();
    if (!force && sliderShown && elem->type == lastSelectedType) return;
    lastSelectedType = elem->type;
    // This stops a search routine still waiting for the map as well as an earlier slider change.
    StopAllRoutines();
    StartRoutine(ShowSliderRoutine(engine::Ref<UISearchMapElement>(elem)));
}

engine::Routine UISearchMapPopup::ShowSliderRoutine(engine::Ref<UISearchMapElement> elem) {
    curretElem = elem;
    if (!slider) co_return;
    // A slider still active is hidden first, and the routine waits until its object is inactive
    // before it shows it for the new element.
    if (slider->gameObject().activeSelf()) {
        slider->Hide();
        while (slider && slider->gameObject().activeSelf()) co_await engine::NextFrame();
    }
    // Frames may have passed since the call, so both references are tested again.
    if (!slider || !elem) co_return;
    slider->Show(GetMaxValueForMapRes(elem->type), elem->gameObject().transform().position(),
                 elem->type, elem->descriptionLocalizeKey);
}

std::int32_t UISearchMapPopup::GetMaxValueForMapRes(ResourceType type) {
    switch (type) {
        case ResourceType::Monster: {
            // The monster limit comes from the game data and is 0 while that is absent; the other
            // kinds have fixed limits.
            const auto& monsters = Game::Instance().Monsters;
            return monsters ? monsters->MaxMonsterLevel(KingdomType::Normal) : 0;
        }
        case ResourceType::Fort:
            return 5;
        default:
            return 6;
    }
}

bool UISearchMapPopup::SearchHasResults(const Results* list) {
    return list && !list->empty();
}

bool UISearchMapPopup::IsMapLoaded() const {
    const GameManager* hub = GameManager::Instance();
    if (!hub) return false;
    // A cell without an entry counts as not loaded, and an empty list counts as loaded.
    for (std::int32_t id : searchedCellIds) {
        const auto found = hub->ZoneMapStatus.find(id);
        if (found == hub->ZoneMapStatus.end() || !found->second) return false;
    }
    return true;
}

void UISearchMapPopup::OnClickedSearch() {
    // The same kind at the same level means the player wants the next hit: the stored results are
    // reused and only the index moves on.
    if (lastSelectedType == lastSearchedType && slider &&
        lastSearchedLevel == slider->CurrentLevel) {
        ++currentResultIndex;
        TryShowResult();
        return;
    }
    StopAllRoutines();
    StartRoutine(SearchMapCoroutine());
}

std::unique_ptr<UISearchMapPopup::Results> UISearchMapPopup::Search(ResourceType type,
                                                                    std::int32_t level) {
    const KingdomGridHandler* grid = KingdomGridHandler::Instance();
    const auto& user = Game::Instance().User;
    // Null stands for a search that could not run; `SearchHasResults` treats it like an empty
    // list.
    if (!grid || !user) return nullptr;
    return grid->GetAllResourcesOfType(type, level, user->KingdomId());
}

engine::Routine UISearchMapPopup::SearchMapCoroutine() {
    lastSearchedType = lastSelectedType;
    lastSearchedLevel = slider ? slider->CurrentLevel : 0;
    // The map goes to the user's position first, the one whose cell was put on the waiting list at
    // opening.
    if (KingdomGridHandler* grid = KingdomGridHandler::Instance())
        if (const auto& user = Game::Instance().User) grid->CenterGridPosition(user->GridPosition());
    co_await engine::NextFrame();
    if (!IsMapLoaded()) {
        engine::Log::Debug("SearchMapCoroutine_ waiting for map to load");
        // The status is asked again after every five frames.
        while (!IsMapLoaded())
            for (int i = 0; i < 5; ++i) co_await engine::NextFrame();
    }
    engine::Log::Debug("SearchMapCoroutine_ map loaded");
    lastSearchResult = Search(lastSearchedType, lastSearchedLevel);
    // Counted before the search widens, so the log reports the hits at the level the player chose,
    // 0 even if a higher level then supplies some.
    firstSearchResultsNumber =
        lastSearchResult ? static_cast<std::int32_t>(lastSearchResult->size()) : 0;
    if (Widens(lastSearchedType) && !SearchHasResults(lastSearchResult.get())) {
        const std::int32_t max =
            GetMaxValueForMapRes(curretElem ? curretElem->type : lastSearchedType);
        // For a resource tile at level 3 this tries 4, 5 and 6 and keeps the first list with hits;
        // lower levels are not tried. `lastSearchedLevel` stays 3, so another click at slider
        // level 3 steps through the widened list.
        for (std::int32_t level = lastSearchedLevel + 1; level <= max; ++level) {
            lastSearchResult = Search(lastSearchedType, level);
            if (SearchHasResults(lastSearchResult.get())) break;
        }
    }
    currentResultIndex = 0;
    TryShowResult();
}

void UISearchMapPopup::TryShowResult() {
    engine::Log::Debug("trying to show results for search");
    // Sent for each showing, so stepping to the next hit logs the same kind, level and count
    // again.
    LogTapSearchMapResources();
    if (SearchHasResults(lastSearchResult.get())) {
        const auto count = static_cast<std::int32_t>(lastSearchResult->size());
        // Brings any index into the list: with 3 results, 3 becomes 0 and -1 becomes 2, where a
        // single `%` would leave -1.
        currentResultIndex = ((currentResultIndex % count) + count) % count;
        const auto& result = (*lastSearchResult)[static_cast<std::size_t>(currentResultIndex)];
        if (KingdomGridHandler* grid = KingdomGridHandler::Instance(); grid && result)
            grid->CenterGridPosition(result->GridPosition());
        return;
    }
    if (!searchNotFound) return;
    // Stops a fade still running on the shared handle, such as that of an earlier notice, before
    // this one starts.
    seq.Kill();
    searchNotFound->SetActive(true);
    if (searchNotFoundLabel)
        searchNotFoundLabel->SetText(ScriptLocalization::Translate(
            lastSelectedType == ResourceType::Fort      ? "SearchMapNoResultsMonsterForts"
            : lastSelectedType == ResourceType::Monster ? "SearchMapNoResultsMonsters"
                                                        : "SearchMapNoResultsResourceTiles"));
    CanvasGroup* group = GroupOf(searchNotFound.get());
    if (!group) return;
    group->SetAlpha(0);
    const engine::Ref<CanvasGroup> fading(group);
    const engine::Ref<engine::GameObject> notice = searchNotFound;
    // The first tween fades the notice in, the second runs from 1 to 1 and so only holds it, and
    // the callback then hides it. With a `seqDuration` of 0.5 s it goes after 1 s.
    seq = engine::Tweens::NewSequence()
              .Insert(0, engine::Tweens::AlphaTo(*group, 1, seqDuration))
              .Insert(seqDuration, engine::Tweens::AlphaTo(*group, 1, seqDuration))
              .InsertCallback(2 * seqDuration, [fading, notice] {
                  if (fading) fading->SetAlpha(0);
                  if (notice) notice->SetActive(false);
              });
}

void UISearchMapPopup::LogTapSearchMapResources() {
    // The routine gets the values of the search that ran, not the slider's present level.
    engine::Routine request = RequestManager::Instance().LogTapSearchMapResources(
        static_cast<std::int32_t>(lastSearchedType), lastSearchedLevel, firstSearchResultsNumber);
    // On the hub, so that a new search (which stops this popup's routines) does not cut it off.
    if (GameManager* hub = GameManager::Instance())
        hub->StartRoutine(std::move(request));
    else
        StartRoutine(std::move(request));
}

}  // namespace zolt
