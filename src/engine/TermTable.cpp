#include "engine/TermTable.h"

#include "engine/Log.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace zolt::engine {

namespace {

struct Row {
    std::vector<std::string> cells;
    bool firstQuoted = false;
    std::size_t line = 0;  // physical line where the row starts
    std::string error;     // non-empty: the row is bad and skipped
};

// Reads rows of tab-separated cells; a cell that starts with a double quote runs to the next lone
// double quote, may hold tabs and line breaks, and writes a double quote as two.
class RowReader {
public:
    explicit RowReader(std::string_view text) : t_(text) {}

    bool Next(Row& row) {
        if (pos_ >= t_.size()) return false;
        row.cells.clear();
        row.error.clear();
        row.firstQuoted = false;
        row.line = line_;
        for (;;) {
            std::string cell;
            if (pos_ < t_.size() && t_[pos_] == '"') {
                if (row.cells.empty()) row.firstQuoted = true;
                if (!ReadQuoted(cell, row)) return true;
            } else {
                std::size_t end = t_.find_first_of("\t\n", pos_);
                if (end == std::string_view::npos) end = t_.size();
                std::size_t stop = end;
                if (stop > pos_ && t_[stop - 1] == '\r') --stop;  // CRLF files
                cell.assign(t_.substr(pos_, stop - pos_));
                pos_ = end;
            }
            row.cells.push_back(std::move(cell));
            if (pos_ >= t_.size()) return true;
            const char c = t_[pos_++];
            if (c == '\n') {
                ++line_;
                return true;
            }
            // c == '\t': another cell follows
        }
    }

private:
    bool ReadQuoted(std::string& cell, Row& row) {
        const std::size_t quoteLine = line_;
        const std::size_t quoteAt = pos_;
        ++pos_;
        for (;;) {
            std::size_t q = t_.find('"', pos_);
            if (q == std::string_view::npos) {
                row.error = fmt::format("quoted text opened on line {} is never closed", quoteLine);
                // The rest of the file is not swallowed: go on after the line of the quote.
                std::size_t nl = t_.find('\n', quoteAt);
                pos_ = nl == std::string_view::npos ? t_.size() : nl + 1;
                line_ = quoteLine + 1;
                return false;
            }
            AppendNormalized(cell, t_.substr(pos_, q - pos_));
            if (q + 1 < t_.size() && t_[q + 1] == '"') {
                cell.push_back('"');
                pos_ = q + 2;
                continue;
            }
            pos_ = q + 1;
            break;
        }
        std::size_t after = pos_;
        if (after < t_.size() && t_[after] == '\r' &&
            (after + 1 == t_.size() || t_[after + 1] == '\n'))
            pos_ = ++after;
        if (after < t_.size() && t_[after] != '\t' && t_[after] != '\n') {
            row.error = fmt::format("text after the closing quote on line {}", line_);
            std::size_t nl = t_.find('\n', after);
            pos_ = nl == std::string_view::npos ? t_.size() : nl + 1;
            ++line_;
            return false;
        }
        return true;
    }

    // Copies quoted text, counting its line breaks and turning CRLF into LF.
    void AppendNormalized(std::string& out, std::string_view s) {
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') continue;
            if (s[i] == '\n') ++line_;
            out.push_back(s[i]);
        }
    }

    std::string_view t_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
};

bool ValidUtf8(std::string_view s) {
    std::size_t i = 0;
    const auto n = s.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t len;
        char32_t cp;
        if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + len > n) return false;
        for (std::size_t k = 1; k < len; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) ||
            cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

bool ValidTermName(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c > 0x20 && c < 0x7F; });
}

bool ValidCode(std::string_view s) {
    return !s.empty() && s.size() <= 16 && std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_';
    });
}

// "Arabic [ar, rtl]" -> name "Arabic", code "ar", right to left. Empty error when it parses.
std::string ParseLanguageCell(std::string_view cell, LanguageInfo& out) {
    cell = Trim(cell);
    const auto open = cell.rfind('[');
    if (open == std::string_view::npos || cell.back() != ']') return "expected \"Name [code]\"";
    auto name = Trim(cell.substr(0, open));
    if (name.empty() || !ValidUtf8(name) || std::any_of(name.begin(), name.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x20;
        }))
        return "missing or bad language name";
    auto inside = cell.substr(open + 1, cell.size() - open - 2);
    std::vector<std::string_view> parts;
    while (true) {
        auto comma = inside.find(',');
        parts.push_back(Trim(inside.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        inside.remove_prefix(comma + 1);
    }
    if (!ValidCode(parts[0])) return "missing or bad language code";
    out = LanguageInfo{std::string(name), std::string(parts[0]), false, true};
    for (std::size_t i = 1; i < parts.size(); ++i) {
        if (EqualsNoCase(parts[i], "rtl"))
            out.rightToLeft = true;
        else if (EqualsNoCase(parts[i], "disabled"))
            out.enabled = false;
        else
            return fmt::format("unknown flag \"{}\"", parts[i]);
    }
    return {};
}

}  // namespace

std::size_t TermTable::AddLanguage(LanguageInfo language, std::string_view source,
                                   std::size_t line) {
    const auto found = LanguageIndex(language.name);
    if (found != npos) {
        const auto& known = languages_[found];
        if (known.code != language.code || known.rightToLeft != language.rightToLeft ||
            known.enabled != language.enabled)
            Log::Warning(
                "Localization: {}:{}: language \"{}\" declared again with other settings; "
                "the first declaration is kept",
                source, line, language.name);
        return found;
    }
    languages_.push_back(std::move(language));
    return languages_.size() - 1;
}

bool TermTable::LoadText(std::string_view text, std::string_view source) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    RowReader reader(text);
    Row row;
    bool haveHeader = false;
    std::vector<std::size_t> columns;  // language index of each cell after the first, or npos
    std::unordered_map<std::size_t, std::size_t> seen;  // term index -> line, in this file
    auto skip = [&](std::string_view why) {
        Log::Warning("Localization: {}:{}: {}; row skipped", source, row.line, why);
    };

    while (reader.Next(row)) {
        if (!row.error.empty()) {
            skip(row.error);
            continue;
        }
        if (!row.firstQuoted && !row.cells[0].empty() && row.cells[0][0] == '#') continue;
        if (std::all_of(row.cells.begin(), row.cells.end(),
                        [](const auto& c) { return c.empty(); }))
            continue;

        if (!haveHeader) {
            haveHeader = true;
            bool any = false;
            for (std::size_t i = 1; i < row.cells.size(); ++i) {
                const auto cell = Trim(row.cells[i]);
                if (cell.empty() || cell[0] == '#') {
                    columns.push_back(npos);
                    continue;
                }
                LanguageInfo language;
                if (auto error = ParseLanguageCell(cell, language); !error.empty()) {
                    Log::Warning("Localization: {}:{}: header column {}: {}; column ignored",
                                 source, row.line, i + 1, error);
                    columns.push_back(npos);
                    continue;
                }
                columns.push_back(AddLanguage(std::move(language), source, row.line));
                any = true;
            }
            if (!any) {
                Log::Warning("Localization: {}:{}: no language in the header; file ignored", source,
                             row.line);
                return false;
            }
            continue;
        }

        const auto& name = row.cells[0];
        if (!ValidTermName(name)) {
            skip("missing or bad term name");
            continue;
        }
        if (row.cells.size() - 1 > columns.size() &&
            std::any_of(row.cells.begin() + 1 + columns.size(), row.cells.end(),
                        [](const auto& c) { return !c.empty(); })) {
            skip(fmt::format("{} cells but the header has {} columns", row.cells.size(),
                             columns.size() + 1));
            continue;
        }
        if (!std::all_of(row.cells.begin() + 1, row.cells.end(),
                         [](const auto& c) { return ValidUtf8(c); })) {
            skip("text is not valid UTF-8");
            continue;
        }
        auto termIndex = TermIndex(name);
        if (termIndex != npos) {
            if (auto it = seen.find(termIndex); it != seen.end()) {
                skip(fmt::format("term \"{}\" already defined on line {}", name, it->second));
                continue;
            }
        } else {
            termIndex = terms_.size();
            terms_.push_back(Term{name, {}});
            index_.emplace(name, termIndex);
        }
        seen.emplace(termIndex, row.line);
        auto& texts = terms_[termIndex].texts;
        const auto cells = std::min(row.cells.size() - 1, columns.size());
        for (std::size_t i = 0; i < cells; ++i) {
            const auto language = columns[i];
            auto& cell = row.cells[i + 1];
            if (language == npos || cell.empty()) continue;
            if (texts.size() <= language) texts.resize(language + 1);
            texts[language] = std::move(cell);
        }
    }
    if (!haveHeader) {
        Log::Warning("Localization: {}: no header row; file ignored", source);
        return false;
    }
    return true;
}

bool TermTable::LoadFile(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        Log::Warning("Localization: cannot read term file {}: {}", path, ec.message());
        return false;
    }
    if (size > kMaxFileBytes) {
        Log::Warning("Localization: term file {} is {} bytes, over the limit of {}; ignored", path,
                     size, kMaxFileBytes);
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        Log::Warning("Localization: cannot read term file {}", path);
        return false;
    }
    return LoadText(text, std::filesystem::path(path).filename().string());
}

std::size_t TermTable::LoadFolder(const std::string& folder) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code fileEc;
        if (it->path().extension() == ".tsv" && it->is_regular_file(fileEc))
            files.push_back(it->path());
    }
    if (ec) {
        Log::Warning("Localization: cannot read term folder {}: {}", folder, ec.message());
        return 0;
    }
    if (files.empty()) Log::Warning("Localization: no term files in {}", folder);
    std::sort(files.begin(), files.end());
    std::size_t loaded = 0;
    for (const auto& f : files) loaded += LoadFile(f.string()) ? 1 : 0;
    return loaded;
}

void TermTable::Clear() {
    languages_.clear();
    terms_.clear();
    index_.clear();
}

std::size_t TermTable::LanguageIndex(std::string_view name) const {
    for (std::size_t i = 0; i < languages_.size(); ++i)
        if (languages_[i].name == name) return i;
    return npos;
}

std::size_t TermTable::TermIndex(std::string_view term) const {
    auto it = index_.find(term);
    return it == index_.end() ? npos : it->second;
}

const std::string* TermTable::Find(std::size_t termIndex, std::size_t languageIndex) const {
    if (termIndex >= terms_.size()) return nullptr;
    const auto& texts = terms_[termIndex].texts;
    if (languageIndex >= texts.size() || texts[languageIndex].empty()) return nullptr;
    return &texts[languageIndex];
}

}  // namespace zolt::engine
