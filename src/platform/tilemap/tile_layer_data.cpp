#include "platform/tilemap/tile_layer_data.h"

#include "platform/core/registry.h"
#include "platform/tilemap/tiled_fields.h"

#include <algorithm>

#include <sodium.h>
#include <zlib.h>

#include <nlohmann/json.hpp>

namespace platform {

namespace {

bool decodeBase64(const std::string& text, std::vector<unsigned char>& bytes, std::string& error) {
    // Four characters hold three bytes, and the extra 3 cover an incomplete group: 10 characters
    // get 9 bytes of room and hold at most 7.
    bytes.resize(text.size() / 4 * 3 + 3);
    size_t length = 0;
    // Blanks and line breaks are skipped. With no end pointer given, characters left over after
    // the base64 text make the call fail.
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
        // Negative and fractional numbers fail the first test. The value is compared as 64 bits,
        // because narrowing it first would hide an overflow.
        if (!id.is_number_unsigned() || id.get<uint64_t>() > UINT32_MAX) {
            error = "\"data\"[" + std::to_string(i) + "] is no tile id: " + describeJson(id);
            return false;
        }
        cells[i] = id.get<uint32_t>();
    }
    return true;
}

/// The cells of a layer's or chunk's `data` in the layer's `encoding` and `compression`.
bool readCells(const Json& layer, const Json& data, size_t count, std::vector<std::vector<uint32_t>>& cellLists, std::vector<uint32_t>& cells,
               std::string& error) {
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

/// A chunk's place and size; false with `error` naming the field at fault.
bool readChunkBounds(const Json& chunk, TileBounds& bounds, std::string& error) {
    // Far enough that a map of any allowed size fits, near enough that nothing overflows.
    constexpr int64_t reach = map_caps::side * 64;
    int64_t x = 0, y = 0, width = 0, height = 0;
    if (!chunk.is_object()) {
        error = "a chunk must be a record, got " + describeJson(chunk);
        return false;
    }
    if (!ReadWholeField(chunk, "x", -reach, reach, 0, x, error) || !ReadWholeField(chunk, "y", -reach, reach, 0, y, error) ||
        !ReadWholeField(chunk, "width", 1, map_caps::side, 0, width, error) || !ReadWholeField(chunk, "height", 1, map_caps::side, 0, height, error))
        return false;
    if (width == 0 || height == 0) {
        error = "a chunk needs a \"width\" and a \"height\"";
        return false;
    }
    bounds = {x, y, x + width, y + height};
    return true;
}

} // namespace

bool ReadTileLayerData(const Json& layer, size_t count, std::vector<std::vector<uint32_t>>& cellLists, std::vector<uint32_t>& cells,
                       std::string& error) {
    if (layer.contains("chunks")) {
        error = "a layer in chunks belongs to an infinite map; the map is not marked \"infinite\"";
        return false;
    }
    if (!layer.contains("data")) {
        error = "the layer has no \"data\"";
        return false;
    }
    return readCells(layer, layer["data"], count, cellLists, cells, error);
}

void TileBounds::Add(const TileBounds& other) {
    if (other.empty()) return;
    if (empty()) {
        *this = other;
        return;
    }
    left = std::min(left, other.left);
    top = std::min(top, other.top);
    right = std::max(right, other.right);
    bottom = std::max(bottom, other.bottom);
}

bool MeasureChunks(const Json& layer, TileBounds& bounds, std::string& error) {
    if (!layer.contains("chunks") || !layer["chunks"].is_array()) {
        error = "a tile layer of an infinite map holds a list \"chunks\"";
        return false;
    }
    for (const Json& chunk : layer["chunks"]) {
        TileBounds covered;
        if (!readChunkBounds(chunk, covered, error)) return false;
        bounds.Add(covered);
    }
    return true;
}

bool ReadChunkedLayerData(const Json& layer, const TileBounds& grid, std::vector<std::vector<uint32_t>>& cellLists, std::vector<uint32_t>& cells,
                          std::string& error) {
    const auto columns = static_cast<size_t>(grid.columns());
    cells.assign(columns * static_cast<size_t>(grid.rows()), 0);
    std::vector<uint32_t> chunkCells;
    for (const Json& chunk : layer["chunks"]) {
        TileBounds covered;
        if (!readChunkBounds(chunk, covered, error)) return false;
        if (!chunk.contains("data")) {
            error = "a chunk has no \"data\"";
            return false;
        }
        const auto width = static_cast<size_t>(covered.columns());
        if (!readCells(layer, chunk["data"], width * static_cast<size_t>(covered.rows()), cellLists, chunkCells, error)) {
            error = "chunk at " + std::to_string(covered.left) + ", " + std::to_string(covered.top) + ": " + error;
            return false;
        }
        for (int64_t row = 0; row < covered.rows(); ++row) {
            const auto from = chunkCells.begin() + static_cast<ptrdiff_t>(static_cast<size_t>(row) * width);
            const size_t to = static_cast<size_t>(covered.top + row - grid.top) * columns + static_cast<size_t>(covered.left - grid.left);
            std::copy(from, from + static_cast<ptrdiff_t>(width), cells.begin() + static_cast<ptrdiff_t>(to));
        }
    }
    return true;
}

} // namespace platform
