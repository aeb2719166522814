// `UICreateAlliance`: the form that creates an alliance. While the player types it checks the
// name (3 to 20 characters) and the acronym (exactly 3) locally, and half a second after the last
// keystroke asks the server whether each is free; only the last pending check runs. The taken
// flags keep the last answer until a later check answers otherwise (a check not answered counts
// as taken). `Submit` refuses a taken or empty field and sends the creation when the acronym
// has at least 3 characters and the name at most 20, the server deciding the rest. Lengths count
// the characters of the trimmed text. A castle below level 5 is covered by the form's overlay.
// Fields are set where the scene is built; main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace zolt {

class UICreateAlliance : public engine::Component {
public:
    static constexpr std::size_t kMaxNameLength = 20;
    static constexpr std::size_t kMinNameLength = 3;
    static constexpr std::size_t kAcronymLength = 3;
    static constexpr double kCheckDelay = 0.5;  // seconds after the last keystroke
    static constexpr int kCastleLevelToCreate = 5;

    engine::Ref<engine::widgets::Input> allianceName;
    engine::Ref<engine::widgets::Input> allianceAcronym;
    engine::Ref<engine::widgets::Label> nameCharsLeft;
    engine::Ref<engine::widgets::Label> acronymCharsLeft;
    engine::Ref<engine::widgets::Sprite> nameFeedbackIcon;
    engine::Ref<engine::widgets::Label> nameFeedbackLabel;
    engine::Ref<engine::widgets::Sprite> acronymFeedbackIcon;
    engine::Ref<engine::widgets::Label> acronymFeedbackLabel;
    engine::Ref<engine::GameObject> blockingOverlay;

    bool typedNameTaken = false;
    bool typedAcronymTaken = false;

    void AllianceNameChanged();
    void AllianceAcronymChanged();
    void Submit();
    void CheckName();
    void CheckAcronym();
    void OnNameUpdateValidation(bool taken);
    void OnAcronymUpdateValidation(bool taken);
    void GetResponse(engine::JsonPtr failure, bool neverBeenInAlliance);

    // Characters (code points) of a text.
    static std::size_t Length(std::string_view text);
    static std::string Trim(std::string_view text);

protected:
    void OnEnable() override;

private:
    // Typing in a field: its delayed check again from now, its text trimmed, its count shown.
    void Changed(engine::widgets::Input* field, engine::widgets::Label* charsLeft,
                 std::size_t maxLength, const char* check, void (UICreateAlliance::*run)());
};

}  // namespace zolt
