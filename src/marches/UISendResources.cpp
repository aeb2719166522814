/*
 * Works out how much a trade march may carry, shows its tax and load, and sends it. SetMarch
 * stores the member and the route and shows the panel, while OnEnable clears the figures and
 * starts the header loop. A changed selector goes through UpdateResources, which cuts the other
 * selectors when the load would pass the capacity and then redraws the totals. StartMarch takes
 * the amounts from the selectors and the route from details, so SetMarch has to run before it.
 */
#include "marches/UISendResources.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/Resource.h"
#include "core/User.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/widgets/Markup.h"
#include "map/KingdomsHandler.h"
#include "marches/March.h"
#include "marches/MarchManager.h"
#include "marches/UIResourceSelector.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindow.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace zolt {

using engine::Vector2;

namespace {

constexpr float kHeaderRefreshSeconds = 1;

bool RightToLeft() {
    return engine::LocalizationManager::Instance().IsRight2Left();
}

void SetText(const engine::Ref<engine::widgets::Label>& label, const std::string& text) {
    if (auto* l = label.get()) l->SetText(text);
}

std::string ResourceText(std::int32_t type) {
    const auto resource = Game::Instance().getResource(type);
    return resource ? resource->LabelText() : "0";
}

}  // namespace

// The tax rounds down, which leaves the fraction in the load: 15 units at 10 percent pay
// floor(1.5) = 1 and load 14.
std::int32_t UISendResources::Tax(std::int64_t total) {
    const double tax = Game::Instance().MarketplaceTax;
    return static_cast<std::int32_t>(std::floor(tax / 100.0 * static_cast<double>(total)));
}

// Turns the net capacity into a gross amount by dividing by the percentage left after tax. A
// capacity of 1000 at a tax of 10 gives floor(100000 / 90) = 1111; Tax(1111) is 111, so the load
// is exactly 1000.
std::int32_t UISendResources::GetMaxResources() {
    const Game& game = Game::Instance();
    const double keep = 100.0 - game.MarketplaceTax;
    // A tax of 100 or more leaves nothing to load (and no division by zero).
    if (!(keep > 0)) return 0;
    const double gross = std::floor(static_cast<double>(game.MarketplaceCapacity) * 100.0 / keep);
    // The limit is checked on the double, since casting a value beyond the 32-bit range is
    // undefined behaviour.
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    return gross >= kMax ? std::numeric_limits<std::int32_t>::max()
                         : static_cast<std::int32_t>(gross);
}

// Each pass takes an equal share from the givers, and what a small one can't cover is carried to
// the next pass. Amounts {10, 100, 100} with an excess of 90: a share of 30 leaves {0, 70, 70} and
// 20 open, then 10 each leaves {0, 60, 60}. The pointer list shrinks on the way, so callers can't
// use it afterwards to find who gave.
void UISendResources::GiveWay(std::vector<std::int32_t*>& others, std::int64_t excess) {
    std::int64_t d = excess;
    while (!others.empty() && d > 0) {
        const auto n = static_cast<std::int64_t>(others.size());
        const std::int64_t share = d / n;
        std::int64_t carry = 0;
        for (std::int32_t* amount : others) {
            if (*amount >= share) {
                *amount = static_cast<std::int32_t>(*amount - share);
            } else {
                carry += share - *amount;
                *amount = 0;
            }
        }
        // The remainder joins the carry: {50, 50, 50} with an excess of 5 gives 1 each and leaves
        // 2 open. The trim below then keeps the last two givers, ending at {49, 48, 48}. Without
        // the trim the next share would be 0 and the loop would never end.
        d = carry + d % n;
        std::erase_if(others, [](const std::int32_t* amount) { return *amount < 1; });
        // Fewer units left than givers: the last ones give 1 each.
        if (d < static_cast<std::int64_t>(others.size()))
            others.erase(others.begin(),
                         others.begin() + static_cast<std::ptrdiff_t>(others.size()) -
                             static_cast<std::ptrdiff_t>(std::max<std::int64_t>(d, 0)));
    }
}

void UISendResources::SetMarch(const AllianceMember& allianceMember) {
    // Stored before the panel is shown, because OnEnable builds the destination text from it.
    member = allianceMember;
    // Has to be read before Show, which would make an already open window and a newly opened one
    // look alike.
    const bool wasShown = gameObject().activeInHierarchy() && enabled();
    if (auto* p = panel.get()) UIWindow::Show(p, /*hideLauncherWindow=*/true);
    const Game& game = Game::Instance();
    const User* user = game.User.get();
    details.startCoordinates =
        user ? Vector2{static_cast<float>(user->X()), static_cast<float>(user->Y())} : Vector2{};
    details.finishCoordinates = KingdomsHandler::GetGridPositionFromRealKingdom(
        member.DisplayX, member.DisplayY, member.RealK);
    const float speed =
        game.Bonuses.GetMarchRealSpeed(game.TradeMarchBaseSpeed, true, March::Type::Trade);
    details.marchDuration = March::GetMarchTotalTimePreview(details.startCoordinates,
                                                            details.finishCoordinates, speed);
    SetText(durationLabel,
            ScriptLocalization::TimeScouting() + ": " + Utils::FormatTime(details.marchDuration));
    if (auto* button = startButton.get()) {
        // Cleared first, so that opening the window again doesn't stack handlers and start several
        // marches with one press.
        button->onClick.Clear();
        engine::Ref<UISendResources> self(this);
        button->onClick.Add([self] {
            if (self) self->StartMarch();
        });
    }
    // Open already for another member: the show steps again, for this one.
    if (wasShown) OnEnable();
}

void UISendResources::OnEnable() {
    const Game& game = Game::Instance();
    // StartMarch writes only non-zero amounts, so without a fresh object a resource from an
    // earlier sending would remain in it.
    details.resources = engine::Json::Object();
    totalResources = taxResources = loadResources = 0;
    const std::string tax = Utils::FormatNumberDecimal(game.MarketplaceTax, 1);
    const std::string term = ScriptLocalization::TotalTax();
    SetText(taxRateLabel, RightToLeft()
                              ? fmt::format("[ff4e1a]{}%[-][fff4b8] :{}[-]", tax, term)
                              : fmt::format("[fff4b8]{}: [-][ff4e1a]{}%[-]", term, tax));
    SetText(loadLabel, fmt::format(" 0 /{}", game.MarketplaceCapacity));
    // Nothing chosen yet: no tax.
    SetText(taxValueLabel, "0");
    if (auto* button = startButton.get()) button->SetIsEnabled(false);

    // Escaped because the name is placed among bracketed colour codes in the label.
    const std::string name = engine::widgets::EscapeSymbols(member.Name);
    const std::string to = ScriptLocalization::SendingResourceTo();
    const User* user = game.User.get();
    // Below rank 3, or without a user, the label gives only the name; from rank 3 on it adds
    // kingdom and coordinates.
    if (!user || user->AllianceRank() < 3) {
        SetText(destinationLabel, fmt::format("{}: [fff4b8]{}", to, name));
    } else {
        const std::int32_t kingdom = KingdomsHandler::GetDisplayKingdomId(member.RealK);
        SetText(destinationLabel,
                RightToLeft()
                    ? fmt::format("[fff4b8]{} :Y  {} :X  {} :K]  {} ][-]:{}", member.DisplayY,
                                  member.DisplayX, kingdom, name, to)
                    : fmt::format("{}: [fff4b8]{} [K: {}  X: {}  Y: {}][-]", to, name, kingdom,
                                  member.DisplayX, member.DisplayY));
    }
    // SetMarch can call OnEnable while the window is open, so the old header loop is stopped
    // before a second one starts.
    StopAllRoutines();
    StartRoutine(IUpdateHeader());
}

void UISendResources::OnDisable() {
    StopAllRoutines();
}

void UISendResources::ShowHeader() {
    // The numbers don't follow the field order of ResourcesDisplay: 3 is iron and 4 is food,
    // though food is declared first.
    SetText(header.stone, ResourceText(1));
    SetText(header.wood, ResourceText(2));
    SetText(header.iron, ResourceText(3));
    SetText(header.food, ResourceText(4));
    SetText(header.silver, ResourceText(5));
}

// Draws at once and then after each wait. The loop has no end of its own; StopAllRoutines ends it.
engine::Routine UISendResources::IUpdateHeader() {
    while (true) {
        ShowHeader();
        co_await engine::Seconds(kHeaderRefreshSeconds);
    }
}

void UISendResources::UpdateResources(UIResourceSelector& slider) {
    // Summed in 64 bits, since several 32-bit amounts together may exceed that range.
    const auto sum = [this] {
        std::int64_t total = 0;
        for (const auto& selector : selectors)
            if (selector) total += selector->amount;
        return total;
    };
    std::int64_t total = sum();
    if (Load(total) > static_cast<std::int64_t>(Game::Instance().MarketplaceCapacity)) {
        // Two lists, because GiveWay erases entries from others, while givers keeps every selector
        // that has to be redrawn.
        std::vector<UIResourceSelector*> givers;
        std::vector<std::int32_t*> others;
        for (const auto& selector : selectors) {
            if (!selector || selector.get() == &slider || selector->amount <= 0) continue;
            givers.push_back(selector.get());
            others.push_back(&selector->amount);
        }
        // The pointers lead into the selectors, so the cut changes their amounts directly. At a
        // capacity of 1000 and a tax of 10, a total of 1500 loads 1350, and the others are asked
        // for 1500 - 1111 = 389.
        GiveWay(others, total - GetMaxResources());
        for (UIResourceSelector* giver : givers) giver->ShowAmount(giver->amount);
        total = sum();
    }
    totalResources = static_cast<std::int32_t>(std::min<std::int64_t>(
        total, std::numeric_limits<std::int32_t>::max()));
    ShowTotals();
}

void UISendResources::ShowTotals() {
    const Game& game = Game::Instance();
    taxResources = Tax(totalResources);
    loadResources = Load(totalResources);
    // Small totals can round to no tax, such as 5 units at 10 percent, and then show a plain 0
    // without the minus.
    SetText(taxValueLabel, taxResources == 0 ? std::string("0")
                                             : "-" + Utils::FormatNumber(taxResources));
    SetText(loadLabel, Utils::FormatNumber(loadResources) + " / " +
                           Utils::FormatNumber(game.MarketplaceCapacity));
    if (auto* button = startButton.get()) button->SetIsEnabled(totalResources != 0);
}

void UISendResources::StartMarch() {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    if (MarchManager::NrOfAvailableMarchesLeft() < 1) {
        hub->ShowGeneralModal(ScriptLocalization::MaxMarchCapacityReached(), {},
                              ScriptLocalization::Translate("MaxMarchCapacityReachedDescription"),
                              true);
        return;
    }
    for (const auto& selector : selectors) {
        if (!selector || selector->amount == 0) continue;
        // The key is the resource type's number as text.
        details.resources.Set(fmt::format("{}", static_cast<std::int32_t>(selector->resourceType)),
                              engine::Json::Number(selector->amount));
    }
    hub->StartTradeMarch(details.finishCoordinates, details.marchDuration, details.resources);
    UIWindow::ShowClean(nullptr, true);
}

}  // namespace zolt
