/*
 * Loads a small JSON file into one process-wide set of values and hands them out through static
 * accessors. `Read` starts from the defaults and overwrites only the members it finds in the right
 * kind, so each of its early returns still yields a complete set. The first access through a
 * getter, a setter or `LoadInstance` fills the instance from the asset file; `LoadInstance` then
 * swaps in a whole new set. Accessors and the swap share one mutex, while files are read outside
 * it.
 */
#include "session/QenEnvironment.h"

#include "engine/Device.h"
#include "engine/Json.h"
#include "engine/Log.h"

#include <charconv>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <mutex>
#include <system_error>

namespace zolt {

using engine::Json;
using engine::Log;

namespace {

// The settings are a few hundred bytes; anything far larger is not a settings file.
constexpr std::uintmax_t kMaxFileSize = 1 << 20;

// A function-local static is built at first use, so an accessor called during another file's
// static initialization still finds the mutex ready.
std::mutex& ValuesMutex() {
    static std::mutex mutex;
    return mutex;
}

// The three readers share one contract: an absent or null member is silently skipped, a member of
// another kind logs a warning, and in both cases `field` keeps what the caller put there.
void ReadText(const Json& settings, std::string_view key, std::string& field) {
    const Json* value = settings.Find(key);
    if (!value || value->IsNull()) return;
    if (!value->IsString()) {
        Log::Warning("Environment setting '{}' is not a text; it keeps its default", key);
        return;
    }
    field = value->Text();
}

void ReadInt(const Json& settings, std::string_view key, int& field) {
    const Json* value = settings.Find(key);
    if (!value || value->IsNull()) return;
    int parsed = 0;
    const std::string& text = value->Text();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The whole text must be consumed and must fit an int: "12" gives 12, but "12.5" stops at the
    // point, "1e3" stops at the "e" and "3000000000" reports out of range, so those three keep the
    // default.
    if (!value->IsNumber() || error != std::errc() || end != text.data() + text.size()) {
        Log::Warning("Environment setting '{}' is not a whole number; it keeps its default", key);
        return;
    }
    field = parsed;
}

void ReadBool(const Json& settings, std::string_view key, bool& field) {
    const Json* value = settings.Find(key);
    if (!value || value->IsNull()) return;
    if (!value->IsBool()) {
        Log::Warning("Environment setting '{}' is not true or false; it keeps its default", key);
        return;
    }
    field = value->IsTrue();
}

}  // namespace

std::filesystem::path QenEnvironment::AssetPath() {
    return engine::Device::StreamingDataPath() / (std::string(kAssetName) + ".json");
}

QenEnvironment::Values QenEnvironment::Read(const std::filesystem::path& file) {
    Values values;
    std::error_code ec;
    // With `ec` passed, a failed lookup doesn't throw; it returns false and ends here like an
    // absent file.
    if (!std::filesystem::exists(file, ec)) {
        Log::Warning("No environment settings at '{}': the defaults are used (no game-server host)",
                     file.string());
        return values;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    // `ec` is tested first because a failed `file_size` has no usable size. A file of exactly
    // 1048576 bytes still passes.
    if (ec || size > kMaxFileSize) {
        Log::Error("The environment settings '{}' can't be read ({}): the defaults are used",
                   file.string(), ec ? ec.message() : std::string("too large"));
        return values;
    }
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file that could not be opened leaves the stream failed without end-of-file, which is the
    // state caught here.
    if (!in && !in.eof()) {
        Log::Error("The environment settings '{}' can't be read: the defaults are used",
                   file.string());
        return values;
    }
    engine::JsonResult parsed = Json::TryParse(text);
    if (!parsed || !parsed.value.IsObject()) {
        Log::Error("The environment settings '{}' are not a JSON object: the defaults are used",
                   file.string());
        return values;
    }
    const Json& settings = parsed.value;
    // Each member is read on its own, so one bad entry costs only its own default and the rest
    // still apply.
    ReadText(settings, "StagingServer", values.stagingServer);
    ReadText(settings, "ProductionServer", values.productionServer);
    ReadText(settings, "EditorServer", values.editorServer);
    ReadText(settings, "BuildServer", values.buildServer);
    ReadText(settings, "QenVersionName", values.qenVersionName);
    ReadText(settings, "QenVersionCode", values.qenVersionCode);
    ReadInt(settings, "CurrentReleaseNumber", values.currentReleaseNumber);
    ReadText(settings, "MetricsType", values.metricsType);
    ReadBool(settings, "IsProductionBuild", values.isProductionBuild);
    return values;
}

QenEnvironment& QenEnvironment::Instance() {
    // Never freed: threads that outlive static destruction may still read the settings.
    static QenEnvironment* const instance = [] {
        // The language runs this initializer once and makes concurrent first callers wait for it,
        // so `values_` can be filled without the mutex: no other thread has the pointer yet.
        auto* made = new QenEnvironment();
        made->values_ = Read(AssetPath());
        return made;
    }();
    return *instance;
}

void QenEnvironment::LoadInstance(const std::filesystem::path& file) {
    // The file is read before the lock is taken, so getters on other threads don't wait for the
    // disk; they see either the old set or the new one, never a mixture.
    Values values = Read(file);
    QenEnvironment& instance = Instance();
    std::lock_guard lock(ValuesMutex());
    instance.values_ = std::move(values);
}

// `Instance()` comes before the lock, so a first access loads the file without holding the mutex.
// The getter's return value is copied before the guard is destroyed, so the copy is made under the
// lock.
#define ZOLT_QEN_FIELD(Type, Name, field)                                               \
    Type QenEnvironment::Name() {                                                       \
        QenEnvironment& instance = Instance();                                          \
        std::lock_guard lock(ValuesMutex());                                            \
        return instance.values_.field;                                                  \
    }                                                                                   \
    void QenEnvironment::Set##Name(Type value) {                                        \
        QenEnvironment& instance = Instance();                                          \
        std::lock_guard lock(ValuesMutex());                                            \
        if (instance.values_.field != value) instance.values_.field = std::move(value); \
    }

ZOLT_QEN_FIELD(std::string, StagingServer, stagingServer)
ZOLT_QEN_FIELD(std::string, ProductionServer, productionServer)
ZOLT_QEN_FIELD(std::string, EditorServer, editorServer)
ZOLT_QEN_FIELD(std::string, BuildServer, buildServer)
ZOLT_QEN_FIELD(std::string, QenVersionName, qenVersionName)
ZOLT_QEN_FIELD(std::string, QenVersionCode, qenVersionCode)
ZOLT_QEN_FIELD(int, CurrentReleaseNumber, currentReleaseNumber)
ZOLT_QEN_FIELD(std::string, MetricsType, metricsType)
ZOLT_QEN_FIELD(bool, IsProductionBuild, isProductionBuild)

#undef ZOLT_QEN_FIELD

}  // namespace zolt
