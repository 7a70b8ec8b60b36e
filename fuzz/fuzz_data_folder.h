#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzzing {

/// Readies the engine for fuzzing once per process: a data folder of its own holding a copy of
/// the shipped data (so that names in the input find templates, sprites and controllers), every
/// component type registered, the store in memory, and the log kept quiet.
void PrepareOnce();

/// Writes `text` to `relative` under the fuzzing data folder, replacing what was there.
void WriteData(const std::string& relative, std::string_view text);

/// Copies the data file `from` to `to` under the fuzzing data folder.
void CopyData(const std::string& from, const std::string& to);

/// The fuzzer's bytes as text.
inline std::string_view TextOf(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

/// Forgets what one input left behind: log lines, cached assets, stored entries.
void ForgetInput();

} // namespace fuzzing
