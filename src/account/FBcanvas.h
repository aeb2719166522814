// `FBcanvas`: the address of the web page that hosts the game when it runs in a browser, sent
// with every social-network login; empty in this client unless something stores one. Process-
// wide; stored on the main thread and read on whichever thread builds the login (one mutex).
#pragma once

#include <string>

namespace zolt {

class FBcanvas {
public:
    static std::string windowLocationHref();
    static void SetWindowLocationHref(std::string href);
};

}  // namespace zolt
