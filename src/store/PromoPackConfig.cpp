/*
 * Turns a bundle's JSON text into a `PromoPackConfig` by starting from a default-built value and
 * overwriting just the fields that are present and well formed. `Read` parses once, then hands the
 * root object to one small reader per kind of field, which finds the key, checks its kind and
 * writes through a reference into the config. A missing key passes silently and a wrong kind is
 * logged; in both cases the reference is left untouched, which is how the header's defaults
 * survive. `ForLanguage` searches a language list of the kind filled here.
 */
#include "store/PromoPackConfig.h"

#include "engine/Json.h"
#include "engine/Log.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace zolt {

namespace {

using engine::Json;

// Small: a config is a few dozen values.
constexpr std::size_t kMaxNodes = 4096;

void Warn(std::string_view key, std::string_view wanted) {
    engine::Log::Warning("promo pack config: \"{}\" is not {}; the default is kept", key, wanted);
}

void ReadBool(const Json& config, std::string_view key, bool& out) {
    const Json* node = config.Find(key);
    if (!node) return;
    if (node->IsBool())
        out = node->IsTrue();
    else
        Warn(key, "a boolean");
}

void ReadText(const Json& config, std::string_view key, std::string& out) {
    const Json* node = config.Find(key);
    if (!node) return;
    if (node->IsString())
        out = node->Text();
    else
        Warn(key, "a text");
}

// A whole number from 0 to 255.
std::optional<std::uint8_t> Byte(const Json& node) {
    if (!node.IsNumber()) return std::nullopt;
    const double value = std::strtod(node.Text().c_str(), nullptr);
    // The range test is a negated conjunction so that a NaN, which fails both comparisons, is
    // refused too. 256 and -1 fail here, 12.5 fails the floor test and 12.0 passes as 12. The cast
    // below relies on the range having been checked.
    if (!(value >= 0 && value <= 255) || value != std::floor(value)) return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

void ReadColor(const Json& config, std::string_view key, Color32& out) {
    const Json* node = config.Find(key);
    if (!node) return;
    if (node->IsArray() && node->Size() == 4) {
        // The parts are gathered aside so that a colour is replaced whole or not at all: [10, 20,
        // 300, 255] stops at the third part and `out` keeps its old value.
        std::array<std::uint8_t, 4> parts{};
        bool ok = true;
        for (std::size_t i = 0; i < 4 && ok; ++i) {
            const auto part = Byte(*node->At(i));
            ok = part.has_value();
            if (ok) parts[i] = *part;
        }
        if (ok) {
            out = {parts[0], parts[1], parts[2], parts[3]};
            return;
        }
    }
    // Reached by a wrong shape as well as by a bad part, so a field gives one warning at most.
    Warn(key, "four whole numbers from 0 to 255");
}

void ReadTexts(const Json& config, std::string_view key, std::vector<LocalDictionary>& out) {
    const Json* node = config.Find(key);
    if (!node) return;
    if (!node->IsArray()) {
        Warn(key, "a list");
        return;
    }
    // Built aside and moved over `out` at the end. A list with no usable entry therefore still
    // replaces `out`, with an empty list.
    std::vector<LocalDictionary> texts;
    for (const Json& entry : node->Elements()) {
        // Keys are looked up just in objects; for another kind of entry both pointers stay null
        // and the entry is skipped below.
        const Json* language = entry.IsObject() ? entry.Find("key") : nullptr;
        const Json* value = entry.IsObject() ? entry.Find("value") : nullptr;
        if (!language || !value || !language->IsString() || !value->IsString()) {
            engine::Log::Warning("promo pack config: an entry of \"{}\" has no texts \"key\" and "
                                 "\"value\"; skipped",
                                 key);
            continue;
        }
        texts.push_back({language->Text(), value->Text()});
    }
    out = std::move(texts);
}

}  // namespace

std::optional<PromoPackConfig> PromoPackConfig::Read(std::string_view text) {
    const engine::JsonResult parsed = Json::TryParse(text, kMaxNodes);
    if (!parsed.ok() || !parsed.value.IsObject()) {
        engine::Log::Warning("promo pack config: not a JSON object; ignored");
        return std::nullopt;
    }
    // A reference into `parsed`, which has to stay alive until the last field is read.
    const Json& c = parsed.value;
    PromoPackConfig config;
    ReadBool(c, "showOneTimeOnly", config.showOneTimeOnly);
    ReadBool(c, "showBonus", config.showBonus);
    ReadBool(c, "showTimer", config.showTimer);
    ReadBool(c, "showLimit", config.showLimit);
    if (const Json* limit = c.Find("limitType")) {
        // `Byte` refuses fractions and negatives, and the bound of 2 keeps the cast within the
        // enumerators: 2 reads as `Lifetime`, 3 is logged and leaves `None`.
        const auto value = Byte(*limit);
        if (value && *value <= 2)
            config.limitType = static_cast<LimitType>(*value);
        else
            Warn("limitType", "0, 1 or 2");
    }
    ReadColor(c, "outerBorderColor", config.outerBorderColor);
    ReadColor(c, "titleTextColor", config.titleTextColor);
    ReadColor(c, "descriptionTextColor", config.descriptionTextColor);
    ReadColor(c, "contentBorderColor", config.contentBorderColor);
    ReadColor(c, "contentHeaderTextColor", config.contentHeaderTextColor);
    ReadColor(c, "contentHeaderBackgroundColor", config.contentHeaderBackgroundColor);
    ReadColor(c, "contentBodyBackgroundColor", config.contentBodyBackgroundColor);
    ReadColor(c, "itemListingTextColor", config.itemListingTextColor);
    ReadColor(c, "subscriptionHeaderBackgroundColor", config.subscriptionHeaderBackgroundColor);
    ReadColor(c, "subscriptionTextColor", config.subscriptionTextColor);
    ReadColor(c, "extraInfoBackgroundColor", config.extraInfoBackgroundColor);
    ReadColor(c, "extraInfoTextColor", config.extraInfoTextColor);
    ReadText(c, "bonusAmount", config.bonusAmount);
    ReadTexts(c, "specialTitle", config.specialTitle);
    ReadText(c, "specialTitleKey", config.specialTitleKey);
    ReadTexts(c, "specialTitleDescription", config.specialTitleDescription);
    ReadText(c, "specialTitleDescriptionKey", config.specialTitleDescriptionKey);
    return config;
}

std::string PromoPackConfig::ForLanguage(const std::vector<LocalDictionary>& texts,
                                         std::string_view language) {
    // The comparison is exact, letter case included. An entry whose value is empty gives the same
    // result as no entry.
    for (const LocalDictionary& entry : texts)
        if (entry.key == language) return entry.value;
    return {};
}

}  // namespace zolt
