/*
 * Registers each collider for exactly its lifetime: the constructor adds it, the destructor
 * removes it, and `All()` exposes that list.
 */
#include "engine/BoxCollider2D.h"

#include "engine/Registry.h"

namespace zolt::engine {

BoxCollider2D::BoxCollider2D() {
    Registry<BoxCollider2D>::Add(this);
}

BoxCollider2D::~BoxCollider2D() {
    Registry<BoxCollider2D>::Remove(this);
}

const std::vector<BoxCollider2D*>& BoxCollider2D::All() {
    return Registry<BoxCollider2D>::All();
}

}  // namespace zolt::engine
