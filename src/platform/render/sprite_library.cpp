#include "platform/render/sprite_library.h"

#include <nlohmann/json.hpp>

#include "platform/core/close_names.h"
#include "platform/core/data_folder.h"
#include "platform/core/log.h"

namespace platform {

namespace {

// The checker's side in pixels. Placeholder uses the same number as pixels per unit, so a
// placeholder measures 8 / 8 = 1 world unit.
constexpr int placeholderCells = 8;

TextureRef placeholderTexture() {
    static const TextureRef texture = [] {
        Bitmap checker(placeholderCells, placeholderCells);
        // Halving x and y makes squares two pixels wide: (1, 1) gives 0 + 0 and is magenta, (2, 0)
        // gives 1 + 0 and is black.
        for (int y = 0; y < placeholderCells; ++y)
            for (int x = 0; x < placeholderCells; ++x)
                checker.at(x, y) = ((x / 2 + y / 2) % 2 == 0) ? packPixel(255, 0, 255, 255) : packPixel(0, 0, 0, 255);
        return std::make_shared<const Texture>("placeholder", std::move(checker));
    }();
    return texture;
}

/// What a sidecar file says about its picture.
struct SheetSettings {
    float pixelsPerUnit = SpriteLibrary::defaultPixelsPerUnit;
    Vector2 pivot{0.5f, 0.5f};
};

bool readPositive(const Json& json, float& value, ReadContext& context) {
    ReadField(json, value, context);
    // Written as a negated comparison so that NaN is refused too; value <= 0 would let it through.
    if (!context.failed() && !(value > 0.0f)) context.Fail("must be above 0");
    return !context.failed();
}

// Reads into a list first so that the count can be checked; on failure `rect` keeps its old value.
bool readRect(const Json& json, RectInt& rect, ReadContext& context) {
    std::vector<int> numbers;
    ReadField(json, numbers, context);
    if (context.failed()) return false;
    if (numbers.size() != 4) {
        context.Fail("expected [x, y, width, height] in pixels, got " + describeJson(json));
        return false;
    }
    rect = {numbers[0], numbers[1], numbers[2], numbers[3]};
    return true;
}

// An edge may touch the picture's border: in a texture 64 pixels wide, x = 48 fits with width 16
// but not with 17. Empty rectangles are refused.
bool fits(const RectInt& rect, const Texture& texture) {
    return rect.width > 0 && rect.height > 0 && rect.x >= 0 && rect.y >= 0 && rect.x + rect.width <= texture.width() &&
           rect.y + rect.height <= texture.height();
}

/// Reads the sidecar of `texture` into `settings` and the sliced sprites into `parts`.
bool readSidecar(const Json& document, const std::string& label, const std::string& sheetName, const TextureRef& texture,
                 SheetSettings& settings, std::unordered_map<std::string, SpriteRef>& parts, std::string& error) {
    ReadContext context(nullptr, label);
    if (!document.is_object()) {
        error = label + ": expected an object";
        return false;
    }
    // Keys are checked before their values are read, so a misspelled setting is an error instead
    // of being silently skipped.
    for (auto it = document.begin(); it != document.end(); ++it) {
        if (it.key() != "pixelsPerUnit" && it.key() != "pivot" && it.key() != "grid" && it.key() != "sprites") {
            error = label + ": unknown key '" + it.key() + "'";
            return false;
        }
    }
    if (document.contains("pixelsPerUnit")) {
        ReadContext::Scope scope(context, "pixelsPerUnit");
        readPositive(document["pixelsPerUnit"], settings.pixelsPerUnit, context);
    }
    // This and the later sections are skipped once the context has failed, so slicing does not
    // start with half-read settings.
    if (document.contains("pivot") && !context.failed()) {
        ReadContext::Scope scope(context, "pivot");
        ReadField(document["pivot"], settings.pivot, context);
    }
    // Takes the pixels per unit from `settings` when called, so the settings must be read before
    // slicing starts. A part added later replaces one of the same name: an entry in "sprites"
    // called "0" takes the place of grid cell 0.
    auto add = [&](const std::string& part, const RectInt& rect, Vector2 pivot) {
        parts[part] = std::make_shared<const Sprite>(sheetName + ":" + part, texture, rect, pivot, settings.pixelsPerUnit);
    };
    if (document.contains("grid") && !context.failed()) {
        ReadContext::Scope scope(context, "grid");
        std::vector<int> cell;
        ReadField(document["grid"], cell, context);
        if (!context.failed() && (cell.size() != 2 || cell[0] <= 0 || cell[1] <= 0)) {
            context.Fail("expected [cell width, cell height] in pixels, got " + describeJson(document["grid"]));
        }
        if (!context.failed()) {
            int index = 0;
            // Cells are numbered from the top left, row by row, and strips too small for a whole
            // cell are left out: a 70x32 picture with [32, 32] gives "0" at x = 0 and "1" at x =
            // 32.
            for (int y = 0; y + cell[1] <= texture->height(); y += cell[1])
                for (int x = 0; x + cell[0] <= texture->width(); x += cell[0]) add(std::to_string(index++), {x, y, cell[0], cell[1]}, settings.pivot);
        }
    }
    if (document.contains("sprites") && !context.failed()) {
        ReadContext::Scope scope(context, "sprites");
        const Json& list = document["sprites"];
        if (!list.is_array()) context.Fail("expected a list of {\"name\", \"rect\", \"pivot\"}");
        for (size_t i = 0; list.is_array() && i < list.size() && !context.failed(); ++i) {
            ReadContext::Scope element(context, "[" + std::to_string(i) + "]");
            const Json& entry = list[i];
            if (!entry.is_object() || !entry.contains("name") || !entry.contains("rect")) {
                context.Fail("expected {\"name\", \"rect\"} and an optional \"pivot\"");
                break;
            }
            std::string part;
            RectInt rect;
            // The sheet's pivot stands unless the entry has its own.
            Vector2 pivot = settings.pivot;
            // Going through the members, rather than looking up the known ones, is what catches
            // unknown fields. Their order does not matter, since the rectangle is checked after
            // the loop.
            for (auto it = entry.begin(); it != entry.end() && !context.failed(); ++it) {
                ReadContext::Scope field(context, it.key());
                if (it.key() == "name") ReadField(it.value(), part, context);
                else if (it.key() == "rect") readRect(it.value(), rect, context);
                else if (it.key() == "pivot") ReadField(it.value(), pivot, context);
                else context.Fail("unknown field");
            }
            if (context.failed()) break;
            if (!fits(rect, *texture)) {
                // The loop's scope for the field has closed by now, so "rect" is entered again to
                // put it in the error's location.
                ReadContext::Scope field(context, "rect");
                context.Fail("lies outside the " + std::to_string(texture->width()) + "x" + std::to_string(texture->height()) + " picture");
                break;
            }
            add(part, rect, pivot);
        }
    }
    if (context.failed()) {
        error = context.error();
        return false;
    }
    return true;
}

} // namespace

SpriteLibrary& SpriteLibrary::instance() {
    static SpriteLibrary library;
    return library;
}

// Sprites already handed out live on through their shared pointers. Dropping the placeholders lets
// a missing name be tried and logged again.
void SpriteLibrary::Clear() {
    m_sheets.clear();
    m_placeholders.clear();
}

// Must run before either cache is searched, or a sprite from the former folder could be returned.
void SpriteLibrary::ForgetIfDataFolderMoved() {
    if (m_root == DataFolder::root()) return;
    Clear();
    m_root = DataFolder::root();
}

const SpriteLibrary::Sheet& SpriteLibrary::LoadSheet(const std::string& sheetName) {
    if (const auto found = m_sheets.find(sheetName); found != m_sheets.end()) return found->second;
    Sheet& sheet = m_sheets[sheetName];
    std::filesystem::path picture;
    if (!DataFolder::FindAsset("picture", "sprites", sheetName, ".png", picture, sheet.error)) return sheet;
    const TextureRef texture = Texture::Load(sheetName, picture, sheet.error);
    if (!texture) return sheet;

    SheetSettings settings;
    const auto sidecar = DataFolder::Resolve("sprites/" + sheetName + ".json");
    if (std::string ignored; DataFolder::Exists(sidecar, ignored)) {
        Json document;
        if (!DataFolder::ReadJson(sidecar, document, sheet.error)) return sheet;
        if (!readSidecar(document, sidecar.string(), sheetName, texture, settings, sheet.parts, sheet.error)) return sheet;
    }
    sheet.whole = std::make_shared<const Sprite>(sheetName, texture, RectInt{0, 0, texture->width(), texture->height()}, settings.pivot,
                                                 settings.pixelsPerUnit);
    return sheet;
}

SpriteRef SpriteLibrary::Find(std::string_view name, std::string& error) {
    ForgetIfDataFolderMoved();
    const std::string text(name);
    const auto colon = text.find(':');
    const std::string sheetName = text.substr(0, colon);
    if (sheetName.empty()) {
        error = "sprite '" + text + "' not found: a sprite name is a picture's name, optionally followed by ':' and a part";
        return nullptr;
    }
    const Sheet& sheet = LoadSheet(sheetName);
    if (!sheet.error.empty()) {
        error = "sprite '" + text + "' not found: " + sheet.error;
        return nullptr;
    }
    if (colon == std::string::npos) return sheet.whole;
    const std::string part = text.substr(colon + 1);
    const auto found = sheet.parts.find(part);
    if (found == sheet.parts.end()) {
        std::vector<std::string> parts;
        for (const auto& [partName, sprite] : sheet.parts) parts.push_back(partName);
        std::sort(parts.begin(), parts.end());
        error = "sprite '" + text + "' not found: the sheet '" + sheetName + "' has no sprite '" + part + "'" + DidYouMean(part, parts);
        return nullptr;
    }
    return found->second;
}

SpriteRef SpriteLibrary::Placeholder(const std::string& name) {
    // A new name gets an empty pointer here, filled just below. The placeholder carries the
    // requested name, so writing the field back to JSON keeps that name.
    auto& placeholder = m_placeholders[name];
    if (!placeholder) {
        placeholder = std::make_shared<const Sprite>(name, placeholderTexture(), RectInt{0, 0, placeholderCells, placeholderCells},
                                                     Vector2{0.5f, 0.5f}, static_cast<float>(placeholderCells), true);
    }
    return placeholder;
}

SpriteRef SpriteLibrary::Get(std::string_view name, std::string_view where) {
    ForgetIfDataFolderMoved();
    const std::string text(name);
    // A name that has failed once is answered here, without another search or log line, even if
    // its file has appeared since.
    if (const auto known = m_placeholders.find(text); known != m_placeholders.end()) return known->second;
    std::string error;
    if (SpriteRef sprite = Find(name, error)) return sprite;
    Log::Error((where.empty() ? std::string() : std::string(where) + ": ") + error + "; drawing a placeholder");
    return Placeholder(text);
}

// Null clears the field, while a value of another type is a read error and leaves the field as it
// was.
void FieldCodec<SpriteRef>::Read(const Json& json, SpriteRef& value, ReadContext& context) {
    if (json.is_null()) {
        value.reset();
        return;
    }
    if (!json.is_string()) {
        context.Fail("expected a sprite name or null, got " + describeJson(json));
        return;
    }
    value = SpriteLibrary::instance().Get(json.get<std::string>(), context.Location());
}

} // namespace platform
