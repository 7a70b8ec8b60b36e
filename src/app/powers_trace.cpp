#include "app/powers_trace.h"

#include "catalogues/tarn_enumerations.h"
#include "powers/player_powers.h"
#include "powers/power_states.h"

namespace app {

nlohmann::json PowersTrace() {
    using TarnEnumerations::PowersEnum;
    nlohmann::json inUse = nlohmann::json::object();
    const PlayerPowers* powers = PlayerPowers::Current();
    if (!powers) return inUse;
    for (int number = 0; number < powers::powerCount; ++number) {
        const auto power = static_cast<PowersEnum>(number);
        if (!powers::IsUsingPower(power)) continue;
        const nlohmann::json timeLeft = powers->CountdownRuns(power) ? nlohmann::json(powers->TimeLeft(power)) : nlohmann::json(nullptr);
        inUse[std::string(platform::EnumName(power))] = timeLeft;
    }
    return inUse;
}

} // namespace app
