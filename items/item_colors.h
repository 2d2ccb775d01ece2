// Item colours: the colour of a material, of one item (its affixes first,
// then its kind, then its material) and of the pile on a map square. On
// four special levels items shimmer in colours that change with every
// drawing; a pile in water takes the water's colour.
#pragma once

namespace varn {

struct Item;

// Colour 0..15 of a material 0..14.
int ItemMaterialColor(int material);
int ItemDisplayColor(const Item* item);
// The colour of the pile at (x, y); off the map or no pile is fatal.
int ItemColor(int x, int y);

}  // namespace varn
