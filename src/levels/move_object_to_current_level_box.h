#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/enum_names.h"
#include "platform/core/reflection.h"
#include "platform/core/transform.h"

class LevelBox;

/// Moves a marker onto the box of the next level to play, or a content panel so that the box of
/// the current world comes to its parent's origin; once, when it starts.
class MoveObjectToCurrentLevelBox : public platform::Behaviour {
public:
    PLATFORM_NESTED_ENUM(WhatToLookFor, FindCurrentLevel = 0, FindCurrentWorld = 1);

    WhatToLookFor whatToLookFor = WhatToLookFor::FindCurrentLevel;
    /// Every level box of the loaded scenes, collected when the object is created.
    std::vector<platform::Handle<LevelBox>> levelBoxes;
    platform::Handle<platform::Transform> objectToMove;
    /// Copy the box's position; otherwise its negation.
    bool moveToExactPosition = false;
    bool dontCopyYPos = false;
    bool dontCopyXPos = false;

    static void Reflect(platform::Reflection<MoveObjectToCurrentLevelBox>& r);

    void Awake() override;
    void Start() override;

private:
    /// The box looked for; nullptr when no box matches (every level cleared, say).
    LevelBox* BoxLookedFor() const;
};
