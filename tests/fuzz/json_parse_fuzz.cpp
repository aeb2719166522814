// Parse, write, parse again: the written text parses back to the same document (every control
// character is escaped) and writing is stable. Parsing with a node budget gives the same
// document or a refusal, never a document of more values than the budget.
#include "CountNodes.h"
#include "engine/Json.h"
#include "engine/Log.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using zolt::engine::Json;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = (zolt::engine::Log::SetConsole(false), true);
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto first = Json::TryParse(text);
    const std::size_t budget = size / 4 + 1;
    auto bounded = Json::TryParse(text, budget);
    if (!first.ok()) {
        if (bounded.ok()) std::abort();
        return 0;
    }
    // (A repeated key replaces its value, so a document may count fewer values than it built.)
    if (bounded.ok() &&
        (zolt::fuzz::CountNodes(bounded.value) > budget || !(bounded.value == first.value)))
        std::abort();

    std::string written = first.value.Write();
    if (written.size() != first.value.WrittenSize()) std::abort();
    auto second = Json::TryParse(written);
    if (!second.ok() || !(second.value == first.value)) std::abort();
    if (second.value.Write() != written) std::abort();
    (void)first.value.Clone();
    return 0;
}
