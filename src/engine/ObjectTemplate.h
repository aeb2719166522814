// `ObjectTemplate`: what the scene editor's object templates are here. Whoever copies a template
// (a toast, a list row, a placeholder) holds a function that builds one new copy as the last
// child of the given parent and returns it, or null when it cannot. The scene's code supplies it;
// tests build small ones. The copy is the caller's to fill, show and destroy. A template that
// other code loads by path is registered with `Resources::RegisterTemplate`. Main thread only.
#pragma once

#include <functional>

namespace zolt::engine {

class GameObject;

using ObjectTemplate = std::function<GameObject*(GameObject& parent)>;

}  // namespace zolt::engine
