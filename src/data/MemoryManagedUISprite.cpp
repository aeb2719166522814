/*
 * Ties an atlas's retain to the time the component is enabled. `OnEnable` finds the widgets and
 * runs `Setup`, which resolves a path and passes it to `Load`; the direct and the routine path
 * both end in `Show`, then `LoadingFinished`, which swaps the retain. `OnDisable` undoes this in
 * turn: animation, pending load, sprite, retain. `retained_` and `loading_` are the state that
 * links these steps, and each is empty when there is nothing to undo.
 */
#include "data/MemoryManagedUISprite.h"

#include "data/Atlas.h"
#include "data/BufferedAssetManager.h"
#include "engine/Log.h"
#include "engine/Resources.h"

#include <utility>

namespace zolt {

using engine::widgets::Sprite;
using engine::widgets::SpriteAnimation;

void MemoryManagedUISprite::OnEnable() {
    loadedSprite = GetComponent<Sprite>();
    spriteAnimation = GetComponent<SpriteAnimation>();
    Setup();
}

void MemoryManagedUISprite::Setup() {
    if (!loadedSprite) {
        engine::Log::Warning("No loaded UITexture");
        return;
    }
    std::unique_ptr<Atlas> atlas = DynamicAtlases::GetDynamicAtlas(selectedAtlas);
    if (!atlas) {
        engine::Log::Warning("Atlas empty: {}", DynamicAtlases::TypeName(selectedAtlas));
        return;
    }
    Load(atlas->GetAccordingQualityAtlas());
}

void MemoryManagedUISprite::Load(const std::string& path) {
    if (!loadAsync) {
        LoadNormal(path);
        return;
    }
    // One load at a time: a newer request wins over one still waiting.
    if (loading_) StopRoutine(loading_);
    loading_ = StartRoutine(LoadAsync(path));
}

void MemoryManagedUISprite::LoadNormal(const std::string& path) {
    std::shared_ptr<engine::widgets::Atlas> atlas = engine::Resources::LoadAtlas(path);
    if (!atlas) {
        engine::Log::Warning("atlas null: {}", path);
        return;
    }
    if (!atlas->mainTexture()) {
        std::shared_ptr<const engine::TextAsset> raw = engine::Resources::LoadTextAsset(path);
        Atlas::RestoreMainTexture(*atlas, raw.get(), engine::TextureFormat::ARGB32);
    }
    Show(std::move(atlas));
}

// `path` is taken by value because the routine outlives the call that started it; a reference to
// the caller's string could dangle after the first wait.
engine::Routine MemoryManagedUISprite::LoadAsync(std::string path) {
    auto request = engine::Resources::LoadAtlasAsync(path);
    co_await engine::Until([request] { return request->isDone(); });
    // The wait is over, so the handle is cleared before anything else; a later `Load` or
    // `OnDisable` then does not try to stop this routine.
    loading_ = {};
    std::shared_ptr<engine::widgets::Atlas> atlas = request->asset();
    if (!atlas) {
        engine::Log::Warning("atlas null");
        co_return;
    }
    if (!atlas->mainTexture()) {
        std::shared_ptr<const engine::TextAsset> raw = engine::Resources::LoadTextAsset(path);
        Atlas::RestoreMainTexture(*atlas, raw.get(), engine::TextureFormat::ARGB32);
    }
    Show(std::move(atlas));
}

// Looks the sprite up again, since an asynchronous load arrives here some time after `Setup`
// checked it. Without a sprite it returns before `LoadingFinished`, so nothing new is retained and
// the earlier retain stays.
void MemoryManagedUISprite::Show(std::shared_ptr<engine::widgets::Atlas> atlas) {
    Sprite* sprite = loadedSprite.get();
    if (!sprite) {
        engine::Log::Warning("No loaded UITexture");
        return;
    }
    sprite->SetAtlas(atlas);
    sprite->SetSpriteName(spriteName);
    LoadingFinished(std::move(atlas));
}

void MemoryManagedUISprite::LoadingFinished(std::shared_ptr<const engine::widgets::Atlas> atl) {
    if (playUISpriteAnimation) PlayAnimation();
    // Retained before the one it replaces is released, so showing the same atlas again never
    // lets its count touch 0 on the way.
    BufferedAssetManager::Retain(atl, callGcOnDisable, callUnloadUnusedAssets);
    if (retained_) BufferedAssetManager::Release(retained_);
    retained_ = std::move(atl);
}

void MemoryManagedUISprite::PlayAnimation() {
    if (SpriteAnimation* animation = spriteAnimation.get()) animation->SetEnabled(true);
}

void MemoryManagedUISprite::OnDisable() {
    if (SpriteAnimation* animation = spriteAnimation.get()) animation->SetEnabled(false);
    if (loading_) {
        StopRoutine(loading_);
        loading_ = {};
    }
    // The sprite drops the atlas before the retain is released, so it is not still showing one
    // whose count has reached 0.
    if (Sprite* sprite = loadedSprite.get()) sprite->SetAtlas(nullptr);
    LetGo();
}

// After `OnDisable` the retain is already gone and this does nothing; it releases only what is
// still held.
void MemoryManagedUISprite::OnDestroy() {
    LetGo();
}

void MemoryManagedUISprite::LetGo() {
    // The member is emptied before `Release` runs, so a repeated call finds null and cannot
    // release twice.
    if (retained_) BufferedAssetManager::Release(std::exchange(retained_, nullptr));
}

}  // namespace zolt
