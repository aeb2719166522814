// `ReportDetailsScene`: the report details view built in code in place of the scene editor: the
// header (title, subtitle, the map, copy and delete buttons), the holder of the per-kind panels,
// and the elements of each panel bound to the view's panel holders. Main thread only.
#pragma once

namespace zolt {

class GameManager;
class UIReportDetails;

class ReportDetailsScene {
public:
    // The view on a window of its own; null without a window holder.
    static UIReportDetails* Build(GameManager& hub);
};

}  // namespace zolt
