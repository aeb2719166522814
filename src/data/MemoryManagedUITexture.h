// `MemoryManagedUITexture`: shows one of the handler's single pictures on the UI texture of its
// object only while it is shown. When shown, and the texture shows nothing yet, it loads the
// picture of `selectedTexture` through `TextureHandler` and shows it (the adviser also unlocks
// the widget's aspect ratio and takes the picture's own pixel size); a picture that does not load
// writes the warning "texture null". When hidden it clears the shown picture (with
// `clearMainTextureOnDisable`), which lets it go, and with `callGcOnDisable` writes the memory in
// use, measured after a full collection, as "Memory used before: " and "Memory used after: "
// lines. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Texture.h"

#include <string>

namespace zolt {

class MemoryManagedUITexture : public engine::Component {
public:
    enum class TextureLoaded {
        None = 0,
        Onboarding_Chick = 1,
        CityBackgroundUrban = 2,
        CityBackgroundRural = 3,
        QenLogo = 4,
        InviteFriends = 5,
        GiftFriends = 6,
    };

    engine::Ref<engine::widgets::Texture> loadedUITexture;
    TextureLoaded selectedTexture = TextureLoaded::None;
    bool callGcOnDisable = false;
    bool callResourcesUnloadOnDisable = true;  // not read
    bool clearMainTextureOnDisable = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zolt
