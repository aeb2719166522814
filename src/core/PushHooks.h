// What the hub's push handlers call of the subsystems after it, in slots that those subsystems
// fill when the game starts (or a test fills), so the pushes build, run and are tested before
// they exist. Each slot is named after the operation it stands for. An empty slot does nothing,
// except where its comment names a default. Main thread only: set at start-up, called from the
// handlers and their tasks.
//
// The game-services ids the pushes report to are settings of this client, kept below.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zolt {

namespace engine {
class Json;
}

class PushHooks {
public:
    // --- city
    // The handlers of the training and healing timer pushes, each with the message.
    static inline std::function<void(const engine::Json&)> OnFinishTrainTimer;
    static inline std::function<void(const engine::Json&)> OnRefreshTrainTimer;
    static inline std::function<void(const engine::Json&)> OnRefreshHealTroopsTimer;
    static inline std::function<void(const engine::Json&)> OnFinishHealTroopsTimer;

    // --- marches
    // `UIMarchMenu.UpdateView`, when the marches menu's panel is active.
    static inline std::function<void()> UpdateMarchMenuView;
    // Whether the rally window's panel is the current window (it then removes the members
    // flagged as gone itself). Empty: false.
    static inline std::function<bool()> IsRallyWindowCurrent;

    // --- heroes, alliance, chat
    // `UIChatPreview.SetChatPreview(room)`: the main screen's chat preview on the room (the
    // values of `Game::Chatroom`: 0 alliance, 1 kingdom).
    static inline std::function<void(std::int32_t room)> SetChatPreview;

    // --- account, profile and services
    // `UISelectPlayerSide.UpdateGraphics`: the avatars, the adviser and the city's side flag.
    static inline std::function<void()> UpdateSideGraphics;
    // `UIUserProfile.Redraw`, when the profile window is shown: the name, portrait and hero.
    static inline std::function<void()> RedrawUserProfile;

    // Empties every slot (tests).
    static void Reset();
};

}  // namespace zolt
