/*
 * Keeps a chest's key and reduces its status text to a collected flag.
 */
#include "quests/DailyTaskThreshold.h"

#include "engine/Json.h"
#include "engine/RecordField.h"

#include <string>

namespace zolt {

DailyTaskThreshold::DailyTaskThreshold(const engine::Json& node, std::int32_t key) : Key(key) {
    std::string status;
    ReadField(node, "status", status);
    IsCollected = status == "collected";
}

}  // namespace zolt
