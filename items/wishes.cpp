/*
 * Turns a line of free text into a granted wish. MakeWish hands the text to InterpretWish at
 * falling thresholds until an attempt grants something or sets wish_spent. InterpretWish lets the
 * Match functions compete over one WishMatch, keywords first and skills last, and then calls the
 * grant function that fits the winner. Grant functions return 1 for granted and 0 for not. A 0
 * without wish_spent sends MakeWish on to the next looser threshold, so a refusal meant to be
 * final has to set the flag as well.
 */
#include "items/wishes.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "character/alignment.h"
#include "character/burden_hunger_speed.h"
#include "character/attributes.h"
#include "character/experience.h"
#include "character/hit_points.h"
#include "character/player_character.h"
#include "character/skill_advancement.h"
#include "character/skills.h"
#include "character/squares_light.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "character/weapon_skills.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/item_kinds.h"
#include "data/item_table.h"
#include "data/monster_kinds.h"
#include "data/monster_table.h"
#include "data/skill_table.h"
#include "data/special_wish_table.h"
#include "data/spell_table.h"
#include "items/equipment.h"
#include "items/identification.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "state/item_flags.h"
#include "items/item_list.h"
#include "magic/spellbooks.h"
#include "magic/spells.h"
#include "monsters/boss_monsters.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_experience.h"
#include "monsters/monster_kind_predicates.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_speech.h"
#include "monsters/special_effects.h"
#include "state/game_state.h"
#include "state/item_states.h"
#include "town/religion.h"
#include "world/level_grid.h"
#include "state/tile_codes.h"
#include "world/view.h"

namespace varn {

namespace {

constexpr int kWishLength = 55;
constexpr uint32_t kActivatableKindFlag = 0x4000;
constexpr uint32_t kNoWishMonsterFlag = 0x40000000;
constexpr int kOneHandedWeapons = 9;

// Tells InterpretWish which grant function to call and how to read WishMatch::number: as a keyword
// index, a monster or item kind, a spell or a skill.
enum MatchKind {
  kMatchSpecial = 0,
  kMatchMonster = 1,
  kMatchItems = 2,
  kMatchItem = 3,
  kMatchUnknownItems = 4,
  kMatchUnknownItem = 5,
  kMatchSpellbooks = 6,
  kMatchSpellbook = 7,
  kMatchSpellbookLook = 8,
  kMatchSkill = 9,
};

// MakeWish is the one place that clears this. An InterpretWish called directly leaves an earlier
// value standing.
bool wish_spent = false;

// Indexed by attribute number, which GrantSpecialWish gets as keyword index minus 3. Keyword 5 is
// attribute 2 and rolls 1d6+2, a gain of 3 to 8.
const char* const kAttributeGainDice[] = {"1d4+1", "2d3", "1d6+2", "2d2+1", "1d4+1",
                                          "3d3",   "4d2", "1d4+1", "2d3"};

// The words of the text, split at blanks.
std::vector<std::string> SplitWords(const std::string& text) {
  std::vector<std::string> words;
  size_t at = 0;
  while (at < text.size()) {
    const size_t start = text.find_first_not_of(' ', at);
    if (start == std::string::npos) break;
    const size_t end = text.find(' ', start);
    words.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    at = end == std::string::npos ? text.size() : end;
  }
  return words;
}

void MumbleVoice(const char* text) { DivineVoiceSays("A voice in your mind mumbles", "%s", text); }

std::string Lower(std::string text) {
  // std::tolower is undefined for negative values other than EOF, so each character passes through
  // unsigned char first.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The best similarity of the text to the name and to each of the others.
int BestSimilarity(const std::string& text, const std::string& name,
                   const std::vector<std::string>& others) {
  int best = StringSimilarity(text, name);
  for (const std::string& other : others) best = std::max(best, StringSimilarity(text, other));
  return best;
}

// The running winner of one attempt. While kind is -1 nothing has matched, and InterpretWish
// grants nothing.
struct WishMatch {
  int best = 0;
  int kind = -1;
  int number = -1;

  void Take(int similarity, int match_kind, int match_number) {
    best = similarity;
    kind = match_kind;
    number = match_number;
  }
};

void MatchKeywords(const std::string& text, int threshold, WishMatch* match) {
  for (int index = 0; index < kSpecialWishCount; ++index) {
    const int s = StringSimilarity(text, SpecialWishTable[index]);
    if (s >= threshold && s > match->best) match->Take(s, kMatchSpecial, index);
  }
}

void MatchMonsters(const std::string& text, int threshold, WishMatch* match) {
  for (int type = 0; type < kMonsterKindCount; ++type) {
    const int n = StringSimilarity(text, GetMonsterTypeName(type));
    const int p = StringSimilarity(text, GetMonsterTypePlural(type));
    // Unlike the other passes, this one accepts a tie: a monster displaces an equally similar
    // keyword, and among equal monsters the last in the table wins. Storing the larger similarity
    // keeps best from falling: with best 80, n 85 and p 60 it becomes 85.
    if ((n >= threshold || p >= threshold) && (n >= match->best || p >= match->best)) {
      match->Take(std::max(n, p), kMatchMonster, type);
    }
  }
}

// Runs first over the real names and their synonyms, then over the unidentified appearances. A tie
// does not displace the earlier find, so a match by real name holds against an equally similar
// appearance.
void MatchItems(const std::string& text, int threshold, bool identified, WishMatch* match) {
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    int p = 0;
    int n = 0;
    if (identified) {
      const bool synonyms = SynonymCountOfType(kind) > 0;
      p = BestSimilarity(text, ItemTypePlural(kind),
                         synonyms ? SynonymPluralsOfType(kind) : std::vector<std::string>{});
      n = BestSimilarity(text, ItemTypeName(kind),
                         synonyms ? SynonymNamesOfType(kind) : std::vector<std::string>{});
    } else {
      p = StringSimilarity(text, UnidentifiedPluralOfType(kind));
      n = StringSimilarity(text, UnidentifiedNameOfType(kind));
    }
    // The singular is tried only when the plural does not qualify. In the pass at 100, a text that
    // fully matches just the singular fails the first test and asks for one item; if both forms
    // reach 100, the plural counts.
    if (p >= threshold && p > match->best) {
      match->Take(p, identified ? kMatchItems : kMatchUnknownItems, kind);
    } else if (n >= threshold && n > match->best) {
      match->Take(n, identified ? kMatchItem : kMatchUnknownItem, kind);
    }
  }
}

// "spellbook of <spell>" or "spellbooks of <spell>". The words are looked
// up only when the text has them: a short wish reads nothing past its end.
void MatchSpellbookNames(const std::string& text, int threshold, WishMatch* match) {
  const std::vector<std::string> words = SplitWords(text);
  if (words.size() < 3) return;
  const std::string first = Lower(words[0]);
  if ((first != "spellbook" && first != "spellbooks") || Lower(words[1]) != "of") return;
  // The search starts behind the first word and uses the second as typed, not its lowered copy. In
  // "Spellbook of Fire Bolt" it finds position 10, and the trimmed rest is "Fire Bolt". Only this
  // rest is compared, so the leading words do not distort the similarity.
  const size_t of = text.find(words[1], text.find(words[0]) + words[0].size());
  const std::string rest = TrimBlanks(text.substr(of + words[1].size()));
  for (int spell = 0; spell < kSpellCount; ++spell) {
    const int s = StringSimilarity(rest, SpellName(spell));
    if (s >= threshold && s > match->best) {
      match->Take(s, first == "spellbook" ? kMatchSpellbook : kMatchSpellbooks, spell);
    }
  }
}

void MatchSpellbookLooks(const std::string& text, int threshold, WishMatch* match) {
  for (int spell = 0; spell < kSpellCount; ++spell) {
    const int s = StringSimilarity(text, SpellbookAppearance(spell));
    if (s >= threshold && s > match->best) match->Take(s, kMatchSpellbookLook, spell);
  }
}

void MatchSkills(const std::string& text, int threshold, WishMatch* match) {
  for (int skill = 0; skill < kSkillCount; ++skill) {
    const int s = StringSimilarity(text, SkillName(skill));
    if (s >= threshold && s > match->best) match->Take(s, kMatchSkill, skill);
  }
}

bool FreeSquareNearPC(int* x, int* y) {
  int blocked = 0;
  return FindFreeSquareNearPC(x, y, &blocked);
}

// Returns 0 before anything is said or created when the level is icy or no square is free. Once
// the voice has spoken the wish counts as granted, even if no monster could be created.
int GrantFriend() {
  int x = -1;
  int y = -1;
  if (CurrentLevelKind() == kLevelKindIcy || !FreeSquareNearPC(&x, &y)) return 0;
  PrintQuotingMessage("A telepathic voice sounds in your head: \"Thou shalt have a friend!\".");
  // Boss selection is off just for the random choice, so the two calls must stay paired around it.
  DisableBossSelection();
  Monster* friend_monster = CreateRandomMonster(GetDungeonLevel() + 10);
  EnableBossSelection();
  if (friend_monster == nullptr) return 1;
  friend_monster->attitude = kAttitudeCompanion;
  RaiseMonsterLevels(friend_monster, 10);
  friend_monster->max_hit_points += 40;
  friend_monster->hit_points = friend_monster->max_hit_points;
  friend_monster = PlaceMonster(x, y, friend_monster);
  if (friend_monster != nullptr && CanPCSeeMonster(friend_monster)) {
    PrintMessage("%s appears!", CapitalizeFirst(GetMonsterIndefiniteName(friend_monster)).c_str());
  }
  return 1;
}

// Empty hands together with a backpack free of weapons bring a weapon. Otherwise the help is a
// companion, unless no square near the PC is free; then the weapon comes after all.
int GrantHelp() {
  int x = -1;
  int y = -1;
  if ((!HandsAreEmpty() || !BackpackHasNoWeapon()) && FreeSquareNearPC(&x, &y)) {
    return GrantFriend();
  }
  std::unique_ptr<Item> weapon = CreateItem(RandomIdOfTypeForLevel(kOneHandedWeapons));
  weapon->status = 2;
  weapon->broken = 0;
  weapon->rusty = 0;
  // A modifier of zero or less is replaced, a positive one raised: -3 becomes 2 to 6, while 4
  // becomes 5 to 7. The damage modifier below works alike, with 3 to 9 as the replacement and 2 to
  // 4 as the increase.
  if (weapon->me_attack_mod <= 0) {
    weapon->me_attack_mod = RollDice(std::string("2d3"));
  } else {
    weapon->me_attack_mod += 1 + Random(3);
  }
  if (weapon->me_damage_mod <= 0) {
    weapon->me_damage_mod = RollDice(std::string("3d3"));
  } else {
    weapon->me_damage_mod += 2 + Random(3);
  }
  if (HandsAreEmpty()) {
    IdentifyItem(weapon.get());
    PutItemAtBodyPart(kRightHandPart, std::move(weapon));
    PrintMessage("Suddenly a weapon appears in your hand!");
  } else {
    AddItemToBackpack(std::move(weapon));
    PrintMessage("Your equipment suddenly feels heavier!");
  }
  return 1;
}

void GrantGold() {
  if (PCCanSeeSquare(Game.Vitals.x, Game.Vitals.y)) {
    PrintMessage("Suddenly gold pieces rain down upon you!");
  } else {
    PrintMessage("Many small but hard pieces rain down upon you!");
    if (!IsPCDeaf()) PrintYouMessage("hear the sound of tingling gold pieces!");
  }
  std::unique_ptr<Item> gold = CreateRewardItem(kGoldPiece);
  // At level 10 this is 25000 plus 10 to 1000 pieces. The cast makes the multiplication run in 64
  // bits.
  gold->pieces = RollDice(std::string("10d100")) + 2500 * static_cast<int64_t>(Game.Vitals.level);
  AddItemAt(Game.Vitals.x, Game.Vitals.y, std::move(gold));
}

// Sets the counters straight to 0, however high they stand. A new harmful counter has to be added
// here if the wish is to cure it.
void CurePC() {
  PrintYouMessage("feel refreshed.");
  Game.Misc.bleeding = 0;
  PCStatusCounters& counters = Game.StatusCounters;
  counters.blindness = 0;
  counters.stun = 0;
  counters.confusion = 0;
  counters.paralysis = 0;
  counters.sickness = 0;
  counters.deafness = 0;
  counters.muteness = 0;
  counters.sleep = 0;
  Game.Misc.poisonDamage = 0;
  Game.Misc.poisonInterval = 0;
  Game.Vitals.hitPoints = GetPCMaxHitPoints();
  StatusRedrawFlags.all = 1;
}

// Returns 0 only when no square near the PC is free; a dwarf that cannot be created still counts
// as granted.
int GrantZuza() {
  int x = -1;
  int y = -1;
  if (!FreeSquareNearPC(&x, &y)) return 0;
  Monster* dwarf = CreateMonster(kSmallDwarf);
  if (dwarf == nullptr) return 1;
  std::snprintf(dwarf->name, sizeof dwarf->name, "%s", "Zuza");
  dwarf->attitude = kAttitudePeaceful;
  dwarf->flags |= kMonsterOwnName;
  dwarf = PlaceMonster(x, y, dwarf);
  if (dwarf != nullptr && CanPCSeeMonster(dwarf)) PrintMessage("A strange little dwarf appears.");
  return 1;
}

void GrantDeath() {
  // Raises the magical age until natural and magical age together are one short of the maximum.
  // With a maximum of 100 and a natural age of 30 the limit is 69, and 30 + 69 = 99. A magical age
  // at or past the limit stays, so the wish never makes the PC younger.
  const int limit = Game.Misc.maximumAge - Game.Misc.naturalAge - 1;
  if (Game.Misc.magicalAge < limit) {
    Game.Misc.magicalAge = limit;
    MumbleVoice("Your wish shall be granted soon...");
  } else {
    MumbleVoice("Your wish shall be granted soon enough!");
  }
}

// Kinds a wish may not bring in number. CheckWishGreed asks only when it rolled more than one. The
// range test relies on the potions from kPotionOfStrength to kPotionOfMana being numbered in one
// block.
bool IsRestrictedKind(int kind) {
  switch (kind) {
    case kSwordOfSharpness: case kPotionOfGainAttributes: case 110: case kAmuletOfLifeSaving: case kAmuletOfResurrection: case 601: case kWhipOfTheSnake:
    case kSevenLeagueBoots:
      return true;
    default: break;
  }
  return (kind >= kPotionOfStrength && kind <= kPotionOfMana) || TypeHasKindFlag(kind, kActivatableKindFlag) != 0;
}

// What the wish grants in place of a kind it may not give.
int SubstituteKind(int kind) {
  // CheckWishGreed swaps the kind before its other tests, so artifact status, frequency and
  // restriction are those of the substitute.
  switch (kind) {
    case 162: return 164;
    case 318: return 169;
    case 661: return 214;
    case 625: return 669;
    case 694: case 695: return 363;
    default: return kind;
  }
}

void BoomingVoice(const char* text) { DivineVoiceSays("A voice in your mind booms", "%s", text); }

}  // namespace

bool IsWishSpent() { return wish_spent; }

int MakeWish(int arcane) {
  const std::string text = AskText(kWishLength, "Wish for something", "What do you wish for?");
  if (TrimBlanks(text).empty()) return 0;
  wish_spent = false;
  // A looser pass runs only after the stricter ones granted nothing. The flag is checked after
  // each refusal: a unique monster refused at 100 ends the wish instead of turning into something
  // similar at 75.
  for (int threshold : {100, 75, 50}) {
    if (InterpretWish(text, threshold, arcane) != 0) return 1;
    if (wish_spent) return 0;
  }
  return 0;
}

int InterpretWish(const std::string& text, int threshold, int arcane) {
  WishMatch match;
  // The passes share one match, so their order decides who wins a tie.
  MatchKeywords(text, threshold, &match);
  MatchMonsters(text, threshold, &match);
  MatchItems(text, threshold, true, &match);
  MatchItems(text, threshold, false, &match);
  MatchSpellbookNames(text, threshold, &match);
  MatchSpellbookLooks(text, threshold, &match);
  MatchSkills(text, threshold, &match);
  // Only an approximate match is announced, and before the grant, so that the player reads the
  // notice ahead of the result. A best of 0 means nothing reached the threshold.
  if (match.best != 100 && match.best != 0) {
    EndMessageLine();
    if (arcane != 0) {
      PrintMessage("You feel a strange flux of magic altering your needs.");
    } else {
      MumbleVoice("I guess I know what ye really mean...");
    }
  }
  int granted = 0;
  switch (match.kind) {
    case kMatchSpecial: granted = GrantSpecialWish(match.number); break;
    case kMatchMonster: granted = WishForMonster(match.number); break;
    case kMatchItems: granted = CheckWishGreed(match.number, 1, 1); break;
    case kMatchItem: granted = CheckWishGreed(match.number, 0, 1); break;
    case kMatchUnknownItems: granted = CheckWishGreed(match.number, 1, 0); break;
    case kMatchUnknownItem: granted = CheckWishGreed(match.number, 0, 0); break;
    case kMatchSpellbooks: granted = WishForSpellbook(match.number, 1, 1); break;
    case kMatchSpellbook: granted = WishForSpellbook(match.number, 0, 1); break;
    case kMatchSpellbookLook: granted = WishForSpellbook(match.number, 0, 0); break;
    case kMatchSkill: granted = WishForSkill(match.number); break;
    default: break;
  }
  StatusRedrawFlags.all = 1;
  EndMessageLine();
  return granted;
}

// The cases follow the order of SpecialWishTable, so a keyword inserted there shifts the numbers
// here. Mere answers such as 29 and 32 return 1 too, which keeps MakeWish from trying the same
// words again at a looser threshold.
int GrantSpecialWish(int index) {
  switch (index) {
    case 0: {
      PrintMessage("A surge of power ripples through your body!");
      const int gain = RollDice(std::string("10d4"));
      Game.PowerPoints.powerPointBase += gain;
      AddPCPowerPoints(gain);
      return 1;
    }
    case 1: case 12: case 18: GrantGold(); return 1;
    case 2: return GrantHelp();
    case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 10: case 11: {
      const int attribute = index - 3;
      if (index == 11) PrintYouMessage("hear Fate snickering...");
      ChangePCAttribute(attribute, RollDice(std::string(kAttributeGainDice[attribute])));
      PrintMessage("%s!", AttributeChangeMessage(attribute));
      return 1;
    }
    case 13: PrintYouMessage("hear Fate snickering..."); CurePC(); return 1;
    case 14: case 15: CurePC(); return 1;
    case 16: case 17: case 27:
      // Lifts nutrition to 5000 but never lowers it: 1200 becomes 5000, 7000 stays.
      SetPCNutrition(std::max(Game.Misc.nutrition, 5000));
      return 1;
    case 19: case 20: case 21: case 22: return GrantFriend();
    case 23:
      if (CarriesAnything()) {
        PrintYouMessage("now understand the function of all the items in your backpack.");
        IdentifyAllCarriedItems();
      } else {
        PrintYouMessage("waste this wish since you don't have any items in your backpack.");
      }
      return 1;
    case 24: case 25:
      PrintYouMessage("act faster!");
      ++Game.PCActionQuickness;
      Game.PCSpeedModifierWord += RollDice(std::string("20d20"));
      return 1;
    case 26: return GrantZuza();
    case 28: case 30: DivineVoiceSays("A voice booms", "%s", "*Thou shalt not mock the Creator*!"); return 1;
    case 29: MumbleVoice("Funny, very funny."); return 1;
    case 31:
      MumbleVoice("As you wish...");
      for (int skill = 0; skill < kWeaponSkillCount; ++skill) {
        // The attribute sets the number of dice, at least one, and each weapon skill gets its own
        // roll. A value of 12 rolls 12d10, 12 to 120 marks.
        AddWeaponSkillMarks(nullptr, skill,
                            RollDice(Format("%dd10", std::max(1, GetPCAttribute(kLearning)))));
      }
      return 1;
    case 32: MumbleVoice("We are feeling lonely, aren't we?"); return 1;
    case 33: {
      MumbleVoice("And light there be!");
      IlluminateAroundPC(100, 1, 0);
      std::unique_ptr<Item> wand = CreateRewardItem(kWandOfLight);
      wand->status = kBlessedStatus;
      wand->charges = 10;
      AddItemToBackpack(std::move(wand));
      return 1;
    }
    case 34: GrantDeath(); return 1;
    default: return 0;
  }
}

// Returns 1 whether the wished monster came, others came in its place, or only a message was
// shown. A unique kind and an icy level are final refusals. A missing free square returns 0 with
// wish_spent unset, so a looser attempt may follow.
int WishForMonster(int kind) {
  if (IsUniqueMonsterType(kind)) {
    PrintMessage("Nothing happens.");
    wish_spent = true;
    return 0;
  }
  if (CurrentLevelKind() == kLevelKindIcy) {
    PrintMessage("No effect.");
    wish_spent = true;
    return 0;
  }
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  // Picks the reply for the three lords below. For kEmperorMoloch it also decides the summoning:
  // 66 come while the count is 0, none afterwards.
  const bool killed = GetMonsterTypeDeathCount(kind) > 0;
  if (kind == kShopkeeper) {
    DivineVoiceSays("You hear a voice in your mind...", "Boys, get %s!", PCObjectPronoun().c_str());
    SummonMonsterGroup(x, y, RollDice(std::string("6d4")), kThug, 1, 0);
  } else if (kind == kEmperorMoloch) {
    if (!killed) {
      DivineVoiceSays("A voice in your head whispers hateful words", "%s",
                      "*You'll have to come!*\n\nMaybe my friends can get you moving!");
      SummonMonsterGroup(x, y, 66, kGreaterMoloch, 1, 0);
    } else {
      PrintMessage("The only response to your wish is a slow, menacing, rhythmic breath of a being "
                   "lurking somewhere... out to get and destroy your puny self.");
    }
  } else if (kind == kMinotaurEmperor) {
    VoiceSays("A voice in your head rasps hateful words", "%s",
              killed ? "*We shall avenge our lord!*"
                     : "*You'll have to come to visit me in my eternal abode!*\n\nMaybe my slaves "
                       "can get you moving!");
    SummonMonsterGroup(x, y, 12, kMinotaurKing, 1, 0);
  } else if (kind == kQuicklingBard) {
    if (!killed) {
      VoiceSays("A voice in your head giggles", "%s",
                "Nahfriendthiswayyouwontfindmeyoullhavetobemorepatient!\n\n"
                "Meetsomecompanionsofmineinthemeantime!");
    } else {
      VoiceSays("Many voices fill your head", "%s",
                "Weshallavengeourbelovedchampionofsoundandmusicandwillgetyou!");
    }
    SummonMonsterGroup(x, y, 13, kQuicklingLord, 1, 0);
  } else {
    int fx = -1;
    int fy = -1;
    if (!FreeSquareNearPC(&fx, &fy)) {
      PrintMessage("For some seconds a ghostly figure seems to appear but then it dissipates once more.");
      return 0;
    }
    Monster* monster = CreateMonster(kind);
    if (monster != nullptr) {
      if (kind == kCuteDog) monster->attitude = kAttitudeCompanion;
      // The flag is read from a created monster, so the monster is made first and deleted again if
      // it may not come. An underwater cave lifts the ban. The wish is spent either way.
      if (MonsterHasFlag(monster, kNoWishMonsterFlag) != 0 &&
          CurrentLevelKind() != kLevelKindUnderwaterCave) {
        DeleteMonster(&monster);
        PrintMessage("A tiny red herring appears for a few seconds...");
      } else {
        monster = PlaceMonster(fx, fy, monster);
        if (monster != nullptr && CanPCSeeMonster(monster)) {
          PrintMessage("Suddenly %s appears.", GetMonsterIndefiniteName(monster).c_str());
        }
      }
    }
  }
  wish_spent = true;
  return 1;
}

int CheckWishGreed(int kind, int several, int known) {
  kind = SubstituteKind(kind);
  if (IsArtifactType(kind) || FrequencyOfType(kind) == 0) {
    PrintMessage("Nothing happens.");
    wish_spent = true;
    return 0;
  }
  // Serves only to be priced below. What the PC receives is created afresh in the last loop.
  std::unique_ptr<Item> sample = CreateRewardItem(kind);
  // 2d2 gives 2 to 4. A singular wish starts at 1 and so never enters the restricted branch,
  // whatever the kind.
  int64_t n = several != 0 ? RollDice(std::string("2d2")) : 1;
  if (n > 1 && IsRestrictedKind(kind)) {
    EndMessageLine();
    PrintMessage("A voice in your mind booms...");
    EndMessageLine();
    if (kind >= kPotionOfStrength && kind <= kPotionOfMana) {
      // A roll of exactly 2 stands and earns 200 favor; 3 or 4 is cut to 2.
      if (n == 2) {
        BoomingVoice("*MODESTY BEFITS YOU!*");
        AddPCGodFavor(200);
      } else {
        BoomingVoice("*TWO* SHALL BE ENOUGH!");
      }
      n = 2;
    } else {
      BoomingVoice("*ONE* SHALL BE ENOUGH!");
      n = 1;
    }
  } else {
    bool reduced = false;
    // The limit grows with the god's favor: at level 2 it is 350. Each step takes one piece from
    // the sample and one from n, and the last piece is never taken.
    while (ItemValue(sample.get()) > 150 + 100 * GodFavorLevel() && sample->pieces >= 2) {
      --sample->pieces;
      --n;
      reduced = true;
    }
    if (reduced) BoomingVoice("*DONT'T ASK TOO MUCH AT ONCE!*");
  }
  sample.reset();
  // n can fall below 1 when the sample is a stack: a singular wish that lost three pieces stands
  // at -2. The lower bound still brings one item.
  for (int64_t i = 0; i < std::max<int64_t>(1, n); ++i) {
    std::unique_ptr<Item> item = CreateRewardItem(kind);
    // An item wished for by its appearance is marked known only if its kind is known already, and
    // it is not passed to IdentifyItem.
    if (known != 0 || IsItemTypeKnown(kind)) {
      item->known = 1;
      if (known != 0) IdentifyItem(item.get());
    }
    item->rusty = 0;
    item->broken = 0;
    if (kind == kPotionOfGainAttributes) item->status = kCursedStatus;
    AddItemToBackpack(std::move(item));
  }
  PrintMessage("Your equipment feels heavier.");
  return 1;
}

int WishForSpellbook(int spell, int several, int known) {
  // The wish spell is exchanged, so no book of it can come from here.
  if (spell == kSpellWish) spell = kSpellCalmMonster;
  std::unique_ptr<Item> book = CreateRewardItem(kSpellbook);
  book->special = spell;
  if (known != 0) IdentifyItem(book.get());
  // Several means two to four times the pieces of a new book. The loop that follows takes pieces
  // away while the stack is worth more than 50 plus 50 per favor level, 200 at level 3, but leaves
  // at least one.
  if (several != 0) book->pieces *= RollDice(std::string("2d2"));
  while (ItemValue(book.get()) > 50 + 50 * GodFavorLevel() && book->pieces >= 2) --book->pieces;
  AddItemToBackpack(std::move(book));
  PrintMessage("Your equipment feels heavier.");
  return 1;
}

// A skill at 0 or below is learned, one with a dice number up to 8 advances, and one beyond that
// gains points directly. From a value of 100 on nothing is granted, and the 0 lets MakeWish go on
// to a looser match.
int WishForSkill(int skill) {
  const std::string name = SkillName(skill);
  const int value = GetPCSkill(skill);
  if (value <= 0) {
    PrintYouMessage("suddenly know how to use the '%s' skill.", name.c_str());
    LearnPCSkill(skill, 20);
    return 1;
  }
  const int dice = GetSkillAdvancementDiceOfSkill(skill);
  if (dice <= 8 && value <= 99) {
    AdvanceSkill(skill);
    // Success is judged by the dice number before and after; if it did not rise, the wish counts
    // as not granted.
    if (GetSkillAdvancementDiceOfSkill(skill) <= dice) return 0;
    PrintYouMessage("now better understand the '%s' skill.", name.c_str());
    return 1;
  }
  if (value > 99) return 0;
  PrintYouMessage("now know more about the '%s' skill.", name.c_str());
  LearnPCSkill(skill, RollDice(std::string("10d6")));
  return 1;
}

}  // namespace varn
