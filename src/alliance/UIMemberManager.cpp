#include "alliance/UIMemberManager.h"

#include "ui/UIWindow.h"

#include <vector>

namespace zolt {

void UIMemberManager::Awake() {
    DeactivateViews();
}

void UIMemberManager::OnEnable() {
    if (!chosenView_) {
        UIWindow::GoBack();
        return;
    }
    if (!chosenView_->activeSelf()) chosenView_->SetActive(true);
}

void UIMemberManager::OnDisable() {
    DeactivateViews();
}

void UIMemberManager::Update() {
    // Only while the frame is the window shown: one step back, not one per frame of its fade.
    if (!panel || UIWindow::current() != panel.get()) return;
    for (const engine::GameObject* view : {membersView.get(), membersStatsView.get(),
                                           rankPrivilegesWindow.get(), reinforceView.get()})
        if (view && view->activeInHierarchy()) return;
    UIWindow::GoBack();
}

void UIMemberManager::Open(engine::GameObject* view) {
    chosenView_ = view;
    // Another view chosen while the window is open takes the place of the shown one.
    if (gameObject().activeInHierarchy()) {
        DeactivateViews();
        if (view) view->SetActive(true);
    }
    UIWindow::Show(panel.get(), true);
}

void UIMemberManager::DeactivateViews() {
    if (!viewHolder) return;
    for (std::size_t i = 0; i < viewHolder->childCount(); ++i)
        if (engine::GameObject* view = viewHolder->GetChild(i)) view->SetActive(false);
}

}  // namespace zolt
