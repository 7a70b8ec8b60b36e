// The secure store against the plain entries of the same platform store.
#include <benchmark/benchmark.h>

#include "platform/core/game_state.h"
#include "platform/store/key_value_store.h"
#include "secure_store/device_id_source.h"
#include "secure_store/secure_store_settings.h"
#include "secure_store/tarn_secure_data.h"

namespace {

using platform::KeyValueStore;

/// A store holding a realistic save: a few hundred entries, plain and secure.
void PrepareStore() {
    // Memory mode comes before the first write, so the sample entries go to memory and not to a
    // save file.
    KeyValueStore::UseMemoryOnly();
    // A constant id keeps the machine's own out of the measurement.
    DeviceIdSource::Set([] { return "bench-device"; });
    platform::GameState::Reset();
    SecureStoreSettings::Use({});
    for (int i = 0; i < 200; ++i) {
        KeyValueStore::SetInt("BulletsOfGun" + std::to_string(i), i);
        TarnSecureData::SetFloat("BestScoreOfLevel-World 1 - Level " + std::to_string(i) + "-0", static_cast<float>(i));
    }
    // The four benchmarks below use just these two keys, one plain and one secure; the 400 entries
    // above only give the store its size.
    KeyValueStore::SetInt("PlayerSelected", 2);
    TarnSecureData::SetInt("TotalLives", 3);
}

void BM_PlainGetInt(benchmark::State& state) {
    PrepareStore();
    for (auto _ : state) benchmark::DoNotOptimize(KeyValueStore::GetInt("PlayerSelected", 0));
}
BENCHMARK(BM_PlainGetInt);

void BM_SecureGetInt(benchmark::State& state) {
    PrepareStore();
    for (auto _ : state) benchmark::DoNotOptimize(TarnSecureData::GetInt("TotalLives", 0));
}
BENCHMARK(BM_SecureGetInt);

void BM_PlainSetInt(benchmark::State& state) {
    PrepareStore();
    // Counting up makes each write differ from the value already stored: 1 replaces the prepared
    // 2, then 2 replaces 1.
    int value = 0;
    for (auto _ : state) KeyValueStore::SetInt("PlayerSelected", ++value);
}
BENCHMARK(BM_PlainSetInt);

// Preparing the store again restores TotalLives to 3 before timing. The loop never calls Save, so
// only the set itself is measured.
void BM_SecureSetInt(benchmark::State& state) {
    PrepareStore();
    int value = 0;
    for (auto _ : state) TarnSecureData::SetInt("TotalLives", ++value);
}
BENCHMARK(BM_SecureSetInt);

} // namespace
