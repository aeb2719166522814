// `SceneTemplate`: what the scene editor's object templates are here. A window that copies a
// template (a toast, a list row) holds a function that builds one new copy as the last child of
// the given parent and returns it, or null when it cannot. The scene's code supplies it; tests
// build small ones. The copy is the caller's to fill, show and destroy. Main thread only.
#pragma once

#include <functional>

namespace zolt {

namespace engine {
class GameObject;
}

using SceneTemplate = std::function<engine::GameObject*(engine::GameObject& parent)>;

}  // namespace zolt
