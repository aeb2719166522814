// The localization package: the current language, the translation of terms from the term tables
// under data/localization/ (TermTable), the right-to-left fix of texts (RightToLeft) and the
// re-localization of every localized label. Main thread only.
//
// Ownership: the manager owns its table and caches; it does not own the localization targets,
// which register themselves and must unregister before they die (a target may unregister at any
// time, also while LocalizeAll runs). The remembered language goes through a load/save pair that
// the application points at its preferences at start-up (in memory until then).
//
// Cost: a translation is one hash lookup and a copy of the text. With the right-to-left fix on in a
// right-to-left language the fixed text is cached per term and fix arguments, so redraws pay the
// shaping and reordering once per language. A term with no text in the current language falls back
// to English; a term with no text at all gives the empty text and one log line per term, however
// often it is read.
#pragma once

#include "engine/TermTable.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zolt::engine {

// Something the package re-localizes when the language changes (a localized label). With `force`
// false a target may skip the work when its text is already in the current language.
class LocalizeTarget {
public:
    virtual void OnLocalize(bool force) = 0;

protected:
    ~LocalizeTarget() = default;
};

// Values for "{[NAME]}" parameters of texts, used when a translation applies parameters.
using TranslationParameters = std::map<std::string, std::string, std::less<>>;

class LocalizationManager {
public:
    // The game's package, whose tables are read from DefaultFolder() on first use. Never destroyed.
    static LocalizationManager& Instance();
    static std::string DefaultFolder();

    // Reads every term file of `folder` on first use; an empty folder name reads nothing.
    explicit LocalizationManager(std::string folder = DefaultFolder());
    LocalizationManager(const LocalizationManager&) = delete;
    LocalizationManager& operator=(const LocalizationManager&) = delete;

    // --- Set-up (before first use, or followed by Reload) ---
    void SetDataFolder(std::string folder) { folder_ = std::move(folder); }
    // Where the chosen language is remembered between runs: `load` gives the name saved last
    // (empty when none), `save` keeps a new one. Either may be empty to keep the in-memory default.
    void SetLanguageStore(std::function<std::string()> load,
                          std::function<void(const std::string&)> save);
    // The language to start in when none is remembered (such as the device's language; the region
    // part may be given and is discarded when needed). Default: the first offered language.
    void SetStartupLanguage(std::string name) { startupLanguage_ = std::move(name); }

    // Loads the tables and picks the start language once (remembered, else start-up, else first).
    void InitializeIfNeeded();
    // Reads the folder again; the current language is kept when still offered.
    void Reload();
    // Merges more rows in the term file format (for downloaded or test tables).
    bool AddTerms(std::string_view text, std::string_view source);
    const TermTable& Terms() {
        InitializeIfNeeded();
        return table_;
    }

    // --- Languages ---
    const std::string& CurrentLanguage();  // empty when no language is offered
    const std::string& CurrentLanguageCode();
    // Switches to an offered language and remembers it; an unknown name changes nothing.
    bool SetCurrentLanguage(std::string_view name) {
        return SetLanguageAndCode(name, {}, true, false);
    }
    // Switches to the language `name` (matched as HasLanguage does) with `code` (empty: the table's
    // code), remembering it when asked. Nothing happens when it is already current, unless
    // `force`. After a switch every target is re-localized (LocalizeAll(force)). Returns false
    // when nothing changed; a language that is not offered is logged and ignored.
    bool SetLanguageAndCode(std::string_view name, std::string_view code, bool remember = true,
                            bool force = false);
    // The names of the languages in table order.
    std::vector<std::string> GetAllLanguages(bool skipDisabled = true);
    // Whether the language is offered; with `allowDiscardRegion`, "English (United States)"
    // matches "English". Names compare without regard to ASCII case.
    bool HasLanguage(std::string_view name, bool allowDiscardRegion = true, bool initialize = true,
                     bool skipDisabled = true);
    // The table's name for `name` as HasLanguage matches it, or empty.
    std::string GetSupportedLanguage(std::string_view name, bool allowDiscardRegion = true,
                                     bool skipDisabled = true);
    // The table's code of a language (matched as HasLanguage does), or empty.
    std::string GetLanguageCode(std::string_view name);
    // Whether the current language, or a language code ("ar", "ar-SA"), is written right to left.
    bool IsRight2Left();
    bool IsRight2Left(std::string_view code);

    // --- Translation ---
    // The text of `term` in the current language (or `overrideLanguage`, when offered), with the
    // right-to-left fix when `fixForRTL` and that language is right to left: lines broken at blanks
    // to `maxLineLengthForRTL` characters (0: no breaking), numbers kept in reading order when
    // `ignoreRTLnumbers`. With `applyParameters`, "{[NAME]}" takes the value of NAME in
    // `parameters` before the fix. Empty when the term has no text (logged once per term).
    std::string GetTranslation(std::string_view term, bool fixForRTL = true,
                               int maxLineLengthForRTL = 0, bool ignoreRTLnumbers = true,
                               bool applyParameters = false,
                               const TranslationParameters* parameters = nullptr,
                               std::string_view overrideLanguage = {});
    // The same, for callers that probe terms that may not exist: false, and no log line, when
    // the term has no text.
    bool TryGetTranslation(std::string_view term, std::string& translation, bool fixForRTL = true,
                           int maxLineLengthForRTL = 0, bool ignoreRTLnumbers = true,
                           bool applyParameters = false,
                           const TranslationParameters* parameters = nullptr,
                           std::string_view overrideLanguage = {});
    // The right-to-left fix of any text, whatever the current language (RightToLeft::Fix).
    static std::string ApplyRTLfix(std::string_view text, int maxCharacters = 0,
                                   bool ignoreNumbers = true);

    // --- Re-localization of the localized labels ---
    void RegisterTarget(LocalizeTarget* target);
    void UnregisterTarget(LocalizeTarget* target);
    // Calls every target registered when the call starts and still registered when its turn
    // comes; targets registered meanwhile are not called in this pass.
    void LocalizeAll(bool force = false);
    std::size_t TargetCount() const { return targetIndex_.size(); }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept {
            return std::hash<std::string_view>{}(s);
        }
    };

    void Load();
    void ChooseFallback();
    void PickStartupLanguage();
    void SelectLanguage(std::size_t index, std::string code);
    std::size_t FindLanguage(std::string_view name, bool allowDiscardRegion,
                             bool skipDisabled) const;
    bool Lookup(std::string_view term, std::string& out, bool fixForRTL, int maxLineLength,
                bool ignoreNumbers, bool applyParameters, const TranslationParameters* parameters,
                std::string_view overrideLanguage);
    void CompactTargets();

    std::string folder_;
    TermTable table_;
    bool initialized_ = false;

    std::size_t current_ = TermTable::npos;
    std::size_t fallback_ = TermTable::npos;  // English, else the first language
    std::string currentName_;
    std::string currentCode_;
    bool currentRtl_ = false;
    std::string startupLanguage_;

    std::string remembered_;  // the in-memory store
    std::function<std::string()> load_;
    std::function<void(const std::string&)> save_;

    // Fixed texts of the current language: term index << 32 | line length << 1 | numbers.
    std::unordered_map<std::uint64_t, std::string> fixed_;
    std::unordered_set<std::string, Hash, std::equal_to<>> reportedMissing_;

    std::vector<LocalizeTarget*> targets_;  // null: unregistered during LocalizeAll
    std::unordered_map<LocalizeTarget*, std::size_t> targetIndex_;
    int localizing_ = 0;  // depth of LocalizeAll calls
};

}  // namespace zolt::engine
