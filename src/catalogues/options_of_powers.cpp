#include "catalogues/options_of_powers.h"

#include <type_traits>

#include "platform/assets/catalogue_definitions.h"
#include "platform/core/registry.h"

using TarnEnumerations::PowersEnum;

namespace {

/// The field of a per-power record that serves each power; the record's field order is not
/// the enumeration's.
template <class Record>
auto PowerField(PowersEnum power) -> decltype(&Record::jetpack) {
    switch (power) {
        case PowersEnum::FlyingPower: return &Record::powerToFly;
        case PowersEnum::ObjectMagnet: return &Record::coinMagnet;
        case PowersEnum::ScoreDuplicator: return &Record::coinsDuplicator;
        case PowersEnum::ProtectorShield: return &Record::protectorShield;
        case PowersEnum::TrapsConverter: return &Record::trapsConverter;
        case PowersEnum::KillerShield: return &Record::killerShield;
        case PowersEnum::Jetpack: return &Record::jetpack;
    }
    return nullptr;
}

template <class Record>
auto ValueFor(const Record& record, PowersEnum power) {
    const auto field = PowerField<Record>(power);
    using Value = std::remove_cvref_t<decltype(record.*field)>;
    return field ? record.*field : Value{};
}

/// The fields of a per-power record, one a power, in the order designers' files list them.
template <class Record>
void ReflectEveryPower(platform::Reflection<Record>& r) {
    PLATFORM_FIELD(r, coinMagnet);
    PLATFORM_FIELD(r, protectorShield);
    PLATFORM_FIELD(r, coinsDuplicator);
    PLATFORM_FIELD(r, powerToFly);
    PLATFORM_FIELD(r, trapsConverter);
    PLATFORM_FIELD(r, killerShield);
    PLATFORM_FIELD(r, jetpack);
}

} // namespace

void DefaultTimeForPower::Reflect(platform::Reflection<DefaultTimeForPower>& r) { ReflectEveryPower(r); }

void DefaultQuantityForPower::Reflect(platform::Reflection<DefaultQuantityForPower>& r) { ReflectEveryPower(r); }

void OptionsOfPowers::Reflect(platform::Reflection<OptionsOfPowers>& r) {
    PLATFORM_FIELD(r, defaultTimeForPower);
    PLATFORM_FIELD(r, defaultQuantityForPower);
}

float DefaultTimeForPower::ForPower(PowersEnum power) const { return ValueFor(*this, power); }

int DefaultQuantityForPower::ForPower(PowersEnum power) const { return ValueFor(*this, power); }

template class platform::Catalogue<OptionsOfPowers>;
