/*
 * Measures reads from the key-value store against a plain hash map, and the cost of writing values
 * and saving them to disk. All three benchmarks use the same generated keys, and both read
 * benchmarks do the same lookups and sum, so their times compare directly. The store is reached
 * through static calls and shared by the whole process, so the benchmarks that use it set its mode
 * first and return it to memory mode after their timed loop.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/store/key_value_store.h"

namespace {

using platform::KeyValueStore;

constexpr int keyCount = 1000;
// With 1,000 keys, each iteration passes over the whole set 100 times.
constexpr int readsPerRun = 100'000;

std::vector<std::string> makeKeys() {
    std::vector<std::string> keys;
    keys.reserve(keyCount);
    // Keys shaped like the game's own: a prefix and a number.
    for (int i = 0; i < keyCount; ++i) keys.push_back("bulletsOfWeapon" + std::to_string(i));
    return keys;
}

void BM_StoreGet(benchmark::State& state) {
    const auto keys = makeKeys();
    KeyValueStore::UseMemoryOnly();
    for (int i = 0; i < keyCount; ++i) KeyValueStore::SetInt(keys[i], i);
    for (auto _ : state) {
        long long sum = 0;
        // Every key is present, so the -1 default is not expected in the sum, which comes to 100 *
        // 499,500 = 49,950,000.
        for (int i = 0; i < readsPerRun; ++i) sum += KeyValueStore::GetInt(keys[i % keyCount], -1);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * readsPerRun);
    KeyValueStore::UseMemoryOnly();
}
BENCHMARK(BM_StoreGet);

void BM_StdMapGet(benchmark::State& state) {
    const auto keys = makeKeys();
    std::unordered_map<std::string, int> map;
    for (int i = 0; i < keyCount; ++i) map[keys[i]] = i;
    for (auto _ : state) {
        long long sum = 0;
        for (int i = 0; i < readsPerRun; ++i) {
            const auto found = map.find(keys[i % keyCount]);
            // A miss adds -1, matching the default passed to the store's GetInt.
            sum += found == map.end() ? -1 : found->second;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * readsPerRun);
}
BENCHMARK(BM_StdMapGet);

/// 1,000 writes and the end-of-frame save that takes them to the file in one transaction.
void BM_StoreSetFlush(benchmark::State& state) {
    const auto keys = makeKeys();
    // mkdtemp overwrites the six X characters in place, so it needs a writable string, which then
    // holds the real folder name.
    std::string folder = (std::filesystem::temp_directory_path() / "platformer-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    KeyValueStore::UseMemoryOnly();
    if (!KeyValueStore::Open(folder)) {
        state.SkipWithError("cannot open the store");
        return;
    }
    int round = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        ++round;
        const auto start = std::chrono::steady_clock::now();
        // Adding the round changes every value each time: key 5 gets 6, then 7, so each save has
        // 1,000 new values.
        for (int i = 0; i < keyCount; ++i) KeyValueStore::SetInt(keys[i], round + i);
        KeyValueStore::Save();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.SetItemsProcessed(state.iterations() * keyCount);
    // Wall-clock time, so waiting on the disk is included: 0.5 s over 100 rounds gives 5
    // microseconds per value.
    state.counters["us_per_value"] = seconds * 1e6 / static_cast<double>(state.iterations() * keyCount);
    // The store leaves the folder before the folder is deleted.
    KeyValueStore::UseMemoryOnly();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StoreSetFlush)->Unit(benchmark::kMillisecond);

} // namespace
