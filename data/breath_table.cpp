// The breathing monster kinds, in the order of their numbers.
#include "data/breath_table.h"

namespace varn {

namespace {

constexpr int kFire = 0;
constexpr int kWater = 1;
constexpr int kLightning = 4;
constexpr int kAcid = 5;
constexpr int kCold = 6;
constexpr int kSmashing = 8;
constexpr int kNone = kBreathNoDamageKind;

constexpr BreathKindRow kBreathRows[] = {
    {39, "a stream of acid", "mutilated", "was digested by an ankheg", false, kAcid},
    {56, "fire", "burned", "was scorched by an iron golem", false, kFire},
    {60, "petrification gas", "petrified", "was petrified by a gorgon", false, kNone},
    {63, "fire", "burned", "was torched by a lesser daemon", false, kFire},
    {64, "fire", "burned", "was torched by a greater daemon", false, kFire},
    {69, "fire", "burned", "was burned by a hell hound", false, kFire},
    {79, "fire", "burned", "was flamed by a fire lizard", false, kFire},
    {88, "water", "blasted", "was blasted by the breath of a fairy dragon", false, kWater},
    {94, "water", "washed away", "was drowned by a water elemental", false, kWater},
    {138, "fire", "burned", "was scorched by a red baby dragon", false, kFire},
    {139, "a lightning bolt", "electrocuted", "was electrocuted by a blue baby dragon", false, kLightning},
    {140, "a stream of acid", "partially dissolved", "was dissolved by a black baby dragon", false, kAcid},
    {141, "a cone of cold", "frozen", "was frozen to death by a white baby dragon", false, kCold},
    {142, "fire", "burned", "was scorched by a red dragon", false, kFire},
    {143, "a lightning bolt", "electrocuted", "was electrocuted by a blue dragon", false, kLightning},
    {144, "a stream of acid", "partially dissolved", "was dissolved by a black dragon", false, kAcid},
    {145, "a cone of cold", "frozen", "was frozen to death by a white dragon", false, kCold},
    {146, "fire", "burned", "was scorched by an ancient red dragon", false, kFire},
    {147, "a lightning bolt", "electrocuted", "was electrocuted by an ancient blue dragon", false, kLightning},
    {148, "a stream of acid", "partially dissolved", "was dissolved by an ancient black dragon", false, kAcid},
    {149, "a cone of cold", "frozen", "was frozen to death by an ancient white dragon", false, kCold},
    {150, "fire", "burned", "was scorched by a great red wyrm", false, kFire},
    {151, "a lightning bolt", "electrocuted", "was electrocuted by a great blue wyrm", false, kLightning},
    {152, "a stream of acid", "partially dissolved", "was dissolved by a great black wyrm", false, kAcid},
    {153, "a cone of cold", "frozen", "was frozen to death by a great white wyrm", false, kCold},
    {159, "water", "washed away", "was drowned by a water grue", false, kWater},
    {163, "a lightning bolt", "electrocuted", "was scorched with a lightning bolt by an air grue", false, kLightning},
    {164, "a lightning bolt", "electrocuted", "was scorched with a lightning bolt by an air elemental", false, kLightning},
    {166, "fire", "burned", "was scorched by a fire drake", false, kFire},
    {167, "fire", "burned", "was ignited by a fire demon", false, kFire},
    {168, "fire", "burned", "was scorched by a fire grue", false, kFire},
    {169, "fire", "burned", "was roasted by a fire elemental", false, kFire},
    {170, "fire", "burned", "was annihilated by the Chaos Wyrm", false, kFire},
    {206, "a stream of acid", "partially dissolved", "was digested by a giant slug", false, kAcid},
    {216, "a cone of cold", "frozen", "was frozen to death by a shadow wyrm", false, kCold},
    {234, "fire", "burned", "was roasted by a red worm", false, kFire},
    {241, "", "blasted", "was blasted by a baby karmic dragon", false, kNone},
    {242, "", "blasted", "was blasted by a karmic dragon", false, kNone},
    {243, "", "blasted", "was blasted by an ancient karmic dragon", false, kNone},
    {244, "", "blasted", "was blasted by a great karmic wyrm", false, kNone},
    {246, "", "blasted", "was blasted by a chaos lizard", false, kNone},
    {253, "a lightning bolt", "electrocuted", "was electrocuted by a lightning lizard", false, kLightning},
    {264, "fire", "burned", "was roasted by a greater fire elemental", false, kFire},
    {265, "a lightning bolt", "electrocuted", "was scorched with a lightning bolt by a greater air elemental", false, kLightning},
    {267, "water", "washed away", "was drowned by a greater water elemental", false, kWater},
    {281, "fire", "burned", "was roasted by a stone statue", false, kFire},
    {286, "water", "washed away", "was drowned by a water dragon", false, kWater},
    {287, "water", "washed away", "was drowned by a baby water dragon", false, kWater},
    {290, "water", "washed away", "was drowned by a dragon turtle", false, kWater},
    {291, "water", "washed away", "was drowned by a giant dragon turtle", false, kWater},
    {302, "fire", "burned", "was scorched by a steel golem", false, kFire},
    {362, "chaos essence", "annihilated", "was annihilated by", true, kNone},
    {377, "a lightning bolt", "electrocuted", "was electrocuted by an ancient blue wyrm", false, kLightning},
    {378, "", "blasted", "was blasted by an ancient karmic wyrm", false, kNone},
    {390, "a stream of acid", "partially dissolved", "was dissolved by an eternium golem", false, kAcid},
    {421, "shards of ice", "frozen and shred", "was frozen and then shred to pieces by a snow golem", false, kCold},
    {425, "a cone of cold", "frozen", "was frozen to death by an ice lizard", false, kCold},
    {427, "shards of ice", "frozen and shred", "was frozen and then shred to pieces by an ice elemental", false, kCold},
    {449, "a hailstorm of pebble shrapnel", "shredded", "was shredded by", true, kSmashing},
    {450, "a hailstorm of pebble shrapnel", "shredded", "was shredded by", true, kSmashing},
    {451, "a hailstorm of pebble shrapnel", "shredded", "was shredded by", true, kSmashing},
    {452, "a hailstorm of pebble shrapnel", "shredded", "was shredded by", true, kSmashing},
    {453, "a hailstorm of pebble shrapnel", "shredded", "was shredded by", true, kSmashing},
    {459, "a cloud of spores", "", "", false, kNone},
    {473, "fire", "burned", "was burned to cinders by a great gray wyrm", false, kFire},
};

}  // namespace

const std::span<const BreathKindRow> BreathKindTable = kBreathRows;

}  // namespace varn
