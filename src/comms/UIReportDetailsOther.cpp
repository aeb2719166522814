// The panels of `UIReportDetails` for the reports that are no battle, fort or scout: a monster
// hunt, a gathering trip, resources traded or paid as king tax, player and alliance event prizes,
// an alliance gift level, a friend who joined by invitation, a peace shield that ended, a hero
// supply and a kingdom pass that expired, and a stamina refund. Only the hunt shows the map
// button. Names from outside are escaped and put into a term last, so they show as written.
#include "alliance/AllianceGiftItem.h"
#include "comms/AllianceEventPrizeReport.h"
#include "comms/AllianceGiftLevelReport.h"
#include "comms/EventPrizeReport.h"
#include "comms/GatherReport.h"
#include "comms/InviteReport.h"
#include "comms/KingTaxReport.h"
#include "comms/KingdomPassExpiredRaport.h"
#include "comms/MonsterReport.h"
#include "comms/ReportDetailsParts.h"
#include "comms/ShieldExpirationReport.h"
#include "comms/StaminaRefundReport.h"
#include "comms/SupplyExpirationReport.h"
#include "comms/TradeReport.h"
#include "comms/UIMonsterReportLootItem.h"
#include "comms/UIReportDetails.h"
#include "core/Game.h"
#include "core/User.h"
#include "data/Monsters.h"
#include "data/ResourcesTypes.h"
#include "data/Utils.h"
#include "engine/ConvertJson.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "heroes/SuppliesIconTable.h"
#include "items/Item.h"
#include "map/KingdomsHandler.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIRowListing.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace zolt {

using engine::GameObject;
using engine::Json;
using L = ScriptLocalization;
using reportdetails::RowLimit;
using reportdetails::SetActive;
using reportdetails::SetShown;
using reportdetails::SetText;
namespace w = engine::widgets;

namespace {

// Used to size the gather panel's items module, with one row's height on top of the rows: 2 items
// give 55 * 2 + 55 = 165, and no items give 0.
constexpr int kItemRowHeight = 55;
// The alliance gift type whose amount is written into its name in place of `{AMOUNT}`; other types
// show the amount in a label of its own.
constexpr std::uint32_t kGoldPrize = 100;
// How often the trade panel's modules are sized in a row, as their layout expects.
constexpr int kTradeAnchorPasses = 5;

const User* Player() {
    return Game::Instance().User.get();
}

// Falls back to 0 without a user. The trade and invite panels compare it with the sender's id to
// choose between the sender's and the receiver's wording.
std::int32_t PlayerId() {
    const User* user = Player();
    return user ? user->Id() : 0;
}

// Destroys the grid's rows at once, first to last.
void Empty(const engine::Ref<w::Grid>& grid) {
    if (!grid) return;
    // Each pass relies on the child being gone when the count is read again. A destroy put off to
    // the end of the frame would keep this loop from ending.
    while (grid->gameObject().childCount() > 0)
        engine::Object::DestroyImmediate(grid->gameObject().GetChild(0));
}

// Gives null if no row was added or the row's object has no `UIRowListing`, so callers test the
// result before filling it.
UIRowListing* NewRow(UIReportDetails& details, w::Grid& grid,
                     const engine::ObjectTemplate& rowTemplate) {
    GameObject* row = details.AddRow(&grid, rowTemplate, grid.gameObject().parent());
    return row ? row->GetComponent<UIRowListing>() : nullptr;
}

// One item row per entry of `items` whose item the catalogue has, at most a module's rows, each
// held 15 inside the grid's parent.
int AddListedItemRows(UIReportDetails& details, w::Grid& grid,
                      const engine::ObjectTemplate& rowTemplate, const Json* items,
                      std::string_view module) {
    RowLimit limit(module, reportdetails::kModuleRows);
    if (!items || !items->IsArray()) return 0;
    for (const Json& entry : items->Elements()) {
        const std::shared_ptr<Item> item = reportdetails::EntryItem(entry);
        // The item is tested first, so for an unknown one `Take` isn't reached and the entry
        // doesn't use up one of the module's rows. A taken row counts in the result even if
        // `NewRow` then gives null.
        if (!item || !limit.Take()) continue;
        if (UIRowListing* row = NewRow(details, grid, rowTemplate))
            reportdetails::SetItemRow(*row, *item, entry);
    }
    return limit.rows();
}

// The resource rows 1 to 5 of a {resource id: amount} node.
int AddResourceRows(UIReportDetails& details, w::Grid& grid,
                    const engine::ObjectTemplate& rowTemplate, const Json* resources) {
    int rows = 0;
    if (!resources || !resources->IsObject()) return rows;
    // Ids are asked for in turn instead of walking the node, so the rows come out in a fixed order
    // and other keys are ignored. A missing id gets no row, while an amount that can't be
    // converted shows as 0.
    for (int id = 1; id <= 5; ++id) {
        const Json* amount = resources->Find(std::to_string(id));
        if (!amount) continue;
        UIRowListing* row = NewRow(details, grid, rowTemplate);
        if (!row) continue;
        // Counted only once the row exists, because `ShowResourcesPanel` turns this number into
        // the module's height.
        ++rows;
        reportdetails::SetResourceRow(
            *row, id, Utils::FormatNumber(ConvertJson::ToInt32(amount).value_or(0)));
    }
    return rows;
}

std::string Lower(std::string text) {
    // The character goes in as `unsigned char` because `std::tolower` is undefined for negative
    // values, which a plain `char` can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Builds the sprite name from the monster's type, looked up by level, and puts the event's lowered
// name in front if there is one. An ogre gives "ogre_monster", and with an event named "Halloween"
// it gives "halloween_ogre_monster". Without the monster table the type is `None`, which has no
// base name.
std::string MonsterSprite(const MonsterReport& report) {
    const auto& monsters = Game::Instance().Monsters;
    const MonsterType type =
        monsters ? monsters->GetMonsterType(report.MonsterLevel, KingdomType::Normal)
                 : MonsterType::None;
    std::string sprite;
    if (type == MonsterType::Wraith) sprite = "wraith_monster";
    if (type == MonsterType::Ogre) sprite = "ogre_monster";
    if (type == MonsterType::Dragon) sprite = "dragon_monster";
    if (report.SpecialEventType == SpecialEventType::None) return sprite;
    return Lower(SpecialEventName(report.SpecialEventType)) + "_" + sprite;
}

// Maps the reason a shield ended to an icon. Three reasons form the name themselves, so "scout"
// gives "scout_icon"; "joinRally" shares the rally's icon. A reason not listed here falls through
// to the advisor picture, whose name starts with the number of the player's side, or of `None`
// without a user.
std::string ShieldSprite(const std::string& reason) {
    if (reason == "attack" || reason == "scout" || reason == "rally") return reason + "_icon";
    if (reason == "joinRally") return "rally_icon";
    if (reason == "reinforcements") return "reinforce_icon";
    if (reason == "replaced") return "peaceShield";
    const User* user = Player();
    return std::to_string(static_cast<std::int32_t>(user ? user->PlayerSide() : PlayerSide::None)) +
           "_advisor_circle";
}

std::string Timestamp(const Report& report) {
    return Utils::FormatTimeToUniversalFromString(report.Timestamp) + " GMT";
}

}  // namespace

// Writes the header, the monster and the troop figures for each hunt, then stops if it was lost; a
// won hunt goes on to list its items and experience. A null report leaves the view as it is.
void UIReportDetails::ShowMonsterReport(std::shared_ptr<const MonsterReport> report) {
    if (!report) return;
    const MonsterReport& r = *report;
    Open(report, monsterReportHolder.get(), true);
    MonsterReportDetails& panel = monsterReport;

    const User* user = Player();
    const std::int32_t kingdom = user ? user->DisplayKingdomId() : 0;
    goToMapCoords = {r.Location.x, r.Location.y, static_cast<float>(kingdom)};
    // Done before the return for a lost hunt, so cells from a hunt shown earlier don't stay in the
    // grid.
    Empty(panel.lootItemsGrid);

    const std::string level = std::to_string(r.MonsterLevel);
    const std::string monster = r.MonsterName() + " " + L::Level() + " " + level;
    const bool halloween = r.SpecialEventType == SpecialEventType::Halloween;
    const std::string won = halloween ? L::FirstKillMessageHalloween() : L::FirstKillMessage();
    SetActive(panel.firstKillStatus, r.IsFirstKill);
    // A first kill gets the winning message without a look at `HasWon`; other hunts choose between
    // the won and the lost text. The Halloween event swaps the messages in both cases, but the
    // first kill's title is the same with or without it.
    if (r.IsFirstKill) {
        SetText(reportTitle, L::FirstKillMessageTitle());
        SetText(panel.messageBody, L::Replace(won, "{LEVEL}", level));
    } else {
        SetText(reportTitle,
                halloween ? L::MonsterReportTitleHalloween() : L::MonsterReportTitle());
        const std::string lost =
            halloween ? L::MonsterReportDefeatMessageHalloween() : L::MonsterReportDefeatMessage();
        SetText(panel.messageBody, L::Replace(r.HasWon ? won : lost, "{LEVEL}", level));
    }
    SetText(reportDetails, monster);
    SetText(panel.monsterName, monster);

    // The fraction is dropped, so 40.9 reads as 40. The text and the place set on the label below
    // both come from these whole numbers.
    const auto x = static_cast<std::int32_t>(r.Location.x);
    const auto y = static_cast<std::int32_t>(r.Location.y);
    SetText(panel.monsterLocation, "X: " + std::to_string(x) + "  Y: " + std::to_string(y));
    reportdetails::SetPlace(panel.monsterLocation,
                            KingdomsHandler::GetDisplayCoordinatesWithKingdomVector(
                                KingdomsHandler::GetGridPosition(x, y, kingdom)));
    if (panel.monsterIcon) panel.monsterIcon->SetSpriteName(MonsterSprite(r));

    using reportdetails::StatLine;
    SetText(panel.powerLost, StatLine(L::Power(), r.PowerLost, true));
    SetText(panel.injuredTroops, StatLine(L::Wounded(), r.TroopsLost));
    SetText(panel.totalTroops, StatLine(L::Troops(), r.TroopsSent));
    SetText(panel.remainingTroops, StatLine(L::Survived(), r.TroopsRemaining));

    if (!r.HasWon) {
        SetActive(panel.lootHolder, false);
        return;
    }
    SetActive(panel.lootHolder, true);
    w::Grid* grid = panel.lootItemsGrid.get();
    // The loot holder is already on at this point, so without a grid or a cell template it shows
    // no new cells, but the figures above are complete.
    if (!grid || !panel.reportLootItem) return;
    if (r.LootItems && r.LootItems->IsArray()) {
        RowLimit limit("the hunt's loot", reportdetails::kModuleRows);
        for (const Json& entry : r.LootItems->Elements()) {
            const std::shared_ptr<Item> item = reportdetails::EntryItem(entry);
            if (!item || !limit.Take()) continue;
            if (GameObject* cell = panel.reportLootItem(grid->gameObject()))
                if (auto* loot = cell->GetComponent<UIMonsterReportLootItem>()) loot->Set(*item);
        }
    }
    // Added after the items and outside their row limit, so a full list of loot can't push the
    // experience out, and a hunt without items still gets this cell.
    if (GameObject* cell = panel.reportLootItem(grid->gameObject()))
        if (auto* loot = cell->GetComponent<UIMonsterReportLootItem>())
            loot->Set(Utils::FormatNumber(r.Xp) + " " + L::XPResource(), "xp_l");
    grid->Reposition();
}

void UIReportDetails::ShowGatherReport(std::shared_ptr<const GatherReport> report) {
    if (!report) return;
    const GatherReport& r = *report;
    GatherReportDetails& panel = gatherReport;
    // Null unless the node is an array, so the height and the rows below rest on the same test.
    // The count is held to the module's row limit before it is cast to `int`, so a very long list
    // can't overflow it.
    const Json* items = r.ItemsObject && r.ItemsObject->IsArray() ? r.ItemsObject.get() : nullptr;
    const int itemCount =
        items ? static_cast<int>(std::min<std::size_t>(items->Size(), reportdetails::kModuleRows))
              : 0;
    SetupModuleAnchors(panel.itemsGainedWidget.get(),
                       itemCount > 0 ? kItemRowHeight * itemCount + kItemRowHeight : 0, true, -10,
                       17, -17);
    if (panel.itemsGainedWidget) panel.itemsGainedWidget->UpdateAnchors();
    Open(report, gatherReportHolder.get(), false);

    SetText(reportTitle, L::ResourceGatheringReportTitle());
    // A tile level of 0 stands for a trip that gathered nothing: the subtitle and the info label
    // then both say so, and the resource and item modules are hidden at the end.
    const bool gathered = r.TileLevel != 0;
    if (gathered) {
        SetText(reportDetails, L::Level() + " " + std::to_string(r.TileLevel) + " " + r.TileName());
        const engine::Vector2 position = KingdomsHandler::GetGridPositionFromRealKingdom(
            static_cast<std::int32_t>(r.TilePosition.x),
            static_cast<std::int32_t>(r.TilePosition.y),
            static_cast<std::int32_t>(r.TilePosition.z));
        // A position of all zeros means no place is known, and the message without coordinates is
        // used. Otherwise the coordinates get their own colour: the text's colour is closed before
        // them and opened again after them.
        const std::string text =
            r.TilePosition == engine::Vector3{0, 0, 0}
                ? L::GatherReturnMessage()
                : L::Replace(L::GatherReturnMessageCoordinate(), "{COORDINATES}",
                             "[-][2DA3DA]" +
                                 KingdomsHandler::GetDisplayCoordinatesWithKingdomString(position) +
                                 "[-][FFFFAAFF]");
        // The outer pair of colour marks surrounds the whole message. The marks put around the
        // coordinates above count on it, since they begin by closing this colour and end by
        // opening it anew for the last mark to close.
        SetText(panel.infoLabel, "[FFFFAAFF]" + text + "[-]");
        reportdetails::SetPlace(panel.infoLabel,
                                KingdomsHandler::GetDisplayCoordinatesWithKingdomVector(position));
    } else {
        SetText(reportDetails, L::NoResourceGatheringReportText());
        SetText(panel.infoLabel, L::NoResourceGatheringReportText());
    }

    if (w::Grid* grid = panel.ItemsGainedGrid.get()) {
        Utils::ClearChildren(&grid->gameObject());
        reportdetails::AddItemRows(
            *grid, panel.itemRow, items,
            panel.itemsGainedWidget ? &panel.itemsGainedWidget->gameObject() : nullptr,
            "the gathered items");
        grid->Reposition();
    }
    // Both modules are set on each report, so a trip that gathered nothing hides them, and the
    // next successful one brings them back.
    SetShown(panel.resourcesWidget, gathered);
    SetShown(panel.itemsGainedWidget, gathered);
    if (panel.resourceRow)
        panel.resourceRow->Set(r.ResourceName.value_or(std::string()),
                               Utils::FormatNumber(r.ResourceAmount),
                               ResourcesTypes::SmallIconSprite(r.TileType));
}

// Shared by the trade and king tax panels, which have the same layout. Rows are added first,
// because their number sets the module's height. Callers empty the grid beforehand; without that,
// the rows of an earlier report would stay above the new ones.
void UIReportDetails::ShowResourcesPanel(TradeReportDetails& panel, const Json* resources) {
    w::Grid* grid = panel.resourceGrid.get();
    const int rows = grid ? AddResourceRows(*this, *grid, panel.row, resources) : 0;
    if (grid) grid->Reposition();
    for (int pass = 0; pass < kTradeAnchorPasses; ++pass) {
        // The resource module grows with its rows on top of a fixed 100, so 3 rows give 3 *
        // `kRowHeight` + 100, and none still give 100. The header stays at 52. Either widget may
        // be missing and is then passed over.
        for (auto [widget, height] :
             {std::pair{panel.resourceWidget.get(), reportdetails::kRowHeight * rows + 100},
              std::pair{panel.resourceHeaderWidget.get(), 52}}) {
            if (!widget) continue;
            widget->SetHeight(height);
            widget->topAnchor.absolute = -10;
            widget->leftAnchor.absolute = -3;
            widget->rightAnchor.absolute = 3;
            widget->ResetAndUpdateAnchors();
        }
    }
}

// One report serves both ends of a trade, so the title, the message and the name depend on which
// end the player was. The grid is emptied first, as `ShowResourcesPanel` only adds rows.
void UIReportDetails::ShowTradeReport(std::shared_ptr<const TradeReport> report) {
    if (!report) return;
    const TradeReport& r = *report;
    Empty(tradeReport.resourceGrid);
    Open(report, tradeReportHolder.get(), false);
    // Whoever isn't the sender reads the report as the receiver, and sees the sender's name.
    const bool sent = r.SenderUserId == PlayerId();
    SetText(reportTitle, sent ? L::ResourcesDelivered() : L::ResourcesReceived());
    SetText(reportDetails,
            L::Replace(sent ? L::ResourcesDeliveredMessage() : L::ResourcesReceivedMessage(),
                       "{PLAYER}", w::EscapeSymbols(sent ? r.ReceiverUserName : r.SenderUserName)));
    ShowResourcesPanel(tradeReport, r.TradedResources.get());
}

// Works like a trade without a partner: the header is fixed text, and the resources go through the
// same panel code, so a change there affects both.
void UIReportDetails::ShowKingTaxReport(std::shared_ptr<const KingTaxReport> report) {
    if (!report) return;
    Empty(kingTaxReport.resourceGrid);
    Open(report, kingTaxReportHolder.get(), false);
    SetText(reportTitle, L::ReportKingTaxTitle());
    SetText(reportDetails, L::ReportKingTaxSubtitle());
    ShowResourcesPanel(kingTaxReport, report->TradedResources.get());
}

// A position other than 0 is a rank and is shown, for example as "#7" before the rewards text. A
// position of 0 means there is no rank to show, and the general prize texts are used. The prizes
// are listed in the same way in both cases.
void UIReportDetails::ShowEventPrizeReport(std::shared_ptr<const EventPrizeReport> report) {
    if (!report) return;
    const EventPrizeReport& r = *report;
    EventPrizeReportDetails& panel = eventPrizeReport;
    Empty(panel.resourceGrid);
    Open(report, eventPrizeReportHolder.get(), false);
    if (r.Position != 0) {
        SetText(reportTitle, L::EventPrizeMessageTitleTop100());
        SetText(reportDetails, L::EventPrizeMessageSubtitleTop100());
        SetText(panel.positionLabel, "#" + std::to_string(r.Position) + " " + L::PlaceRewards());
    } else {
        SetText(reportTitle, L::EventPrizeMessageTitle());
        SetText(reportDetails, L::EventPrizeMessageSubtitle());
        SetText(panel.positionLabel, L::Prizes());
    }
    if (w::Grid* grid = panel.resourceGrid.get()) {
        AddListedItemRows(*this, *grid, panel.row, r.Prizes.get(), "the event prizes");
        grid->Reposition();
    }
}

// The top 10 flag chooses the four texts, and only then is the rank shown. The prize block comes
// after them, so the header and message are right even if the gift's kind turns out to be unknown.
void UIReportDetails::ShowAllianceEventPrizeReport(
    std::shared_ptr<const AllianceEventPrizeReport> report) {
    if (!report) return;
    const AllianceEventPrizeReport& r = *report;
    AllianceEventPrizeReportDetails& panel = allianceEventPrizeReport;
    Open(report, allianceEventPrizeReportHolder.get(), false);
    const bool top10 = r.IsTop10Prize;
    SetText(reportTitle,
            top10 ? L::AllianceEventPrizeMessageTitleTop10() : L::AlianceEventPrizeMessageTitle());
    SetText(reportDetails, top10 ? L::AllianceEventPrizeMessageSubtitleTop10()
                                 : L::AllianceEventPrizeMessageSubtitle());
    SetText(panel.infoLabel,
            top10 ? L::AllianceEventPrizeTop10Message() : L::AllianceEventPrizeMessage());
    SetText(panel.RewardTitle, top10 ? L::Rewards() + " #" + std::to_string(r.Rank) : L::Rewards());

    // Only the first reward is shown. The size is tested first, because `front` on an empty list
    // is undefined.
    const Json* prize =
        r.Rewards && r.Rewards->Size() > 0 ? &r.Rewards->Elements().front() : nullptr;
    const auto type = prize ? GetField<std::uint32_t>(*prize, "type") : 0u;
    const auto amount = prize ? GetField<std::uint32_t>(*prize, "amount") : 0u;
    const auto kind = Game::AllianceGifts.find(type);
    // The tests run from left to right: the iterator is compared with the end before it is
    // followed, and a type may also be listed with an empty gift. Past this point `prize` and the
    // gift are both known to exist.
    if (!prize || kind == Game::AllianceGifts.end() || !kind->second) {
        // The icon, name and amount keep what they showed.
        engine::Log::Warning("Alliance event prize report {}: no gift kind {}; no prize shown",
                             r.Id, type);
        return;
    }
    const AllianceGiftItem& gift = *kind->second;
    if (panel.icon) panel.icon->SetSpriteName(gift.Icon);
    // For this type the amount is part of the name, so the amount label is blanked; otherwise it
    // would repeat the number or keep that of an earlier prize.
    if (type == kGoldPrize) {
        SetText(panel.name, L::Replace(gift.Name, "{AMOUNT}", Utils::FormatNumber(amount)));
        SetText(panel.amount, std::string());
    } else {
        SetText(panel.name, gift.Name);
        SetText(panel.amount, Utils::FormatNumber(amount));
    }
}

void UIReportDetails::ShowAllianceGiftLevelReport(
    std::shared_ptr<const AllianceGiftLevelReport> report) {
    if (!report) return;
    Open(report, allianceGiftLevelReportHolder.get(), false);
    SetText(reportTitle, L::AllianceGiftLevelIncreasedHeader());
    // The subtitle label is shared with the other reports, so it is blanked here because this kind
    // has none.
    SetText(reportDetails, std::string());
    SetText(allianceGiftLevelReport.infoLabel, L::AllianceGiftLevelIncreasedContent());
}

// Both friends get this kind of report: the sender of the invitation reads about the friend who
// joined, and the other reads about the sender. The gold in the text comes from the castle level,
// while the gold row below shows the report's own amount.
void UIReportDetails::ShowInviteReport(std::shared_ptr<const InviteReport> report) {
    if (!report) return;
    const InviteReport& r = *report;
    InviteReportDetails& panel = inviteReport;
    Open(report, inviteReportHolder.get(), false);
    SetText(reportTitle, L::InvitedFriendJoinReportTitle());
    SetText(reportDetails, L::InvitedFriendJoinReportSubtitle());
    const bool invited = r.SenderUserId == PlayerId();
    const std::string gold =
        Utils::FormatNumber(Game::Instance().GetReferalGoldForLevel(r.CastleLevel));
    SetText(panel.infoLabel,
            L::Replace(L::Replace(invited ? L::InvitedFriendJoinReportBody()
                                          : L::InvitedFriendJoinReportBodyReffered(),
                                  "{GOLD_AMOUNT}", gold),
                       "{FRIEND_NAME}",
                       w::EscapeSymbols(invited ? r.ReceiverUserName : r.SenderUserName)));

    Empty(panel.grid);
    w::Grid* grid = panel.grid.get();
    // The gold row is added first, so it stands at the head of the list and is there even when the
    // report has no reward items.
    if (grid)
        if (UIRowListing* row = NewRow(*this, *grid, panel.row))
            row->Set("Gold", Utils::FormatNumber(r.GoldAmount), "gold_s");
    // The title names the castle level only if there are reward items; with gold alone it is the
    // plain rewards title. It is set whether or not there is a grid.
    if (r.RewardItems) {
        SetText(panel.rewardTitle,
                L::Replace(L::CastleRewardsTitle(), "{LEVEL}", std::to_string(r.CastleLevel)));
        if (grid)
            AddListedItemRows(*this, *grid, panel.row, r.RewardItems.get(), "the invite's rewards");
    } else {
        SetText(panel.rewardTitle, L::Rewards());
    }
    if (grid) grid->Reposition();
}

// Fills two texts: how long the shield lasted and when the report was made, then the reason it
// ended with a matching icon. The reason's type chooses both the term and the icon.
void UIReportDetails::ShowShieldReport(std::shared_ptr<const ShieldExpirationReport> report) {
    if (!report) return;
    const ShieldExpirationReport& r = *report;
    ShieldDeactivateReportDetails& panel = shieldDeactivateReport;
    Open(report, shieldDeactivateReportHolder.get(), false);
    SetText(reportTitle, L::ShieldDeactivatedReportTitle());
    SetText(reportDetails, std::string());
    // A duration of 0 means the shield's length isn't known, so a description without time or
    // timestamp is used.
    if (r.ShieldDuration != 0)
        SetText(
            panel.infoLabel,
            L::Replace(L::Replace(L::ShieldDeactivatedReportDescription(), "{TIME}",
                                  Utils::FormatTimeFriendly(static_cast<float>(r.ShieldDuration))),
                       "{TIMESTAMP}", Timestamp(r)));
    else
        SetText(panel.infoLabel, L::ShieldDeactivatedReportDescriptionNoShieldType());

    // The term's key is put together from the reason, so "joinRally" looks up
    // "ShieldDeactivatedReportReasonJoinRally". A new reason type therefore needs a term under
    // such a key, and a case in `ShieldSprite` if it is to have its own icon.
    std::string reason =
        L::Translate("ShieldDeactivatedReportReason" + Utils::UppercaseFirst(r.ReasonType));
    if (r.NewShield)
        reason = L::Replace(std::move(reason), "{TIME}",
                            Utils::FormatTimeFriendly(static_cast<float>(r.NewShieldDuration)));
    // The name goes in after the duration, so a player called "{TIME}" would not have the name
    // replaced by a time. A missing name is put in as empty text.
    if (r.HasAttacked)
        reason = L::Replace(std::move(reason), "{PLAYER_NAME}",
                            w::EscapeSymbols(r.DefenderName.value_or(std::string())));
    if (panel.icon) panel.icon->SetSpriteName(ShieldSprite(r.ReasonType));
    // The capital is applied after the replacements, so it also covers a sentence that begins with
    // a filled-in value.
    SetText(panel.reasonLabel, Utils::UppercaseFirst(reason));
}

void UIReportDetails::ShowSupplyReport(std::shared_ptr<const SupplyExpirationReport> report) {
    if (!report) return;
    const SupplyExpirationReport& r = *report;
    Open(report, supplyExpirationReportHolder.get(), false);
    // This kind's header has no subtitle.
    if (reportDetails) reportDetails->gameObject().SetActive(false);
    // The key ends in the supply's number, so id 3 looks up "SupplyItem3". The title and the
    // message use the same translated name.
    const std::string item = L::Translate("SupplyItem" + std::to_string(r.SupplyId));
    SetText(reportTitle, L::Replace(L::SupplyExpiredMessageTitle(), "{ITEM_NAME}", item));
    if (supplyExpiredReport.icon)
        supplyExpiredReport.icon->SetSpriteName(SuppliesIconTable::IconSprite(r.SupplyId));
    SetText(supplyExpiredReport.infoLabel,
            L::Replace(L::Replace(L::Replace(L::SupplyExpiredMessage(), "{LEVEL}",
                                             Utils::FormatNumber(r.Level)),
                                  "{TIMESTAMP}", Timestamp(r)),
                       "{ITEM_NAME}", item));
}

// Shows where the pass ran out as text, and sets the same position on the label, so that the two
// agree.
void UIReportDetails::ShowKingdomPassExpiredReport(
    std::shared_ptr<const KingdomPassExpiredRaport> report) {
    if (!report) return;
    const KingdomPassExpiredRaport& r = *report;
    Open(report, kingdomPassExpiredReportHolder.get(), false);
    SetText(reportTitle, L::KingdomPassExpiredReportTitle());
    SetText(reportDetails, L::KingdomPassExpiredReportSubtitle());
    // The record holds x, y and the real kingdom number as floats. They are cut to whole numbers
    // and turned into a grid position, from which both the text and the label's place are made.
    const engine::Vector2 position = KingdomsHandler::GetGridPositionFromRealKingdom(
        static_cast<std::int32_t>(r.TilePosition.x), static_cast<std::int32_t>(r.TilePosition.y),
        static_cast<std::int32_t>(r.TilePosition.z));
    SetText(kingdomPassExpiredReport.reasonLabel,
            "[FFFFAAFF]" + L::KingdomPassExpiredReportMessage() + "[-] [2DA3DA]" +
                KingdomsHandler::GetDisplayCoordinatesWithKingdomString(position) + "[-]");
    reportdetails::SetPlace(kingdomPassExpiredReport.reasonLabel,
                            KingdomsHandler::GetDisplayCoordinatesWithKingdomVector(position));
}

// The title and body come from the report itself instead of being put together here, so a change
// of wording belongs in its `GetReportSubject` and `GetReportBody`. The subtitle is blanked, as
// this kind has none.
void UIReportDetails::ShowStaminaRefundReport(std::shared_ptr<const StaminaRefundReport> report) {
    if (!report) return;
    Open(report, staminaRefundReportHolder.get(), false);
    SetText(reportTitle, report->GetReportSubject());
    SetText(reportDetails, std::string());
    SetText(staminaRefundReport.infoLabel, report->GetReportBody());
}

}  // namespace zolt
