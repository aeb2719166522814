/*
 * Builds the more menu, the sub-windows of its host and the FAQ overlay, and records them in the
 * hub's uiWindows and uiScripts and in the host's own window table. The host comes first, because
 * the sub-windows are its children and the menu entries look them up in its table when clicked.
 * Click handlers run long after the build, so those that need a built object hold an engine::Ref
 * and test it before use. At the end the hooks are filled through which other features reach the
 * language list, the building view and the menu.
 */
#include "services/MoreScene.h"

#include "account/AccountHooks.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/widgets/Widgets.h"
#include "marches/MarchHooks.h"
#include "services/MetricsButton.h"
#include "services/MetricsDrag.h"
#include "services/MetricsPinch.h"
#include "services/MoreMenuHooks.h"
#include "services/PushSettingsScene.h"
#include "services/ServiceSettings.h"
#include "services/SnowFX.h"
#include "services/UIAbout.h"
#include "services/UIFAQOverlay.h"
#include "services/UIFrequentlyAskedQuestion.h"
#include "services/UIMoreMenu.h"
#include "services/UIMoreWindows.h"
#include "services/UIOptions.h"
#include "services/UISupport.h"
#include "store/UICoupon.h"
#include "ui/LanguageOptions.h"
#include "ui/MainScene.h"
#include "ui/SceneBuilding.h"
#include "ui/SceneParts.h"
#include "ui/UIComponents.h"
#include "ui/UIHooks.h"
#include "ui/UILanguageButton.h"
#include "ui/UILanguageSelector.h"
#include "ui/UIScripts.h"
#include "ui/UIToggleButtons.h"
#include "ui/UIWindowButton.h"
#include "ui/UIWindows.h"

#include <functional>
#include <string>
#include <utility>

namespace zolt {

using sceneparts::ButtonAt;
using sceneparts::Child;
using sceneparts::LabelAt;
using engine::GameObject;
namespace w = engine::widgets;

namespace {

// A button with a label that runs `action` on click.
GameObject& Entry(GameObject& parent, const char* name, std::function<void()> action) {
    // The name serves twice, as the object's name and as the label's text, so renaming an entry
    // also changes what the player reads.
    w::Button& button = ButtonAt(name, parent, 0, 0, "more_menu_button", 260);
    LabelAt("Label", button.gameObject(), 0, -40, 240).SetText(name);
    button.onClick.Add(std::move(action));
    return button.gameObject();
}

// A sub-window of the host, hidden, titled by `term`.
GameObject& SubWindow(GameObject& host, const char* name, const char* term) {
    GameObject& window = Child(name, host, 0, -40);
    window.SetActive(false);
    window.AddComponent<GetWindowTitle>()->WindowLocalizationTitle = term;
    return window;
}

// A switch: the toggle with its collider and its two drawn states.
UIToggleButtons& Switch(GameObject& parent, const char* name, float y) {
    GameObject& o = Child(name, parent, 0, y);
    WidgetOn<w::Widget>(o, 240, 60, 5);
    o.AddComponent<w::BoxCollider>();
    auto* toggle = o.AddComponent<w::Toggle>();
    toggle->SetOptionCanBeNone(true);
    LabelAt("Label", o, -300, 0, 300).SetText(name);
    auto* buttons = o.AddComponent<UIToggleButtons>();
    buttons->toggle = toggle;
    // Each drawing is 120 wide and they sit at 60 and -60, so they meet in the middle and together
    // cover the 240 of the switch.
    buttons->onState = &sceneparts::SpriteOn(Child("On", o, 60, 0), "toggle_on", 120, 60, 6);
    buttons->offState = &sceneparts::SpriteOn(Child("Off", o, -60, 0), "toggle_off", 120, 60, 6);
    return *buttons;
}

// A row of a list that takes taps.
GameObject& TappableRow(GameObject& parent, const char* name, int width, int height) {
    GameObject& row = Child(name, parent);
    WidgetOn<w::Widget>(row, width, height, 3);
    row.AddComponent<w::BoxCollider>();
    return row;
}

// Handed to the language selector as a function that makes a row under the parent it is given, so
// there is no template object in the scene to hide or keep alive.
GameObject* LanguageRow(GameObject& parent) {
    GameObject& row = TappableRow(parent, "Language", 600, 70);
    auto* button = row.AddComponent<UILanguageButton>();
    button->languageName = &LabelAt("Name", row, 0, 0, 560);
    return &row;
}

UIOptions& BuildOptions(GameObject& host) {
    GameObject& window = SubWindow(host, "Options", "OptionsWindowTitle");
    auto* options = window.AddComponent<UIOptions>();
    // The switches are 60 high and 80 apart (200, 120, 40), which leaves a gap of 20; a further
    // switch at -40 would come close to the language row at -60.
    options->soundOptions.musicToggle = &Switch(window, "Music", 200);
    options->soundOptions.soundFxToggle = &Switch(window, "Sound Effects", 120);
    options->miscOptions.snowFXToggle = &Switch(window, "Snow", 40);
    GameObject& language = Child("Language Options", window, 0, -60);
    auto* current = language.AddComponent<LanguageOptions>();
    current->currentLanguage = &LabelAt("Current Language", language, 0, 0, 300);
    // The language list, opened from the language row.
    GameObject& selector = Child("Languages", window, 0, -200);
    selector.SetActive(false);
    WidgetOn<w::Widget>(selector, 640, 400, 4);
    auto* list = selector.AddComponent<UILanguageSelector>();
    auto* grid = Child("Grid", selector, 0, 160).AddComponent<w::Grid>();
    grid->SetArrangement(w::Arrangement::Vertical);
    // Rows are 70 high, so a cell of 80 leaves 10 between them.
    grid->SetCellHeight(80);
    list->languageGrid = grid;
    list->languageButtonTemplate = &LanguageRow;
    w::Button& change = ButtonAt("Change Language", language, 260, 0, "button_blue", 200);
    // Flips the list's own active flag rather than asking whether it is visible, so the result
    // does not depend on whether the parent windows are shown.
    change.onClick.Add([ref = engine::Ref<GameObject>(&selector)] {
        if (ref) ref->SetActive(!ref->activeSelf());
    });
    options->languageOptions = current;
    return *options;
}

void BuildAbout(GameObject& host, MoreWindows& windows) {
    GameObject& window = SubWindow(host, "About", "AboutWindowTitle");
    auto* about = window.AddComponent<UIAbout>();
    about->versionInfo = &LabelAt("Version", window, 0, 100, 600);
    const ServiceSettings& settings = ServiceSettings::Instance();
    about->privacyPolicyUrl = settings.PrivacyPolicyUrl;
    about->termsOfUseUrl = settings.TermsOfUseUrl;
    // Both handlers below copy this one reference; they cannot capture the raw pointer, which
    // would dangle once the window is destroyed.
    engine::Ref<UIAbout> held(about);
    ButtonAt("Privacy Policy", window, -150, -100, "button_blue", 260)
        .onClick.Add([held] {
            if (held) held->OpenPrivacyPolicy();
        });
    ButtonAt("Terms Of Use", window, 150, -100, "button_blue", 260).onClick.Add([held] {
        if (held) held->OpenTermsOfUse();
    });
    // The menu's About entry finds the window through this field; while it is null the entry has
    // nothing to open.
    windows.about = &window;
}

GameObject* QuestionRow(GameObject& parent) {
    GameObject& row = TappableRow(parent, "Question", 900, 90);
    auto* question = row.AddComponent<UIFrequentlyAskedQuestion>();
    question->questionLabel = &LabelAt("Question", row, 0, 15, 860);
    question->answerLabel = &LabelAt("Answer", row, 0, -20, 860);
    // The reference is to this row's own component, so each row opens the overlay for its own
    // question although all rows share the code.
    row.AddComponent<w::Button>()->onClick.Add([held = engine::Ref<UIFrequentlyAskedQuestion>(question)] {
        if (held) held->ShowFAQOverlay();
    });
    return &row;
}

void BuildSupport(GameObject& host, MoreWindows& windows) {
    GameObject& window = SubWindow(host, "Support", "SupportWindowTitle");
    auto* support = window.AddComponent<UISupport>();
    support->email = ServiceSettings::Instance().SupportEmail;
    engine::Ref<UISupport> held(support);
    // This helper captures locals by reference, which is fine because it is called only inside
    // this function. The click handler it makes outlives the call and therefore copies the
    // reference and the member pointer. The buttons are 200 wide and 220 apart, from -330 to 330,
    // so 20 stays free between neighbours.
    const auto mail = [&](const char* name, float x, void (UISupport::*send)()) {
        w::Button& button = ButtonAt(name, window, x, 250, "button_blue", 200);
        LabelAt("Label", button.gameObject(), 0, 0, 180).SetText(name);
        button.onClick.Add([held, send] {
            if (held) (held.get()->*send)();
        });
        return &button;
    };
    support->paymentIssues = mail("Payment Issues", -330, &UISupport::SendPaymentsMail);
    support->lostAccount = mail("Lost Account", -110, &UISupport::SendLostAccountMail);
    support->reportABug = mail("Report A Bug", 110, &UISupport::SendReportABugMail);
    support->feedback = mail("Feedback", 330, &UISupport::SendFeedbackMail);
    support->faqHeader = &LabelAt("FAQ Header", window, 0, 170, 600).gameObject();
    // The header and the content below start hidden; the support component gets both through its
    // fields and nothing in this builder shows them.
    support->faqHeader->SetActive(false);
    GameObject& content = Child("FAQ Content", window, 0, -60);
    content.SetActive(false);
    support->faqContent = &content;
    auto list = sceneparts::RowListAt("Scroll View", content, 0, 180, 100);
    support->scrollView = list.view;
    support->faqGrid = list.grid;
    support->faqTable = content.AddComponent<w::Table>();
    support->faqTemplate = &QuestionRow;
    windows.support = &window;
}

// Needs hub.uiWindows to be set, which Build has checked before the call.
void BuildFaqOverlay(GameManager& hub) {
    UIWindows& windows = *hub.uiWindows;
    // A window that is already in the slot is reused, and only an empty slot gets a new one. If
    // there is still no panel, the overlay is left out and the rest of the scene is built as
    // usual.
    if (!windows.faqOverlay) windows.faqOverlay = MainScene::AddWindow(hub, "FAQOverlay");
    w::Panel* panel = windows.faqOverlay.get();
    if (!panel) return;
    GameObject& root = panel->gameObject();
    auto* overlay = root.AddComponent<UIFAQOverlay>();
    overlay->questionLabel = &LabelAt("Question", root, 0, 250, 900);
    auto list = sceneparts::RowListAt("Scroll View", root, -40, 200, 400);
    overlay->scrollView = list.view;
    // The answer hangs under the list's grid and not under the root, so it is part of what the
    // scroll view moves.
    overlay->answerLabel = &WidgetOn<w::Label>(Child("Answer", list.grid->gameObject()), 860, 400, 6);
    overlay->loadingLabel = &LabelAt("Loading", root, 0, 0, 300);
    overlay->loadingLabel->SetText("Loading");
}

// The menu's entries; `sub` gives a sub-window at click time (features built later fill theirs).
void BuildEntries(UIMoreMenu& menu, GameObject& listing, UIMoreWindows& host) {
    engine::Ref<UIMoreMenu> held(&menu);
    engine::Ref<UIMoreWindows> hostRef(&host);
    using Field = engine::Ref<GameObject> MoreWindows::*;
    // The field is a pointer to member, so the window is read from the host's table at click time
    // and not while the menu is built. A window that is put in the table later is therefore found
    // without touching the entry.
    const auto open = [held, hostRef](Field field, std::function<GameObject*()>* slot) {
        return [held, hostRef, field, slot] {
            if (!held || !hostRef) return;
            engine::Ref<GameObject>& window = hostRef->windows.*field;
            // A window taken from the slot is stored in the host's table, since the variable is a
            // reference to the field. The slot's function thus runs on the first click and not
            // again while the window lives; if it returns null, the next click asks once more.
            if (!window && slot && *slot) window = (*slot)();
            held->OpenWindow(window.get());
        };
    };
    // The getter is called on each click, so the address opened is the one the menu gives at that
    // moment.
    const auto link = [held](const std::string& (UIMoreMenu::*url)() const) {
        return [held, url] {
            if (held) UIMoreMenu::OpenUrl((held.get()->*url)());
        };
    };
    Entry(listing, "Connectivity", open(&MoreWindows::connectivity, nullptr));
    // Passes the address of the hook, not a copy of it, so a function assigned after the menu is
    // built still takes effect.
    Entry(listing, "My Account", open(&MoreWindows::myAccount, &MoreMenuHooks::MyAccountWindow));
    Entry(listing, "Options", open(&MoreWindows::options, nullptr));
    Entry(listing, "Blocked Users", open(&MoreWindows::blockedUsers, nullptr));
    Entry(listing, "Support", open(&MoreWindows::support, nullptr));
    Entry(listing, "About", open(&MoreWindows::about, nullptr));
    Entry(listing, "Website", link(&UIMoreMenu::qenWebsiteUrl));
    Entry(listing, "Forum", link(&UIMoreMenu::qenForumUrl));
    Entry(listing, "More Games", link(&UIMoreMenu::playStoreUrl));
    menu.couponsButton = &Entry(listing, "Redeem Code", [] { UICoupon::Open(); });
    // The hub is looked up on the click instead of being captured, so a click after the hub is
    // gone does nothing.
    GameObject& rate = Entry(listing, "Rate Us", [] {
        if (GameManager* hub = GameManager::Instance()) hub->RateMyAppNativePopUp();
    });
    menu.rateMyAppButton = &rate;
    menu.rateMyAppIcon = &sceneparts::SpriteOn(Child("Icon", rate), UIMoreMenu::kRateIcon, 80, 80, 6);
    menu.gameCenterLeaderboardsButton = &Entry(listing, "Leaderboards", [] {
        if (GameManager* hub = GameManager::Instance()) hub->ShowLeaderboardUI();
    });
    menu.gameCenterAchievementsButton = &Entry(listing, "Achievements", [] {
        if (GameManager* hub = GameManager::Instance()) hub->ShowAchievementsUI();
    });
    menu.gameCenterQuestsButton = &Entry(listing, "Quests", [] {});
    Entry(listing, "Item Store", [held] {
        if (held) held->OpenItemsStore();
    });
}

UIMoreMenu* BuildMenu(GameManager& hub, UIMoreWindows& host) {
    UIWindows& windows = *hub.uiWindows;
    if (!windows.moreMenu) windows.moreMenu = MainScene::AddWindow(hub, "MoreMenu");
    w::Panel* panel = windows.moreMenu.get();
    if (!panel) return nullptr;
    GameObject& root = panel->gameObject();
    auto* menu = root.AddComponent<UIMoreMenu>();
    GameObject& listing = Child("More Menu Listing", root, 0, 250);
    menu->moreMenuListing = &listing;
    auto& gridWidget = WidgetOn<w::Widget>(listing, 1100, 600, 1);
    gridWidget.SetAlpha(0);  // faded in the first time the menu is laid out
    auto* grid = listing.AddComponent<w::Grid>();
    grid->SetArrangement(w::Arrangement::Horizontal);
    // BuildEntries adds 15 entries: with all of them shown, four to a line makes four lines, the
    // last with three. Four lines of 150 fill the widget's height of 600, so a seventeenth entry
    // would need more room.
    grid->SetMaxPerLine(4);
    grid->SetCellWidth(280);
    grid->SetCellHeight(150);
    menu->contentGrid = grid;
    const ServiceSettings& settings = ServiceSettings::Instance();
    menu->qenWebsiteUrlText = settings.QenWebsiteUrl;
    menu->qenForumUrlText = settings.QenForumUrl;
    menu->playStoreUrlText = settings.PlayStoreUrl;
    BuildEntries(*menu, listing, host);
    // The main screen's button opens the menu; its taps count as the player's input.
    GameObject* mainUi = hub.uiComponents ? hub.uiComponents->mainUi.get() : nullptr;
    // A main screen without this button does not stop the build; the menu is still returned and
    // can be opened by other callers.
    if (GameObject* button = mainUi ? mainUi->Find("More Button") : nullptr) {
        // The two steps are independent: the tracker is added even if the button has no window
        // opener to point at the panel.
        if (auto* opener = button->GetComponent<UIWindowButton>()) opener->window = panel;
        button->AddComponent<MetricsButton>();
    }
    return menu;
}

UIMoreWindows* BuildHost(GameManager& hub) {
    // Unlike the menu and the FAQ overlay, the host's panel is not created here. It must already
    // exist, otherwise null is returned and Build stops.
    w::Panel* panel = hub.uiWindows->moreWindows.get();
    if (!panel) return nullptr;
    GameObject& root = panel->gameObject();
    auto* host = root.AddComponent<UIMoreWindows>();
    host->windowTitle = &LabelAt("Title", root, 0, 320, 600);
    // The sub-windows the comms and account scenes put under the host, titled here.
    const auto adopt = [&root](const char* name, const char* term) -> GameObject* {
        // The search runs once, during the build, so the other scenes must have added their
        // windows to the host before this. One that is not found leaves its field null.
        GameObject* window = root.Find(name);
        // A title that the window already carries wins over the term given here.
        if (window && !window->GetComponent<GetWindowTitle>())
            window->AddComponent<GetWindowTitle>()->WindowLocalizationTitle = term;
        return window;
    };
    host->windows.blockedUsers = adopt("Blocked Users", "BlockedUsersWindowTitle");
    host->windows.connectivity = adopt("Connectivity", "ConnectivityWindowTitle");
    return host;
}

void BuildSnow(GameManager& hub) {
    GameObject* city = hub.uiComponents ? hub.uiComponents->cityView.get() : nullptr;
    if (!city) return;
    // The script sits on a holder and the effect is its child, so the effect can be switched off
    // without also disabling the script that has to switch it on again.
    GameObject& holder = Child("Snow FX", *city);
    GameObject& effect = Child("Snow", holder);
    holder.AddComponent<SnowFX>()->snowFx = &effect;
}

void BuildGestureTrackers(GameManager& hub) {
    if (!hub.uiComponents) return;
    if (GameObject* city = hub.uiComponents->cityScrollView.get()) {
        // The view starts as None, for which nothing is ever named, so it has to be set on each
        // tracker. Setting it after the component is added is soon enough, because it is read only
        // when a gesture arrives. Drag and pinch trackers have separate armed flags, so one touch
        // can be named once by each.
        city->AddComponent<MetricsDrag>()->view = MetricsGesture::View::City;
        city->AddComponent<MetricsPinch>()->view = MetricsGesture::View::City;
    }
    if (GameObject* map = hub.uiComponents->kingdomView.get()) {
        map->AddComponent<MetricsDrag>()->view = MetricsGesture::View::Kingdom;
        map->AddComponent<MetricsPinch>()->view = MetricsGesture::View::Kingdom;
    }
}

}  // namespace

void MoreScene::Build(GameManager& hub) {
    // With either table missing nothing is built and no hook is changed. The steps below add
    // children and components without looking for earlier ones, so this should run once for a
    // given set of windows.
    if (!hub.uiWindows || !hub.uiScripts) return;
    UIMoreWindows* host = BuildHost(hub);
    if (!host) return;
    hub.uiScripts->uiMoreWindows = host;
    GameObject& hostObject = host->gameObject();
    UIOptions& options = BuildOptions(hostObject);
    host->windows.options = &options.gameObject();
    hub.uiScripts->uiOptions = &options;
    // Goes after BuildOptions because the push settings are placed in the options window.
    PushSettingsScene::Build(hub, options.gameObject());
    BuildAbout(hostObject, host->windows);
    BuildSupport(hostObject, host->windows);
    // This can be null when the menu has no panel; the remaining steps still run, and the window
    // hook below then does nothing.
    hub.uiScripts->uiMoreMenu = BuildMenu(hub, *host);
    BuildFaqOverlay(hub);
    BuildSnow(hub);
    BuildGestureTrackers(hub);

    // Once the options window is gone, the list is built straight from the localization manager,
    // so callers get names either way.
    UIHooks::SetLanguageNameList([held = engine::Ref<UIOptions>(&options)] {
        return held ? held->LanguageNameList()
                    : UILanguageSelector::BuildLanguageNameList(
                          engine::LocalizationManager::Instance());
    });
    MarchHooks::OpenBuildingView = &UIMoreMenu::OpenBuildingView;
    // The city view's connectivity button opens its window through the menu.
    AccountHooks::OpenMoreWindow = [held = engine::Ref<UIMoreMenu>(hub.uiScripts->uiMoreMenu.get())](
                                       GameObject& subwindow) {
        // The reference was copied from uiMoreMenu when the hook was set, so the assignment must
        // come after BuildMenu; a menu stored there later would not be picked up.
        if (held) held->OpenWindow(&subwindow);
    };
}

}  // namespace zolt
