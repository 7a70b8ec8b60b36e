#pragma once

#include <string>

#include <gtest/gtest.h>

#include "persistence/device_id_source.h"
#include "persistence/secure_store_settings.h"
#include "persistence/tarn_secure_data.h"
#include "platform/core/log.h"
#include "platform/store/key_value_store.h"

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
        SecureStoreSettings::Use({});
        TarnSecureData::ResetSettings();
    }

    const SecureStoreSettings settings;
};
