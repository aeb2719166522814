/*
 * Passes a click to the platform, reading `url` at that moment.
 */
#include "ui/OpenUrlButton.h"

#include "data/UtilsHooks.h"

namespace zolt {

void OpenUrlButton::OnClick(const engine::widgets::PointerEvent&) {
    UtilsHooks::OpenUrl(url);
}

}  // namespace zolt
