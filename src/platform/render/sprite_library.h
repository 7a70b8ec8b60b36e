#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/field_codec.h"
#include "platform/render/sprite.h"

namespace platform {

/// Sprites by asset name, loaded from `data/sprites/` on first use and kept for the process.
///
/// "NAME" is the whole picture `data/sprites/NAME.png`; "NAME:PART" is the sprite PART sliced
/// from it by the sidecar file `data/sprites/NAME.json`, which may also set the pixels per unit
/// and the pivot of the whole picture (see docs/drawing-and-ui.md).
class SpriteLibrary {
public:
    static SpriteLibrary& instance();

    /// The named sprite; a missing one is a placeholder, with one error line per name (prefixed
    /// by `where` when given).
    SpriteRef Get(std::string_view name, std::string_view where = {});
    /// The named sprite, or nullptr with `error` set; logs nothing.
    SpriteRef Find(std::string_view name, std::string& error);
    /// Forgets every loaded sprite and every reported name.
    void Clear();

    /// Pixels per unit of pictures whose sidecar does not say.
    static constexpr float defaultPixelsPerUnit = 100.0f;

private:
    struct Sheet {
        SpriteRef whole;
        std::unordered_map<std::string, SpriteRef> parts;
        std::string error;
    };

    const Sheet& LoadSheet(const std::string& sheetName);
    SpriteRef Placeholder(const std::string& name);
    void ForgetIfDataFolderMoved();

    std::unordered_map<std::string, Sheet> m_sheets;
    std::unordered_map<std::string, SpriteRef> m_placeholders;
    std::filesystem::path m_root;
};

/// A sprite field names a sprite asset ("ground", "hero:run_0"), or null for none.
template <>
struct FieldCodec<SpriteRef> {
    static void Read(const Json& json, SpriteRef& value, ReadContext& context);
    static void Describe(Json& out) { DescribeKind(out, "sprite"); }
    static void Write(const SpriteRef& value, Json& out) { value ? WriteText(out, value->name()) : WriteNull(out); }
};

} // namespace platform
