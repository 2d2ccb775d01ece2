// Item filters and the glyphs of item kinds: how the map and the item
// screens draw an item.
#pragma once

namespace varn {

// '*' for rocks and huge rocks, else the glyph of the kind's category.
char GlyphOfType(int kind);
// A statue shows the glyph of its monster kind; anything else as GlyphOfType.
char GlyphOfTypeAndMonster(int kind, int monster_kind);

}  // namespace varn
