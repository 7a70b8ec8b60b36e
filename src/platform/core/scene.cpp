/*
 * Lists a scene's live roots and frees them all with the scene, here where GameObject is a
 * complete type.
 */
#include "platform/core/scene.h"

#include "platform/core/game_object.h"

namespace platform {

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(m_roots.size());
    for (const auto& root : m_roots)
        if (!root->isDestroyed()) roots.push_back(root.get());
    return roots;
}

} // namespace platform
