/*
 * Renders an object tree as indented text in two passes. Dump first gathers the describable
 * components below the root and groups them by object; Write then recurses through the children in
 * sibling order and lets each component append its own part of the line. The map is only looked
 * up, not iterated, so hashing does not affect the output.
 */
#include "engine/widgets/Dump.h"

#include "engine/GameObject.h"
#include "engine/widgets/Widget.h"

#include <fmt/format.h>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace zolt::engine::widgets {

namespace {

using Described = std::unordered_map<const GameObject*, std::vector<const Describable*>>;

void Write(const GameObject& o, int depth, const Described& described, const DumpOptions& options,
           std::string& out) {
    // Returning before the recursion drops the whole subtree; an inactive root then gives an empty
    // string.
    if (!options.includeInactive && !o.activeSelf()) return;
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += o.name();
    if (!o.activeSelf()) out += " (inactive)";
    if (auto it = described.find(&o); it != described.end())
        for (const Describable* d : it->second) d->Describe(out);
    if (options.geometry) {
        const Vector3 p = o.transform().localPosition();
        out += " @(" + DumpNumber(p.x) + "," + DumpNumber(p.y) + ")";
        if (const Widget* w = o.GetComponent<Widget>())
            out += fmt::format(" {}x{}", w->width(), w->height());
    }
    out += '\n';
    for (std::size_t i = 0; i < o.childCount(); ++i)
        if (const GameObject* c = o.GetChild(i)) Write(*c, depth + 1, described, options, out);
}

}  // namespace

std::string Dump(const GameObject& root, const DumpOptions& options) {
    Described described;
    // Inactive objects are gathered whatever the options say, since Write does the filtering. The
    // cast yields null for components that are not Describable.
    for (Component* c : root.GetComponentsInChildren<Component>(Inactive::Include))
        if (const auto* d = dynamic_cast<const Describable*>(c))
            described[&c->gameObject()].push_back(d);
    std::string out;
    Write(root, 0, described, options, out);
    return out;
}

std::string DumpQuote(std::string_view text) {
    // Escaping line breaks keeps an object on one line, and escaping the backslash keeps a typed
    // \n distinct from a real one.
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    out += '"';
    return out;
}

std::string DumpNumber(float value) {
    if (!std::isfinite(value)) return std::isnan(value) ? "nan" : value > 0 ? "inf" : "-inf";
    const double rounded = std::round(static_cast<double>(value) * 1000.0) / 1000.0;
    // Rounding can leave a negative zero, as for -0.0004, which is replaced so that it prints as
    // 0. Trimming stops at the point, so 0.500 becomes 0.5 and 100.000 becomes 100.
    std::string s = fmt::format("{:.3f}", rounded == 0 ? 0.0 : rounded);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

}  // namespace zolt::engine::widgets
