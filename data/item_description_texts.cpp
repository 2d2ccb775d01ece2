// The full item description's sentences (see data/item_description_texts.h).
#include "data/item_description_texts.h"

namespace varn {

namespace {

using enum DescriptionFill;
using enum DescriptionBitWord;
using enum DescriptionFollowUp;

// The empty sentence: value-initialisation leaves the format null and each fill kNone. It stands
// wherever a row must exist but has no text of its own. The prefix and suffix tables are indexed
// by number, so their silent entries have to keep their place: leaving out prefix 10 would move 11
// and all later ones up by one and give them the wrong sentence. In the property table it marks
// the attribute row, which only leads on to other sentences. A null format isn't an empty string,
// so test it before handing the format to printf.
constexpr DescriptionSentence kNoSentence{};

}  // namespace

// The row is the fill minus kIt, because kNone takes value 0 in the enum. kVerbIes, for example,
// is 9 and so finds row 8, {"ies", "y"}. The rows must therefore keep the enum's order from kIt to
// kIsAre; a new form needs its place in both lists and a higher count. Fills outside that range
// mustn't come here: kNone would give -1 and kSkillName 11, one past the last row. The verb
// entries are endings, so "modif%s" becomes "modifies" or "modify", and an empty plural ending
// leaves "increase" as it is.
const DescriptionNumberForm DescriptionNumberFormTable[kDescriptionNumberFormCount] = {
    {"It", "They"},        // kIt
    {"it", "they"},        // kSubject
    {"It is", "They are"}, // kItIs
    {"It has", "They have"},  // kItHas
    {"Its", "Their"},      // kIts
    {"its", "their"},      // kPossessive
    {"it", "them"},        // kObject
    {"s", ""},             // kVerbS
    {"ies", "y"},          // kVerbIes
    {"does", "do"},        // kDoes
    {"is", "are"},         // kIsAre
};

// Each row names the word its bit belongs to, since a property bit and a kind flag may share a
// value. Row order is the order of the text. Fills must match the conversions in number, order and
// type, which the compiler can't check through the table: words go to %s, kAmount to %+d, and the
// recharge bounds to %lld, so they must be passed as long long. A kind with 80 recharge turns
// reads "50-400 turns" (80 x 5 / 8 and 80 x 5). A follow-up adds sentences from another table,
// either after the row's own or, for attributes, in place of one.
const PropertyDescription ItemPropertyDescriptionTable[kPropertyDescriptionCount] = {
    {kProperty, kPropertyLucky, {"%s increase%s your luck.\n", {kIt, kVerbS}}},
    {kProperty, kPropertySearching, {"%s improve%s your searching capabilities.\n", {kIt, kVerbS}}},
    {kProperty, kPropertyLight, {"%s increase%s your visibility radius.\n", {kIt, kVerbS}}},
    {kProperty, kPropertyRegeneration, {"%s cause%s your wounds to regenerate.\n", {kIt, kVerbS}}},
    {kProperty, kPropertySlaysDragons, {"%s a dragon slayer.\n", {kItIs}}},
    // Intrinsic 0x800000 is the undead's enmity, which undead slayers carry.
    {kProperty, kPropertySlaysUndead, {"%s an undead slayer.\n", {kItIs}}, kNothing, 0x800000},
    {kProperty, kPropertySlaysUnlife, {"%s an unlife slayer.\n", {kItIs}}},
    {kProperty, kPropertySlaysHumanoids, {"%s a humanoid slayer.\n", {kItIs}}},
    {kProperty, kPropertySlaysGiants, {"%s a giant slayer.\n", {kItIs}}},
    {kProperty, kPropertySlaysDemons, {"%s a demon slayer.\n", {kItIs}}},
    {kProperty, kPropertySlaysInsects, {"%s an insect slayer.\n", {kItIs}}},
    {kProperty, kPropertySlaysPlants, {"%s a plant slayer.\n", {kItIs}}},
    {kKindFlag, kKindFlagSlaysJellies, {"%s a jelly slayer.\n", {kItIs}}},
    {kProperty, kPropertyAttribute, kNoSentence, kAttributeSentences},
    {kProperty, kPropertyPermanentlyCursed, {"%s a permanently cursed item.\n", {kItIs}}},
    {kProperty, kPropertyReturning, {"This weapon returns when thrown.\n", {}}},
    {kProperty, kPropertySkillKit,
     {"%s help%s to increase the '%s' skill.\n", {kIt, kVerbS, kSkillName}}},
    {kProperty, kPropertyCorrupting,
     {"%s contain%s the essence of Chaos and Corruption.\n", {kIt, kVerbS}}},
    {kKindFlag, kKindFlagRustproof, {"%s %sproof.\n", {kItIs, kProofMaterial}}},
    {kKindFlag, kKindFlagCritical, {"%s very good at scoring critical hits in melee.\n", {kItIs}}},
    {kKindFlag, kKindFlagSpeed, {"%s modif%s your speed by %+d.\n", {kIt, kVerbIes, kAmount}}},
    {kKindFlag, kKindFlagTerror, {"%s spread%s terror.\n", {kIt, kVerbS}}},
    {kKindFlag, kKindFlagRechargeable,
     {"%s on average recharge%s in %lld-%lld turns (depending on other factors).\n",
      {kIt, kVerbS, kRechargeLow, kRechargeHigh}}},
    {kKindFlag, kKindFlagPurity, {"%s protect%s against background corruption.\n", {kIt, kVerbS}}},
    {kKindFlag, kKindFlagWeaponExperience,
     {"%s suck%s blood from the wounds of your enemies in order to grow in might.\n",
      {kIt, kVerbS}},
     kBloodSentences},
    {kKindFlag, kKindFlagPowerRegeneration,
     {"%s enhance%s your power point regeneration.\n", {kIt, kVerbS}}},
    {kKindFlag, kKindFlagBleedsPoison, {"%s bleed%s poison constantly.\n", {kIt, kVerbS}}},
};

// The sentences the kPropertyAttribute row leads on to; the bits are again property bits. The
// amount is the item's single `special2`, so an item with several of these bits shows the same
// number in each sentence. The %+d always writes a sign: 3 gives "It modifies your strength
// attribute by +3." and -2 gives "by -2", so one wording serves bonus and penalty alike. The verb
// needs kVerbIes, as kVerbS would yield "modifs". No row sets `rolls`, so each keeps the default
// true and none counts as a sentence that is always printed.
const BitDescription ItemAttributeDescriptionTable[kAttributeDescriptionCount] = {
    {kPropertyStrength, {"%s modif%s your strength attribute by %+d.\n", {kIt, kVerbIes, kAmount}}},
    {kPropertyLearning, {"%s modif%s your learning attribute by %+d.\n", {kIt, kVerbIes, kAmount}}},
    {kPropertyWillpower,
     {"%s modif%s your willpower attribute by %+d.\n", {kIt, kVerbIes, kAmount}}},
    {kPropertyDexterity,
     {"%s modif%s your dexterity attribute by %+d.\n", {kIt, kVerbIes, kAmount}}},
    {kPropertyToughness,
     {"%s modif%s your toughness attribute by %+d.\n", {kIt, kVerbIes, kAmount}}},
    {kPropertyCharisma, {"%s modif%s your charisma attribute by %+d.\n", {kIt, kVerbIes, kAmount}}},
    {kPropertyAppearance,
     {"%s modif%s your appearance attribute by %+d.\n", {kIt, kVerbIes, kAmount}}},
    {kPropertyMana, {"%s modif%s your mana attribute by %+d.\n", {kIt, kVerbIes, kAmount}}},
    {kPropertyPerception,
     {"%s modif%s your perception attribute by %+d.\n", {kIt, kVerbIes, kAmount}}},
};

// The sentences that follow the kKindFlagWeaponExperience row. These bits are kind flags, although
// the rows have the same type as the attribute table's; BitDescription doesn't record the word, so
// the caller must pair each table with the right one, or unrelated bits will match. The influence
// row is the only one with a third conversion, filled with the attribute that `special` names.
// This is the same field kSkillName reads for skill kits, so its meaning depends on which flag the
// item carries. As with the attributes, `rolls` stays true throughout.
const BitDescription ItemBloodDescriptionTable[kBloodDescriptionCount] = {
    {kKindFlagParryTrack,
     {"%s use%s the blood of your enemies to increase its ability to parry attacks.\n",
      {kIt, kVerbS}}},
    {kKindFlagBlockTrack,
     {"%s use%s the blood of your enemies to increase its ability to block attacks.\n",
      {kIt, kVerbS}}},
    {kKindFlagPrecisionTrack,
     {"%s use%s the blood of your enemies to increase its precision in melee.\n", {kIt, kVerbS}}},
    {kKindFlagLethalityTrack,
     {"%s use%s the blood of your enemies to increase its lethality in melee.\n", {kIt, kVerbS}}},
    {kKindFlagInfluenceTrack,
     {"%s use%s the blood of your enemies to enhance your %s.\n", {kIt, kVerbS, kAttributeName}}},
    {kKindFlagFastFading,
     {"%s use%s the blood of your enemies to help you move faster.\n", {kIt, kVerbS}}},
};

// The bits are those of the PC's intrinsics word.
const BitDescription ItemIntrinsicDescriptionTable[kIntrinsicDescriptionCount] = {
    {0x1, {"%s grant%s resistance to fire.\n", {kIt, kVerbS}}},
    {0x2, {"%s grant%s resistance to poison.\n", {kIt, kVerbS}}},
    {0x4, {"%s grant%s resistance to cold.\n", {kIt, kVerbS}}},
    {0x8, {"%s grant%s resistance to acid.\n", {kIt, kVerbS}}},
    {0x10, {"%s grant%s luck.\n", {kIt, kVerbS}}, false},
    {0x20, {"%s make%s Fate smile upon you.\n", {kIt, kVerbS}}, false},
    {0x40, {"%s grant%s bad luck.\n", {kIt, kVerbS}}},
    {0x80, {"%s grant%s resistance to sleep attacks.\n", {kIt, kVerbS}}},
    {0x100, {"%s grant%s resistance to petrification.\n", {kIt, kVerbS}}},
    {0x200, {"%s %s makes you doomed.\n", {kWieldingOrWearing, kObject}}},
    {0x400, {"%s grant%s teleporting powers.\n", {kIt, kVerbS}}},
    {0x1000, {"%s allow%s you to control teleportation.\n", {kIt, kVerbS}}},
    {0x800, {"%s grant%s invisibility.\n", {kIt, kVerbS}}},
    {0x2000, {"%s grant%s resistance to stunning.\n", {kIt, kVerbS}}},
    {0x4000, {"%s grant%s resistance to death attacks.\n", {kIt, kVerbS}}},
    {0x8000, {"%s grant%s resistance to paralyzation.\n", {kIt, kVerbS}}},
    {0x10000, {"%s grant%s resistance to shock attacks.\n", {kIt, kVerbS}}},
    {0x20000, {"%s grant%s the ability to see invisible things.\n", {kIt, kVerbS}}},
    {0x40000, {"%s grant%s immunity to fire.\n", {kIt, kVerbS}}},
    {0x80000, {"%s grant%s immunity to acid.\n", {kIt, kVerbS}}},
    {0x100000, {"%s grant%s immunity to cold attacks.\n", {kIt, kVerbS}}},
    {0x200000, {"%s grant%s immunity to shock attacks.\n", {kIt, kVerbS}}},
    {0x400000, {"%s grant%s the ability to breathe water.\n", {kIt, kVerbS}}},
    {0x1000000, {"%s grant%s resistance to confusion attacks.\n", {kIt, kVerbS}}},
    {0x2000000, {"%s grant%s resistance to disease.\n", {kIt, kVerbS}}},
    {0x4000000, {"%s grant%s immunity to disease.\n", {kIt, kVerbS}}},
};

// The coloured prefixes and the padded one grant intrinsics, which the
// intrinsic sentences tell.
const DescriptionSentence ItemPrefixDescriptionTable[kPrefixDescriptionCount] = {
    // Melee weapons.
    /* 0 nasty */
    {"%s nasty design causes more serious wounds (+1 to the damage die being used, already "
     "figured in).\n",
     {kIts}},
    /* 1 wicked */
    {"%s wicked design causes very serious wounds (+3 to the damage die being used, already "
     "figured in).\n",
     {kIts}},
    /* 2 brutal */
    {"%s brutal design causes very heavy wounds (+1 extra damage die on hits, already figured "
     "in).\n",
     {kIts}},
    /* 3 unwieldy */
    {"%s inelegant design makes it very difficult to hit a target (-8 to hit, already figured "
     "in).\n",
     {kIts}},
    /* 4 light */
    {"%s weigh%s only half as much as other weapons of %s type (already figured in).\n",
     {kIt, kVerbS, kPossessive}},
    /* 5 heavy */
    {"%s weigh%s twice as much as other weapons of %s type (already figured in).\n",
     {kIt, kVerbS, kPossessive}},
    /* 6 extra-heavy */
    {"%s weigh%s four times as much as other weapons of %s type (already figured in).\n",
     {kIt, kVerbS, kPossessive}},
    /* 7 ultra-heavy */
    {"%s weigh%s eight times as much as other weapons of %s type (already figured in).\n",
     {kIt, kVerbS, kPossessive}},
    /* 8 poisonous */ {"%s poison%s monsters on successful hits.\n", {kIt, kVerbS}},
    /* 9 corrupting */ {"%s slowly corrupt%s you.\n", {kIt, kVerbS}},
    /* 10 red */ kNoSentence,
    /* 11 white */ kNoSentence,
    /* 12 green */ kNoSentence,
    /* 13 yellow */ kNoSentence,
    /* 14 chaotic */ {"%s cause%s +1d8 damage versus lawful opponents.\n", {kIt, kVerbS}},
    /* 15 lawful */ {"%s cause%s +1d8 damage versus chaotic opponents.\n", {kIt, kVerbS}},
    /* 16 unbalanced */ {"%s cause%s +1d8 damage versus neutral opponents.\n", {kIt, kVerbS}},
    /* 17 hateful */ {"%s cause%s +2d6 damage while berserk.\n", {kIt, kVerbS}},
    /* 18 weeping */ {"%s cause%s bleeding wounds.\n", {kIt, kVerbS}},
    /* 19 frozen */ {"%s cause%s +2d6 ice damage on melee hits.\n", {kIt, kVerbS}},
    /* 20 flaming */ {"%s cause%s +2d6 fire damage on melee hits.\n", {kIt, kVerbS}},
    /* 21 hefty */
    {"%s weigh%s 20%% more than other weapons of %s type. Due to %s careful design it is harder "
     "to hit opponents but hits generally are more lethal (+20%% weight, -1 to hit, +4 to damage, "
     "all already figured in).\n",
     {kIt, kVerbS, kPossessive, kPossessive}},
    /* 22 ashen */ {"%s %sn't cause any damage against undead.\n", {kIt, kDoes}},
    /* 23 fickle */ {"50%% of all attacks with this item miss automatically.\n", {}},
    /* 24 balanced */
    {"%s elegant design makes it easier to hit a target (+4 to hit, already figured in).\n",
     {kIts}},
    /* 25 fragile */ {"%s a 1 in 6 chance to break with every hit.\n", {kItHas}},
    /* 26 barbaric */
    {"Due to %s barbaric design it is harder to hit opponents but hits generally are more lethal "
     "(-4 to hit, +4 to damage, all already figured in).\n",
     {kPossessive}},
    /* 27 murderous */ {"It is twice as likely to cause critical hits.\n", {}},
    /* 28 barbed */
    {"%s barbed design causes more serious wounds (+3 to damage, already figured in).\n", {kIts}},
    /* 29 swift */ {"%s grant%s a +5 bonus to speed.\n", {kIt, kVerbS}},
    /* 30 mild */
    {"Effective hits are slowed so that they cause but 20%% of the expected damage (not figured "
     "into the stats).\n",
     {}},
    /* 31 masterwork */
    {"%s elegant design makes it much easier to hit opponents (+3 to hit, already figured in).\n",
     {kIts}},
    // Missiles.
    /* 32 griffon-feathered */
    {"%s range is increased by 4 due to the magical feathers attached to %s (already figured "
     "in).\n",
     {kIts, kObject}},
    /* 33 balanced */ {"%s superbly balanced (+4 to hit, already figured in).\n", {kItIs}},
    /* 34 penetrating */
    {"%s completely ignore%s the protective measures of any target %s hit%s.\n",
     {kIt, kVerbS, kSubject, kVerbS}},
    /* 35 unerring */
    {"%s always hit%s %s target but can only be used once.\n", {kIt, kVerbS, kPossessive}},
    /* 36 unbalanced */ {"%s very badly balanced (-8 to hit, already figured in).\n", {kItIs}},
    /* 37 winged */
    {"%s wings that triple %s range (already figured in).\n", {kItHas, kPossessive}},
    /* 38 weighted */
    {"%s weighted to cause more harm (+4 to damage, range halved, already figured in).\n",
     {kItIs}},
    /* 39 barbed */
    {"%s covered with wicked barbs (+6 to damage, already figured in).\n", {kItIs}},
    /* 40 delicate */ {"%s very fragile and break%s easily.\n", {kItIs, kVerbS}},
    // Armour.
    /* 41 vile */
    {"%s appearance is extremely vile and completely ruins your apparition (Charisma and "
     "Appearance both reduced to 1, already figured in).\n",
     {kIts}},
    /* 42 light */
    {"%s weigh%s only half as much as other armors of %s type (already figured in).\n",
     {kIt, kVerbS, kPossessive}},
    /* 43 heavy */
    {"%s weigh%s twice as much as other armors of %s type (already figured in).\n",
     {kIt, kVerbS, kPossessive}},
    /* 44 extra-heavy */
    {"%s weigh%s four times as much as other armors of %s type (already figured in).\n",
     {kIt, kVerbS, kPossessive}},
    /* 45 ultra-heavy */
    {"%s weigh%s eight times as much as other armors of %s type (already figured in).\n",
     {kIt, kVerbS, kPossessive}},
    /* 46 beautiful */
    {"This beautifully fashioned armor improves your looks quite a bit (+4 to Appearance, already "
     "figured in).\n",
     {}},
    /* 47 shining */
    {"This armor is so polished that it shines very nicely (+1 to Appearance, already figured "
     "in).\n",
     {}},
    /* 48 rotting */ {"This rotting apparel slows your physical recovery.\n", {}},
    /* 49 red */ kNoSentence,
    /* 50 white */ kNoSentence,
    /* 51 green */ kNoSentence,
    /* 52 yellow */ kNoSentence,
    /* 53 gorgeous */
    {"This gorgeously crafted piece of armor immensely improves your appearance (+8 to "
     "Appearance, already figured in).\n",
     {}},
    /* 54 charged */
    {"This armor seems to charge up from time to time and then releases its deadly charge into "
     "your body.\n",
     {}},
    /* 55 anti-magical */
    {"%s completely prevent%s the recovery of magical energy.\n", {kIt, kVerbS}},
    /* 56 auto-locking */
    {"%s automatically lock%s %sself to your body when worn.\n", {kIt, kVerbS, kObject}},
    /* 57 vigilant */
    {"%s covered with eyes that increase your perceptiveness (+4 to Perception, already figured "
     "in).\n",
     {kItIs}},
    /* 58 trapped */
    {"Once worn this armor becomes so welded to your body that it can't be removed without "
     "destroying it.\n",
     {}},
    /* 59 padded */ kNoSentence,
    /* 60 soft */ {"This armor is easily damaged.\n", {}},
    /* 61 empowered */ {"%s accelerate%s the recovery of magical energy.\n", {kIt, kVerbS}},
    /* 62 worm-ridden */
    {"%s ridden with all kinds of insects greatly increasing your chance to get ill.\n", {kItIs}},
};

// The void and damnation tell what they do through the intrinsics.
const DescriptionSentence ItemSuffixDescriptionTable[kSuffixDescriptionCount] = {
    /* 0 of defense */
    {"%s grant%s a +6 DV bonus when fighting defensively, very defensively or cowardly.\n",
     {kIt, kVerbS}},
    /* 1 of corruption */ {"%s cause%s corruption in addition to wounds.\n", {kIt, kVerbS}},
    /* 2 of slaughtering */
    {"%s damage die has been increased by +2 and %s cause%s one extra die of damage when hitting "
     "an opponent (already figured in).\n",
     {kIts, kSubject, kVerbS}},
    /* 3 of thunder */ {"%s might stun your opponents on a hit.\n", {kIt}},
    /* 4 of lightning */
    {"%s cause%s +2d6 lightning damage on a successful hit.\n", {kIt, kVerbS}},
    /* 5 of the sun */ {"%s cause%s double damage against undead.\n", {kIt, kVerbS}},
    /* 6 of might */ {"%s grant%s a +2 bonus to Strength and Toughness.\n", {kIt, kVerbS}},
    /* 7 of the void */ kNoSentence,
    /* 8 of damnation */ kNoSentence,
    /* 9 of the eagle */
    {"%s grant%s a +4 bonus to Perception and a +5 bonus to speed.\n", {kIt, kVerbS}},
    /* 10 of weakness */ {"%s slowly drain%s your strength.\n", {kIt, kVerbS}},
    /* 11 of surrendering */ {"%s slowly drain%s your willpower.\n", {kIt, kVerbS}},
    /* 12 of fumbling */ {"%s slowly drain%s your dexterity.\n", {kIt, kVerbS}},
    /* 13 of penetration */ {"%s ignore%s all the protection of your opponents.\n", {kIt, kVerbS}},
    /* 14 of mayhem */
    {"%s cause%s two extra dice of damage when hitting an opponent, and %s hits are more lethal "
     "(+6 to damage).\n",
     {kIt, kVerbS, kPossessive}},
    /* 15 of devastation */
    {"%s cause%s four extra dice of damage when hitting an opponent, and %s hits are more lethal "
     "(+6 to damage).\n",
     {kIt, kVerbS, kPossessive}},
    /* 16 of hunting */
    {"%s increase%s the chance for slain enemies to remain as a corpses.\n", {kIt, kVerbS}},
    /* 17 of vampirism */
    {"%s drain%s the life force of your opponents and transfers it to you.\n", {kIt, kVerbS}},
    /* 18 of targeting */ {"%s very finely crafted (+6 to hit, already figured in).\n", {kItIs}},
    /* 19 of slaying */ {"All of %s hits are critical.\n", {kPossessive}},
    /* 20 of thunder */
    {"%s hit%s with such might that the targets might be stunned.\n", {kIt, kVerbS}},
    /* 21 of darkness */ {"On a hit %s might blind %s target.\n", {kSubject, kPossessive}},
    /* 22 of hunting */
    {"Victims of this missile are more likely to remain behind as corpses.\n", {}},
    /* 23 of leadership */
    {"%s confer%s special leadership powers upon you (+6 to Charisma, already figured in).\n",
     {kIt, kVerbS}},
    /* 24 of hunger */
    {"%s increase%s the amount of food you need to digest.\n", {kIt, kVerbS}},
    /* 25 of defense */
    {"%s finely crafted to deflect blows (+4 to DV, already figured in).\n", {kItIs}},
    /* 26 of protection */
    {"%s sturdily built to absorb blows (+4 to PV, already figured in).\n", {kItIs}},
    /* 27 of chaos */ {"%s tr%s to convert you to the forces of Chaos.\n", {kIt, kVerbIes}},
    /* 28 of order */ {"%s tr%s to convert you to the forces of Order.\n", {kIt, kVerbIes}},
    /* 29 of balance */ {"%s tr%s to convert you to the forces of Balance.\n", {kIt, kVerbIes}},
    /* 30 of speed */
    {"%s increase%s your reflexes (+5 to speed, already figured in).\n", {kIt, kVerbS}},
    /* 31 of sloth */
    {"%s slow%s you down immensely (-20 to speed, already figured in).\n", {kIt, kVerbS}},
    /* 32 of damnation */ kNoSentence,
    /* 33 of rage */
    {"Even true berserkers can wear %s due to the raging spirit that inhabits %s.\n",
     {kObject, kObject}},
    /* 34 of the sea */ {"%s protect%s you from drowning.\n", {kIt, kVerbS}},
    /* 35 of resilience */
    {"%s make%s you more resilient to damage (+4 to Toughness, already figured in).\n",
     {kIt, kVerbS}},
    /* 36 of hate */ {"%s cause%s others to hate you.\n", {kIt, kVerbS}},
    /* 37 of power */
    {"%s increase%s your magical powers (+20%% power points, already figured in).\n",
     {kIt, kVerbS}},
    /* 38 of life */
    {"%s increase%s your inherent spark of life (+20%% hit points, already figured in).\n",
     {kIt, kVerbS}},
    /* 39 of health */ {"%s help%s recovering from diseases.\n", {kIt, kVerbS}},
    /* 40 of anger */ {"%s force%s you to fight with offensive tactics.\n", {kIt, kVerbS}},
    /* 41 of carrying */
    {"%s allow%s you to carry 50%% more than usual (already figured in).\n", {kIt, kVerbS}},
    /* 42 of traveling */
    {"%s halve%s your food consumption while traveling through the wilderness.\n", {kIt, kVerbS}},
};

// One string: the compiler joins the adjacent literals with nothing between them, so each piece
// has to end in its own space or the words on either side of the break run together. The \n\t in
// the middle starts an indented second paragraph, and the closing \n\n leaves a blank line after
// the story. Unlike the sentences above, this is finished text with no conversions or number forms
// to fill. A percent sign added here should stay single, not doubled as in the format rows, as
// long as the text is printed as it stands.
const char* const TatteredCloakLoreText =
    "The origins of this ordinary seeming tattered leather cloak are lost, if they were ever "
    "known. What is known is that its' powers of invisibility have been used by many thieves "
    "through the years to aid in their thefts, until its' use caused their final slide into "
    "corruption and madness. It has been the undoing of so many, it has earned the nickname of "
    "the \"Foolish Footpad's Friend.\"\n\tThe fact that the cloak seems to stir in an unseen "
    "breeze whenever no one is watching it has caused some scholars to wonder if it possesses "
    "some form of magical life or sinister sentience. This impression is strengthened by the "
    "fact that the rustling of the cloak seems at times almost like the sounds of stalking "
    "footfalls through dried leaves, the turning of pages, or even sibilant whisperings.\n\n";

}  // namespace varn
