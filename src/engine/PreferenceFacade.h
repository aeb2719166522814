// `PreferenceFacade<Store>`: the process-wide static front over one preference store (the plain
// and the enciphered one share it). The store is created at first use and never destroyed
// (statics that log or save at exit may still reach it), opened in the device's persistent data
// folder unless `Open` named another, and saved and closed when the process ends normally. Any
// thread; `Close` is for shutdown and tests, while no other thread uses the store.
#pragma once

#include "engine/Device.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

namespace zolt::engine {

template <typename StoreT>
class PreferenceFacade {
public:
    static int GetInt(std::string_view key, int defaultValue = 0) {
        return Store().GetInt(key, defaultValue);
    }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f) {
        return Store().GetFloat(key, defaultValue);
    }
    static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
        return Store().GetString(key, defaultValue);
    }
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) {
        Store().SetString(key, value);
    }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static bool Save() { return Store().Save(); }

    // Opens the shared store in `folder` in place of the persistent data folder (tests, tools).
    static bool Open(const std::filesystem::path& folder) {
        Shared& s = TheShared();
        std::lock_guard lock(s.m);
        s.opened = true;
        return s.store.Open(folder);
    }
    // Saves and closes the shared store; the next call opens it again where the device says.
    static void Close() {
        Shared& s = TheShared();
        std::lock_guard lock(s.m);
        s.store.Close();
        s.opened = false;
    }
    // The shared store itself, opened if it was not.
    static StoreT& Store() {
        Shared& s = TheShared();
        std::lock_guard lock(s.m);
        if (!s.opened) {
            s.opened = true;
            s.store.Open(Device::PersistentDataPath());
        }
        return s.store;
    }

private:
    struct Shared {
        std::mutex m;
        StoreT store;
        bool opened = false;  // an Open was attempted (a failed one leaves a memory-only store)
    };
    static Shared& TheShared() {
        static Shared* shared = [] {
            auto* s = new Shared;
            std::atexit([] { Close(); });
            return s;
        }();
        return *shared;
    }
};

}  // namespace zolt::engine
