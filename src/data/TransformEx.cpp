/*
 * Empties a node of its children, and maps points between a node's space and the world by rotation
 * and translation alone. The two mappings are inverses: one rotates and then adds the position,
 * the other subtracts the position and then rotates back.
 */
#include "data/TransformEx.h"

#include <vector>

#include "engine/GameObject.h"

namespace zolt {

engine::GameObject& TransformEx::Clear(engine::GameObject& node) {
    // Detaching shrinks the node's child list, so walking that list by index while detaching would
    // skip children.
    std::vector<engine::Ref<engine::GameObject>> children;
    children.reserve(node.childCount());
    for (std::size_t i = 0; i < node.childCount(); ++i) children.emplace_back(node.GetChild(i));
    for (auto& ref : children) {
        engine::GameObject* child = ref.get();
        // A child may have been destroyed while an earlier one was handled; its reference then
        // reads as null.
        if (!child) continue;
        child->SetParent(nullptr);
        engine::Object::Destroy(child);
    }
    return node;
}

engine::Vector3 TransformEx::TransformPointUnscaled(const engine::GameObject& node,
                                                    engine::Vector3 point) {
    const engine::Transform& t = node.transform();
    // An unrotated node at (10, 0, 0) maps (1, 2, 3) to (11, 2, 3), whatever its scale.
    return t.position() + t.TransformDirection(point);
}

engine::Vector3 TransformEx::InverseTransformPointUnscaled(const engine::GameObject& node,
                                                           engine::Vector3 point) {
    const engine::Transform& t = node.transform();
    return t.InverseTransformDirection(point - t.position());
}

}  // namespace zolt
