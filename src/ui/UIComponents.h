// `UIComponents`: the hub's holder of the 55 shared scene objects of the game scene (the blocker,
// the loaders, views, top menus, badges, cameras ...), set where the scene is built. A plain
// record of weak references: an object that was destroyed reads as null. The camera fields hold
// the cameras' objects, which carry the engine's `Camera` (and the toolkit's `EventCamera` on the
// widget camera). Main thread only.
#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"

namespace zolt {

class UIComponents {
public:
    engine::Ref<engine::GameObject> uiRoot;               // root of the UI
    engine::Ref<engine::GameObject> nofificationHolder;   // a second notification holder
    engine::Ref<engine::GameObject> cityView;             // city view
    engine::Ref<engine::GameObject> queueDisplay;         // display of the city queue bars
    engine::Ref<engine::GameObject> kingdomView;          // 2D world map
    engine::Ref<engine::GameObject> arKingdomView;        // 3D world map
    engine::Ref<engine::GameObject> switchViewButton;     // city/map switch button
    engine::Ref<engine::GameObject> cityScrollView;       // scrolling city
    engine::Ref<engine::GameObject> kindomScrollView;     // scrolling map
    engine::Ref<engine::GameObject> helpAllButton;        // help-all button of alliance help
    engine::Ref<engine::GameObject> headerPowerLabel;     // power label of the header
    engine::Ref<engine::GameObject> questsButton;         // quests button
    engine::Ref<engine::GameObject> questsButtonTick;     // tick on the quests button
    engine::Ref<engine::GameObject> fullScreenPreloader;  // full-screen blocker
    engine::Ref<engine::GameObject> bottomLeftPreloader;  // small loader for background requests
    engine::Ref<engine::GameObject> freeGoldButton;       // free-gold button
    engine::Ref<engine::GameObject> unreadMail;           // unread-mail badge
    engine::Ref<engine::GameObject> marchMenuButton;      // marches button
    engine::Ref<engine::GameObject> splashScreen;         // splash screen
    engine::Ref<engine::GameObject> chatPreview;          // chat preview
    engine::Ref<engine::GameObject> cityViewTopMenu;      // top menu of the city view
    engine::Ref<engine::GameObject> kingdomViewTopMenu;   // top menu of the map view
    engine::Ref<engine::GameObject> mainUi;               // main screen interface
    engine::Ref<engine::GameObject> uiModalHolder;        // parent of the modal views
    engine::Ref<engine::GameObject> overlayHolder;        // parent of the overlays
    engine::Ref<engine::GameObject>
        notificationHolder;  // holder of notifications (its alpha is reset by the onboarding)
    engine::Ref<engine::GameObject>
        highlightRecommendedQuest;  // highlight of the recommended quest
    engine::Ref<engine::GameObject> completedQuestsNotification;  // completed-quests badge
    engine::Ref<engine::GameObject> incomingMarchButton;          // incoming-march warning button
    engine::Ref<engine::widgets::Sprite> userAvatar;              // the player's avatar
    engine::Ref<engine::widgets::Label> heroLevelLabel;           // hero level
    engine::Ref<engine::widgets::ProgressBar> heroLevelProgressBar;  // hero experience
    engine::Ref<engine::GameObject> incomingMarchesFrame;  // frame of the incoming marches
    engine::Ref<engine::GameObject> collectGoldButton;     // collect-gold button
    engine::Ref<engine::GameObject> assetBundleRewardRow;  // reward row (downloaded-art variant)
    engine::Ref<engine::GameObject> winterAssetBundleRewardRow;  // winter variant of that row
    engine::Ref<engine::GameObject> tileDisplayBonus;            // bonus display of a tile
    engine::Ref<engine::GameObject> mainGoldButton;              // gold button of the main screen
    engine::Ref<engine::GameObject> eventsButton;                // events button
    engine::Ref<engine::GameObject> jumpToKvKButton;   // button to the kingdom-versus-kingdom map
    engine::Ref<engine::GameObject> worldTileFire;     // fire effect of a map tile
    engine::Ref<engine::GameObject> worldTileSmoke;    // smoke effect of a map tile
    engine::Ref<engine::GameObject> stonehengeFX;      // landmark effect
    engine::Ref<engine::GameObject> camelotFX;         // landmark effect
    engine::Ref<engine::GameObject> excaliburFX;       // landmark effect
    engine::Ref<engine::GameObject> sherwoodForestFX;  // landmark effect
    engine::Ref<engine::GameObject> quickSearchOnMapButton;  // quick map search button
    engine::Ref<engine::GameObject> quickSearchOnMapPopup;   // quick map search popup
    engine::Ref<engine::GameObject> mainGameChatDisplay;     // chat display of the main screen
    engine::Ref<engine::GameObject>
        widgetCamera;  // event camera of the toolkit's interface (the camera object)
    engine::Ref<engine::GameObject>
        canvasCamera;  // camera of the second, canvas-based interface (the camera object)
    engine::Ref<engine::GameObject> cityCamera;      // city camera (the camera object)
    engine::Ref<engine::GameObject> kingdomCamera;   // map camera (the camera object)
    engine::Ref<engine::GameObject> mainUI_Widgets;  // main interface built with the toolkit
    engine::Ref<engine::GameObject> mainUI_Canvas;   // main interface built on the engine's canvas
};

}  // namespace zolt
