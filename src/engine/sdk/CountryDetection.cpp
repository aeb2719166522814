/*
 * Finds a country code in a routine and serves a country table shared by the whole process. Locate
 * clears the last result and starts ILocate, which tries the remembered preference, then the
 * network lookup, and ends each path in Finish. Code taken from either source must pass IsCode.
 * The table is separate from detection: it's read on first use or replaced by LoadCountries. The
 * table and call record are static and have no lock.
 */
#include "engine/sdk/CountryDetection.h"

#include "engine/Device.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/WebRequest.h"

#include <cctype>
#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <utility>

namespace zolt::engine::sdk {
namespace {

constexpr std::size_t kMaxTableBytes = 256 * 1024;
constexpr std::size_t kMaxTableNodes = 8192;
constexpr std::size_t kMaxAnswerBytes = 16 * 1024;

std::vector<std::string>& Recorded() {
    static std::vector<std::string> calls;
    return calls;
}

// An empty optional means the table hasn't been read yet, which is how Countries knows to load it.
std::optional<std::vector<CountryInfo>>& Table() {
    static std::optional<std::vector<CountryInfo>> table;
    return table;
}

std::string TextOf(const Json& row, std::string_view key) {
    const Json* value = row.Find(key);
    return value && value->IsString() ? value->Text() : std::string();
}

// A missing member, a non-number or a value too large for a double, where stod throws, all give 0.
double NumberOf(const Json& row, std::string_view key) {
    const Json* value = row.Find(key);
    if (!value || !value->IsNumber()) return 0;
    try {
        return std::stod(value->Text());
    } catch (...) {
        return 0;
    }
}

// Never returns an empty list: whatever goes wrong, the kNoCountry row is there. An unreadable
// file leaves the content empty, which takes the same path as an oversized one.
std::vector<CountryInfo> ReadTable(const std::filesystem::path& file) {
    std::vector<CountryInfo> rows;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    if (in) text << in.rdbuf();
    const std::string content = text.str();
    JsonResult parsed = content.size() <= kMaxTableBytes && !content.empty()
                            ? Json::TryParse(content, kMaxTableNodes)
                            : JsonResult{Json(), "missing or too large"};
    const Json* list = parsed ? parsed.value.Find("countries") : nullptr;
    if (!list || !list->IsArray()) {
        Log::Warning("Country detection: no country table in {}", file.string());
    } else {
        for (const Json& row : list->Elements()) {
            // Rows without a country code are skipped; other missing members just become empty
            // text or 0.
            if (!row.IsObject() || TextOf(row, "countryCode").empty()) continue;
            rows.push_back({TextOf(row, "countryCode"), TextOf(row, "countryName"),
                            TextOf(row, "continentName"), NumberOf(row, "lng"),
                            NumberOf(row, "lat"), TextOf(row, "languages")});
        }
    }
    // Checks the last row only, so a file already ending in XX doesn't gain a second one there.
    if (rows.empty() || rows.back().countryCode != CountryDetection::kNoCountry)
        rows.push_back({std::string(CountryDetection::kNoCountry), "Unknown", "", 0, 0, ""});
    return rows;
}

// Two uppercase letters, so "US" passes while "us" and "USA" don't. The cast matters because
// isupper is undefined for negative char values.
bool IsCode(std::string_view text) {
    return text.size() == 2 && std::isupper(static_cast<unsigned char>(text[0])) &&
           std::isupper(static_cast<unsigned char>(text[1]));
}

// The code of a lookup's answer; empty for none.
std::string CodeOf(const WebResponse& response) {
    if (response.result != WebResult::Success) return {};
    // Trims whitespace at both ends, so a plain answer of "US" plus a newline still counts. What
    // isn't a bare code is then tried as JSON, such as an object whose countryCode is "US".
    std::string body(response.bytes.begin(), response.bytes.end());
    while (!body.empty() && std::isspace(static_cast<unsigned char>(body.back()))) body.pop_back();
    while (!body.empty() && std::isspace(static_cast<unsigned char>(body.front())))
        body.erase(body.begin());
    if (IsCode(body)) return body;
    JsonResult parsed = Json::TryParse(body, 256);
    if (!parsed || !parsed.value.IsObject()) return {};
    const std::string code = TextOf(parsed.value, "countryCode");
    return IsCode(code) ? code : std::string();
}

}  // namespace

// LoadCountries replaces the rows, so references to single rows must not be kept across it.
const std::vector<CountryInfo>& CountryDetection::Countries() {
    if (!Table()) Table() = ReadTable(Device::StreamingDataPath() / "countries.json");
    return *Table();
}

void CountryDetection::LoadCountries(const std::filesystem::path& file) {
    Table() = ReadTable(file);
}

std::vector<std::string> CountryDetection::Calls() {
    return Recorded();
}
void CountryDetection::ClearCalls() {
    Recorded().clear();
}

void CountryDetection::Locate() {
    Recorded().emplace_back("Locate");
    isDone_ = false;
    countryCode_.clear();
    // Stops an earlier detection before starting anew, so that it can't finish over this one's
    // result.
    StopRoutine(locating_);
    locating_ = StartRoutine(ILocate());
    // Without a routine nothing else would call Finish, and isDone would stay false.
    if (!locating_) Finish(std::string(kNoCountry));
}

Routine CountryDetection::ILocate() {
    const std::string remembered = Preferences::GetString(kCountryCodeKey);
    // A malformed stored value counts as none and falls through to the lookup. A valid one is used
    // even when rememberCode is off, since that setting governs only storing.
    if (IsCode(remembered)) {
        Finish(remembered);
        co_return;
    }
    if (geolocationUrl.empty()) {
        Finish(std::string(kNoCountry));
        co_return;
    }
    Recorded().emplace_back("Lookup");
    WebRequestLimits limits;
    limits.connectTimeout = std::chrono::seconds(8);
    limits.timeout = std::chrono::seconds(8);
    limits.maxBytes = kMaxAnswerBytes;
    WebRequest request = WebRequest::Get(geolocationUrl, limits);
    // The request lives in the coroutine's frame, so the captured reference stays valid while the
    // routine is suspended.
    co_await Until([&request] { return request.isDone(); });
    std::string code = CodeOf(request.response());
    if (code.empty()) {
        Log::Info("Country detection: the lookup found no country");
        Finish(std::string(kNoCountry));
        co_return;
    }
    // Only a code from the lookup gets here. The fallback after a failed lookup isn't stored, so
    // the next Locate tries again.
    if (rememberCode) {
        Preferences::SetString(kCountryCodeKey, code);
        Preferences::Save();
    }
    Finish(std::move(code));
}

void CountryDetection::Finish(std::string code) {
    countryCode_ = std::move(code);
    isDone_ = true;
}

}  // namespace zolt::engine::sdk
