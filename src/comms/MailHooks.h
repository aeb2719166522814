// What the mail windows ask of windows that come later (the store), in slots those windows fill
// when the game scene is built (or a test fills). Main thread only. An empty slot does nothing.
#pragma once

#include <cstdint>
#include <functional>

namespace zolt {

class MailHooks {
public:
    // `UIStoreProducts.ScrollToPack` (store): the store list scrolls to that pack when it is next
    // shown (a promotion message's button, before the store window opens).
    static inline std::function<void(std::int32_t pack)> ScrollToPack;

    // Empties every slot (tests).
    static void Reset() { ScrollToPack = nullptr; }
};

}  // namespace zolt
