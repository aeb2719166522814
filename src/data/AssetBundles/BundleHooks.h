// What the bundle managers read from the session when they start: the client's version, to which
// the cached bundles belong (a new version downloads every bundle again once). The client's start
// fills the slot with the build's environment settings; unset, the version is none (empty).
// Main thread only.
#pragma once

#include <functional>
#include <string>

namespace zolt::AssetBundles {

class BundleHooks {
public:
    static inline std::function<std::string()> GetVersionName;

    static std::string VersionName() { return GetVersionName ? GetVersionName() : std::string(); }
};

}  // namespace zolt::AssetBundles
