/*
 * Scales a sprite to cover an orthographic camera's view, stretching width and height
 * independently.
 */
#include "ui/BGStretch.h"

#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"

namespace zolt {

void BGStretch::Resize() {
    const engine::SpriteRenderer* renderer = GetComponent<engine::SpriteRenderer>();
    const engine::Camera* view = camera.get();
    const double screenWidth = engine::Device::ScreenWidth();
    const double screenHeight = engine::Device::ScreenHeight();
    if (!renderer || !view || screenWidth <= 0 || screenHeight <= 0) return;
    engine::Transform& t = gameObject().transform();
    const engine::Vector3 before = t.localScale();
    // The bounds include the current scale, so measuring at scale one keeps repeated calls from
    // compounding.
    t.SetLocalScale(engine::Vector3::One());
    const engine::Vector3 size = renderer->bounds().size;
    if (size.x == 0 || size.y == 0) {
        t.SetLocalScale(before);
        return;
    }
    // With `orthographicSize` 5 the view is 10 high; on a 1920x1080 screen a 4 by 2 sprite gets
    // 10/1080*1920/4 = 4.44 across and 10/2 = 5 up.
    const double height = 2.0 * static_cast<double>(view->orthographicSize);
    t.SetLocalScale({static_cast<float>(height / screenHeight * screenWidth / size.x),
                     static_cast<float>(height / size.y), 1});
}

}  // namespace zolt
