// `UIModalChangeName`: the rename modal of the profile. It spends a rename item from the
// inventory, or buys the store's rename item with gold and uses it at once; the new name (markup
// removed) travels with the item use, and the outcome comes back on `GameManager.UpdateUserName`.
// A name that is empty once stripped, or equal to the current one, sends nothing. With no rename
// item owned nor offered by the store the button is disabled: there is nothing to use and no
// price to show. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

#include <cstddef>
#include <memory>
#include <string>

namespace zolt {

namespace engine::widgets {
class Button;
class Input;
class Label;
}  // namespace engine::widgets

class Item;

class UIModalChangeName : public engine::Component {
public:
    static constexpr std::size_t kMaxNameLength = 12;
    // The modal of the scene, when it has one.
    static inline engine::Ref<UIModalChangeName> instance;

    engine::Ref<engine::widgets::Input> nameInput;
    engine::Ref<engine::widgets::Label> charsLeftLabel;
    engine::Ref<engine::widgets::Label> infoLabel;
    engine::Ref<engine::widgets::Button> changeNameButton;
    engine::Ref<engine::widgets::Label> changeNameButtonLabel;
    // The profile's name labels that a successful rename updates.
    engine::Ref<engine::widgets::Label> profileNameLabel;
    engine::Ref<engine::widgets::Label> heroNameLabel;

    std::string strippedText;
    std::shared_ptr<Item> changePlayerNameItem;
    bool userHasItem = false;

    void SubmitName();
    void OnValueChanged();
    void OnUpdateUserName(bool valid);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateCharsLeft();
    void ChooseItem();
};

}  // namespace zolt
