// The zone pushes of the map benchmarks: one cell's "onMap" message with a record on every tile
// of the cell (64), of four kinds in turn.
#pragma once

#include "engine/Json.h"

#include <fmt/format.h>

#include <string>

namespace zolt::bench {

inline engine::Json ZonePush(int cx, int cy) {
    static const char* kinds[] = {"castles", "resources", "gatherings", "monsters"};
    std::string lists[4];
    int n = 0;
    for (int x = cx * 8; x < cx * 8 + 8; ++x)
        for (int y = cy * 16; y < cy * 16 + 16; ++y) {
            if ((x + y) % 2 != 0) continue;
            std::string& list = lists[n++ % 4];
            if (!list.empty()) list += ",";
            list += fmt::format(R"({{"x":{},"y":{},"id":{},"name":"Player {}","level":7,"type":1,)"
                                R"("quantity":5000,"resourceType":2,"allianceAcronym":"WLF"}})",
                                x, y, x * 16384 + y, n);
        }
    std::string text = R"({"zoneSubscribe":{)";
    for (int k = 0; k < 4; ++k) text += fmt::format(R"("{}":[{}],)", kinds[k], lists[k]);
    text += fmt::format(R"("zoneId":{}}}}})", cx + 2048 * cy);
    return engine::Json::Parse(text).value;
}

}  // namespace zolt::bench
