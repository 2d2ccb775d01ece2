/*
 * Moves the PC between the wilderness map and the locations on it, in both directions. Leaving
 * starts in LeaveArea, which sorts by the kind of level into jungle, castle part or plain area;
 * these go through LeaveFor, which checks for a blocker, stores the level and switches. Entering
 * starts in EnterLocation, where ChooseEntry finds the way in and applies the tests of the square.
 * Both directions share the coordinates in Game.Vitals, which mean a square of the old level until
 * it is stored and of the new one afterwards. A level is therefore stored before SwitchToLevel,
 * and loaded or built only after it.
 */
#include "commands/wilderness_locations.h"

#include <cstdint>

#include "character/age_clock.h"
#include "character/background.h"
#include "character/burden_hunger_speed.h"
#include "character/chaos_powers.h"
#include "character/experience.h"
#include "character/status.h"
#include "commands/leaving_levels.h"
#include "data/monster_kinds.h"
#include "state/genders.h"
#include "state/level_change_words.h"
#include "commands/stairs.h"
#include "commands/surroundings.h"
#include "core/directions.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/location_entry_table.h"
#include "data/quest_table.h"
#include "items/equipment.h"
#include "monsters/companions.h"
#include "monsters/monster_arrivals.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_speech.h"
#include "monsters/special_monsters.h"
#include "state/game_state.h"
#include "state/quest_record.h"
#include "town/quests.h"
#include "world/castle_ways.h"
#include "world/level_dump.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"
#include "world/wilderness.h"

namespace varn {

namespace {

// The arrival mode of ArriveOnLevel where no particular tile is wanted. The same parameter also
// takes tile codes, as when LeaveArea passes the exit tile, so this number shares their range.
constexpr int kArriveByFeature = 82;
constexpr int kWildernessRow = 4;
constexpr int kWildernessColumn = 1;
constexpr int kJungleKind = 66;
// The castle's kinds run in step with its table rows, all in one column: kind 94 is row 29 and
// kind 102 is row 37. Both sequences must stay unbroken, because LeaveCastlePart computes the row
// from the kind.
constexpr int kFirstCastleKind = 94;
constexpr int kLastCastleKind = 102;
constexpr int kFirstCastleRow = 29;
constexpr int kCastleColumn = 3;
constexpr int kGameEndLeft = 1;

using Edge = AreaEdge;

// Each edge is a band inside the box, not a single line: offsets 0 and 1 are west, 76 and up are
// east. West and east are tested first, so a corner such as offset (1, 17) counts as west and not
// as south.
Edge EdgeOfPC() {
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  if (x <= BoxLeft() + 1) return Edge::kWest;
  if (x > BoxLeft() + 75) return Edge::kEast;
  if (y <= BoxTop() + 1) return Edge::kNorth;
  if (y > BoxTop() + 16) return Edge::kSouth;
  return Edge::kNone;
}

// Only the coordinate across the edge changes, so the PC keeps its row when walking west or east
// and its column when walking north or south. The squares chosen lie in the band EdgeOfPC reads as
// the opposite edge: leaving west gives offset 76, which is east, so turning round leads back.
void PutPCOnOppositeSide(Edge edge) {
  switch (edge) {
    case Edge::kWest: Game.Vitals.x = BoxLeft() + 76; break;
    case Edge::kEast: Game.Vitals.x = BoxLeft(); break;
    case Edge::kNorth: Game.Vitals.y = BoxTop() + 17; break;
    case Edge::kSouth: Game.Vitals.y = BoxTop(); break;
    case Edge::kNone: break;
  }
}

// Takes offsets from the corner of the level box, not map coordinates; every fixed entry square
// below is given this way.
void PutPCAtBox(int x, int y) {
  Game.Vitals.x = BoxLeft() + x;
  Game.Vitals.y = BoxTop() + y;
}

// The common change of an area left: the blocker, the followers, the level
// left and the switch. False when a monster bars the way.
bool LeaveFor(int row, int column, bool abandon_jungle) {
  // Comes first because nothing has been changed yet: on false the PC simply stays on the level,
  // and callers must not load or build anything.
  if (IsLevelChangeBlocked(row, column,
                           "%s prevents you from leaving this area with its vicious attacks!")) {
    return false;
  }
  GatherFollowers();
  // The kind has to be read before SwitchToLevel, after which CurrentLevelKind would answer for
  // the destination.
  const bool jungle = abandon_jungle && CurrentLevelKind() == kJungleKind;
  StoreLevelLeft("[USE]", abandon_jungle);
  if (jungle) {
    // The coordinates still belong to the jungle here. They are replaced after it has been stored
    // and before the switch, so the PC comes out at the recorded entry square.
    Game.Vitals.x = JungleEntryX();
    Game.Vitals.y = JungleEntryY();
  }
  SwitchToLevel(row, column);
  Game.Vitals.turnCounterOnLevel = 0;
  return true;
}

void ReturnToWilderness(int mode) {
  // Works on whichever level is current, so it may run only after LeaveFor has returned true and
  // switched to the wilderness.
  LoadOrBuildLevel(0, "[USE1]");
  ArriveOnLevel(0, mode);
}

void LeaveJungle() {
  if (Game.EndlessJungleActive != 0) {
    // Only a 0 from Random ends the endless jungle. Any other result leads into another jungle
    // through EnterJungle, skipping LeaveFor and its check for a blocking monster.
    if (Random(10) != 0) {
      PrintMessage("This antediluvian jungle seems to be endless!");
      EndMessageLine();
      GatherFollowers();
      EnterJungle();
      return;
    }
    // Cleared before LeaveFor is tried: if a monster then bars the way, the next attempt no longer
    // rolls and goes straight to leaving.
    Game.EndlessJungleActive = 0;
    PrintMessage("Finally the endless antediluvian jungle ends and you emerge in the Vuzirara "
                 "Chain!");
    EndMessageLine();
  }
  if (LeaveFor(kWildernessRow, kWildernessColumn, true)) ReturnToWilderness(kArriveByFeature);
}

void LeaveCastlePart(int part) {
  const Edge edge = EdgeOfPC();
  const int next = NextCastlePart(part, edge);
  // A 0 means no castle part lies beyond this edge, so the way leads out to the ice palace's tile
  // in the wilderness.
  if (next == 0) {
    if (LeaveFor(kWildernessRow, kWildernessColumn, false)) ReturnToWilderness(kTileIcePalace);
    return;
  }
  // For example, next part 96 gives row 29 + 96 - 94 = 31.
  const int row = kFirstCastleRow + next - kFirstCastleKind;
  if (!LeaveFor(row, kCastleColumn, false)) return;
  // Must follow LeaveFor, which stores the old part with the PC still on the edge it left by, and
  // must precede the loading or building below, which needs the new square.
  PutPCOnOppositeSide(edge);
  // A part that was kept is loaded first and then arrived on; a new one takes the two steps in the
  // reverse order.
  if (Game.LevelKeptTable[row][kCastleColumn] != 0) {
    LoadOrBuildLevel(0, "[USE2]");
    ArriveOnLevel(0, kArriveByFeature);
  } else {
    // The part is built around the PC's square, which the arrival keeps.
    ArriveOnLevel(0, kArriveByFeature);
    BuildAndPopulateLevel(0);
  }
  // Waits until the part exists and the PC has its square, since the companions are set around it.
  // A level of the icy kind gets none, here as in EnterLocation.
  if (CurrentLevelKind() != kLevelKindIcy) PlaceCompanionsAroundPC(0);
  UpdateView();
  RedrawGameScreen();
}

// ---- Entering ----------------------------------------------------------------------------

struct Entry {
  // The -1 values stand for no way found. EnterLocation reads the entry only on kEnter, and by
  // then ChooseEntry has overwritten all three fields.
  int row = -1;
  int column = -1;
  int arrival = 2;
};

void SpeakFinalOffer() {
  const char* const speeches[] = {
      "You seem to be ready to face the greatest challenge yet!",
      "Ruzaz Zizozo, the supreme Overlord of Chaos, already has appointed his next grand marshall "
      "for yet another invasion of Velmara.",
      "Although you just triumphed his scheming never seems to end. His new grand marshall, a "
      "brute named \"Zidiz'er-ozor\" is even worse than this Zodazerovad thing. And he is already "
      "gathering his forces.",
      "We can show you the way leading to him - but it is fraught with more peril and danger "
      "than you ever faced.",
      "Will you do us a final favor and engage in the ultimate battle to defeat this monster and "
      "stop Chaos for millennia to come?",
      "But before you decide understand the consequences: You have but one chance to engage in "
      "this battle, there is no second chance and it will be the most deadly challenge you ever "
      "faced!",
      "The ultimate prize is waiting for you though...",
      "Now decide...",
  };
  for (const char* speech : speeches) VoiceSays("A voice in your mind rasps", "%s", speech);
}

// Tile 23 after the eruptions: false when the PC does not go in.
bool PassesTheMagma() {
  // Only state 1 brings the offer; with any other value the magma turns the PC back.
  if (Quests().UltimateQuestState != 1) {
    PrintYouMessage("try to enter a maze of twisty passages but there are magma flows "
                    "everywhere! You have to retreat...");
    return false;
  }
  PrintYouMessage("try to enter a maze of twisty passages but immense flames and magma "
                  "fountains block your way...");
  PrintMessage("Shady figures seem to be standing in the spouting magma fountains!");
  SpeakFinalOffer();
  // Set before the question is asked, so a refusal uses up the offer too: the next visit finds 2
  // instead of 1 and ends in the retreat above.
  Quests().UltimateQuestState = 2;
  if (!AskDoYouWant("enter the quest for the ultimate prize", 0)) return false;
  VoiceSays("A voice in your mind rasps", "%s", "So be it. May the forces of Fate have mercy with you!");
  return true;
}

bool FitsThroughTheHole() {
  const char* refusal = nullptr;
  // The tests form a chain and the first failure supplies the message, so a PC that is both
  // burdened and too fat hears only about the burden. The limits themselves still pass: a carried
  // weight of 160 fits, 161 does not.
  if (!HasCorruption(kLeanBodyCorruption)) {
    refusal = "are not thin enough to enter the hole.";
  } else if (GetPCBurdenLevel() > 0) {
    refusal = "are too burdened to enter that hole.";
  } else if (CarriedWeight() > 160) {
    refusal = "are carrying too much to enter that hole.";
  } else if (GetPCWeight(1) > 10) {
    refusal = "are still too fat to enter that hole.";
  }
  if (refusal == nullptr) return true;
  PrintYouMessage("%s", refusal);
  return false;
}

bool EntersTheRuins() {
  if (IsPCBlind()) {
    PrintYouMessage("stumble around through these confusing ruins but don't manage to find "
                    "anything without your eyesight.");
    return false;
  }
  // A level not yet kept in the table counts as a first visit. Being turned back leaves the table
  // alone, so the next attempt is a first visit again.
  const bool first = Game.LevelKeptTable[1][3] == 0;
  if (first) {
    PrintMessage("As you advance into the ruins, you catch a short sight on some strange huge "
                 "figure...");
  }
  // The level limit holds only for a first visit: at level 21 the PC recoils, at 22 it goes in,
  // and once the ruins have been kept any level may return.
  if (Game.Vitals.level < 22) {
    if (first) {
      PrintMessage("...extremely muscular and with a bestial stench...");
      PrintMessage("...with a horned head and eyes gleaming with an ancient evil intelligence and "
                   "cunning...");
      PrintYouMessage("recoil in terror!");
      return false;
    }
  } else if (first) {
    PrintMessage("With fluid motions it disappears into the ruins!");
    PrintMessage("Something seems to be waiting for you...");
  }
  PutPCAtBox(73, 1);
  return true;
}

bool EntersTheOvergrownRuins() {
  // Game number 99 is still turned away and 100 is the first let in.
  if (Game.GameNumber > 99) {
    PrintYouMessage("enter thickly overgrown ruins. You notice many small bugs scurrying around "
                    "beneath the bushes.");
    PutPCAtBox(75, 15);
    return true;
  }
  PrintMessage("A legion of translucent adventurers, all disfigured by horrible wounds and maimed "
               "in multiple places, appears before you.");
  PrintMessage("They silently stare at you.");
  PrintMessage("Suddenly a ghostly dwarf with a particularly mangled body, dressed in the remains "
               "of chain mail and wielding a bloody axe, steps forward and addresses you.");
  // The word is completed by gender, giving "Adventurer" or "Adventuress".
  MonsterSays(nullptr, "The ghostly dwarf whispers",
              "Adventur%s, ye hast not seen 'nough incarnations to be deemed worthy to enter this "
              "sacred place.",
              Game.Identity.gender == kMale ? "er" : "ess");
  MonsterSays(nullptr, "The ghostly dwarf whispers", "%s",
              "Return when ye hast seen more death and suffering and art prepared for what awaits "
              "ye.");
  PrintMessage("With this the ghost legion grimly prevents your passage!");
  return false;
}

bool EntersTheIcePalace() {
  // Level 14 is turned back by the storm, level 15 gets through.
  if (Game.Vitals.level < 15) {
    PrintYouMessage("can't find your way through the horrible snow storm!");
    return false;
  }
  PrintYouMessage("enter a huge palace made from pure ice. It's glimmering in strange lights and "
                  "a muffling silence seems to be covering everything.");
  PrintMessage("A thick snowstorm is raging constantly and you seem to be noticing strange shapes "
               "constantly moving in the snow.");
  PutPCAtBox(73, 7);
  return true;
}

// Tells EnterLocation how to go on: kEnter uses the filled entry, kStay puts the PC back on its
// square at no cost in time, and kEncounterArea opens an empty wilderness area without using the
// entry.
enum class Choice { kEnter, kStay, kEncounterArea };

Choice Enter(bool goes_in) { return goes_in ? Choice::kEnter : Choice::kStay; }

// Where the PC enters the location under it, with what the square says on
// the way: the way in is the location table's, and the square adds its
// own tests and texts.
Choice ChooseEntry(Entry* entry) {
  const int tile = GetTile(Game.Vitals.x, Game.Vitals.y);
  const int feature = GetFeature(Game.Vitals.x, Game.Vitals.y);
  // The quest record is part of the lookup, so the same square can lead to different places, or
  // nowhere, as quests move on.
  const LocationEntryRow* way = FindLocationEntry(tile, feature, Quests());
  if (way == nullptr) {
    PrintYouMessage("don't see any special location over here.");
    return Choice::kStay;
  }
  if (way->row == kEncounterAreaRow && way->column == kEncounterAreaColumn) {
    return Choice::kEncounterArea;
  }
  *entry = {way->row, way->column, way->arrival};
  // A way in that belongs to a feature is complete as it stands. The switch below is for entrances
  // given by the tile alone, and its texts, tests and start squares must not apply to a feature
  // that happens to lie on such a tile.
  if (way->feature != 0) return Choice::kEnter;
  switch (tile) {
    case kTileVolcano:
      if (way->member != nullptr) {
        PrintYouMessage("descend into a fiery hell hole and wonder for a brief moment how much "
                        "this will foreshadow your next adventure!");
      } else {
        PrintYouMessage("descend into the depths of the volcano along a precarious path...");
        ForceMoreNow();
        PrintMessage("Halfway down a suphuric mist engulfs you and causes you to stumble forward "
                     "blindly until you arrive somewhere...");
        ForceMoreNow();
      }
      return Choice::kEnter;
    case kTileHamlet:
      PutPCAtBox(55, 3);
      return Choice::kEnter;
    case kTileDeepRift:
      return Enter(DescendRift() != 0);
    case kTileDistortedCave:
      // Restarted on every entry, so a new descent does not go on from the count of an earlier
      // one.
      InfiniteDepthCounter() = 1;
      return Choice::kEnter;
    case kTileStoneCircle:
      // Outside that hour the circle only prints its question and the PC stays where it is.
      if (!IsLateHourOfFirstOfMonth()) {
        PrintMessage("Where do you want to go?");
        return Choice::kStay;
      }
      PrintYouMessage("enter a shimmering portal.");
      PutPCAtBox(3, 9);
      return Choice::kEnter;
    case kTileDarkGlade:
      return Enter(FitsThroughTheHole());
    case kTileSinisterCave:
      // The state advances only from this one value, so a later visit cannot set a quest that has
      // gone further back to "entered". The ominous cave and the silent glade below follow the
      // same rule.
      if (Quests().SinisterCaveState == kSinisterCaveToldOf) {
        Quests().SinisterCaveState = kSinisterCaveEntered;
      }
      return Choice::kEnter;
    case kTileRuinedCity:
      return Enter(EntersTheRuins());
    case kTileOvergrownRuins:
      return Enter(EntersTheOvergrownRuins());
    case kTileUnassumingCave:
      if (way->member != nullptr) PutPCAtBox(75, 8);
      return Choice::kEnter;
    case kTileIcePalace:
      return Enter(EntersTheIcePalace());
    case kTileOminousCave:
      if (Quests().IceQueenQuestState == 2) Quests().IceQueenQuestState = 3;
      return Choice::kEnter;
    case kTileSilentGlade:
      if (Quests().AntediluvianGladeState == 3) Quests().AntediluvianGladeState = 4;
      PutPCAtBox(74, 9);
      return Choice::kEnter;
    case kTileHiddenCampsite:
      PutPCAtBox(1, 1);
      return Choice::kEnter;
    case kTileGraniteDoors:
      PutPCAtBox(75, 8);
      return Choice::kEnter;
    case kTileBorderlandSettlement:
      PutPCAtBox(1, 9);
      return Choice::kEnter;
    default:
      return Choice::kEnter;
  }
}

bool IsPassableFree(int x, int y) { return IsPassable(x, y) && !IsMonsterAt(x, y); }

// Reads the tiles and monsters of the new level, so it must run after the level has been loaded or
// built. Kinds not named here keep the square the PC already has.
void PlaceOnEntrySquare(int arrival) {
  const int kind = CurrentLevelKind();
  const bool first_square =
      kind == kLevelKindDwarvenGraveyard || kind == kLevelKindBeautifulPark ||
      kind == kLevelKindCorruptedGlade || kind == kLevelKindOutlawVillage ||
      kind == kLevelKindMadMinstrel || kind == kLevelKindComfortableClearing ||
      kind == kLevelKindRuzazPalace || (kind == kLevelKindMountainVillage && arrival != 3);
  if (first_square) {
    // The scan goes column by column from the left and down each column, so a free square at (2,
    // 5) is taken before one at (3, 0). If none is free, the PC's square stays unchanged.
    for (int x = 0; x < MapWidth; ++x) {
      for (int y = 0; y < MapRows(); ++y) {
        if (IsPassableFree(x, y) && GetTile(x, y) != kTileBorder) {
          Game.Vitals.x = x;
          Game.Vitals.y = y;
          return;
        }
      }
    }
  } else if (kind == kLevelKindVezavoz) {
    // Searches leftwards along the PC's own row for a free square; the bound keeps the search from
    // running past column 0.
    int x = Game.Vitals.x;
    while (x > 0 && !IsPassableFree(x, Game.Vitals.y)) --x;
    Game.Vitals.x = x;
  }
}

void RunEntryQuests() {
  const int kind = CurrentLevelKind();
  // Checking for 1 and then moving to 2 makes this happen once: a second visit to the park finds 2
  // and stays silent.
  if (kind == kLevelKindBeautifulPark && Quests().UnicornQuestState == 1) {
    Quests().UnicornQuestState = 2;
    AnnounceQuestCompleted(9, "find a beautiful park", 200);
  }
  // The arrival that showed the glade on the map has already moved the
  // word on from the white unicorn's request: the black one waits there.
  if (kind == kLevelKindCorruptedGlade && Quests().UnicornQuestState == kUnicornBlackNotYetMet) {
    AnnounceQuestCompleted(10, "enter the corrupted glade", 200);
  }
  if (kind == kLevelKindSinisterDungeonFirst && Quests().DruidQuestGiven == kDruidKeethraxAsked) {
    Quests().DruidQuestGiven = kDruidHideoutFound;
  }
  // The veteran's battlefield, seen once he has told where it lies.
  int32_t& story = Quests().AskedAboutDurek;
  // The variable is a reference, so the assignment below writes to the quest record itself.
  if (kind == kLevelKindDwarvenBattlefield && story == kVeteranToldOfBattlefield) {
    story = kVeteranBattlefieldSeen;
  }
  // The stage moves on together with the creation, so coming back to the village does not create a
  // second carpenter.
  if (kind == kLevelKindVezavoz && Quests().VezavozElderQuestStage == kElderCarpenterCured) {
    CreateCarpenter();
    Quests().VezavozElderQuestStage = kElderCarpenterBackHome;
  }
  // This level is recognised by its place in the level table, not by its kind as the others are.
  if (Game.CurrentLevelRow == 1 && Game.CurrentLevelColumn == 0 &&
      Quests().ChaosSourceQuestState == 1) {
    const QuestDefinition& caves = QuestTable[kCavesOfChaosQuest];
    CompleteQuest(kCavesOfChaosQuest, caves.phrase, caves.experience);
  }
  if (kind == kLevelKindVezavoz) {
    const QuestDefinition& village = QuestTable[kFindVezavozQuest];
    CompleteQuest(kFindVezavozQuest, village.phrase, village.experience);
    // Level 31 is the first that qualifies. A PC that comes earlier leaves the flag set, so the
    // sage can still appear on a later visit; clearing it keeps him from appearing twice.
    if (Game.Vitals.level > 30 && Quests().VillageVisitorPending != 0) {
      CreateAncientSage();
      Quests().VillageVisitorPending = 0;
    }
  }
}

}  // namespace

void LeaveJungleCommand() {
  if (CanAscendHere()) {
    LeaveArea();
    return;
  }
  // In the endless jungle the refusal prints nothing here; in either case the attempt costs no
  // time.
  if (Game.EndlessJungleActive == 0) {
    PrintMessage("Not while there are hostile monsters in your vicinity.");
  }
  Game.PCActionTookTime = 0;
}

// The caller supplies what the area holds. The callback runs once the level is built, so there are
// squares to fill, and before the PC arrives, so the arrival finds the group in place.
void EnterEncounterArea(void (*fill)()) {
  StoreLevelLeft("[EEA]", true);
  SwitchToLevel(kEncounterAreaRow, kEncounterAreaColumn);
  BuildAndPopulateLevel(0);
  fill();
#ifdef VARN_TEST_SEAMS
  // Again with the group the area was filled with.
  WriteLevelDumpIfAsked();
#endif
  ArriveOnLevel(0, kArriveByFeature);
  PlaceCompanionsAroundPC(0);
  Game.Vitals.turnCounterOnLevel = 0;
}

int WildernessExitTile(int kind) {
  struct KindTile {
    int kind;
    int tile;
  };
  // Pairs the kind of the level being left with the wilderness tile the PC comes out on: leaving
  // kind 25 leads to tile 27. The jungle and the castle parts are absent because LeaveArea deals
  // with them before asking.
  constexpr KindTile kExits[] = {{25, 27},  {27, 31},  {42, 37},  {43, 38},  {44, 39},
                                 {48, 41},  {50, 49},  {68, 50},  {78, 55},  {85, 59},
                                 {88, 61},  {90, 62},  {110, 73}, {115, 74}, {122, 77},
                                 {124, 79}, {125, 78}};
  for (const KindTile& exit : kExits) {
    if (exit.kind == kind) return exit.tile;
  }
  return 0;
}

void LeaveArea() {
  const int kind = CurrentLevelKind();
  // The wilderness has no level around it to return to, so leaving it ends the game.
  if (kind == kLevelKindWilderness) {
    Game.GameEndState = kGameEndLeft;
    return;
  }
  if (kind == kJungleKind) {
    LeaveJungle();
    return;
  }
  if (kind >= kFirstCastleKind && kind <= kLastCastleKind) {
    LeaveCastlePart(kind);
    return;
  }
  const int tile = WildernessExitTile(kind);
  // Refused before LeaveFor has stored or switched anything, so the PC stays on the level and
  // loses no time.
  if (tile == kTileUnknown) {
    PrintMessage("Not yet implemented.");
    Game.PCActionTookTime = 0;
    return;
  }
  if (LeaveFor(kWildernessRow, kWildernessColumn, false)) ReturnToWilderness(tile);
}

void EnterLocation() {
  const int tile = GetTile(Game.Vitals.x, Game.Vitals.y);
  const int feature = GetFeature(Game.Vitals.x, Game.Vitals.y);
  // A way in is not enough above level 16: from level 17 on, the pyramid stays shut until at least
  // one mummy lord has died.
  if (tile == kTilePyramid && (FindLocationEntry(tile, feature, Quests()) == nullptr ||
                               (Game.Vitals.level > 16 && GetMonsterTypeDeathCount(kMummyLord) == 0))) {
    PrintYouMessage("don't see any means to enter.");
    return;
  }
  if (tile == kTileDormantVolcano) {
    PrintYouMessage("enter a maze of twisty passages and for a while seem to be completely "
                    "lost... until you emerge at the surface once again!");
    return;
  }
  // Passing this test only lets the PC go on; the destination is still looked up by ChooseEntry.
  if (tile == kTileVolcano && Game.EruptionsStopped != 0 && !PassesTheMagma()) return;
  // The border normally leads away from the level, but a chaos gate or entropy portal standing on
  // it is a way in and goes on to ChooseEntry.
  if (tile == kTileBorder && feature != kFeatureChaosGate && feature != kFeatureEntropyPortal) {
    LeaveArea();
    return;
  }
  // Remembered before ChooseEntry runs, because its tests may already move the PC to a square
  // inside the location.
  const int from_x = Game.Vitals.x;
  const int from_y = Game.Vitals.y;
  Entry entry;
  switch (ChooseEntry(&entry)) {
    case Choice::kEnter: break;
    case Choice::kStay:
      Game.Vitals.x = from_x;
      Game.Vitals.y = from_y;
      Game.PCActionTookTime = 0;
      return;
    case Choice::kEncounterArea:
      EnterEmptyWildernessArea();
      return;
  }
  // The entry may have set the square inside the location; the wilderness
  // is written with the PC where it stood.
  const int inside_x = Game.Vitals.x;
  const int inside_y = Game.Vitals.y;
  Game.Vitals.x = from_x;
  Game.Vitals.y = from_y;
  StoreLevelLeft("[EL]");
  Game.Vitals.x = inside_x;
  Game.Vitals.y = inside_y;
  SwitchToLevel(entry.row, entry.column);
  // From here the arrival value of the table row goes into building, placing and arriving alike,
  // so all three steps agree on which way the PC came in.
  LoadOrBuildLevel(entry.arrival, "[EL]");
  PlaceOnEntrySquare(entry.arrival);
  ArriveOnLevel(entry.arrival, kArriveByFeature);
  // Read again after the switch, so it describes the location entered and not the wilderness.
  const int kind = CurrentLevelKind();
  if (kind != kLevelKindIcy && kind != kLevelKindWilderness) PlaceCompanionsAroundPC(0);
  Game.Vitals.turnCounterOnLevel = 0;
  if (kind != kLevelKindIcy && kind != kLevelKindWilderness) RunEntryQuests();
  // Comes after the entry quests, so experience they award counts towards the level at once.
  UpdatePCLevel();
}

}  // namespace varn
