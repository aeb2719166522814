// Any JSON document as a subscription push, and its "rewards" as a login entry's reward nodes:
// neither constructor crashes, every row is a row whose later months read, and the growing rows
// are among the offered or permanent ones.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/Game.h"
#include "engine/App.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "items/ItemsHandler.h"
#include "store/Subscription.h"

using zolt::Subscription;
using zolt::engine::Json;

namespace {

void Setup() {
    static const bool done = [] {
        zolt::engine::Log::SetLevel(zolt::engine::LogLevel::Off);
        static zolt::engine::App app(zolt::engine::ClockMode::Manual, 1);
        zolt::Game::Instance().Items->ItemDetails(zolt::engine::Share(
            Json::Parse(R"({"1": {"category": "speedUp", "seconds": 60}})").value));
        return true;
    }();
    (void)done;
}

bool Holds(const Subscription::Rows& rows, const std::shared_ptr<zolt::StoreProductDisplay>& row) {
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

void Check(const Subscription& s) {
    for (const auto* rows :
         {&s.ProductOffering, &s.PerksOffering, &s.PermanentOffering, &s.MontlyDynamic})
        for (const auto& row : *rows) {
            if (!row) __builtin_trap();
            // The next month's amount; the largest streak reads its own month.
            const std::int32_t month = s.Streak < INT32_MAX ? s.Streak + 1 : s.Streak;
            (void)row->GetDisplayAmountForMonth(month);
        }
    if (s.ProductOffering.empty()) __builtin_trap();  // the gold row is always there
    for (const auto& row : s.MontlyDynamic)
        if (!Holds(s.ProductOffering, row) && !Holds(s.PermanentOffering, row)) __builtin_trap();
    (void)s.ToString();
    (void)s.IsActive();
}

zolt::engine::JsonPtr Node(const Json* rewards, std::string_view key) {
    const Json* node = rewards ? rewards->Find(key) : nullptr;
    return node ? zolt::engine::Share(node->Clone()) : nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 8192) return 0;
    auto parsed = Json::TryParse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed.ok()) return 0;
    Setup();
    const Json& doc = parsed.value;
    Check(Subscription(doc));
    const Json* rewards = doc.IsObject() ? doc.Find("rewards") : nullptr;
    if (rewards && !rewards->IsObject()) rewards = nullptr;
    Check(Subscription(1, Node(rewards, "items"), Node(rewards, "bonuses"), Node(rewards, "perks"),
                       100, 20, -1, doc.IsObject() ? doc.Find("finishAt") : nullptr, "title", 3,
                       false));
    return 0;
}
