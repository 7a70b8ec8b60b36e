/*
 * Stores the reached save point under a key built from the active scene's name, so scenes with
 * different names have separate entries, while the timer value sits under one fixed key. Deleting
 * a save point leaves that timer value in place.
 */
#include "persistence/save_points.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/store/key_value_store.h"

namespace TarnSavedData {

using platform::KeyValueStore;

namespace {

constexpr const char* timeKey = "CurrentTimeOfSavePoint";

// Scene "Cave" gives "CaveSavedPoint"; without an engine the key is just "SavedPoint". Renaming a
// scene cuts it off from its entry.
std::string savePointKey() {
    const std::string scene = platform::Engine::exists() ? platform::Engine::current().activeScene().name() : std::string();
    return scene + "SavedPoint";
}

} // namespace

void SavePoints::SetSavePoint(int savePointNumber) { KeyValueStore::SetInt(savePointKey(), savePointNumber); }

int SavePoints::GetSavePointNumber() { return KeyValueStore::GetInt(savePointKey(), 0); }

bool SavePoints::ExistSavePoint() { return KeyValueStore::HasKey(savePointKey()); }

void SavePoints::DeleteSavePoint() {
    const std::string key = savePointKey();
    if (KeyValueStore::HasKey(key)) KeyValueStore::DeleteKey(key);
}

void SavePoints::SetCurrentTimeOfSavePoint(float currentTime) { KeyValueStore::SetFloat(timeKey, currentTime); }

float SavePoints::GetLastTimeOfSavePoint() { return KeyValueStore::GetFloat(timeKey, 0.0f); }

} // namespace TarnSavedData
