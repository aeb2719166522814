// `Sprite`: a widget that shows one named picture of an atlas, and `Atlas`, the named set of
// pictures it comes from. Main thread only. Nothing is drawn; a sprite holds what would be: the
// atlas and sprite name, how the picture fills the rectangle (simple, nine-sliced, tiled, filled
// by `fillAmount` along `fillDirection`, or advanced) and its flip. An atlas with no listed names
// accepts any name (the art is not part of the client); one with a list reports names it lacks,
// so a test can catch a misspelt sprite.
//
// A reference atlas stands for another: sprites point at the reference, and whatever atlas is set
// as its `replacement` is the one that answers (`Resolved`), so switching the replacement switches
// every sprite that points at the reference at once (an HD or SD variant picked at start). A
// replacement that would lead back to the reference is refused. An atlas may carry the texture of
// its sprite material (`mainTexture`), null when the material has none, and the native pixel size
// of each picture it knows one of (`MakePixelPerfect` sizes a sprite to it).
#pragma once

#include "engine/Texture2D.h"
#include "engine/widgets/Widget.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace zolt::engine::widgets {

class Atlas {
public:
    using Names = std::set<std::string, std::less<>>;

    explicit Atlas(std::string name, Names sprites = {})
        : name_(std::move(name)), sprites_(std::move(sprites)) {}
    const std::string& name() const { return name_; }
    // Answered by the resolved atlas.
    bool HasSprite(std::string_view sprite) const {
        const Names& names = Resolved().sprites_;
        return names.empty() || names.count(sprite) > 0;
    }
    // The resolved atlas's listed names (empty: any name).
    const Names& spriteNames() const { return Resolved().sprites_; }

    const std::shared_ptr<const Atlas>& replacement() const { return replacement_; }
    // Null clears it. False (logged, unchanged) when `atlas` is this one or resolves through it.
    bool SetReplacement(std::shared_ptr<const Atlas> atlas);
    // The atlas at the end of the replacement chain: this one when it has no replacement.
    const Atlas& Resolved() const;

    // The native size in pixels of a picture, answered by the resolved atlas; none when unknown.
    std::optional<Vector2> SpriteSize(std::string_view sprite) const {
        const auto& sizes = Resolved().sizes_;
        const auto found = sizes.find(sprite);
        if (found == sizes.end()) return std::nullopt;
        return found->second;
    }
    void SetSpriteSize(std::string sprite, Vector2 size) { sizes_[std::move(sprite)] = size; }

    const std::shared_ptr<const Texture2D>& mainTexture() const { return mainTexture_; }
    void SetMainTexture(std::shared_ptr<const Texture2D> texture) {
        mainTexture_ = std::move(texture);
    }

private:
    std::string name_;
    Names sprites_;
    std::map<std::string, Vector2, std::less<>> sizes_;
    std::shared_ptr<const Atlas> replacement_;
    std::shared_ptr<const Texture2D> mainTexture_;
};

enum class SpriteType { Simple, Sliced, Tiled, Filled, Advanced };
enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };
enum class Flip { Nothing, Horizontally, Vertically, Both };

class Sprite : public Widget {
public:
    const std::shared_ptr<const Atlas>& atlas() const { return atlas_; }
    void SetAtlas(std::shared_ptr<const Atlas> atlas) { atlas_ = std::move(atlas); }
    // Empty when there is no atlas.
    std::string atlasName() const { return atlas_ ? atlas_->name() : std::string(); }

    const std::string& spriteName() const { return spriteName_; }
    void SetSpriteName(std::string name) { spriteName_ = std::move(name); }
    // The name is set and the atlas (if any) has it.
    bool isValid() const {
        return !spriteName_.empty() && (!atlas_ || atlas_->HasSprite(spriteName_));
    }
    // Sizes the rectangle to the picture's native size (rounded to whole units) when the atlas
    // knows it; otherwise the size stays.
    void MakePixelPerfect();

    SpriteType type() const { return type_; }
    void SetType(SpriteType type) { type_ = type; }
    FillDirection fillDirection() const { return fillDirection_; }
    void SetFillDirection(FillDirection direction) { fillDirection_ = direction; }
    // 0 to 1; only a Filled sprite shows it.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }
    bool invert() const { return invert_; }
    void SetInvert(bool invert) { invert_ = invert; }
    Flip flip() const { return flip_; }
    void SetFlip(Flip flip) { flip_ = flip; }

protected:
    const char* DumpKind() const override { return "sprite"; }
    void DescribeContent(std::string& line) const override;

private:
    std::shared_ptr<const Atlas> atlas_;
    std::string spriteName_;
    SpriteType type_ = SpriteType::Simple;
    FillDirection fillDirection_ = FillDirection::Radial360;
    float fillAmount_ = 1;
    bool invert_ = false;
    Flip flip_ = Flip::Nothing;
};

}  // namespace zolt::engine::widgets
