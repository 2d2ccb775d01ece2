/*
 * Answers the player's questions about the PC and the game, changes settings in play, and handles
 * cleaning the PC and springing the trap underfoot. The commands read and write the global Game
 * directly, and show their results through info boxes, questions or the message line. A refused
 * cleaning or trap command clears Game.PCActionTookTime and returns before anything else is
 * changed, so the refusal costs no turn. Monster recall runs in three steps: the query is stored
 * in Game.RecallQueryText, matched to a monster kind, and then described.
 */
#include "commands/information_commands.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

#include "character/action_guard.h"
#include "character/alignment.h"
#include "character/attributes.h"
#include "character/burden_hunger_speed.h"
#include "character/player_character.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "commands/player_turn.h"
#include "core/colors.h"
#include "core/configuration.h"
#include "core/keymap.h"
#include "core/message_line.h"
#include "core/screen_text.h"
#include "core/settings_menus.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "items/equipment.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "monsters/companions.h"
#include "monsters/melee_values.h"
#include "monsters/monster.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_list.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_names.h"
#include "monsters/pc_defence.h"
#include "state/game_state.h"
#include "state/turn_flags.h"
#include "town/debts.h"
#include "town/dialogue.h"
#include "town/shop_watch.h"
#include "town/shops.h"
#include "world/calendar.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/traps.h"

namespace varn {

namespace {

// Bounds both the refusal at the top level and the number of levels listed by
// ShowRequiredExperience.
constexpr int kMostLevels = kMaxPCLevel;
// A similarity must exceed this to count as a match; a score of exactly 70 is rejected.
constexpr int kAlikeNames = 70;

constexpr std::array<const char*, 8> kSpacedDirectionNames = {
    "north", "north east", "east", "south east", "south", "south west", "west", "north west"};

// Indexed by the mode that SwitchMoreKeyCommand computes modulo 4, so the number of texts and that
// modulus have to change together.
constexpr std::array<const char*, 4> kMoreModeTexts = {
    "SPACE skips one '(more)' prompt.\nENTER skips all '(more)' prompts and speech bubbles.",
    "Any key skips one '(more)' prompt or speech bubble (for the latter if the key is not bound "
    "to other commands).\n\nENTER skips all '(more)' prompts and speech bubbles.",
    "SPACE skips one '(more)' prompt.\n\nENTER skips all '(more)' prompts and speech "
    "bubbles.\n\n'(more)' deactivated during monster actions.",
    "Any key skips one '(more)' prompt or speech bubble (for the latter if the key is not bound "
    "to other commands).\n\nENTER skips all '(more)' prompts and speech bubbles.\n\n'(more)' "
    "deactivated during monster actions.",
};

// SetDynamicDisplay clamps to the size of this table. A further entry also needs a key in the
// question of SwitchDynamicDisplayCommand and in its range check.
constexpr std::array<const char*, 5> kDynamicDisplayTexts = {
    "The dynamic display now shows the number of game turns that have passed.",
    "The dynamic display now shows the speed of your character.",
    "The dynamic display now shows the energy cost of your last action.",
    "The dynamic display now shows the amount of gold pieces your character is carrying.",
    "The dynamic display now shows the amount of ammunition your character has readied.",
};

// A number in yellow on the brown text of the experience screen.
std::string Yellow(const std::string& number) {
  // Ends by switching back to brown, so the words after the number need no colour code of their
  // own.
  return ColorCode(kYellow) + number + ColorCode(kBrown);
}

// Experience that level (2..50) needs.
int64_t LevelThreshold(int level) { return Game.PCLevelThresholdTable[level - 2]; }

// CleanEarsCommand has one message for both states; WipeFaceCommand tests them separately because
// its messages differ.
bool IsConfusedOrStunned() { return IsPCConfused() || IsPCStunned(); }

// The guard of the grooming commands: allowed on the wilderness map, blind,
// unseeing and in a pit; refused stunned, confused and in a web.
bool MayGroom() { return CheckActionPossible(0, 1, 1, 1, 0, 0, 1, 0) != 0; }

// Compares whole names without regard to case; a mere prefix does not match.
bool NamesMatch(const std::string& name, const std::string& query) {
  if (name.size() != query.size()) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    // The casts matter: std::tolower is undefined for a negative char, which a letter beyond ASCII
    // can be.
    if (std::tolower(static_cast<unsigned char>(name[i])) !=
        std::tolower(static_cast<unsigned char>(query[i]))) {
      return false;
    }
  }
  return true;
}

// The kind the query names: an exact name or plural first, then the first
// name, or else plural, that is much alike; -1 for none.
int FindRecalledKind(const std::string& query) {
  // The exact pass runs through all kinds before any similarity is tried, so an exact name late in
  // the table beats a similar one early in it.
  for (int kind = 0; kind < kMonsterKindCount; ++kind) {
    if (NamesMatch(GetMonsterTypeName(kind), query) ||
        NamesMatch(GetMonsterTypePlural(kind), query)) {
      return kind;
    }
  }
  // The lowest kind number above the limit wins, not the best score: if kind 5 scores 75 and kind
  // 9 scores 95, the result is 5.
  for (int kind = 0; kind < kMonsterKindCount; ++kind) {
    if (StringSimilarity(GetMonsterTypeName(kind), query) > kAlikeNames ||
        StringSimilarity(GetMonsterTypePlural(kind), query) > kAlikeNames) {
      return kind;
    }
  }
  return -1;
}

// Leaves its result in Game.RecallQueryText, where the caller reads it. A pending command aimed at
// a monster's square answers the question without a prompt.
void AskRecallQuery() {
  const QueuedCommand* pending = PendingCommand();
  // The map check has to come before GetMonsterAt. The PC's own square does not count as a target
  // and leads to the prompt.
  if (pending != nullptr && IsOnMap(pending->x, pending->y) &&
      (pending->x != Game.Vitals.x || pending->y != Game.Vitals.y)) {
    if (const Monster* monster = GetMonsterAt(pending->x, pending->y)) {
      const std::string name = GetMonsterTypeName(monster->type);
      std::snprintf(Game.RecallQueryText, sizeof Game.RecallQueryText, "%s", name.c_str());
      return;
    }
  }
  // One character of the buffer is reserved for the terminating zero.
  const int most = kRecallQueryTextSize - 1;
  std::string answer =
      Game.RecallQueryText[0] == '\0'
          ? AskText(most, "Monster memory", "What do you want to remember?")
          : AskText(most, "Monster memory", "What do you want to remember (ENTER = %s)?",
                    Game.RecallQueryText);
  // An empty answer keeps the previous query, which is what the prompt's ENTER default offers.
  // With no previous query the text stays empty.
  if (!answer.empty()) {
    std::snprintf(Game.RecallQueryText, sizeof Game.RecallQueryText, "%s", answer.c_str());
  }
}

}  // namespace

// Returns an empty string for a direction outside 0..7 instead of indexing past the table.
std::string SpacedDirectionName(int direction) {
  if (direction < 0 || direction > 7) return "";
  return kSpacedDirectionNames[direction];
}

// Takes over the whole screen. Map redraws stay suppressed from before the clearing until the
// player has pressed a key.
void ShowRequiredExperience() {
  const int level = Game.Vitals.level;
  // Has to be tested first, since the top level has no next threshold to look up.
  if (level >= kMostLevels) {
    PrintYouMessage("have reached your maximum experience level.");
    return;
  }
  SetMapRedrawSuppressed(true);
  ClearScreen();
  SetTextColor(kBrown);
  SetColoredText(ConfigIsTrue("Colored_Menus"));
  if (level == 1) {
    PrintScreenText("You are still at level one.");
  } else {
    PrintScreenText("You have achieved level %s.", Yellow(std::to_string(level)).c_str());
  }
  // Thresholds are experience totals, so the PC's own total is subtracted: a threshold of 1000
  // with 940 collected leaves 60.
  const int64_t needed = LevelThreshold(level + 1) - Game.Vitals.experience;
  PrintScreenText(" To advance to the next level you%s need to collect %s experience point%s.\n\n",
                  level == 1 ? "" : " still", Yellow(std::to_string(needed)).c_str(),
                  Plural(needed));
  const int height = GetScreenHeight();
  const int width = GetScreenWidth();
  // Five rows are kept free of the list, so a screen of 25 rows gives 20 lines per column. The
  // lower bound of 1 keeps the layout usable on a tiny screen.
  const int column_length = std::max(1, height - 5);
  // Two columns are the limit; with 20 lines each, at most 40 levels are shown and higher ones are
  // left out.
  const int lines = std::min(kMostLevels - level, 2 * column_length);
  for (int i = 0; i < lines; ++i) {
    const int shown = level + 1 + i;
    if (i < column_length) {
      MoveCursor(0, i + 3);
    } else {
      // The second column starts again at row 3: with 20 lines per column, i = 20 lands there and
      // i = 21 on row 4.
      MoveCursor(width / 2, i - column_length + 3);
    }
    PrintScreenText("%cLevel %s: %s exp. points%c", kKeepTogetherCode,
                    Yellow(Format("%2d", shown)).c_str(),
                    Yellow(Format("%10lu", static_cast<unsigned long>(LevelThreshold(shown)))).c_str(),
                    kKeepTogetherCode);
  }
  PressSpaceToContinue();
  // Undoes the settings made at the start; the redraw comes last because suppression must be
  // lifted before it.
  SetColoredText(false);
  SetMapRedrawSuppressed(false);
  RedrawGameScreen();
}

// Sets Game.Misc.tactic to each of the seven tactics in turn while building the menu, because the
// name and modifier calls are not told which tactic to describe.
void ChangeTacticCommand() {
  const int current = Game.Misc.tactic;
  std::string text = "Select your tactic for combat:\n\n";
  std::string keys;
  for (int tactic = 0; tactic < 7; ++tactic) {
    Game.Misc.tactic = tactic;
    // The current tactic is shown as [-] and gets no key. With tactic 3 in force, the keys offered
    // are "123567".
    const std::string key = tactic == current ? "[-]" : Format("[%d]", tactic + 1);
    if (tactic != current) keys += static_cast<char>('1' + tactic);
    text += Format("    %s %-15s (%+d to hit, %+d to damage, %+d DV)\n", key.c_str(),
                   GetPCTacticName().c_str(), TacticToHitModifier(GetPCMeleeToHit()),
                   TacticDamageModifier(GetPCMeleeDamageBonus()), TacticDVModifier(GetPCBaseDV()));
  }
  // Restored before the question, so an abort leaves the tactic as it was and SetPCTactic starts
  // from the real one.
  Game.Misc.tactic = current;
  text += Format("\nYour choice [%s, Z to abort]?", keys.c_str());
  const char answer = AskQuestion(keys + "Z ", 'Z', "Change tactics", "%s", text.c_str());
  // Z and space fall outside the digits and change nothing; '1'..'7' map back to tactics 0..6.
  if (answer >= '1' && answer <= '7') SetPCTactic(answer - '1', 0);
  StatusRedrawFlags.all = 1;
}

void WealthCommand() {
  const Item* gold = GetBackpackGold();
  std::string text = gold != nullptr ? Format("You are carrying %s.", ItemName(gold).c_str())
                                     : std::string("You don't own any gold pieces.");
  text += "\n";
  std::string keys;
  // What the guild owes the PC is not set off against the wares.
  const int64_t debt = PayableDebt();
  if (debt > 0) {
    text += Format("\nYou owe %ld gold piece%s.\n", static_cast<long>(debt), Plural(debt));
    int x = -1;
    int y = -1;
    // A keeper is looked for only when the PC carries gold, so a non-null keeper also guarantees
    // that gold can be dereferenced below.
    Monster* keeper = IsShopAttended() && gold != nullptr ? FindShopkeeper(&x, &y) : nullptr;
    if (keeper != nullptr) {
      const std::string speaker =
          IsPCDeaf() ? std::string("A voice in your mind") : GetMonsterSubjectName(keeper);
      if (IsMonsterWillingToTalk(keeper)) {
        text += Format("\n\n%s booms:\n\"Wanna pay your debts?\"\n\n    [s] Pay some items.\n",
                       speaker.c_str());
        keys += "S";
        // Paying everything is offered only if the gold covers the whole debt: with 250 pieces and
        // a debt of 300, only S is added.
        if (gold->pieces >= debt) {
          text += "    [a] Pay all items at once.\n";
          keys += "A";
        }
        text += "    [ ] Don't pay right now.\n\n";
      } else {
        text += Format("\n\n%s booms:\n\"Me hates thieves!\"\n\n", speaker.c_str());
      }
    }
  }
  // No keys means no payment can be made now, either for lack of debt, gold or keeper or because
  // the keeper refuses to talk. The box is then purely informative and free.
  if (keys.empty()) {
    ShowInfoBox("Wealth", "%s", text.c_str());
    Game.PCActionTookTime = 0;
    return;
  }
  keys += " ";
  text += Format("Your choice [%s, Z to abort]:", keys.c_str());
  // Added after the prompt is formatted, because the prompt already names Z in words.
  keys += "Z";
  switch (AskQuestion(keys, 'Z', "Wealth", "%s", text.c_str())) {
    case 'A': PayAllDebts(); break;
    case 'S': PayForItem(); break;
    default: Game.PCActionTookTime = 0; break;
  }
}

void CleanEarsCommand() {
  if (IsConfusedOrStunned()) {
    PrintYouMessage("lack the required coordination...");
    Game.PCActionTookTime = 0;
    return;
  }
  // Comes after the test for confusion and stunning, so those two states get this command's own
  // message.
  if (!MayGroom()) {
    Game.PCActionTookTime = 0;
    return;
  }
  // PCActionTookTime is left alone here, so finding the ears clean is not treated as a refusal.
  if (Game.StatusFlags.EarsPlugged == 0) {
    PrintMessage("Your ears are quite clean.");
    return;
  }
  PrintYouMessage("clean your ears.");
  Game.StatusFlags.EarsPlugged = 0;
  // Asked after the plug is gone, so deafness reported here has another cause.
  if (IsPCDeaf()) {
    PrintMessage("It doesn't do much good to your hearing.");
  } else {
    StatusRedrawFlags.condition = 1;
  }
}

void WipeFaceCommand() {
  if (IsPCConfused()) {
    PrintYouMessage("are too confused to clean yourself.");
    Game.PCActionTookTime = 0;
    return;
  }
  if (IsPCStunned()) {
    PrintYouMessage("can't focus long enough to clean yourself.");
    Game.PCActionTookTime = 0;
    return;
  }
  if (!MayGroom()) {
    Game.PCActionTookTime = 0;
    return;
  }
  PrintYouMessage("wipe your face.");
  EndMessageLine();
  // Mud takes precedence and clears the dust as well, so a single wipe removes both. Clearing the
  // mud flag also keeps the appearance gain from being repeated by further wiping.
  if (Game.MudInFaceFlag != 0) {
    PrintMessage("After you have the mud in your face removed your skin feels refreshed!");
    ChangePCAttribute(kAppearance, 1);
    Game.MudInFaceFlag = 0;
    Game.DustInFaceFlag = 0;
  } else if (Game.DustInFaceFlag != 0) {
    PrintYouMessage("clean your face from all the dust.");
    Game.DustInFaceFlag = 0;
  }
  StatusRedrawFlags.all = 1;
}

void ActivateTrapCommand() {
  if (CheckActionPossible(0, 0, 1, 1, 1, 1, 1, 1) == 0) {
    Game.PCActionTookTime = 0;
    return;
  }
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  const int feature = GetFeature(x, y);
  if (feature != kFeatureKnownTrap && feature != kFeaturePit) {
    PrintMessage("Which trap?");
    Game.PCActionTookTime = 0;
    return;
  }
  // A pit can be entered on purpose, but not by a PC who is already in it.
  if (feature == kFeaturePit && Game.StatusFlags.PCInPit != 0) {
    PrintYouMessage("are already stuck in that pit!");
    Game.PCActionTookTime = 0;
    return;
  }
  // The flag is raised only while the trap runs; left set, it would mark later traps as activated
  // by the PC too.
  Turn.TrapActivatedByPC = 1;
  ExecuteTrap(x, y);
  Turn.TrapActivatedByPC = 0;
}

void SwitchMoreKeyCommand() {
  // Steps through modes 0, 1, 2, 3 and back to 0.
  const int mode = (GetMoreMode() + 1) % 4;
  SetMoreMode(mode);
  FlushMessageLine();
  ShowInfoBox("Handling the (more) prompt & speech bubbles", "%s", kMoreModeTexts[mode]);
}

void ShowElapsedGameTime() {
  // The calendar day and the day of the month count from 0, hence the + 1 in the box: calendar day
  // 0 is shown as day 1 of the year.
  const int day = CalendarDay(GameClock().GameDay);
  ShowInfoBox("Elapsed game time",
              "Elapsed game time:\n    %d year%s,\n    %d day%s,\n    %d hour%s,\n    %d minute%s "
              "and\n    %d second%s\n\nDate:\n    day %d (%s),\n    month: %s (day %d of the year)",
              GameClock().ClockYears, Plural(GameClock().ClockYears), GameClock().GameDay,
              Plural(GameClock().GameDay), GameClock().ClockHours, Plural(GameClock().ClockHours),
              GameClock().ClockMinutes, Plural(GameClock().ClockMinutes), GameClock().ClockSeconds,
              Plural(GameClock().ClockSeconds), DayOfMonth(day) + 1, DayName(day).c_str(),
              StarSignName(day).c_str(), day + 1);
}

void ShowBurdenLevels() {
  const int64_t capacity = GetPCCarryingCapacity();
  const int64_t carried = CarriedWeight();
  // Multiplying before dividing keeps the fractions. A capacity of 1000 gives the limits 750,
  // 1000, 1500, 1750 and 6000.
  const std::array<int64_t, 5> thresholds = {capacity * 3 / 4, capacity, capacity * 3 / 2,
                                             capacity * 7 / 4, capacity * 6};
  // Stays in place only if the load has reached or passed the last limit.
  std::string free_weight = "\nYou are about to be crushed!!!\n";
  for (int64_t threshold : thresholds) {
    // The first limit above the load decides: with a capacity of 1000 and a load of 900, the box
    // reports 100 free.
    if (threshold > carried) {
      free_weight =
          Format("Available free weight:\n    %llds.", static_cast<long long>(threshold - carried));
      break;
    }
  }
  auto ll = [](int64_t value) { return static_cast<long long>(value); };
  // Each level starts one above the limit before it: for a capacity of 1000, burdened is 751-1000
  // and strained 1001-1500.
  ShowInfoBox("Burden levels",
              "Current level:\n    %s.\nCurrent burden:\n    %llds\n%s\nLevels:\n    burdened "
              "(%lld-%llds),\n    strained (%lld-%llds),\n    very strained (%lld-%llds) and\n    "
              "overburdened (%lld-%llds).",
              PCBurdenName().c_str(), ll(carried), free_weight.c_str(), ll(thresholds[0] + 1),
              ll(thresholds[1]), ll(thresholds[1] + 1), ll(thresholds[2]), ll(thresholds[2] + 1),
              ll(thresholds[3]), ll(thresholds[3] + 1), ll(thresholds[4]));
}

void RecallMonsterMemoryCommand() {
  AskRecallQuery();
  const std::string query = Game.RecallQueryText;
  const int kind = FindRecalledKind(query);
  if (kind < 0) {
    // Named beings are tried only after no kind has matched, so a similar kind name takes
    // precedence over them.
    if (!RecallNamedBeing(query)) {
      ShowInfoBox("Monster memory", "You don't know anything about that.");
    }
    return;
  }
  // Gives the same text as an unmatched query, so the answer does not reveal that such a kind
  // exists.
  if (!IsMonsterKindKnown(kind)) {
    ShowInfoBox("Monster memory", "You don't know anything about that.");
    return;
  }
  DescribeMonsterMemory(nullptr, kind, -1, -1);
}

void SwitchDynamicDisplayCommand() {
  const char answer = AskQuestion(
      "12345", '1', "Dynamic display",
      "What kind of information should be displayed?\n\n    [1] number of game turns that have "
      "passed\n    [2] the speed score of your character\n    [3] the energy cost of your last "
      "action\n    [4] the amount of gold carried\n    [5] the amount of readied "
      "ammunition\n\nYour choice [12345, 1 = default]:");
  // Turns the keys '1'..'5' into the options 0..4.
  SetDynamicDisplay(answer >= '1' && answer <= '5' ? answer - '1' : 0);
}

void SetDynamicDisplay(int kind) {
  // Clamping keeps the index inside the table for any caller: 7 becomes 4, and a negative value
  // becomes 0.
  kind = std::clamp(kind, 0, static_cast<int>(kDynamicDisplayTexts.size()) - 1);
  Game.DynamicDisplayOption = static_cast<int8_t>(kind);
  ShowInfoBox("Dynamic display", "%s", kDynamicDisplayTexts[kind]);
}

void SetAutoSaveIntervalCommand() {
  // The game's interval keeps to the range of the option it started from,
  // and the question names that range as the option's row gives it.
  const OptionValueRule rule = OptionValueRuleOf(FindOption("Auto_Save_Interval"));
  const int64_t answer = AskNumber(Game.AutoSaveInterval, LargestOptionNumber("Auto_Save_Interval"),
                                   "Set auto save interval",
                                   "Enter the number of turns after which VARN should auto-save "
                                   "your game (%d = off, %d-%d, current=%d):",
                                   rule.special_value, rule.minimum, rule.maximum,
                                   Game.AutoSaveInterval);
  // The answer is fitted to the option's rule before it is stored, since AskNumber is given only
  // an upper limit.
  Game.AutoSaveInterval = NearestOptionNumber("Auto_Save_Interval", answer);
}

// Does not clamp, and narrows the value to a short, so callers have to keep to 0..128.
void SetSoundVolume(int volume) {
  if (volume != GetSoundVolume()) StoreSoundVolume(static_cast<short>(volume));
}

void SetMusicVolume(int volume) {
  if (volume != GetMusicVolume()) StoreMusicVolume(static_cast<short>(volume));
}

void SoundVolumeCommand() {
  // Read once, so the default answer and the value named in the prompt agree.
  const int current = GetSoundVolume();
  SetSoundVolume(static_cast<int>(AskNumber(
      current, 128, "Change sound volume",
      "Enter the new sound volume (1-128, 0 to turn off, current=%d):", current)));
}

void MusicVolumeCommand() {
  const int current = GetMusicVolume();
  SetMusicVolume(static_cast<int>(AskNumber(
      current, 128, "Change music volume",
      "Enter the new music volume (1-128, 0 to turn off, current=%d):", current)));
}

}  // namespace varn
