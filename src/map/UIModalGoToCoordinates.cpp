/*
 * Takes typed text to a map jump in stages, each of which can end it: parse the three inputs,
 * check that the kingdom exists, centre the map, then close the windows and show the notice. One
 * strict number parser serves both the cap applied while typing and the final read, so both agree
 * on what counts as a number.
 */
#include "map/UIModalGoToCoordinates.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "engine/GameObject.h"
#include "engine/widgets/Markup.h"
#include "map/KingdomGridHandler.h"
#include "map/KingdomsHandler.h"
#include "map/MapHooks.h"
#include "map/UICoordinatesNotification.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindow.h"

#include <charconv>
#include <string>

namespace zolt {

namespace {

std::string Replace(std::string text, std::string_view what, std::string_view with) {
    // The search resumes behind the inserted text, so a replacement that contains `what` is not
    // replaced again. `what` must hold at least one character, since an empty one is found at
    // every position.
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

}  // namespace

std::optional<std::int32_t> UIModalGoToCoordinates::ReadNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `from_chars` stops at the first character it cannot use and still reports success, so "12a"
    // would pass as 12 without the check on `end`. It also accepts a minus sign, which is why
    // negative values are refused here.
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

void UIModalGoToCoordinates::OnEnable() {
    for (auto* input : {xInput.get(), yInput.get()})
        if (input) input->SetValue("");
    if (kingdomInput) {
        // Without a user the input starts at 0.
        const User* user = Game::Instance().User.get();
        kingdomInput->SetValue(std::to_string(user ? user->DisplayKingdomId() : 0));
    }
    if (errorOutput) errorOutput->SetText("");
}

void UIModalGoToCoordinates::CheckMaxCoordinate(std::string_view value) {
    engine::widgets::Input* input = engine::widgets::Input::current();
    if (!input) return;
    const std::int32_t limit = input == xInput.get() ? kMaxX : kMaxY;
    if (value.empty()) return;
    // Digits past what fits are above any limit too.
    const std::optional<std::int32_t> number = ReadNumber(value);
    const bool digitsOnly = value.find_first_not_of("0123456789") == std::string_view::npos;
    // In the x input "600" becomes "511". "99999999999" does not fit 32 bits and gives no number,
    // but being all digits it is capped too; "12a" is neither and stays as typed.
    if ((number && *number > limit) || (!number && digitsOnly))
        input->SetValue(std::to_string(limit));
}

void UIModalGoToCoordinates::GoToCoordinates() {
    const auto read = [](const engine::Ref<engine::widgets::Input>& input) {
        return input ? ReadNumber(engine::widgets::StripSymbols(input->value()))
                     : std::optional<std::int32_t>{};
    };
    const auto x = read(xInput), y = read(yInput), k = read(kingdomInput);
    if (!x || !y || !k) {
        if (errorOutput) errorOutput->SetText(ScriptLocalization::EnterValidCoordinates());
        return;
    }
    GameManager* hub = GameManager::Instance();
    // -1 marks a kingdom number without a real kingdom behind it; this ends the jump before the
    // map or the windows change.
    if (KingdomsHandler::GetRealKingdomId(*k) == -1) {
        if (hub)
            hub->ShowGeneralModal(
                Replace(ScriptLocalization::KvkGoToKingdomButton(), "{KINGDOM_NUMBER}", ""), "",
                ScriptLocalization::TeleportToNonExistentKingdomErrorMessage(), true);
        return;
    }
    if (errorOutput) errorOutput->SetText("");
    // Each map mode has its own way to centre; the 3D one goes through a hook that is called only
    // when set.
    if (GameManager::ViewMapMode == ViewMapMode::Normal2D) {
        if (KingdomGridHandler* grid = KingdomGridHandler::Instance())
            grid->CenterGridPosition(*x, *y, *k);
    } else if (MapHooks::CenterGridPosition3D) {
        MapHooks::CenterGridPosition3D(*x, *y, *k);
    }
    UIWindow::ShowClean(nullptr, true);
    if (coordinatesNotification)
        coordinatesNotification->ShowCoordinatesNotification(std::to_string(*k), std::to_string(*x),
                                                             std::to_string(*y));
}

}  // namespace zolt
