/*
 * Works out which special powers the PC's class and level grant, shows them as a page and starts
 * the one chosen. ClassPowerMenu has DescribeClassPowers fill a PowerPage through the writer for
 * the class, then ClassPowerPrompt waits for one of the letters collected there, and
 * InvokeClassPower turns that letter into a call. Page and dispatch must agree, since an unhandled
 * letter stops the program. AnnounceClassPowerGain and the Bard's and Healer's rewards stand apart
 * from the menu and apply what a new level brings. The shared state is the global Game record,
 * with class, level and timers.
 */
#include "character/class_powers.h"

#include <algorithm>
#include <cstdarg>

#include "character/action_guard.h"
#include "character/alignment.h"
#include "character/attributes.h"
#include "character/background.h"
#include "character/burden_hunger_speed.h"
#include "character/chaos_powers.h"
#include "character/class_power_actions.h"
#include "character/class_power_crafts.h"
#include "character/experience.h"
#include "character/info_tabs.h"
#include "character/mental_powers.h"
#include "character/player_character.h"
#include "character/skills.h"
#include "character/squares_light.h"
#include "character/status_lines.h"
#include "character/weapon_skills.h"
#include "core/colors.h"
#include "core/configuration.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/class_power_texts.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "magic/casting.h"
#include "magic/spell_effects.h"
#include "magic/spells.h"
#include "monsters/monster_melee.h"
#include "monsters/pc_defence.h"
#include "state/flow_hooks.h"
#include "state/game_accessors.h"
#include "state/game_state.h"
#include "state/skill_ids.h"
#include "state/turn_flags.h"
#include "town/religion.h"
#include "town/shop_prices.h"

namespace varn {

namespace {

// Written to PaladinCureDiseaseTimer after a cure; while that timer is above 0, the Paladin's page
// withholds the letter.
constexpr int kCooldownTurns = 1000;
// Below this grade of favour the gods lend their servants no powers.
constexpr int kFavorForPowers = 2;

// The position in this list is also the column in ClassPowerGainTextTable, so the order must stay:
// level 18 is column 2. The first entry matches the level at which PCHasClassPowers opens the page
// for most classes.
constexpr int kPowerLevels[kClassPowerLevelCount] = {6, 12, 18, 25, 32, 40, 50};

bool From(int level) { return PCLevel() >= level; }
// True at the highest level only, whereas From holds from its level upwards.
bool AtTop() { return PCLevel() == kMaxPCLevel; }

// The page of one profession: the text as it is printed and the letters of
// the powers it offers. In a line's text a '^' stands before the letter
// that invokes the power: the letter is drawn in yellow.
class PowerPage {
 public:
  // The hidden object counts as argument 1 for the format check, hence 2 and 3. Texts go through
  // printf-style formatting here, so a literal percent sign has to be doubled.
  void Add(const char* format, ...) __attribute__((format(printf, 2, 3))) {
    va_list arguments;
    va_start(arguments, format);
    text_ += FormatV(format, arguments);
    va_end(arguments);
  }

  // Adds a line whose power can be chosen. The letter is what the prompt accepts and
  // InvokeClassPower receives, while the '^' only picks the character to colour. The two aren't
  // compared, so whoever writes a line must keep them in step.
  void AddInvocable(char letter, const char* format, ...) __attribute__((format(printf, 3, 4))) {
    va_list arguments;
    va_start(arguments, format);
    const std::string line = FormatV(format, arguments);
    va_end(arguments);
    const size_t mark = line.find('^');
    // A '^' at the very end is refused too, as there would be no character after it to colour.
    if (mark == std::string::npos || mark + 1 >= line.size()) {
      FatalError("The class power line has no letter: %s", line.c_str());
    }
    // Drops the '^' itself: "into_^poison" becomes "into_", a yellow "p" and a brown "oison". The
    // page is printed in brown, so the colour has to return to it.
    text_ += line.substr(0, mark) + ColorCode(kYellow) + line[mark + 1] + ColorCode(kBrown) +
             line.substr(mark + 2);
    letters_ += letter;
  }

  const std::string& text() const { return text_; }
  const std::string& letters() const { return letters_; }

 private:
  std::string text_;
  std::string letters_;
};

// The writers that use this return right after it, so the page offers no letters while the deity
// is displeased.
void AddStandingText(PowerPage& page) {
  page.Add(
      "You currently are not in sufficient standing with your deity to invoke or use any special "
      "powers.\n");
}

void DescribeFighterPowers(PowerPage& page) {
  page.Add(
      "Due to your excellent armor knowledge you are able to utilize the protective powers of "
      "armor more efficiently (by %+d%% for a %+d bonus).\n",
      GetFighterArmorPercent(), GetFighterArmorPVBonus());
  if (From(12)) page.Add("Your Dodge bonus is increased by +50%%.\n");
  if (From(25)) page.Add("Your chance to score critical hits is increased by +10%%.\n");
  if (From(40)) {
    page.AddInvocable('B',
                      "You can use a_^bash attack to greatly damage opponents (cost: 1500 energy "
                      "points).\n");
  }
  if (AtTop()) {
    page.AddInvocable('A',
                      "You can use a mighty_^all-round attack to attack every opponent in your "
                      "direct vicinity (cost: 3500 energy points).\n");
  }
}

void DescribePaladinPowers(PowerPage& page) {
  // Checked ahead of everything else, so a Paladin out of favour sees none of the lines below, not
  // even those for passive powers.
  if (GodFavorLevel() < kFavorForPowers) {
    AddStandingText(page);
    return;
  }
  // While the timer runs, the line is added without a letter, which keeps the prompt from
  // accepting C.
  const int cure = Game.PaladinCureDiseaseTimer;
  if (cure > 0) {
    page.Add("You are able to cure disease (usable again in %d turn%s).\n", cure, Plural(cure));
  } else {
    page.AddInvocable('C', "You are able to_^cure disease.\n");
  }
  if (From(12)) page.AddInvocable('T', "You are able to_^turn undead.\n");
  if (From(18)) {
    page.Add("You automatically detect the alignment of living beings when looking at them.\n");
  }
  if (From(25)) {
    const int group = GetPCAlignmentGroup();
    // The protection is against the opposite alignment; a PC in neither the lawful nor the chaotic
    // group gets "unbalanced". The bonus is half the level, rounded down: 12 at level 25.
    const char* foes = group == kLawfulGroup    ? "chaotic"
                       : group == kChaoticGroup ? "lawful"
                                                : "unbalanced";
    page.Add("You are protected from %s beings (%+d to DV).\n", foes, PCLevel() / 2);
  }
  if (From(32)) {
    const int touch = Game.PaladinHealingTouchTimer;
    if (touch > 0) {
      page.Add(
          "You are able to use a healing touch to cure %dd6 points of damage (usable again "
          "in_%d_turn%s).\n",
          PCLevel() - 24, touch, Plural(touch));
    } else {
      // The dice start at 32 - 24 = 8d6 and gain one die per level, reaching 26d6 at level 50. The
      // test for level 32 keeps the number positive.
      page.AddInvocable('H', "You are able to use a_^healing touch to cure_%dd6 points of damage.\n",
                        PCLevel() - 24);
    }
  }
  if (From(40)) {
    page.Add(
        "You are resistant to special attack powers from undead (stat drain, paralyzation and "
        "sickness).\n");
  }
  if (AtTop()) page.Add("All corruption effects are reduced by 30%%.\n");
}

void DescribeRangerPowers(PowerPage& page) {
  page.Add(
      "You are able to use the Survival skill to great effect while in the wilderness. You also "
      "are immune to all weather effects.\n");
  if (From(12)) page.Add("Terrain effects will not slow you down.\n");
  if (From(18)) page.Add("The range for all missile attacks is increased by 4.\n");
  if (From(25)) page.Add("You can evade all wilderness encounters.\n");
  if (From(32)) {
    // The top level replaces the factor in the same line instead of adding a second line.
    page.Add("While fighting with two weapons the weight of the weapons can be %s as high as usual.\n",
             AtTop() ? "four times" : "twice");
  }
  if (From(40)) page.Add("Movement takes up only 750 energy points per move.\n");
}

void DescribeThiefPowers(PowerPage& page) {
  page.Add("You always search your surroundings for special features.\n");
  if (From(12)) page.Add("Your backstabbing attacks are especially deadly.\n");
  if (From(18)) page.Add("You are able to loot shops (base chance: %d%%).\n", ShopLootingChance());
  if (From(25)) {
    page.Add("Your dirty fighting tactics allow you to stun humanoid monsters on critical hits.\n");
  }
  if (From(32)) page.Add("You are especially successful at picking pockets.\n");
  if (From(40)) page.Add("Your speed is increased by +20.\n");
  if (AtTop()) page.Add("You are invisible while adjacent to a wall.\n");
}

void DescribeAssassinPowers(PowerPage& page) {
  page.AddInvocable('P', "You can turn potions into_^poison.\n");
  if (From(12)) page.Add("Your backstabbing attacks are especially deadly.\n");
  if (From(18)) page.Add("All missile ranges are increased by 30%%.\n");
  if (From(25)) page.Add("Your chance to score critical hits is increased by 20%%.\n");
  if (From(32)) page.Add("You receive twice the usual Dodge bonus.\n");
  if (From(40)) page.Add("You are completely immune to poison.\n");
  if (AtTop()) page.Add("You are able to instantly kill opponents with melee hits.");
}

void DescribeWizardPowers(PowerPage& page) {
  page.Add("All spell costs are reduced by %d%%.\n", WizardSpellCostReduction());
  if (From(25)) {
    page.Add("You automatically improve your spell knowledge each time you gain a new level.\n");
  }
  if (From(32)) page.AddInvocable('R', "You are able to_^recharge wands.\n");
  // Uncursing is offered only with a base Mana of at least 2, since UncurseItem takes one point,
  // or two for a cursed artifact.
  if (From(40) && GetPCBaseAttribute(kMana) >= 2) {
    page.AddInvocable('U', "You are able to_^uncurse items.\n");
  }
}

void DescribePriestPowers(PowerPage& page) {
  if (GodFavorLevel() < kFavorForPowers) {
    AddStandingText(page);
    return;
  }
  page.AddInvocable('T', "You are able to_^turn undead.\n");
  // Ends its line, unlike the Assassin's and the Monk's last lines: the
  // praying line may follow it.
  if (From(12)) page.Add("All spell costs are reduced by %d%%.\n", PriestSpellCostReduction());
  if (From(32)) page.Add("You are allowed to pray twice as often as others.\n");
  if (From(40)) page.AddInvocable('I', "You are able to destroy m^inor undead.\n");
  if (AtTop()) page.AddInvocable('A', "You are able to destroy m^ajor undead.\n");
}

void DescribeBardPowers(PowerPage& page) {
  page.Add(
      "You receive one additional opportunity to raise a skill each time you advance a level.\n");
  if (From(32)) page.Add("You regenerate hit points twice as fast.\n");
  if (From(40)) page.Add("You regenerate power points twice as fast.\n");
}

void DescribeMonkPowers(PowerPage& page) {
  page.AddInvocable('C', "You are able to use a_^circular kick (doing so costs 2500 energy points).\n");
  if (From(12)) page.Add("A normal move costs you but %d energy points.\n", GetMonkMoveCost());
  if (From(25)) page.Add("You are able to switch positions even with hostile opponents.\n");
  if (From(32)) {
    // The chosen ending carries the newline, so the first part must not have one.
    page.Add("You are able to score instantly killing hits against humanoids of %s",
             From(40) ? "any size.\n" : "up to medium size.\n");
  }
  if (AtTop()) page.Add("All corruption effects are reduced by 10%%.");
}

void DescribeHealerPowers(PowerPage& page) {
  page.Add("You recover at %s the usual rate.\n", From(12) ? "thrice" : "twice");
  if (From(18)) page.Add("You are able to use the Healing and First Aid skills on others.\n");
  // Only describes the spells; the knowledge itself comes from ApplyHealerLevelReward, whose lists
  // and levels have to match these lines.
  if (From(25)) {
    page.Add(
        "You automatically have knowledge in the following spells: Calm Monster, Cure Light "
        "Wounds, Slow Poison, Cure Disease.\n");
  }
  if (From(32)) page.Add("You gain 2d3 additional hit points per level.\n");
  if (From(40)) {
    page.Add(
        "You automatically have knowledge in the following spells: Cure Serious Wounds, "
        "Neutralize Poison.\n");
  }
  if (AtTop()) {
    page.Add(
        "You recover from the effects of poison, bleeding and disease almost immediately and are "
        "overall very tough.\n");
  }
}

void DescribeWeaponsmithPowers(PowerPage& page) {
  page.AddInvocable('M', "You are able to_^melt metallic items into ingots.\n");
  // MeltingTurns applies the same level and factor to melting, with its own constant
  // kMeltingMasterLevel.
  if (From(12)) page.Add("You can forge items four times as fast as everyone else.\n");
  if (From(18)) page.Add("You have become a lot stronger.\n");
  if (From(25)) page.Add("You automatically recognize the metal types of items.\n");
  if (From(32)) page.Add("You are completely immune to fire.\n");
  if (From(40)) page.Add("You have become a lot tougher.\n");
  if (AtTop()) page.Add("You automatically know about the qualities of melee weapons.\n");
}

void DescribeArcherPowers(PowerPage& page) {
  page.Add("Shooting missiles costs but %d energy points.\n", From(25) ? 600 : 800);
  if (From(12)) page.Add("The range for all your missile attacks is doubled.\n");
  if (From(18)) page.Add("You are an expert fletcher.\n");
  if (From(32)) page.Add("You are able to dodge incoming missiles.\n");
  if (From(40)) page.Add("Missile attacks have a 20%% chance to penetrate armor completely.\n");
  if (AtTop()) page.Add("You are able to hit more than one monster in a row.\n");
}

void DescribeMerchantPowers(PowerPage& page) {
  page.Add(
      "Due to your excellent reputation within the merchants guild you need to pay but %d%% of "
      "the price reserved for mundane customers.\n",
      MerchantPricePercent());
  if (From(12)) {
    page.Add("Due to your organizational talent your carrying capacity is %s",
             AtTop() ? "tripled.\n" : "doubled.\n");
  }
  // Needs both the top level and some knowledge of the spell, so a Merchant at the top without
  // that knowledge doesn't see the line.
  if (AtTop() && SpellKnowledge(kSpellCreateItem) > 0) {
    page.Add("You also know how to create new items.\n");
  }
  if (From(25)) page.Add("You are immune to all weather effects.\n");
  if (From(40)) page.AddInvocable('C', "You can try to_^calm monsters by giving items to them.");
}

void DescribeFarmerPowers(PowerPage& page) {
  page.Add("You are able to carry twice as much as others.\n");
  if (From(12)) page.Add("You need about half as much food as most others.\n");
  if (From(18)) page.Add("You know where to pick the best herbs.\n");
  if (From(25)) page.AddInvocable('T', "You are able to_^turn corpses into iron rations.\n");
  if (From(32)) page.Add("Your physical attributes are constantly trained.\n");
  if (From(40)) page.Add("You have become a lot tougher and stronger.\n");
  if (AtTop()) page.Add("All corruption effects are reduced by 30%%.\n");
}

void DescribeMindcrafterPowers(PowerPage& page) {
  page.AddInvocable('M', "You are able to use_^mindcraft.\n");
  // This test matters although most classes first see their page at level 6: a Mindcrafter has
  // powers from the start and can open it earlier.
  if (From(6)) page.Add("You quickly recover from confusion.\n");
  if (From(12)) {
    page.AddInvocable('E',
                      "You are able to sense the number of your_^enemies in your vicinity (cost: "
                      "16pp).\n");
  }
  // The higher level is tested first, so that its line replaces the one for level 18 instead of
  // joining it.
  if (From(40)) {
    page.Add("You receive a bonus of 3d5+1d6 power points per level.\n");
  } else if (From(18)) {
    page.Add("You receive a bonus of 1d6 power points per level.\n");
  }
  if (From(25)) page.Add("Your will is extremely strong.\n");
  if (From(32)) {
    page.Add(
        "You are able to partially resist corruption effects when contacting corrupted beings.\n");
  }
  if (AtTop()) page.Add("You are able to resist undead minds to a certain extent.\n");
}

void DescribeBarbarianPowers(PowerPage& page) {
  page.AddInvocable('M',
                    "You are able to deliver a_^mighty blow for double damage (cost: 2500 energy "
                    "points).\n");
  if (From(12)) page.Add("Movement costs but 750 energy points.\n");
  if (From(18)) {
    page.AddInvocable('T',
                      "You are able to deliver a_^tremendous blow for triple damage (cost: 4000 "
                      "energy points).\n");
  }
  if (From(25)) page.Add("You receive +1d4 bonus hit points each time you advance a level.\n");
  if (From(32)) page.Add("You have become much stronger and a lot tougher.\n");
  if (From(40)) page.Add("You receive a +10 damage bonus when fighting as a true berserker.\n");
  if (AtTop()) {
    page.Add("Melee attacks take up but 800 energy points when fighting as a true berserker.\n");
  }
}

void DescribeDruidPowers(PowerPage& page) {
  page.Add("You can automatically evade wilderness encounters.\n");
  if (From(12)) {
    page.Add("While in the wilderness you regenerate power points twice as fast as usual.\n");
  }
  if (From(18)) page.Add("You are immune to all weather effects.\n");
  if (From(25)) {
    page.AddInvocable('S',
                      "You are able to_^summon 1d3 major animals at the cost of 1d3 mana points.\n");
  }
  if (From(32)) page.Add("While in the wilderness your wounds heal at double normal speed.\n");
  if (From(40)) page.Add("You are immune to all lightning and shock attacks.\n");
  if (AtTop()) page.Add("All corruption effects you suffer are reduced by 10%%.\n");
}

// A Mist Elf who is not chaotic makes thralls of clay and stone instead of
// raising the dead.
bool CommandsThralls() {
  return Game.Identity.race == kMistElf && GetPCAlignmentGroup() != kChaoticGroup;
}

void DescribeNecromancerPowers(PowerPage& page) {
  // Read once so that all lines of the page agree. Race and alignment together decide it, and a
  // change of alignment can therefore swap the whole set of powers.
  const bool thralls = CommandsThralls();
  if (thralls) {
    // Both wordings share the letter C, because InvokeClassPower calls GiveOrderToSlave in either
    // case.
    page.AddInvocable('C', "You are able to_^command your unliving thralls.\n");
  } else {
    page.AddInvocable('C', "You are able to_^command your undead slaves.\n");
  }
  if (From(6)) {
    page.Add(
        "You have developed a resistance to the special attacks of undead (%d%% base "
        "resistance).\n",
        GetNecromancerUndeadResistance());
  }
  if (From(12)) page.AddInvocable('T', "You are able_^turn undead.\n");
  // Those who command thralls get no line and no letter for ghuls, and the same holds for wraiths
  // below, so the prompt can't pass on G or W for them.
  if (From(18) && !thralls) {
    page.AddInvocable('G',
                      "You are able to raise all corpses in sight as_^ghuls (cost: 10pp per "
                      "corpse).\n");
  }
  if (From(25)) {
    page.Add(
        "You know how to utilize the dreaded Shadow Touch. When fighting bare-handed it allows "
        "you to drain the life force of your enemies.\n");
  }
  if (From(32) && !thralls) {
    page.AddInvocable('W',
                      "You are able to raise all corpses in sight as_^wraiths (cost: 20pp per "
                      "corpse).\n");
  }
  if (From(40)) {
    if (thralls) {
      page.Add(
          "The creation of unliving thralls up to clay golems costs but one-half the usual mana "
          "cost.\n");
    } else {
      page.Add(
          "Animation of undead up to the spectre level costs but one-half the usual mana "
          "cost.\n");
    }
  }
  // Toughness is tested by its base value, not by the current one, and has to be at least 10.
  if (AtTop() && GetPCBaseAttribute(kToughness) > 9) {
    page.Add("You are able to return from the dead.\n");
  }
}

void DescribeElementalistPowers(PowerPage& page) {
  page.Add("You are fire resistant.\n");
  if (From(12)) page.Add("You are shock resistant.\n");
  if (From(18)) page.Add("You are immune to all weather effects.\n");
  if (From(25)) page.Add("You are able to breathe water.\n");
  if (From(32)) {
    // The storm costs 120 points. With 119 or fewer the power is still listed, but without its
    // letter, so it can be read about and not chosen.
    if (Game.PowerPoints.powerPoints > 119) {
      page.AddInvocable('U', "You can_^unleash an elemental storm (cost: 120 power points).\n");
    } else {
      page.Add("You can unleash an elemental storm (cost: 120 power points).\n");
    }
  }
  if (From(40)) {
    page.AddInvocable('S', "You can_^summon an elemental as your companion (cost: 2 mana points).\n");
  }
  if (AtTop()) {
    page.Add("You can automatically burrow through rock (cost: 20 power and 1500 energy points).\n");
  }
}

void DescribeBeastfighterPowers(PowerPage& page) {
  page.Add("You are resistant to poison.\n");
  if (From(12)) page.Add("You no longer can be stunned.\n");
  if (From(18)) page.Add("Movement requires but 700 energy points.\n");
  if (From(25)) {
    page.AddInvocable('S',
                      "You can_^summon 2d2 cave bears or silver wolves for the cost of permanently "
                      "losing one mana point.\n");
  }
  if (From(32)) page.Add("You can switch positions with hostile monsters.\n");
  if (From(40)) page.Add("You can stun opponents in combat.\n");
  if (AtTop()) page.Add("You have become extremely strong and tough.\n");
}

void DescribeChaosKnightPowers(PowerPage& page) {
  // A Chaos Knight outside the chaotic group gets this single line; the return keeps every power
  // below off the page.
  if (GetPCAlignmentGroup() != kChaoticGroup) {
    page.Add("You have lost all your chaos powers!");
    return;
  }
  if (From(6)) page.Add("You are healed by corruption.\n");
  if (From(12)) {
    page.Add("You gain a speed bonus of +1d%d (newly determined each turn).\n", PCLevel());
  }
  if (From(18)) {
    page.Add(
        "You gain a weapon skill bonus of +1d8 with wielded weapons (newly determined each "
        "turn).\n");
  }
  const int corruption = CorruptionLevel();
  if (From(25)) {
    // The lower limit of 2 keeps the die meaningful at little corruption: levels 0, 1 and 2 all
    // show 1d2, level 7 shows 1d7.
    page.Add(
        "You gain a bonus of +1d%d to strength, dexterity and toughness (newly determined each "
        "turn).\n",
        std::max(2, corruption));
  }
  if (From(32)) {
    // Above 9 corruption works at half strength, from 5 to 9 at three quarters; below 5 there is
    // no figure to show yet, only the general hint.
    if (corruption > 9) {
      page.Add("Corruption affects you with but 50%% effectiveness.\n");
    } else if (corruption >= 5) {
      page.Add("Corruption affects you with but 75%% effectiveness.\n");
    } else {
      page.Add("Corruption is less effective the more corrupted you become.\n");
    }
  }
  if (From(40)) {
    page.Add("You gain a damage bonus of +1d%d with two-handed weapons (newly determined each turn).\n",
             PCLevel());
  }
  if (AtTop()) page.Add("You gain a PV bonus of +4d6 (newly determined each turn).\n");
}

void DescribeDuelistPowers(PowerPage& page) {
  // Burden is tested before equipment, so an overloaded PC with the wrong equipment is told about
  // the burden first. Both returns hide the whole list, since the powers depend on these
  // conditions.
  if (GetPCBurdenLevel() > 0) {
    page.Add("You are carrying too much to use your special powers.\n");
    return;
  }
  if (!FightsInDuelistStyle()) {
    page.Add("Your current equipment prevents you from using your special powers.\n");
    return;
  }
  const int rank = GetWieldedWeaponSkillLevel();
  // The figures follow the skill level with the wielded weapon: level 4 shows +60 energy here and
  // +8 DV in the next line.
  if (From(6)) page.Add("You enjoy a %+d point energy bonus for melee attacks.\n", 15 * rank);
  if (From(12)) page.Add("You receive a %+d DV bonus with your equipped weapon.\n", 2 * rank);
  if (From(18)) {
    // The whole tens of the level are added to the dice: 2d3+1 at level 18 and 2d3+5 at level 50.
    page.Add("You can glove slap opponents for 2d3+%d turns by giving gloves or gauntlets to them.\n",
             PCLevel() / 10);
  }
  if (From(25)) page.Add("You now receive a +20%% bonus to armor penetration.\n");
  if (From(32)) page.Add("You enjoy a +12 dexterity bonus.\n");
  if (From(40)) {
    // The six levels were added once by AnnounceClassPowerGain; this line just recalls them.
    page.Add(
        "You gained a +6 weapon skill rank bonus to all weapon skill categories not restricted to "
        "two-handed weapons.\n");
  }
  if (AtTop()) page.Add("You enjoy a +20 speed bonus.\n");
}

using PageWriter = void (*)(PowerPage&);

// Indexed directly by Game.Identity.classIndex, so the order has to follow the class numbers. A
// missing entry at the end would compile and leave a null pointer that DescribeClassPowers would
// call.
constexpr PageWriter kPageWriters[kPCClassCount] = {
    DescribeFighterPowers,     DescribePaladinPowers,     DescribeRangerPowers,
    DescribeThiefPowers,       DescribeAssassinPowers,    DescribeWizardPowers,
    DescribePriestPowers,      DescribeBardPowers,        DescribeMonkPowers,
    DescribeHealerPowers,      DescribeWeaponsmithPowers, DescribeArcherPowers,
    DescribeMerchantPowers,    DescribeFarmerPowers,      DescribeMindcrafterPowers,
    DescribeBarbarianPowers,   DescribeDruidPowers,       DescribeNecromancerPowers,
    DescribeElementalistPowers, DescribeBeastfighterPowers, DescribeChaosKnightPowers,
    DescribeDuelistPowers,
};

// The noreturn mark lets InvokeClassPower end its default case here without returning a value.
[[noreturn]] void StopForUnsupportedClass(int profession) {
  FatalError("Class %d is not yet supported with class powers.", profession);
}

// Has to pass before the class number is used as an index into kPageWriters or the table of gain
// texts.
bool IsValidClass(int profession) { return profession >= 0 && profession < kPCClassCount; }

// The god no longer answers: the powers it lent are gone.
bool ArePowersSilenced() {
  const int profession = Game.Identity.classIndex;
  // Only these three classes lose their powers with the god. The last test leaves a PC who has
  // none yet to the ordinary page, which says so.
  return PCHasFateFlags(kFateSilencedGod, 0) &&
         (profession == kPaladin || profession == kPriest || profession == kDruid) &&
         PCHasClassPowers();
}

void ShowTitleRow() {
  const std::string name = PCClassName();
  // On a screen 80 columns wide a name of 7 letters gets (80 - 7 - 10) / 2 = 31 dashes on each
  // side. The lower limit of 0 matters because a negative count, turned into size_t, would ask for
  // an enormous string.
  const int run = std::max(0, (GetScreenWidth() - static_cast<int>(name.size()) - 10) / 2);
  const std::string dashes(static_cast<size_t>(run), '-');
  PrintScreenText("%s%s Powers_%s", dashes.c_str(), name.c_str(), dashes.c_str());
  // If the title ended with the cursor already in column 0, one newline gives the blank line;
  // otherwise the first newline only ends the row.
  PrintScreenText(GetCursorX() == 0 ? "\n" : "\n\n");
}

// Switches to brown afterwards, not to whatever colour was in use before, so it suits only brown
// text such as the prompt line.
std::string Yellow(const std::string& text) {
  return ColorCode(kYellow) + text + ColorCode(kBrown);
}

// A failed check here merely withholds the letters in ClassPowerPrompt, so the page can still be
// read. ClassPowerMenu makes a similar check with a different first argument and refuses to open
// at all when it fails.
bool CanInvokeNow() { return CheckActionPossible(1, 0, 1, 1, 1, 1, 1, 1) != 0; }

// The timer starts whatever the spell achieved, so a cure without a disease uses up the power as
// well.
void CurePaladinDisease() {
  CastSpellEffect(kSpellCureDisease, 0, true);
  Game.PaladinCureDiseaseTimer = kCooldownTurns;
}

// Closes the letter tests of each class in InvokeClassPower. As it doesn't return, those cases
// need no break and can't run on into the next class.
[[noreturn]] void StopForUnknownPower(const char* format, char letter) {
  FatalError(format, letter);
}

}  // namespace

bool PCHasClassPowers() {
  const int profession = Game.Identity.classIndex;
  // Mindcrafters and Necromancers have powers from the first level, and their pages each start
  // with a line that has no level test. The others begin at level 6.
  return profession == kMindcrafter || profession == kNecromancer || Game.Vitals.level > 5;
}

void AnnounceClassPowerGain() {
  if (!IsPowerGainLevel()) return;
  const int profession = Game.Identity.classIndex;
  if (!IsValidClass(profession)) StopForUnsupportedClass(profession);
  // Relies on IsPowerGainLevel being true only for levels listed in kPowerLevels. For any other
  // level the search would yield the end of the list and the text would be read past the last
  // column. Level 25 gives column 3.
  const int* step = std::find(std::begin(kPowerLevels), std::end(kPowerLevels), PCLevel());
  ShowInfoBox("You gain a new power!", "%s",
              ClassPowerGainTextTable[profession][step - std::begin(kPowerLevels)]);
  StatusRedrawFlags.all = 1;
  DrawStatusLines();
  if (profession == kDuelist && PCLevel() == 40) {
    // Raises a continuous range of skill numbers, both ends included, so the numbering of the
    // weapon skills decides who gains. It happens with the announcement, so a second call at level
    // 40 would add the levels again.
    for (int skill = kDaggersAndKnivesSkill; skill <= kWhipsSkill; ++skill) AddWeaponSkillLevels(skill, 6);
  }
}

// Acts only when the level is exactly one of those listed and keeps no record of having done so;
// calling it twice at the same level would pay the reward twice.
void ApplyBardLevelReward() {
  switch (PCLevel()) {
    case 12: {
      int skill = Random(3);
      for (int round = 0; round < 6; ++round) {
        // Looks for one category that can still improve in each of the six rounds. The limit of
        // 200 attempts ends the search when all are too high, and the round then passes without a
        // gain.
        for (int attempt = 0; attempt < 200; ++attempt) {
          // Kept in a variable because skill moves on before the loop decides whether to stop. The
          // limit of 14 looks at the level before the gain, not after it.
          const bool gains = GetWeaponSkillLevel(skill) <= 14;
          if (gains) {
            AddWeaponSkillLevels(skill, Random(3) + 1);
            PrintYouMessage("improve your knowledge in the '%s' weapon category.",
                            WeaponSkillName(skill).c_str());
          }
          // Runs after a gain too, so the next round starts one to three categories further on,
          // wrapping at the end, instead of raising the same one again.
          skill = (skill + Random(3) + 1) % kWeaponSkillCount;
          if (gains) break;
        }
      }
      break;
    }
    case 18:
      for (int n = 0; n < 4; ++n) {
        const int spell = Random(kSpellCount);
        // The message has to be chosen before the knowledge changes, as a fresh spell could no
        // longer be told from a known one afterwards. The same spell may be drawn more than once
        // among the four.
        if (SpellKnowledge(spell) == 0) {
          PrintYouMessage("learn the '%s' spell.", SpellName(spell).c_str());
        } else {
          PrintYouMessage("improve your knowledge of the '%s' spell.", SpellName(spell).c_str());
        }
        // With Learning 15 and Mana 12 the amount is 150 + 240 + 80 = 470.
        ChangeSpellKnowledge(spell, 10 * GetPCAttribute(kLearning) + 20 * GetPCAttribute(kMana) + 80);
      }
      break;
    case 25:
      for (int round = 0; round < 6; ++round) {
        for (int attempt = 0; attempt < 200; ++attempt) {
          const int skill = Random(kSkillCount);
          const int value = GetPCSkill(skill);
          // A skill at 100 or more uses up one of the 200 attempts and another is drawn, so the
          // round is normally not wasted.
          if (value > 99) continue;
          if (value == 0) {
            PrintYouMessage("learn the '%s' skill.", SkillName(skill).c_str());
          } else {
            PrintYouMessage("improve your knowledge in the '%s' skill.", SkillName(skill).c_str());
          }
          LearnPCSkill(skill, Random(20) + 20);
          break;
        }
      }
      break;
    case kMaxPCLevel:
      for (int attribute = 0; attribute < kAttributeCount; ++attribute) {
        // Attributes with a base of 99 or more are passed over without a message; the others each
        // change by 6.
        if (GetPCBaseAttribute(attribute) > 98) continue;
        ChangePCAttribute(attribute, 6);
        PrintMessage("%s!", AttributeChangeMessage(attribute));
      }
      break;
    default: break;
  }
}

void ApplyHealerLevelReward() {
  const int level = PCLevel();
  if (level >= 25) {
    for (int spell : {kSpellCureLightWounds, kSpellCalmMonster, kSpellSlowPoison, kSpellCureDisease}) {
      // The amount follows the level: 100 at level 25, 110 at level 26 and 250 at level 40. The
      // test for level 25 keeps it from being negative.
      ChangeSpellKnowledge(spell, 10 * level - 150);
    }
  }
  if (level >= 40) {
    for (int spell : {kSpellCureSeriousWounds, kSpellNeutralizePoison}) {
      // Starts at 800 - 700 = 100 at level 40 and grows twice as fast as the amount above, up to
      // 300 at level 50.
      ChangeSpellKnowledge(spell, 20 * level - 700);
    }
  }
  if (level == kMaxPCLevel) ChangePCAttribute(kToughness, 8);
}

void DescribeClassPowers(std::string* letters) {
  PowerPage page;
  const int profession = Game.Identity.classIndex;
  if (!IsValidClass(profession)) StopForUnsupportedClass(profession);
  // A PC without powers gets one sentence and an empty set of letters, so the prompt will offer
  // only the general keys.
  if (!PCHasClassPowers()) {
    page.Add("You do not possess any special class powers at your current level.\n");
  } else {
    kPageWriters[profession](page);
  }
  // The finished text is passed as an argument, not as the format, because its percent signs are
  // already single ones.
  PrintScreenText("%s", page.text().c_str());
  *letters = page.letters();
}

char ClassPowerPrompt(InfoTabReaction* reaction, const std::string& letters) {
  // Letters that can't be used at the moment are dropped for both the prompt line and the accepted
  // keys, so what is shown and what is accepted stay the same.
  const std::string offered = PCHasClassPowers() && CanInvokeNow() ? letters : "";
  const std::string hint = InfoTabPromptText("-");
  const std::string exit = "[" + Yellow("Zz_") + "] Exit";
  std::string line;
  if (!offered.empty()) {
    line = "[" + Yellow(offered) + "] Select special power" + (hint.empty() ? "" : " - " + hint) +
           " - " + exit;
  } else if (IsInfoTabViewOpen()) {
    line = hint + " - " + exit;
  } else {
    line = exit;
  }
  MoveCursor(0, GetScreenHeight() - 1);
  SetTextColor(kBrown);
  PrintCenteredLine(0, "%s", line.c_str());
  RefreshScreen();
  // Waits for an offered letter or one of the info tab's keys. The caller tells them apart by the
  // reaction: a negative kind makes it treat the key as a power.
  const char key = WaitForUpperKeyIn(offered + InfoTabKeySet());
  *reaction = InfoTabReactionForKey(key);
  return key;
}

// With command set, the player asked to use a power, so the menu refuses to open when none can be
// used, and no time passes. Without it the page opens for reading, and only the letters are
// withheld.
void ClassPowerMenu(InfoTabReaction* reaction, bool command) {
  *reaction = InfoTabReaction{};
  SelectInfoTab(kClassPowersInfoTab);
  if (command) {
    if (!PCHasClassPowers()) {
      PrintYouMessage("are not yet able to invoke any special abilities.");
    }
    // This return comes before the text colouring is changed, so there is nothing to restore yet.
    if (!PCHasClassPowers() || CheckActionPossible(0, 0, 1, 1, 1, 1, 1, 1) == 0) {
      Game.PCActionTookTime = 0;
      SetInfoTabReaction(reaction, kInfoTabCloseQuietly);
      return;
    }
  }
  // Remembered because the menu follows its own setting; each path below must reach the restoring
  // call at the end.
  const bool was_colored = IsColoredText();
  SetColoredText(ConfigIsTrue("Colored_Menus"));
  ClearScreen();
  MoveCursor(0, 0);
  SetTextColor(kBrown);
  if (IsInfoTabViewOpen()) {
    DrawInfoTabBar();
    SetTextColor(kBrown);
  } else {
    ShowTitleRow();
  }
  // The page isn't built at all in this case, so no letter can be offered or invoked.
  if (ArePowersSilenced()) {
    PrintScreenText("You feel a vast emptiness. All your powers seem to be gone.");
    WaitForInfoTabReaction(reaction);
  } else {
    std::string letters;
    DescribeClassPowers(&letters);
    const char key = ClassPowerPrompt(reaction, letters);
    // The key isn't one of the info tab's own, so it has to be an offered power letter, which is
    // the only other kind the prompt accepts.
    if (reaction->kind < 0) {
      SwitchOffInfoTabView();
      // Assumed before the power runs, so that a power which turns out to take no time can clear
      // it.
      Game.PCActionTookTime = 1;
      const int ran = InvokeClassPower(key);
      // The plain close is left for a power that returned 0 and took no time, which only the
      // Mindcrafter's mindcraft can do.
      SetInfoTabReaction(reaction, ran == 1 || Game.PCActionTookTime != 0 ? kInfoTabCloseQuietly
                                                                          : kInfoTabClose);
    }
  }
  SetColoredText(was_colored);
  SetTextColor(kLightGray);
}

// Returns 1 for each power but mindcraft, which returns 0. The returns use the comma operator to
// call a void method and give the result in one statement. A letter the class doesn't have stops
// the program, so callers must pass only letters from its page.
int InvokeClassPower(char letter) {
  // Powers ask for targets and print messages over the map, so the menu has to be gone before one
  // starts.
  RedrawGameScreen();
  const int profession = Game.Identity.classIndex;
  switch (profession) {
    case kFighter:
      if (letter == 'A') return WhirlwindAttack(), 1;
      if (letter == 'B') return BashAttack(), 1;
      StopForUnknownPower("Unknown fighter power invoked ('%c').", letter);
    case kPaladin:
      if (letter == 'C') return CurePaladinDisease(), 1;
      if (letter == 'H') return HealingTouch(), 1;
      if (letter == 'T') return TurnUndead(), 1;
      StopForUnknownPower("Unknown paladin power invoked ('%c').", letter);
    case kRanger:
    case kThief:
    case kBard:
    case kHealer:
    // The pages of these classes contain no invocable line, so there is no letter to dispatch and
    // nothing happens.
    case kArcher: return 1;
    case kAssassin:
      if (letter == 'P') return PoisonPotion(), 1;
      StopForUnknownPower("Unknown assassin power ('%c').", letter);
    case kWizard:
      if (letter == 'R') return RechargeWand(), 1;
      if (letter == 'U') return UncurseItem(), 1;
      StopForUnknownPower("Unknown wizard power invoked ('%c').", letter);
    case kPriest:
      if (letter == 'T') return TurnUndead(), 1;
      if (letter == 'I') return DestroyUndead(10), 1;
      if (letter == 'A') return DestroyUndead(30), 1;
      StopForUnknownPower("Unknown priest power invoked ('%c').", letter);
    case kMonk:
      if (letter == 'C') return CircularKick(), 1;
      StopForUnknownPower("Unknown monk power invoked ('%c').", letter);
    case kWeaponsmith:
      if (letter == 'M') return MeltDownItems(), 1;
      StopForUnknownPower("Unknown weaponsmith power invoked ('%c').", letter);
    case kMerchant:
      if (letter == 'C') return CalmByBribing(), 1;
      StopForUnknownPower("Unknown merchant power invoked ('%c').", letter);
    case kFarmer:
      if (letter == 'T') return MakeIronRation(), 1;
      StopForUnknownPower("Unknown farmer power invoked ('%c').", letter);
    case kMindcrafter:
      if (letter == 'E') return SenseEnemies(), 1;
      // The 0 lets ClassPowerMenu judge by the time taken: if no turn was used up, the menu closes
      // in the ordinary way instead of quietly.
      if (letter == 'M') return UseMentalPower(), 0;
      StopForUnknownPower("Unknown mindcrafter power invoked ('%c').", letter);
    case kBarbarian:
      if (letter == 'M') return MightyBlowAttack(), 1;
      if (letter == 'T') return TremendousBlowAttack(), 1;
      StopForUnknownPower("Unknown barbarian power invoked ('%c').", letter);
    case kDruid:
      if (letter == 'S') return SummonMajorAnimals(), 1;
      StopForUnknownPower("Unknown druid power invoked ('%c').", letter);
    case kNecromancer:
      if (letter == 'C') return GiveOrderToSlave(), 1;
      if (letter == 'T') return TurnUndead(), 1;
      if (letter == 'G') return AnimateGhuls(), 1;
      if (letter == 'W') return AnimateWraiths(), 1;
      StopForUnknownPower("Unknown necromancer power invoked ('%c').", letter);
    case kElementalist:
      if (letter == 'S') return SummonElemental(), 1;
      if (letter == 'U') return ElementalStorm(), 1;
      StopForUnknownPower("Unknown elementalist power invoked ('%c').", letter);
    case kBeastfighter:
      if (letter == 'S') return SummonBeasts(), 1;
      StopForUnknownPower("Unknown beastfighter power invoked ('%c').", letter);
    default: StopForUnsupportedClass(profession);
  }
}

}  // namespace varn
