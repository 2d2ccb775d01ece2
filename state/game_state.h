// The one global record of the game in play. The save writes it whole as
// the PLYR chunk, field by field (session/game_state_chunk.h), and the words
// that chunk has no row for as the GEXT chunk, by name
// (session/game_extension_chunk.h). The members follow the order of the
// chunk, and the numbers are its rows. A word is named after what its owner
// keeps in it; a group of words that its owner reads by number is an
// array. Groups of words that one subsystem owns
// are records of that subsystem, reached through its accessors; the chunk
// still writes each word at its row. The MoreMode (row 115) and the
// message-buffer mode (row 143) live with the message line, which core
// keeps; the chunk copies them in and out.
//
// The members' initialisers give the record the start value of a program
// and of every new game (ResetGameState); every member without one starts
// at zero.
#pragma once

#include <cstdint>

#include "state/pc_record.h"
#include "state/level_change_record.h"
#include "state/challenge_record.h"
#include "state/ghost_record.h"
#include "state/network_game_record.h"
#include "state/game_modes.h"
#include "state/multi_turn_record.h"
#include "state/quest_record.h"
#include "state/clock_record.h"
#include "state/level_grid_record.h"
#include "state/walk_record.h"

namespace varn {

inline constexpr int kGameOptionCount = 7;
inline constexpr int kUncursedWordSize = 300;
inline constexpr int kMostAttributeQuestions = 12;
inline constexpr int kRecallQueryTextSize = 51;  // fifty typed characters and the terminator
inline constexpr int kRecipeCount = 10;
inline constexpr int kAchievementStats = 200;
inline constexpr int32_t kStatueCodeWordAtCreation = 1000;
// The bits of PCDeedsFlags.
inline constexpr int32_t kDeedShieldRewardOpen = 0x1;
inline constexpr int32_t kDeedSageWeaponGiven = 0x2;
inline constexpr int32_t kDeedRebelScrollGiven = 0x4;

// Row 84, words 1..30: the ten alchemy recipes dealt to this game (item
// kinds), position 0 first.
struct RecipeRecord {
  int32_t firstIngredients[kRecipeCount];
  int32_t secondIngredients[kRecipeCount];
  int32_t products[kRecipeCount];
};

// Row 131: the questions a creation by questions asked and the answers given.
struct AttributeQuestionRecord {
  int32_t questionsFlag;  // 1 once the attributes were set by questions
  int32_t questionCount;  // 8..12
  int32_t questions[kMostAttributeQuestions];
  int32_t answers[kMostAttributeQuestions];  // 0..3 for A..D
};

struct GameState {
  PCIdentity Identity = {.name = {}, .race = -1, .classIndex = -1, .gender = -1};  // rows 1-4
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
  int32_t FavorGainMark;                                           // 52: 300 after a favour gain
  int32_t MonsterKillScoreWord;                                    //     counted in the final score
  int32_t WeatherValue;                                            // 53
  int32_t WeatherChangeClock;
  int32_t WeatherDrenchClock;
  char RecallQueryText[kRecallQueryTextSize];                      // 54: the last monster-memory query
  int32_t PCActionTookTime;                                        // 55
  int32_t QuestCodeWord;                                           // 56: 1000 at creation
  int64_t ExperienceRemainder;                                     // 57: the Learning bonus carried, 0..999
  int32_t SaveTamperedFlag;                                        // 58
  int32_t ReservedWord59;                                          // 59: nothing reads it
  // row 60: the elder's quest words, in Quests
  int64_t ShopDebt;                                                // 61
  int32_t MentalShieldActive;                                      // 62
  int32_t RegenerationActive;
  int32_t VolcanoActive;                                           // 63: special-level words
  int32_t EruptionsStopped;
  int32_t NPCCodeWord;                                             // 64: 7 at creation
  int32_t ShopkeeperJustSpoke;  // the next shop alarm is the gong's
  int32_t QuestAndNPCWords[5];
  int8_t ArenaScreamCount;  // 65: the queen's guard screaming in the arena, 21 once the walls sank
  int32_t StatueCodeWord;                                          // 66: kStatueCodeWordAtCreation
  uint16_t QuestWord67;                                            // 67
  // row 68: the arena, Dovad and quest-giver words, in Quests (their
  // slots: session/game_state_chunk.h)
  int8_t EncounterTerrain;                                         // 69: terrain of the last encounter square
  int32_t AttunementCounter;                                       // 70: the teleport and stair code
  // row 71: the karmic wyrm's word, in Quests
  int32_t QuestWords72[3];                                         // 72
  int32_t CharacterCreationActive;                                 // 73
  int32_t SaveCount;                                               // 74: normal saves of this game
  int32_t GameArtifactKind;                                        // 75: the artifact chosen for this game
  int32_t PCIsCrowned;                                             // 76
  int32_t ReligionWords[2];                                        // 77
  int32_t GladeFound;                                              // 78: the dark glade is known
  int32_t TeleportStartFlag;  // of entering locations; 1 at creation
  int64_t ReligionWord79;                                          // 79
  PCCorruption Corruption;                                         // 80-81
  int32_t HungerCodeWord;                                          // 82: the food word, 3 at creation
  uint8_t ScoreCodeByte;                                           // 83: 255 at creation
  int32_t AlchemyWord;                                             // 84: word 0, which nothing reads
  RecipeRecord RecipeTable;                                        //     words 1..30
  int32_t CarryingSpellCounter;                                    // 85
  int32_t SightSpellCounter;
  int16_t Birthday;                                                // 86: day 0..359; sign = Birthday / 30
  ClockRecord Clock;                                               // 87
  int32_t WanderingNameCounter;                                    // 88: names given to wanderers
  int32_t BirthOmen;                                               // 89: -1 none, else 0..3
  int32_t RememberedDayPhase;                                      // 90: -1 at a new game
  int32_t PCAncestorCounter;
  int32_t PCUpkeepTimer;  // a status timer of the per-turn upkeep
  int32_t CompanionBetrayalCount;  // living companions the PC attacked
  int32_t InfiniteDungeonDepth;                                    // 91: the ancient caves
  int32_t DeepestInfiniteDungeonDepth;
  int32_t PCCommandWords[4];  // 92: descending, kicking, instruments, firing
  int32_t PCBodyHeat;         //     -1000..2000
  int32_t PCSpeedModifierWord;
  int32_t LastActionCost;                                          // 93
  int32_t PCBashRequested;                                         // 94: the next bout is a bash
  int32_t PCMightyBlowRequested;    // the next hit does double damage
  int32_t PCTremendousBlowRequested;  // the next hit does triple damage
  int16_t PaladinCureDiseaseTimer;                                 // 95: turns until the power
  int16_t PaladinHealingTouchTimer;                                //     may be used again
  int16_t SanctifyTimer;
  int8_t DynamicDisplayOption;  // 96: 0 moves, 1 speed, 2 last action's cost, 3 gold, 4 missiles
  int32_t PCFallenChampionFlag;                                    // 97
  int32_t PCScoreWord97;      // counted in the final score
  int32_t PCHasTransgressedFlag;
  int32_t PCTalents[kTalentCount];                                 // 98: 1 where the PC has talent n
  int32_t NPCStartFlag;                                            // 99: 1 at creation
  int32_t NPCFlagWord;        // bit 1 drawn at creation
  uint8_t NPCScoreByte;                                            // 100: 255 at creation
  int32_t ShopCodeWord;                                            // 101: drawn from 0..99
  int32_t GameNumber;                                              // 102
  int32_t BugPlagueStopped;                                        // 103: no more claw bugs
  int32_t PCActionQuickness;                                       // 104
  int32_t PCActionSlowness;                                        // 105
  int32_t PCActionExtraCost;                                       // 106
  int32_t PCBaseSpeedWord;                                         // 107: 100 at creation
  int32_t WalkCarefullyActive;                                     // 108: monster-turn words
  // Cleared before each turn of the PC and set while a monster of monster
  // flag 8 (0x8000000) lives on the level: level flags 256 and 128 stay.
  int32_t GarrisonMonsterMark;
  int32_t GuardianMonsterMark;
  // These live for one monster turn or one action of the PC.
  int32_t MonsterViewChanged;        // a monster opened or broke a door the PC sees
  int32_t TeleportWish;              // the monster's move becomes a teleport
  int32_t SummonWish;                // the monster's move becomes a summoning
  int32_t SplitBudget;               // splits and spawns still allowed until the next action
  int32_t SpawnBudget;
  int32_t InvisibleMonsterNear;      // an unseen hostile monster stands in view
  int32_t InvisibleMonsterDistance;  // the nearest of them, 1000 for none
  int32_t HeardVortex;               // the PC heard a vortex it cannot see
  int32_t MonsterDamageQuiet;        // the status upkeep damages monsters silently
  int32_t LibrarySilenceTurns;       // turns in the ghost library
  int32_t LibrarySilenceKept;        // the PC kept silent there
  int64_t ScoreValue109;                                           // 109
  MultiTurnRecord MultiTurn;                                       // 110, 112, 113, 128, 159, 160
  int32_t KeymapWord;                                              // 111
  int32_t FirstKillType;                                           // 114: -1 until the first kill
  int32_t ListedOrcNameCursor;  // the monster-creation word, the next listed orc name
  int32_t TrapWord114;
  // row 115: MoreMode, kept by the message line
  int32_t CurrentAttackerSerial;                                   // 116: the acting monster
  int32_t AutoPickupSwitch;                                        // 117: 1 picks up on entering
  int32_t LastCommand;                                             // 118: kNoCommand for none
  WalkRecord Walk;                                                 // 119-124
  int32_t FelinesKilledCount;                                      // 125
  char UncursedWord[kUncursedWordSize];  // 126: Uncursed_String, copied at a new character; "" = "uncursed"
  int32_t BodyArmorWorn;  // 127: 0 while the body armour or the hands are busy
  int32_t ItemStartFlag;  //      1 at creation
  int32_t ItemSpellTrapWords[1];  //  the item word
  int32_t EatingInProgress;       //  the spell word: 1 while the PC eats
  int32_t TrapMissileWords[2];    //  trap and missile words
  // row 128: MultiTurnActionRunning, in MultiTurn
  int32_t MudInFaceFlag;                                           // 129
  int32_t DustInFaceFlag;
  int32_t PCWords129[3];
  int32_t MonsterTurnRoll1;      // 130: 1..100, does a wounded monster think of fleeing
  int32_t MonsterTurnRoll2;      //      1..100, does a fleeing monster weigh traps and edges
  int32_t MonsterSwapDone;       //      a swap of places happened in this step
  int32_t ScriptedActionChosen;  //      a scripted plan ends the action choice
  AttributeQuestionRecord AttributeQuestions;                      // 131
  int32_t WildernessNewcomer;                                      // 132: a location word
  int32_t GameMode = kGameModeRoguelike;                           // 133
  int32_t GroupKillCounts[2];                                      // 134: group 1; groups 2 and 6
  int64_t GroupKillExperience[2];                                  // 135: their experience sums
  int8_t QuestBytes136[2];                                         // 136
  int32_t QuestWord137;                                            // 137
  uint8_t QuestByte138;                                            // 138
  int32_t QuestWord139;                                            // 139
  int32_t ExchangeWishingWandMade;                                 // 140: a potion of exchange made one
  int32_t ExchangeDjinniRingMade;
  int64_t AchievementStatTable[kAchievementStats];                 // 141
  int16_t ActiveGhostCount;                                        // 142: then one GHST chunk per ghost
  Ghost GhostTable[kGhostTableSize];
  // row 143: the message-buffer mode, kept by the message line
  ChallengeSetup Challenge;                                        // 144-149
  int32_t StairsPullX;                                             // 150: the pull of challenge rule 16
  int32_t StairsPullY;
  int32_t StairsPullFeature;                                       // 0: no pull pending
  int16_t StairsPullDistance;                                      // 151
  int32_t GameOptions[kGameOptionCount];                           // 152: its own chunk
  NetworkGameState NetworkGame;                                    // 153
  int32_t ReservedWords154[2];                                     // 154: nothing reads them
  int16_t ReservedWords155[2];                                     // 155: 100 and 60 in old games
  int32_t AllChoicesByFate;                                        // 156: the wizard asked nothing
  int32_t AutoSaveInterval;                                        // 157: turns, 0 = off
  int64_t CurrentPointInTime;                                      // 158
  // rows 159 and 160: in MultiTurn
  int32_t TomeLastReadTurn;  // 161: the turn counter when the tome of donors was last read
  int32_t TomeRestTurns;     //      turns it must rest before it opens again
  int32_t SummoningTrapWord;                                       // 162: -4 at creation
  int8_t QuestByte163;                                             // 163
  int8_t MapFragmentByte;
  int8_t MapFragmentDepth;                                         //      -1 none
  int32_t MapFragmentWords[4];                                     // 164
  int32_t EruptionCounter;                                         // 165: the level-change word, 10 at creation
  int8_t QuestByte166;                                             // 166
  int64_t QuestValue167;                                           // 167
  int32_t ManaFlowDisturbedUntil;  // 168: TurnCounter up to which the mana flow is disturbed
  int32_t ArtifactPowerWords[3];                                   // 169
  int32_t IceCreaking;  // 170 and 171, saved twice: the PC stands on creaking ice
  int16_t LevelCommandWord;                                        // 172: 10 in old games
  int32_t FelineCurseStruck;                                       // 173: the slain cat's curse
  int16_t HeartServantCount;  // 174: servants the heart of Redizizi has summoned
  uint16_t TalkWord;                                               // 175
  QuestWords Quests;                                               // 60, 71, 176-178; and by name
  int32_t FungoidSpawnCount;                                       // 179
  int16_t PCPermanentPVBonus;                                      // 180: food raises or lowers it
  int8_t EncounterByte;                                            // 181
  uint8_t AreaLeavingByte;                                         // 182: the location byte, 255 at creation
  int32_t EndlessJungleActive;                                     // 183
  uint8_t QuestByte184;                                            // 184
  int32_t SkillTrainingCountdown;                                  // 185: set to 300 at creation
  int32_t MonsterHintWord;                                         // 186
  int32_t TalkWord186;
  uint64_t PCFateFlags[kFateFlagSets];                             // 187: only the first is used
  int32_t CollapseCountdown;                                       // 188
  uint8_t LevelChangeByte;                                         // 189
  int16_t MemorialPlaceRow[kMemorialPlaces];                       // 190
  int16_t MemorialPlaceColumn[kMemorialPlaces];
  int8_t MemorialHero[kMemorialPlaces];
  int32_t MemorialPrayerMark[kMemorialPlaces];
  int32_t ManyFacedHeroRace;                                       // 191
  int32_t ManyFacedHeroClass;
  int32_t ArtifactPowerWords192[2];                                // 192
  LevelChangeWords LevelChanges;                                   // by name
  int32_t UnderwaterStairwayFound;                                 // by name: the wilderness lake's stairway
  // By name: the hidden mechanism's uses (the elemental locks opened); the
  // fifth opens the way down, and the count stops there.
  int32_t HiddenMechanismUses;
  int32_t TargetMonsterSerial = -1;  // by name: the monster marked with the look mode's T, -1 none
  int32_t ReadingInProgress;  // by name: 1 while the PC studies a book over several turns
  int32_t BookCastingFlag;  // by name: 1 while a spell is cast straight from a spellbook
  int32_t PriestRevengeDoneFlag;  // by name: 1 once the slain priest's ghost took revenge
  // By name: while set, a monster's teleport is noted as its own ability
  // in the memory of its kind; a teleport spell clears it meanwhile.
  int32_t NoteOwnTeleport = 1;
  int32_t UselessPotionRewarded;  // by name: 1 once the potion of uselessness was rewarded
  // By name: the hidden campsite, 0 not found, 1 found and left behind, 2 entered.
  int32_t HiddenCampsiteState;
  int32_t QuicklingBardPlaced;  // by name: 1 once the quickling bard has been placed
  int32_t SurrenderCount;    // by name: monsters that accepted the PC's offer of peace
  int32_t CatLordGiftGiven;  // by name: 1 once the cat lord has left his ring
  int32_t InnRumourIndex;    // by name: the dwarven innkeeper's rumours told so far, 0..6
  int32_t SacrificeWarningGiven;  // by name: 1 once a god warned against offering its own creatures
  int32_t HerbsSacrificed;  // by name: herbs offered on altars (only more than ten matters)
  int32_t ShopkeeperNameSeed;    // by name: drawn at a new game, picks the keepers' names
  int32_t GuaranteedShopPlaced;  // by name: 1 once the column-4 dungeon's shop was built
  int32_t ElderPriceFavour;  // by name: 1 once Vezavoz's elder won the PC better prices
  int32_t GuildOwedPCMoney;  // by name: 1 once the merchants' guild refunded money to the PC
  // By name, the words of the reactions to items given or thrown:
  int32_t RaiderLordHeadDisplayed;  // the sheriff put up the raider lord's head
  int32_t SeedsGivenToFarmers;      // seeds handed to farmers so far
  int32_t KhelavasterDeparted;      // the dying sage was healed and left
  int32_t KhelavasterHealed;        // set with it; the final score reads it
  int32_t DurekItemsReturned;       // Durek's axe and shield given back to him
  // 255 until the ghost librarian hands out the weird tome, 0 while the PC
  // carries it, 1 once the Mad Minstrel has it.
  int32_t LibrarianTomeState = 255;
  // Bit 0: drawn at creation, opens the ancient dwarf's shield reward;
  // bit 1: the ancient sage has given his weapon; bit 2: the ratling
  // rebel has given his scroll of peace.
  int32_t PCDeedsFlags;
  int32_t FelineSongHeard;     // by name: 1 once the Mad Minstrel sang of the cat lord's ring
  int32_t LastConfessionTurn;  // by name: the PC's turn of its last confession to a monk of Order
  int32_t GuardianLetPass;     // by name: 1 once the eternal guardian stepped aside
};

extern GameState Game;

// The start value of the record, from the members' initialisers; a
// constant, so reading a few words of it costs no more than those words.
const GameState& NewGameState();
// Gives the one record its start value again (ResetGameState, before a new
// game or a load), built in place: a copy of NewGameState() would read all
// of its five megabytes as well.
void ResetGameRecord();

// The multi-turn action's words, which the turn loop owns.
inline MultiTurnRecord& MultiTurnState() { return Game.MultiTurn; }

}  // namespace varn
