// `UISearchAlliance`: the search box above the join list. With more than 2 characters typed the
// search button is enabled and the cancel button shown. Searching empties the list (its loader
// shown) and asks for the alliances matching the text; cancelling empties the field and asks for
// the whole list again. Shown, the field starts empty. Fields are set where the scene is built;
// main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"

namespace zolt {

class UIJoinAllianceTab;

class UISearchAlliance : public engine::Component {
public:
    static constexpr std::size_t kMinSearchLength = 3;

    engine::Ref<engine::widgets::Input> searchInput;
    engine::Ref<engine::widgets::Button> searchButton;
    engine::Ref<engine::widgets::Button> cancelButton;
    engine::Ref<UIJoinAllianceTab> joinAllianceTab;

    void OnSearchButtonClicked();
    void OnCancelButtonClicked();
    void OnSearchTextChanged() { SetUpUI(); }
    void SetUpUI();

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace zolt
