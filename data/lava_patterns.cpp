// The lava shapes: pools, cracks and spills of different sizes.
#include "data/lava_patterns.h"

namespace varn {

// clang-format off
const char* const LavaPatternTable[kLavaPatternCount][kLavaPatternHeight] = {
    // A round pool
    {"                    ",
     "       ......       ",
     "     ..........     ",
     "    ............    ",
     "    ............    ",
     "     ..........     ",
     "       ......       ",
     "                    "},
    // A crack running from corner to corner
    {"..                  ",
     " ...                ",
     "   ....             ",
     "      ....          ",
     "         ....       ",
     "            ....    ",
     "               ...  ",
     "                 .. "},
    // Two pools joined by a thin rill
    {"                    ",
     "  ....              ",
     " ......        ...  ",
     " .......  .   ..... ",
     "  ...... ... ...... ",
     "   ..........  ...  ",
     "     ....           ",
     "                    "},
    // A wide spill along the floor
    {"                    ",
     "                    ",
     "   ..............   ",
     " .................. ",
     "....................",
     " .................. ",
     "    ...........     ",
     "                    "},
    // A cluster of small bubbling vents
    {"  .     ..      .   ",
     " ...   ....    ...  ",
     "  .     ..      .   ",
     "          .         ",
     "    ..   ...   ..   ",
     "   ....   .   ....  ",
     "    ..         ..   ",
     "                    "},
    // A river of fire bending downwards
    {"....                ",
     ".....               ",
     "  .....             ",
     "    ......          ",
     "       ......       ",
     "          ......    ",
     "             .......",
     "               .....",},
    // A ring of lava round a dry island
    {"                    ",
     "     ..........     ",
     "   ...        ...   ",
     "  ..            ..  ",
     "  ..            ..  ",
     "   ...        ...   ",
     "     ..........     ",
     "                    "},
    // A single crooked fissure
    {"         .          ",
     "        ..          ",
     "        .           ",
     "       ...          ",
     "         ..         ",
     "          .         ",
     "         ...        ",
     "          .         "},
};
// clang-format on

}  // namespace varn
