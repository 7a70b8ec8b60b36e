#pragma once

#include <string>
#include <string_view>

#include "platform/core/data_folder.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"

namespace platform {

/// Loads the data asset `name` (a path in the data folder without ".json": "Data/LevelsManager"
/// is `data/Data/LevelsManager.json`) into `asset` through its reflected fields.
///
/// A missing or malformed file logs one error naming the file and the field, leaves `asset`
/// untouched and returns false.
template <Reflected T>
bool LoadDataAsset(std::string_view name, T& asset) {
    const auto path = DataFolder::Resolve(std::string(name) + ".json");
    Json document;
    std::string error;
    if (!DataFolder::ReadJson(path, document, error)) {
        Log::Error(error);
        return false;
    }
    T loaded;
    ReadContext context(nullptr, path.string());
    ReadFields(document, loaded, recordFields<T>(), context);
    if (context.failed()) {
        Log::Error(context.error());
        return false;
    }
    asset = std::move(loaded);
    return true;
}

} // namespace platform
