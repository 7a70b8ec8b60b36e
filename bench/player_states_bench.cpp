#include <benchmark/benchmark.h>

#include "core/player_states.h"
#include "platform/core/data_folder.h"
#include "platform/core/log.h"

namespace {

using TarnEnumerations::PlayerStatesEnum;

/// Many components read flags every frame: one read of a flag and one of a category flag.
void BM_ReadStateFlags(benchmark::State& state) {
    platform::Log::SetEcho(false);
    platform::DataFolder::SetRoot(PLATFORMER_DATA_DIR);
    PlayerStates::InicializeStates();
    PlayerStates::SetPlayerStateValue(PlayerStatesEnum::PlayerIsGrounded, true);
    int reads = 0;
    for (auto _ : state) {
        const auto flag = static_cast<PlayerStatesEnum>(reads % 26);
        benchmark::DoNotOptimize(PlayerStates::GetPlayerStateValue(flag));
        benchmark::DoNotOptimize(PlayerStates::GetAttackCategoryStateValue(reads % 3));
        ++reads;
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_ReadStateFlags);

} // namespace
