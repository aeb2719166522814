// Plain geometry shared by the widgets: the nine pivots of a rectangle, axis-aligned bounds that
// grow to enclose points, and the offset that keeps one box inside another. Values only; no
// object is touched here.
#pragma once

#include "engine/Math.h"

#include <algorithm>

namespace zolt::engine::widgets {

enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// Where the pivot sits inside the rectangle: x 0 left to 1 right, y 0 bottom to 1 top.
constexpr Vector2 PivotOffset(Pivot p) {
    switch (p) {
        case Pivot::TopLeft:
            return {0, 1};
        case Pivot::Top:
            return {0.5f, 1};
        case Pivot::TopRight:
            return {1, 1};
        case Pivot::Left:
            return {0, 0.5f};
        case Pivot::Center:
            return {0.5f, 0.5f};
        case Pivot::Right:
            return {1, 0.5f};
        case Pivot::BottomLeft:
            return {0, 0};
        case Pivot::Bottom:
            return {0.5f, 0};
        case Pivot::BottomRight:
            return {1, 0};
    }
    return {0.5f, 0.5f};
}

constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// An axis-aligned box; `valid` is false until something was enclosed.
struct Bounds {
    Vector2 min{};
    Vector2 max{};
    bool valid = false;

    void Encapsulate(Vector2 p) {
        if (!valid) {
            min = max = p;
            valid = true;
            return;
        }
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    void Encapsulate(const Bounds& b) {
        if (!b.valid) return;
        Encapsulate(b.min);
        Encapsulate(b.max);
    }
    Vector2 center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
    Vector2 size() const { return {max.x - min.x, max.y - min.y}; }
    Vector2 extents() const { return size() * 0.5f; }
    Rect rect() const { return {min.x, min.y, max.x, max.y}; }
};

// How far to move a box of content so that it stays inside `area`: a box smaller than the area
// must lie within it; a larger one must cover it (no gap at either edge).
inline Vector2 ConstrainOffset(Rect content, Rect area) {
    Vector2 offset{};
    const float contentX = content.width(), contentY = content.height();
    if (contentX > area.width()) {
        const float diff = contentX - area.width();
        area.xMin -= diff;
        area.xMax += diff;
    }
    if (contentY > area.height()) {
        const float diff = contentY - area.height();
        area.yMin -= diff;
        area.yMax += diff;
    }
    if (content.xMin < area.xMin) offset.x += area.xMin - content.xMin;
    if (content.xMax > area.xMax) offset.x -= content.xMax - area.xMax;
    if (content.yMin < area.yMin) offset.y += area.yMin - content.yMin;
    if (content.yMax > area.yMax) offset.y -= content.yMax - area.yMax;
    return offset;
}

}  // namespace zolt::engine::widgets
