// `MarchLine`: the dashed line of one 2D march, from its start to its target, on a child of the
// march object. The line is made on the first `SetLine` (a copy of `lineMaterial` drawn after the
// map's sprites, its colour fixed from that march's kind) and only moved afterwards: later calls
// set its two points and how often the dash repeats (once per 40 world units). Every frame the
// dashes flow one step along the line (the material's texture offset, per frame). Main thread.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Renderer.h"
#include "engine/VectorLine.h"
#include "marches/March.h"

#include <memory>
#include <string_view>

namespace zolt {

class MarchLine : public engine::Component {
public:
    static constexpr std::string_view kLineName = "Linie";
    static constexpr std::string_view kLayerName = "Kingdom View";
    static constexpr int kRenderQueue = 3410;
    static constexpr float kWidth = 8;
    static constexpr float kWorldUnitsPerDash = 40;
    static constexpr float kOffsetPerFrame = -0.05f;

    std::shared_ptr<engine::Material> lineMaterial = std::make_shared<engine::Material>();
    engine::Color defaultColor{1, 0, 0, 1};
    engine::Color gatherColor{1, 0.92156863f, 0.015686275f, 1};
    engine::Color tradeColor{0, 1, 1, 1};
    engine::Color reinforceColor{0.1254902f, 0.45882353f, 1, 1};
    engine::Color rallyColor{1, 0.2901961f, 0.1254902f, 1};
    engine::Color returningAttackColor{1, 0, 0, 1};
    std::unique_ptr<engine::VectorLine> line;
    std::shared_ptr<engine::Material> worldMapMaterial;

    // Grid positions; the line's object is moved to the start.
    void SetLine(engine::Vector2 startCoord, engine::Vector2 finishCoord, March::Type marchType);
    // The colour a line of that kind is made with.
    engine::Color ColorOf(March::Type marchType) const;

protected:
    void Update() override;
};

}  // namespace zolt
