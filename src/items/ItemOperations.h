// What the hub's item, black-market and secret-gift routines share: the one reading of a reply's
// outcome and the analytics row of a purchase. Main thread.
#pragma once

#include <functional>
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
    // The shared confirmation dialog over the dim overlay: OK runs `action` and closes it,
    // cancel only closes it. Without the dialog in the scene nothing runs (logged, naming
    // `who`).
    static void Confirm(std::string_view who, const std::string& header,
                        const std::string& statement, std::function<void()> action);
};

}  // namespace zolt
