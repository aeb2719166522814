// A fresh engine per test plus small builders for widget trees: objects at a local position
// carrying a sprite, a label or a plain widget, with or without a collider.
#pragma once

#include "engine/widgets/Widgets.h"
#include "support/EngineFixture.h"

#include <string>

namespace zolt::test {

class WidgetTest : public EngineTest {
protected:
    WidgetTest() { engine::widgets::Events::Reset(); }

    engine::GameObject& At(std::string name, engine::GameObject* parent, float x = 0, float y = 0) {
        engine::GameObject& o = MakeObject(std::move(name), parent);
        o.transform().SetLocalPosition({x, y, 0});
        return o;
    }

    template <typename W = engine::widgets::Widget>
    W& WidgetAt(std::string name, engine::GameObject* parent, float x, float y, int w, int h,
                int depth = 0) {
        W* widget = At(std::move(name), parent, x, y).AddComponent<W>();
        widget->SetDimensions(w, h);
        widget->SetDepth(depth);
        return *widget;
    }

    // A sprite with a collider and a button; the button's callbacks count into `clicks`.
    engine::widgets::Button& ButtonAt(std::string name, engine::GameObject* parent, float x,
                                      float y, std::string sprite, int* clicks = nullptr) {
        auto& s = WidgetAt<engine::widgets::Sprite>(std::move(name), parent, x, y, 120, 40, 2);
        s.SetSpriteName(std::move(sprite));
        s.gameObject().AddComponent<engine::widgets::BoxCollider>();
        auto* b = s.gameObject().AddComponent<engine::widgets::Button>();
        if (clicks) b->onClick.Add([clicks] { ++*clicks; });
        return *b;
    }
};

}  // namespace zolt::test
