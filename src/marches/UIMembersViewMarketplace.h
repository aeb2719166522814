// `UIMembersViewMarketplace`: the marketplace's list of the alliance's members to send resources
// to. Shown, it asks for the member list and lists the reply: higher ranks first, within a rank
// the stronger first, the player left out; a tap opens the send-resources window for that member.
// It listens for member lists only while shown. Main thread.
#pragma once

#include "alliance/AllianceMember.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"

#include <vector>

namespace zolt {

class UIMembersViewMarketplace : public engine::Component {
public:
    engine::Ref<engine::widgets::Grid> grid;
    engine::Ref<engine::widgets::ScrollView> scrollView;

    // The tap of a member row: the send-resources window for the member.
    static void ShowSendResourcesWindow(const AllianceMember& allianceMember);
    // The members as the list shows them.
    static std::vector<AllianceMember> Ordered(const std::vector<AllianceMember>& members);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnMembers(const std::vector<AllianceMember>& members);
    engine::Routine IShowMembers(std::vector<AllianceMember> members);
    void RemoveRows();

    engine::RoutineHandle list_{};
};

}  // namespace zolt
