/*
 * Draws a march as a line between two grid positions and makes its dashes flow. SetLine turns both
 * positions into world space, puts the object on the first and gives the line points relative to
 * it. The line and its own material are built on the first call and reused by later ones. Update
 * shifts that material's texture and does nothing until SetLine has made the line.
 */
#include "marches/MarchLine.h"

#include "data/UtilsHooks.h"
#include "engine/GameObject.h"
#include "map/GridHelperClass.h"

#include <array>
#include <cmath>
#include <string>

namespace zolt {

using engine::Vector3;

engine::Color MarchLine::ColorOf(March::Type marchType) const {
    switch (marchType) {
        case March::Type::Return:
        case March::Type::Gather:
            return gatherColor;
        case March::Type::ReturningAttack:
            return returningAttackColor;
        case March::Type::Trade:
        case March::Type::ReturningTrade:
            return tradeColor;
        case March::Type::Reinforce:
        case March::Type::ReturningReinforce:
        case March::Type::RallyJoin:
            return reinforceColor;
        case March::Type::Rally:
            return rallyColor;
        default:
            return defaultColor;
    }
}

void MarchLine::SetLine(engine::Vector2 startCoord, engine::Vector2 finishCoord,
                        March::Type marchType) {
    const Vector3 s = GridHelperClass::GridToWorld(startCoord);
    const Vector3 f = GridHelperClass::GridToWorld(finishCoord);
    gameObject().transform().SetLocalPosition(s);
    // The points are relative to the object, which now stands at the start: from world (100, 50)
    // to (400, 450) they are (0, 0) and (300, 400).
    const std::array<Vector3, 2> points = {Vector3{0, 0, 0}, f - s};
    if (!line) {
        // Each march draws with its own copy, so that its dashes flow and repeat on their own.
        lineMaterial = std::make_shared<engine::Material>(
            lineMaterial ? *lineMaterial : engine::Material{});
        lineMaterial->renderQueue = kRenderQueue;
        line = std::make_unique<engine::VectorLine>(
            std::string(kLineName), std::vector<Vector3>(points.begin(), points.end()),
            lineMaterial, kWidth, engine::VectorLine::LineType::Discrete);
        line->SetColor(ColorOf(marchType));
        line->AddNormals();
        engine::VectorLine::SetCamera3D();
        if (const int layer = UtilsHooks::LayerIndex(kLayerName); layer >= 0)
            line->SetLayer(layer);
    }
    line->SetPoints(points);
    lineMaterial->mainTextureScale = {(f - s).Magnitude() / kWorldUnitsPerDash, 1};
    line->ObjectSetup(gameObject(), engine::VectorLine::Visibility::Always,
                      engine::VectorLine::Brightness::None);
}

void MarchLine::Update() {
    if (!line) return;
    // One texture repeat is one dash: wrapping keeps the offset precise on a long march.
    float& offset = lineMaterial->mainTextureOffset.x;
    // std::fmod keeps the sign, so from 0 the offset falls by 0.05 a frame towards -1 and wraps
    // after about 20 frames.
    offset = std::fmod(offset + kOffsetPerFrame, 1.0f);
}

}  // namespace zolt
