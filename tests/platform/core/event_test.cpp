/*
 * Checks that event listeners tied to a component or an object fall silent the moment their owner
 * is destroyed, and that a dead owner cannot subscribe again.
 */
#include "platform/core/engine.h"
#include "platform/core/event.h"
#include "support/engine_test.h"

namespace {

using namespace platform;

using EventTest = testing_support::EngineTest;

TEST_F(EventTest, AListenerEndsWithItsOwnerAtOnceNotAtTheEndOfTheFrame) {
    Event<int> event;
    GameObject& object = GameObject::Create("Owner");
    auto& owner = object.AddComponent<Behaviour>();
    std::vector<std::string> calls;
    event.Subscribe(owner, [&](int value) { calls.push_back("component " + std::to_string(value)); });
    event.Subscribe(object, [&](int value) { calls.push_back("object " + std::to_string(value)); });
    event.Invoke(1);

    engine->DestroyImmediate(object);
    event.Invoke(2);
    // No frame has ended since the destruction, so the reference can still be passed; the
    // subscription is simply not taken, and the count stays 0.
    event.Subscribe(owner, [&](int value) { calls.push_back("late " + std::to_string(value)); });
    event.Invoke(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"component 1", "object 1"}));
    EXPECT_EQ(event.listenerCount(), 0u);
}

} // namespace
