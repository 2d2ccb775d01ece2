/*
 * Turns the choices left in the Game record by the creation steps into a playable first-level
 * character. CompleteNewCharacter drives the sequence: summary and story, start values, world and
 * kit, skills, potentials, experience table, talents, and last the name. Nearly all steps
 * communicate through Game, so their order is part of the logic: later ones read attributes,
 * skills and items that earlier ones wrote. If the name finally given already has a saved game,
 * that game is loaded in place of the new character. AskCharacterName also serves the menu's way
 * of loading a game.
 */
#include "session/new_character.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "character/age_clock.h"
#include "character/alignment.h"
#include "character/attributes.h"
#include "character/burden_hunger_speed.h"
#include "character/chaos_powers.h"
#include "character/experience.h"
#include "character/player_character.h"
#include "character/skills.h"
#include "character/starting_skills.h"
#include "character/status.h"
#include "character/talents.h"
#include "character/weapon_skills.h"
#include "data/item_kinds.h"
#include "state/command_ids.h"
#include "state/game_accessors.h"
#include "state/game_events.h"
#include "state/genders.h"
#include "state/item_states.h"
#include "state/level_change_words.h"
#include "core/configuration.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "core/text.h"
#include "data/shop_tables.h"
#include "items/alchemy.h"
#include "items/equipment.h"
#include "items/identification.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "magic/spellbooks.h"
#include "magic/spells.h"
#include "records/challenge_game.h"
#include "records/ghosts.h"
#include "session/background_story.h"
#include "session/character_creation.h"
#include "session/game_counter.h"
#include "state/game_modes.h"
#include "session/game_options.h"
#include "state/game_state.h"
#include "session/main_menu.h"
#include "session/prologue.h"
#include "session/saved_game_chooser.h"
#include "session/saved_games.h"
#include "session/starting_kit.h"
#include "town/quests.h"
#include "world/calendar.h"
#include "world/level_grid.h"
#include "world/walk_tracking.h"
#include "world/weather.h"
#include "world/world_layout.h"

namespace varn {

namespace {

// These are macros because the format strings below join them to neighbouring string literals,
// which a constant could not do.
#define YELLOW "\x03\xce"
#define GRAY "\x03\xc7"

constexpr int kStartRow = 4;
constexpr int kStartColumn = 1;
constexpr int kChallengeStartRow = 44;
constexpr int kWishingCharges = 42;
// Caps the rolled potentials and also ends the strength raise for an overloaded character.
constexpr int kHighestAttribute = 99;
// Tried from left to right until the character's creation talents are used up, so the order is the
// priority.
constexpr int kTutorialTalents[] = {11, 18, 83, 90, 47, 28, 22};

// What a race contributes at the start. The two regeneration values are intervals before
// attributes shorten them, so a smaller number means a shorter interval. The dice are indexed by
// attribute number and rolled on top of the base value; "1d2-1" can add nothing at all.
struct RaceStartValues {
  int hit_point_regeneration;
  int power_regeneration;
  int experience_base;
  std::array<const char*, kAttributeCount> potential_dice;
};

// clang-format off
constexpr std::array<RaceStartValues, kRaceCount> kRaceStartValues = {{
    {50, 50, 0,   {"2d4", "3d4", "3d4", "2d3", "2d5", "2d4", "1d3", "4d3", "1d3"}},    // Human
    {20, 100, 150, {"5d5", "2d3", "2d3", "2d3", "5d5", "1d2", "1d2-1", "2d3", "2d5"}}, // Troll
    {60, 40, 30,  {"2d3", "5d5", "2d4", "4d5", "2d3", "4d2", "5d4", "5d3", "3d4"}},    // High Elf
    {65, 25, 20,  {"2d2", "5d6", "2d3", "5d5", "2d2", "2d3", "5d5+5", "5d4", "4d4"}},  // Gray Elf
    {70, 30, 40,  {"2d2", "6d5", "2d4", "6d5", "1d4", "1d4", "3d5", "5d6", "4d4"}},    // Dark Elf
    {45, 90, 60,  {"4d4", "3d3", "5d4", "2d3", "5d5", "2d3", "2d3", "2d3", "2d3"}},    // Dwarf
    {48, 40, 0,   {"2d4", "5d3", "3d3", "4d3", "3d3", "4d2", "2d3", "5d5", "4d3"}},    // Gnome
    {50, 60, 0,   {"2d3", "4d3", "2d4", "5d5", "4d4", "3d4", "3d3", "2d4", "4d3"}},    // Hurthling
    {40, 55, 60,  {"4d4", "3d3", "5d2", "3d3", "5d4", "2d2", "1d2", "2d3", "2d3"}},    // Orc
    {30, 50, 80,  {"3d3", "3d3", "3d3", "4d3", "5d4", "2d3", "2d4", "2d3", "3d3"}},    // Drakeling
    {80, 15, 120, {"1d4", "6d6", "2d4", "4d7", "1d3", "2d2", "5d6+5", "6d6", "3d5"}},  // Mist Elf
    {35, 55, 10,  {"3d3", "3d4", "2d4", "5d5", "4d4", "1d4", "1d4", "2d4", "4d4"}},    // Ratling
}};

// What a profession contributes at the start. A larger power divisor means fewer power points:
// with Mana and Willpower both 16, a divisor of 1 gives 16 + 8 = 24 points, a divisor of 8 only 2
// + 1 = 3. The month adjustments may be negative.
struct ProfessionStartValues {
  int power_divisor;
  int experience_base;
  // The adjustment of the level-2 threshold by star-sign month.
  std::array<int, kStarSignCount> month_adjustment;
};

// Rows are found by class index alone, so their order must follow the class numbers. A row left
// out at the end would still compile, filled with zeros, and its power divisor of 0 would then be
// divided by in SetDerivedStartValues.
constexpr std::array<ProfessionStartValues, kPCClassCount> kProfessionStartValues = {{
    {5, 40,  {10, 20, 0, 5, 0, 40, 30, 0, 20, 0, 15, 5}},     // Fighter
    {3, 60,  {10, 20, 0, 10, 0, 40, 30, 0, 20, 5, 15, 5}},    // Paladin
    {4, 60,  {10, 20, 0, 5, 0, 40, 30, 5, 20, 0, 15, 5}},     // Ranger
    {4, 25,  {10, 20, 0, 5, 0, 30, 30, 0, 20, 0, 15, 5}},     // Thief
    {4, 35,  {10, 20, 0, 5, 0, 30, 30, 0, 20, 0, 15, 5}},     // Assassin
    {1, 5,   {5, 40, 30, 5, 40, 10, 30, 0, 40, 0, 25, 15}},   // Wizard
    {1, 5,   {5, 40, 30, 5, 40, 10, 30, 0, 40, 10, 25, 15}},  // Priest
    {2, 10,  {10, 30, 10, 5, 15, 20, 30, 0, 30, 0, 15, 5}},   // Bard
    {3, 60,  {25, 20, 0, 5, 0, 20, 30, 0, 30, 0, 20, 5}},     // Monk
    {2, 0,   {10, 20, 0, 5, 0, 10, 20, 0, 20, 10, 10, 5}},    // Healer
    {2, 25,  {10, 20, 0, 5, 0, 30, 30, 0, 20, 0, 15, 5}},     // Weaponsmith
    {4, 20,  {20, 20, 0, 5, 0, 30, 30, 0, 20, 0, 20, 5}},     // Archer
    {4, 5,   {5, 20, 0, 5, 0, 10, 20, 0, 20, 0, 10, 5}},      // Merchant
    {4, 0,   {5, 20, 0, 5, 0, 10, 20, 0, 20, 0, 10, 5}},      // Farmer
    {2, 20,  {5, 20, -5, 5, 10, -30, 20, 10, 30, 0, 30, 40}}, // Mindcrafter
    {8, 150, {15, 20, 0, 5, 0, 60, 50, 0, 20, 0, 15, 5}},     // Barbarian
    {1, 30,  {5, 20, 20, 5, 40, 10, 20, 0, 40, 0, 25, 15}},   // Druid
    {1, 20,  {5, 40, 20, 5, 40, 10, 20, 0, 40, 0, 25, 15}},   // Necromancer
    {1, 20,  {5, 30, 10, 5, 50, 10, 20, 0, 40, 0, 25, 15}},   // Elementalist
    {5, 40,  {20, 20, 0, 5, 0, 40, 30, 0, 30, 0, 15, 5}},     // Beastfighter
    {3, 70,  {10, 20, 0, 5, 0, 40, 30, 0, 20, 0, 15, 5}},     // Chaos Knight
    {5, 60,  {10, 20, 0, 5, 0, 40, 30, 0, 20, 0, 15, 5}},     // Duelist
}};
// clang-format on

const RaceStartValues& RaceValues() {
  // A race number outside the table falls back to the nearest row instead of reading past the
  // array; ProfessionValues does the same for the class.
  return kRaceStartValues[std::clamp<int>(Game.Identity.race, 0, kRaceCount - 1)];
}
const ProfessionStartValues& ProfessionValues() {
  return kProfessionStartValues[std::clamp<int>(Game.Identity.classIndex, 0, kPCClassCount - 1)];
}
// At this setting a character starts with 10 more power points and a hit point bonus of 10, and
// each potential is 2 higher before the cap.
bool HasEasyStart() { return Game.GameOptions[kGameOptionLuck] == 2; }

// ---- The summary ------------------------------------------------------------------

void ShowSummary() {
  ClearScreen();
  MoveCursor(0, 0);
  const int sign = PCStarSign();
  const bool sign_by_fate = StepDecidedFlag[kStarSignStep] == kStepDecidedWithoutAsking;
  std::string born;
  // A player who picked the star sign knows it already, so the month is left out and the sentence
  // runs straight on as "You are born to be a". A tutorial game with a picked sign names the month
  // but omits the aspects and effects.
  if (sign_by_fate || IsTutorialGame() || IsChallengeGame()) {
    std::string aspects;
    if (sign_by_fate || IsChallengeGame()) {
      aspects = Format("(Aspects: %s. Game effects: %s) ", StarSignAspects(sign).c_str(),
                       StarSignEffects(sign).c_str());
    }
    born = Format("in the month of the " YELLOW "%s" GRAY " %s", MonthName(sign).c_str(),
                  aspects.c_str());
  }
  const std::string sentence =
      Format("You are born %sto be a " YELLOW "%s %s" GRAY ".", born.c_str(),
             GenderWord(Game.Identity.gender).c_str(), RaceName(Race()).c_str());
  // The sentence goes in as an argument, not as the format, so a percent sign in any of its words
  // is not taken for a conversion.
  PrintScreenText("\t%s", sentence.c_str());
}

// ---- InitializeNewCharacter --------------------------------------------------------

// The start values of the game's words that are neither 0 nor -1, in the
// game's order (the draws among them included).
void SetStartWords() {
  Game.CurrentLevelRow = static_cast<int16_t>(IsChallengeGame() ? kChallengeStartRow : kStartRow);
  Game.CurrentLevelColumn = kStartColumn;
  if (IsChallengeGame()) Game.InfiniteDungeonDepth = 1;
  Game.PCBaseSpeedWord = 100;
  Game.Misc.capacityBase = 1000;
  Game.Misc.tactic = 3;
  SetMoreMode(1);
  Game.AutoPickupSwitch = 1;
  Game.LastCommand = kNoCommand;
  PCWalk().WalkCommand = kNoCommand;
  Game.ListedOrcNameCursor = Random(88);
  Game.PCUpkeepTimer = Random(10) + 5;
  Quests().DragonRewardCountdown = -1;
  Game.ShopCodeWord = Random(100);
  Game.ShopkeeperNameSeed = Random(kShopkeeperNameCount);
  Game.PCExerciseCountdown = Random(1000) + 1000;
  Game.AttunementCounter = 250;
  Game.QuestCodeWord = 1000;
  Game.StatueCodeWord = kStatueCodeWordAtCreation;
  Game.NPCCodeWord = 7;
  Game.EruptionCounter = 10;
  Game.HungerCodeWord = 3;
  Game.ScoreCodeByte = 255;
  Game.NPCScoreByte = 255;
  Game.AreaLeavingByte = 255;
  Game.SummoningTrapWord = -4;
  Game.FirstKillType = -1;
  Game.DynamicDisplayOption = 1;
  Game.NPCStartFlag = 1;
  Game.ItemStartFlag = 1;
  Game.TeleportStartFlag = 1;
  // The second draw happens only for a Dwarf whose first draw failed, so the number of draws taken
  // here varies between characters. Both flag words below depend on this one result and must stay
  // in step.
  const bool marked = Random(6) == 0 || (Race() == kDwarf && Random(3) == 0);
  Game.NPCFlagWord = marked ? 0x2 : 0;
  Game.PCDeedsFlags = marked ? kDeedShieldRewardOpen : 0;
  Game.RememberedDayPhase = -1;
  Game.FavorGainMark = 300;
  Game.SkillTrainingCountdown = kSkillTrainingCountdownStart;
  Game.BodyArmorWorn = 1;
}

// The option's interval in turns, within the range its editor keeps to.
int AutoSaveIntervalFromOption() { return OptionNumber("Auto_Save_Interval"); }

// The race sets the alignment first, then the profession shifts or replaces it. A Troll
// Necromancer gets -2000 - 1500 = -3500 and an Orc Healer -2000 + 1000 = -1000, while a Druid ends
// at 0 and a Chaos Knight at -10000 whatever the race.
void SetStartingAlignment() {
  int alignment = 0;
  switch (Race()) {
    case kTroll:
    case kDarkElf:
    case kOrc:
      alignment = -2000;
      break;
    case kHighElf:
    case kDwarf:
    case kHurthling:
      alignment = 2000;
      break;
    default:
      break;
  }
  switch (Profession()) {
    case kNecromancer:
      alignment -= 1500;
      break;
    case kDruid:
      alignment = 0;
      break;
    case kHealer:
      alignment += 1000;
      break;
    case kChaosKnight:
      alignment = -10000;
      break;
    default:
      break;
  }
  Game.Misc.alignment = alignment;
  // Favour is cleared for every god before one entry is filled, so the character starts in favour
  // with a single alignment group. The alignment is stored above before its group is asked for.
  for (int64_t& favour : Game.Misc.GodFavor) favour = 0;
  const int profession = Profession();
  const int64_t favour = profession == kDruid || profession == kPriest ? 1500
                         : profession == kPaladin                      ? 1200
                                                                       : 200;
  Game.Misc.GodFavor[GetPCAlignmentGroup()] = favour;
  // The floor starts as a copy of the favour just given, so this must follow both the clearing and
  // the single award.
  std::copy(std::begin(Game.Misc.GodFavor), std::end(Game.Misc.GodFavor),
            std::begin(Game.Misc.godFavourFloor));
}

// Stores -1 for any other profession, so the field is set for every new character. For a Merchant
// one roll picks the category: up to 2 potions, 3 to 5 scrolls, 6 or 7 wands, above that rings.
// The text is printed at once, and CompleteNewCharacter waits for a key afterwards so that it can
// be read.
void ChooseMerchantSpeciality() {
  Game.Misc.merchantSpecialty = -1;
  if (Profession() != kMerchant) return;
  PrintScreenText("\n___During your apprenticeship you specialized on ");
  const int roll = Random(10);
  if (roll <= 2) {
    PrintScreenText("magical potions.");
    Game.Misc.merchantSpecialty = kCategoryPotions;
  } else if (roll <= 5) {
    PrintScreenText("magical scrolls and maps.");
    Game.Misc.merchantSpecialty = kCategoryScrolls;
  } else if (roll <= 7) {
    PrintScreenText("enchanted wands and rods.");
    Game.Misc.merchantSpecialty = kCategoryWands;
  } else {
    PrintScreenText("enchanted rings.");
    Game.Misc.merchantSpecialty = kCategoryRings;
  }
}

// Power points and regeneration from the attributes after the age changes.
void SetDerivedStartValues() {
  const int divisor = ProfessionValues().power_divisor;
  // Each quotient is cut to a whole number before the sum. With a divisor of 4, Mana 15 and
  // Willpower 15 give 3 + 1 = 4 points, not the 5 that dividing the exact total would round down
  // to.
  const int power = GetPCAttribute(kMana) / divisor + GetPCAttribute(kWillpower) / (2 * divisor) +
                    (HasEasyStart() ? 10 : 0);
  Game.PowerPoints.powerPointBase = power;
  Game.PowerPoints.powerPoints = power;
  // Toughness shortens the interval by one for each full 8 points, and a Healer's is halved after
  // that. A Human Healer with Toughness 17 gets 50 - 2 = 48, then 24. The power interval below is
  // not halved.
  int hit_regeneration = RaceValues().hit_point_regeneration - GetPCAttribute(kToughness) / 8;
  if (Profession() == kHealer) hit_regeneration /= 2;
  Game.Vitals.hitPointRegenInterval = hit_regeneration;
  Game.Vitals.powerRegenInterval = RaceValues().power_regeneration - GetPCAttribute(kMana) / 8;
}

// ---- The rest of the completion ----------------------------------------------------

void GiveWandOfWishing() {
  std::unique_ptr<Item> wand = CreateItem(kWandOfWishing);
  wand->status = kBlessedStatus;
  wand->charges = kWishingCharges;
  wand->broken = 0;
  wand->known = 1;
  IdentifyItemType(kWandOfWishing);
  // The backpack takes over ownership here, so the wand's fields have to be set before this call
  // and the pointer must not be used after it.
  AddItemToBackpack(std::move(wand));
}

// Three ways to spend the creation talents: a tutorial game takes them from its fixed list, a
// challenge with the fixed talents rule takes them from its rolls, and any other game lets the
// player choose.
void GiveCreationTalents() {
  if (IsTutorialGame()) {
    int left = GetPCCreationTalentCount();
    for (int talent : kTutorialTalents) {
      if (left <= 0) break;
      if (!IsTalentAvailable(talent, "")) continue;
      GivePCTalent(talent);
      --left;
    }
  } else if (IsChallengeGame() && HasChallengeRule(kChallengeFixedTalentsRule)) {
    // The week's talents in turn; one not available gives way to the next
    // talent number that is.
    const ChallengeSetup& challenge = GetChallengeSetup();
    int entry = 0;
    for (int n = GetPCCreationTalentCount(); n > 0; --n) {
      // The double remainder brings a negative roll into range: with a count of 10, -3 stays -3
      // after the first remainder, becomes 7 after the addition and is still 7 after the second.
      // The entry index wraps round, so the rolls are reused if there are more talents than rolls.
      int talent = (challenge.rolls[entry] % kTalentCount + kTalentCount) % kTalentCount;
      entry = (entry + 1) % kChallengeRollCount;
      int tries = 0;
      while (!IsTalentAvailable(talent, "") && tries++ < kTalentCount) {
        talent = (talent + 1) % kTalentCount;
      }
      // The count passes kTalentCount only when a full circle of talent numbers found none
      // available; a talent found on the way leaves the loop before the counter moves again.
      // Without this stop an unavailable talent would be given.
      if (tries > kTalentCount) break;
      GivePCTalent(talent);
    }
  } else {
    ChooseCreationTalents();
  }
}

// Uses the machine's local date. CompleteNewCharacter grants an extra talent on this day if the
// game's talent option is on.
bool IsAugust22() {
  int second = 0, minute = 0, hour = 0, weekday = 0, day = 0, day_of_year = 0, month = 0, year = 0;
  GetLocalDateTime(second, minute, hour, weekday, day, day_of_year, month, year);
  return month == 8 && day == 22;
}

// A potential is the base value plus the race's dice, plus 2 with an easy start, capped at 99. A
// Human with a base of 14 in the first attribute rolls 2d4 and gets 16 to 22, or 18 to 24 with the
// easy start. ComputeExperienceTable reads the results, so this has to run before it.
void SetPotentials() {
  PCAttributeRecord& attributes = Game.Attributes;
  for (int a = 0; a < kAttributeCount; ++a) attributes.totalChange[a] = 0;
  for (int a = 0; a < kAttributeCount; ++a) {
    int potential = attributes.base[a] + RollDice(RaceValues().potential_dice[a]);
    if (HasEasyStart()) potential += 2;
    attributes.potential[a] = std::min(kHighestAttribute, potential);
  }
}

// The name-screen loop; returns when a name is accepted.
void AskTypedName() {
  // The prompt's position is kept so that every retry overwrites the same line. Only that line is
  // cleared at the top of the loop, which leaves the reason for the refusal visible below it while
  // the player types again.
  const int x = GetCursorX();
  const int y = GetCursorY();
  for (;;) {
    MoveCursor(x, y);
    ClearToEndOfLine();
    PrintScreenText("What is your name?_");
    SetCharacterName(ReadString(kLongestCharacterName, 0));
    SanitizeCharacterName();
    // Checked after sanitizing, because a typed name can vanish there: "..." becomes three blanks
    // and is then trimmed to nothing.
    if (Game.Identity.name[0] == '\0' && ConfigValueIs("Allow_Default_Names", "true")) {
      SetDefaultCharacterName();
    }
    const std::string name = Game.Identity.name;
    PrintScreenText("\n");
    ClearToEndOfLine();
    if (name.empty()) {
      PrintScreenText("\t_You are required to enter a name!");
    } else if (IsSaveBaseNameInUse(name)) {
      PrintScreenText("\t_The name '%s' is already in use. Try another name.", name.c_str());
    } else {
      return;
    }
    RefreshScreen();
  }
}

}  // namespace

// Returns an empty string for a race or gender outside the table, which keeps the lookup below
// within its bounds. SetDefaultCharacterName then leaves the name empty, and AskTypedName asks
// again.
std::string DefaultCharacterName() {
  const int race = Race();
  const int gender = Game.Identity.gender;
  if (race < 0 || race >= kRaceCount || gender < 0 || gender > kFemale) return std::string();
  return DefaultCharacterNameTable[race][gender];
}

void SetDefaultCharacterName() { SetCharacterName(DefaultCharacterName()); }

// The name comes from the option Name if that is set, otherwise from the saved game chooser or the
// typed prompt. The option wins over both, so no question is asked then. Only the typed prompt
// refuses a name already in use, which is why CompleteNewCharacter looks for a saved game
// afterwards. The outcome of a load is left in GameWasRestored, where LoadGameByName reads it.
void AskCharacterName(int load_if_exists, int choose_saved_game) {
  ClearScreen();
  MoveCursor(0, 0);
  PrintScreenText("\n\n\n\t");
  if (IsConfigValueSet("Name")) {
    SetCharacterName(ConfigValue("Name"));
    SanitizeCharacterName();
  } else if (choose_saved_game != 0) {
    ChooseSavedGame();
    SanitizeCharacterName();
  } else {
    AskTypedName();
  }
  NotifyGameEvent(kScreenClosedEvent);
  ClearScreen();
  if (load_if_exists != 0 && LoadCharacterIfSaved()) ClearScreen();
}

// Fills in the start values that do not depend on the world or the kit, so CompleteNewCharacter
// calls it before either is made. Within it, the age changes must come before the derived values,
// which are computed from the changed attributes.
void InitializeNewCharacter() {
  // The wizard has filled the record; what it set stays. A record of
  // questions that this creation did not ask belongs to no one.
  if (StepDecidedFlag[kAttributeStep] != kMethodQuestionBased) {
    Game.AttributeQuestions.questionsFlag = 0;
    Game.AttributeQuestions.questionCount = 0;
  }
  for (int a = 0; a < kAttributeCount; ++a) {
    if (Game.Attributes.base[a] <= 0) Game.Attributes.base[a] = 1;
  }
  SetStartWords();
  Game.ActiveGhostCount = 0;
  for (Ghost& ghost : Game.GhostTable) InitializeGhost(ghost);
  const std::string uncursed = ConfigValue("Uncursed_String");
  std::memset(Game.UncursedWord, 0, sizeof Game.UncursedWord);
  // At most one byte less than the field is copied into the cleared field, so a long option is cut
  // short and the word still ends in a zero.
  std::memcpy(Game.UncursedWord, uncursed.data(),
              std::min<size_t>(uncursed.size(), sizeof Game.UncursedWord - 1));
  // Uses Toughness as it stands before the age changes below; a value of 12 gives 1000 + 96 =
  // 1096. Moving this line after them would alter the starting nutrition.
  Game.Misc.nutrition = 1000 + 8 * GetPCAttribute(kToughness);
  if (Profession() == kMindcrafter) AddPCIntrinsics(kTeleportControl);
  IncrementGameCounter();
  Game.AutoSaveInterval = AutoSaveIntervalFromOption();
  SetStartingAlignment();
  const int category = GetPCAgeCategory();
  for (int a = 0; a < kAttributeCount; ++a) {
    ChangePCAttribute(a, SumAgeAttributeModifiers(a, category));
  }
  SetDerivedStartValues();
  ChooseMerchantSpeciality();
  RecomputeCorruptionThresholds();
  if (Profession() == kChaosKnight) GiveChaosKnightStartingCorruption();
  ResetWeather();
  RefreshScreen();
}

// Fills the table of experience thresholds, where entry 0 belongs to level 2 and entry i to level
// i + 2. A sum over race, profession, attributes and skills gives the first entry, each further
// entry grows from the one before, and the whole table is then scaled. Attributes, potentials and
// skills must be settled before the call; a skill first learned later, such as literacy, does not
// count.
void ComputeExperienceTable() {
  const int profession = Profession();
  const bool book_learner =
      profession == kWizard || profession == kNecromancer || profession == kElementalist;
  const bool faith_learner = profession == kPriest || profession == kDruid;
  int64_t sum = RaceValues().experience_base + ProfessionValues().experience_base;
  for (int a = 0; a < kAttributeCount; ++a) {
    const int value = GetPCAttribute(a);
    const int potential = Game.Attributes.potential[a];
    // High attributes make levels dearer and low key attributes make them cheaper. A Strength of
    // 18 with a potential of 24 adds 16 + 2, and 9 more for being above 15; a Strength of 7
    // subtracts 24 through the low-value rule. Values from 10 to 15 trigger neither extra rule.
    sum += 2 * std::max(0, value - 10);
    sum += (potential - value) / 3;
    if (a == kStrength || a == kToughness) {
      if (value > 15) sum += 3 * (value - 15);
      if (value <= 9) sum += 8 * (value - 10);
    }
    if (a == kLearning && book_learner) {
      if (value > 15) sum += 5 * (value - 15);
      if (value <= 9) sum += 10 * (value - 10);
    }
    if (a == kLearning && faith_learner) {
      if (value > 15) sum += 3 * (value - 15);
      if (value <= 9) sum += 8 * (value - 10);
    }
  }
  for (int skill = 0; skill < kSkillCount; ++skill) {
    if (GetPCSkill(skill) > 0) sum += GetSkillExperienceWeight(skill);
  }
  int64_t first = std::max<int64_t>(0, sum);
  // A third is taken off, then the month is added and 40 is the least result. A sum of 45 gives
  // 30, and with an adjustment of 0 that is raised to 40. The scalings come later, so a Human can
  // still end below the minimum: 40 - 5 = 35.
  first -= first / 3;
  const int sign = PCStarSign();
  if (sign >= 0 && sign < kStarSignCount) {
    first = std::max<int64_t>(0, first + ProfessionValues().month_adjustment[sign]);
  }
  first = std::max<int64_t>(40, first);

  uint32_t* table = Game.PCLevelThresholdTable;
  table[0] = static_cast<uint32_t>(std::min<int64_t>(first, UINT32_MAX));
  for (int i = 1; i < kLevelGainEntries; ++i) {
    const uint32_t c = table[i - 1];
    const int level = i + 2;
    // Levels 3 to 6 grow by fixed factors, later ones by the size of the previous entry. The sizes
    // are tested from the largest down, so each test needs only a lower bound and their order
    // matters. Starting from 100 the entries run 190, 361, 649, 1168, 2044. Above 1000000 the size
    // rules add a fraction instead of multiplying by a percentage, which keeps the intermediate
    // products small enough for 32 bits.
    uint32_t next = 0;
    if (level <= 4) {
      next = c * 19 / 10;
    } else if (level <= 6) {
      next = c * 18 / 10;
    } else if (c > 25000000) {
      next = c + c / 30;
    } else if (c > 20000000) {
      next = c + c / 25;
    } else if (c > 15000000) {
      next = c + c / 20;
    } else if (c > 9000000) {
      next = c + c / 15;
    } else if (c > 6000000) {
      next = c + c / 10;
    } else if (c > 3000000) {
      next = c + c / 7;
    } else if (c > 1000000) {
      next = c + c / 5;
    } else if (c > 100000) {
      next = c * 135 / 100;
    } else if (c > 50000) {
      next = c * 145 / 100;
    } else if (c > 10000) {
      next = c * 155 / 100;
    } else if (c > 5000) {
      next = c * 165 / 100;
    } else {
      next = c * 175 / 100;
    }
    table[i] = next;
  }

  // The scalings work in 64 bits and stop at the top of the table's words,
  // so that a slow race's last levels stay out of reach instead of wrapping
  // round to small numbers.
  auto scale = [&table](auto rule) {
    for (int i = 0; i < kLevelGainEntries; ++i) {
      const int64_t c = table[i];
      table[i] = static_cast<uint32_t>(std::clamp<int64_t>(rule(c), 0, UINT32_MAX));
    }
  };
  // The scalings run after the table is grown, so the growth steps were picked from unscaled
  // values. They also build on each other: a Human Paladin's 100 becomes 86, then 86 + 17 = 103,
  // and the Cup sign makes that 93.
  switch (Race()) {
    case kTroll:
      scale([](int64_t c) { return 2 * c + c / 2; });
      break;
    case kHuman:
      scale([](int64_t c) { return c - c / 7; });
      break;
    case kHurthling:
      scale([](int64_t c) { return c - c / 5; });
      break;
    case kGnome:
      scale([](int64_t c) { return c - c / 4; });
      break;
    default:
      break;
  }
  // A Priest counts here only as an Orc. A Troll who is a Merchant or Farmer falls through both
  // branches and gets no reduction.
  const bool hardy_profession = profession == kBarbarian || profession == kPaladin ||
                                profession == kRanger || profession == kMonk ||
                                (profession == kPriest && Race() == kOrc);
  if (hardy_profession) {
    scale([](int64_t c) { return c + c / 5; });
  } else if ((profession == kMerchant || profession == kFarmer) && Race() != kTroll) {
    scale([](int64_t c) { return c - c / 8; });
  }
  if (sign == kCupSign) scale([](int64_t c) { return c - c / 10; });
  // A tutorial game sets the omen to -1 and so never gets this reduction. CompleteNewCharacter has
  // to settle the omen before the table is computed.
  if (Game.BirthOmen == 0 || Game.BirthOmen == 1) scale([](int64_t c) { return c - c / 10; });
}

// Adds Strength one point at a time until the burden is gone. The limit on the base value ends the
// loop for a load that even 99 cannot carry, and fixed attributes are left alone.
void RaiseStrengthUntilUnburdened() {
  if (AttributesFixed != 0) return;
  while (GetPCBurdenLevel() > 0 && GetPCBaseAttribute(kStrength) < kHighestAttribute) {
    ChangePCAttribute(kStrength, 1);
  }
}

// Each point of Learning above 9 is worth 4 in the skill: 10 gives 4 and 18 gives 36. With 9 or
// less, or as a Barbarian or Beastfighter, nothing is learned here.
void LearnStartingLiteracy() {
  const int learning = GetPCAttribute(kLearning);
  if (learning <= 9 || Profession() == kBarbarian || Profession() == kBeastfighter) return;
  LearnPCSkill(kSkillLiteracy, (learning - 9) * 4);
}

// Needs the starting kit in place, as its weight decides how far Strength is raised. The current
// hit points are set last, so that the maximum is asked for only after Strength, the per-level
// gains and the bonus have their start values.
void InitializeStartingHitPoints() {
  RaiseStrengthUntilUnburdened();
  std::fill(std::begin(Game.Vitals.hitPointsPerLevel), std::end(Game.Vitals.hitPointsPerLevel), 0);
  Game.Vitals.hitPointBonus = HasEasyStart() ? 10 : 0;
  Game.Vitals.hitPoints = GetPCMaxHitPoints();
}

// Returns true on both ways out, even when a saved game failed to load. The real outcome is in
// GameSelectionState and GameWasRestored, so a caller must not take the result as proof that a
// game is ready.
bool CompleteNewCharacter() {
  ShowSummary();
  if (IsTutorialGame()) {
    Game.BirthOmen = -1;
  } else {
    DrawBirthOmen();
  }
  Game.Vitals.level = 1;
  Game.Vitals.hitPointDivisor = Race() == kMistElf ? 2 : 1;
  ComposeOriginStory();
  ComposeChildhoodStory();
  ComposeYouthStory();
  ComposeAdulthoodStory();
  ComposeDepartureStory();
  InitializeNewCharacter();
  // Becomes 1 only if every single step was decided without asking; one answered question is
  // enough to make it 0.
  Game.AllChoicesByFate = std::all_of(std::begin(StepDecidedFlag), std::end(StepDecidedFlag),
                                      [](int flag) { return flag == kStepDecidedWithoutAsking; })
                              ? 1
                              : 0;
  PressSpaceToContinue();

  BuildNewGameWorld();
  FirstSpellbookPending = 1;
  // The flag is raised only while the elementalist's spells and the kit are handed out, and has to
  // be lowered again before the steps that follow.
  CreatingStartingKit = 1;
  if (Profession() == kElementalist) GrantElementalistSpells();
  GiveStartingKit();
  CreatingStartingKit = 0;

  IdentifyStartingKit();
  SetStartingWeaponSkills();
  LearnStartingSpellbooks();
  InitializeStartingHitPoints();
  ApplyStarSignAtCreation();
  InitializePcSkills();
  AdjustWeaponSkillsForCharacter();
  // The potentials build on the base attributes and the table reads the potentials and skills, so
  // these two calls keep this order and stay behind the skill setup.
  SetPotentials();
  ComputeExperienceTable();
  ShuffleRecipes();
  const int profession = Profession();
  if (profession == kPaladin || profession == kWizard || profession == kPriest ||
      profession == kDruid || profession == kNecromancer) {
    SetSpellbookFrequencyForClass();
  }
  SelectGameArtifacts();
  if (Game.GameOptions[kGameOptionTalents] != 0 && IsAugust22()) {
    GivePCTalent(kBoonToTheFamilyTalent);
  }
  GiveCreationTalents();
  ApplyTalentStartingGold();
  LearnStartingLiteracy();
  if (IsExplorationGame()) GiveWandOfWishing();
  // Runs a second time because the talents' gold and the wand arrived after the first raise in
  // InitializeStartingHitPoints.
  RaiseStrengthUntilUnburdened();
  if (IsChallengeGame()) SetLcgMode(0);

  Game.CharacterCreationActive = 0;
  // Both arguments are 0, so the name is only asked for and nothing is loaded yet; the lookup
  // below deals with a name that has a save.
  AskCharacterName(0, 0);
  const std::string saved = Game.Identity.name[0] != '\0' ? FindCharacterSaveFile() : std::string();
  if (!saved.empty()) {
    // Only the option Name can bring a name whose game exists: that game is
    // played instead of the new character.
    RememberedFateStarSign = kNoStarSign;
    // Set before the load and tested after it: the load reports failure by leaving another value
    // here.
    GameWasRestored = 1;
    LoadSaveFolderGame(saved);
    // A game that could not be loaded leaves no game to play: the menu is
    // left all the same, so that the half-made character is swept away
    // with the rest of this game's state before the menu shows again.
    if (GameWasRestored != 1) GameSelectionState = 1;
    return true;
  }
  PressSpaceToContinue();
  ShowPrologue();
  // A customized game whose options show no difference is recorded as a roguelike game instead.
  if (IsCustomizedGame() && !GameOptionsDiffer(Game.GameOptions)) {
    Game.GameMode = kGameModeRoguelike;
  }
  RememberedFateStarSign = kNoStarSign;
  NotifyGameEvent(kNewCharacterReadyEvent);
  GameSelectionState = 0;
  return true;
}

}  // namespace varn
