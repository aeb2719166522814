// `UIWonder`: the wonder window, opened from the wonder's tile window: the king of the selected
// wonder (avatar, "<acronym>name" from the holder of the King title, the King title's bonuses and
// a button to the king's castle) or the no-king label, and one row per other title with its
// holder. Shown, it fetches the holders for the wonder's kingdom and rebuilds on
// `UpdateWonderTitles`. The reinforcements button shows only for a wonder with a king that the
// player's alliance holds. A wonder with a king whose title 1 has no holder in the reply shows the
// translated `TheKing` alone. Main thread only; the widgets are set by the scene and may be
// absent.
#pragma once

#include "alliance/UIWonderTitleList.h"

#include <cstdint>

namespace zolt {

namespace engine::widgets {
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace engine::widgets

class WonderCacheResource;

class UIWonder : public UIWonderTitleList {
public:
    engine::Ref<engine::GameObject> kingHolder;
    engine::Ref<engine::widgets::Label> noKingLabel;
    engine::Ref<engine::widgets::Sprite> kingAvatar;
    engine::Ref<engine::widgets::Label> kingNameLabel;
    engine::Ref<engine::widgets::Label> kingBonusLabel;
    engine::Ref<engine::widgets::Button> kingButton;
    engine::Ref<engine::widgets::Button> reinforcementsButton;
    engine::Ref<engine::widgets::Widget> informationButton;

    // The king's castle, as the king button goes there (displayed kingdom number).
    std::int32_t KingX = 0;
    std::int32_t KingY = 0;
    std::int32_t KingK = 0;

    void ShowKingOnMap();
    void ShowReinforcements();

protected:
    void Start() override;
    void OnShown() override;
    engine::Routine Rebuild() override;

private:
    void SetupVisuals(const WonderCacheResource* wonder);
    void SetViewData(const WonderCacheResource& wonder);
};

}  // namespace zolt
