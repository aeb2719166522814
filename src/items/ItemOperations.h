// What the hub's item, black-market and secret-gift routines share: the one reading of a reply's
// outcome and the analytics row of a purchase. Main thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zolt {

class GameManager;
class Item;
class Response;

class ItemOperations {
public:
    // Done: a code that is neither 500 (refused) nor 0 (never sent, or the connection closed).
    static bool Accepted(const Response& response);
    // The general dialog `ActionNotCompleted` / `PleaseTryAgainLater`, over no other modal.
    static void NotCompletedDialog(GameManager& hub);
    // "Items", `what`, then the kind and its detail for speed-ups, resources, resource packs and
    // teleports; nothing more for other kinds.
    static std::vector<std::string> PurchaseRow(const Item& item, std::string_view what);
};

}  // namespace zolt
