/*
 * Each step measures the parent again and scales the widget's current size, so a parent that
 * changes during the counted steps is still followed.
 */
#include "ui/CropWidgetToFit.h"

#include "engine/GameObject.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"

#include <algorithm>

namespace zolt {

using engine::widgets::Panel;
using engine::widgets::Widget;

void CropWidgetToFit::Update() {
    if (i > 9) return;
    // Counted before the checks, so steps without a parent or a usable size use up the allowance
    // too.
    ++i;
    const engine::GameObject* parent = gameObject().parent();
    if (!parent) return;
    engine::Vector2 reference;
    if (const Widget* w = parent->GetComponent<Widget>())
        reference = {static_cast<float>(w->width()), static_cast<float>(w->height())};
    else if (const Panel* p = parent->GetComponent<Panel>())
        reference = p->viewSize();
    else
        return;
    Widget* own = GetComponent<Widget>();
    if (!own || own->width() == 0 || own->height() == 0) return;
    const float width = static_cast<float>(own->width()),
                height = static_cast<float>(own->height());
    // The larger ratio makes the widget cover both sides. A 400 by 400 widget in an 800 by 600
    // parent gets f = max(2, 1.5) = 2 and becomes 800 by 800, overhanging vertically.
    const float f = std::max(reference.x / width, reference.y / height);
    own->SetDimensions(static_cast<int>(f * width), static_cast<int>(f * height));
}

}  // namespace zolt
