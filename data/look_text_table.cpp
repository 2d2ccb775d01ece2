// The look command's terrain and feature sentences (see data/look_text_table.h).
#include "data/look_text_table.h"

namespace varn {

namespace {

// Marks a tile or feature that has no fixed sentence in these tables, such as the doors 4, 7 and
// 9, deep water, the altar and the known trap. It is a null pointer and not an empty text, so an
// entry must be tested for null before it is used as a string. The empty text is a different
// answer: tile 0 and features 0 and 10 have a sentence, and it is blank.
constexpr const char* kComposed = nullptr;
// Shared on purpose-critical squares as well as plain ones: the secret door (8) and the
// illusionary wall (60) read exactly like the rock of 1, 2, 5 and 6. Giving either of them wording
// of its own would betray it to anyone who looks.
constexpr const char* kRock = "Solid rock.";
// Serves the bare floor (10) and the broken door (12) alike, so looking at a broken door does not
// tell that a door once stood there.
constexpr const char* kFloor = "A section of floor.";
// Used by features 1 and 3; the sentence does not tell the two codes apart.
constexpr const char* kStairDown = "A stair leading downwards.";
// Used by features 2 and 4, which alternate with the downward stairs: among the codes 1 to 4 the
// odd ones lead down and the even ones up.
constexpr const char* kStairUp = "A stair leading upwards.";
// Covers the six codes 17 to 22, so the look text does not reveal which herb grows on the square.
constexpr const char* kHerbs = "Some herbs.";
// Covers features 23 and 24 with one sentence.
constexpr const char* kMachine = "A gambling machine.";
// Covers features 25 to 28 and also 33. The codes are not one run, so a test for 25 to 28 alone
// would miss the last one.
constexpr const char* kAnomaly = "An elemental anomaly.";
// Covers features 29 to 32 and also 34, split in the same way as the anomalies that are still
// active: 33 lies between and belongs to those.
constexpr const char* kFormerAnomaly = "A former elemental anomaly.";
// Covers features 35 and 36; as both read the same, looking at a lever does not show which of the
// two it is.
constexpr const char* kLever = "Some kind of lever.";

}  // namespace

// Indexed directly by tile code, so position is the only link between a tile and its sentence:
// entry 3 is the tunnel, entry 20 the road. The numbers at the right are comments that the
// compiler does not check. A line put in or dropped in the middle shifts every later sentence to
// the wrong tile. Too many entries fail to compile, but too few do not: the rest are filled with
// null and pass for kComposed. Indexing with [] does no range check, so a code must lie within 0
// and kTileLast.
const std::array<const char*, kTileLast + 1> TerrainLookTextTable = {
    "",                                                          // 0 never seen
    kRock,                                                       // 1
    kRock,                                                       // 2
    "A tunnel.",                                                 // 3
    kComposed,                                                   // 4 locked door
    kRock,                                                       // 5
    kRock,                                                       // 6
    kComposed,                                                   // 7 open door
    kRock,                                                       // 8 secret door
    kComposed,                                                   // 9 closed door
    kFloor,                                                      // 10
    kComposed,                                                   // 11 trapped locked door
    kFloor,                                                      // 12 broken door
    kComposed,                                                   // 13 found door trap
    kComposed,                                                   // 14 deep water
    "A swampy patch.",                                           // 15
    "Rough terrain.",                                            // 16
    "Rocky terrain.",                                            // 17
    "Forest.",                                                   // 18
    "Plains.",                                                   // 19
    "A road.",                                                   // 20
    "Mountains.",                                                // 21
    "High mountains.",                                           // 22
    "An erupting volcano.",                                      // 23
    "Hills.",                                                    // 24
    "Swamp.",                                                    // 25
    kComposed,                                                   // 26 border
    "A tiny hamlet.",                                            // 27
    "A foreboding tunnel.",                                      // 28
    kComposed,                                                   // 29 grass
    "An underwater stairway.",                                   // 30
    "A dwarven graveyard.",                                      // 31
    "An ancient stairway.",                                      // 32
    "A bridge.",                                                 // 33
    "A tiny stairway.",                                          // 34
    "A dark tunnel.",                                            // 35
    "A nondescript tunnel.",                                     // 36
    "A beautiful park.",                                         // 37
    "A corrupted glade.",                                        // 38
    "A derelict village.",                                       // 39
    "The tower of eternal flames.",                              // 40
    "A tiny hut.",                                               // 41
    "A small cave entrance.",                                    // 42
    "An icy patch.",                                             // 43
    "An ancient pyramid.",                                       // 44
    "A rift of incredible depth.",                               // 45
    "An ancient library.",                                       // 46
    "An extremely long stairway.",                               // 47
    "A tiny, strangely distorted cave entry.",                   // 48
    "A small clearing.",                                         // 49
    "An ancient stone circle.",                                  // 50
    "An ancient oak tree in a dark glade. The oak sports a medium-sized hole.",  // 51
    "A rather boring cave entrance.",                            // 52
    "A sinister cave entry.",                                    // 53
    "An unremarkable cave.",                                     // 54
    "A fortress-like village.",                                  // 55
    "A barely used tunnel.",                                     // 56
    "A small cave entry leading into the depths of the mountains.",  // 57
    "A strange scintillating cave entry.",                       // 58
    "Ruins of an ancient city.",                                 // 59
    kRock,                                                       // 60 illusionary wall
    "The overgrown ruins of an ancient complex, maybe an ancient temple.",  // 61
    "An unassuming cave entry.",                                 // 62
    kComposed,                                                   // 63 ice palace
    "Snow-covered ground.",                                      // 64
    "An ominous huge cave entry evicting an icy gale of death and chaos.",  // 65
    "A moldy dungeon entry.",                                    // 66
    "A shadowy dungeon entry.",                                  // 67
    "A sinister dungeon entry decorated with antediluvian runes.",  // 68
    "An antediluvian dungeon entry.",                            // 69
    "A putrid cave entry.",                                      // 70
    "A crumbling dungeon entry.",                                // 71
    "An antediluvian cave system reeking of death and damnation.",  // 72
    "An antediluvian glade.",                                    // 73
    "The ruins of an antediluvian dwarven castle.",              // 74
    "A sleeping volcano.",                                       // 75
    "A searing stream of magma!",                                // 76
    "A hidden campsite in the woods.",                           // 77
    "A mighty set of double doors leading into a granite hall system.",  // 78
    "A shoddy and wild borderland settlement that still seems to be very young.",  // 79
    "An impenetrable wall of thornbushes covered with strange fluids.",  // 80
    "A black patch of nothingness.",                             // 81
};

// Indexed by feature code under the same rules as the terrain table: order is meaning, and entries
// left out at the end turn into null. The two traps show how the blank and the null differ. Entry
// 10, the hidden trap, is an empty text, so it yields no words that would give the trap away;
// entry 11, the known trap, is null, so its sentence has to come from elsewhere. Entry 0, no
// feature, is likewise empty and not null. Swapping one for the other changes which of the two
// cases a reader of the table sees.
const std::array<const char*, kFeatureLast + 1> FeatureLookTextTable = {
    "",                                                          // 0 none
    kStairDown,                                                  // 1
    kStairUp,                                                    // 2
    kStairDown,                                                  // 3
    kStairUp,                                                    // 4
    kComposed,                                                   // 5 altar
    "A hole in the ground.",                                     // 6
    "A crumpled hole in the ground.",                            // 7
    "An open pit.",                                              // 8
    "A hive.",                                                   // 9
    "",                                                          // 10 hidden trap
    kComposed,                                                   // 11 known trap
    "A web.",                                                    // 12
    "A pool.",                                                   // 13
    "A forge.",                                                  // 14
    "The grave of a previous adventurer.",                       // 15
    kComposed,                                                   // 16 Chaos gate
    kHerbs,                                                      // 17
    kHerbs,                                                      // 18
    kHerbs,                                                      // 19
    kHerbs,                                                      // 20
    kHerbs,                                                      // 21
    kHerbs,                                                      // 22
    kMachine,                                                    // 23
    kMachine,                                                    // 24
    kAnomaly,                                                    // 25
    kAnomaly,                                                    // 26
    kAnomaly,                                                    // 27
    kAnomaly,                                                    // 28
    kFormerAnomaly,                                              // 29
    kFormerAnomaly,                                              // 30
    kFormerAnomaly,                                              // 31
    kFormerAnomaly,                                              // 32
    kAnomaly,                                                    // 33
    kFormerAnomaly,                                              // 34
    kLever,                                                      // 35
    kLever,                                                      // 36
    "A tree.",                                                   // 37
    "Some kind of statue.",                                      // 38
    "An antediluvian dwarven grave marker.",                     // 39
    "A grave with a statue of a young dwarf in battle stance.",  // 40
    "An antediluvian dwarven portal. It seems to be locked.",    // 41
    "An antediluvian jungle tree.",                              // 42
    "A swirling gateway that beckons for you!",                  // 43
    "A statue depicting an ancient Velmaran hero of legend.",    // 44
};

}  // namespace varn
