// `MemoryManagedUISprite`: shows a picture of a dynamic atlas on the sprite of its object only
// while it is shown. When shown it takes the sprite (and the sprite animation, if any) of its
// object and runs `Setup`: the atlas of `selectedAtlas` is loaded from the resources at the path
// the resolution rule picks (at once, or a frame later with `loadAsync`), its missing material
// texture restored from the raw data asset of the same path, set on the sprite with
// `spriteName`, and retained in `BufferedAssetManager`. When hidden it stops the animation, takes
// the atlas off the sprite and releases it; the last release collects garbage when a user asked.
//
// Each component holds at most one retain: a `Setup` while shown (the battle report sets the
// banner's name and calls it) releases the atlas it replaces, and an asynchronous load still in
// flight when the component is hidden is dropped, so every show is matched by one release.
// Missing parts write a warning and leave the sprite empty; nothing is retried. Main thread only.
#pragma once

#include "data/DynamicAtlases.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteAnimation.h"

#include <memory>
#include <string>

namespace zolt {

class MemoryManagedUISprite : public engine::Component {
public:
    engine::Ref<engine::widgets::Sprite> loadedSprite;
    engine::Ref<engine::widgets::SpriteAnimation> spriteAnimation;
    DynamicAtlases::Type selectedAtlas = DynamicAtlases::Type::None;
    std::string spriteName;
    bool loadAsync = false;
    bool playUISpriteAnimation = false;
    bool callGcOnDisable = false;
    bool callUnloadUnusedAssets = true;
    std::string assetPath;  // not read

    void Setup();
    void Load(const std::string& path);
    void LoadNormal(const std::string& path);
    engine::Routine LoadAsync(std::string path);
    void LoadingFinished(std::shared_ptr<const engine::widgets::Atlas> atl);
    void PlayAnimation();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Steps 2 and 3 of a load, shared by both ways: the material, the sprite, then the finish.
    void Show(std::shared_ptr<engine::widgets::Atlas> atlas);
    void LetGo();

    std::shared_ptr<const engine::widgets::Atlas> retained_;
    engine::RoutineHandle loading_;
};

}  // namespace zolt
