// The one global record of the game in play. Every subsystem reads and
// writes its fields directly; the save writes it whole, field by field, in
// the order of the members below (the numbers are the rows of that order).
// Rows that no code reads yet join the record with their owners; until
// then a comment keeps their place.
#pragma once

#include <cstdint>

#include "character/pc_record.h"
#include "records/network_game.h"
#include "world/level_grid.h"

namespace varn {

inline constexpr int kGameOptionCount = 7;
inline constexpr int kUncursedWordSize = 300;
inline constexpr int kMostAttributeQuestions = 12;
inline constexpr int kRecallQueryTextSize = 51;  // fifty typed characters and the terminator

// Row 131: the questions a creation by questions asked and the answers given.
struct AttributeQuestionRecord {
  int32_t questionsFlag;  // 1 once the attributes were set by questions
  int32_t questionCount;  // 8..12
  int32_t questions[kMostAttributeQuestions];
  int32_t answers[kMostAttributeQuestions];  // 0..3 for A..D
};

struct GameState {
  PCIdentity Identity;                                             // rows 1-4
  int16_t CurrentLevelRow;                                         // 5
  int16_t CurrentLevelColumn;                                      // 6
  LevelConnectionTable LevelConnections;                           // 7-10
  int32_t LevelKeptTable[kLevelRows][kLevelColumns];               // 11
  int32_t KillCountTable[kLevelRows][kLevelColumns];               // 12
  int32_t PCCheatDeathCount;                                       // 13
  int32_t PCCompanionLossCount;
  PCBonusBytes Bonuses;                                            // 14
  PCVitals Vitals;                                                 // 15-27
  PCAttributeRecord Attributes;                                    // 28
  PCStatusCounters StatusCounters;                                 // 29
  PCStatusFlags StatusFlags;                                       // 30
  int32_t PCEnergy;                                                // 31
  uint32_t PCLevelThresholdTable[kLevelGainEntries];               // 32: entry i reaches level i + 2
  int32_t PCExerciseCountdown;                                     // 33
  LevelInfo LevelInfoTable[kLevelSlots];                           // 34: row x 100 + column
  int32_t GameEndState;                                            // 35
  int32_t PlayingSeconds;                                          // 36
  PCPowerPoints PowerPoints;                                       // 37-39
  PCMiscState Misc;                                                // 40-51
  int32_t FavorGainMark;  // 52: 300 after a favour gain; the row's kill word comes with the kills
  // row 53: weather
  char RecallQueryText[kRecallQueryTextSize];                      // 54: the last monster-memory query
  int32_t PCActionTookTime;                                        // 55
  // rows 56-57: quest and experience words
  int32_t SaveTamperedFlag;                                        // 58
  // rows 59-60: a reserved word, the elder's quest words
  int64_t ShopDebt;                                                // 61
  // rows 62-68: mental-power, special-level and quest words
  int8_t EncounterTerrain;                                         // 69: terrain of the last encounter square
  // rows 70-72: stairs and quest words
  int32_t CharacterCreationActive;                                 // 73
  // row 74: SaveCount
  int32_t GameArtifactKind;                                        // 75: the artifact chosen for this game
  int32_t PCIsCrowned;                                             // 76
  // rows 77-79: religion and command words
  PCCorruption Corruption;                                         // 80-81
  // rows 82-84: the scar count and a byte of the corruption rules, alchemy recipes
  int32_t CarryingSpellCounter;                                    // 85
  int32_t SightSpellCounter;
  int16_t Birthday;                                                // 86: day 0..359; sign = Birthday / 30
  int32_t ClockSeconds;                                            // 87
  int32_t ClockMinutes;
  int32_t ClockHours;
  int32_t GameDay;                                                 // 0..359
  int32_t ClockYears;
  // row 88: a monster word
  int32_t BirthOmen;                                               // 89: -1 none, else 0..3
  int32_t RememberedDayPhase;                                      // 90: -1 at a new game
  int32_t PCAncestorCounter;  // two further words of the PC's upkeep follow it
  int32_t InfiniteDungeonDepth;                                    // 91: the ancient caves
  int32_t DeepestInfiniteDungeonDepth;
  // row 92 starts with four command words (descending, kicking, instruments, firing)
  int32_t PCBodyHeat;                                              // 92: -1000..2000
  int32_t PCSpeedModifierWord;
  int32_t LastActionCost;                                          // 93
  // rows 94-95: combat words, class-power cooldowns
  int8_t DynamicDisplayOption;  // 96: 0 moves, 1 speed, 2 last action's cost, 3 gold, 4 missiles
  int32_t PCFallenChampionFlag;                                    // 97
  // (between the two: a word counted in the final score)
  int32_t PCHasTransgressedFlag;
  int32_t PCTalents[kTalentCount];                                 // 98: 1 where the PC has talent n
  // rows 99-101: NPC and score words
  int32_t GameNumber;                                              // 102
  int32_t BugPlagueStopped;                                        // 103: no more claw bugs
  int32_t PCActionQuickness;                                       // 104
  int32_t PCActionSlowness;                                        // 105
  int32_t PCActionExtraCost;                                       // 106
  int32_t PCBaseSpeedWord;                                         // 107: 100 at creation
  int32_t WalkCarefullyActive;                                     // 108: one of the monster-turn words
  // row 109: a command word
  int32_t MultiTurnActionStopped;                                  // 110
  // row 111: a command word
  int32_t MultiTurnActionAborted;                                  // 112
  int32_t MultiTurnActionActive;                                   // 113
  // row 114 starts with a kill word
  int32_t ListedOrcNameCursor;  // 114: the monster-creation word, the next listed orc name
  // rows 114-115: a trap word, then the message line's MoreMode
  int32_t CurrentAttackerSerial;                                   // 116: the acting monster
  int32_t AutoPickupSwitch;                                        // 117: 1 picks up on entering
  int32_t LastCommand;                                             // 118: 124 for none
  int32_t WalkActive;                                              // 119
  int32_t WalkTargetX;                                             // 120: -1 for none
  int32_t WalkTargetY;
  int32_t WalkTargetSerial;                                        // 121: the monster chased, -1 for none
  int32_t WalkCommand;                                             // 122: 124 for none
  int32_t PreviousWalkCommand;                                     // 123: the last walk, for the repeat
  int32_t PreviousWalkTargetX;
  int32_t PreviousWalkTargetY;
  int32_t PreviousWalkTargetSerial;
  int32_t LastStepFromX;                                           // 124: the square the last step left
  int32_t LastStepFromY;
  // row 125: a kill word
  char UncursedWord[kUncursedWordSize];  // 126: Uncursed_String, copied at a new character; "" = "uncursed"
  int32_t BodyArmorWorn;  // 127: 0 while the body armour or the hands are busy; with item, spell, trap and missile words
  int32_t MultiTurnActionRunning;                                  // 128
  int32_t MudInFaceFlag;                                           // 129
  int32_t DustInFaceFlag;  // three further PC words follow
  // row 130: monster-movement words
  AttributeQuestionRecord AttributeQuestions;                      // 131
  int32_t WildernessNewcomer;                                      // 132: a location word
  int32_t GameMode;                                                // 133
  // rows 134-149: kill statistics, quests, dipping, achievements, ghosts, challenge game
  int32_t StairsPullX;                                             // 150: the pull of challenge rule 16
  int32_t StairsPullY;
  int32_t StairsPullFeature;                                       // 0: no pull pending
  int16_t StairsPullDistance;                                      // 151
  int32_t GameOptions[kGameOptionCount];                           // 152: its own chunk
  NetworkGameState NetworkGame;                                    // 153
  // rows 154-155: reserved words
  int32_t AllChoicesByFate;                                        // 156: the wizard asked nothing
  int32_t AutoSaveInterval;                                        // 157: turns, 0 = off
  int64_t CurrentPointInTime;                                      // 158
  int32_t MultiTurnActionTurnsLeft;                                // 159
  int32_t MultiTurnActionInterrupted;                              // 160
  // rows 161-178: quests, magic and world words
  int32_t ManaFlowDisturbedUntil;  // TurnCounter up to which the mana flow is disturbed
  int32_t FungoidSpawnCount;                                       // 179
  // rows 180-182: magic and world words
  int32_t EndlessJungleActive;                                     // 183
  // row 184: a world word
  int32_t SkillTrainingCountdown;                                  // 185: set to 300 at creation
  // row 186: two words of monster hints and of talk
  uint64_t PCFateFlags[kFateFlagSets];                             // 187: only the first is used
  int32_t CollapseCountdown;                                       // 188
  // row 189: the level-change byte
  int16_t MemorialPlaceRow[kMemorialPlaces];                       // 190
  int16_t MemorialPlaceColumn[kMemorialPlaces];
  int8_t MemorialHero[kMemorialPlaces];
  int32_t MemorialPrayerMark[kMemorialPlaces];
  int32_t ManyFacedHeroRace;                                       // 191
  int32_t ManyFacedHeroClass;
  // row 192: artifact powers

  // Words of the monster turns (rows 88, 130 and their neighbours); they
  // take their exact places with the saved game. The first group lives for
  // one monster turn or one action of the PC.
  int32_t MonsterTurnRoll1;          // 1..100: does a wounded monster think of fleeing
  int32_t MonsterTurnRoll2;          // 1..100: does a fleeing monster weigh traps and edges
  int32_t MonsterViewChanged;        // a monster opened or broke a door the PC sees
  int32_t TeleportWish;              // the monster's move becomes a teleport
  int32_t SummonWish;                // the monster's move becomes a summoning
  int32_t ScriptedActionChosen;      // a scripted plan ends the action choice
  int32_t MonsterSwapDone;           // a swap of places happened in this step
  int32_t SplitBudget;               // splits and spawns still allowed until the next action
  int32_t SpawnBudget;
  int32_t InvisibleMonsterNear;      // an unseen hostile monster stands in view
  int32_t InvisibleMonsterDistance;  // the nearest of them, 1000 for none
  int32_t HeardVortex;               // the PC heard a vortex it cannot see
  int32_t MonsterDamageQuiet;        // the status upkeep damages monsters silently
  int32_t LibrarySilenceTurns;       // turns in the ghost library
  int32_t LibrarySilenceKept;        // the PC kept silent there
  // Story words that the monster turns read and set.
  int8_t ArenaScreamCount;       // the queen's guard screaming in the arena, 21 once the walls sank
  int8_t KarmicWyrmQuestState;   // 1: the PC took the ancient karmic wyrm's task
  int32_t TinyGirlQuestState;    // 1..2 puppy missing, 3 returned, 4 dead, 5 done
  int32_t MadCarpenterMet;
  int32_t BlackDruidMet;
  int32_t WaterDragonMetHostile;
  int32_t CrimeLordAlerted;
  int32_t DovadQuestState;       // 2 and up: the berserker's soul is free
  int32_t VolcanoActive;
  int32_t EruptionsStopped;
  int32_t IceQueenCured;
  int32_t ShopkeeperJustSpoke;   // the next shop alarm is the gong's

  // Quest words among rows 60-72 that the world's texts read; they take
  // their exact places with the quests.
  int32_t WaterDragonMet;
  int32_t WallOfFlamesPassed;
  int32_t DwarvenLeverPulled;
  int32_t PyramidEntryAllowed;
  // Set once Andra has been given the scroll she sought.
  int32_t AndraRewardGiven;
  // The weekly challenge's year and week (-1 outside a challenge game); they
  // take their rows with the challenge game.
  int32_t ChallengeWeek;
  int32_t ChallengeYear;
  // Words of the player's surroundings that take their rows with their
  // owners: creaking ice under the PC, an arranged arena fight, and the two
  // marks of special monsters that keep level flags 256 and 128 alive.
  int32_t IceCreaking;
  int32_t ArenaFightRunning;
  int32_t GarrisonMonsterMark;
  int32_t GuardianMonsterMark;

  // Start values that a new character gives to words of rules not built yet;
  // each takes its row with the rule that reads it.
  int32_t PCUpkeepTimer;        // a status timer of the per-turn upkeep
  int32_t ShopCodeWord;         // drawn from 0..99
  int32_t AttunementCounter;    // the teleport and stair code (level kind 70)
  int32_t QuestCodeWord;
  int32_t StatueCodeWord;       // the world and magic-statue code
  int32_t NPCCodeWord;
  int32_t EruptionCounter;
  int32_t HungerCodeWord;
  uint8_t StartBytes[3];        // the score, NPC, area-leaving and encounter code
  int32_t SummoningTrapWord;    // the monster-summoning and trap code
  int32_t NPCStartFlag;
  int32_t ItemStartFlag;
  int32_t TeleportStartFlag;
  int32_t NPCFlagWord;          // bit 1 drawn at creation
};

extern GameState Game;

}  // namespace varn
