/*
 * Creates and destroys load operations where SceneBuilder is complete, as their unique_ptr
 * requires.
 */
#include "platform/scenes/scene_load_operation.h"

#include "platform/core/scene_file.h"

namespace platform {

SceneLoadOperation::SceneLoadOperation(std::string sceneName) : m_sceneName(std::move(sceneName)) {}

SceneLoadOperation::~SceneLoadOperation() = default;

} // namespace platform
