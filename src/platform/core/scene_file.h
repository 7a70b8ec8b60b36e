#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/field_codec.h"

namespace platform {

class GameObject;
class Scene;

/// A scene or template file makes at most this many objects, the copies of the templates it
/// names and their children included: templates that each hold several copies of the next
/// would otherwise multiply without bound.
constexpr size_t maxObjectsPerFile = 100'000;

/// Builds the objects of a scene or template document a few top objects at a time, so that a
/// load can be spread over frames. References between objects are bound once all are built.
/// The document must outlive the builder.
class SceneBuilder {
public:
    SceneBuilder(const Json& document, std::string_view fileLabel);
    SceneBuilder(const SceneBuilder&) = delete;
    SceneBuilder& operator=(const SceneBuilder&) = delete;
    ~SceneBuilder();

    /// Builds up to `count` more top objects; false with `error` set at the first bad one.
    bool BuildNext(size_t count, std::string& error);
    /// Builds what is left, binds the references and hands the top objects over, detached.
    bool Finish(std::vector<std::unique_ptr<GameObject>>& roots, std::string& error);
    size_t builtCount() const;
    /// Top objects the document lists (0 for a malformed document).
    size_t objectCount() const;

private:
    class Builder;
    std::unique_ptr<Builder> m_builder;
};

/// Reads scene and template files: objects with their children and components.
///
/// A bad file builds nothing; its error is one line naming the file, the object, the component
/// and the field.
class SceneFile {
public:
    /// Builds the top objects of `document` detached from any scene.
    static bool Build(const Json& document, std::string_view fileLabel, std::vector<std::unique_ptr<GameObject>>& roots,
                      std::string& error);
    /// Loads `data/scenes/NAME.json` into a new scene of the current engine and wakes its
    /// objects; nullptr with `error` set when the file is missing or bad.
    static Scene* Load(std::string_view sceneName, std::string& error);
    /// The file a scene name reads.
    static std::string PathOf(std::string_view sceneName);
};

} // namespace platform
