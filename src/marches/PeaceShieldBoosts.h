// The peace shield as the client's own copy holds it while a hostile start is on its way: the
// shield boosts are taken out of `Game.ActiveBoosts` before the request goes (the server ends the
// shield when it accepts the start) and put back when the start is refused, since the server
// then still holds the shield. Main thread, like the model.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace zolt {

class Booster;

class PeaceShieldBoosts {
public:
    using Boosts = std::vector<std::shared_ptr<Booster>>;

    // A peace-shield boost with time left is in `Game.ActiveBoosts`.
    static bool IsActive();

    // Takes every peace-shield boost out of `Game.ActiveBoosts` and hands them back.
    static Boosts Drop();
    // Puts the dropped boosts back, except one whose name a newer boost has taken meanwhile; one
    // log line naming `what` (the refused start) when there was any.
    static void Restore(const Boosts& dropped, std::string_view what);
};

}  // namespace zolt
