/*
 * Stacks child widgets from a top edge downward. `Reposition()` works out that edge and passes it
 * to the overload, which collects the children through `GetChildren`, sorts them by name and walks
 * a cursor down their heights. Heights and names are read during the call, so a later change to
 * either needs another call.
 */
#include "ui/UICustomGridList.h"

#include "engine/GameObject.h"
#include "engine/widgets/ChildSorting.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"

namespace zolt {

using engine::GameObject;
using engine::widgets::Panel;
using engine::widgets::Widget;

namespace {
int Order(float a, float b) {
    return a < b ? -1 : a > b ? 1 : 0;
}
}  // namespace

int UICustomGridList::SortByName(const GameObject& a, const GameObject& b) {
    return engine::widgets::CompareNames(a, b);
}

int UICustomGridList::SortHorizontal(const GameObject& a, const GameObject& b) {
    return Order(a.transform().localPosition().x, b.transform().localPosition().x);
}

// The arguments are swapped so that the larger y sorts first, which gives top-to-bottom order.
int UICustomGridList::SortVertical(const GameObject& a, const GameObject& b) {
    return Order(b.transform().localPosition().y, a.transform().localPosition().y);
}

void UICustomGridList::OnEnable() {
    if (executeOnEnable) Reposition();
}

std::vector<GameObject*> UICustomGridList::GetChildren() const {
    if (hideInactive) return engine::widgets::LayoutChildren(gameObject(), true);
    std::vector<GameObject*> all;
    all.reserve(gameObject().childCount());
    for (std::size_t i = 0; i < gameObject().childCount(); ++i)
        all.push_back(gameObject().GetChild(i));
    return all;
}

void UICustomGridList::Reposition() {
    // Local y 0 is taken as the middle of the widget or panel, so a height of 400 gives a top edge
    // of 200.
    float top = 0;
    if (const Widget* widget = GetComponent<Widget>())
        top = static_cast<float>(widget->height()) * 0.5f;
    else if (const Panel* panel = GetComponent<Panel>())
        top = panel->viewSize().y * 0.5f;
    Reposition(top);
}

void UICustomGridList::Reposition(float topPositionY) {
    std::vector<GameObject*> children = GetChildren();
    engine::widgets::SortChildren(children, engine::widgets::Sorting::Custom, &SortByName);
    float cursor = topPositionY;
    for (GameObject* child : children) {
        const Widget* widget = child->GetComponent<Widget>();
        // A skipped child does not move the cursor, so no space is kept for it.
        if (!widget) continue;
        const float h = static_cast<float>(widget->height());
        engine::Transform& t = child->transform();
        const engine::Vector3 p = t.localPosition();
        // Positions are centres: from a cursor of 200, a child 60 high lands at 170 and leaves the
        // cursor at 140.
        const float y = cursor - h * 0.5f;
        t.SetLocalPosition({p.x, y, p.z});
        cursor = y - h * 0.5f;
    }
}

}  // namespace zolt
