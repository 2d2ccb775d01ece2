/*
 * Tells a story from the book, may bless the reader, and sets how long the book stays shut.
 * ReadTomeOfDonors chooses story and blessing by the book's status; the stories fill sentence
 * patterns from word lists, with hero names respelled by VaryHeroName. Readings and blessings
 * share Game.TomeRestTurns: a blessing adds its turns first, then the reading stretches and bounds
 * the sum and notes the turn in Game.TomeLastReadTurn. IsTomeOfDonorsResting compares both with
 * the turn counter; ReadTomeOfDonors does not ask it, so the caller has to check before reading.
 */
#include "magic/tome_of_legends.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>
#include <string>

#include "character/alignment.h"
#include "character/attributes.h"
#include "character/experience.h"
#include "character/hit_points.h"
#include "character/skills.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "core/message_line.h"
#include "core/random.h"
#include "data/hero_names.h"
#include "data/tome_story_words.h"
#include "items/identification.h"
#include "items/item_definition.h"
#include "state/item_record.h"
#include "monsters/monster_arrivals.h"
#include "state/game_state.h"
#include "state/item_states.h"

namespace varn {

namespace {

constexpr int kBlessingCount = 23;
constexpr int kShortestRest = 50;
constexpr int kLongestRest = 10000;

// A random entry of a word list.
std::string Pick(std::span<const std::string_view> words) {
  // The draw, 0 to size - 1, is used as the index, so the list must have at least one word.
  return std::string(words[static_cast<size_t>(Random(static_cast<int>(words.size())))]);
}

bool IsLowerVowel(char c) {
  // A y counts as a vowel here, so VaryHeroName leaves a y after another y alone and may double a
  // consonant that stands beside one.
  return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y';
}

bool IsLowerConsonant(char c) { return c >= 'a' && c <= 'z' && !IsLowerVowel(c); }

// Lengthens the rest the tome needs; a rest read from a file may already
// be near the limit of the word.
void LengthenTomeRest(int64_t turns) {
  // The sum is made in 64 bits and capped before it is narrowed. A wrapped, negative rest would
  // make IsTomeOfDonorsResting false at once.
  Game.TomeRestTurns = static_cast<int32_t>(
      std::min<int64_t>(Game.TomeRestTurns + turns, std::numeric_limits<int32_t>::max()));
  StatusRedrawFlags.all = 1;
}

// The rest of most blessings: n to 2n - 1 turns more.
void AddTomeRest(int n) { LengthenTomeRest(Random(n) + int64_t{n}); }

void GrantResistance(const char* message, uint32_t intrinsic) {
  PrintYouMessage("%s", message);
  AddPCIntrinsics(intrinsic);
  // 500 to 2499 turns more.
  LengthenTomeRest(500 + Random(2000));
}

void EndAilments() {
  PCStatusCounters& counters = Game.StatusCounters;
  counters.stun = 0;
  counters.slowness = 0;
  counters.sickness = 0;
  // The full view is asked for only when sight really returns; the other ailments do not change
  // what is drawn.
  if (counters.blindness != 0) {
    counters.blindness = 0;
    Game.StatusFlags.fullViewRequest = 1;
  }
  Game.Misc.poisonInterval = 0;
  Game.Misc.poisonDamage = 0;
}

void RaiseAttributes(std::initializer_list<int> attributes) {
  for (int attribute : attributes) ChangePCAttribute(attribute, 1);
}

}  // namespace

// ---- Heroes and stories ----------------------------------------------------------

// The tellers' habits: an apostrophe swallowed, an i for a y, a c for a
// hard k, another spelling of an f, a consonant lengthened between two
// vowels. Short words such as "of" and "the" are never touched.
std::string VaryHeroName(std::string_view stored) {
  // The tests look at the stored letters, not at the name being built, so one change never
  // triggers another. The first branch that fits takes the letter. In "Tarik" the r between two
  // vowels is doubled one time in eight, giving "Tarrik"; the k has no vowel after it and stays.
  std::string name;
  for (size_t i = 0; i < stored.size(); ++i) {
    const char c = stored[i];
    const char before = i > 0 ? stored[i - 1] : ' ';
    const char after = i + 1 < stored.size() ? stored[i + 1] : ' ';
    if (c == '\'') {
      // Tellers often swallow the break between two syllables.
      if (Random(2) != 0) name += c;
    } else if (c == 'y' && IsLowerConsonant(before)) {
      name += Random(4) == 0 ? 'i' : 'y';
    } else if ((c == 'k' || c == 'K') && (after == 'a' || after == 'o' || after == 'u')) {
      // One time in six the k becomes a c, with its case kept.
      name += Random(6) != 0 ? c : (c == 'k' ? 'c' : 'C');
    } else if (c == 'f' && IsLowerVowel(after) && Random(5) == 0) {
      // Only a small f before a vowel gets here, one time in five; each spelling therefore comes
      // up once in fifteen.
      static constexpr const char* kSpellings[] = {"ph", "ff", "v"};
      name += kSpellings[Random(3)];
    } else if ((c == 'l' || c == 'n' || c == 'r' || c == 's' || c == 't' || c == 'm') &&
               IsLowerVowel(before) && IsLowerVowel(after)) {
      name += c;
      if (Random(8) == 0) name += c;
    } else {
      name += c;
    }
  }
  // Nothing is left only when the stored name is empty or consists of apostrophes that were all
  // swallowed.
  return name.empty() ? "the Nameless" : name;
}

std::string RandomTomeHeroName() {
  return VaryHeroName(HeroNameTable[static_cast<size_t>(Random(kHeroNameCount))]);
}

// The random draws are made in the order of the sentence's gaps.
void TellTomeStoryOfTitle() {
  // Each pick has its own statement because C++ leaves the order in which call arguments are
  // evaluated open; picks inside the call could use up the random numbers in another order.
  const std::string kind = Pick(TitleStoryKindTable);
  const std::string hero = RandomTomeHeroName();
  const std::string fate = Pick(TitleStoryFateTable);
  const std::string villain = Pick(TitleStoryVillainTable);
  PrintYouMessage("read the %s of %s who was %s %s.", kind.c_str(), hero.c_str(), fate.c_str(),
                  villain.c_str());
}

void TellTomeStoryOfDeed() {
  const std::string kind = Pick(DeedStoryKindTable);
  const std::string hero = RandomTomeHeroName();
  const std::string deed = Pick(DeedStoryDeedTable);
  PrintYouMessage("read %s of %s who %s.", kind.c_str(), hero.c_str(), deed.c_str());
}

void TellTomeStoryOfBattle() {
  if (Random(2) == 0) {
    const std::string hero = RandomTomeHeroName();
    const std::string verb = Pick(BattleStoryVerbTable);
    const std::string foe = Pick(BattleStoryFoeAdjectiveTable);
    const std::string monsters = RandomChaoticMonsterName();
    const std::string place_adjective = Pick(BattleStoryPlaceAdjectiveTable);
    const std::string place = Pick(BattleStoryPlaceTable);
    PrintYouMessage("read about how %s %s the %s %s of the %s %s.", hero.c_str(), verb.c_str(),
                    foe.c_str(), monsters.c_str(), place_adjective.c_str(), place.c_str());
    return;
  }
  const std::string hero = RandomTomeHeroName();
  const std::string achievement = Pick(BattleStoryAchievementTable);
  const std::string place_adjective = Pick(BattleStoryPlaceAdjectiveTable);
  const std::string place = Pick(BattleStoryPlaceTable);
  const std::string land = Pick(BattleStoryLandTable);
  PrintYouMessage("read about how %s %s in the %s %s of %s.", hero.c_str(), achievement.c_str(),
                  place_adjective.c_str(), place.c_str(), land.c_str());
}

// ---- Blessings ---------------------------------------------------------------------

void GrantTomeBlessing(const Item* book) {
  // This comes before any draw or message. The caller still sets the new rest.
  if (GetPCAlignmentGroup() == kChaoticGroup) return;
  const bool blessed = book->status == kBlessedStatus;
  // The draw is 0 to 22, and the number of case labels is the weight: "feel blessed" has 5 chances
  // in 23, an attribute 3, refreshment 3, the others 1 each. Only 22 reaches the default, so a
  // larger count without new cases would favor the paralysis resistance.
  const int blessing = Random(kBlessingCount);
  switch (blessing) {
    case 0: {
      PrintYouMessage("feel well looked-upon by the Gods!");
      int64_t favor = 0;
      // Four draws of 0 to 499 add up to 0 to 1996, mostly near the middle.
      for (int i = 0; i < 4; ++i) favor += Random(500);
      AddPCGodFavor(favor);
      StatusRedrawFlags.all = 1;
      break;
    }
    case 1: case 2: case 3: case 4: case 5:
      PrintYouMessage("feel blessed!");
      AddPCBlessing(RollDice("100d10"));
      RemovePCIntrinsics(kCursed | kDoomed);
      // This blessing adds no rest, so it has to ask for the redraw that LengthenTomeRest requests
      // for others.
      StatusRedrawFlags.all = 1;
      break;
    case 6: case 7: case 8: {
      const int attribute = Random(kAttributeCount);
      // The messages for a blessed book follow those for an uncursed one, kAttributeCount entries
      // further on.
      PrintMessage("%s.", AttributeChangeMessage(blessed ? kAttributeCount + attribute : attribute));
      const int gain = blessed ? 2 + Random(3) : 1;
      RaisePCAttributePotential(attribute, gain);
      ChangePCAttribute(attribute, gain);
      AddTomeRest(1000);
      break;
    }
    case 9: {
      // At level 20 an uncursed book gives 6 + 2 = 8 dice, a blessed one 6 + 10 = 16.
      const int dice = Game.Vitals.level / 3 + (blessed ? 10 : 2);
      // The larger of the two maxima grows; on a tie it is the power points.
      if (GetPCMaxPowerPoints() < GetPCMaxHitPoints()) {
        PrintYouMessage("feel greatly hardened by the forces of Life!");
        const int gain = RollDice("%dd3", dice);
        AddPCBaseHitPoints(gain);
        ChangePCHitPoints(gain, kHitPointsByHealing);
      } else {
        PrintYouMessage("feel infused with magical might!");
        const int gain = RollDice("%dd4", dice);
        AddPCBaseMaxPowerPoints(gain);
        AddPCPowerPoints(gain);
      }
      AddTomeRest(5000);
      break;
    }
    case 10: case 11: case 12:
      PrintYouMessage("feel refreshed!");
      // The bonus is for a PC who was already at full strength, so the test must come before the
      // points are restored; afterwards it would hold for everyone.
      if (Game.Vitals.hitPoints >= GetPCMaxHitPoints() &&
          GetPCPowerPoints() >= GetPCMaxPowerPoints()) {
        RaiseAttributes({kWillpower, kToughness});
      }
      SetPCPowerPoints(GetPCMaxPowerPoints());
      SetPCHitPoints(GetPCMaxHitPoints(), kHitPointsByHealing);
      EndAilments();
      StatusRedrawFlags.all = 1;
      break;
    case 13:
      PrintYouMessage("feel much sharper after reading this.");
      Game.PCBaseSpeedWord += Random(5) + 1;
      AddTomeRest(1000);
      break;
    case 14:
      PrintYouMessage("learn a lot!");
      // The product is made in 64 bits: 20000 experience at level 10.
      GainPCExperience(int64_t{2000} * Game.Vitals.level);
      ChangePCAttribute(kLearning, 2);
      AddTomeRest(6000);
      break;
    case 15:
      GrantResistance("suddenly feel well prepared for being eaten alive!", kAcidResistance);
      break;
    case 16: {
      PrintYouMessage("feel well-educated by this.");
      // The count is taken once, and skills are numbered from 0. Each skill gets its own draw: 20
      // to 29 marks from a blessed book, 5 to 9 otherwise.
      const int learned = CountLearnedPCSkills();
      for (int n = 0; n < learned; ++n) {
        AddPCSkillMarks(GetNthLearnedSkill(n), blessed ? 20 + Random(10) : 5 + Random(5));
      }
      AddTomeRest(1000);
      break;
    }
    case 17:
      PrintYouMessage("feel bolder!");
      RaiseAttributes({kStrength, kWillpower, kCharisma});
      AddTomeRest(3000);
      break;
    case 18:
      GrantResistance("suddenly feel well prepared for hot fights!", kFireResistance);
      break;
    case 19:
      GrantResistance("suddenly feel well prepared for chaotic fights!", kConfusionResistance);
      break;
    case 20:
      GrantResistance("suddenly feel well prepared for not getting cold feet!", kColdResistance);
      break;
    case 21:
      GrantResistance("suddenly feel well prepared for particularly close encounters!",
                      kDeathRayResistance);
      break;
    default:
      GrantResistance("suddenly feel well prepared for remaining unphased!", kParalysisResistance);
      break;
  }
}

// ---- Reading -----------------------------------------------------------------------

bool IsTomeOfDonorsResting() {
  // Read on turn 1000 with a rest of 150, the tome rests through turn 1149 and opens on 1150. With
  // a rest of 0 it is ready at once.
  return int64_t{Game.Vitals.turnCounter} - Game.TomeLastReadTurn < Game.TomeRestTurns;
}

void ReadTomeOfDonors(Item* book, int legible) {
  // The ruined libram returns before the stories and the rest, so it neither blesses nor delays
  // the tome.
  if (legible == 0) {
    PrintMessage(
        "This enormous libram seems to have contained stories about many famous heroes and "
        "heroines of Redizizi. Sadly time and the teeth of vile creatures seem to have taken its "
        "toll so that nowadays the former content is no longer legible.");
    IdentifyItem(book);
    book->known = 1;
    return;
  }
  // The introduction is told while the kind is still unknown; identifying the book comes after the
  // last of its messages.
  if (!IsItemTypeKnown(book->id)) {
    PrintYouMessage("seem to have discovered the legendary tome of donors.");
    ForceMoreNow();
    PrintMessage(
        "This tome is said to collect the legends of all Radodezev heroes that donated their "
        "blood, souls and lives in order to ward off past incursions of Chaos.");
    ForceMoreNow();
    PrintMessage("Some succeeded, others failed, but they all have become legends.");
    ForceMoreNow();
    PrintYouMessage("start paging through the tome and discover a story...");
    ForceMoreNow();
    IdentifyItem(book);
    book->known = 1;
  }
  // A cursed book tells a story without a blessing, but the rest below applies to it too.
  if (book->status == kCursedStatus) {
    TellTomeStoryOfTitle();
  } else if (book->status == kBlessedStatus) {
    TellTomeStoryOfBattle();
    GrantTomeBlessing(book);
  } else {
    TellTomeStoryOfDeed();
    GrantTomeBlessing(book);
  }
  // Every reading lengthens the next rest. A rest beyond the longest can
  // only end at the longest.
  Game.TomeLastReadTurn = Game.Vitals.turnCounter;
  // A rest of 200 becomes 200 to 399, then 250 to 548. Turns just added by a blessing are
  // stretched along with it. The cap comes first so that the sums stay below 20150, and a rest of
  // 0 skips the draw, which needs a positive bound.
  int rest = std::min(Game.TomeRestTurns, kLongestRest);
  if (rest > 0) rest += Random(rest);
  rest += Random(100) + 50;
  Game.TomeRestTurns = std::clamp(rest, kShortestRest, kLongestRest);
}

}  // namespace varn
