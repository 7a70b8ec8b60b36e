#pragma once

#include "platform/core/engine_module.h"
#include "platform/store/key_value_store.h"

namespace platform {

/// Saves the key-value store at the end of every frame, so that everything written during a
/// frame reaches the file in one transaction.
class StoreFrameFlush final : public EngineModule {
public:
    void EndFrame() override { KeyValueStore::Save(); }
};

} // namespace platform
