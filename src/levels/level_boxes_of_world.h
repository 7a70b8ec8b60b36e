#pragma once

#include "levels/level_lists.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/reflection.h"
#include "platform/core/template_reference.h"
#include "platform/ui/image.h"

/// Fills a level selection with one box per level of a world, as the level catalogue lists them,
/// when the object is created: the boxes become its children "Level 1", "Level 2", ..., laid out
/// in centred rows. So a level added to the catalogue gets its box with nothing else to edit.
class LevelBoxesOfWorld : public platform::Behaviour {
public:
    /// The world whose levels get a box.
    TarnLists::ListOfWorlds world;
    /// Copied once per level: its `LevelBox` and `LoadLevelButton`s are given the level, and
    /// every text of it that reads "{number}" shows the level's number in its world.
    platform::TemplateReference boxTemplate;
    /// Boxes in one row before the next row starts below it.
    int boxesPerRow = 5;
    /// Distance between the centres of two boxes side by side, and between two rows.
    platform::Vector2 spacing{300.0f, 180.0f};
    /// Where the middle of the block of boxes sits on this object.
    platform::Vector2 centre{0.0f, 0.0f};
    /// The loading screen and its bar that the boxes' buttons show while their level loads.
    platform::Handle<platform::GameObject> loadingScreen;
    platform::Handle<platform::Image> progressBar;

    static void Reflect(platform::Reflection<LevelBoxesOfWorld>& r);

    void Awake() override;

private:
    /// The copy of the template for level `number` of the world, `listNumber` in the level list.
    void AddBox(const platform::GameObject& original, int number, int listNumber, platform::Vector2 at);
    /// The centre of box `index` (from 0) of `count`.
    platform::Vector2 PlaceOf(int index, int count) const;
};
