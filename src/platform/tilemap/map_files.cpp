#include "platform/tilemap/map_files.h"

#include <cstdint>
#include <unordered_map>

#include "platform/core/data_folder.h"
#include "platform/render/bitmap.h"
#include "platform/tilemap/tiled_fields.h"

namespace platform {

namespace {

bool isRooted(const std::filesystem::path& path) { return path.is_absolute() || path.has_root_name() || path.has_root_directory(); }

bool withinPictureCaps(const std::filesystem::path& path, int64_t width, int64_t height, std::string& error) {
    if (width <= map_caps::imageSide && height <= map_caps::imageSide && width * height <= map_caps::imagePixels) return true;
    error = path.string() + ": a picture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels is larger than a map's may be (" +
            std::to_string(map_caps::imageSide) + " a side, " + std::to_string(map_caps::imagePixels) + " in all)";
    return false;
}

} // namespace

bool MapFilePath(const std::filesystem::path& folder, std::string_view name, std::filesystem::path& path, std::string& error) {
    const std::filesystem::path written{std::string(name)};
    const std::filesystem::path folderInData = folder.lexically_normal().lexically_relative(DataFolder::root().lexically_normal());
    if (folderInData.empty() || *folderInData.begin() == "..") {
        error = "'" + std::string(name) + "' is named from " + folder.string() + ", which is outside the data folder";
        return false;
    }
    const std::string inData = isRooted(written) ? std::string(name) : (folderInData / written).lexically_normal().generic_string();
    if (DataFolder::AssetPath("", inData, "", path, error)) return true;
    error = "'" + std::string(name) + "' " + error.substr(error.find("does not name"));
    return false;
}

TextureRef MapPicture(const std::filesystem::path& path, std::string& error) {
    static std::unordered_map<std::string, TextureRef> pictures;
    const std::string key = path.lexically_normal().string();
    if (const auto found = pictures.find(key); found != pictures.end()) return found->second;
    // Only a regular file of a picture's size is opened, even for its header.
    if (!DataFolder::CheckReadable(path, imageFileCap, error)) return nullptr;
    int64_t width = 0, height = 0;
    if (PngHeaderSize(path, width, height) && !withinPictureCaps(path, width, height, error)) return nullptr;
    auto texture = Texture::Load(path.filename().string(), path, error);
    if (!texture || !withinPictureCaps(path, texture->width(), texture->height(), error)) return nullptr;
    pictures.emplace(key, texture);
    return texture;
}

} // namespace platform
