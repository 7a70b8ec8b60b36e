#include "platform/device/device.h"

#include <fstream>
#include <random>

#include "platform/core/log.h"
#include "platform/store/key_value_store.h"
#include "platform/store/save_folder.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace platform {

namespace {

constexpr size_t identifierLength = 32;

// The order matters: iOS builds define `__APPLE__` too, so the iPhone test must come before the
// plain Apple one. Whatever matches no test counts as Linux.
constexpr PlatformKind builtFor() {
#if defined(__EMSCRIPTEN__)
    return PlatformKind::Web;
#elif defined(__ANDROID__)
    return PlatformKind::Android;
#elif defined(__APPLE__) && TARGET_OS_IPHONE
    return PlatformKind::IOS;
#elif defined(__APPLE__)
    return PlatformKind::MacOS;
#elif defined(_WIN32)
    return PlatformKind::Windows;
#else
    return PlatformKind::Linux;
#endif
}

std::optional<PlatformKind>& simulated() {
    static std::optional<PlatformKind> kind;
    return kind;
}

std::string newIdentifier() {
    std::random_device entropy;
    std::string text;
    text.reserve(identifierLength);
    constexpr char digits[] = "0123456789abcdef";
    while (text.size() < identifierLength) {
        // One draw gives 32 bits, which is eight digits of four bits, lowest first: bits ending in
        // 0x2f add 'f', then '2'. Four draws fill the 32 digits.
        uint32_t bits = entropy();
        for (int i = 0; i < 8; ++i, bits >>= 4) text += digits[bits & 0xf];
    }
    return text;
}

bool isIdentifier(const std::string& text) {
    // Upper-case digits are refused, as `newIdentifier` writes lower-case ones only.
    return text.size() == identifierLength && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

/// The identifier kept in `file`; empty when there is none or it is not one. It reads no more
/// than an identifier and its line break, whatever the file turns out to be.
std::string readIdentifier(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string text(identifierLength + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return isIdentifier(text) ? text : std::string();
}

/// Writes the identifier beside the file and moves it in, so a reader never sees half of it.
bool keepIdentifier(const std::filesystem::path& file, const std::string& identifier, std::string& error) {
    const std::filesystem::path partial = file.string() + ".new";
    std::error_code ignored;
    // An interrupted run may have left a side file behind. Finding none is the normal case, so the
    // result is ignored.
    std::filesystem::remove(partial, ignored);
    if (!CreateOwnerOnlyFile(partial, error)) return false;
    {
        // The enclosing block closes the stream before the rename, since Windows does not move a
        // file that is still open this way.
        std::ofstream out(partial, std::ios::trunc);
        out << identifier << '\n';
        // Flushing brings out write errors such as a full disk here, while the old file is still
        // untouched.
        if (!out.flush()) {
            error = "cannot write '" + partial.string() + "'";
            return false;
        }
    }
    std::error_code failure;
    std::filesystem::rename(partial, file, failure);
    if (failure) error = "cannot move '" + partial.string() + "' to '" + file.string() + "': " + failure.message();
    return !failure;
}

std::string identifierIn(const std::filesystem::path& folder) {
    const auto file = folder / Device::identifierFileName;
    std::error_code ignored;
    const bool exists = std::filesystem::exists(file, ignored);
    std::string identifier = exists ? readIdentifier(file) : std::string();
    if (!identifier.empty()) return identifier;
    if (exists) Log::Warning("the device identifier in '" + file.string() + "' is not one; the device gets a new identifier");
    identifier = newIdentifier();
    std::string error;
    // The identifier is returned even when it could not be kept; the next run then makes another.
    if (!keepIdentifier(file, identifier, error)) Log::Error(error + "; the device identifier lasts for this run only");
    return identifier;
}

} // namespace

std::optional<std::string> Device::KeptIdentifier() {
    const std::filesystem::path& folder = KeyValueStore::folder();
    if (folder.empty()) return std::nullopt;
    std::string identifier = readIdentifier(folder / identifierFileName);
    if (identifier.empty()) return std::nullopt;
    return identifier;
}

const std::string& Device::uniqueIdentifier() {
    struct Known {
        std::filesystem::path folder;
        std::string identifier;
    };
    static Known known;
    const std::filesystem::path& folder = KeyValueStore::folder();
    // The folder is part of the key: after a change of save folder the identifier is looked up
    // again, and the string behind references returned earlier changes with it. Without a folder
    // both paths are empty and equal, so the first identifier made stays.
    if (!known.identifier.empty() && known.folder == folder) return known.identifier;
    known.folder = folder;
    known.identifier = folder.empty() ? newIdentifier() : identifierIn(folder);
    return known.identifier;
}

PlatformKind Device::platformKind() { return simulated().value_or(builtFor()); }

void Device::SimulatePlatform(std::optional<PlatformKind> kind) { simulated() = kind; }

} // namespace platform
