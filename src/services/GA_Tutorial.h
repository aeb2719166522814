// `GA_Tutorial`: the step log of the training and research tutorials, an action of their graphs:
// every run reports the step (to the analytics' city-view hook, and to the server with the
// tutorial type shown last) and finishes at once. It stores nothing. Main thread only.
#pragma once

#include "engine/Fsm.h"

#include <cstdint>
#include <string>

namespace zolt {

class GA_Tutorial : public engine::FsmAction {
public:
    GA_Tutorial() = default;
    GA_Tutorial(std::string name, std::int32_t number)
        : stepName(std::move(name)), stepNumber(number) {}

    std::string stepName;
    std::int32_t stepNumber = 0;

protected:
    void OnEnter() override;
};

}  // namespace zolt
