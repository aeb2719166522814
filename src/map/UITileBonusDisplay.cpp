#include "map/UITileBonusDisplay.h"

#include "core/Game.h"
#include "core/User.h"
#include "map/KingdomGridHandler.h"
#include "map/TileWindowSupport.h"
#include "map/TileWindowWidgets.h"
#include "map/UILandmarkTileModal.h"

#include <string>

namespace zolt {

void UITileBonusDisplay::OnEnable() {
    // Hidden until the castle's landmark is known. (Hiding them as the display hides would touch
    // a tree being destroyed with the scene; the hidden display hides them anyway.)
    TileWindowSupport::SetActive(displayElements, false);
    const User* user = Game::Instance().User.get();
    if (!user) return;
    StartRoutine(Refresh({static_cast<float>(user->X()), static_cast<float>(user->Y())}));
}

engine::Routine UITileBonusDisplay::Refresh(engine::Vector2 castle) {
    co_await engine::EndOfFrame();
    const auto landmark = KingdomGridHandler::GetClosestLandmark(castle);
    const std::string text =
        landmark ? UILandmarkTileModal::GetLandmarkTileBonus(*landmark) : std::string();
    TileWindowSupport::SetText(bonus, text);
    TileWindowSupport::SetActive(displayElements, landmark.has_value());
}

UITileBonusDisplay& UITileBonusDisplay::Build(engine::GameObject& parent) {
    engine::GameObject& object = parent.AddChild("Tile Bonus Display");
    auto* display = object.AddComponent<UITileBonusDisplay>();
    engine::GameObject& elements = tilewidgets::At(object, "Display Elements", 0, 0);
    WidgetOn<engine::widgets::Sprite>(elements, 320, 44, 8).SetSpriteName("bonus_bg");
    display->bonus = &tilewidgets::LabelAt(elements, "Bonus", 0, 0, 300);
    elements.SetActive(false);
    display->displayElements = &elements;
    return *display;
}

}  // namespace zolt
