// `AccountTerms`: the terms text that every view offering sign-in or linking writes into its
// terms label: the term acceptPPandToS, its {ToS} and {PP} made links to the terms-of-use and
// privacy-policy pages in the place's colours. The two addresses are settings of the edition
// (empty until set). Main thread.
#pragma once

#include <string>

namespace zolt {

enum class TermsPlace { SignIn, NewAccount, LinkModal };

class AccountTerms {
public:
    // The pages' addresses; empty by default.
    static inline std::string TermsOfServiceUrl;
    static inline std::string PrivacyPolicyUrl;

    static std::string Text(TermsPlace place);
};

}  // namespace zolt
