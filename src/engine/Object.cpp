#include "engine/Object.h"

#include "engine/App.h"
#include "engine/ObjectWatch.h"

namespace zolt::engine {

Object::Object() : life_(std::make_shared<detail::Life>()) {
    life_->object = this;
}

namespace detail {

thread_local std::uint64_t objectsFreed = 0;

namespace {
thread_local Watch* innermost = nullptr;
}  // namespace

Watch::Watch(const Object* object) : object_(object), outer_(innermost) {
    innermost = this;
}

Watch::~Watch() {
    innermost = outer_;
}

}  // namespace detail

Object::~Object() {
    life_->object = nullptr;
    ++detail::objectsFreed;
    for (detail::Watch* w = detail::innermost; w; w = w->outer_)
        if (w->object_ == this) w->alive_ = false;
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
