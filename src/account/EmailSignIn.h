// `EmailSignIn`: the e-mail sign-in data of a login variant, the address `em` and the password
// `pas`, both as the player typed them. The password is a secret: it goes into the connector
// login body and nowhere else (never the log, never the preferences). A plain value type.
#pragma once

#include <string>
#include <utility>

namespace zolt {

class EmailSignIn {
public:
    EmailSignIn(std::string email, std::string password)
        : em(std::move(email)), pas(std::move(password)) {}

    std::string em;
    std::string pas;
};

}  // namespace zolt
