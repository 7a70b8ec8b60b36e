#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/engine.h"

namespace testing_support {

/// A fresh engine for each test, game state as a new game starts it, every component type
/// registered, the log kept quiet (and readable through `platform::Log`), and the data folder
/// pointing at `tests/fixtures`.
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
