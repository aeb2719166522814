// The translations of the localized terms: a list of languages and, per term, one text per
// language, read from the translators' tab-separated files (format in data/localization/README.md).
// The table owns all its texts; lookups hand out pointers that stay valid until the next load or
// Clear. Loading is safe on any bytes: a bad row is logged once with its file and line and
// skipped, a missing file or folder leaves the table as it was and logs one line. A lookup is one
// hash probe and one index. Not thread-safe: the localization package uses it on the main thread.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zolt::engine {

struct LanguageInfo {
    std::string name;  // as the game knows it, e.g. "English"
    std::string code;  // e.g. "en", "pt-BR"
    bool rightToLeft = false;
    bool enabled = true;  // a disabled language is kept in the table but not offered
};

class TermTable {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    // Larger files are refused whole: no translation table comes near this.
    static constexpr std::size_t kMaxFileBytes = 64u << 20;

    // Merges one file's rows into the table. Languages are matched by name across files, so a
    // later file may add a language column or override texts of terms an earlier file has.
    // Returns false (and logs) when the file is missing, unreadable, too large or has no header.
    bool LoadFile(const std::string& path);
    // Merges every "*.tsv" file of the folder in file-name order. A missing folder logs one line.
    // Returns the number of files merged.
    std::size_t LoadFolder(const std::string& folder);
    // Merges text in the file format; `source` names it in log lines.
    bool LoadText(std::string_view text, std::string_view source);
    void Clear();

    const std::vector<LanguageInfo>& Languages() const { return languages_; }
    // Index of the language of exactly this name, or npos.
    std::size_t LanguageIndex(std::string_view name) const;

    // Index of the term, or npos.
    std::size_t TermIndex(std::string_view term) const;
    // The text of a term in a language; nullptr when the term or that language's text is missing
    // (an empty cell counts as missing).
    const std::string* Find(std::size_t termIndex, std::size_t languageIndex) const;
    const std::string* Find(std::string_view term, std::size_t languageIndex) const {
        return Find(TermIndex(term), languageIndex);
    }
    std::size_t TermCount() const { return terms_.size(); }
    const std::string& TermName(std::size_t termIndex) const { return terms_[termIndex].name; }

private:
    struct Term {
        std::string name;
        std::vector<std::string> texts;  // by language index; may be shorter than the languages
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept {
            return std::hash<std::string_view>{}(s);
        }
    };

    std::size_t AddLanguage(LanguageInfo language, std::string_view source, std::size_t line);

    std::vector<LanguageInfo> languages_;
    std::vector<Term> terms_;
    std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> index_;
};

}  // namespace zolt::engine
