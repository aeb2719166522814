// Term files come from translators and downloads: any bytes must load without a fault.
#include "engine/Log.h"
#include "engine/TermTable.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        zolt::engine::Log::SetConsole(false);
        return true;
    }();
    (void)quiet;
    zolt::engine::TermTable table;
    table.LoadText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.tsv");
    for (std::size_t t = 0; t < table.TermCount(); ++t)
        for (std::size_t l = 0; l <= table.Languages().size(); ++l) (void)table.Find(t, l);
    return 0;
}
