// The five detail containers of a 3D tile's canvas: a castle's flag, owner and level, a resource's
// level, a gathering's indicator and level, a monster's name and level, a wonder's flag and
// holder. Setting one shows it (the gathering's keeps its visibility); each clears itself (and,
// but the gathering's, hides) when reset, and resets when disabled. Texts are set as given: the
// tile escapes what players wrote before the labels read their markup. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "map/GatherOwnerScriptableObject.h"

#include <string>
#include <string_view>

namespace zolt::AR {

class DetailsContainer : public engine::Component {
public:
    virtual void Reset() = 0;

protected:
    void OnDisable() override { Reset(); }
    static void SetText(const engine::Ref<engine::widgets::Label>& label, std::string text);
    static void SetImage(const engine::Ref<engine::widgets::Sprite>& image,
                         const std::optional<std::string>& sprite);
    void Show(bool shown);
};

class CastleDetailsContainer : public DetailsContainer {
public:
    static constexpr engine::Color kOwnBase{0, 1, 0, 1};
    static constexpr engine::Color kOutlander{1, 0, 0, 1};

    engine::Ref<engine::widgets::Sprite> flagImage;
    engine::Ref<engine::widgets::Label> playerName;
    engine::Ref<engine::widgets::Label> playerLevel;

    // The name green for the player's own castle, else red for an outlander, else white.
    void SetPlayerDetails(std::string_view countryCode, std::string name, std::string level,
                          bool ownBase, bool outlander);
    void Reset() override;
};

class ResourcePointDetailsContainer : public DetailsContainer {
public:
    engine::Ref<engine::widgets::Label> level;

    void SetResourcePointDetails(std::string levelText);
    void Reset() override;
};

class GatheringResourceDetailsContainer : public DetailsContainer {
public:
    engine::Ref<engine::widgets::Sprite> gatherIndicator;
    engine::Ref<engine::widgets::Label> level;

    void SetDetails(GatherOwner owner, std::string levelText);
    void Reset() override;
};

class MonsterDetailsContainer : public DetailsContainer {
public:
    engine::Ref<engine::widgets::Label> monsterName;
    engine::Ref<engine::widgets::Label> level;

    void SetMonsterDetails(std::string name, std::string levelText);
    void Reset() override;
};

class WonderDetailsContainer : public DetailsContainer {
public:
    engine::Ref<engine::widgets::Sprite> flagImage;
    engine::Ref<engine::widgets::Label> details;

    void SetWonderDetails(std::string_view countryCode, std::string text);
    void Reset() override;
};

}  // namespace zolt::AR
