/*
 * Answers term lookups from a table of languages, loads that table on first use, tracks the
 * selected language and tells registered targets when it changes. The public lookups and language
 * queries go through `InitializeIfNeeded`, which loads the table, chooses the fallback and then
 * the startup language, in that order. `Lookup` does the work of both translation calls: current
 * or override language, then fallback, then parameters, then right-to-left fixing. Fixed texts are
 * cached under term indexes without the language, so the cache is cleared whenever the table or
 * the selection changes. Targets are held as plain pointers and may register or unregister while a
 * localizing pass runs.
 */
#include "engine/LocalizationManager.h"

#include "engine/Log.h"
#include "engine/RightToLeft.h"

#include <algorithm>
#include <array>

namespace zolt::engine {

namespace {

// Folds ASCII letters only and ignores the locale; bytes of multi-byte UTF-8 characters pass
// unchanged.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The sizes are compared first because this form of `std::equal` takes no end for the second range
// and would read past a shorter `b`.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// "English (United States)" -> "English"; "Portuguese [Brazil]" -> "Portuguese".
std::string_view WithoutRegion(std::string_view name) {
    // Without a bracket `find_first_of` gives npos and `substr` keeps the whole name. The trim
    // removes the blank left before the bracket.
    return Trim(name.substr(0, name.find_first_of("([")));
}

// "ar-SA" -> "ar".
std::string_view PrimaryCode(std::string_view code) {
    return code.substr(0, code.find_first_of("-_"));
}

// Right-to-left scripts' usual codes, for codes that no table declares.
constexpr std::array<std::string_view, 11> kRtlCodes = {"ar", "he", "iw", "fa", "ur", "ps",
                                                        "yi", "dv", "ug", "sd", "ckb"};

// Replaces each "{[name]}" with its value. "Hi {[NAME]}!" opens at 3 and closes at 9, so the name
// is the 4 characters from 5; with NAME set to "Bob" the result is "Hi Bob!". A name that is not
// in the map stays as written, brackets included. Inserted values go straight to `out` and are not
// searched for placeholders again.
std::string ApplyParameters(std::string_view text, const TranslationParameters* parameters) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const auto open = text.find("{[");
        const auto close = open == std::string_view::npos ? open : text.find("]}", open + 2);
        // Also reached when an opening has no closing; the rest is then copied unchanged after the
        // loop.
        if (close == std::string_view::npos) break;
        const auto name = text.substr(open + 2, close - open - 2);
        out.append(text.substr(0, open));
        auto it = parameters ? parameters->find(name) : TranslationParameters::const_iterator{};
        // `parameters` is tested first because without a map `it` belongs to no container and must
        // not be compared.
        if (parameters && it != parameters->end())
            out.append(it->second);
        else
            out.append(text.substr(open, close + 2 - open));
        text.remove_prefix(close + 2);
    }
    out.append(text);
    return out;
}

}  // namespace

LocalizationManager& LocalizationManager::Instance() {
    static auto* instance = new LocalizationManager();  // outlives every label that unregisters
    return *instance;
}

std::string LocalizationManager::DefaultFolder() {
    // The macro has to expand to a string literal, since the two parts are joined at compile time.
    return ZOLT_SOURCE_DIR "/data/localization";
}

LocalizationManager::LocalizationManager(std::string folder) : folder_(std::move(folder)) {}

// Install the store before the first query: `load` is called when a startup language is picked, so
// a store set later affects only later picks and saves.
void LocalizationManager::SetLanguageStore(std::function<std::string()> load,
                                           std::function<void(const std::string&)> save) {
    load_ = std::move(load);
    save_ = std::move(save);
}

void LocalizationManager::InitializeIfNeeded() {
    if (initialized_) return;
    // Set before loading, so a `load_` callback that queries this manager returns here at once
    // instead of starting a second load.
    initialized_ = true;
    Load();
    PickStartupLanguage();
}

void LocalizationManager::Load() {
    table_.Clear();
    // The cache keys contain term indexes of the table just cleared, so the two must be emptied
    // together.
    fixed_.clear();
    if (!folder_.empty()) table_.LoadFolder(folder_);
    ChooseFallback();
}

// Takes the first language whose primary code is "en" ("en-US" counts), else the first language.
// Stays npos only while the table is empty.
void LocalizationManager::ChooseFallback() {
    fallback_ = TermTable::npos;
    for (std::size_t i = 0; i < table_.Languages().size() && fallback_ == TermTable::npos; ++i)
        if (EqualsNoCase(PrimaryCode(table_.Languages()[i].code), "en")) fallback_ = i;
    if (fallback_ == TermTable::npos && !table_.Languages().empty()) fallback_ = 0;
}

// Rebuilds the table from the folder and keeps the selection if its exact name is still offered
// and enabled. Terms that came through `AddTerms` are cleared with the old table and have to be
// added again.
void LocalizationManager::Reload() {
    initialized_ = true;
    // Copied because `PickStartupLanguage` and `SelectLanguage` overwrite both members. The code
    // is kept apart from the name since `SetLanguageAndCode` may have set one that differs from
    // the table's.
    const std::string keep = currentName_;
    const std::string keepCode = currentCode_;
    Load();
    current_ = TermTable::npos;
    const auto index = FindLanguage(keep, false, true);
    if (!keep.empty() && index != TermTable::npos)
        SelectLanguage(index, keepCode);
    else
        PickStartupLanguage();
}

bool LocalizationManager::AddTerms(std::string_view text, std::string_view source) {
    // Must come before `LoadText`: a first load afterwards would clear the table and the new terms
    // with it.
    InitializeIfNeeded();
    const bool ok = table_.LoadText(text, source);
    fixed_.clear();
    ChooseFallback();
    // Picks only when nothing is selected yet, such as when the folder gave no languages; an
    // existing selection is left alone.
    if (current_ == TermTable::npos) PickStartupLanguage();
    return ok;
}

// Order of choice: the remembered language, `startupLanguage_`, the first enabled language, then
// index 0. With a `load_` callback its answer replaces `remembered_`, even when it is empty.
void LocalizationManager::PickStartupLanguage() {
    if (table_.Languages().empty()) {  // nothing to choose from yet
        current_ = TermTable::npos;
        currentName_.clear();
        currentCode_.clear();
        currentRtl_ = false;
        return;
    }
    std::string remembered = load_ ? load_() : remembered_;
    std::size_t index = TermTable::npos;
    if (!remembered.empty()) {
        index = FindLanguage(remembered, true, true);
        if (index == TermTable::npos)
            Log::Warning("Localization: remembered language \"{}\" is not offered", remembered);
    }
    if (index == TermTable::npos && !startupLanguage_.empty())
        index = FindLanguage(startupLanguage_, true, true);
    for (std::size_t i = 0; i < table_.Languages().size() && index == TermTable::npos; ++i)
        if (table_.Languages()[i].enabled) index = i;
    if (index == TermTable::npos) index = 0;  // every language disabled: still show text
    SelectLanguage(index, {});
}

void LocalizationManager::SelectLanguage(std::size_t index, std::string code) {
    const auto& language = table_.Languages()[index];
    current_ = index;
    currentName_ = language.name;
    // An empty `code` means the table's own code.
    currentCode_ = code.empty() ? language.code : std::move(code);
    currentRtl_ = IsRight2Left(currentCode_);
    // The cache keys do not name the language, so texts fixed for the previous one would otherwise
    // be returned for this one.
    fixed_.clear();
}

// Two passes, so an exact name wins over a regional relative wherever it stands in the table. With
// only "English (United States)" present, "English (Canada)" fails the first pass and matches in
// the second, as both reduce to "English".
std::size_t LocalizationManager::FindLanguage(std::string_view name, bool allowDiscardRegion,
                                              bool skipDisabled) const {
    const auto& languages = table_.Languages();
    auto offered = [&](std::size_t i) { return !skipDisabled || languages[i].enabled; };
    name = Trim(name);
    if (name.empty()) return TermTable::npos;
    for (std::size_t i = 0; i < languages.size(); ++i)
        if (offered(i) && EqualsNoCase(languages[i].name, name)) return i;
    if (!allowDiscardRegion) return TermTable::npos;
    const auto base = WithoutRegion(name);
    // A name such as "(Brazil)" has nothing before its bracket and must not match by an empty
    // base.
    if (base.empty()) return TermTable::npos;
    for (std::size_t i = 0; i < languages.size(); ++i)
        if (offered(i) && EqualsNoCase(WithoutRegion(languages[i].name), base)) return i;
    return TermTable::npos;
}

const std::string& LocalizationManager::CurrentLanguage() {
    InitializeIfNeeded();
    return currentName_;
}

const std::string& LocalizationManager::CurrentLanguageCode() {
    InitializeIfNeeded();
    return currentCode_;
}

// False means either that the language is not offered or that nothing would change; `force`
// overrides only the latter. The match may drop the region, so the language selected can differ
// from the one asked for.
bool LocalizationManager::SetLanguageAndCode(std::string_view name, std::string_view code,
                                             bool remember, bool force) {
    InitializeIfNeeded();
    const auto index = FindLanguage(name, true, true);
    if (index == TermTable::npos) {
        Log::Warning("Localization: language \"{}\" is not offered; staying in \"{}\"", name,
                     currentName_);
        return false;
    }
    const auto& language = table_.Languages()[index];
    const std::string newCode = code.empty() ? language.code : std::string(code);
    if (index == current_ && newCode == currentCode_ && !force) return false;
    SelectLanguage(index, newCode);
    if (remember) {
        // Saves the table's spelling of the name, not the caller's.
        if (save_)
            save_(currentName_);
        else
            remembered_ = currentName_;
    }
    LocalizeAll(force);
    return true;
}

std::vector<std::string> LocalizationManager::GetAllLanguages(bool skipDisabled) {
    InitializeIfNeeded();
    std::vector<std::string> names;
    for (const auto& language : table_.Languages())
        if (!skipDisabled || language.enabled) names.push_back(language.name);
    return names;
}

// With `initialize` false the answer covers only what is already loaded and does not trigger a
// load.
bool LocalizationManager::HasLanguage(std::string_view name, bool allowDiscardRegion,
                                      bool initialize, bool skipDisabled) {
    if (initialize) InitializeIfNeeded();
    return FindLanguage(name, allowDiscardRegion, skipDisabled) != TermTable::npos;
}

std::string LocalizationManager::GetSupportedLanguage(std::string_view name,
                                                      bool allowDiscardRegion, bool skipDisabled) {
    InitializeIfNeeded();
    const auto index = FindLanguage(name, allowDiscardRegion, skipDisabled);
    return index == TermTable::npos ? std::string() : table_.Languages()[index].name;
}

// Gives the table's code, disabled languages included, even if the current language was selected
// with a different code.
std::string LocalizationManager::GetLanguageCode(std::string_view name) {
    InitializeIfNeeded();
    const auto index = FindLanguage(name, true, false);
    return index == TermTable::npos ? std::string() : table_.Languages()[index].code;
}

bool LocalizationManager::IsRight2Left() {
    InitializeIfNeeded();
    return currentRtl_;
}

bool LocalizationManager::IsRight2Left(std::string_view code) {
    const auto primary = PrimaryCode(Trim(code));
    if (primary.empty()) return false;
    // The first table language with the same primary code decides, even when it says
    // left-to-right; the built-in list serves only codes the table lacks.
    for (const auto& language : table_.Languages())
        if (EqualsNoCase(PrimaryCode(language.code), primary)) return language.rightToLeft;
    return std::any_of(kRtlCodes.begin(), kRtlCodes.end(),
                       [&](std::string_view c) { return EqualsNoCase(c, primary); });
}

// On failure `out` is left untouched, which is why `TryGetTranslation` clears it. An unknown
// override language is ignored and the current one used.
bool LocalizationManager::Lookup(std::string_view term, std::string& out, bool fixForRTL,
                                 int maxLineLength, bool ignoreNumbers, bool applyParameters,
                                 const TranslationParameters* parameters,
                                 std::string_view overrideLanguage) {
    InitializeIfNeeded();
    std::size_t language = current_;
    bool rtl = currentRtl_;
    if (!overrideLanguage.empty()) {
        const auto other = FindLanguage(overrideLanguage, true, false);
        if (other != TermTable::npos && other != current_) {
            language = other;
            // Direction follows the language asked for, also when the text then comes from the
            // fallback.
            rtl = IsRight2Left(table_.Languages()[other].code);
        }
    }
    const auto termIndex = table_.TermIndex(term);
    const std::string* text = table_.Find(termIndex, language);
    if (!text) text = table_.Find(termIndex, fallback_);
    if (!text) return false;

    const bool fix = fixForRTL && rtl;
    if (!fix && !applyParameters) {
        out = *text;
        return true;
    }
    // Parameter values and override languages are not part of the key, so such results must stay
    // out of the cache.
    const bool cacheable = fix && !applyParameters && language == current_;
    // Term index in the upper 32 bits, line length in bits 1 to 31, number handling in bit 0. Term
    // 3 with length 40 and numbers ignored gives (3 << 32) | 80 | 1. Negative lengths share the
    // entry of 0.
    const std::uint64_t key = (static_cast<std::uint64_t>(termIndex) << 32) |
                              (static_cast<std::uint64_t>(std::max(maxLineLength, 0)) << 1) |
                              (ignoreNumbers ? 1u : 0u);
    if (cacheable) {
        if (auto it = fixed_.find(key); it != fixed_.end()) {
            out = it->second;
            return true;
        }
    }
    // Parameters go in before the fix, so `Fix` works on the final text with the inserted values.
    std::string result = applyParameters ? ApplyParameters(*text, parameters) : *text;
    if (fix)
        result = RightToLeft::Fix(result, maxLineLength,
                                  ignoreNumbers ? RtlNumbers::Protect : RtlNumbers::Plain);
    if (cacheable) fixed_.emplace(key, result);
    out = std::move(result);
    return true;
}

std::string LocalizationManager::GetTranslation(std::string_view term, bool fixForRTL,
                                                int maxLineLengthForRTL, bool ignoreRTLnumbers,
                                                bool applyParameters,
                                                const TranslationParameters* parameters,
                                                std::string_view overrideLanguage) {
    std::string out;
    if (Lookup(term, out, fixForRTL, maxLineLengthForRTL, ignoreRTLnumbers, applyParameters,
               parameters, overrideLanguage))
        return out;
    // Term names may be composed from server ids, so the set of reported ones is bounded.
    constexpr std::size_t kMaxReported = 4096;
    // The first 4096 missing terms are logged once each. The next new one logs the closing message
    // and is stored too, which takes the size to 4097 and ends reporting.
    if (reportedMissing_.size() <= kMaxReported &&
        reportedMissing_.find(term) == reportedMissing_.end()) {
        if (reportedMissing_.size() == kMaxReported)
            Log::Warning("Localization: {} terms without translation; no more are reported",
                         kMaxReported);
        else
            Log::Warning("Localization: no translation of term \"{}\"", term);
        reportedMissing_.emplace(term);
    }
    return {};
}

bool LocalizationManager::TryGetTranslation(std::string_view term, std::string& translation,
                                            bool fixForRTL, int maxLineLengthForRTL,
                                            bool ignoreRTLnumbers, bool applyParameters,
                                            const TranslationParameters* parameters,
                                            std::string_view overrideLanguage) {
    if (Lookup(term, translation, fixForRTL, maxLineLengthForRTL, ignoreRTLnumbers, applyParameters,
               parameters, overrideLanguage))
        return true;
    translation.clear();
    return false;
}

// Applies the fix whatever the current language is, and without the cache.
std::string LocalizationManager::ApplyRTLfix(std::string_view text, int maxCharacters,
                                             bool ignoreNumbers) {
    return RightToLeft::Fix(text, maxCharacters,
                            ignoreNumbers ? RtlNumbers::Protect : RtlNumbers::Plain);
}

// Null and repeated targets are ignored. The pointer is not owned, so a target must unregister
// before it is destroyed.
void LocalizationManager::RegisterTarget(LocalizeTarget* target) {
    if (!target || targetIndex_.count(target)) return;
    targetIndex_.emplace(target, targets_.size());
    targets_.push_back(target);
}

void LocalizationManager::UnregisterTarget(LocalizeTarget* target) {
    auto it = targetIndex_.find(target);
    if (it == targetIndex_.end()) return;
    const auto index = it->second;
    targetIndex_.erase(it);
    if (localizing_ > 0) {
        targets_[index] = nullptr;  // the pass running skips it; compacted when it ends
        return;
    }
    // The last target fills the gap: removing A from A, B, C leaves C, B, with C's index now 0.
    // The last slot itself is only popped, as the reassignment would put the erased target back
    // into the index.
    if (index + 1 != targets_.size()) {
        targets_[index] = targets_.back();
        targetIndex_[targets_[index]] = index;
    }
    targets_.pop_back();
}

// `OnLocalize` may register, unregister or start another pass. The loop goes by index because a
// registration can reallocate the vector, and the count is taken up front, so targets added
// meanwhile are not visited by this pass. Only the outermost pass compacts, since moving entries
// would upset the loops still running.
void LocalizationManager::LocalizeAll(bool force) {
    ++localizing_;
    const auto count = targets_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (auto* target = targets_[i]) target->OnLocalize(force);
    if (--localizing_ == 0) CompactTargets();
}

void LocalizationManager::CompactTargets() {
    // Each emptied slot has already lost its index entry, so equal sizes mean there are no gaps.
    if (targets_.size() == targetIndex_.size()) return;
    targets_.erase(std::remove(targets_.begin(), targets_.end(), nullptr), targets_.end());
    // Removal shifts later targets down, so their stored positions are rewritten;
    // `UnregisterTarget` relies on them.
    for (std::size_t i = 0; i < targets_.size(); ++i) targetIndex_[targets_[i]] = i;
}

}  // namespace zolt::engine
