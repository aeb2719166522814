// `Widget`: the base of everything the toolkit draws (labels, sprites, textures) and a plain
// rectangle of its own (containers, placeholders, hit areas). Main thread only.
//
// A widget is a rectangle of `width` by `height` whole UI units around its object's position,
// placed by its `pivot` (Center: the position is the middle; TopLeft: the top-left corner), with a
// colour whose alpha is the widget's `alpha` and a `depth` that orders widgets of one panel (higher
// is in front). It may be anchored (AnchoredRect). Sizes never go below 0.
//
// Visibility, as `isVisible` reports it: the object is active in the hierarchy, the component is
// enabled, the final alpha (own alpha times every enclosing widget's and panel's) is above 0.001,
// and the rectangle overlaps the clip region of every clipping panel above it.
//
// `CalculateRelativeBounds` measures the content of a subtree: the box enclosing every enabled
// widget under an object, in the space of another object; layouts, scroll views and tables use it.
#pragma once

#include "engine/Math.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Dump.h"
#include "engine/widgets/Geometry.h"

#include <array>
#include <string>

namespace zolt::engine::widgets {

class Panel;

enum class Content { ActiveOnly, IncludeInactive };

class Widget : public AnchoredRect, public Describable {
public:
    Widget() = default;

    int width() const { return width_; }
    void SetWidth(int width);
    int height() const { return height_; }
    void SetHeight(int height);
    void SetDimensions(int width, int height);

    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float alpha() const override { return color_.a; }
    void SetAlpha(float alpha) override { color_.a = alpha; }

    int depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }

    Pivot pivot() const { return pivot_; }
    // Changes the pivot and moves the object so that the rectangle stays where it was.
    void SetPivot(Pivot pivot);
    // Changes the pivot only (the rectangle moves around the unchanged position).
    void SetRawPivot(Pivot pivot);
    Vector2 pivotOffset() const { return PivotOffset(pivot_); }

    // The rectangle in the object's own space.
    Rect localRect() const;
    std::array<Vector3, 4> worldCorners() const override;
    Vector3 worldCenter() const;

    // The nearest panel on the object or an ancestor, or null.
    Panel* panel() const;
    bool isVisible() const;

    void Describe(std::string& line) const override;

protected:
    void OnAnchor() override;
    // Called after the width or height changed (labels re-measure their text).
    virtual void OnDimensionsChanged() {}
    // The kind word in dumps.
    virtual const char* DumpKind() const { return "widget"; }
    // What the dump shows after the kind word (a text, a sprite name ...), with a leading blank.
    virtual void DescribeContent(std::string& line) const { (void)line; }

private:
    int width_ = 100;
    int height_ = 100;
    Color color_ = Color::White();
    int depth_ = 0;
    Pivot pivot_ = Pivot::Center;
};

// The box enclosing every enabled widget of `content`'s subtree (the widgets of inactive objects
// too, with IncludeInactive), in the space of `relativeTo`. Not valid when there is none.
Bounds CalculateRelativeBounds(const GameObject& relativeTo, const GameObject& content,
                               Content which = Content::ActiveOnly);

// The same box of `content`'s subtree in its own space, kept until something under it changes
// (its content stamp) or it is shown or hidden: a scroll view asked for its bounds on every drag
// event, or a table laid out again over a long list that did not change, measures nothing.
Bounds ContentBox(const GameObject& content, Content which = Content::ActiveOnly);

}  // namespace zolt::engine::widgets
