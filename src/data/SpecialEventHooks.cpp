#include "data/SpecialEventHooks.h"

#include <atomic>
#include <cstdint>

#include "ui/ScriptLocalization.h"

namespace zolt {

namespace {

std::atomic<std::int32_t> running{0};

SpecialEventHooks::MonsterTermTranslation& Slot() {
    static SpecialEventHooks::MonsterTermTranslation slot;
    return slot;
}

}  // namespace

SpecialEventType SpecialEventHooks::Running() {
    return static_cast<SpecialEventType>(running.load(std::memory_order_relaxed));
}

void SpecialEventHooks::SetRunning(SpecialEventType type) {
    running.store(static_cast<std::int32_t>(type), std::memory_order_relaxed);
}

std::string SpecialEventHooks::GetMonsterTermTranslation(std::string_view baseText,
                                                         SpecialEventType eventType,
                                                         bool isSuperKingdom) {
    const auto& slot = Slot();
    if (slot) return slot(baseText, eventType, isSuperKingdom);
    return DefaultMonsterTermTranslation(baseText, eventType, isSuperKingdom);
}

void SpecialEventHooks::SetMonsterTermTranslation(MonsterTermTranslation translation) {
    Slot() = std::move(translation);
}

std::string SpecialEventHooks::DefaultMonsterTermTranslation(std::string_view baseText,
                                                             SpecialEventType eventType,
                                                             bool isSuperKingdom) {
    std::string term;
    if (isSuperKingdom) {
        term = "SuperWonder";
        term += baseText;
    } else {
        term = baseText;
        if (eventType != SpecialEventType::None && Running() == SpecialEventType::Christmas) {
            auto suffix = SpecialEventName(eventType);
            if (suffix[0] >= 'a' && suffix[0] <= 'z')
                suffix[0] = static_cast<char>(suffix[0] - 'a' + 'A');
            term += suffix;
        }
    }
    return ScriptLocalization::Translate(term);
}

void SpecialEventHooks::Reset() {
    SetRunning(SpecialEventType::None);
    Slot() = nullptr;
}

}  // namespace zolt
