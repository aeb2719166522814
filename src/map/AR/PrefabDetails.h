// `PrefabDetails`: the description of one template of the 3D map's pool; only its kind is read.
// Plain record.
#pragma once

#include "map/AR/MapAssetType.h"

#include <string>

namespace zolt::AR {

struct PrefabDetails {
    std::string prefabName;
    std::string prefabType;
    MapAssetType prefabAssetType = MapAssetType::None;
};

}  // namespace zolt::AR
