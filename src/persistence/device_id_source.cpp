/*
 * Supplies the device identifier through a replaceable function, which Read calls anew each time.
 * The default tries two files in turn and ends with a fixed text, so it does not return an empty
 * string.
 */
#include "persistence/device_id_source.h"

#include <fstream>

namespace {

std::string machineIdentifier() {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::ifstream file(path);
        std::string identifier;
        if (file && std::getline(file, identifier) && !identifier.empty()) return identifier;
    }
    return "unidentified-device";
}

// The local static is built on first use, so Read and Set work even during static initialisation
// elsewhere.
DeviceIdSource::Provider& provider() {
    static DeviceIdSource::Provider source = machineIdentifier;
    return source;
}

} // namespace

std::string DeviceIdSource::Read() { return provider()(); }

void DeviceIdSource::Set(Provider replacement) { provider() = replacement ? std::move(replacement) : Provider(machineIdentifier); }
