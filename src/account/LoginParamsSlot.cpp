/*
 * Guards one optional login record with a mutex: Set swaps a record in, Take hands it out and
 * empties the slot, and Peek reads only its variant.
 */
#include "account/LoginParamsSlot.h"

#include <utility>

namespace zolt {

void LoginParamsSlot::Set(std::optional<LoginParams> params) {
    std::optional<LoginParams> old;  // destroyed outside the lock
    std::lock_guard lock(m_);
    old = std::exchange(params_, std::move(params));
}

std::optional<LoginParams> LoginParamsSlot::Take() {
    std::lock_guard lock(m_);
    // A plain move would leave the optional engaged with a moved-from record; the exchange really
    // empties it.
    return std::exchange(params_, std::nullopt);
}

LoginVariant LoginParamsSlot::Peek() const {
    std::lock_guard lock(m_);
    return params_ ? params_->Variant() : LoginVariant::None;
}

}  // namespace zolt
