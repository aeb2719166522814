// `VectorLine`: the vector-line facility, headless: a named line of points drawn with a colour,
// a material (its render queue and texture scale and offset lay the dashes), a width in pixels
// and a layer, either as separate two-point segments (`Discrete`) or as one joined line
// (`Continuous`). It keeps what the drawing would use, which tests read. A line set up on an
// object (`ObjectSetup`) is drawn in that object's space and goes with it: once the object is
// destroyed the line draws nothing. `SetCamera3D` switches the whole facility to drawing its lines
// in the world rather than on the screen. Points are set in place: changing them allocates
// nothing once the line holds that many. Main thread only.
#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Renderer.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace zolt::engine {

class VectorLine {
public:
    enum class LineType { Continuous, Discrete };
    enum class Visibility { Dynamic, Always };
    enum class Brightness { Fog, None };

    VectorLine(std::string name, std::vector<Vector3> points, std::shared_ptr<Material> material,
               float width, LineType type);

    const std::string& name() const { return name_; }
    const std::vector<Vector3>& points3() const { return points_; }
    // Copies `points` over the line's own (resized when the count differs).
    void SetPoints(std::span<const Vector3> points);

    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    const std::shared_ptr<Material>& material() const { return material_; }
    float lineWidth() const { return width_; }
    LineType lineType() const { return type_; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    bool normals() const { return normals_; }
    void AddNormals() { normals_ = true; }

    // Draws the line in `object`'s space for as long as the object lives.
    void ObjectSetup(GameObject& object, Visibility visibility, Brightness brightness);
    GameObject* drawTransform() const { return drawTransform_.get(); }
    Visibility visibility() const { return visibility_; }
    Brightness brightness() const { return brightness_; }

    static void SetCamera3D() { camera3D_ = true; }
    static bool IsCamera3D() { return camera3D_; }
    // Back to screen drawing (tests).
    static void ResetCamera() { camera3D_ = false; }

private:
    std::string name_;
    std::vector<Vector3> points_;
    std::shared_ptr<Material> material_;
    float width_;
    LineType type_;
    Color color_ = Color::White();
    int layer_ = 0;
    bool normals_ = false;
    Ref<GameObject> drawTransform_;
    Visibility visibility_ = Visibility::Dynamic;
    Brightness brightness_ = Brightness::Fog;
    static inline bool camera3D_ = false;
};

}  // namespace zolt::engine
