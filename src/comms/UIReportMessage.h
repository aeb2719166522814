// `UIReportMessage`: one row of the report list: an inbox row with the battle result label, shown
// on battle, monster and fort rows. Main thread only.
#pragma once

#include "comms/UIInboxMessage.h"

namespace zolt {

class UIReportMessage : public UIInboxMessage {
public:
    engine::Ref<engine::widgets::Label> attackStatus;
};

}  // namespace zolt
