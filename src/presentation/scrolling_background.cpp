/*
 * Computes a texture offset each frame and passes it to the subclass. Start picks the camera if
 * needed, notes the start time and lets FindPicture decide whether LateUpdate works at all.
 * LateUpdate then reads the offset, changes it and writes it back.
 */
#include "presentation/scrolling_background.h"

#include <cmath>

#include "core/player.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"

void ScrollingBackground::Start() {
    if (positionToFollow == PositionToFollow::CameraPosition) {
        if (platform::Camera* camera = platform::Camera::main()) objectToFollow = &camera->transform();
    }
    if (constantScroll) startTime = platform::Time::time();
    m_hasPicture = FindPicture();
}

const platform::Transform* ScrollingBackground::Followed() const {
    if (positionToFollow == PositionToFollow::PlayerPosition) return Player::playerTransform.get();
    return objectToFollow.get();
}

void ScrollingBackground::LateUpdate() {
    if (!m_hasPicture) return;
    // Starting from the current offset keeps an axis that is not scrolled where it is.
    platform::Vector2 scrolled = offset();
    if (constantScroll) {
        const auto elapsed = static_cast<float>(platform::Time::time() - startTime);
        // A velocity of 3 after 5 s gives 1.5, wrapped to 0.5; a negative velocity wraps between
        // -1 and 0.
        if (scrollInX) scrolled.x = std::fmod(elapsed * (velocityToScrollInX / 10.0f), 1.0f);
        if (scrollInY) scrolled.y = std::fmod(elapsed * (velocityToScrollInY / 10.0f), 1.0f);
    } else if (const platform::Transform* followed = Followed()) {
        const platform::Vector3 position = followed->position();
        if (scrollInX) scrolled.x = position.x * velocityToScrollInX / 10.0f;
        if (scrollInY) scrolled.y = position.y * velocityToScrollInY / 10.0f;
    }
    SetOffset(scrolled);
}
