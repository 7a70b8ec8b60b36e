"""Writes the map editor's object templates for the game's templates that a level places
(data/maps/templates/NAME.tj), so that a designer places a beetle from the editor's templates
panel and sees the beetle: each is a tile object of the template's class, its tile the
template's picture from the tileset templates.tsj, of the size the game draws it (maps of 16
pixels a unit). The picture is the first sprite the template draws, centred on the sprite's
pivot, so that it stands in the editor where the game draws it; a template that draws nothing
is a point. Only the templates that a level places are written (those named as an object's
template in a scene or template, or as an object's class in a map), not those the game makes
at run time, such as bullets.

    editor_templates.py DATA_FOLDER OUT_FOLDER"""

import glob
import json
import os
import sys

from PIL import Image

MAP_PIXELS_PER_UNIT = 16


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def objects_of(document):
    """Every object of a scene or template document, parents first."""
    pending = list(document.get("objects", []))
    while pending:
        obj = pending.pop(0)
        yield obj
        pending[0:0] = obj.get("children", [])


def map_objects(layers):
    for layer in layers:
        yield from map_objects(layer.get("layers", []))
        yield from layer.get("objects", [])


def placed_templates(data):
    """The templates that scenes, templates and maps place as objects."""
    placed = set()
    for path in glob.glob(os.path.join(data, "scenes", "*.json")) + glob.glob(os.path.join(data, "templates", "*.json")):
        placed.update(obj["template"] for obj in objects_of(load(path)) if "template" in obj)
    for path in glob.glob(os.path.join(data, "maps", "*.tmj")):
        placed.update(obj.get("class") or obj.get("type") for obj in map_objects(load(path).get("layers", [])))
    return placed


def first_sprite(template):
    for obj in objects_of(template):
        for component in obj.get("components", []):
            if component.get("type") == "SpriteRenderer" and component.get("sprite"):
                return component["sprite"]
    return None


def sprite_picture(data, name):
    """The sprite's pixels and pivot (from its lower left, in fractions of its size)."""
    sheet, _, frame = name.partition(":")
    picture = Image.open(os.path.join(data, "sprites", sheet + ".png")).convert("RGBA")
    sidecar_path = os.path.join(data, "sprites", sheet + ".json")
    sidecar = load(sidecar_path) if os.path.exists(sidecar_path) else {}
    pivot = sidecar.get("pivot", [0.5, 0.5])
    ppu = sidecar.get("pixelsPerUnit", 100)
    if frame and "grid" in sidecar:
        width, height = sidecar["grid"]
        columns = picture.width // width
        index = int(frame)
        left, top = index % columns * width, index // columns * height
        picture = picture.crop((left, top, left + width, top + height))
    elif frame:
        entry = next(s for s in sidecar.get("sprites", []) if s["name"] == frame)
        left, top, width, height = entry["rect"]
        picture = picture.crop((left, top, left + width, top + height))
        pivot = entry.get("pivot", pivot)
    return picture, pivot, ppu


def centred_on_pivot(picture, pivot):
    """The picture on a canvas whose middle is the pivot."""
    width = round(2 * max(pivot[0], 1 - pivot[0]) * picture.width)
    height = round(2 * max(pivot[1], 1 - pivot[1]) * picture.height)
    canvas = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    canvas.paste(picture, (round(width / 2 - pivot[0] * picture.width), round(height / 2 - (1 - pivot[1]) * picture.height)))
    return canvas


def whole_if_whole(number):
    return int(number) if float(number).is_integer() else number


def write_json(path, value):
    with open(path, "w", encoding="utf-8") as out:
        json.dump(value, out, indent=1)
        out.write("\n")


def main(data, out):
    templates = sorted(os.path.splitext(os.path.basename(p))[0] for p in glob.glob(os.path.join(data, "templates", "*.json")))
    placed = [name for name in templates if name in placed_templates(data)]
    os.makedirs(os.path.join(out, "pictures"), exist_ok=True)
    tiles = []
    for name in placed:
        sprite = first_sprite(load(os.path.join(data, "templates", name + ".json")))
        editor_object = {"name": name, "type": name}
        if sprite:
            picture, pivot, ppu = sprite_picture(data, sprite)
            picture = centred_on_pivot(picture, pivot)
            picture.save(os.path.join(out, "pictures", name + ".png"))
            tiles.append({"id": len(tiles), "image": "pictures/" + name + ".png", "imagewidth": picture.width, "imageheight": picture.height})
            scale = MAP_PIXELS_PER_UNIT / ppu
            editor_object.update({"gid": len(tiles), "width": whole_if_whole(picture.width * scale), "height": whole_if_whole(picture.height * scale)})
        else:
            editor_object["point"] = True
        template = {"type": "template", "object": editor_object}
        if sprite:
            template["tileset"] = {"firstgid": 1, "source": "templates.tsj"}
        write_json(os.path.join(out, name + ".tj"), template)
    width = max((tile["imagewidth"] for tile in tiles), default=1)
    height = max((tile["imageheight"] for tile in tiles), default=1)
    write_json(os.path.join(out, "templates.tsj"), {"type": "tileset", "version": "1.8", "name": "templates", "columns": 0, "margin": 0, "spacing": 0,
                                                    "tilewidth": width, "tileheight": height, "tilecount": len(tiles),
                                                    "grid": {"orientation": "orthogonal", "width": 1, "height": 1}, "tiles": tiles})


if __name__ == "__main__":
    main(*sys.argv[1:])
