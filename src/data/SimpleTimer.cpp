/*
 * Ticks once a second through a routine that runs on a component the timer does not own, so both
 * starting and stopping first check that the component still exists.
 */
#include "data/SimpleTimer.h"

#include "engine/App.h"
#include "engine/Log.h"

namespace zolt {

SimpleTimer::SimpleTimer() : runner_(engine::Component::FindObjectOfType<engine::Component>()) {}

SimpleTimer::~SimpleTimer() {
    Stop();
}

bool SimpleTimer::Start() {
    // Ending the old routine first keeps two loops from advancing `Seconds` together.
    Stop();
    engine::Component* runner = runner_.get();
    if (!runner) {
        engine::Log::Error("SimpleTimer has no active component to run on");
        return false;
    }
    routine_ = runner->StartRoutine(Count(this));
    return static_cast<bool>(routine_);
}

void SimpleTimer::Stop() {
    if (engine::Component* runner = runner_.get(); runner && routine_)
        runner->StopRoutine(routine_);
    routine_ = {};
}

engine::Routine SimpleTimer::Count(SimpleTimer* timer) {
    for (;;) {
        ++timer->Seconds;
        if (timer->Elapsed) timer->Elapsed();
        co_await engine::Seconds(1);
    }
}

}  // namespace zolt
