// `SceneTemplate`: the scene editor's object templates, as windows hold them: a function that
// builds one new copy as the last child of the given parent (engine/ObjectTemplate.h).
#pragma once

#include "engine/ObjectTemplate.h"

namespace zolt {

using SceneTemplate = engine::ObjectTemplate;

}  // namespace zolt
