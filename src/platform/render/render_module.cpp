/*
 * Ties the frame builder to a backend: a frame is built into one reused list, then presented or
 * captured.
 */
#include "platform/render/render_module.h"

#include "platform/core/log.h"
#include "platform/render/screen.h"

namespace platform {

RenderModule::RenderModule(std::unique_ptr<RenderBackend> backend, Frames frames) : m_backend(std::move(backend)), m_frames(frames) {
    // Publishes the surface size at once, so it is set before the first frame begins.
    BeginFrame();
}

void RenderModule::BeginFrame() {
    const glm::ivec2 size = m_backend->size();
    Screen::SetSize(size.x, size.y);
}

void RenderModule::Build() {
    m_builder.Build(m_frame, m_backend->size());
    // The flag is never cleared, so the warning appears once per module.
    if (m_builder.missedCamera() && !m_reportedMissingCamera) {
        Log::Warning("the world is not drawn: the scene has no enabled Camera");
        m_reportedMissingCamera = true;
    }
}

void RenderModule::Draw() {
    if (m_frames == Frames::OnlyScreenshots) return;
    Build();
    m_backend->Present(m_frame);
}

bool RenderModule::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
    // Builds afresh, since drawing may have been skipped and the scene may have changed.
    Build();
    Bitmap pixels;
    if (!m_backend->Capture(m_frame, pixels)) {
        error = "the frame cannot be read back from the display";
        return false;
    }
    return SavePng(pixels, file, error);
}

} // namespace platform
