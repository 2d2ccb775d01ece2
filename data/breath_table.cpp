// The breathing monster kinds, in the order of their numbers.
#include "data/breath_table.h"
#include "state/elements.h"

namespace varn {

namespace {


// Each row carries its own kind number because breathing kinds are sparse: the first row is kind
// 39, the next 56, so a row's index is not its kind. Kinds rise strictly and none repeats; a new
// row belongs at its sorted place. Values fill BreathKindRow by position, and three neighbouring
// fields are texts, so two swapped strings would still compile. A death text is a full phrase
// where the flag is false; where it is true, as for 362 and 449 to 453, it stops at "by" without a
// trailing blank. Rows with an empty name, such as 241, all carry kElementNone.
constexpr BreathKindRow kBreathRows[] = {
    {39, "a stream of acid", "mutilated", "was digested by an ankheg", false, kElementAcid},
    {56, "fire", "burned", "was scorched by an iron golem", false, kElementFire},
    {60, "petrification gas", "petrified", "was petrified by a gorgon", false, kElementNone},
    {63, "fire", "burned", "was torched by a lesser daemon", false, kElementFire},
    {64, "fire", "burned", "was torched by a greater daemon", false, kElementFire},
    {69, "fire", "burned", "was burned by a hell hound", false, kElementFire},
    {79, "fire", "burned", "was flamed by a fire lizard", false, kElementFire},
    {88, "water", "blasted", "was blasted by the breath of a fairy dragon", false, kElementWater},
    {94, "water", "washed away", "was drowned by a water elemental", false, kElementWater},
    {138, "fire", "burned", "was scorched by a red baby dragon", false, kElementFire},
    {139, "a lightning bolt", "electrocuted", "was electrocuted by a blue baby dragon", false, kElementLightning},
    {140, "a stream of acid", "partially dissolved", "was dissolved by a black baby dragon", false, kElementAcid},
    {141, "a cone of cold", "frozen", "was frozen to death by a white baby dragon", false, kElementCold},
    {142, "fire", "burned", "was scorched by a red dragon", false, kElementFire},
    {143, "a lightning bolt", "electrocuted", "was electrocuted by a blue dragon", false, kElementLightning},
    {144, "a stream of acid", "partially dissolved", "was dissolved by a black dragon", false, kElementAcid},
    {145, "a cone of cold", "frozen", "was frozen to death by a white dragon", false, kElementCold},
    {146, "fire", "burned", "was scorched by an ancient red dragon", false, kElementFire},
    {147, "a lightning bolt", "electrocuted", "was electrocuted by an ancient blue dragon", false, kElementLightning},
    {148, "a stream of acid", "partially dissolved", "was dissolved by an ancient black dragon", false, kElementAcid},
    {149, "a cone of cold", "frozen", "was frozen to death by an ancient white dragon", false, kElementCold},
    {150, "fire", "burned", "was scorched by a great red wyrm", false, kElementFire},
    {151, "a lightning bolt", "electrocuted", "was electrocuted by a great blue wyrm", false, kElementLightning},
    {152, "a stream of acid", "partially dissolved", "was dissolved by a great black wyrm", false, kElementAcid},
    {153, "a cone of cold", "frozen", "was frozen to death by a great white wyrm", false, kElementCold},
    {159, "water", "washed away", "was drowned by a water grue", false, kElementWater},
    {163, "a lightning bolt", "electrocuted", "was scorched with a lightning bolt by an air grue", false, kElementLightning},
    {164, "a lightning bolt", "electrocuted", "was scorched with a lightning bolt by an air elemental", false, kElementLightning},
    {166, "fire", "burned", "was scorched by a fire drake", false, kElementFire},
    {167, "fire", "burned", "was ignited by a fire demon", false, kElementFire},
    {168, "fire", "burned", "was scorched by a fire grue", false, kElementFire},
    {169, "fire", "burned", "was roasted by a fire elemental", false, kElementFire},
    {170, "fire", "burned", "was annihilated by the Chaos Wyrm", false, kElementFire},
    {206, "a stream of acid", "partially dissolved", "was digested by a giant slug", false, kElementAcid},
    {216, "a cone of cold", "frozen", "was frozen to death by a shadow wyrm", false, kElementCold},
    {234, "fire", "burned", "was roasted by a red worm", false, kElementFire},
    {241, "", "blasted", "was blasted by a baby karmic dragon", false, kElementNone},
    {242, "", "blasted", "was blasted by a karmic dragon", false, kElementNone},
    {243, "", "blasted", "was blasted by an ancient karmic dragon", false, kElementNone},
    {244, "", "blasted", "was blasted by a great karmic wyrm", false, kElementNone},
    {246, "", "blasted", "was blasted by a chaos lizard", false, kElementNone},
    {253, "a lightning bolt", "electrocuted", "was electrocuted by a lightning lizard", false, kElementLightning},
    {264, "fire", "burned", "was roasted by a greater fire elemental", false, kElementFire},
    {265, "a lightning bolt", "electrocuted", "was scorched with a lightning bolt by a greater air elemental", false, kElementLightning},
    {267, "water", "washed away", "was drowned by a greater water elemental", false, kElementWater},
    {281, "fire", "burned", "was roasted by a stone statue", false, kElementFire},
    {286, "water", "washed away", "was drowned by a water dragon", false, kElementWater},
    {287, "water", "washed away", "was drowned by a baby water dragon", false, kElementWater},
    {290, "water", "washed away", "was drowned by a dragon turtle", false, kElementWater},
    {291, "water", "washed away", "was drowned by a giant dragon turtle", false, kElementWater},
    {302, "fire", "burned", "was scorched by a steel golem", false, kElementFire},
    {362, "chaos essence", "annihilated", "was annihilated by", true, kElementNone},
    {377, "a lightning bolt", "electrocuted", "was electrocuted by an ancient blue wyrm", false, kElementLightning},
    {378, "", "blasted", "was blasted by an ancient karmic wyrm", false, kElementNone},
    {390, "a stream of acid", "partially dissolved", "was dissolved by an eternium golem", false, kElementAcid},
    {421, "shards of ice", "frozen and shred", "was frozen and then shred to pieces by a snow golem", false, kElementCold},
    {425, "a cone of cold", "frozen", "was frozen to death by an ice lizard", false, kElementCold},
    {427, "shards of ice", "frozen and shred", "was frozen and then shred to pieces by an ice elemental", false, kElementCold},
    {449, "a hailstorm of pebble shrapnel", "shredded", "was shredded by", true, kElementSmashing},
    {450, "a hailstorm of pebble shrapnel", "shredded", "was shredded by", true, kElementSmashing},
    {451, "a hailstorm of pebble shrapnel", "shredded", "was shredded by", true, kElementSmashing},
    {452, "a hailstorm of pebble shrapnel", "shredded", "was shredded by", true, kElementSmashing},
    {453, "a hailstorm of pebble shrapnel", "shredded", "was shredded by", true, kElementSmashing},
    {459, "a cloud of spores", "", "", false, kElementNone},
    {473, "fire", "burned", "was burned to cinders by a great gray wyrm", false, kElementFire},
};

}  // namespace

// The span takes its length from the array, so a row added above is visible to readers with no
// count to update. It owns nothing and only points at kBreathRows, which is private to this source
// but lives as long as the program, so the view never dangles. A const at namespace scope would
// normally stay local to its source; the extern declaration in the included header is what lets
// other sources link to this one. Array and span are both set up from constants, so the table is
// ready before initializers that run code at startup.
const std::span<const BreathKindRow> BreathKindTable = kBreathRows;

}  // namespace varn
