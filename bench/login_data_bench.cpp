// The login's cost on the main thread: the test server's realistic configuration and login data
// parsed, then loaded into the model the way every login does (the hub's reset, the
// configuration, the init and post-init data). Peak memory is the most the heap held above its
// level before the step, counted by this program's own allocation functions.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <new>
#include <string>

namespace {

// Sum of the sizes asked for by blocks still alive, headers left out. It is signed because a
// release adds a negative amount, and constant-initialized, so allocations made during static
// initialization already count correctly.
std::atomic<std::int64_t> g_current{0};
// Highest level g_current has reached since this was last set. The login benchmark lowers it to
// the current level before each pass.
std::atomic<std::int64_t> g_peak{0};

void Count(std::int64_t bytes) {
    // fetch_add returns the level before the change, so the bytes are added again to get the level
    // this call produced.
    const std::int64_t now = g_current.fetch_add(bytes, std::memory_order_relaxed) + bytes;
    std::int64_t peak = g_peak.load(std::memory_order_relaxed);
    // A failed exchange reloads peak, so the loop ends as soon as another thread has stored a
    // higher level. With peak 100 and now 120, a rival store of 130 makes the test false and 130
    // stays.
    while (now > peak && !g_peak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}

// Each block carries its size in front, so the delete side knows what it gives back.
constexpr std::size_t kHeader = alignof(std::max_align_t);

// The caller gets the address just past the header. The header is as long as the strictest
// fundamental alignment, so that address stays as well aligned as malloc's own.
void* Allocate(std::size_t size) {
    auto* block = static_cast<unsigned char*>(std::malloc(size + kHeader));
    if (!block) throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(block) = size;
    // Counted only after the null check, so a failed allocation leaves the level unchanged.
    Count(static_cast<std::int64_t>(size));
    return block + kHeader;
}

void Release(void* p) noexcept {
    // Deleting null is legal, and there is no header in front of it to read.
    if (!p) return;
    auto* block = static_cast<unsigned char*>(p) - kHeader;
    // The size has to be read before free, since the header goes with the block.
    Count(-static_cast<std::int64_t>(*reinterpret_cast<std::size_t*>(block)));
    std::free(block);
}

// A file that cannot be opened gives an empty string, not an error. Binary mode keeps the bytes as
// stored, so the throughput figures match the file sizes.
std::string ReadData(const char* name) {
    std::ifstream in(std::string(ZOLT_TEST_DATA_DIR) + "/server/data/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The reply's "msg", as the session publishes it.
zolt::engine::JsonPtr Message(const std::string& text) {
    // Text that fails to parse becomes an empty object, and a document without "msg" is passed on
    // whole. The found "msg" is cloned because it lies inside parsed, which is destroyed on
    // return.
    auto parsed = zolt::engine::Json::Parse(text);
    if (!parsed.ok()) return zolt::engine::Share(zolt::engine::Json::Object());
    if (const auto* msg = parsed.value.Find("msg")) return zolt::engine::Share(msg->Clone());
    return zolt::engine::Share(std::move(parsed.value));
}

struct Data {
    std::string configText = ReadData("config.json");
    std::string initText = ReadData("initGame.json");
    std::string postInitText = ReadData("postInitGame.json");
    std::string entryText = ReadData("entry.json");
};

const Data& Texts() {
    // The files are read once, on first use, and the object is kept to the end. Callers fetch it
    // before their loops, so file reading is not timed.
    static const Data* data = [] {
        zolt::engine::Log::SetConsole(false);
        return new Data();
    }();
    return *data;
}

void BM_ParseConfiguration(benchmark::State& state) {
    const std::string& text = Texts().configText;
    for (auto _ : state) benchmark::DoNotOptimize(zolt::engine::Json::Parse(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseConfiguration)->Unit(benchmark::kMicrosecond);

void BM_ParseInitData(benchmark::State& state) {
    const std::string& text = Texts().initText;
    for (auto _ : state) benchmark::DoNotOptimize(zolt::engine::Json::Parse(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseInitData)->Unit(benchmark::kMicrosecond);

// One whole login into the model: parse the four replies, reset, configuration, the login
// reply's player record, init data and post-init data, as the hub runs them.
void BM_LoginIntoTheModel(benchmark::State& state) {
    const Data& texts = Texts();
    zolt::engine::App app(zolt::engine::ClockMode::Manual);
    app.SetTeardown(zolt::engine::Teardown::Silent);
    auto* hub = zolt::engine::GameObject::Create("GameManager").AddComponent<zolt::GameManager>();
    // One frame runs before the loop, so the new hub's first step is not part of the timing.
    app.Step();
    std::int64_t peak = 0;
    for (auto _ : state) {
        // The baseline is taken before parsing, so the peak includes the parsed documents as well
        // as the model. If the heap holds 50 MB here and reaches 80 MB at most, this pass counts
        // 30 MB.
        const std::int64_t before = g_current.load();
        g_peak.store(before);
        auto config = Message(texts.configText);
        auto init = Message(texts.initText);
        auto postInit = Message(texts.postInitText);
        auto entry = zolt::engine::Json::Parse(texts.entryText);
        hub->ResetData();
        zolt::GameManager::LoadDataFromConfig(config);
        // The player record sits at default, msg, user. If a level is missing, this step assigns
        // no user.
        if (const auto* user = entry.value.Find("default") ? entry.value.Find("default")->Find("msg")
                                                          : nullptr)
            if (const auto* record = user->Find("user"))
                zolt::Game::Instance().User = std::make_shared<zolt::User>(*record);
        hub->LoadInitData(*init);
        hub->LoadPostInitData(*postInit);
        // Keeps the worst pass, since the baseline and peak start afresh on each one.
        peak = std::max(peak, g_peak.load() - before);
    }
    state.counters["peak_bytes"] = static_cast<double>(peak);
    // This is the whole program's counted level after the loop, with the texts and the app
    // included, not a difference from a baseline.
    state.counters["model_bytes_after"] = static_cast<double>(g_current.load());
    state.SetBytesProcessed(static_cast<std::int64_t>(
        state.iterations() *
        (texts.configText.size() + texts.initText.size() + texts.postInitText.size())));
}
BENCHMARK(BM_LoginIntoTheModel)->Unit(benchmark::kMillisecond);

// The yardstick: Boost.JSON's own DOM parser (monotonic resource) on the same four texts.
void BM_BoostParseOfTheLogin(benchmark::State& state) {
    const Data& texts = Texts();
    for (auto _ : state) {
        for (const std::string* text :
             {&texts.configText, &texts.initText, &texts.postInitText, &texts.entryText}) {
            // Each text gets its own arena, declared before the value so that the value is
            // destroyed first. Giving the arena's memory back is part of the measured time.
            boost::json::monotonic_resource arena;
            boost::json::value v = boost::json::parse(*text, &arena);
            benchmark::DoNotOptimize(&v);
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(
        state.iterations() * (texts.configText.size() + texts.initText.size() +
                              texts.postInitText.size() + texts.entryText.size())));
}
BENCHMARK(BM_BoostParseOfTheLogin)->Unit(benchmark::kMillisecond);

// Prints the login's time beside the yardstick's once both have run.
class Ratio : public benchmark::ConsoleReporter {
public:
    // Results arrive in batches as benchmarks finish, so the times are kept by name until
    // Finalize. A repeated run with the same name replaces the earlier time.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // The adjusted time is per iteration in the run's own unit. Dividing by the unit's
        // multiplier gives seconds: 12 ms / 1000 = 0.012. Runs that ended in an error are left
        // out.
        for (const Run& run : runs)
            if (!run.error_occurred)
                seconds_[run.benchmark_name()] =
                    run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto login = seconds_.find("BM_LoginIntoTheModel");
        const auto boost = seconds_.find("BM_BoostParseOfTheLogin");
        // With a filter that skips either benchmark there is nothing to compare, and a zero
        // yardstick would mean dividing by zero.
        if (login == seconds_.end() || boost == seconds_.end() || boost->second <= 0) return;
        fmt::print(
            "\nLogin into the model: {:.2f} ms, {:.2f}x boost::json::parse (monotonic "
            "resource) of the same bytes ({:.2f} ms)\n",
            login->second * 1e3, login->second / boost->second, boost->second * 1e3);
    }

private:
    std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Ratio reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

// Replaces the global operator for the whole program, so allocations made through it by libraries
// count too, while direct malloc calls do not. New and delete must stay replaced together: Release
// expects the header that Allocate writes. The over-aligned forms are not replaced and stay
// outside the count.
void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
// The size passed in is ignored, because the header already holds it and serves the unsized form
// too.
void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Release(p);
}
