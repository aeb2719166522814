// Any JSON document as a store-pack record (whole, and each element of an array as the store-pack
// push carries them), in its plain and its promotional form, and as the configuration's product
// list: none of it may crash, every countdown stays within 0 to 1,000,000,000 seconds, and every
// offered row is a row.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "alliance/AllianceGiftItem.h"
#include "core/Game.h"
#include "engine/App.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "items/ItemsHandler.h"
#include "store/GameStorePack.h"
#include "store/IAPStoreProduct.h"

using zolt::Game;
using zolt::engine::Json;

namespace {

void Setup() {
    static const bool done = [] {
        zolt::engine::Log::SetLevel(zolt::engine::LogLevel::Off);
        static zolt::engine::App app(zolt::engine::ClockMode::Manual, 1);
        Game& game = Game::Instance();
        game.Items->ItemDetails(zolt::engine::Share(
            Json::Parse(R"({"1": {"category": "marchSpeedBooster", "seconds": 60},
                            "2": {"category": "gold", "amount": 5}})")
                .value));
        Game::AllianceGifts.insert_or_assign(
            3, std::make_shared<zolt::AllianceGiftItem>(3, Json::Parse("{}").value));
        game.StoreGroup = "A";
        return true;
    }();
    (void)done;
}

void CheckRows(const zolt::IAPStoreProduct::Rows& rows) {
    for (const auto& row : rows) {
        if (!row) __builtin_trap();
        (void)row->GetDisplayAmountForMonth(7);
    }
}

void Check(const zolt::IAPStoreProduct& pack) {
    for (const std::int32_t seconds : {pack.TimeLeft(), pack.StartsIn()})
        if (seconds < 0 || seconds > 1'000'000'000) __builtin_trap();
    CheckRows(pack.ProductOffering);
    CheckRows(pack.PerksOffering);
    CheckRows(pack.PermanentBuffsOffering);
    CheckRows(pack.MontlyDynamic);
    (void)pack.IsAutoRenewableSubscription();
}

void Build(const Json& record) {
    Check(zolt::IAPStoreProduct(record));
    Check(zolt::IAPStoreProductAssetBundle(record));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 8192) return 0;
    auto parsed = Json::TryParse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed.ok()) return 0;
    Setup();
    const Json& doc = parsed.value;
    Build(doc);
    if (doc.IsArray()) {
        Game::Instance().GameStorePacks = zolt::GameStorePack::Read(doc);
        for (const Json& element : doc.Elements()) Build(element);
    }
    return 0;
}
