/*
 * Collects the children a layout should place and puts them in order. LayoutChildren filters them
 * in sibling order, and SortChildren then reorders that list in place with one comparison per
 * mode. The sorting modes share one hand-written merge sort because a custom comparison may
 * contradict itself, which the standard sorts do not allow. Ties keep their incoming order, so
 * siblings that compare equal stay in sibling order.
 */
#include "engine/widgets/ChildSorting.h"

#include "engine/GameObject.h"

#include <algorithm>
#include <cctype>

namespace zolt::engine::widgets {

namespace {
// Bottom-up merge sort: stable, and bounded by its ranges even for an inconsistent comparison.
template <typename Less>
void SafeStableSort(std::vector<GameObject*>& v, Less less) {
    std::vector<GameObject*> buffer(v.size());
    // Each pass merges neighbouring sorted runs of width elements. Five elements take widths 1, 2
    // and 4; in the first pass the fifth has no partner, so the clamped mid and hi coincide and it
    // is simply copied.
    for (std::size_t width = 1; width < v.size(); width *= 2) {
        for (std::size_t lo = 0; lo < v.size(); lo += 2 * width) {
            const std::size_t mid = std::min(lo + width, v.size());
            const std::size_t hi = std::min(lo + 2 * width, v.size());
            std::merge(v.begin() + static_cast<std::ptrdiff_t>(lo),
                       v.begin() + static_cast<std::ptrdiff_t>(mid),
                       v.begin() + static_cast<std::ptrdiff_t>(mid),
                       v.begin() + static_cast<std::ptrdiff_t>(hi),
                       buffer.begin() + static_cast<std::ptrdiff_t>(lo), less);
        }
        // The merged result sits in buffer, so the swap makes it the input of the next pass and
        // leaves the final order in v.
        v.swap(buffer);
    }
}
}  // namespace

std::vector<GameObject*> LayoutChildren(const GameObject& parent, bool hideInactive) {
    std::vector<GameObject*> out;
    out.reserve(parent.childCount());
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        GameObject* c = parent.GetChild(i);
        if (!c || c->IsPendingDestroy()) continue;
        // Tests the child's own flag, so children can still be laid out while a parent is
        // inactive.
        if (hideInactive && !c->activeSelf()) continue;
        out.push_back(c);
    }
    return out;
}

int CompareNames(const GameObject& a, const GameObject& b) {
    const std::string& x = a.name();
    const std::string& y = b.name();
    const std::size_t n = std::min(x.size(), y.size());
    for (std::size_t i = 0; i < n; ++i) {
        // The cast matters because tolower is undefined for negative char values other than EOF.
        const int cx = std::tolower(static_cast<unsigned char>(x[i]));
        const int cy = std::tolower(static_cast<unsigned char>(y[i]));
        if (cx != cy) return cx < cy ? -1 : 1;
    }
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    // Reached only when the names match apart from case; the exact comparison gives them a fixed
    // order and leaves 0 for identical names.
    return x.compare(y) > 0 ? 1 : x.compare(y) < 0 ? -1 : 0;
}

void SortChildren(std::vector<GameObject*>& children, Sorting sorting,
                  const ChildComparison& custom) {
    switch (sorting) {
        case Sorting::None:
            return;
        case Sorting::Alphabetic:
            SafeStableSort(children,
                           [](GameObject* a, GameObject* b) { return CompareNames(*a, *b) < 0; });
            return;
        case Sorting::Horizontal:
            SafeStableSort(children, [](GameObject* a, GameObject* b) {
                return a->transform().localPosition().x < b->transform().localPosition().x;
            });
            return;
        case Sorting::Vertical:
            SafeStableSort(children, [](GameObject* a, GameObject* b) {
                return a->transform().localPosition().y > b->transform().localPosition().y;
            });
            return;
        case Sorting::Custom:
            // Calling an empty std::function would throw, so without a comparison the order stays
            // as it was.
            if (custom)
                SafeStableSort(children,
                               [&](GameObject* a, GameObject* b) { return custom(*a, *b) < 0; });
            return;
    }
}

}  // namespace zolt::engine::widgets
