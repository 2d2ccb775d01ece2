/*
 * Defines the wilderness encounter groups as compile-time arrays private to this file and
 * publishes them as read-only spans. Each group pairs dice for a count with a monster type, up to
 * four times, and adds the wording and the evade chances. In the two layer tables a row's position
 * alone tells its terrain, so rows can't be moved or inserted freely. The jungle table is put
 * together from named groups, some of them repeated, and a static_assert holds the sizes that the
 * layout depends on.
 */
#include "data/encounter_tables.h"

#include <iterator>

namespace varn {

namespace {

// Fills the unused slots of a group. It has to be written out: a slot left off would be
// value-initialised to type 0, and type 0 is a real monster in kRaiders, so only -1 marks a slot
// that places nothing.
constexpr EncounterPair kNone = {"", -1};

// Four rows for each terrain, so a terrain's first row is its place in the order times 4: road is
// 3 and takes rows 12 to 15, swamp is 5 and takes rows 20 to 23. Some dice can come out at zero or
// below, which makes a companion optional: "1d2-1" gives 0 or 1, and "1d6-4" gives -3 to 2, above
// zero only on a 5 or 6. The second evade chance isn't always the better one; the wandering wizard
// has 80 and 50.
constexpr EncounterGroup kLayer1[] = {
    // Forest.
    {"an orcish patrol", "them", {{"3d4", 1}, {"1d2+1", 17}, {"1d2-1", 122}, kNone}, 35, 85},
    {"a group of bandits", "them", {{"4d3", 310}, {"1d2", 311}, kNone, kNone}, 30, 90},
    {"a wandering brown bear", "it", {{"1", 347}, kNone, kNone, kNone}, 70, 98},
    {"a huge grizzly bear", "it", {{"1", 348}, kNone, kNone, kNone}, 40, 85},
    // Hills.
    {"a pack of wolves", "them", {{"4d4", 113}, {"1d4", 91}, kNone, kNone}, 25, 55},
    {"a hill orc patrol", "them", {{"3d3", 349}, {"2d2", 350}, kNone, kNone}, 35, 70},
    {"an outlaw band", "them", {{"2d4", 311}, kNone, kNone, kNone}, 30, 90},
    {"a wandering wizard", "him", {{"1", 192}, kNone, kNone, kNone}, 80, 50},
    // Plains.
    {"a large jackal pack", "them", {{"8d4", 75}, {"1d6-4", 82}, kNone, kNone}, 20, 80},
    {"a hobgoblin patrol", "them", {{"3d3", 4}, {"1d2", 15}, {"1d6-3", 120}, kNone}, 40, 95},
    {"a roving barbarian group", "them", {{"4d3", 351}, {"1d3", 352}, kNone, kNone}, 65, 90},
    {"a pack of wild dogs", "them", {{"4d3", 299}, kNone, kNone, kNone}, 30, 90},
    // Road.
    {"a group of outlaws", "them", {{"2d4", 311}, {"1d2", 353}, kNone, kNone}, 20, 95},
    {"a pilgrimage of chaos monks", "them", {{"6", 354}, {"6", 355}, kNone, kNone}, 75, 95},
    {"a skeleton patrol", "them", {{"1d40+6", 8}, kNone, kNone, kNone}, 30, 90},
    {"a lone necromancer", "him", {{"1", 191}, kNone, kNone, kNone}, 50, 90},
    // Mountains.
    {"a lone stone giant", "him", {{"1", 36}, kNone, kNone, kNone}, 75, 95},
    {"a gnoll warband", "them", {{"4d4", 13}, {"2d4", 123}, {"1d2", 124}, kNone}, 70, 95},
    {"a cave bear", "him", {{"1", 40}, kNone, kNone, kNone}, 60, 95},
    {"a pack of cave lions", "them", {{"2d2", 133}, kNone, kNone, kNone}, 30, 90},
    // Swamp.
    {"a horde of lizard men", "them", {{"5d3", 28}, {"1d3", 77}, kNone, kNone}, 40, 90},
    {"a group of lost souls", "them", {{"3d3", 16}, {"2d4", 30}, {"1d3", 134}, {"1d2-1", 135}},
     15, 50},
    {"a horde of huge frogs", "them", {{"3d3", 9}, kNone, kNone, kNone}, 50, 95},
    {"a lone hydra", "it", {{"1", 384}, kNone, kNone, kNone}, 65, 95},
};

// Two rows for each terrain, so mountains, at place 4, take rows 8 and 9. "1d3-2" gives -1, 0 or
// 1, so that companion comes along only on a roll of 3. The assassins stand under both hills and
// road with different dice, 5 to 20 against 5 to 25, and with a plain evade chance of 0.
constexpr EncounterGroup kLayer2[] = {
    // Forest.
    {"a giant boar", "it", {{"1", 357}, kNone, kNone, kNone}, 30, 90},
    {"a wandering giant", "him", {{"1", 52}, kNone, kNone, kNone}, 90, 95},
    // Hills.
    {"a hunting party of hill giants", "them", {{"2d3", 31}, {"1d3-2", 250}, kNone, kNone}, 50, 95},
    {"a party of assassins", "them", {{"5d4", 315}, kNone, kNone, kNone}, 0, 90},
    // Plains.
    {"a horrible Dorn Beast", "it", {{"1", 93}, kNone, kNone, kNone}, 80, 95},
    {"a wild air elemental", "it", {{"1", 164}, kNone, kNone, kNone}, 30, 95},
    // Road.
    {"a party of assassins", "them", {{"5d5", 315}, kNone, kNone, kNone}, 0, 95},
    {"a gnoll war party", "them", {{"10d6", 13}, {"10d3", 123}, {"1d4", 124}, kNone}, 70, 95},
    // Mountains.
    {"a warband of stone giants", "them", {{"2d4", 36}, {"1d3-2", 251}, kNone, kNone}, 45, 95},
    {"a lone red dragon", "it", {{"1", 142}, kNone, kNone, kNone}, 80, 20},
    // Swamp.
    {"a horde of plague bearers", "them", {{"4d4", 270}, kNone, kNone, kNone}, 60, 95},
    {"a lone black dragon", "it", {{"1", 144}, kNone, kNone, kNone}, 60, 10},
};

// These rows aren't grouped by terrain. The counts can be large: the ogre army adds 1, 3 to 9, 2
// to 4 and 10 to 60, which makes 16 to 74 monsters.
constexpr EncounterGroup kHighLevel[] = {
    {"a lone corruptor", "him", {{"1", 274}, kNone, kNone, kNone}, 20, 75},
    {"an entourage of chaos knights", "them", {{"2d2", 358}, {"4d4", 270}, {"1d6+2", 157}, kNone},
     50, 80},
    {"a group of horribly deformed beings", "them", {{"2d4", 177}, kNone, kNone, kNone}, 50, 90},
    {"a dark hooded figure", "it", {{"1", 180}, kNone, kNone, kNone}, 30, 60},
    {"a lone knight surrounded by an aura of hate and fear", "him",
     {{"1", 263}, kNone, kNone, kNone}, 50, 85},
    {"a black unicorn", "it", {{"1", 268}, kNone, kNone, kNone}, 50, 50},
    {"an ogre army", "it", {{"1", 391}, {"3d3", 154}, {"2d2", 125}, {"10d6", 23}}, 40, 40},
    {"a herd of rust monsters", "it", {{"1d2", 392}, {"2d2", 273}, {"2d6", 272}, kNone}, 20, 50},
    {"a quickling raiding party", "it", {{"1d3", 345}, {"2d4", 344}, kNone, kNone}, 15, 15},
};

// A single group, kept as an array so that it can be published as a span like the others. All four
// slots are in use, and together they give 6 to 18 monsters.
constexpr EncounterGroup kRaiders[] = {
    {"a group of roving raiders", "it", {{"1", 364}, {"3d4", 365}, {"1d2", 0}, {"1d3", 5}}, 50, 90},
};

// The jungle groups are single objects, not arrays, because kJungle copies them by name. Their
// name field is a whole sentence, not a phrase to go into "You encounter %s.", and the pronoun is
// empty and both evade chances are 0. This one places 5 to 21 monsters, the last kind being absent
// when "1d2-1" gives 0.
constexpr EncounterGroup kBugs = {"This area seems to be crawling with bugs of all sizes.",
                                  "",
                                  {{"1d6", 92}, {"3d4", 29}, {"1d2", 27}, {"1d2-1", 394}},
                                  0,
                                  0};
// Uses the same two types as kArmy in smaller numbers: 2 to 5 monsters here against 3 to 13 there.
// A change of type in one group doesn't reach the other.
constexpr EncounterGroup kWarDrums = {"You sense war drums beating in the distance.",
                                      "",
                                      {{"1", 433}, {"1d4", 432}, kNone, kNone},
                                      0,
                                      0};
constexpr EncounterGroup kTrolls = {"The earth in this area is shaking with trampling feet!",
                                    "",
                                    {{"1", 435}, {"1d3", 434}, kNone, kNone},
                                    0,
                                    0};
constexpr EncounterGroup kTyrant = {
    "Something monstrous seems to be searching for its prey in this area!",
    "",
    {{"1", 474}, kNone, kNone, kNone},
    0,
    0};
constexpr EncounterGroup kRaptors = {
    "The bushes in this area are rustling once in a while as if something is stalking you!",
    "",
    {{"3d4", 475}, kNone, kNone, kNone},
    0,
    0};
constexpr EncounterGroup kHorns = {"Something huge and violent seems to be moving in the undergrowth!",
                                   "",
                                   {{"1d4", 476}, kNone, kNone, kNone},
                                   0,
                                   0};
constexpr EncounterGroup kArmy = {"A wild army seems to be on the march!",
                                  "",
                                  {{"1", 433}, {"2d6", 432}, kNone, kNone},
                                  0,
                                  0};
constexpr EncounterGroup kArmour = {"Something monstrous is crashing through the underwood!",
                                    "",
                                    {{"1d4", 477}, kNone, kNone, kNone},
                                    0,
                                    0};
constexpr EncounterGroup kWings = {
    "Something seems to be gliding through the canopy of this jungle... something huge!",
    "",
    {{"2d4", 479}, kNone, kNone, kNone},
    0,
    0};
// The added 2 keeps this group at 3 to 8 monsters, so it doesn't come as a single beast.
constexpr EncounterGroup kTrampled = {
    "You encounter something resembling a trampled path... trampled by something monstrous!",
    "",
    {{"1d6+2", 478}, kNone, kNone, kNone},
    0,
    0};

// Repeating a group is what gives it weight. Under an even draw over the 22 entries, kBugs has 4
// chances, kRaptors 3, kArmy 1 and each of the other seven groups 2. Adding an entry thus lowers
// the share of all the others. The entries are copies made at compile time, so a group has to be
// defined above this table.
constexpr EncounterGroup kJungle[] = {
    kBugs,    kBugs,   kBugs,   kWarDrums, kTrolls, kTyrant, kRaptors, kHorns,
    kBugs,    kWarDrums, kTrolls, kTyrant, kRaptors, kRaptors, kHorns,  kArmy,
    kArmour,  kWings,  kTrampled, kArmour, kWings, kTrampled,
};

// The layer sizes follow from the six terrains: 6 x 4 = 24 and 6 x 2 = 12. A row added or dropped
// stops the build here before it can shift the later terrains. Only the number is checked, so two
// rows swapped between terrains still compile.
static_assert(std::size(kLayer1) == 24 && std::size(kLayer2) == 12 && std::size(kHighLevel) == 9 &&
              std::size(kJungle) == 22);

}  // namespace

// Each span takes its length from its array, so readers need no separate count. The arrays last as
// long as the program and the spans are set up at compile time, so they can be read during static
// initialisation too.
const std::span<const EncounterGroup> EncounterLayer1Table = kLayer1;
const std::span<const EncounterGroup> EncounterLayer2Table = kLayer2;
const std::span<const EncounterGroup> EncounterHighLevelTable = kHighLevel;
const std::span<const EncounterGroup> EncounterRaidersTable = kRaiders;
const std::span<const EncounterGroup> EncounterJungleTable = kJungle;

}  // namespace varn
