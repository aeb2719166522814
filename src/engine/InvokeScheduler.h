// The App's table of delayed and repeating calls made with `Component::Invoke` and
// `Component::InvokeRepeating`. Main thread only. Each frame, after the routine step, every call
// that is due on engine (scaled) time runs, earliest first; a repeating one runs at most once per
// frame and keeps its phase unless a frame skipped a whole interval. An invoke is tied to its
// component's life, not to its enabled state: it keeps running while the object is hidden and ends
// when the component is destroyed or the call is cancelled. Cost is linear in pending invokes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zolt::engine {

class Clock;
class Component;

class InvokeScheduler {
public:
    explicit InvokeScheduler(const Clock& clock) : clock_(clock) {}

    // interval <= 0 makes a single call.
    void Add(Component* owner, std::string name, std::function<void()> call, double delay,
             double interval);
    void Cancel(Component* owner);
    void Cancel(Component* owner, std::string_view name);
    bool IsInvoking(const Component* owner) const;
    bool IsInvoking(const Component* owner, std::string_view name) const;

    void RunDue();
    void Compact();

private:
    struct Entry {
        std::uint64_t id;
        Component* owner;
        std::string name;
        std::function<void()> call;
        double due;
        double interval;
        bool cancelled = false;
    };

    const Clock& clock_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 0;
};

}  // namespace zolt::engine
