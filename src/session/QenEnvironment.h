// `QenEnvironment`: the build's environment settings, the game-server hosts and the client's
// version. They are a data asset shipped with the build, the file "qenSettings.json" in the
// streaming data folder (`data/` of the repository): a JSON object whose members are named after
// the fields below. The hosts are settings, never constants of the code.
//
// `Instance()` reads the file at the first access; without it (or when it is not a JSON object)
// the one instance keeps the defaults: every host and version none (empty text), release number 0,
// metrics type "sandbox", not a production build. A member of the wrong kind keeps its default.
// Each problem is one log line. Later accesses return the same instance.
//
// Every field is read and written through the instance: the getters and setters are static, so
// whichever settings object they are called through, they read and write `Instance()`'s values. A
// setter changes its field only when the new value differs.
//
// Threads: any thread (the session reads the gate host on its I/O thread). The values are behind
// one mutex and the getters return copies.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zolt {

class QenEnvironment {
public:
    // The name of the asset, and the file it is read from.
    static constexpr std::string_view kAssetName = "qenSettings";
    static std::filesystem::path AssetPath();

    // A settings object with the defaults. Its getters still read the instance.
    QenEnvironment() = default;

    static QenEnvironment& Instance();
    // Reads `file` into the one instance, in place of what it held (the defaults when the file is
    // absent or unusable). `Instance()` does this once with `AssetPath()`; tools and tests call it
    // to read another file.
    static void LoadInstance(const std::filesystem::path& file);

    static std::string StagingServer();
    static void SetStagingServer(std::string value);
    static std::string ProductionServer();
    static void SetProductionServer(std::string value);
    static std::string EditorServer();
    static void SetEditorServer(std::string value);
    // The gate host of the server session; none (empty) means there is no gate host.
    static std::string BuildServer();
    static void SetBuildServer(std::string value);
    // The "clientVersion" of the gate query and connector entry, the cache version of the bundles.
    static std::string QenVersionName();
    static void SetQenVersionName(std::string value);
    static std::string QenVersionCode();
    static void SetQenVersionCode(std::string value);
    static int CurrentReleaseNumber();
    static void SetCurrentReleaseNumber(int value);
    static std::string MetricsType();
    static void SetMetricsType(std::string value);
    // Chooses the production or the development keys of analytics and push messaging.
    static bool IsProductionBuild();
    static void SetIsProductionBuild(bool value);

private:
    struct Values {
        std::string stagingServer;
        std::string productionServer;
        std::string editorServer;
        std::string buildServer;
        std::string qenVersionName;
        std::string qenVersionCode;
        int currentReleaseNumber = 0;
        std::string metricsType = "sandbox";
        bool isProductionBuild = false;
    };

    static Values Read(const std::filesystem::path& file);

    Values values_;
};

}  // namespace zolt
