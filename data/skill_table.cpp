// The 41 skills, numbered in the alphabetical order of their names. The
// aptitude digits run in ClassIndex order: Fighter, Paladin, Ranger, Thief,
// Assassin, Wizard, Priest, Bard, Monk, Healer, Weaponsmith, Archer,
// Merchant, Farmer, Mindcrafter, Barbarian, Druid, Necromancer,
// Elementalist, Beastfighter, Chaos Knight, Duelist.
#include "data/skill_table.h"

namespace varn {

// name, aptitudes, needs manual, second chance, experience weight, help label
const SkillDefinition SkillTable[kSkillCount] = {
    {"Alchemy", "3438396839446131357343", 0, 0, 6, "ALCHEMY"},
    {"Alertness", "5776653482243289544966", 0, 1, 8, "ALERTNESS"},
    {"Appraising", "3335433813639323334224", 0, 1, 10, "APPRAISING"},
    {"Archery", "5553522523293326333321", 0, 0, 9, "ARCHERY"},
    {"Athletics", "8886654886964528634997", 0, 0, 10, "ATHLETICS"},
    {"Backstabbing", "3148933622352225272443", 0, 1, 8, "BACKSTABBING"},
    {"Bridge building", "4444444644444444444444", 1, 1, 4, "BRIDGE_BUILDING"},
    {"Climbing", "6699944844486528735975", 0, 1, 6, "CLIMBING"},
    {"Concentration", "3846999898884393576527", 0, 0, 12, "CONCENTRATION"},
    {"Cooking", "3352343635337736333504", 1, 1, 8, "COOKING"},
    {"Courage", "5633333333333335333545", 0, 0, 5, "COURAGE"},
    {"Detect item status", "1211119521113132111115", 0, 0, 15, "DETECT_ITEM_STATUS"},
    {"Detect traps", "4489844864466235222715", 0, 0, 8, "DETECT_TRAPS"},
    {"Disarm traps", "4429644834634235222714", 0, 1, 8, "DISARM_TRAPS"},
    {"Dodge", "6576633663463438522958", 0, 0, 12, "DODGE"},
    {"Find weakness", "5564843556462226333769", 0, 0, 10, "FIND_WEAKNESS"},
    {"First aid", "6664449889464537524846", 0, 1, 10, "FIRST_AID"},
    {"Fletchery", "5373422511794325322211", 1, 1, 8, "FLETCHERY"},
    {"Food preservation", "4496668888376926622724", 0, 0, 15, "FOOD_PRESERVATION"},
    {"Gardening", "1242243645223924624302", 0, 1, 3, "GARDENING"},
    {"Gemology", "2226463622328173214214", 0, 1, 3, "GEMOLOGY"},
    {"Haggling", "4428448848869573214213", 0, 0, 4, "HAGGLING"},
    {"Healing", "6664449889464235724826", 0, 0, 18, "HEALING"},
    {"Herbalism", "4694688869436537924812", 0, 0, 12, "HERBALISM"},
    {"Law", "3633333333333333333308", 0, 1, 3, "LAW"},
    {"Listening", "4489864888356478633955", 0, 0, 3, "LISTENING"},
    {"Literacy", "3533599776336382677224", 0, 1, 12, "LITERACY"},
    {"Metallurgy", "4664464844937335436245", 0, 1, 3, "METALLURGY"},
    {"Mining", "4355422533437634537252", 0, 1, 3, "MINING"},
    {"Music", "2453346953232334622316", 0, 1, 8, "MUSIC"},
    {"Necromancy", "1013465534211131193131", 0, 0, 20, "NECROMANCY"},
    {"Pick locks", "3329944844434325322223", 0, 0, 8, "PICK_LOCKS"},
    {"Pick pockets", "2229644844238323222423", 0, 0, 8, "PICK_POCKETS"},
    {"Smithing", "6644434844934424222172", 0, 0, 10, "SMITHING"},
    {"Stealth", "3379842563374336573946", 0, 1, 7, "STEALTH"},
    {"Survival", "4484333633365639833653", 0, 1, 6, "SURVIVAL"},
    {"Swimming", "4444434554445647627954", 0, 0, 8, "SWIMMING"},
    {"Tactics", "4533322442232123222237", 0, 0, 10, "TACTICS"},
    {"Two weapon combat", "7596622573422227222171", 0, 0, 12, "TWO_WEAPON_COMBAT"},
    {"Ventriloquism", "3334444844444242343523", 0, 0, 5, "VENTRILOQUISM"},
    {"Woodcraft", "4383333632254627623412", 0, 1, 3, "WOODCRAFT"},
};

}  // namespace varn
