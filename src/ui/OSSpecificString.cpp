/*
 * Picks one of several stored texts by the store the build is deployed to; nothing is copied, the
 * caller gets a reference into the object.
 */
#include "ui/OSSpecificString.h"

#include "store/IAPSettings.h"

#include <utility>

namespace zolt {

// All five parameters are strings, so a swapped pair compiles without complaint; keep the order.
OSSpecificString::OSSpecificString(std::string defaultText, std::string GoogleText,
                                   std::string iOSText, std::string NaverText,
                                   std::string GoogleIOSKoreeaText)
    : defaultText(std::move(defaultText)),
      GoogleText(std::move(GoogleText)),
      iOSText(std::move(iOSText)),
      NaverText(std::move(NaverText)),
      GoogleIOSKoreeaText(std::move(GoogleIOSKoreeaText)) {}

const std::string& OSSpecificString::ActiveStoreText() const {
    const std::string* variant = nullptr;
    switch (IAPSettings::DeployStore) {
        case DeployStores::GoogleIOS:
            variant = &GoogleText;
            break;
        case DeployStores::NAVER:
            variant = &NaverText;
            break;
        case DeployStores::GoogleKoreea:
            variant = &GoogleIOSKoreeaText;
            break;
        case DeployStores::OneStore:
            break;
    }
    // With NAVER deployed and `NaverText` empty, the result is `defaultText`. The reference is
    // valid only as long as this object lives.
    return variant && !variant->empty() ? *variant : defaultText;
}

}  // namespace zolt
