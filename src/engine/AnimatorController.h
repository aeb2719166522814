// `AnimatorController`: the states an animator plays (Animator.h), read from the JSON that content
// bundles carry:
//   {"name": "Plane", "defaultState": "Idle", "parameters": {"buildingType": 0},
//    "states": [{"name": "Plane_V_Loop", "length": 1.5, "loop": true,
//                "events": [{"function": "OnFireEvent", "time": 0.25}],
//                "transitions": [{"trigger": "Land", "to": "Plane_Land"}], "next": "Idle"}]}
// Every key is optional but the states' names; the default state is the first one when unnamed
// or unknown; a state's length defaults to 1 s and its looping to on. A state without a name, an
// event without a function, a transition without a trigger or a target, and numbers that do not
// read are skipped with a log line. A transition leaves its state when its trigger is set; `next`
// is the state a state that does not loop goes on to at its end. What is not
// an object at all gives no controller. A controller is immutable once read and shared by the
// animators that play it; any thread may read one.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zolt::engine {

class Json;

struct AnimationEvent {
    std::string function;  // the receivers' event name
    float time = 0;        // seconds into the state
};

struct AnimatorTransition {
    std::string trigger;  // the trigger parameter that starts it
    std::string to;       // the state it enters
};

struct AnimatorState {
    std::string name;
    float length = 1;
    bool loop = true;
    std::vector<AnimationEvent> events;             // by time
    std::vector<AnimatorTransition> transitions{};  // the first whose trigger is set is taken
    std::string next{};  // entered at the end of a state that does not loop; "" stays at its end
};

class AnimatorController {
public:
    std::string name;
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::map<std::string, int, std::less<>> parameters;  // integer parameters and their defaults

    const AnimatorState* FindState(std::string_view stateName) const;
    const AnimatorState* DefaultState() const;

    // Null (with a log line naming `what`) when `json` is not an object.
    static std::shared_ptr<const AnimatorController> FromJson(const Json& json,
                                                              std::string_view what);
};

}  // namespace zolt::engine
