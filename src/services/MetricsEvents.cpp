/*
 * Builds the event names that end in a value by appending it to a fixed prefix.
 */
#include "services/MetricsEvents.h"

#include <fmt/format.h>

namespace zolt::MetricsEvents {

namespace {

std::string WithHost(std::string_view prefix, std::string_view host) {
    std::string name(prefix);
    name.reserve(prefix.size() + host.size());
    // Only a to z change, whatever the locale: "gate-1.eu" gives "GATE-1.EU", and digits,
    // punctuation and non-ASCII bytes pass through.
    for (char c : host) name.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    return name;
}

}  // namespace

std::string GateConnectErrorRetry(int retries) {
    return fmt::format("{}{}", kGateConnectErrorRetryPrefix, retries);
}

std::string StartConnectPomeloClient(std::string_view host) {
    return WithHost(kStartConnectPomeloClientPrefix, host);
}

std::string EndConnectPomeloClient(std::string_view host) {
    return WithHost(kEndConnectPomeloClientPrefix, host);
}

}  // namespace zolt::MetricsEvents
