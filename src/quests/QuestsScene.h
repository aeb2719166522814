// `QuestsScene`: what the quest windows add to the game scene: the quests window
// (`UIEmpireQuests` on the window "EmpireQuests") with its page buttons and its five pages (the
// city quests page, filled by the city quests list; the daily, alliance and VIP quest
// windows; the daily tasks with their chest strip), and the quest details window
// (`UIQuestDetails` on "QuestDetails"). The quests window opens on its city page. Main thread
// only.
#pragma once

namespace zolt {

class GameManager;

class QuestsScene {
public:
    static void Build(GameManager& hub);
};

}  // namespace zolt
