/*
 * Carries the alliance creation form from keystroke to server answer. Each edit goes through
 * `Changed`, which restarts a delayed check; the check tests the text locally and either shows a
 * refusal or asks the hub. The answer lands in a validation method that paints the feedback and
 * stores a taken flag. `Submit` reads those flags before it looks at the text, then sends the
 * creation, and `GetResponse` shows the outcome. Callbacks hold a `Ref` to the form and do nothing
 * once it is gone.
 */
#include "alliance/UICreateAlliance.h"

#include "alliance/AllianceSupport.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "data/Utils.h"
#include "engine/widgets/Markup.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindow.h"

#include <string>
#include <utility>

namespace zolt {

namespace {

using L = ScriptLocalization;

constexpr const char* kRefused = "mark_x";
constexpr const char* kFree = "mark_check";
constexpr const char* kErrorColour = "[D8004CFF]";
constexpr std::int32_t kCastle = 1;

// A null `text` means there is nothing to complain about: the icon still shows, but the label is
// hidden. Otherwise the text is set behind the error colour prefix.
void ShowFeedback(engine::widgets::Sprite* icon, engine::widgets::Label* label, const char* sprite,
                  const std::string* text) {
    if (icon) {
        icon->gameObject().SetActive(true);
        icon->SetSpriteName(sprite);
    }
    if (!label) return;
    label->gameObject().SetActive(text != nullptr);
    if (text) label->SetText(kErrorColour + *text);
}

void Refuse(engine::widgets::Sprite* icon, engine::widgets::Label* label, const std::string& text) {
    ShowFeedback(icon, label, kRefused, &text);
}

void HideFeedback(engine::widgets::Sprite* icon, engine::widgets::Label* label) {
    if (icon) icon->gameObject().SetActive(false);
    if (label) label->gameObject().SetActive(false);
}

std::string TextOf(const engine::widgets::Input* field) {
    return field ? field->value() : std::string();
}

}  // namespace

std::size_t UICreateAlliance::Length(std::string_view text) {
    std::size_t count = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so "é" (C3 A9)
    // counts once: C3 masks to C0, A9 to 80.
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

std::string UICreateAlliance::Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\r\v\f";
    const std::size_t first = text.find_first_not_of(kBlanks);
    // A blank or empty text ends here, since `substr` throws when it starts at npos.
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(kBlanks);
    // For "  ab " `first` is 2 and `last` is 3, so two characters are kept.
    return std::string(text.substr(first, last - first + 1));
}

void UICreateAlliance::OnEnable() {
    if (nameCharsLeft) nameCharsLeft->gameObject().SetActive(false);
    if (acronymCharsLeft) acronymCharsLeft->gameObject().SetActive(false);
    const auto& levels = Game::Instance().m_BuildingsMaxLevel;
    // A castle missing from the map counts as level 0, so the overlay covers the form; level 4
    // covers it too, level 5 does not.
    const auto castle = levels.find(kCastle);
    const int level = castle == levels.end() ? 0 : castle->second;
    if (blockingOverlay) blockingOverlay->SetActive(level < kCastleLevelToCreate);
}

void UICreateAlliance::Changed(engine::widgets::Input* field, engine::widgets::Label* charsLeft,
                               std::size_t maxLength, const char* check,
                               void (UICreateAlliance::*run)()) {
    // The check's name is its key: cancelling it before the new `Invoke` restarts the delay, so a
    // burst of typing ends in one check.
    CancelInvoke(check);
    const engine::Ref<UICreateAlliance> self(this);
    Invoke(
        check,
        [self, run] {
            if (self) (self.get()->*run)();
        },
        kCheckDelay);
    if (!field) return;
    std::string trimmed = Trim(field->value());
    // Written back only when trimming changed something, so a text without outer blanks leaves the
    // field alone.
    if (trimmed != field->value()) field->SetValue(trimmed);
    if (!charsLeft) return;
    charsLeft->gameObject().SetActive(true);
    // Signed, because the text may be longer than the limit: 22 characters against 20 give -2,
    // where an unsigned subtraction would wrap.
    const auto left = static_cast<long long>(maxLength) - static_cast<long long>(Length(trimmed));
    charsLeft->SetText(std::to_string(left) + " " + L::CharsLeft());
}

void UICreateAlliance::AllianceNameChanged() {
    Changed(allianceName.get(), nameCharsLeft.get(), kMaxNameLength, "CheckName",
            &UICreateAlliance::CheckName);
}

void UICreateAlliance::AllianceAcronymChanged() {
    Changed(allianceAcronym.get(), acronymCharsLeft.get(), kAcronymLength, "CheckAcronym",
            &UICreateAlliance::CheckAcronym);
}

void UICreateAlliance::CheckName() {
    const std::string text = TextOf(allianceName.get());
    const std::size_t length = Length(text);
    auto* icon = nameFeedbackIcon.get();
    auto* label = nameFeedbackLabel.get();
    if (!Utils::IsAlphaNumberic(text)) return Refuse(icon, label, L::TextNotAlphaNumeric());
    // An empty name is not called too short; one that gets this far only clears the feedback and
    // is not sent to the server.
    if (length > 0 && length < kMinNameLength) return Refuse(icon, label, L::TextTooShort());
    if (length > kMaxNameLength) return Refuse(icon, label, L::TextTooLong());
    HideFeedback(icon, label);
    GameManager* hub = GameManager::Instance();
    if (text.empty() || !hub) return;
    const engine::Ref<UICreateAlliance> self(this);
    hub->CheckAllianceName(text, [self](bool taken) {
        if (self) self->OnNameUpdateValidation(taken);
    });
}

void UICreateAlliance::CheckAcronym() {
    const std::string text = TextOf(allianceAcronym.get());
    const std::size_t length = Length(text);
    auto* icon = acronymFeedbackIcon.get();
    auto* label = acronymFeedbackLabel.get();
    if (!Utils::IsAlphaNumberic(text)) return Refuse(icon, label, L::TextNotAlphaNumeric());
    // An empty acronym that reaches this test is refused as too short, unlike an empty name.
    if (length != kAcronymLength)
        return Refuse(icon, label, length > kAcronymLength ? L::TextTooLong() : L::TextTooShort());
    HideFeedback(icon, label);
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    const engine::Ref<UICreateAlliance> self(this);
    hub->CheckAllianceAcronym(text, [self](bool taken) {
        if (self) self->OnAcronymUpdateValidation(taken);
    });
}

void UICreateAlliance::OnNameUpdateValidation(bool taken) {
    const std::string text = L::AllianceNameTaken();
    ShowFeedback(nameFeedbackIcon.get(), nameFeedbackLabel.get(), taken ? kRefused : kFree,
                 taken ? &text : nullptr);
    // Only a server answer writes this flag; a local refusal in `CheckName` leaves it as it was.
    typedNameTaken = taken;
}

void UICreateAlliance::OnAcronymUpdateValidation(bool taken) {
    const std::string text = L::AllianceAcronymTaken();
    ShowFeedback(acronymFeedbackIcon.get(), acronymFeedbackLabel.get(), taken ? kRefused : kFree,
                 taken ? &text : nullptr);
    typedAcronymTaken = taken;
}

void UICreateAlliance::Submit() {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    const auto dialog = [hub](const std::string& title, const std::string& text) {
        hub->ShowGeneralModal(title, "", text, true);
    };
    // The flags come first, so a taken acronym or name is reported even when a field has since
    // been emptied.
    if (typedAcronymTaken) return dialog(L::Alliance(), L::AllianceAcronymTaken());
    if (typedNameTaken) return dialog(L::Alliance(), L::AllianceNameTaken());
    const std::string name = Trim(TextOf(allianceName.get()));
    const std::string acronym = Trim(TextOf(allianceAcronym.get()));
    if (name.empty() || acronym.empty()) return dialog(L::Alliance(), L::FieldIsEmpty());
    if (Length(acronym) >= kAcronymLength && Length(name) <= kMaxNameLength &&
        Utils::IsAlphaNumberic(name) && Utils::IsAlphaNumberic(acronym)) {
        const engine::Ref<UICreateAlliance> self(this);
        hub->CreateAlliance(name, acronym, [self](engine::JsonPtr failure, bool neverBeen) {
            if (self) self->GetResponse(std::move(failure), neverBeen);
        });
        return;
    }
    dialog(L::AllianceCreationFailed(), L::PleaseFillFieldsAcordingly());
}

void UICreateAlliance::GetResponse(engine::JsonPtr failure, bool neverBeenInAlliance) {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    // A non-null `failure` ends here, before `ShowClean`, so the player's text stays in the
    // fields.
    if (failure) {
        hub->ShowGeneralModal(L::Alliance(), "", L::AllianceCreationFailed(), true);
        return;
    }
    if (neverBeenInAlliance) {
        alliance::ShowFreeGoldNotice(*hub, L::Alliance());
    } else {
        // Built from the fields as they stand when the answer arrives, then escaped as a whole, so
        // the angle brackets show as written too.
        const std::string title =
            "<" + TextOf(allianceAcronym.get()) + ">" + TextOf(allianceName.get());
        hub->ShowGeneralModal(L::Alliance(), engine::widgets::EscapeSymbols(title),
                              L::AllianceCreationSuccesful(), true);
    }
    UIWindow::ShowClean(nullptr, false);
}

}  // namespace zolt
