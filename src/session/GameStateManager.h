// `GameStateManager`: a start-scene placeholder holding a state machine over `States`, entered in
// `StartGame`, whose entry does nothing; and `StartUp`, an empty start-scene component. Neither
// drives anything. Main thread.
#pragma once

#include "data/ZOLT/Singleton.h"
#include "engine/StateMachine.h"

namespace zolt {

class GameStateManager : public ZOLT::Singleton<GameStateManager> {
public:
    enum class States { StartGame = 0, Init = 1 };

    const engine::StateMachine<States>& machine() const { return machine_; }

protected:
    void Awake() override {
        ZOLT::Singleton<GameStateManager>::Awake();
        if (!IsRegistered()) return;
        machine_.Configure(States::StartGame, [] {});
        machine_.ChangeState(States::StartGame);
    }

private:
    engine::StateMachine<States> machine_;
};

class StartUp : public engine::Component {};

}  // namespace zolt
