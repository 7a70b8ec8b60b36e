#include "platform/tilemap/tile_layer_data.h"

#include "platform/core/registry.h"

#include <sodium.h>
#include <zlib.h>

#include <nlohmann/json.hpp>

namespace platform {

namespace {

bool decodeBase64(const std::string& text, std::vector<unsigned char>& bytes, std::string& error) {
    bytes.resize(text.size() / 4 * 3 + 3);
    size_t length = 0;
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), " \n\r\t", &length, nullptr, sodium_base64_VARIANT_ORIGINAL) !=
        0) {
        error = "\"data\" is not valid base64";
        return false;
    }
    bytes.resize(length);
    return true;
}

/// Inflates zlib or gzip data (zlib tells them apart by their headers) that must come to
/// `size` bytes. The output grows a step at a time, so that data claiming more than the layer
/// holds stops as soon as it passes `size`, whatever it would inflate to.
bool inflateBytes(const std::vector<unsigned char>& packed, size_t size, std::vector<unsigned char>& bytes, std::string& error) {
    constexpr size_t step = 1 << 16;
    z_stream stream{};
    constexpr int zlibOrGzip = 15 + 32;
    if (inflateInit2(&stream, zlibOrGzip) != Z_OK) {
        error = "the compressed \"data\" cannot be read";
        return false;
    }
    stream.next_in = const_cast<unsigned char*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    bytes.clear();
    int result = Z_OK;
    while (result == Z_OK && bytes.size() <= size) {
        const size_t produced = bytes.size();
        bytes.resize(produced + step);
        stream.next_out = bytes.data() + produced;
        stream.avail_out = static_cast<uInt>(step);
        result = inflate(&stream, Z_NO_FLUSH);
        bytes.resize(produced + step - stream.avail_out);
    }
    inflateEnd(&stream);
    if (result != Z_STREAM_END || bytes.size() != size) {
        error = "the compressed \"data\" is damaged or does not hold one id per cell";
        return false;
    }
    return true;
}

bool readIdList(const Json& data, size_t count, std::vector<uint32_t>& cells, std::string& error) {
    if (data.size() != count) {
        error = "\"data\" holds " + std::to_string(data.size()) + " cells, the layer has " + std::to_string(count);
        return false;
    }
    cells.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const Json& id = data[i];
        if (!id.is_number_unsigned() || id.get<uint64_t>() > UINT32_MAX) {
            error = "\"data\"[" + std::to_string(i) + "] is no tile id: " + describeJson(id);
            return false;
        }
        cells[i] = id.get<uint32_t>();
    }
    return true;
}

} // namespace

bool ReadTileLayerData(const Json& layer, size_t count, std::vector<std::vector<uint32_t>>& cellLists, std::vector<uint32_t>& cells,
                       std::string& error) {
    if (layer.contains("chunks")) {
        error = "a layer of an infinite map (\"chunks\") is not supported; turn off \"Infinite\" in the map's properties";
        return false;
    }
    if (!layer.contains("data")) {
        error = "the layer has no \"data\"";
        return false;
    }
    const Json& data = layer["data"];
    const std::string encoding = layer.value("encoding", "csv");
    if (encoding == "csv" && data.is_object() && data.contains("cellList")) {
        const auto list = data["cellList"].get<size_t>();
        if (list < cellLists.size() && cellLists[list].size() == count) {
            cells = std::move(cellLists[list]);
            return true;
        }
        error = "\"data\" holds " + std::to_string(list < cellLists.size() ? cellLists[list].size() : 0) + " cells, the layer has " +
                std::to_string(count);
        return false;
    }
    if (encoding == "csv" && data.is_array()) return readIdList(data, count, cells, error);
    if (encoding != "base64" || !data.is_string()) {
        error = "the layer's encoding '" + encoding + "' is not supported (CSV or Base64)";
        return false;
    }
    const std::string compression = layer.value("compression", "");
    if (!compression.empty() && compression != "zlib" && compression != "gzip") {
        error = "the layer's compression '" + compression + "' is not supported (none, zlib or gzip)";
        return false;
    }
    std::vector<unsigned char> bytes;
    if (!decodeBase64(data.get<std::string>(), bytes, error)) return false;
    if (!compression.empty()) {
        std::vector<unsigned char> packed = std::move(bytes);
        if (!inflateBytes(packed, count * 4, bytes, error)) return false;
    }
    if (bytes.size() != count * 4) {
        error = "\"data\" holds " + std::to_string(bytes.size() / 4) + " cells, the layer has " + std::to_string(count);
        return false;
    }
    cells.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const unsigned char* b = &bytes[i * 4];
        cells[i] = uint32_t{b[0]} | (uint32_t{b[1]} << 8) | (uint32_t{b[2]} << 16) | (uint32_t{b[3]} << 24);
    }
    return true;
}

} // namespace platform
