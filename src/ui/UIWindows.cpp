/*
 * Asks the UIHooks slot anew on each call and caches nothing.
 */
#include "ui/UIWindows.h"

#include "ui/UIHooks.h"

namespace zolt {

engine::widgets::Panel* UIWindows::signInOverlay() const {
    return UIHooks::SignInOverlay();
}

}  // namespace zolt
