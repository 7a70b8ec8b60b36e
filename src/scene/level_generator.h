#pragma once

#include <deque>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/enum_names.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/reflection.h"

namespace platform {
class GameObject;
class Transform;
}

/// Grows an endless level in one direction: it moves along with the player once the player is
/// past a marker, and each time it has moved a random distance from the last piece it placed, it
/// places a copy of one of its pieces at its own position, at random or in list order. Pieces
/// left far enough behind the player are removed, so the level never grows without bound.
class LevelGenerator : public platform::Behaviour {
public:
    PLATFORM_NESTED_ENUM(DirectionToGenerate, Right = 0, Left = 1, Up = 2, Down = 3);
    PLATFORM_NESTED_ENUM(Order, Aleatory = 0, OrderOfList = 1);

    /// The player must pass it before the generator moves.
    platform::Handle<platform::Transform> limitToMove;
    platform::Handle<platform::GameObject> player;
    DirectionToGenerate directionToGenerate = DirectionToGenerate::Right;
    std::vector<platform::Handle<platform::GameObject>> objectsToInstantiate;
    Order orderToInstantiate = Order::Aleatory;
    float minDistance = 0.0f;
    float maxDistance = 0.0f;
    /// How far behind the player, along the level, a piece is removed.
    float distanceToRemovePieces = 60.0f;

    /// Spacing required before the next piece.
    float randomDistance = 0.0f;
    platform::Handle<platform::GameObject> lastInstantiatedObject;
    /// Where the last piece was placed; it counts even when that piece is gone.
    platform::Vector3 lastPlacement{0.0f};
    int instantiatedPart = 0;

    static void Reflect(platform::Reflection<LevelGenerator>& r);

    /// The pieces placed and not yet removed, oldest first.
    size_t livePieces() const { return pieces.size(); }

    void Start() override;
    void Update() override;

private:
    /// How far the player is past the marker along the level (negative: behind it).
    float PastTheMarker(const platform::Vector3& playerPosition) const;
    void PlacePiece();
    void RemovePiecesBehind(const platform::Vector3& playerPosition);
    std::deque<platform::Handle<platform::GameObject>> pieces;
};
