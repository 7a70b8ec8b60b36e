#include "scene/level_generator.h"

#include "core/player.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/registry.h"
#include "platform/core/transform.h"

namespace {

/// The axis of the level (0 for x, 1 for y) and the sign of its direction.
int AxisOf(LevelGenerator::DirectionToGenerate direction) {
    return direction == LevelGenerator::DirectionToGenerate::Right || direction == LevelGenerator::DirectionToGenerate::Left ? 0 : 1;
}

float SignOf(LevelGenerator::DirectionToGenerate direction) {
    return direction == LevelGenerator::DirectionToGenerate::Right || direction == LevelGenerator::DirectionToGenerate::Up ? 1.0f : -1.0f;
}

} // namespace

void LevelGenerator::Reflect(platform::Reflection<LevelGenerator>& r) {
    PLATFORM_FIELD(r, limitToMove);
    PLATFORM_FIELD(r, directionToGenerate);
    PLATFORM_FIELD(r, objectsToInstantiate);
    PLATFORM_FIELD(r, orderToInstantiate);
    PLATFORM_FIELD(r, minDistance);
    PLATFORM_FIELD(r, maxDistance);
    PLATFORM_FIELD(r, distanceToRemovePieces);
}

void LevelGenerator::Start() {
    player = Player::instance();
    // A required spacing of zero lets the first move past the marker place a piece at once.
    randomDistance = 0.0f;
    lastInstantiatedObject = &gameObject();
    lastPlacement = transform().position();
    instantiatedPart = 0;
    if (objectsToInstantiate.empty()) platform::Log::Error("LevelGenerator on '" + name() + "': objectsToInstantiate is empty; it places nothing");
}

float LevelGenerator::PastTheMarker(const platform::Vector3& playerPosition) const {
    const int axis = AxisOf(directionToGenerate);
    // The sign makes "past" positive in every direction: going Left with the marker at 0 and the
    // player at -5, the result is 5.
    return (playerPosition[axis] - limitToMove->position()[axis]) * SignOf(directionToGenerate);
}

void LevelGenerator::Update() {
    const platform::GameObject* runner = player.get();
    if (!runner || !limitToMove || objectsToInstantiate.empty()) return;
    const platform::Vector3 runnerPosition = runner->transform().position();
    // Runs before the marker check, so old pieces go even in frames when the generator stands
    // still.
    RemovePiecesBehind(runnerPosition);
    if (PastTheMarker(runnerPosition) <= 0.0f) return;
    // A living piece may have moved, so its current position is used; once it is gone, the stored
    // one stands in.
    if (const platform::GameObject* last = lastInstantiatedObject.get()) lastPlacement = last->transform().position();
    // Measured before the move below, so it covers the distance up to the previous position, while
    // a new piece lands at the new one.
    const float travelled = glm::length(platform::Vector2{transform().position() - lastPlacement});
    const int axis = AxisOf(directionToGenerate);
    platform::Vector3 position = transform().position();
    // Keeps the generator's offset from the marker: with the player at 12, the marker at 10 and
    // the generator at 30, it moves to 32.
    position[axis] = runnerPosition[axis] - (limitToMove->position()[axis] - position[axis]);
    transform().setPosition(position);
    if (travelled >= randomDistance) PlacePiece();
}

void LevelGenerator::PlacePiece() {
    const int count = static_cast<int>(objectsToInstantiate.size());
    const int index = orderToInstantiate == Order::Aleatory ? platform::Random::Range(0, count) : instantiatedPart;
    instantiatedPart = (instantiatedPart + 1) % count;
    // The piece goes exactly its spacing past the last one, not where the generator has got to
    // in this frame: pieces as long as their spacing then join without a step or a gap, however
    // far the player has run.
    const int axis = AxisOf(directionToGenerate);
    platform::Vector3 position = transform().position();
    position[axis] = lastPlacement[axis] + SignOf(directionToGenerate) * randomDistance;
    randomDistance = platform::Random::Range(minDistance, maxDistance);
    const platform::GameObject* original = objectsToInstantiate[index].get();
    if (!original) return;
    platform::GameObject* piece = platform::Instantiate(original, position, original->transform().rotation());
    lastInstantiatedObject = piece;
    lastPlacement = piece->transform().position();
    pieces.emplace_back(piece);
}

void LevelGenerator::RemovePiecesBehind(const platform::Vector3& playerPosition) {
    const int axis = AxisOf(directionToGenerate);
    const float sign = SignOf(directionToGenerate);
    while (!pieces.empty()) {
        platform::GameObject* oldest = pieces.front().get();
        // Pieces are queued oldest first, so the first one still near enough ends the search. At a
        // limit of 60 going Right with the player at 100, a piece at 40 is removed and one at 41
        // stays.
        if (oldest && (playerPosition[axis] - oldest->transform().position()[axis]) * sign < distanceToRemovePieces) return;
        if (oldest) platform::Destroy(oldest);
        pieces.pop_front();
    }
}
