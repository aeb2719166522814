// `UIManageAllianceInvitesWindow`: the list of the alliance's sent invitations or of the
// applications it received (`isInvitesWindow` picks which), one `UIAllianceInvitesListItem` per
// player in the server's order, under a header with the count out of 20. `Set` empties the list
// and asks for it again; while enabled the window follows `GameManager.UpdateAllianceInvites`,
// whose node is the list (anything but an array is a failed fetch: the empty state, the header
// hidden, the no-entries text left as it was). Each list adds its rows to what `Set` left. It
// fills the hub's reload slots (AllianceHooks) where the scene is built. Fields are set there
// too; main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace zolt {

namespace engine {
class Json;
}

class UIManageAllianceInvitesWindow : public engine::Component {
public:
    // The most invitations (or applications) an alliance holds.
    static constexpr int kListLimit = 20;

    engine::ObjectTemplate rowTemplate;  // one `UIAllianceInvitesListItem`
    engine::Ref<engine::widgets::Grid> grid;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    engine::Ref<engine::GameObject> header;
    engine::Ref<engine::widgets::Label> counterLabel;
    engine::Ref<engine::GameObject> noEntriesContainer;
    engine::Ref<engine::widgets::Label> noEntriesLabel;

    bool isInvitesWindow = false;

    void Set(bool invitesWindow);
    void UpdateView(const engine::Json& node);
    void AddRow(const engine::Json& element);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zolt
