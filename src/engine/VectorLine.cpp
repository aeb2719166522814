/*
 * Stores a line's points, material and drawing options for later reading.
 */
#include "engine/VectorLine.h"

#include <algorithm>
#include <utility>

namespace zolt::engine {

// A null material is replaced by a new one of the line's own.
VectorLine::VectorLine(std::string name, std::vector<Vector3> points,
                       std::shared_ptr<Material> material, float width, LineType type)
    : name_(std::move(name)),
      points_(std::move(points)),
      material_(material ? std::move(material) : std::make_shared<Material>()),
      width_(width),
      type_(type) {}

// Shrinking keeps the capacity, so growing back to an earlier count does not allocate.
void VectorLine::SetPoints(std::span<const Vector3> points) {
    if (points.size() != points_.size()) points_.resize(points.size());
    std::copy(points.begin(), points.end(), points_.begin());
}

void VectorLine::ObjectSetup(GameObject& object, Visibility visibility, Brightness brightness) {
    drawTransform_ = &object;
    visibility_ = visibility;
    brightness_ = brightness;
}

}  // namespace zolt::engine
