// A fresh engine for the graphics tests, with everything they touch of the process made private
// to the test and put back after it: a device of a chosen screen, tier and API level, the
// preferences and the resources folder in a temporary folder, the rendering settings, the atlas
// flags, the retained assets and the player-side hook. Resource files are written by the test.
#pragma once

#include "data/Atlas.h"
#include "data/BufferedAssetManager.h"
#include "data/TextureHandler.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/QualitySettings.h"
#include "engine/Resources.h"
#include "engine/support/TempFolder.h"
#include "support/EngineFixture.h"
#include "support/PngBytes.h"

#include <string>
#include <vector>

namespace zolt::test {

class GraphicsTest : public EngineTest {
protected:
    GraphicsTest() {
        SetDevice(1080, 1920, 3, 30);
        engine::Preferences::Open(dir / "preferences");
        engine::Resources::SetRoot(dir / "Resources");
        ResetShared();
    }
    ~GraphicsTest() override {
        ResetShared();
        engine::Resources::SetRoot({});
        engine::Preferences::Close();
        engine::Device::Reset();
    }

    void SetDevice(int width, int height, int tier, int apiLevel) {
        engine::DeviceSettings settings;
        settings.persistentDataPath = dir / "persistent";
        settings.screenWidth = width;
        settings.screenHeight = height;
        settings.graphicsTier = tier;
        settings.apiLevel = apiLevel;
        engine::Device::Configure(settings);
    }

    // Resource files, by resource path (no extension).
    void PutPng(const std::string& path, int width, int height, std::uint8_t colorType = 6) {
        WriteFile(dir / "Resources" / (path + ".png"), PngBytes(width, height, colorType));
    }
    void PutRaw(const std::string& path, const std::vector<std::uint8_t>& bytes) {
        WriteFile(dir / "Resources" / (path + ".bytes"), bytes);
    }
    void PutAtlas(const std::string& path, const std::string& text = "") {
        WriteFile(dir / "Resources" / (path + ".atlas"), text);
    }

    TempFolder dir;
    engine::LogCapture log;

private:
    static void ResetShared() {
        engine::QualitySettings::Reset();
        Atlas::forceHD = false;
        Atlas::forceSD = false;
        Atlas::SetRemoteAssets({});
        BufferedAssetManager::Clear();
        TextureHandler::SetPlayerSideSource(nullptr);
    }
};

}  // namespace zolt::test
