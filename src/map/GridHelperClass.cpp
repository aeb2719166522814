/*
 * Measures the screen once, in UI units, and turns it into tile counts for the 2D map. The
 * constructor derives the counts that both window sizes are computed from, and the two
 * out-of-range tests share one rectangle check with a different size. The grid and world
 * conversions are static and need no measured screen.
 */
#include "map/GridHelperClass.h"

#include "data/Constants.h"
#include "engine/App.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/widgets/Root.h"
#include "map/GridMath.h"

#include <cmath>
#include <memory>
#include <optional>

namespace zolt {

namespace {

// Holds the one instance for `Instance` and `Reset`. A reference got from `Instance` dangles after
// `Reset`.
std::unique_ptr<GridHelperClass>& Slot() {
    static std::unique_ptr<GridHelperClass> instance;
    return instance;
}

// The active height of the game scene's UI root, when it has one that lays out in UI units.
std::optional<float> MainRootActiveHeight() {
    if (!engine::App::TryCurrent()) return std::nullopt;
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().rootObjects()) {
        // The first active root with the tag decides; if it has no `Root` component, the search
        // ends without a height.
        if (!root->activeInHierarchy() || root->tag() != Constants::TAG_MAIN_ROOT_UI) continue;
        if (const auto* ui = root->GetComponent<engine::widgets::Root>()) return ui->activeHeight();
        return std::nullopt;
    }
    return std::nullopt;
}

// Tiles of `sprite` units that cover `extent` twice over (the view and its interleaved rows).
std::uint32_t SpritesOver(float extent, float sprite) {
    const float count = std::ceil(extent / sprite);
    // The range test also turns away NaN and infinity, whose cast to an integer would be
    // undefined; such extents give 0 tiles.
    return count > 0 && count < 1e6f ? 2 * static_cast<std::uint32_t>(count) : 0;
}

}  // namespace

GridHelperClass& GridHelperClass::Instance() {
    auto& slot = Slot();
    // The constructor is private, which rules out `std::make_unique` here.
    if (!slot) slot.reset(new GridHelperClass());
    return *slot;
}

void GridHelperClass::Reset() {
    Slot().reset();
}

// Scales pixels to UI units by the root's active height. A 1920 x 1080 screen with active height
// 720 has 2/3 unit per pixel, so 1280 x 720 units: 2 ceil(3.75) = 8 tiles down and 2 ceil(3.33) =
// 8 across. `ScreenSize` has to be set before the counts.
GridHelperClass::GridHelperClass() {
    const float width = static_cast<float>(engine::Device::ScreenWidth());
    const float height = static_cast<float>(engine::Device::ScreenHeight());
    const float activeHeight = MainRootActiveHeight().value_or(height);
    const float units = height > 0 ? activeHeight / height : 1;
    ScreenSize = {units * width, units * height};
    m_NrOfSpritesOnHeight = SpritesOver(ScreenSize.y, m_SpriteSize.y);
    m_NrOfSpritesOnWidth = SpritesOver(ScreenSize.x, m_SpriteSize.x);
}

engine::Vector2 GridHelperClass::GridBufferSize() const {
    // With 8 by 8 tiles this gives 25 by 16, well beyond the 4 by 4 of `GridBoundsSize`.
    return {std::ceil(2.5f * static_cast<float>(m_NrOfSpritesOnWidth)) + 5,
            std::ceil(2.0f * static_cast<float>(m_NrOfSpritesOnHeight))};
}

engine::Vector2 GridHelperClass::GridBoundsSize() const {
    return {static_cast<float>(m_NrOfSpritesOnWidth / 2),
            static_cast<float>(m_NrOfSpritesOnHeight / 2)};
}

engine::Vector3 GridHelperClass::GridToWorld(std::int32_t x, std::int32_t y) {
    return GridToWorld(engine::Vector2{static_cast<float>(x), static_cast<float>(y)});
}

engine::Vector3 GridHelperClass::GridToWorld(engine::Vector2 gridPosition) {
    return {gridPosition.x * (SpriteSize().x / 2), gridPosition.y * (SpriteSize().y / 2), 0};
}

engine::Vector2 GridHelperClass::WorldToGrid(engine::Vector3 worldPosition) {
    // Exact inverse of `GridToWorld`: grid (3, 5) is world (576, 480), and that divides back to
    // (3, 5).
    return {worldPosition.x / (SpriteSize().x / 2), worldPosition.y / (SpriteSize().y / 2)};
}

bool GridHelperClass::IsOutOfBounds(engine::Vector3 current, engine::Vector2 reference) const {
    return IsOutOf(current, reference, GridBoundsSize());
}

bool GridHelperClass::IsOutOfBuffer(engine::Vector3 current, engine::Vector2 reference) const {
    return IsOutOf(current, reference, GridBufferSize());
}

// Builds the rectangle in grid units, half of `size` to each side of the reference, and compares
// in world units. Around (100, 100) with size 4 by 4 the corners are grid (98, 102) and (102, 98),
// so x may run from 18816 to 19584 and y from 9408 to 9792. World y grows upward, and a point on
// an edge still counts as inside.
bool GridHelperClass::IsOutOf(engine::Vector3 current, engine::Vector2 reference,
                              engine::Vector2 size) const {
    const engine::Vector3 topLeft = GridToWorld(map::Truncate(reference.x - size.x / 2),
                                                map::Truncate(reference.y + size.y / 2));
    const engine::Vector3 bottomRight = GridToWorld(map::Truncate(reference.x + size.x / 2),
                                                    map::Truncate(reference.y - size.y / 2));
    return current.y > topLeft.y || current.x < topLeft.x || current.x > bottomRight.x ||
           current.y < bottomRight.y;
}

}  // namespace zolt
