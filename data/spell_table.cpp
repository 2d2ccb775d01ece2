// The 47 spells in number order: the number is a spell's identity in saved
// games, on spellbooks and in the rules that switch on it.
#include "data/spell_table.h"

namespace varn {

// name, divine name, book adjective, arcane and divine frequency, base cost,
// learning difficulty, book value, manual identifier.
const SpellDefinition SpellDefinitionTable[kSpellCount] = {
    /*  0 */ {"Magic Missile", "Minor Punishment", "rune-covered", 200, 40, 8, -5, 10, "MAGIC_MISSILE_MINOR_PUNISHMENT"},
    /*  1 */ {"Lightning Bolt", "Divine Wrath", "heavy", 100, 100, 12, -15, 15, "LIGHTNING_BOLT_DIVINE_WRATH"},
    /*  2 */ {"Identify", "Enlightenment", "light", 4, 4, 75, -20, 40, "IDENTIFY_ENLIGHTENMENT"},
    /*  3 */ {"Light", "", "leather-bound", 300, 300, 3, 5, 5, "LIGHT"},
    /*  4 */ {"Darkness", "", "ancient", 300, 300, 4, 5, 4, "DARKNESS"},
    /*  5 */ {"Cure Light Wounds", "", "old", 100, 200, 5, -5, 12, "CURE_LIGHT_WOUNDS"},
    /*  6 */ {"Knock", "Divine Key", "dusty", 200, 40, 12, -10, 10, "KNOCK_DIVINE_KEY"},
    /*  7 */ {"Disarm Trap", "", "used", 40, 100, 10, -10, 7, "DISARM_TRAP"},
    /*  8 */ {"Fireball", "Major Punishment", "silk-covered", 40, 4, 20, -35, 20, "FIRE_BALL_MAJOR_PUNISHMENT"},
    /*  9 */ {"Bless", "", "thin", 40, 200, 8, 0, 3, "BLESS"},
    /* 10 */ {"Slow Monster", "", "thick", 200, 40, 7, -10, 3, "SLOW_MONSTER"},
    /* 11 */ {"Calm Monster", "", "tattered", 100, 100, 8, -15, 4, "CALM_MONSTER"},
    /* 12 */ {"Cure Serious Wounds", "", "dirty", 20, 100, 10, -10, 15, "CURE_SERIOUS_WOUNDS"},
    /* 13 */ {"Cure Critical Wounds", "", "black", 20, 40, 15, -20, 18, "CURE_CRITICAL_WOUNDS"},
    /* 14 */ {"Heal", "", "large", 4, 20, 40, -40, 25, "HEAL"},
    /* 15 */ {"Cure Disease", "", "small", 40, 200, 8, -10, 11, "CURE_DISEASE"},
    /* 16 */ {"Neutralize Poison", "", "tiny", 40, 100, 10, -15, 10, "NEUTRALIZE_POISON"},
    /* 17 */ {"Invisibility", "Veil of the Gods", "worn", 100, 20, 10, -20, 9, "INVISIBILITY_VEIL_OF_THE_GODS"},
    /* 18 */ {"Destroy Undead", "Dispel Undead", "slender", 20, 200, 8, -10, 7, "DESTROY_UNDEAD_DISPEL_UNDEAD"},
    /* 19 */ {"Slow Poison", "", "huge", 100, 200, 6, -5, 2, "SLOW_POISON"},
    /* 20 */ {"Teleportation", "Ethereal Bridge", "iron-wrought", 100, 40, 22, -10, 16, "TELEPORTATION_ETHEREAL_BRIDGE"},
    /* 21 */ {"Remove Curse", "", "hide-covered", 40, 40, 50, -20, 500, "REMOVE_CURSE"},
    /* 22 */ {"Greater Identify", "Greater Enlightenment", "mangled", 4, 4, 100, -40, 100, "GREATER_IDENTIFY_GREATER_ENLIGHTENMENT"},
    /* 23 */ {"Earthquake", "", "enormous", 4, 20, 80, -50, 40, "EARTHQUAKE"},
    /* 24 */ {"Revelation", "", "papyrus", 40, 100, 33, -15, 15, "REVELATION"},
    /* 25 */ {"Know Alignment", "", "parchment", 40, 100, 10, -10, 3, "KNOW_ALIGNMENT"},
    /* 26 */ {"Create Item", "Divine Favor", "leather", 4, 4, 250, -50, 30, "CREATE_ITEM_DIVINE_FAVOR"},
    /* 27 */ {"Summon Monsters", "", "brittle", 20, 20, 30, -30, 12, "SUMMON_MONSTERS"},
    /* 28 */ {"Petrification", "", "sooty", 4, 40, 120, -30, 22, "PETRIFICATION"},
    /* 29 */ {"Frost Bolt", "Nether Bolt", "bejeweled", 100, 100, 12, -15, 15, "FROST_BOLT_NETHER_BOLT"},
    /* 30 */ {"Acid Bolt", "", "cracked", 40, 40, 15, -20, 12, "ACID_BOLT"},
    /* 31 */ {"Fire Bolt", "Hellish Flames", "scrawl-covered", 100, 100, 10, -15, 18, "FIRE_BOLT_HELLISH_FLAMES"},
    /* 32 */ {"Strength of Atlas", "Lordly Might", "ornate", 100, 40, 10, 0, 15, "STRENGTH_OF_ATLAS_LORDLY_MIGHT"},
    /* 33 */ {"Magic Lock", "Seal of the Spheres", "gilted", 100, 40, 8, 0, 15, "MAGIC_LOCK_SEAL_OF_THE_SPHERES"},
    /* 34 */ {"Improved Fireball", "Invoked Devastation", "shimmering", 20, 4, 30, -50, 50, "IMPROVED_FIREBALL_INVOKED_DEVASTATION"},
    /* 35 */ {"Farsight", "", "delicate", 40, 40, 17, 6, 6, "FARSIGHT"},
    /* 36 */ {"Web", "", "ragged", 100, 40, 12, -10, 7, "WEB"},
    /* 37 */ {"Stun Ray", "Lesser Divine Touch", "embossed", 100, 100, 8, -5, 7, "STUN_RAY_LESSER_DIVINE_TOUCH"},
    /* 38 */ {"Death Ray", "Greater Divine Touch", "decorated", 20, 20, 100, -50, 60, "DEATH_RAY_GREATER_DIVINE_TOUCH"},
    /* 39 */ {"Magic Map", "Clairvoyance", "compact", 40, 40, 40, -25, 25, "MAGIC_MAP_KNOWLEDGE_OF_THE_ANCIENTS"},
    /* 40 */ {"Mystic Shovel", "Divine Digger", "charred", 20, 20, 100, -30, 50, "MYSTIC_SHOVEL_DIVINE_DIGGER"},
    /* 41 */ {"Burning Hands", "Baptism of Fire", "laced", 100, 100, 8, -10, 12, "BURNING_HANDS_BAPTISM_OF_FIRE"},
    /* 42 */ {"Wish", "Divine Intervention", "embroidered", 1, 1, 3000, -100, 3000, "WISH"},
    /* 43 */ {"Scare Monster", "Holy Awe", "shadowy", 40, 40, 12, -18, 8, "SCARE_MONSTER_HOLY_AWE"},
    /* 44 */ {"Ice Ball", "Freezing Fury", "satin-covered", 40, 4, 25, -45, 30, "ICE_BALL_FREEZING_FURY"},
    /* 45 */ {"Lightning Ball", "Heavenly Fury", "iron-bound", 40, 4, 30, -55, 40, "LIGHTNING_BALL_HEAVENLY_FURY"},
    /* 46 */ {"Acid Ball", "Rain of Sorrow", "brass-bound", 40, 4, 35, -65, 50, "ACID_BALL_RAIN_OF_SORROW"},
};

}  // namespace varn
