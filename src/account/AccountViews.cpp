/*
 * Switches the screens inside a link modal and turns the kingdom id of a link reply into text for
 * a label.
 */
#include "account/AccountViews.h"

#include "core/GameManager.h"
#include "engine/Log.h"
#include "engine/widgets/Markup.h"
#include "map/KingdomsHandler.h"
#include "ui/UIComponents.h"
#include "ui/UIModal.h"

#include <charconv>

namespace zolt::accountviews {

void ShowScreen(engine::GameObject& modal, std::initializer_list<engine::GameObject*> screens,
                engine::GameObject* wanted) {
    GameManager* hub = GameManager::Instance();
    if (hub && hub->uiComponents && hub->uiComponents->uiModalHolder)
        hub->uiComponents->uiModalHolder->SetActive(true);
    // Screens are switched before the modal is shown, so it opens on the wanted one. Null entries
    // are skipped, and a null `wanted` turns every listed screen off.
    for (engine::GameObject* screen : screens)
        if (screen) screen->SetActive(screen == wanted);
    if (!modal.activeSelf()) UIModal::Show(&modal, 0, true);
}

std::string OtherKingdomName(const std::string& realId) {
    if (realId.empty()) return {};
    std::int32_t id = 0;
    const auto [end, ec] = std::from_chars(realId.data(), realId.data() + realId.size(), id);
    // The whole text has to be a number: "12" passes, while "12a" stops early at the "a" and a
    // value beyond 32 bits sets `ec`. Such text is escaped so the label does not read it as
    // markup.
    if (ec != std::errc() || end != realId.data() + realId.size()) {
        engine::Log::Warning("Account link: the other account's kingdom is no kingdom id");
        return engine::widgets::EscapeSymbols(realId);
    }
    return KingdomsHandler::GetDisplayKingdomName(id);
}

}  // namespace zolt::accountviews
