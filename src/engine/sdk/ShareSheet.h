// `ShareSheet`: the stand-in for the platform's share sheet: a text body, optionally a file, an
// address and a subject, a content type, and whether the app chooser is shown with its title.
// Headless: each share is recorded in order (the client's driver and tests read them) and ends
// there, as the platform takes over from the game. The body is the player's text: it is recorded,
// never logged. Main thread only.
#pragma once

#include <string>
#include <vector>

namespace zolt::engine::sdk {

struct ShareRequest {
    std::string body;
    std::string filePath;  // empty: no file
    std::string address;   // empty: none
    std::string subject;   // empty: none
    std::string type;      // for example "text/html"
    bool showChooser = true;
    std::string chooserTitle;
    bool operator==(const ShareRequest&) const = default;
};

class ShareSheet {
public:
    static void Share(ShareRequest request);
    static std::vector<ShareRequest> Shared();
    static void Reset();
};

}  // namespace zolt::engine::sdk
