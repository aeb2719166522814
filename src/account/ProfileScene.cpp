/*
 * Builds the profile's part of the game scene as widget objects and wires them to the components
 * that run them. The order matters: the rename modal and the referral window are made first,
 * because the profile window takes both and opens them from its buttons. The finished parts are
 * published in the hub's fields, in static slots and in hooks that other subsystems call. Lambdas
 * that reach a component or a window hold an `engine::Ref` and test it before use. A builder whose
 * host is missing makes no view and returns null where it has a result, and the later steps accept
 * that null.
 */
#include "account/ProfileScene.h"

#include "account/UIChangeCountryFlagModal.h"
#include "account/UIChangePlayerSideButton.h"
#include "account/UIChangeUserName.h"
#include "account/UICountryFlagSelection.h"
#include "account/UIModalChangeName.h"
#include "account/UIMyAccount.h"
#include "account/UIReferAFriend.h"
#include "account/UIReferralListing.h"
#include "account/UIReferralRewardsOverlay.h"
#include "account/UIReferralsList.h"
#include "account/UISelectUserAvatar.h"
#include "account/UISetCountryFlag.h"
#include "account/UIUserAvatar.h"
#include "account/UIUserProfile.h"
#include "alliance/AllianceHooks.h"
#include "core/GameManager.h"
#include "core/PushHooks.h"
#include "engine/GameObject.h"
#include "engine/sdk/CountryDetection.h"
#include "engine/widgets/Widgets.h"
#include "heroes/HeroHooks.h"
#include "heroes/HeroSceneParts.h"
#include "heroes/HeroesScene.h"
#include "heroes/UIHeroItems.h"
#include "heroes/UIPresetsHolder.h"
#include "quests/EventPrizesScene.h"
#include "ui/MainScene.h"
#include "ui/SceneBuilding.h"
#include "ui/SceneParts.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIComponentsSpecific.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowButton.h"
#include "ui/UIWindows.h"

#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zolt {

namespace {

using sceneparts::ButtonAt;
using sceneparts::Child;
using sceneparts::LabelAt;
using sceneparts::SpriteOn;
using engine::GameObject;
using heroscene::Bind;
namespace w = engine::widgets;

// The avatar panel makes this many portraits. Its grid takes four per line, so seven give a row of
// four and a row of three; a larger number adds lines downwards and may need a taller panel frame
// than the present 400.
constexpr int kAvatarPortraits = 7;

// The label is 10 units narrower than the width passed in, so a long text keeps off the button's
// edges: a 220 wide button passed as 220 gets a 210 wide label. Pass the button's own width, since
// the helper does not read it from the button; the default of 150 leaves 140.
w::Label& Caption(w::Button& button, int width = 150) {
    return LabelAt("Label", button.gameObject(), 0, 0, width - 10, 7);
}

// The bar gets no background here. Its one sprite is the foreground, set to the Filled type with a
// horizontal direction, so progress shows as a share of the sprite's width.
w::ProgressBar& BarAt(const char* name, GameObject& parent, float x, float y, int width) {
    GameObject& o = Child(name, parent, x, y);
    auto* bar = o.AddComponent<w::ProgressBar>();
    auto& fill = SpriteOn(Child("Fill", o), "progress_bar_fill", width, 16, 4);
    fill.SetType(w::SpriteType::Filled);
    fill.SetFillDirection(w::FillDirection::Horizontal);
    bar->SetForegroundWidget(&fill);
    return *bar;
}

// The background, the collider and the input share the field object, while the typed text goes to
// a child label. The caller names that label, but the input knows it through `SetLabel` and not by
// its name, and `BuildNameField` reads it back with `label()`.
w::Input& InputAt(const char* name, GameObject& parent, float x, float y, const char* labelName) {
    GameObject& field = Child(name, parent, x, y);
    SpriteOn(field, "input_bg", 420, 50, 4);
    field.AddComponent<w::BoxCollider>();
    auto* input = field.AddComponent<w::Input>();
    input->SetLabel(&LabelAt(labelName, field, 0, 0, 400, 5));
    return *input;
}

GameObject* ModalHolder(GameManager& hub) {
    return hub.uiComponents ? hub.uiComponents->uiModalHolder.get() : nullptr;
}

// A hidden modal view under the modal holder: its panel, frame and close button.
GameObject* ModalView(GameManager& hub, const char* name, int width, int height) {
    GameObject* modals = ModalHolder(hub);
    // Nothing has been created at this point, so a caller that gets null can simply leave its
    // modal out.
    if (!modals) return nullptr;
    GameObject& view = Child(name, *modals);
    view.AddComponent<w::Panel>()->SetDepth(12);
    SpriteOn(Child("Frame", view), "frame", width, height, 1);
    // The button's centre lies 30 units in from the right and top edges of the frame. For the 640
    // by 360 rename modal that is 320 - 30 = 290 across and 180 - 30 = 150 up.
    ButtonAt("Close", view, width / 2.0f - 30, height / 2.0f - 30, "btn_close", 56).onClick.Add([] {
        // The handler does not name this view: it asks `UIModal` to hide the last modal, so it
        // suits views that were opened through `UIModal`, as the rename button does.
        UIModal::HideLast();
    });
    view.SetActive(false);
    return &view;
}

// --- country flags

GameObject* CountryRow(GameObject& grid) {
    // One row of the country list. It is not called during the build but handed to the chooser as
    // `countrySelection`, so the row must be complete by itself: the component receives its flag
    // sprite and name label here, and the click is bound to this row's own selection.
    GameObject& row = Child("Country", grid);
    WidgetOn<w::Widget>(row, 300, 60, 3);
    row.AddComponent<w::BoxCollider>();
    auto* button = row.AddComponent<w::Button>();
    auto* selection = row.AddComponent<UICountryFlagSelection>();
    selection->flag = &SpriteOn(Child("Flag", row, -110, 0), "", 60, 40, 4);
    selection->countryName = &LabelAt("Name", row, 40, 0, 200);
    Bind<UICountryFlagSelection, &UICountryFlagSelection::OnClick>(*button, *selection);
    return &row;
}

// The detector is made first and under the hub, so it exists even when there is no modal holder.
// In that case only the chooser, its atlas and the alliance hook are left out.
void BuildCountryFlags(GameManager& hub, const std::string& geolocation) {
    if (!hub.uiComponentsSpecific) return;
    GameObject& detection = Child("Country Detection", hub.gameObject());
    auto* detector = detection.AddComponent<engine::sdk::CountryDetection>();
    detector->geolocationUrl = geolocation;
    hub.uiComponentsSpecific->countryDetection = detector;

    GameObject* view = ModalView(hub, "ChangeCountryFlag", 1000, 700);
    if (!view) return;
    // The fields are set before the view's first enabling.
    auto* modal = view->AddComponent<UIChangeCountryFlagModal>();
    GameObject& scroll = Child("Scroll View", *view, 0, -20);
    scroll.AddComponent<w::Panel>();
    modal->scrollView = scroll.AddComponent<w::ScrollView>();
    modal->scrollView->SetMovement(w::Movement::Vertical);
    GameObject& gridObject = Child("Grid", scroll, -300, 280);
    WidgetOn<w::Widget>(gridObject, 900, 560, 2);
    auto* grid = gridObject.AddComponent<w::Grid>();
    grid->SetArrangement(w::Arrangement::Horizontal);
    grid->SetMaxPerLine(3);
    // The cell is 10 units larger than the 300 by 60 row in both directions, which makes the gap
    // between neighbours. Three cells per line take 930 units and so fit the 1000 wide frame; a
    // wider row needs a new cell width here.
    grid->SetCellWidth(310);
    grid->SetCellHeight(70);
    grid->SetSorting(w::Sorting::Alphabetic);
    modal->grid = grid;
    modal->countrySelection = &CountryRow;
    w::Atlas::Names flags;
    // Flags are known in the atlas by country code. Taking the codes from the detector's own list
    // keeps the two in step, so a country added there has its sprite name here without another
    // edit.
    for (const auto& country : engine::sdk::CountryDetection::Countries())
        flags.insert(country.countryCode);
    modal->flagAtlas = std::make_shared<w::Atlas>("Flags", std::move(flags));
    // The hub keeps the view's panel and not the modal component. `ModalView` added that panel, so
    // the lookup finds it.
    hub.uiComponentsSpecific->changeCountryFlag = view->GetComponent<w::Panel>();

    // The mode is a static member of the modal class, so the hook needs no handle to the view. It
    // has to be set before the chooser acts on a pick, as one view serves both the player's flag
    // and the alliance's.
    AllianceHooks::SetAllianceCountryFlagSelector = [](bool isAllianceFlag) {
        UIChangeCountryFlagModal::isAllianceCountryFlagSelector = isAllianceFlag;
    };
}

// --- the rename modal

UIModalChangeName* BuildRenameModal(GameManager& hub) {
    GameObject* view = ModalView(hub, "ModalChangeName", 640, 360);
    if (!view) return nullptr;
    auto* modal = view->AddComponent<UIModalChangeName>();
    // There is one static slot for the modal, so a further build would point it at the newer one.
    UIModalChangeName::instance = modal;
    w::Input& input = InputAt("Name", *view, 0, 60, "Label");
    // The profile window's name field uses the same limit, so both ways of renaming accept the
    // same length.
    input.SetCharacterLimit(static_cast<int>(UIModalChangeName::kMaxNameLength));
    modal->nameInput = &input;
    modal->charsLeftLabel = &LabelAt("Chars Left", *view, 250, 60, 100);
    modal->infoLabel = &LabelAt("Info", *view, 0, -10, 560);
    w::Button& change = ButtonAt("Change", *view, 0, -110, "btn_green", 220);
    modal->changeNameButton = &change;
    modal->changeNameButtonLabel = &Caption(change, 220);
    // The handler tests the reference on each change, so an event that arrives when the modal is
    // gone is dropped. The modal's two name labels are not set in this function, because the
    // profile window that owns them is built later.
    engine::Ref<UIModalChangeName> held(modal);
    input.onChange.Add([held] {
        if (held) held->OnValueChanged();
    });
    Bind<UIModalChangeName, &UIModalChangeName::SubmitName>(change, *modal);
    return modal;
}

// --- the profile window

GameObject* AvatarPortrait(GameObject& grid) {
    GameObject& portrait = Child("Avatar", grid);
    WidgetOn<w::Widget>(portrait, 120, 120, 3);
    portrait.AddComponent<w::BoxCollider>();
    auto* button = portrait.AddComponent<w::Button>();
    auto* avatar = portrait.AddComponent<UIUserAvatar>();
    avatar->avatarSprite = &SpriteOn(Child("Portrait", portrait), "", 110, 110, 4);
    GameObject& frame = Child("Selected", portrait);
    avatar->selectSprite = &SpriteOn(frame, "avatar_selected", 120, 120, 5);
    // The frame is an object of its own, so the selection can be switched on and off without
    // touching the portrait. Every portrait starts unselected.
    frame.SetActive(false);
    Bind<UIUserAvatar, &UIUserAvatar::OnClick>(*button, *avatar);
    return &portrait;
}

GameObject& BuildAvatarPanel(GameObject& root, UIUserProfile& profile) {
    GameObject& panel = Child("Change Avatar Panel", root);
    panel.AddComponent<w::Panel>()->SetDepth(10);
    SpriteOn(Child("Frame", panel), "frame", 900, 400, 9);
    // This panel is a child of the profile window and not a view under the modal holder, so its
    // close button goes through the profile's own method instead of `UIModal::HideLast`.
    ButtonAt("Close", panel, 420, 170, "btn_close", 56)
        .onClick.Add([held = engine::Ref<UIUserProfile>(&profile)] {
            if (held) held->HideChangeAvatarPanel();
        });
    GameObject& gridObject = Child("Avatars", panel, -360, 60);
    auto* grid = gridObject.AddComponent<w::Grid>();
    grid->SetArrangement(w::Arrangement::Horizontal);
    grid->SetMaxPerLine(4);
    grid->SetCellWidth(130);
    grid->SetCellHeight(130);
    // The returned pointers are not kept. Each portrait is already a child of the grid object, and
    // the selector added after the loop is given that grid, so it is attached when all seven are
    // in place.
    for (int i = 0; i < kAvatarPortraits; ++i) AvatarPortrait(gridObject);
    auto* select = gridObject.AddComponent<UISelectUserAvatar>();
    select->grid = grid;
    panel.SetActive(false);
    return panel;
}

void BuildNameField(GameObject& root) {
    GameObject& field = Child("Name Field", root, 250, 170);
    // The field is switched off while its parts are wired and on again as the last step. Its
    // component is therefore first enabled with the input, the labels and the sprite already set;
    // new parts belong before that last step.
    field.SetActive(false);
    auto* name = field.AddComponent<UIChangeUserName>();
    w::Input& input = InputAt("Input", field, 0, 0, "Type Label");
    input.SetCharacterLimit(static_cast<int>(UIModalChangeName::kMaxNameLength));
    name->input = &input;
    // The component shares the label that the input writes to, so there is no second text to keep
    // in step.
    name->inputFieldLabel = input.label();
    name->charsLeftLabel = &LabelAt("4. Chars Left Label", field, 260, 0, 160);
    GameObject& accepted = Child("Show Name Accepted Sprite", field, -240, 0);
    name->showNameIsAcceptedSprite = &SpriteOn(accepted, "mark_check", 40, 40, 6);
    w::Button& send = ButtonAt("Send", field, 0, -60, "btn_green", 160);
    Caption(send).SetText("OK");
    engine::Ref<UIChangeUserName> held(name);
    input.onChange.Add([held] {
        if (held) held->OnValueChanged();
    });
    // Submitting from the field and pressing the Send button end in the same `SubmitName`, so
    // whatever that method checks holds for both ways.
    input.onSubmit.Add([held] {
        if (held) held->SubmitName();
    });
    Bind<UIChangeUserName, &UIChangeUserName::SubmitName>(send, *name);
    field.SetActive(true);
}

// Either pointer may be null when its builder found no host. The window is still made with all its
// buttons, and the one whose target is missing does nothing when clicked. A null result means that
// the window itself could not be added.
UIUserProfile* BuildProfileWindow(GameManager& hub, UIModalChangeName* rename,
                                  w::Panel* referrals) {
    w::Panel* panel = MainScene::AddWindow(hub, "UserProfile");
    if (!panel) return nullptr;
    GameObject& root = panel->gameObject();
    auto* profile = root.AddComponent<UIUserProfile>();
    profile->userNameLabel = &LabelAt("User Name", root, -250, 300, 400);
    profile->userAvatarSprite = &SpriteOn(Child("User Avatar", root, -420, 300), "", 120, 120, 4);
    w::Button& avatarButton = ButtonAt("Change Avatar", root, -420, 200, "btn_blue", 180);
    Caption(avatarButton, 180).SetText(ScriptLocalization::Translate("ProfileChangeAvatar"));
    Bind<UIUserProfile, &UIUserProfile::ShowChangeAvatarPanel>(avatarButton, *profile);
    profile->heroNameLabel = &LabelAt("Hero Name", root, 0, 240, 500);
    profile->heroLevelLabel = &LabelAt("Hero Level", root, -250, 240, 100);
    w::Button& skills = ButtonAt("Skill Points", root, 250, 240, "btn_blue", 120);
    profile->heroSkillPointsButtonLabel = &Caption(skills, 120);
    profile->heroXPProgressBar = &BarAt("Hero XP Bar", root, 0, 200, 400);
    // The text lies over its bar because both are placed at 0, 200. Move them together; the
    // stamina bar and its label share 0, 160 in the same way.
    profile->heroXPProgressBarLabel = &LabelAt("Hero XP", root, 0, 200, 400, 6);
    profile->staminaProgressBar = &BarAt("Stamina Bar", root, 0, 160, 400);
    profile->staminaLabel = &LabelAt("Stamina", root, 0, 160, 400, 6);

    w::Button& flagButton = ButtonAt("Country Flag", root, -250, 360, "", 80);
    GameObject& flag = Child("Flag", flagButton.gameObject());
    SpriteOn(flag, "XX", 60, 40, 6);
    // The flag component is given no fields here. It sits on the same object as the sprite, so the
    // two have to stay together.
    flag.AddComponent<UISetCountryFlag>();
    profile->countryFlagButton = &flagButton;

    w::Button& renameButton = ButtonAt("Rename", root, -100, 300, "btn_blue", 56);
    Caption(renameButton, 56).SetText(ScriptLocalization::Translate("ProfileRename"));
    engine::Ref<UIModalChangeName> renameModal(rename);
    renameButton.onClick.Add([renameModal] {
        if (renameModal) UIModal::HideExistingAndShow(&renameModal->gameObject(), 0);
    });
    // The rename modal was built before these labels existed, so it gets them only now. The links
    // run both ways: the window's button opens the modal, and the modal holds the window's two
    // name labels.
    if (rename) {
        rename->profileNameLabel = profile->userNameLabel;
        rename->heroNameLabel = profile->heroNameLabel;
    }
    BuildNameField(root);

    GameObject& side = Child("Change Player Side", root, 420, 300);
    w::Button& sideButton = ButtonAt("Button", side, 0, 0, "btn_blue", 180);
    Caption(sideButton, 180).SetText(ScriptLocalization::Translate("ProfileChangePlayerSide"));
    side.AddComponent<UIChangePlayerSideButton>()->button = &sideButton;

    w::Button& refer = ButtonAt("Refer A Friend", root, 420, 200, "btn_blue", 180);
    Caption(refer, 180).SetText(ScriptLocalization::Translate("ProfileReferAFriend"));
    engine::Ref<w::Panel> referralWindow(referrals);
    refer.onClick.Add([referralWindow] {
        if (referralWindow) UIWindow::Show(referralWindow.get(), true);
    });

    // The equipment view comes from the heroes scene's own builder, so a change to it there shows
    // up in the profile too. The builder returns a reference, of which the profile keeps the
    // address.
    profile->heroItems = &HeroesScene::BuildPaperDoll(root, -200, -150);
    GameObject& strip = Child("Presets", root, 300, -300);
    profile->heroPresetHolder = &UIPresetsHolder::Build(strip, UIPresetsHolder::PresetType::Hero);
    profile->changeUserAvatarPanel = &BuildAvatarPanel(root, *profile);
    hub.uiScripts->userProfile = profile;

    // The top bar's avatar opens the window.
    GameObject* topBar = hub.uiComponents ? MainScene::TopBarOf(*hub.uiComponents) : nullptr;
    // A top bar can only have been found when `uiComponents` is set, so the second test may read
    // through it. An avatar that is already in the slot is kept, and then no second sprite or
    // button is made.
    if (topBar && !hub.uiComponents->userAvatar) {
        GameObject& avatar = Child("User Avatar", *topBar, -520, 0);
        hub.uiComponents->userAvatar = &SpriteOn(avatar, "", 90, 90, 6);
        avatar.AddComponent<w::BoxCollider>();
        // The avatar hangs on the top bar, outside the window it opens, so its handler holds a
        // reference and does nothing once the window is gone.
        engine::Ref<w::Panel> window(panel);
        avatar.AddComponent<w::Button>()->onClick.Add([window] {
            if (window) UIWindow::Show(window.get(), true);
        });
    }
    return profile;
}

// --- referrals

GameObject* ReferralRow(GameObject& grid) {
    GameObject& row = Child("Referral", grid);
    WidgetOn<w::Widget>(row, 880, 90, 3);
    auto* listing = row.AddComponent<UIReferralListing>();
    listing->playerName = &LabelAt("Player Name", row, -200, 15, 400);
    listing->castleLevel = &LabelAt("Castle Level", row, -200, -20, 400);
    listing->mailButton = &ButtonAt("Mail", row, 350, 0, "mail_button", 80);
    return &row;
}

UIReferAFriend& BuildReferAFriend(GameObject& parent) {
    GameObject& view = Child("Refer A Friend", parent);
    // The view is off while it is wired. `BuildReferralWindow` turns it on at its end, as the view
    // shown first.
    view.SetActive(false);
    auto* refer = view.AddComponent<UIReferAFriend>();
    refer->referralCode = &LabelAt("Referral Code", view, -200, 240, 300);
    refer->copyCode = &ButtonAt("Copy Code", view, 50, 240, "btn_blue", 120);
    Caption(*refer->copyCode, 120).SetText("Copy");
    refer->copyConfirmation =
        &SpriteOn(Child("Copy Confirmation", view, 50, 290), "mark_check", 40, 40, 6);
    refer->shareButton = &ButtonAt("Share", view, 220, 240, "btn_blue", 120);
    Caption(*refer->shareButton, 120).SetText("Share");
    // This state and `With Referrer` below are both placed at 0, 120, so showing them together
    // would lay one over the other. The component holds both objects and can switch between them.
    GameObject& none = Child("No Referrer", view, 0, 120);
    refer->noReferrerState = &none;
    refer->friendReferralInfo = &LabelAt("Info", none, 0, 50, 800);
    w::Input& input = InputAt("Friend Referral Code", none, -100, 0, "Text");
    refer->friendReferralCode = &input;
    refer->verifyCode = &ButtonAt("Verify", none, 250, 0, "btn_green", 160);
    Caption(*refer->verifyCode, 160);
    GameObject& status = Child("Status", none, 0, -60);
    refer->friendReferralCodeStatus = &SpriteOn(status, "status_bg", 700, 50, 7);
    refer->friendReferralCodeStatusLabel = &LabelAt("Label", status, 0, 0, 680, 8);
    GameObject& with = Child("With Referrer", view, 0, 120);
    GameObject* referrerRow = ReferralRow(with);
    refer->referrerState = referrerRow->GetComponent<UIReferralListing>();
    refer->withReferrerState = &with;
    GameObject& rewards = Child("Rewards", view, 0, -160);
    refer->rewardDisplay = &WidgetOn<w::Widget>(rewards, 640, 300, 3);
    refer->rewardTitle = &LabelAt("Title", rewards, 0, 130, 600);
    auto* grid = Child("Grid", rewards, 0, 90).AddComponent<w::Grid>();
    grid->SetArrangement(w::Arrangement::Vertical);
    grid->SetCellHeight(60);
    refer->rewardGrid = grid;
    // No reward row is built here. The component gets a maker that puts one event-prize row under
    // the parent it is given, so it can add as many as the rewards call for.
    refer->rewardRowTemplate = [](GameObject& under) { return EventPrizesScene::PrizeRow(under); };
    return *refer;
}

// The list keeps a pointer to the refer view, which is why that view has to be built first.
UIReferralsList& BuildReferralsList(GameObject& parent, UIReferAFriend& refer) {
    GameObject& view = Child("Referrals", parent);
    view.SetActive(false);
    auto* list = view.AddComponent<UIReferralsList>();
    const sceneparts::RowList rows = sceneparts::RowListAt("Scroll View", view, -20, 240, 100);
    list->scrollView = rows.view;
    list->grid = rows.grid;
    list->rowTemplate = &ReferralRow;
    GameObject& preloader = Child("Preloader", view);
    SpriteOn(preloader, "loader", 80, 80, 8);
    list->preloader = &preloader;
    GameObject& empty = sceneparts::EmptyListNotice("No Referrals", view);
    list->noReferrals = &empty;
    // This relies on the notice having a child named `Label` that carries the label widget. A new
    // name in `EmptyListNotice` must be followed here.
    list->noReferralsMessage = empty.Find("Label")->GetComponent<w::Label>();
    list->uiReferAFriend = &refer;
    return *list;
}

UIReferralRewardsOverlay& BuildRewardsOverlay(GameObject& parent) {
    GameObject& view = Child("Referral Rewards", parent);
    view.SetActive(false);
    auto* overlay = view.AddComponent<UIReferralRewardsOverlay>();
    const sceneparts::TableList list = sceneparts::TableListAt("Scroll View", view, -20, 260);
    overlay->scrollView = list.view;
    overlay->table = list.table;
    // Both templates are the event prizes' own: the first makes a prize list and the second a row.
    // A change to them there alters this overlay as well.
    overlay->prizeTemplate = &EventPrizesScene::RankingPrizeList;
    overlay->rewardRowTemplate = &EventPrizesScene::RankingPrizeRow;
    return *overlay;
}

w::Panel* BuildReferralWindow(GameManager& hub) {
    w::Panel* panel = MainScene::AddWindow(hub, "ReferAFriend");
    if (!panel) return nullptr;
    GameObject& root = panel->gameObject();
    GameObject& views = Child("Views", root, 0, -40);
    UIReferAFriend& refer = BuildReferAFriend(views);
    // The order here must match `names` below, because a tab finds its view by index alone: 0 is
    // the refer view, 1 the referrals, 2 the rewards.
    GameObject* tabs[] = {&refer.gameObject(), &BuildReferralsList(views, refer).gameObject(),
                          &BuildRewardsOverlay(views).gameObject()};
    const char* names[] = {"Refer Tab", "Referrals Tab", "Rewards Tab"};
    for (int i = 0; i < 3; ++i) {
        // The tabs stand 300 units apart around the centre, at -300, 0 and 300. With a width of
        // 260 that leaves 40 between them, and a fourth tab would need another start value.
        w::Button& tab = ButtonAt(names[i], root, -300.0f + 300.0f * i, 330, "tab", 260);
        Caption(tab, 260).SetText(names[i]);
        // `tabs` is a local array of plain pointers and ends with this function. Each handler
        // therefore captures its own vector of references.
        std::vector<engine::Ref<GameObject>> all(std::begin(tabs), std::end(tabs));
        tab.onClick.Add([all, i] {
            // Clicking tab 1 switches view 1 on and views 0 and 2 off, so one view at most stays
            // visible whatever was open before.
            for (int j = 0; j < 3; ++j)
                if (all[j]) all[j]->SetActive(j == i);
        });
    }
    refer.gameObject().SetActive(true);
    return panel;
}

// --- my account

engine::Ref<GameObject>& MyAccount() {
    static engine::Ref<GameObject> window;
    return window;
}

void BuildMyAccount(GameManager& hub, const std::string& avatarService) {
    if (!hub.uiWindows->moreWindows) return;
    GameObject& window = hub.uiWindows->moreWindows->gameObject().AddChild("My Account");
    window.SetActive(false);
    // The more menu's host titles its sub-windows by this term.
    window.AddComponent<GetWindowTitle>()->WindowLocalizationTitle = "MyAccountWindowTitle";
    auto* account = window.AddComponent<UIMyAccount>();
    account->avatarServiceUrl = avatarService;
    GameObject& in = Child("Logged In", window);
    account->loggedIn = &in;
    account->userAvatar = &WidgetOn<w::Texture>(Child("User Avatar", in, -350, 200), 100, 100, 5);
    account->playerName = &LabelAt("Player Name", in, 0, 230, 500);
    account->userEmail = &LabelAt("User Email", in, 0, 190, 500);
    account->facebookAccount = &LabelAt("Facebook Account", in, 0, 150, 500);
    account->googleplayAccount = &LabelAt("Google Play Account", in, 0, 110, 500);
    w::Button& secure = ButtonAt("Secure Account", in, -220, -100, "btn_green", 200);
    Caption(secure, 200).SetText("Secure Account");
    // Only the logged-in panel's button is kept in the component. The logged-out panel has a
    // button of its own bound to the same `SecureAccount`, which the component has no pointer to.
    account->secureAccountButton = &secure;
    Bind<UIMyAccount, &UIMyAccount::SecureAccount>(secure, *account);
    GameObject& out = Child("Logged Out", window);
    account->loggedOut = &out;
    LabelAt("Info", out, 0, 150, 700);
    w::Button& secureOut = ButtonAt("Secure Account", out, -220, -100, "btn_green", 200);
    Caption(secureOut, 200).SetText("Secure Account");
    Bind<UIMyAccount, &UIMyAccount::SecureAccount>(secureOut, *account);
    // Signing in is offered in both states, so the button is made once under each panel. Logging
    // out makes sense only with an account, so that button exists in `in` alone.
    for (GameObject* panel : {&in, &out}) {
        w::Button& signIn = ButtonAt("Sign In", *panel, 0, -180, "btn_blue", 200);
        Caption(signIn, 200).SetText("Sign In");
        Bind<UIMyAccount, &UIMyAccount::SignInAccount>(signIn, *account);
    }
    w::Button& logout = ButtonAt("Logout", in, 220, -100, "btn_red", 200);
    Caption(logout, 200).SetText(ScriptLocalization::Logout());
    Bind<UIMyAccount, &UIMyAccount::Logout>(logout, *account);
    // Stored as the last step, when every part is wired. If the more-windows host is missing the
    // function has already returned, and the slot stays as it was.
    MyAccount() = &window;
}

}  // namespace

engine::GameObject* ProfileScene::MyAccountWindow() {
    return MyAccount().get();
}

void ProfileScene::Build(GameManager& hub, const Addresses& addresses) {
    // `BuildProfileWindow` writes through `uiScripts` and `BuildMyAccount` reads through
    // `uiWindows` without testing them, so both rely on this check. When either is missing nothing
    // is built and no hook is set.
    if (!hub.uiWindows || !hub.uiScripts) return;
    BuildCountryFlags(hub, addresses.geolocation);
    UIModalChangeName* rename = BuildRenameModal(hub);
    w::Panel* referrals = BuildReferralWindow(hub);
    UIUserProfile* profile = BuildProfileWindow(hub, rename, referrals);
    BuildMyAccount(hub, addresses.avatarService);
    // The profile may be null here. The hooks are still installed, and with an empty reference
    // their calls do nothing.
    engine::Ref<UIUserProfile> held(profile);
    HeroHooks::UpdateProfilePanelInfo = [held](std::int32_t preset) {
        if (held) held->UpdatePanelInfo(preset);
    };
    PushHooks::RedrawUserProfile = [held] {
        // A push redraws the profile only while its window is visible. The preset hook above has
        // no such test, so it updates a hidden window too.
        if (held && held->gameObject().activeInHierarchy()) held->Redraw();
    };
}

}  // namespace zolt
