#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/core/game_state.h"
#include "platform/core/log.h"
#include "platform/store/key_value_store.h"
#include "secure_store/device_id_source.h"
#include "secure_store/secure_store_settings.h"
#include "secure_store/tarn_secure_data.h"

/// An empty store in memory, the default store settings and a fixed device, with a quiet log.
class SecureStoreTest : public ::testing::Test {
protected:
    SecureStoreTest() {
        platform::Log::SetEcho(false);
        platform::Log::Clear();
        platform::KeyValueStore::UseMemoryOnly();
        UseDevice("device-A");
    }
    ~SecureStoreTest() override {
        DeviceIdSource::Set({});
        platform::Log::SetEcho(true);
    }

    /// Restarts the store's settings as a process on the named device would see them.
    static void UseDevice(const std::string& device) {
        DeviceIdSource::Set([device] { return device; });
        platform::GameState::Reset();
        SecureStoreSettings::Use({});
    }

    const SecureStoreSettings settings;
};
