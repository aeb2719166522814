// `OSSpecificString`: one text per store edition (store pages, web site, forum and update
// addresses, the rating prompt). `ActiveStoreText()` gives the variant of the build's edition
// (IAPSettings::DeployStore: GoogleIOS the Google text, NAVER the Naver text, GoogleKoreea the
// Korean Google text), or `defaultText` when that variant is empty or the edition has none
// (OneStore). The iOS text is kept and not consulted: this client builds as the Android edition.
// A plain value; read at any time on the main thread.
#pragma once

#include <string>

namespace zolt {

class OSSpecificString {
public:
    OSSpecificString(std::string defaultText, std::string GoogleText, std::string iOSText,
                     std::string NaverText, std::string GoogleIOSKoreeaText);

    std::string defaultText;
    std::string GoogleText;
    std::string iOSText;
    std::string NaverText;
    std::string GoogleIOSKoreeaText;

    const std::string& ActiveStoreText() const;
};

}  // namespace zolt
