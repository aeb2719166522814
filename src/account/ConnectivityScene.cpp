/*
 * Builds the connectivity window and its city-view button, and sets the slots that refresh that
 * button. The window comes first because the button keeps a pointer to it, though the button is
 * also built when there is no window. Clicks in the window's blocks either run a disconnect on the
 * hub or fire an account hook that shows a link dialog, so this code never needs the dialogs
 * themselves. After a login the button is refreshed, then waiting link dialogs are shown, then
 * player statistics are asked for.
 */
#include "account/ConnectivityScene.h"

#include "account/AccountHooks.h"
#include "account/UIConnectivityMenuButton.h"
#include "account/UIConnectivityOptions.h"
#include "city/CityHooks.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "data/ActionExtensions.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "items/ItemRowTemplates.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIScripts.h"
#include "ui/UIWindows.h"

#include <functional>

namespace zolt {

namespace {

using engine::GameObject;
using engine::widgets::Button;
using engine::widgets::Label;
using engine::widgets::Sprite;

// Names what a block's button does, not the state it shows: the Disconnect block is the logged-in
// one.
enum class Link { Connect, Disconnect };

// A block of the window: shown while linked or while not, with its one button.
GameObject& Block(GameObject& parent, const char* name, Link link, std::function<void()> onClick) {
    GameObject& block = parent.AddChild(name);
    const bool connect = link == Link::Connect;
    Button* button = ItemRowTemplates::CaptionedButton(
        block, connect ? "Connect" : "Disconnect",
        ScriptLocalization::Translate(connect ? "ConnectivityConnect" : "ConnectivityDisconnect"));
    button->onClick.Add(std::move(onClick));
    return block;
}

// Takes a GameManager method and looks the hub up at the click, so the button actions hold no
// reference to the hub that was passed to Build.
void WithHub(void (GameManager::*operation)()) {
    if (GameManager* hub = GameManager::Instance()) (hub->*operation)();
}

UIConnectivityOptions* BuildWindow(GameManager& hub) {
    // Without a parent for the sub-windows there is nothing to attach to; the null return tells
    // Build that no window exists.
    if (!hub.uiWindows || !hub.uiWindows->moreWindows) return nullptr;
    GameObject& window = hub.uiWindows->moreWindows->gameObject().AddChild("Connectivity");
    window.SetActive(false);
    auto* options = window.AddComponent<UIConnectivityOptions>();

    GameObject& facebook = window.AddChild("Facebook");
    GameObject& fbIn = Block(facebook, "Logged In", Link::Disconnect,
                             [] { WithHub(&GameManager::DisconnectFacebookAccount); });
    options->facebookOptions.loggedInState = &fbIn;
    options->facebookOptions.loggedInUserName = ItemRowTemplates::Add<Label>(fbIn, "User Name");
    options->facebookOptions.loggedOutState = &Block(facebook, "Logged Out", Link::Connect, [] {
        ActionExtensions::Fire(AccountHooks::ShowFacebookLinkModal);
    });

    GameObject& googlePlay = window.AddChild("Google Play");
    options->googlePlayOptions.loggedInState =
        &Block(googlePlay, "Logged In", Link::Disconnect,
               [] { WithHub(&GameManager::DisconnectGooglePlayAccount); });
    options->googlePlayOptions.loggedOutState = &Block(googlePlay, "Logged Out", Link::Connect, [] {
        ActionExtensions::Fire(AccountHooks::ShowGooglePlayLinkModal);
    });
    UIConnectivityOptions::Register(options);
    return options;
}

UIConnectivityMenuButton* BuildButton(GameManager& hub, GameObject* window) {
    if (!hub.uiScripts || !hub.uiComponents || !hub.uiComponents->cityView) return nullptr;
    GameObject& object = hub.uiComponents->cityView->AddChild("Connectivity Button");
    auto* entry = object.AddComponent<UIConnectivityMenuButton>();
    Button* button = ItemRowTemplates::ButtonOn(object, "Button");
    // The button starts hidden, and both icons are made its children, so they stay hidden with it
    // until it is turned on.
    button->gameObject().SetActive(false);
    entry->connectivityButton = button;
    GameObject& fbIcon = button->gameObject().AddChild("Facebook Icon");
    fbIcon.AddComponent<Sprite>()->SetSpriteName("fb_icon_round");
    GameObject& gpIcon = button->gameObject().AddChild("Google Play Icon");
    gpIcon.AddComponent<Sprite>()->SetSpriteName("google_play_services_button");
    entry->facebookIcon = &fbIcon;
    entry->googlePlayIcon = &gpIcon;
    entry->connectivityWindow = window;
    hub.uiScripts->uiConnectivityButton = entry;
    return entry;
}

}  // namespace

void ConnectivityScene::Build(GameManager& hub) {
    UIConnectivityOptions* window = BuildWindow(hub);
    UIConnectivityMenuButton* button =
        BuildButton(hub, window ? &window->gameObject() : nullptr);
    // The handler keeps a Ref and tests it on each call, so it does nothing when BuildButton
    // returned null. Both slots below share this handler.
    engine::Ref<UIConnectivityMenuButton> held(button);
    const auto handle = [held] {
        if (UIConnectivityMenuButton* b = held.get()) b->HandleConnectivity();
    };
    CityHooks::HandleConnectivity = handle;
    HubHooks::AfterLoginAccountLinks = [handle] {
        handle();
        ActionExtensions::Fire(AccountHooks::ShowDueLinkModals);
        // The hub is looked up again here, and the statistics request is skipped unless game
        // services report a signed-in player.
        if (GameManager* running = GameManager::Instance();
            running && GameManager::isSocialAuthenticated())
            running->GetGooglePlayerStats();
    };
}

}  // namespace zolt
