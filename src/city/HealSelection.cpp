/*
 * Walks the JSON tree recursively, writing objects here member by member and leaving every other
 * value, arrays included, to its own WriteTo.
 */
#include "city/HealSelection.h"

namespace zolt {

namespace {

void Write(const engine::Json& node, std::string& out) {
    if (!node.IsObject()) {
        node.WriteTo(out);
        return;
    }
    out += '{';
    bool first = true;
    for (const auto& [name, value] : node.Members()) {
        if (!first) out += ", ";
        first = false;
        // Written as a JSON string so the key is quoted the way a string value is.
        engine::Json::String(std::string(name)).WriteTo(out);
        out += ':';
        Write(value, out);
    }
    out += '}';
}

}  // namespace

std::string HealSelectionText(const engine::Json& selection) {
    std::string text;
    Write(selection, text);
    return text;
}

}  // namespace zolt
