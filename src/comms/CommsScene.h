// `CommsScene`: the mail window's report tab and report details view, built in code in place of
// the scene editor: the tab's six row templates, its grid, scroll view and empty-list
// placeholder, and the details view the rows open. Called once where the game scene is built;
// the panels it needs are made when the scene has none. Main thread only.
#pragma once

namespace zolt {

class GameManager;

class CommsScene {
public:
    static void Build(GameManager& hub);
};

}  // namespace zolt
