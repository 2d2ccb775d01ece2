// Every game starts from what a fresh program holds: each word that a game
// keeps outside the game-state record, set as the last game of the run left
// it, is fresh again once a saved game is loaded or the next new game is
// made, through the game's own ways to them (the load, and the outer loop's
// restart followed by the main menu).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdarg>
#include <functional>
#include <memory>
#include <string>

#include "character/alignment.h"
#include "character/burden_hunger_speed.h"
#include "character/mental_powers.h"
#include "commands/death.h"
#include "commands/movement.h"
#include "commands/player_turn.h"
#include "commands/square_effects.h"
#include "character/teleportation.h"
#include "core/byte_stream.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/windows.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/item_creation.h"
#include "monsters/monster.h"
#include "monsters/monster_list.h"
#include "monsters/monster_values.h"
#include "monsters/special_effects.h"
#include "session/background_story.h"
#include "session/game_end.h"
#include "session/game_extension_chunk.h"
#include "session/main_menu.h"
#include "session/save_checksum.h"
#include "session/saved_games.h"
#include "session/startup.h"
#include "state/command_ids.h"
#include "state/ending_description.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "state/level_grid_record.h"
#include "state/save_marks.h"
#include "state/tile_codes.h"
#include "state/turn_flags.h"
#include "tests/session/new_game_fixture.h"
#include "tests/support/temp_home.h"
#include "town/item_reactions.h"
#include "town/religion.h"
#include "town/sacrifice.h"
#include "world/level_builder.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/walk_tracking.h"

namespace varn {
namespace {

using test::NewGameTest;
using test::ReadFileText;
using test::WriteFileText;

constexpr const char* kSavedName = "Old Grum";
constexpr const char* kNewName = "Young Grum";
// A roguelike character through the creation screens (the option Name
// skips the name screen).
const std::string kCreationKeys = std::string("m") + "f" + "a" + " " + test::kTalentMenus + " \r";

enum Starts { kLoad = 1, kNewGame = 2, kBoth = kLoad | kNewGame };

// A word kept outside the game record: `set` leaves it as a game would,
// `fresh` tells whether the game now in play holds it as a fresh program
// does. A load takes some words from the file; those show their reset only
// in a new game (`starts`).
struct Word {
  const char* what;
  std::function<void()> set;
  std::function<bool()> fresh;
  int starts = kBoth;
};

bool Told(const std::string& message) {
  return GetCapturedMessages().find(message) != std::string::npos;
}

// An announcement of hunger as the turn makes it.
bool FeelsHungry() {
  Game.Misc.nutrition = 100;
  ClearCapturedMessages();
  AnnounceHungerState();
  return Told("You feel hungry.");
}

// A rock thrown at a confused goblin in turn 77; true when the throw drew
// its chances of distraction (rather than taking those of an earlier throw
// of the same turn).
bool ThrowDrawsItsChances() {
  Game.Vitals.turnCounter = 77;
  Monster goblin;
  goblin.type = kGoblin;
  goblin.confusion_timer = 5;
  const std::unique_ptr<Item> rock = CreateItem(kRock);
  const RandomGeneratorState before = GetRandomGeneratorState();
  ClassifyItemReaction(&goblin, rock.get(), 1);
  const RandomGeneratorState after = GetRandomGeneratorState();
  return after.permutation != before.permutation || after.output_index != before.output_index ||
         after.mixing_index != before.mixing_index;
}

// A gift of gold at a neutral altar under the PC, from a neutral PC whom
// the god mildly dislikes; true when the god answered (the answer of a
// god whose favour has not moved since the last gift is "Nothing else
// happens.").
bool GodAnswersAGift() {
  if (CurrentMap.allocated_width == 0) BuildLevel();
  PlaceFeature(Game.Vitals.x, Game.Vitals.y, kFeatureAltar);
  SetLevelFlag(kLevelFlagAltar);
  SetAltarAlignment(0);
  Game.Misc.alignment = 0;
  Game.Misc.GodFavor[kNeutralGroup] = -500;
  const std::unique_ptr<Item> gold = CreateItem(kGoldPiece);
  gold->pieces = 100;
  ClearCapturedMessages();
  SacrificeItem(gold.get(), 0, 0);
  return !Told("Nothing else happens.");
}

void Speak(const char* format, ...) {
  SpeechSpeaker speaker;
  speaker.name = "Old man";
  va_list arguments;
  va_start(arguments, format);
  ShowSpeechV(SpeechKind::kSpeaker, speaker, format, arguments);
  va_end(arguments);
}

std::string ExtensionChunkWith(const std::string& name, int64_t value) {
  StringSink sink;
  sink.WriteBytes("GEXT", 4);
  WriteLittleEndian(sink, int32_t{1});
  WriteLittleEndian(sink, int32_t{1});
  WriteLittleEndian(sink, static_cast<uint8_t>(name.size()));
  sink.WriteBytes(name.data(), name.size());
  WriteLittleEndian(sink, value);
  return sink.bytes();
}

bool ExtensionChunkNames(const std::string& name) {
  StringSink sink;
  SaveGameExtensionChunk(sink);
  return sink.bytes().find(name) != std::string::npos;
}

// The draws of the game's second generator from a fresh program's start.
std::string LcgDraws() {
  SetLcgMode(1);
  std::string draws;
  for (int k = 0; k < 4; ++k) draws += std::to_string(Random(1000)) + " ";
  SetLcgMode(0);
  return draws;
}

class GameStartResets : public NewGameTest {
 protected:
  void SetUp() override {
    NewGameTest::SetUp();
    SetConfigValue("Name", kSavedName, true);
    Type(kCreationKeys);
    ASSERT_TRUE(RunCharacterCreation());
    BuildLevel();
    ASSERT_TRUE(SaveGame(0, 0));
    saved_ = ReadFileText(SavePath());
  }

  static std::string SavePath() { return GetPathSlot(SaveFolder) + "/Old_Grum.svg"; }

  // The load of the saved game, or the next new game of the run as the
  // program's outer loop begins it.
  void Start(int start) {
    if (start == kLoad) {
      SetCharacterName(kSavedName);
      ASSERT_TRUE(LoadGame(0, 0, 0));
      StopTimer();
      return;
    }
    RestartSubsystems(1);
    SetConfigValue("Name", kNewName, true);
    Type("r" + kCreationKeys);
    RunMainMenu(0);
    ASSERT_STREQ(Game.Identity.name, kNewName);
  }

  // A load of the saved game whose checksum fails, as a tampered file is.
  void LoadTamperedSave() {
    std::string bytes = saved_;
    bytes[bytes.size() - 1] = static_cast<char>(bytes[bytes.size() - 1] ^ 0x40);
    WriteFileText(SavePath(), bytes);
    SetCharacterName(kSavedName);
    const bool loaded = LoadGame(0, 0, 0);
    WriteFileText(SavePath(), saved_);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(LastChecksumCheckFailed, 1);
  }

  std::string saved_;
};

TEST_F(GameStartResets, EveryWordKeptOutsideTheGameRecordStartsFresh) {
  const std::string fresh_lcg = [] {
    SeedLcg(1);
    return LcgDraws();
  }();
  const Word words[] = {
      // What the turn's upkeep told last.
      {"the hunger state last told", [] { FeelsHungry(); }, FeelsHungry},
      {"the thrown item's distraction rolls", [] { ThrowDrawsItsChances(); },
       ThrowDrawsItsChances},
      {"the favour level after the last sacrifice", [] { GodAnswersAGift(); }, GodAnswersAGift},
      // Hunger stops a walk.
      {"the walk's interruption",
       [] {
         PCWalk().WalkActive = 1;
         FeelsHungry();
       },
       [] { return !WasWalkInterrupted(); }},
      // The message line and the windows.
      {"the message line's Enter-skip",
       [] {
         // Enter at a "(more)" of the message line, which the capture of
         // messages would pass by.
         SetMessageCapture(false);
         Type("\r");
         PrintMessage("The troll hits you.");
         ForceMoreNow();
         SetMessageCapture(true);
       },
       [] { return !IsEnterSkipOn(); }},
      {"the message line's forced wait", ForceMoreForNextMessage, [] { return !IsForcedMore(); }},
      {"the low hit point warning", [] { SetLowHitPointWarningGiven(true); },
       [] { return !IsLowHitPointWarningGiven(); }},
      {"the speech-bubble skip",
       [] {
         Type("\r");
         Speak("Listen.");
       },
       [] { return !IsSpeechBubbleSkipped(); }},
      // Loading and saving.
      {"the checksum-failure flag", [this] { LoadTamperedSave(); },
       [] { return LastChecksumCheckFailed == 0; }, kNewGame},
      {"the unknown words of the extension chunk",
       [] {
         StringSource source(ExtensionChunkWith("KrakenSighted", 3));
         std::string header;
         std::string error;
         LoadGameExtensionChunk(source, header, &error);
       },
       [] { return !ExtensionChunkNames("KrakenSighted"); }},
      {"the failed check of a level file", MarkLevelFileCheckFailed,
       [] { return !LevelFileCheckFailed(); }},
      {"the game in progress", [] { GameInProgress = 1; }, [] { return GameInProgress == 0; }},
      // The outer loop's words, which a load keeps for its caller.
      {"the main menu's outcome", [] { GameSelectionState = 1; },
       [] { return GameSelectionState == 0; }, kNewGame},
      {"a restored game", [] { GameWasRestored = 1; }, [] { return GameWasRestored == 0; },
       kNewGame},
      {"the name given with -l", [] { SetPendingCharacterName(kSavedName); },
       [] { return PendingCharacterName().empty(); }},
      {"the background story's exclusions", [] { StoryExclusionTable[0] = 3; },
       [] {
         return std::all_of(std::begin(StoryExclusionTable), std::end(StoryExclusionTable),
                            [](int number) { return number == -1; });
       },
       kLoad},
      // The turn.
      {"the turn's command", [] { Turn.CurrentCommand = kSearchCommand; },
       [] { return Turn.CurrentCommand == kNoCommand; }},
      {"the turn's disturbance", [] { Turn.PCDisturbed = 1; }, [] { return Turn.PCDisturbed == 0; }},
      {"the trap set off on purpose", [] { Turn.TrapActivatedByPC = 1; },
       [] { return Turn.TrapActivatedByPC == 0; }},
      {"the walk's steps", [] { Turn.WalkStepCount = 9; }, [] { return Turn.WalkStepCount == 0; }},
      {"a death that cannot be saved", [] { Turn.DeathCannotBeSaved = 1; },
       [] { return Turn.DeathCannotBeSaved == 0; }},
      {"a view update requested", [] { ViewUpdateRequested = 1; },
       [] { return ViewUpdateRequested == 0; }},
      {"a walk just started", [] { WalkJustStarted = 1; }, [] { return WalkJustStarted == 0; }},
      {"the last auto-save's turn", [] { LastAutoSaveTurn = 500; },
       [] { return LastAutoSaveTurn == 0; }},
      {"an auto-save due", [] { AutoSaveDue = 1; }, [] { return AutoSaveDue == 0; }},
      {"the disturbed mana flow", [] { ManaFlowDisturbed = 1; },
       [] { return ManaFlowDisturbed == 0; }},
      {"the mana flow disturbed before", [] { ManaFlowWasDisturbed = 1; },
       [] { return ManaFlowWasDisturbed == 0; }},
      {"the levitation as the command was read", [] { WasLevitating = 1; },
       [] { return WasLevitating == 0; }},
      {"a repeated command", [] { RepeatingCommand = 1; }, [] { return RepeatingCommand == 0; }},
      {"the game-event hints held back", [] { GameEventHintsSuppressed = 1; },
       [] { return GameEventHintsSuppressed == 0; }},
      {"a companion displaced this step", [] { CompanionDisplacedThisStep = 1; },
       [] { return CompanionDisplacedThisStep == 0; }},
      {"the death message shown", [] { DeathMessageShown = 1; },
       [] { return DeathMessageShown == 0; }},
      {"the resumed game's first turn", [] { ResumedGameTurn = 1; },
       [] { return ResumedGameTurn == 0; }},
      {"the new game's first turn", [] { NewGameTurn = 1; }, [] { return NewGameTurn == 0; }},
      {"the liquid turn's guard", [] { LiquidTurnGuard = 1; }, [] { return LiquidTurnGuard == 0; }},
      {"a new game started", [] { NewGameStarted = 1; }, [] { return NewGameStarted == 0; }},
      {"a session resumed", [] { SessionResumed = 1; }, [] { return SessionResumed == 0; }},
      // The modules' own words.
      {"the second generator's mode", [] { SetLcgMode(1); }, [] { return !IsLcgModeOn(); }},
      // A new game's creation sets up the second generator for itself.
      {"the second generator's state",
       [] {
         SeedLcg(987654321);
         LcgDraws();
       },
       [&] { return LcgDraws() == fresh_lcg; }, kLoad},
      {"the level map's whole-map display", [] { CurrentMap.whole_map_display = 1; },
       [] { return CurrentMap.whole_map_display == 0; }},
      {"the level map's building", [] { CurrentMap.building = 1; },
       [] { return CurrentMap.building == 0; }},
      {"the level map's redraw request", [] { CurrentMap.full_redraw_request = 1; },
       [] { return CurrentMap.full_redraw_request == 0; }},
      // A load counts the monsters of the level it reads.
      {"the live monsters' count", [] { SetLiveMonsterCount(12); },
       [] { return GetLiveMonsterCount() == 0; }, kNewGame},
      {"the frightening attacks", CountFrighteningAttack,
       [] { return GetFrighteningAttacks() == 0; }},
      {"the summoner's target", [] { SetSummonTargetSerial(31); },
       [] { return GetSummonTargetSerial() == kTargetNone; }},
      {"the quick marks of mental powers", [] { MentalPowerQuickMarks[0] = 2; },
       [] {
         return std::all_of(std::begin(MentalPowerQuickMarks), std::end(MentalPowerQuickMarks),
                            [](int8_t mark) { return mark == -1; });
       }},
      {"the ending's description", [] { SetEndingDescription("starved to death"); },
       [] { return GetEndingDescription().empty(); }},
      {"the final score",
       ComputeFinalScore,
       [] { return GetFinalScore() == 0 && GetRawFinalScore() == 0; }},
  };
  for (const int start : {kLoad, kNewGame}) {
    for (const Word& word : words) {
      if ((word.starts & start) == 0) continue;
      SCOPED_TRACE(testing::Message() << word.what << (start == kLoad ? ", a load" : ", a new game"));
      word.set();
      ASSERT_FALSE(word.fresh()) << "the game left " << word.what << " as a fresh one has it";
      ASSERT_NO_FATAL_FAILURE(Start(start));
      EXPECT_TRUE(word.fresh()) << word.what;
    }
  }
}

}  // namespace
}  // namespace varn
