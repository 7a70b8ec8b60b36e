#pragma once

#include <filesystem>
#include <string>
#include <memory>

#include "platform/core/engine_module.h"
#include "platform/render/frame_builder.h"
#include "platform/render/render_backend.h"

namespace platform {

/// Draws the scene at the end of every frame through a backend (a window, or memory), and
/// writes screenshots.
class RenderModule final : public EngineModule {
public:
    /// Which frames are drawn: every one (a window), or only those a screenshot is taken of (a
    /// headless run, where no one looks at the frames in between).
    enum class Frames { EveryFrame, OnlyScreenshots };

    explicit RenderModule(std::unique_ptr<RenderBackend> backend, Frames frames = Frames::EveryFrame);

    /// Publishes the surface size (`Screen`) before the frame's work.
    void BeginFrame() override;
    void Draw() override;

    /// Draws the scene as it stands and writes it as a PNG; false with `error` set on failure.
    bool SaveScreenshot(const std::filesystem::path& file, std::string& error);

private:
    void Build();

    std::unique_ptr<RenderBackend> m_backend;
    Frames m_frames;
    FrameBuilder m_builder;
    DrawList m_frame;
    bool m_reportedMissingCamera = false;
};

} // namespace platform
