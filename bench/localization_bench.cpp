// Translation lookups run on every window redraw; the right-to-left fix on chat and mail text.
#include "engine/LocalizationManager.h"
#include "engine/Log.h"
#include "engine/RightToLeft.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace zolt::engine;

namespace {

// Built on the first call, with console logging turned off beforehand so that construction prints
// nothing there, and never deleted. Both translation benchmarks share this one object, so each
// sets its own language before its loop.
LocalizationManager& Shipped() {
    static LocalizationManager* m = [] {
        Log::SetConsole(false);
        return new LocalizationManager();
    }();
    return *m;
}

void BM_TranslatePlain(benchmark::State& state) {
    auto& m = Shipped();
    m.SetLanguageAndCode("German", "de", false);
    for (auto _ : state) benchmark::DoNotOptimize(m.GetTranslation("ActionNotCompleted"));
}
BENCHMARK(BM_TranslatePlain);

void BM_TranslateRightToLeftCached(benchmark::State& state) {
    auto& m = Shipped();
    m.SetLanguageAndCode("Arabic", "ar", false);
    for (auto _ : state) benchmark::DoNotOptimize(m.GetTranslation("ActionNotCompleted"));
}
BENCHMARK(BM_TranslateRightToLeftCached);

void BM_FixChatLine(benchmark::State& state) {
    std::string line;
    // In UTF-8 one copy is 42 bytes, so the loop stops after ten, at 420, and the text ends on a
    // whole segment.
    while (line.size() < 400)
        line += "[ff0000]\u0644\u062F\u064A\u0643[-] 150 \u0630\u0647\u0628 2024-01-02 ";
    for (auto _ : state) benchmark::DoNotOptimize(RightToLeft::Fix(line, 60));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * line.size()));
}
BENCHMARK(BM_FixChatLine);

}  // namespace
