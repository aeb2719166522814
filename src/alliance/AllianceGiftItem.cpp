/*
 * Gives a gift type its display name and icon, from a fixed table for the known types and from the
 * configuration entry for others. Points and level come from the entry in both cases.
 */
#include "alliance/AllianceGiftItem.h"

#include "engine/Json.h"
#include "engine/RecordField.h"
#include "ui/ScriptLocalization.h"
#include "ui/ScriptTerms.h"

#include <array>

namespace zolt {

namespace {

// The types run from 1 to 10 and then jump to 100, so a type is not an index into this array and
// has to be searched for.
constexpr std::array kKinds{
    AllianceGiftItem::Kind{1, ScriptTerms::IronPack, "iron_gift"},
    AllianceGiftItem::Kind{2, ScriptTerms::BronzePack, "bronze_gift"},
    AllianceGiftItem::Kind{3, ScriptTerms::SilverPack, "silver_gift"},
    AllianceGiftItem::Kind{4, ScriptTerms::GoldPack, "gold_gift"},
    AllianceGiftItem::Kind{5, ScriptTerms::PlatinumPack, "platinum_gift"},
    AllianceGiftItem::Kind{6, ScriptTerms::StarterPack, "starter_pack_gift"},
    AllianceGiftItem::Kind{7, ScriptTerms::SpecialPack1, "special_pack_1_gift"},
    AllianceGiftItem::Kind{8, ScriptTerms::SpecialPack2, "special_pack_2_gift"},
    AllianceGiftItem::Kind{9, ScriptTerms::SpecialPack3Gift, "special_pack_3_gift"},
    AllianceGiftItem::Kind{10, ScriptTerms::EasterGift, "gift_easter"},
    AllianceGiftItem::Kind{100, ScriptTerms::GoldGiftAllianceEventPrize, "gold_coins"},
};

}  // namespace

// The result points into the constant table, so it stays valid for the whole run and the caller
// must not free it.
const AllianceGiftItem::Kind* AllianceGiftItem::KindOf(std::uint32_t type) {
    for (const Kind& kind : kKinds)
        if (kind.type == type) return &kind;
    return nullptr;
}

AllianceGiftItem::AllianceGiftItem(std::uint32_t type, const engine::Json& entry) : Type(type) {
    ReadField(entry, "points", Points);
    ReadField(entry, "level", Level);
    // Type 4 takes the GoldPack term and "gold_gift", and the entry's name is ignored; type 11 is
    // not in the table, so it takes the entry's name and leaves Icon empty.
    if (const Kind* kind = KindOf(type)) {
        Name = ScriptLocalization::Translate(kind->nameTerm);
        Icon = kind->icon;
    } else {
        ReadField(entry, "name", Name);
    }
}

}  // namespace zolt
