/*
 * Ties the barracks list to the tab's visibility. Both handlers look the window up through the hub
 * at each call and do nothing when a link of that chain is missing.
 */
#include "city/UITroopsTabContent.h"

#include "city/UIBarracksWindow.h"
#include "core/GameManager.h"
#include "ui/UIScripts.h"

namespace zolt {

namespace {

UIBarracksWindow* HubBarracks() {
    GameManager* hub = GameManager::Instance();
    return hub && hub->uiScripts ? hub->uiScripts->uiBarracks.get() : nullptr;
}

}  // namespace

void UITroopsTabContent::OnEnable() {
    if (UIBarracksWindow* barracks = HubBarracks()) barracks->SetBarracks();
}

void UITroopsTabContent::OnDisable() {
    if (UIBarracksWindow* barracks = HubBarracks()) barracks->ClearView();
}

}  // namespace zolt
