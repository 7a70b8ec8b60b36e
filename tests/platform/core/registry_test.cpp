/*
 * Covers the registration of component types and the reading of their reflected fields from scene
 * JSON. The small class families exist to be registered in right and wrong ways; refused
 * registrations throw std::logic_error, whose text is compared through RegistrationError.
 * RegisteredTruckTest then builds a one-object scene from JSON and reads the resulting Truck.
 * Registrations are shared by the whole process, so the tests use separate classes to keep out of
 * each other's way.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/core/scene_file.h"
#include "support/engine_test.h"

namespace {

using namespace platform;

class Vehicle : public Behaviour {
public:
    float speed = 1.0f;
    static void Reflect(Reflection<Vehicle>& r) { PLATFORM_FIELD(r, speed); }
};

class Truck : public Vehicle {
public:
    // Mixes implicit and explicit values: Empty is 0, Half 5, Full follows as 6, and Overloaded is
    // -1. The macro has to reproduce this numbering in its name table, which the static_asserts
    // below check at compile time.
    PLATFORM_NESTED_ENUM(Load, Empty, Half = 5, Full, Overloaded = -1);

    Load load = Load::Empty;
    int wheels = 4;
    static void Reflect(Reflection<Truck>& r) {
        PLATFORM_FIELD(r, load);
        PLATFORM_FIELD(r, wheels);
    }
};

class Bicycle : public Vehicle {};
class Scooter : public Behaviour {};

class Hitch : public Behaviour {
public:
    bool locked = false;
    static void Reflect(Reflection<Hitch>& r) { PLATFORM_FIELD(r, locked); }
};
class Caravan : public Hitch {};

static_assert(EnumNames<Truck::Load>::entries.size() == 4);
static_assert(EnumNames<Truck::Load>::entries[2].value == static_cast<long long>(Truck::Load::Full), "numbered as the compiler numbers them");
static_assert(EnumName(Truck::Load::Overloaded) == "Overloaded");

// Runs the registration and returns the text of its std::logic_error, or an empty string when
// nothing was thrown. Other exception types pass through and fail the test. The parameter is a
// plain function pointer, so the lambdas passed in cannot capture.
std::string RegistrationError(void (*registration)()) {
    try {
        registration();
    } catch (const std::logic_error& error) {
        return error.what();
    }
    return "";
}

using RegistryTest = testing_support::EngineTest;

// Registrations last for the process; only this test registers Hitch and Caravan.
TEST_F(RegistryTest, ABaseRegisteredAfterItsDerivedTypeIsAnErrorNotAMissingBase) {
    // Must come before Hitch is registered, since afterwards the same call would succeed.
    EXPECT_EQ(RegistrationError([] { PLATFORM_REGISTER_COMPONENT(Caravan, Hitch); }),
              "component type \"Caravan\" is registered before its base Hitch; register the base first");
    EXPECT_EQ(ComponentRegistry::instance().Find("Caravan"), nullptr) << "a refused type is not half registered";

    PLATFORM_REGISTER_COMPONENT(Hitch, Behaviour);
    // The attempt refused above must leave no trace that blocks this one.
    const TypeInfo& caravan = PLATFORM_REGISTER_COMPONENT(Caravan, Hitch);
    EXPECT_EQ(caravan.name(), "Caravan");
    EXPECT_TRUE(caravan.isA("Hitch"));
    EXPECT_NE(caravan.field("locked"), nullptr) << "the base's fields are inherited";
    const TypeInfo& again = PLATFORM_REGISTER_COMPONENT(Caravan, Hitch);
    EXPECT_EQ(&again, &caravan) << "registering again changes nothing";
}

TEST_F(RegistryTest, ANameOrAClassRegisteredTwiceDifferentlyIsAnError) {
    // Registered directly under Behaviour although its C++ base is Vehicle, so the test does not
    // depend on Vehicle being registered first.
    PLATFORM_REGISTER_COMPONENT(Bicycle, Behaviour);
    const struct {
        const char* what;
        void (*registration)();
        std::string error;
    } cases[] = {
        {"a name taken by another class", [] { ComponentRegistry::instance().Register<Scooter, Behaviour>("Bicycle"); },
         "component type \"Bicycle\" is registered twice, for two different classes"},
        {"a class under a second name", [] { ComponentRegistry::instance().Register<Bicycle, Behaviour>("Bike"); },
         "component type \"Bike\" is already registered as \"Bicycle\""},
        {"an engine type's name", [] { ComponentRegistry::instance().Register<Scooter, Behaviour>("Transform"); },
         "component type \"Transform\" is registered twice, for two different classes"},
    };
    for (const auto& c : cases) EXPECT_EQ(RegistrationError(c.registration), c.error) << c.what;
}

class RegisteredTruckTest : public testing_support::EngineTest {
protected:
    RegisteredTruckTest() {
        // The constructor runs for each test, which works because repeating an identical
        // registration changes nothing. Vehicle has to precede Truck, its base being required
        // first.
        PLATFORM_REGISTER_COMPONENT(Vehicle, Behaviour);
        PLATFORM_REGISTER_COMPONENT(Truck, Vehicle);
    }

    /// Builds one object with a Truck of these fields; the error of the build, empty when it worked.
    std::string Build(Json component) {
        component["type"] = "Truck";
        // nlohmann/json turns a brace list of string-keyed pairs into an object and other lists
        // into an array; the extra braces make "objects" and "components" arrays with one entry.
        const Json document = {{"objects", {{{"name", "Lorry"}, {"components", {component}}}}}};
        // BuiltTruck reads the first root, so the result of an earlier build must be gone.
        roots.clear();
        std::string error;
        SceneFile::Build(document, "Road.json", roots, error);
        return error;
    }
    // Call only after a successful Build: `at` throws when there is no root, and a missing Truck
    // would be a null dereference.
    Truck& BuiltTruck() { return *roots.at(0)->GetComponent<Truck>(); }

    std::vector<std::unique_ptr<GameObject>> roots;
};

TEST_F(RegisteredTruckTest, FieldsAreReadUnderTheirMemberNamesAndEnumeratorsWithTheirOwnValues) {
    ASSERT_EQ(Build({{"speed", 3.5}, {"wheels", 6}, {"load", "Full"}}), "");
    EXPECT_EQ(BuiltTruck().speed, 3.5f);
    EXPECT_EQ(BuiltTruck().wheels, 6);
    EXPECT_EQ(BuiltTruck().load, Truck::Load::Full);

    const struct {
        Json written;
        // An enumerator can be written as its name or its number: "Half" and 5 read the same, and
        // 6 is Full.
        Truck::Load read;
    } values[] = {{"Half", Truck::Load::Half}, {5, Truck::Load::Half}, {6, Truck::Load::Full}, {-1, Truck::Load::Overloaded}};
    for (const auto& value : values) {
        ASSERT_EQ(Build({{"load", value.written}}), "") << value.written;
        EXPECT_EQ(BuiltTruck().load, value.read) << value.written;
    }
}

TEST_F(RegisteredTruckTest, ANumberBetweenTheValuesNamesNothing) {
    // 1 lies within the range from -1 to 6 but belongs to no enumerator, so a mere range check
    // would let it through.
    const std::string error = Build({{"load", 1}});
    EXPECT_NE(error.find("field 'load': value 1 names nothing (Empty = 0, Half = 5, Full = 6, Overloaded = -1)"), std::string::npos)
        << error;
}

} // namespace
