#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameObject;

/// A loaded scene: its name and its root objects in order.
class Scene {
public:
    /// `loadOrder` places it among the loaded scenes, whose objects come in scene order by it.
    Scene(std::string name, uint32_t loadOrder) : m_name(std::move(name)), m_loadOrder(loadOrder) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return m_name; }
    /// The live root objects, in scene order.
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(m_roots.size()); }
    /// Increases with every scene the engine creates; the scene of objects kept across scene
    /// loads has the largest, since searches visit it last.
    uint32_t loadOrder() const { return m_loadOrder; }

private:
    friend class Engine;
    friend class Transform;
    friend class GameObject;

    std::string m_name;
    uint32_t m_loadOrder;
    std::vector<std::unique_ptr<GameObject>> m_roots;
};

} // namespace platform
