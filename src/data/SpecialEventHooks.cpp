/*
 * Holds the running event in one process-wide atomic and translates monster terms, through the
 * installed hook when there is one and through the plain localization look-up otherwise.
 */
#include "data/SpecialEventHooks.h"

#include <atomic>
#include <cstdint>

#include "ui/ScriptLocalization.h"

namespace zolt {

namespace {

std::atomic<std::int32_t> running{0};

}  // namespace

SpecialEventType SpecialEventHooks::Running() {
    // Relaxed order shares just this value; data written before `SetRunning` is not published
    // along with it.
    return static_cast<SpecialEventType>(running.load(std::memory_order_relaxed));
}

void SpecialEventHooks::SetRunning(SpecialEventType type) {
    running.store(static_cast<std::int32_t>(type), std::memory_order_relaxed);
}

std::string SpecialEventHooks::MonsterTermTranslation(std::string_view baseText,
                                                      SpecialEventType eventType,
                                                      bool isSuperKingdom) {
    // The hook gets the base text without the "SuperWonder" prefix and must handle
    // `isSuperKingdom` itself.
    if (GetMonsterTermTranslation) return GetMonsterTermTranslation(baseText, eventType, isSuperKingdom);
    const std::string term = (isSuperKingdom ? "SuperWonder" : "") + std::string(baseText);
    return ScriptLocalization::Translate(term);
}

void SpecialEventHooks::Reset() {
    // The translation hook stays installed.
    SetRunning(SpecialEventType::None);
}

}  // namespace zolt
