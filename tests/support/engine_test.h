#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/engine.h"

namespace testing_support {

/// Registers the component types of every library the test executable links; each test
/// executable defines it (tests/CMakeLists.txt writes it from the linked libraries).
void RegisterLinkedComponents();

/// A fresh engine for each test, game state as a new game starts it, every linked component
/// type registered, the log kept quiet (and readable through `platform::Log`), and the data
/// folder pointing at `tests/fixtures`.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Runs `count` frames of `seconds` each.
    void RunFrames(int count, float seconds = 1.0f / 60.0f);

    std::unique_ptr<platform::Engine> engine;
};

/// The path of a file under tests/fixtures.
std::string FixturePath(const std::string& relative);

} // namespace testing_support
