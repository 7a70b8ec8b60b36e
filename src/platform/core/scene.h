#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameObject;

/// A loaded scene: its name and its root objects in order.
class Scene {
public:
    explicit Scene(std::string name) : m_name(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return m_name; }
    /// The live root objects, in scene order.
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(m_roots.size()); }

private:
    friend class Engine;
    friend class Transform;
    friend class GameObject;

    std::string m_name;
    std::vector<std::unique_ptr<GameObject>> m_roots;
};

} // namespace platform
