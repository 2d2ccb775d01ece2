// The 100 talents in number order (the number is a talent's identity in
// the PC's flags and in saved games), and the classes' preferences.
#include "data/talent_table.h"

#include "data/skill_table.h"

namespace varn {

namespace {

// Groups rows 0-16, the one category whose talents sit together. From row 17 on the table runs by
// talent name, so the other categories are scattered and can only be gathered by scanning all the
// rows. None of these seventeen has a requirement of its own, and no row lists one of their
// numbers among its required talents; the two master talents, 59 and 63, name an affinity group
// instead.
constexpr const char* kWeapon = "Weapon Affinities";
// The longest chain of requirements ends in this category but starts outside it: Hardy (47) leads
// to Tough Skin (91), Iron Skin (51), Steel Skin (82) and Mithril Skin (64). The first four ask
// for Toughness 10, 12, 15 and 20, the last for a race. The shield talents form a shorter chain,
// 77 to 75 to 76, where the last two also ask for Shields levels 3 and 6. A changed number
// anywhere in a chain cuts off whatever follows it.
constexpr const char* kCombat = "Combat Talents";
// Two sorts of talent share this category. The nine that raise an attribute and its maximum carry
// the "*" mark and a highest PC level of 1. The other six form two chains without a level limit:
// 71, 96, 43 for Speed and 47, 94, 33 for Hit Points, the latter asking for Toughness 10, 15 and
// 20. Throughout the table the mark and the level limit go together, so a row that gains or loses
// one needs the same change to the other.
constexpr const char* kAttribute = "Attribute Focus";
// Holds the carrying chain, Porter (68) to Master Packager (57) to Beast of Burden (21). Each step
// asks for two attribute minimums, and the pairs differ: Strength 8 and Dexterity 10, then
// Learning 12 and Perception 12, then Willpower 12 and Toughness 12. Treasure Hunter (92) has no
// level limit itself, but it requires Alert (18), which is limited to level 1, so a PC who leaves
// that level without Alert can't meet its requirements later.
constexpr const char* kMiscellaneous = "Miscellaneous Talents";
// All five of these are limited to PC level 1, and four of them build on one another: 22, then 99,
// then 98, then 37. Filthy Rich (37) therefore takes four talents gained while the PC is still at
// level 1. Heir (49) takes three, because it requires both 22 and Charming (26), which have the
// same limit.
constexpr const char* kBackground = "Background Stories";
// Potent Aura (69) is the root here: each of the other eleven needs it directly or through another
// talent. The main line is 69, 84, 60, 32, with Mana minimums of 10, 12, 15 and 24. The book
// talents also reach into other categories: Good Book Caster (38) requires Careful (24), and the
// two book learners, 39 and 45, require the Lore talents 40 and 46. Changing those rows therefore
// affects casters too.
constexpr const char* kArcane = "Arcane Gifts";
// The initial-skill talents 80, 97 and 34 form a chain with Learning minimums of 9, 12 and 15. All
// three are limited to level 1, as they act on the initial skill values. The experience pair, 40
// then 46, has no such limit and asks for Learning 10 and 16. The trading pair, 78 then 66, uses
// Charisma 10 and 14.
constexpr const char* kLore = "Lore & Skill Talents";
// A single chain of three: Pious (67), Very Pious (95) and Saint (73), with Willpower minimums of
// 15, 20 and 30. Saint also requires Strong of Will (88), which is limited to level 1. A PC
// without 88 after that level can still reach 95 but no longer meets the requirements of 73,
// whatever the Willpower.
constexpr const char* kReligious = "Religious Talents";

// Fills the unused places among a row's three required talents, after the real numbers. The places
// are written out because an omitted one would be set to 0, and 0 is a real talent, Affinity with
// Axes. Great Book Learner (45) is the one row that uses all three, with 84, 46 and 39.
constexpr int kNo = kNoTalent;
// Stands for an attribute minimum that asks for nothing; the -1 takes the place of an attribute
// number. Each row has two such places, so a talent with one demand pairs it with this, as Brawler
// (23) does with Strength 13. Leaving the second place out would give {0, 0}, which is not the
// same as this value.
constexpr AttributeMinimum kAny = {-1, 0};
// The -1 is needed because skill numbers start at 0, which is Alchemy in the skill table. Only
// five rows ask for a skill at all: 29 wants Dodge 75, 31 Archery 80 and 54 Archery 60, while 38
// and 39 use the Literacy entry below.
constexpr SkillMinimum kNoSkill = {-1, 0};
// Puts kSkillLearned where other rows have a figure such as 75, so the demand is that Literacy is
// known, not that it has reached a chosen value. The two first-stage book talents, 38 and 39, use
// it. Their successors 44 and 45 carry no skill demand of their own, since they already require 38
// and 39.
constexpr SkillMinimum kLiteracyLearned = {kSkillLiteracy, kSkillLearned};
// Race numbers start at 0, so no demand has to be written as -1; a 0 here would tie the talent to
// one race. Mithril Skin (64) is the one row that names a race, kDwarf.
constexpr int kAnyRace = -1;
// Used by 98 of the 100 rows. It is the last value in the requirements, after the highest PC
// level, where a 0 means no limit. Keep the two in that order: both are plain numbers in
// neighbouring places, so swapping them could go unnoticed by the compiler.
constexpr int kNoGroup = kNoAffinityGroup;
// Asked for by Melee Weapon Master (59) alone, on top of talents 27 and 88. Since 27 itself
// requires 24 and 71, the way to 59 takes those four talents as well as the affinity demand, and
// 88 has to be gained at level 1.
constexpr int kMelee = kMeleeAffinityGroup;
// Asked for by Missile Weapon Master (63) alone, together with Alert (18) and Keen Shot (52). Keen
// Shot requires Good Shot (42) and Dexterity 13, and Alert is limited to level 1. The Archer's
// preferences are the only ones that contain 63, and they place 18, 42 and 52 ahead of it, so its
// required talents are tried first.
constexpr int kMissile = kMissileAffinityGroup;

}  // namespace

// category, name, description, mark,
// {required talents, attribute minimums, skill minimum, Shields level, race,
//  highest PC level, affinity group}
const TalentDefinition TalentDefinitionTable[kTalentCount] = {
    {kWeapon, "Affinity with Axes",  // 0
     "+2 to hit/damage in melee with axes", "",
     {{kNo, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kWeapon, "Affinity with Boomerangs & Scurgari",  // 1
     "+4 to hit/+2 to damage when thrown", "",
     {{kNo, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kWeapon, "Affinity with Bows",  // 2
     "+2 to hit/+1 to damage with bows", "",
     {{kNo, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kWeapon, "Affinity with Clubs & Hammers",  // 3
     "+2 to hit/damage in melee with clubs & hammers", "",
     {{kNo, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kWeapon, "Affinity with Crossbows",  // 4
     "+2 to hit/damage with crossbows", "",
     {{kNo, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kWeapon, "Affinity with Daggers & Knives",  // 5
     "+3 to hit/damage in melee with daggers & knives", "",
     {{kNo, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kWeapon, "Affinity with Thrown Daggers",  // 6
     "+3 to hit/damage with thrown daggers", "",
     {{kNo, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kWeapon, "Affinity with Maces & Flails",  // 7
     "+2 to hit/damage in melee with maces & flails", "",
     {{kNo, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kWeapon, "Affinity with Polearms",  // 8
     "+2 to hit/damage in melee with polearms", "",
     {{kNo, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kWeapon, "Affinity with Slings",  // 9
     "+2 to hit/damage with slings", "",
     {{kNo, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kWeapon, "Affinity with Staves",  // 10
     "+2 to hit/damage in melee with staves", "",
     {{kNo, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kWeapon, "Affinity with Swords",  // 11
     "+2 to hit/damage in melee with swords", "",
     {{kNo, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kWeapon, "Affinity with Thrown Axes & Hammers",  // 12
     "+3 to hit/damage with thrown axes & hammers", "",
     {{kNo, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kWeapon, "Affinity with Rocks & Clubs",  // 13
     "+3 to hit/damage with thrown rocks & clubs", "",
     {{kNo, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kWeapon, "Affinity with Thrown Spears",  // 14
     "+3 to hit/damage with thrown spears", "",
     {{kNo, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kWeapon, "Affinity with Twohanded Weapons",  // 15
     "+2 to hit/damage in melee with twohanded weapons", "",
     {{kNo, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kWeapon, "Affinity with Whips",  // 16
     "+4 to hit/+2 damage in melee with whips", "",
     {{kNo, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kCombat, "Aggressive",  // 17
     "+1 to hit in melee", "",
     {{kNo, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kAttribute, "Alert",  // 18
     "+2 to Perception (attribute & max)", "*",
     {{kNo, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 1, kNoGroup}},
    {kCombat, "Ambidextrous",  // 19
     "+2 to hit when fighting with two weapons, -50 energy cost", "",
     {{kNo, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kCombat, "Basher",  // 20
     "+1 to hit/damage with 'heavy' weapons", "",
     {{kNo, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kMiscellaneous, "Beast of Burden",  // 21
     "+30% carrying capacity", "",
     {{57, kNo, kNo}, {{kWillpower, 12}, {kToughness, 12}}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kBackground, "Boon to the Family",  // 22
     "double starting money", "*",
     {{kNo, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 1, kNoGroup}},
    {kCombat, "Brawler",  // 23
     "+2 to hit in unarmed melee combat", "",
     {{kNo, kNo, kNo}, {{kStrength, 13}, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kCombat, "Careful",  // 24
     "+1 to Defense Value (DV)", "",
     {{kNo, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kArcane, "Charged",  // 25
     "regenerates Power Points faster", "",
     {{69, kNo, kNo}, {{kMana, 16}, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kAttribute, "Charming",  // 26
     "+3 to Charisma (attribute & max)", "*",
     {{kNo, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 1, kNoGroup}},
    {kCombat, "Defensive Fighter",  // 27
     "+2 to Defense Value (DV)", "",
     {{24, 71, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kAttribute, "Dextrous",  // 28
     "+2 to Dexterity (attribute & max)", "*",
     {{kNo, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 1, kNoGroup}},
    {kCombat, "Dodger",  // 29
     "+2 to Defense Value (DV)", "",
     {{27, kNo, kNo}, {kAny, kAny}, {kSkillDodge, 75}, 0, kAnyRace, 0, kNoGroup}},
    {kArcane, "Durable Magic",  // 30
     "all spell durations increase", "",
     {{84, kNo, kNo}, {{kWillpower, 16}, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kCombat, "Eagle Eye",  // 31
     "+3 to hit and damage with missile weapons", "",
     {{42, kNo, kNo}, {{kDexterity, 18}, kAny}, {kSkillArchery, 80}, 0, kAnyRace, 0, kNoGroup}},
    {kArcane, "Extended Magic",  // 32
     "+2 to all spell ranges", "",
     {{60, kNo, kNo}, {{kMana, 24}, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kAttribute, "Extremely Hardy",  // 33
     "+9 Hit Points", "",
     {{94, kNo, kNo}, {{kToughness, 20}, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kLore, "Extremely Skilled",  // 34
     "+5 to all initial skill values, upgrade skill increase die by one", "*",
     {{97, kNo, kNo}, {{kLearning, 15}, kAny}, kNoSkill, 0, kAnyRace, 1, kNoGroup}},
    {kCombat, "Far Shot",  // 35
     "missile attack ranges are increased by 20%", "",
     {{52, kNo, kNo}, {{kStrength, 10}, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kAttribute, "Fey-Blooded",  // 36
     "+2 to Mana (attribute & max)", "*",
     {{kNo, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 1, kNoGroup}},
    {kBackground, "Filthy Rich",  // 37
     "three times starting money; add 6000 gold pieces", "*",
     {{98, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 1, kNoGroup}},
    {kArcane, "Good Book Caster",  // 38
     "reduced costs for casting from books", "",
     {{84, 24, kNo}, {{kDexterity, 14}, kAny}, kLiteracyLearned, 0, kAnyRace, 0, kNoGroup}},
    {kArcane, "Good Book Learner",  // 39
     "10% more effective learning spells from books", "",
     {{69, 40, kNo}, {kAny, kAny}, kLiteracyLearned, 0, kAnyRace, 0, kNoGroup}},
    {kLore, "Good Learner",  // 40
     "gains 8% more experience", "",
     {{kNo, kNo, kNo}, {{kLearning, 10}, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kAttribute, "Good Looks",  // 41
     "+3 to Appearance (attribute & max)", "*",
     {{kNo, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 1, kNoGroup}},
    {kCombat, "Good Shot",  // 42
     "+1 to hit/damage with missile weapons", "",
     {{kNo, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kAttribute, "Greased Lightning",  // 43
     "+4 to Speed", "",
     {{96, kNo, kNo}, {{kDexterity, 15}, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kArcane, "Great Book Caster",  // 44
     "reduced costs for casting from books", "",
     {{60, 38, kNo}, {{kDexterity, 18}, {kPerception, 15}}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kArcane, "Great Book Learner",  // 45
     "10% more effective learning spells from books", "",
     {{84, 46, 39}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kLore, "Great Learner",  // 46
     "gains 15% more experience", "",
     {{40, kNo, kNo}, {{kLearning, 16}, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kAttribute, "Hardy",  // 47
     "+3 Hit Points", "",
     {{kNo, kNo, kNo}, {{kToughness, 10}, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kMiscellaneous, "Healthy",  // 48
     "heal wounds 20% faster and heal more effectively", "",
     {{kNo, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kBackground, "Heir",  // 49
     "inherit a special item", "*",
     {{22, 26, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 1, kNoGroup}},
    {kCombat, "Immune to Pain",  // 50
     "all damage is reduced by one point", "",
     {{51, kNo, kNo}, {{kWillpower, 15}, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kCombat, "Iron Skin",  // 51
     "+1 Protection Value (PV)", "",
     {{91, kNo, kNo}, {{kToughness, 15}, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kCombat, "Keen Shot",  // 52
     "+2 to hit and damage with missile weapons", "",
     {{42, kNo, kNo}, {{kDexterity, 13}, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kAttribute, "Learned",  // 53
     "+2 to Learning (attribute & max)", "*",
     {{kNo, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 1, kNoGroup}},
    {kCombat, "Lightning Shot",  // 54
     "missile attacks require 10% less energy", "",
     {{72, kNo, kNo}, {kAny, kAny}, {kSkillArchery, 60}, 0, kAnyRace, 0, kNoGroup}},
    {kMiscellaneous, "Long-Lived",  // 55
     "life span extended by 30%", "*",
     {{kNo, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 1, kNoGroup}},
    {kMiscellaneous, "Long Stride",  // 56
     "movement costs 950 energy points", "",
     {{kNo, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kMiscellaneous, "Master Packager",  // 57
     "+20% carrying capacity", "",
     {{68, kNo, kNo}, {{kLearning, 12}, {kPerception, 12}}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kLore, "Mechanically Inclined",  // 58
     "more easily disarms and dodges traps", "",
     {{kNo, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kCombat, "Melee Weapon Master",  // 59
     "+6 to hit and damage in melee, melee attacks cost 900 energy points", "",
     {{27, 88, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 0, kMelee}},
    {kArcane, "Mighty Aura",  // 60
     "+9 Power Points", "",
     {{84, kNo, kNo}, {{kMana, 15}, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kCombat, "Mighty Strike",  // 61
     "+3 to hit and damage with 'heavy' weapons", "",
     {{70, kNo, kNo}, {{kStrength, 18}, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kMiscellaneous, "Miser",  // 62
     "tends to find more gold", "",
     {{kNo, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kCombat, "Missile Weapon Master",  // 63
     "+6 to hit and damage in missile combat, +6 to range", "",
     {{18, 52, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 0, kMissile}},
    {kCombat, "Mithril Skin",  // 64
     "+3 Protection Value (PV)", "",
     {{82, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kDwarf, 0, kNoGroup}},
    {kCombat, "Natural Berserker",  // 65
     "+2 to hit and damage when berserking", "",
     {{17, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kLore, "Natural Trader",  // 66
     "shop prices are reduced by 20%, offers increased by 10%; more shops", "",
     {{78, kNo, kNo}, {{kCharisma, 14}, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kReligious, "Pious",  // 67
     "prayers are 20% less expensive", "",
     {{kNo, kNo, kNo}, {{kWillpower, 15}, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kMiscellaneous, "Porter",  // 68
     "+10% carrying capacity", "",
     {{kNo, kNo, kNo}, {{kStrength, 8}, {kDexterity, 10}}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kArcane, "Potent Aura",  // 69
     "+3 Power Points", "",
     {{kNo, kNo, kNo}, {{kMana, 10}, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kCombat, "Powerful Strike",  // 70
     "+2 to hit and damage with 'heavy' weapons", "",
     {{20, kNo, kNo}, {{kStrength, 13}, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kAttribute, "Quick",  // 71
     "+2 to Speed", "",
     {{kNo, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kCombat, "Quick Shot",  // 72
     "missile attacks require 10% less energy", "",
     {{52, 71, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kReligious, "Saint",  // 73
     "prayers are 40% less expensive", "",
     {{95, 88, kNo}, {{kWillpower, 30}, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kMiscellaneous, "Scout",  // 74
     "more ably evades wilderness ambushes and encounters", "",
     {{kNo, kNo, kNo}, {{kDexterity, 10}, {kPerception, 13}}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kCombat, "Shield Expert",  // 75
     "+2 Defense Value (DV) when wielding a shield", "",
     {{77, kNo, kNo}, {kAny, kAny}, kNoSkill, 3, kAnyRace, 0, kNoGroup}},
    {kCombat, "Shield Master",  // 76
     "+3 Defense Value (DV) when wielding a shield", "",
     {{75, kNo, kNo}, {kAny, kAny}, kNoSkill, 6, kAnyRace, 0, kNoGroup}},
    {kCombat, "Shield Specialist",  // 77
     "+1 Defense Value (DV) when wielding a shield", "",
     {{kNo, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kLore, "Silver Tongue",  // 78
     "shop prices are reduced by 20%; more shops can be found", "",
     {{kNo, kNo, kNo}, {{kCharisma, 10}, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kMiscellaneous, "Sixth Sense",  // 79
     "more easily evades traps", "",
     {{kNo, kNo, kNo}, {{kPerception, 18}, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kLore, "Skilled",  // 80
     "+2 to all initial skill values, upgrade skill increase die by one level", "*",
     {{kNo, kNo, kNo}, {{kLearning, 9}, kAny}, kNoSkill, 0, kAnyRace, 1, kNoGroup}},
    {kLore, "Stealthy",  // 81
     "extraordinarily stealthy and better at picking pockets", "",
     {{kNo, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kCombat, "Steel Skin",  // 82
     "+2 Protection Value (PV)", "",
     {{51, kNo, kNo}, {{kToughness, 20}, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kAttribute, "Strong",  // 83
     "+2 to Strength (attribute & max)", "*",
     {{kNo, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 1, kNoGroup}},
    {kArcane, "Strong Aura",  // 84
     "+6 Power Points", "",
     {{69, kNo, kNo}, {{kMana, 12}, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kArcane, "Strong Healer",  // 85
     "+4 to all damage healed by spells", "",
     {{69, kNo, kNo}, {{kWillpower, 15}, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kMiscellaneous, "Strong Legs",  // 86
     "+4 to hit and +2 to damage when kicking; strong kicker generally; movement costs 990 energy",
     "*",
     {{kNo, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 1, kNoGroup}},
    {kArcane, "Strong Magic",  // 87
     "+2 to all damage caused by spells", "",
     {{69, kNo, kNo}, {{kMana, 15}, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kAttribute, "Strong of Will",  // 88
     "+2 to Willpower (attribute & max)", "*",
     {{kNo, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 1, kNoGroup}},
    {kCombat, "Strong Thrower",  // 89
     "+2 range with thrown weapons", "",
     {{kNo, kNo, kNo}, {{kStrength, 12}, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kAttribute, "Tough",  // 90
     "+2 to Toughness (attribute & max)", "*",
     {{kNo, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 1, kNoGroup}},
    {kCombat, "Tough Skin",  // 91
     "+1 Protection Value (PV)", "",
     {{47, kNo, kNo}, {{kToughness, 12}, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kMiscellaneous, "Treasure Hunter",  // 92
     "finds more treasure", "",
     {{62, 18, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kCombat, "Very Careful",  // 93
     "+3 Defense Value (DV) when fighting very defensively", "",
     {{24, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kAttribute, "Very Hardy",  // 94
     "+6 Hit Points", "",
     {{47, kNo, kNo}, {{kToughness, 15}, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kReligious, "Very Pious",  // 95
     "prayers are 30% less expensive", "",
     {{67, kNo, kNo}, {{kWillpower, 20}, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kAttribute, "Very Quick",  // 96
     "+3 to Speed", "",
     {{71, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 0, kNoGroup}},
    {kLore, "Very Skilled",  // 97
     "+3 to all initial skill values, upgrade skill increase die by one", "*",
     {{80, kNo, kNo}, {{kLearning, 12}, kAny}, kNoSkill, 0, kAnyRace, 1, kNoGroup}},
    {kBackground, "Very Wealthy",  // 98
     "three times starting money; add 2500 gold pieces", "*",
     {{99, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 1, kNoGroup}},
    {kBackground, "Wealthy",  // 99
     "three times starting money; add 1000 gold pieces", "*",
     {{22, kNo, kNo}, {kAny, kAny}, kNoSkill, 0, kAnyRace, 1, kNoGroup}},
};

// The order in which the game tries talents for a class; a number may
// stand twice.
const int TalentClassPreferenceTable[kPCClassCount][kTalentPreferenceCount] = {
    // Fighter
    {83, 17, 19, 68, 57, 21, 20, 29, 50, 75, 76, 77, 47, 11, 27, 56, 65, 70, 91, 33, 94, 91, 71, 96},
    // Paladin
    {83, 88, 36, 67, 95, 73, 17, 75, 76, 77, 68, 57, 25, 29, 47, 94, 33, 85, 20, 29, 11, 69, 84, 60},
    // Ranger
    {74, 81, 80, 18, 36, 97, 34, 19, 42, 35, 31, 56, 47, 94, 68, 57, 21, 33, 2, 79, 66, 10, 24, 29},
    // Thief
    {18, 28, 79, 92, 58, 81, 24, 62, 71, 96, 68, 57, 43, 19, 21, 29, 78, 66, 5, 6, 56, 11, 9, 27},
    // Assassin
    {18, 28, 81, 19, 5, 6, 79, 71, 96, 43, 17, 42, 52, 68, 57, 21, 24, 29, 56, 47, 94, 33, 11, 9},
    // Wizard
    {36, 18, 25, 84, 60, 69, 68, 30, 87, 32, 38, 39, 44, 45, 24, 29, 40, 46, 80, 97, 34, 90, 47, 33},
    // Priest
    {88, 36, 7, 25, 85, 67, 95, 73, 84, 60, 69, 3, 38, 39, 68, 57, 77, 30, 87, 27, 29, 47, 94, 10},
    // Bard
    {26, 80, 18, 97, 34, 36, 41, 40, 46, 56, 55, 78, 68, 71, 74, 79, 88, 92, 96, 19, 24, 5, 11, 9},
    // Monk
    {90, 28, 83, 23, 17, 29, 71, 96, 43, 19, 70, 47, 48, 91, 51, 50, 94, 33, 55, 56, 10, 68, 67, 69},
    // Healer
    {48, 85, 90, 55, 24, 25, 40, 46, 47, 67, 80, 97, 33, 34, 68, 84, 69, 3, 27, 29, 32, 91, 82, 50},
    // Weaponsmith
    {83, 90, 91, 51, 82, 50, 3, 12, 20, 47, 94, 33, 17, 68, 57, 21, 70, 61, 84, 80, 97, 66, 58, 75},
    // Archer
    {28, 18, 2, 42, 52, 35, 72, 54, 31, 89, 4, 6, 14, 1, 12, 13, 63, 29, 56, 68, 71, 96, 43, 81},
    // Merchant
    {26, 99, 98, 37, 22, 49, 18, 68, 57, 21, 66, 78, 92, 62, 74, 56, 80, 40, 46, 47, 94, 33, 16, 89},
    // Farmer
    {83, 88, 90, 80, 97, 34, 68, 57, 21, 47, 56, 48, 74, 94, 33, 0, 3, 7, 10, 13, 91, 51, 82, 50},
    // Mindcrafter
    {25, 36, 88, 26, 53, 84, 60, 69, 10, 13, 18, 68, 24, 29, 40, 46, 80, 97, 34, 79, 55, 90, 47, 33},
    // Barbarian
    {83, 90, 18, 17, 65, 74, 86, 91, 0, 11, 15, 20, 23, 70, 61, 68, 56, 47, 94, 33, 42, 48, 81, 82},
    // Druid
    {88, 36, 74, 25, 85, 67, 95, 73, 84, 60, 69, 3, 38, 39, 68, 57, 77, 30, 87, 27, 29, 47, 94, 17},
    // Necromancer
    {36, 18, 25, 84, 60, 69, 68, 30, 87, 32, 38, 39, 44, 45, 24, 29, 40, 46, 80, 97, 34, 90, 47, 33},
    // Elementalist
    {36, 18, 25, 84, 60, 69, 68, 30, 87, 32, 38, 39, 44, 45, 24, 29, 40, 46, 80, 97, 34, 90, 47, 33},
    // Beastfighter
    {90, 28, 83, 18, 23, 17, 65, 71, 96, 43, 19, 70, 47, 29, 91, 51, 50, 94, 33, 27, 48, 55, 56, 68},
    // Chaos Knight
    {83, 90, 88, 17, 65, 15, 20, 70, 61, 77, 75, 76, 91, 51, 82, 47, 94, 33, 0, 3, 7, 8, 11, 16},
    // Duelist
    {28, 83, 90, 29, 27, 47, 0, 3, 5, 7, 24, 17, 11, 96, 16, 59, 17, 20, 91, 51, 50, 94, 33, 71},
};

}  // namespace varn
