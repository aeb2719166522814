#include "engine/Object.h"

#include "engine/App.h"

namespace zolt::engine {

Object::Object() : life_(std::make_shared<detail::Life>()) {
    life_->object = this;
}

Object::~Object() {
    life_->object = nullptr;
}

void Object::Destroy(Object* object) {
    if (!object || object->pendingDestroy_) return;
    object->pendingDestroy_ = true;
    App::Current().QueueDestroy(object);
}

void Object::DestroyImmediate(Object* object) {
    if (object) object->DestroyNow();
}

void Object::DontDestroyOnLoad(GameObject* object) {
    if (object) App::Current().scenes().Keep(*object);
}

}  // namespace zolt::engine
