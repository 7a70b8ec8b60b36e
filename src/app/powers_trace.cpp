#include "app/powers_trace.h"

#include <vector>

#include "app/json_line_writer.h"
#include "catalogues/tarn_enumerations.h"
#include "powers/player_powers.h"
#include "powers/power_states.h"

namespace app {

namespace {

using TarnEnumerations::PowersEnum;

std::string_view PowerName(int power) { return platform::EnumName(static_cast<PowersEnum>(power)); }

} // namespace

void PowersTrace(JsonLineWriter& out) {
    static const auto powersByName = KeysByName(powers::powerCount, PowerName);
    out.BeginObject();
    if (const PlayerPowers* powers = PlayerPowers::Current()) {
        for (const auto& [number, key] : powersByName) {
            const auto power = static_cast<PowersEnum>(number);
            if (!powers::IsUsingPower(power)) continue;
            out.Key(key);
            if (powers->CountdownRuns(power)) {
                out.Number(powers->TimeLeft(power));
            } else {
                out.Null();
            }
        }
    }
    out.EndObject();
}

} // namespace app
