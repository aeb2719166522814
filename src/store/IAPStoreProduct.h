// `IAPStoreProduct`: one store pack as the store shows it, built from one record of the server's
// store-pack array; the catalogue (`Game.InAppPurchaseStoreItems`) holds them and replaces them
// whole on every store-pack push. The pack carries its display name, the rows of what it offers,
// its kind and tab, its countdowns, a subscription's gold rule, its purchase limit, its sort key
// and whether it can still be offered.
//
// Keys the record lacks keep the defaults below; a number that does not read gives 0, a date
// that does not read the zero date (so a countdown to it is over). A "tab" that names no tab
// keeps Shop (logged). After construction only `Price` (from the platform store) and
// `IsAvailable` change. Building a pack notes the temporary boosts it offers in the item maps
// (`IAPStoreProductFormatter`). Main thread, like the model; `offerStatusChanged` is raised where
// `IsAvailable` is set, the main thread.
#pragma once

#include "core/ChangeEvent.h"
#include "data/DateTime.h"
#include "store/StoreProductDisplay.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolt {

namespace engine {
class Json;
}

// The kind of a pack.
enum class PackTypeEnum : std::int32_t {
    None = 0,
    Normal = 1,
    Special = 2,
    SpecialCustom = 3,
    Subscription = 4
};

// The store tab that lists a pack.
enum class Tabs : std::int32_t { None = 0, Shop = 1, Daily = 2, Subscription = 3 };

// A tab named exactly ("Shop", case matters) or by its number ("1"); none for any other text.
std::optional<Tabs> ParseTab(std::string_view text);

class IAPStoreProduct {
public:
    using Rows = std::vector<std::shared_ptr<StoreProductDisplay>>;

    // Raised with the pack's `ProductId` each time `IsAvailable` is set.
    static constinit inline ChangeEvent<std::string> offerStatusChanged;

    IAPStoreProduct() = default;
    explicit IAPStoreProduct(const engine::Json& json);
    virtual ~IAPStoreProduct() = default;

    // --- derived
    bool WasSubscribedBefore() const { return Streak > 0; }
    // The configuration's entry for this product id renews it; no entry: not renewed.
    bool IsAutoRenewableSubscription() const;
    // Whole seconds from the server-corrected now to `EndDate` / `StartDate`, 0 to 1,000,000,000.
    std::int32_t TimeLeft() const;
    std::int32_t StartsIn() const;
    // `ProductBackEndId` as an integer; 0 when it is not one.
    std::int32_t BackEndId() const;
    bool IsAvailable() const { return m_IsAvailable; }
    // Stores the value, then raises `offerStatusChanged`, changed or not.
    void IsAvailable(bool available);

    std::string ProductId;
    std::string ProductBackEndId;
    std::string Price;
    std::string SpecialTitle;
    std::string SpecialDescription;
    std::string PackName;
    PackTypeEnum PackType = PackTypeEnum::Normal;
    Rows ProductOffering;
    Rows PerksOffering;
    Rows PermanentBuffsOffering;
    Rows MontlyDynamic;
    bool HasTimer = false;
    bool IsUniqueOffer = false;
    DateTime StartDate = kZeroDateTime;
    DateTime EndDate = kZeroDateTime;
    DateTime ExpireTime = kZeroDateTime;
    std::int32_t GoldAmount = 0;
    std::int32_t GoldIncrease = -1;
    std::int32_t GoldCap = -1;
    std::int32_t DaysSubscription = 0;
    std::int32_t Position = 0;
    std::int32_t Streak = 0;
    DateTime LastSubscriptionDate = kZeroDateTime;
    std::int32_t StreakExtension = 0;
    bool NotifyUser = false;
    std::int32_t IconTypeIndex = 0;
    std::int32_t Limit = 0;
    std::int32_t PurchasedCount = 0;
    std::int32_t ShowThreshold = 0;
    std::int32_t TierType = 0;
    std::string StoreName;
    bool GetShowBonusAndAmountFromJson = false;
    bool ShowBonus = false;
    std::string BonusAmount;
    Tabs TabIndex = Tabs::Shop;
    std::int32_t OneTimeGoldAmount = 0;
    std::int32_t NextPack = -1;

private:
    bool m_IsAvailable = true;
};

// A promotional pack: one whose record names a downloadable artwork bundle ("downloadPath";
// the catalogue decides). Its kind is Subscription with "dailyRewards", else SpecialCustom; it
// adds the bundle's name and the length of its repeating promotional countdown.
class IAPStoreProductAssetBundle : public IAPStoreProduct {
public:
    explicit IAPStoreProductAssetBundle(const engine::Json& json);

    std::string BundleName;
    // Minutes; 0: no countdown. "fakeTimer"."default", else the entry of the player's store group.
    std::int32_t FakeTimerDuration = 0;
};

}  // namespace zolt
