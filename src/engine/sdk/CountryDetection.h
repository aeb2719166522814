// `CountryDetection`: the stand-in for the device's country-detection facility, a component of
// the game scene. `Locate` starts a detection; `isDone` turns true once it has a code: the code
// remembered in the preference "CountryCode" when there is one, else the answer of the network
// geolocation lookup at `geolocationUrl` (8 s at most), else "XX". An empty `geolocationUrl`
// (the shipped settings) makes no lookup. A code the lookup found is remembered (`rememberCode`).
// The lookup's answer is a two-letter code, as text or as the member "countryCode" of a JSON
// object; anything else counts as nothing found.
//
// `Countries` is the facility's country table, read once from the data file "countries.json" of
// the streaming data folder (rows in the file's order, the last one "XX"); a missing or broken
// file gives the one row "XX" (logged). Every call is recorded in order (tests read them).
// Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zolt::engine::sdk {

struct CountryInfo {
    std::string countryCode;
    std::string countryName;  // in English
    std::string continentName;
    double lng = 0;
    double lat = 0;
    std::string languages;
};

class CountryDetection : public Component {
public:
    static constexpr std::string_view kCountryCodeKey = "CountryCode";
    static constexpr std::string_view kNoCountry = "XX";

    // Settings.
    std::string geolocationUrl;
    bool rememberCode = true;

    void Locate();
    bool isDone() const { return isDone_; }
    const std::string& countryCode() const { return countryCode_; }

    static const std::vector<CountryInfo>& Countries();
    // The table read from another file (tests, tools).
    static void LoadCountries(const std::filesystem::path& file);

    // "Locate" once per call; "Lookup" when the network lookup starts.
    static std::vector<std::string> Calls();
    static void ClearCalls();

private:
    Routine ILocate();
    void Finish(std::string code);

    bool isDone_ = false;
    std::string countryCode_;
    RoutineHandle locating_;
};

}  // namespace zolt::engine::sdk
