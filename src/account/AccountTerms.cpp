/*
 * Builds the terms label's markup by putting two coloured links into the translated sentence.
 */
#include "account/AccountTerms.h"

#include "ui/ScriptLocalization.h"

#include <string_view>

namespace zolt {
namespace {

constexpr std::string_view kTextColour = "[2F0B0BFF]";

std::string Link(const std::string& address, std::string_view colour, const std::string& text) {
    return "[url=" + address + "][u]" + std::string(colour) + text + "[-][/u][/url]";
}

// Replaces one occurrence only, and leaves the text as it is when a translation lacks the
// placeholder.
void ReplaceFirst(std::string& text, std::string_view placeholder, const std::string& with) {
    const std::size_t at = text.find(placeholder);
    if (at != std::string::npos) text.replace(at, placeholder.size(), with);
}

}  // namespace

std::string AccountTerms::Text(TermsPlace place) {
    // SignIn and LinkModal share the second link colour; only NewAccount has its own.
    const std::string_view colour = place == TermsPlace::NewAccount ? "[2DA3DAFF]" : "[213FAAFF]";
    std::string tos = Link(TermsOfServiceUrl, colour, ScriptLocalization::TermsOfService());
    std::string pp = Link(PrivacyPolicyUrl, colour, ScriptLocalization::PrivacyPolicy());
    if (place == TermsPlace::LinkModal) {
        // The whole text is in the text colour; each link leaves it and comes back to it.
        tos = "[-]" + tos + std::string(kTextColour);
        pp = "[-]" + pp + std::string(kTextColour);
    } else {
        // Outside the link modal the text colour starts only after the privacy link, so words
        // before it keep the label's own colour. For "A {ToS} B {PP} C", just C is given
        // kTextColour.
        pp += kTextColour;
    }
    std::string text = ScriptLocalization::acceptPPandToS();
    ReplaceFirst(text, "{ToS}", tos);
    ReplaceFirst(text, "{PP}", pp);
    if (place == TermsPlace::LinkModal) text = std::string(kTextColour) + text + "[-]";
    return text;
}

}  // namespace zolt
