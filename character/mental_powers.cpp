// The Mindcrafter's mental powers.
#include "character/mental_powers.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "character/action_guard.h"
#include "character/attributes.h"
#include "character/chaos_powers.h"
#include "character/experience.h"
#include "character/hit_points.h"
#include "character/info_tabs.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/command_ids.h"
#include "state/game_accessors.h"
#include "state/pc_record.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "character/teleportation.h"
#include "core/chunk_framing.h"
#include "core/colors.h"
#include "core/configuration.h"
#include "core/direction_prompt.h"
#include "core/directions.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/version.h"
#include "core/windows.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "magic/blast_effects.h"
#include "magic/detection.h"
#include "monsters/combat_events.h"
#include "monsters/kill_credit.h"
#include "monsters/monster.h"
#include "monsters/monster_arrivals.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_damage.h"
#include "monsters/monster_death.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_experience.h"
#include "state/monster_flags.h"
#include "monsters/monster_list.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_minds.h"
#include "monsters/monster_names.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_values.h"
#include "state/ending_description.h"
#include "state/flow_hooks.h"
#include "state/game_state.h"
#include "town/shop_watch.h"
#include "world/level_grid.h"
#include "state/level_grid_record.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn {

// Holds, for each power, the digit from 0 to 9 that picks it, or -1 for none. Static storage
// starts at zero, which would read as digit 0 for every power, so InitMentalPowerMarks or a load
// has to run before the first use.
int8_t MentalPowerQuickMarks[kMentalPowerCount];

namespace {

constexpr char kMarksTag[] = "GMTP";
constexpr char kMarkTag[] = "PCMP";

constexpr int kCostColumn = 54;
constexpr int kWaveRingPause = 5;  // hundredths of a second
constexpr int kRingSlots = 5;

// Plants and constructs have no mind to reach; 0x806 adds the undead.
constexpr uint32_t kNoMindFlags = kMonsterFlagPlant | kMonsterFlagConstruct;
constexpr uint32_t kNoLivingMindFlags = kNoMindFlags | kMonsterFlagUndead;

// Indexed by the power's number, as is the level table below, so both have to stay in the same
// order.
constexpr const char* kMentalPowerNameTable[kMentalPowerCount] = {
    "Teleport Control",  "Confusion Blast",      "Confusion Wave",
    "Mind Blast",        "Mental Shield",        "Mind Wave",
    "Telekinetic Blast", "Eyes of the Mind",     "Greater Mental Blast",
    "Greater Telekinetic Blast", "Regeneration", "Teleport Self",
    "Teleport Other",    "Greater Mental Wave"};

// The levels must not fall from one entry to the next: the tab lists everything from the first
// power to the last one learned, without gaps. It also takes its letters from these positions.
constexpr int kMentalPowerLevelTable[kMentalPowerCount] = {1,  1,  3,  6,  9,  12, 15,
                                                           18, 25, 30, 35, 40, 45, 50};

// A power chosen in the tab view and waiting for the mindcraft command to run it; -1 means none.
int pending_mental_power = -1;

// One PCMP chunk.
bool SaveMentalPowerMark(ByteSink& file, int8_t mark) {
  return WriteChunkHeader(kMarkTag, 1, file) && WriteLittleEndian(file, mark);
}

bool LoadMentalPowerMark(ByteSource& file, int8_t& mark, std::string* error) {
  if (!ReadChunkHeaderOfVersion(kMarkTag, 1, file, error)) return false;
  if (!ReadLittleEndian(file, mark)) return RefuseChunk(error, "The file ends inside a quick mark.");
  // Only -1 and the digits 0 to 9 pass, so a loaded mark can be turned into a key without another
  // check.
  if (mark < -1 || mark > 9) return RefuseChunk(error, Format("Found a quick mark %d.", mark));
  return true;
}

int Willpower() { return GetPCAttribute(kWillpower); }
int PowerPoints() { return GetPCPowerPoints(); }
bool IsMindcrafter() { return Game.Identity.classIndex == kMindcrafter; }

// The formulas below share their inputs and divide whole numbers, dropping the rest. With
// Willpower 20 at level 12 the beam is 32 / 8 + 3 = 7 squares long.
int BeamLength() { return (Willpower() + PCLevel()) / 8 + 3; }
// The same PC rolls 32 / 6 + 1 = 6 dice for attacks on the mind.
int MindDice() { return (Willpower() + PCLevel()) / 6 + 1; }
// The level counts in full and Willpower only by a fifth: 12 + 20 / 5 = 16 dice.
int ForceDice() { return PCLevel() + Willpower() / 5; }
int ShieldDVBonus() { return (Willpower() + PCLevel()) / 5; }
int ShieldPVBonus() { return (Willpower() + PCLevel()) / 8; }
// The level is the least number of turns and Willpower the spread, so the same PC confuses for 12
// to 32 turns.
int ConfusionTurns() { return Random(Willpower() + 1) + PCLevel(); }

void CheckPower(int power, const char* message) {
  if (power < 0 || power >= kMentalPowerCount) FatalError(message, power);
}

// The colour goes back to brown and not to whatever came before, so this fits only into text that
// is brown itself.
std::string Yellow(const std::string& text) { return ColorCode(kYellow) + text + ColorCode(kBrown); }

bool HasTeleportControl() { return PCHasOwnOrInnateIntrinsic(kTeleportControl); }

// The dice of the damaging powers: count and sides; 0 dice for the others.
struct Dice {
  int count = 0;
  int sides = 0;
};
Dice PowerDice(int power) {
  switch (power) {
    case kMindBlastPower:
    case kMindWavePower: return {MindDice(), 5};
    case kGreaterMentalBlastPower:
    case kGreaterMentalWavePower: return {MindDice(), 9};
    case kTelekineticBlastPower: return {ForceDice(), 3};
    case kGreaterTelekineticBlastPower: return {ForceDice(), 6};
    default: return {};
  }
}

int RollPowerDice(int power) {
  const Dice dice = PowerDice(power);
  return RollDiceSum(dice.count, dice.sides);
}

void RedrawStatusFields() { StatusRedrawFlags.all = 1; }

// ---- Minds -----------------------------------------------------------------------------

void SuffersBacklash(int amount) {
  PrintYouMessage("sense an undead conscience clawing at your mind!");
  // Set before the damage, because the damage may kill the PC and the ending then needs its cause.
  SetEndingDescription("was killed by a psychic backlash");
  // The divisor is 1, 2 or 4, and the rest is dropped: a backlash of 10 does 2 points of damage at
  // divisor 4.
  DamagePC(amount / PsychicBacklashDivisor());
}

// A mind that carries the taint of chaos passes some of it on.
void CatchCorruption(const Monster* monster, bool seen) {
  if (!MonsterHasAbility(monster, kMonsterAbilityCorruptingTouch)) return;
  PrintYouMessage("feel corrupted!");
  const int power = GetMonsterAbilityPower(monster, kMonsterAbilityCorruptingTouch);
  // Gives 1 up to the ability's power; the max keeps the range for the draw at 1 or more when the
  // power is 0.
  int points = Random(std::max(1, power)) + 1;
  // From level 32 on only a quarter gets through, rounded down, so 3 points or fewer become 0.
  if (PCLevel() > 31) points /= 4;
  AddCorruptionPoints(points);
  // The monster memory learns of the touch only when the PC saw whose mind it was.
  if (seen) RecordMonsterAbility(monster, kMonsterAbilityCorruptingTouch);
}

bool ResistsMind(const Monster* monster) {
  return MonsterResistsMagic(monster, PCLevel()) || MonsterHasFlag(monster, kMonsterFlagConstruct);
}

// ---- Beams -----------------------------------------------------------------------------

// A beam from the PC in the chosen direction; walls and monsters do not
// stop it, the PC's death does.
template <typename Effect>
void SendBeam(int power, const char* prompt, Effect effect) {
  // The event is sent before the direction is asked, so it goes out even if the player then gives
  // none.
  SendMentalPowerEvent(Game.Vitals.x, Game.Vitals.y, power);
  const int direction = AskDirection(prompt, false);
  if (direction < 0) return;
  const char glyph = DirectionSlashCharacter(direction);
  Flight flight = StartFlight(direction, BeamLength());
  // The flight gives one square after another up to the beam's length. The monster is looked up
  // only when its square is reached, so whatever earlier squares changed is taken into account.
  while (NextSquare(flight)) {
    FlashGlyph(flight.x, flight.y, kLightGray, glyph);
    if (Monster* monster = GetMonsterAt(flight.x, flight.y); monster != nullptr) {
      effect(monster, flight.x, flight.y);
    }
    if (Game.Vitals.hitPoints <= 0) return;
  }
}

void ConfuseInBeam(Monster* monster, int x, int y) {
  // Provoking comes before the attack in both beams and waves. The pointer is certain to be good
  // only until then, and the attack itself looks the monster up again by its square.
  ProvokeByConfusion(monster);
  ConfuseMindAt(x, y);
}

void MentalBlastBeam(int power, const char* prompt) {
  SendBeam(power, prompt, [power](Monster* monster, int x, int y) {
    ProvokeByMindBlast(monster);
    // The dice are rolled anew for each monster in the beam, while a wave rolls once and deals
    // that same damage to all it meets.
    MindBlastAt(x, y, RollPowerDice(power));
  });
}

// ---- Waves -----------------------------------------------------------------------------

struct WaveSquare {
  int ring;  // the scaled distance from the PC
  int x;
  int y;
};

// The squares a wave covers, ring by ring, each ring row by row.
std::vector<WaveSquare> WaveSquares(int radius) {
  const int px = Game.Vitals.x;
  const int py = Game.Vitals.y;
  std::vector<WaveSquare> squares;
  for (int y = 0; y < MapHeight - 5; ++y) {
    for (int x = 0; x < MapWidth; ++x) {
      // The PC's own square is left out, so the wave doesn't hit its source and every ring in the
      // list has a distance above 0.
      if ((x == px && y == py) || !IsWithinRange(px, py, x, y, radius)) continue;
      squares.push_back({ScaledEuclideanDistance(px, py, x, y, 10), x, y});
    }
  }
  // Being stable, the sort keeps the row order within a ring. Equal distances must end up side by
  // side, since MindcraftWave takes a ring as one unbroken run.
  std::stable_sort(squares.begin(), squares.end(),
                   [](const WaveSquare& a, const WaveSquare& b) { return a.ring < b.ring; });
  return squares;
}

void RestoreWaveRing(const std::vector<WaveSquare>& squares, int ring) {
  // Slots of the animation that hold no ring yet contain 0 or -1 and end here.
  if (ring <= 0) return;
  for (const WaveSquare& square : squares) {
    // Only squares in view were given a star, so only those need their map picture back.
    if (square.ring == ring && PCCanSeeSquare(square.x, square.y)) DrawSquare(square.x, square.y);
  }
}

void WaveEffectAt(int x, int y, int effect, int damage) {
  Monster* monster = GetMonsterAt(x, y);
  if (monster == nullptr) return;
  if (effect == kWaveConfusion) {
    ProvokeByConfusion(monster);
    ConfuseMindAt(x, y);
  } else {
    ProvokeByMindBlast(monster);
    MindBlastAt(x, y, damage);
  }
}

// ---- Force rays -----------------------------------------------------------------------

bool IsShatterableDoor(int tile) {
  // Secret doors are not in this list; the greater telekinetic blast tests for them on its own.
  return tile == kTileOpenDoor || tile == kTileClosedDoor || tile == kTileTrappedLockedDoor ||
         tile == kTileFoundTrapDoor;
}

void HearCrash() {
  if (!IsPCDeaf()) PrintYouMessage("hear a crashing sound!");
}

// A monster that the force passes through; true when it was one.
bool ForcePassesThrough(Monster* monster) {
  if (MonsterSpecialDefense(monster, kMonsterDefensePassesRock) == 0) return false;
  PrintMessage("The force ray simply passes %s.", GetMonsterDefiniteName(monster).c_str());
  // The memory records the defense only for a monster the PC can see, though the message appears
  // in either case.
  if (CanPCSeeMonster(monster)) RecordMonsterDefense(monster, kMonsterDefensePassesRock);
  return true;
}

// The force's damage to the monster on (x, y); true when it died.
bool ForceDamages(int x, int y, int damage) {
  // There has to be a monster on the square, as the pointer is read without a test. The copy
  // serves the message and the kill credit after a deadly blow has removed the original.
  Monster copy = *GetMonsterAt(x, y);
  if (DamageMonsterAt(x, y, damage) == 0) return false;
  PrintMessage("%s is %s by the force!", GetMonsterSubjectName(&copy).c_str(),
               GetKillVerb(&copy).c_str());
  PCKilledMonster(&copy);
  return true;
}

// What the rock becomes where the force broke it.
int BrokenTileAt(int x, int y) { return IsRoomAt(x, y) ? kTileCorridor : kTileBrokenDoor; }

// ---- The tab -----------------------------------------------------------------------------

std::string TabLabel(int power) {
  const std::string star = "[" + Yellow("*") + "]";
  switch (power) {
    case kTeleportControlPower:
      // The blanks are as wide as the star in its brackets, so the label keeps its length whether
      // the power is on or off.
      return "Teleport Control_" + (HasTeleportControl() ? star : std::string("   "));
    case kMindBlastPower:
    case kMindWavePower:
    case kGreaterMentalBlastPower:
    case kGreaterTelekineticBlastPower:
    case kGreaterMentalWavePower:
    case kTelekineticBlastPower:
      return MentalPowerName(power) + "_" + MentalPowerDamageText(power);
    case kMentalShieldPower:
      return "Mental Shield_" + MentalShieldBonusText(power) + "_" +
             (Game.MentalShieldActive != 0 ? star : std::string("   "));
    case kRegenerationPower:
      return "Regeneration_" + (Game.RegenerationActive != 0 ? star : std::string("   "));
    default: return MentalPowerName(power);
  }
}

// Worked out from the level, so the range of valid letters grows as the PC learns powers. At level
// 13 the last one is F, the Mind Wave.
char LastListedLetter() { return static_cast<char>('A' + LastListedMentalPower()); }

std::string ListedLetters() {
  std::string letters;
  for (int power = 0; power <= LastListedMentalPower(); ++power) {
    letters += static_cast<char>('A' + power);
  }
  return letters;
}

void DrawTabTitle() {
  const std::string power = "[PP: " + Yellow(Format("%d", PowerPoints())) + "]";
  const int width = GetScreenWidth();
  if (IsInfoTabViewOpen()) {
    MoveCursor(0, 0);
    DrawInfoTabBar();
    // Measured on the plain text, because colour codes take up bytes but no columns. On a screen
    // 80 wide, "[PP: 123]" has 9 characters and starts at column 70.
    const int length = static_cast<int>(Format("[PP: %d]", PowerPoints()).size());
    MoveCursor(std::max(0, width - 1 - length), 1);
  } else {
    // Half of what the title leaves free, and never below 0 on a narrow screen: 80 columns give 32
    // dashes on each side.
    const std::string run(static_cast<size_t>(std::max(0, (width - 15) / 2)), '-');
    MoveCursor(0, 0);
    SetTextColor(kBrown);
    PrintScreenText("%s", (run + "Mental Powers_" + run).c_str());
    MoveCursor(std::max(0, width - 12), 0);
  }
  SetTextColor(kBrown);
  PrintScreenText("\x01%s\x01", power.c_str());
  MoveCursor(0, 2);
}

void DrawTabFooter() {
  const int last = GetScreenHeight() - 1;
  SetTextColor(kBrown);
  MoveCursor(0, last - 1);
  PrintCenteredLine(0, "[%s] Quick-mark mental power - [%s]ipe quick-marks",
                    (Yellow("0") + "-" + Yellow("9")).c_str(), Yellow("W").c_str());
  const std::string hint = InfoTabPromptText("-");
  const std::string exit = "[" + Yellow("Zz_") + "] Exit";
  std::string line;
  // The letters are offered only while powers can be used, matching the keys that ShowMentalPowers
  // accepts. Quick-marks can be set in either case, so their line above is always shown.
  if (CanUseMentalPowers() != 0) {
    line = "[" + Yellow("A") + "-" + Yellow(std::string(1, LastListedLetter())) +
           "] Activate/Deactivate mental power" + (hint.empty() ? "" : " - " + hint) + " -- " +
           exit;
  } else if (IsInfoTabViewOpen()) {
    line = hint + " -- " + exit;
  } else {
    line = exit;
  }
  MoveCursor(0, last);
  PrintCenteredLine(0, "%s", line.c_str());
}

void DrawTab() {
  ClearScreen();
  DrawTabTitle();
  SetTextColor(kBrown);
  PrintScreenText("______Id__Power_______________________________________Cost\n");
  PrintScreenText("______--__----------------------______________________----\n");
  int row = 4;
  for (int power = 0; power <= LastListedMentalPower(); ++power, ++row) {
    const int mark = MentalPowerQuickMarks[power];
    const std::string mark_text =
        mark >= 0 ? "{" + Yellow(std::string(1, static_cast<char>('0' + mark))) + "}" : "   ";
    MoveCursor(0, row);
    SetTextColor(kBrown);
    PrintScreenText("\x01  %s %s %s\x01", mark_text.c_str(),
                    Yellow(std::string(1, static_cast<char>('A' + power))).c_str(),
                    TabLabel(power).c_str());
    // The cost goes to a fixed column, so the labels, which differ in length, don't push it about.
    MoveCursor(kCostColumn, row);
    SetTextColor(kYellow);
    PrintScreenText("%s", MentalPowerCostText(power).c_str());
  }
  DrawTabFooter();
  RefreshScreen();
}

void AskQuickMark(int digit) {
  const int last = GetScreenHeight() - 1;
  MoveCursor(0, last - 1);
  ClearToEndOfLine();
  SetTextColor(kBrown);
  PrintScreenText("\tEnter the letter of the mental power (Z = Abort):_");
  RefreshScreen();
  const char key = PromptUpperKeyIn(ListedLetters() + "Z ");
  // The abort keys fall outside the range: Z lies beyond the last possible letter and the space
  // before A.
  if (key >= 'A' && key <= LastListedLetter()) QuickMarkMentalPower(key - 'A', digit);
}

// The quick-mark question of the mindcraft command: the power, -2 for the
// tab, -1 for none.
int AskQuickMarkedPower() {
  const std::string digits = QuickMarkedDigits();
  size_t width = 0;
  for (char digit : digits) {
    // A first pass finds the longest label, so that the second can pad all of them and the costs
    // line up. This relies on MentalPowerLabel leaving out colour codes, which would count as
    // width.
    width = std::max(width, MentalPowerLabel(FindMentalPowerByMark(digit - '0')).size());
  }
  std::string text = Format("Which mental power do you want to use?\n(current power: %d)\n\n",
                            PowerPoints());
  for (char digit : digits) {
    const int power = FindMentalPowerByMark(digit - '0');
    text += Format("    [%c] %-*s (%s)\n", digit, static_cast<int>(width + 4),
                   MentalPowerLabel(power).c_str(), MentalPowerCostText(power).c_str());
  }
  text += Format("\n    [*] Choose specific mental power\n\nYour choice [%s*, Z to abort]?",
                 digits.c_str());
  // Only digits that are in use are accepted, so the lookup at the end always finds a power.
  const char answer = AskQuestion(digits + "*Z ", 'Z', "Use mental power", "%s", text.c_str());
  if (answer == 'Z' || answer == ' ') return -1;
  if (answer == '*') return -2;
  return FindMentalPowerByMark(answer - '0');
}

void RunPowerRoutine(int power) {
  switch (power) {
    case kTeleportControlPower:
      SendMentalPowerEvent(Game.Vitals.x, Game.Vitals.y, power);
      // This power has no effect of its own to start: control comes from an intrinsic, and the
      // routine only tells whether the PC still has it.
      if (HasTeleportControl()) {
        PrintYouMessage("automatically control teleportation.");
      } else {
        PrintYouMessage("sense that you are no longer able to utilize this power!");
      }
      break;
    case kConfusionBlastPower: ConfusionBlast(); break;
    case kConfusionWavePower: ConfusionWave(); break;
    case kMindBlastPower: MindBlast(); break;
    case kMentalShieldPower: ToggleMentalShield(); break;
    case kMindWavePower: MindWave(); break;
    case kTelekineticBlastPower: TelekineticBlast(); break;
    case kEyesOfTheMindPower: EyesOfTheMind(); break;
    case kGreaterMentalBlastPower: GreaterMentalBlast(); break;
    case kGreaterTelekineticBlastPower: GreaterTelekineticBlast(); break;
    case kRegenerationPower: ToggleRegeneration(); break;
    case kTeleportSelfPower: TeleportSelfPower(); break;
    case kTeleportOtherPower: TeleportOtherPower(); break;
    case kGreaterMentalWavePower: GreaterMentalWave(); break;
    default: FatalError("Trying to factor an unknown mental power (%d).", power);
  }
}

// The square fits the power: the PC's own, on a straight line from it, or
// next to it.
bool PowerReaches(int power, int x, int y) {
  const int dx = x - Game.Vitals.x;
  const int dy = y - Game.Vitals.y;
  switch (power) {
    case kConfusionWavePower:
    case kMentalShieldPower:
    case kMindWavePower:
    case kEyesOfTheMindPower:
    case kRegenerationPower:
    case kTeleportSelfPower:
    case kGreaterMentalWavePower: return dx == 0 && dy == 0;
    case kMindBlastPower:
    case kTelekineticBlastPower:
    case kGreaterMentalBlastPower:
    case kGreaterTelekineticBlastPower:
      // Straight means along a row, a column or a true diagonal: offsets of 3 and -3 fit, 3 and 1
      // don't. The distance isn't tested here.
      return dx == 0 || dy == 0 || std::abs(dx) == std::abs(dy);
    case kTeleportOtherPower: return IsAdjacentToPC(x, y);
    default: return false;
  }
}

}  // namespace

// ---- Quick marks and the saved chunk ---------------------------------------------------

void InitMentalPowerMarks() {
  // Also serves the tab's W key, which wipes all marks at once.
  std::fill(std::begin(MentalPowerQuickMarks), std::end(MentalPowerQuickMarks), int8_t{-1});
}

void SetPendingMentalPower(int power) { pending_mental_power = power; }
int GetPendingMentalPower() { return pending_mental_power; }

bool SaveMentalPowerMarks(ByteSink& file) {
  // The outer chunk holds a 32-bit count, then one small chunk per power in the order of the power
  // numbers. The loader depends on that order, as the number itself isn't stored.
  if (!WriteChunkHeader(kMarksTag, 1, file) ||
      !WriteLittleEndian<int32_t>(file, kMentalPowerCount)) {
    return false;
  }
  for (int8_t mark : MentalPowerQuickMarks) {
    if (!SaveMentalPowerMark(file, mark)) return false;
  }
  return true;
}

bool LoadMentalPowerMarks(ByteSource& file, std::string* error) {
  int32_t count = 0;
  if (!ReadChunkHeaderOfVersion(kMarksTag, 1, file, error)) return false;
  if (!ReadLittleEndian(file, count)) return RefuseChunk(error, "The file ends inside the quick marks.");
  // More marks than there are powers can't be placed in the table, so such a file is refused;
  // fewer are accepted.
  if (count < 0 || count > kMentalPowerCount) {
    return RefuseChunk(error, Format("VARN %s only uses %d mental powers compared to the %d mental "
                                     "powers contained in the save file for this character.",
                                     kShortVersionText, kMentalPowerCount, count));
  }
  // The marks are gathered here first, so a file that fails halfway leaves the current ones as
  // they were. Powers beyond the saved count keep -1.
  int8_t read[kMentalPowerCount];
  std::fill(std::begin(read), std::end(read), int8_t{-1});
  for (int power = 0; power < count; ++power) {
    if (!LoadMentalPowerMark(file, read[power], error)) return false;
  }
  std::copy(std::begin(read), std::end(read), std::begin(MentalPowerQuickMarks));
  return true;
}

void QuickMarkMentalPower(int power, int digit) {
  if (power < 0 || power >= kMentalPowerCount) {
    FatalError("Trying to quick-mark an unknown mental power (%d).", power);
  }
  // A digit belongs to one power at a time, so its former holder loses it first. A power has room
  // for one digit too, and a new one replaces the old.
  for (int8_t& mark : MentalPowerQuickMarks) {
    if (mark == digit) mark = -1;
  }
  MentalPowerQuickMarks[power] = static_cast<int8_t>(digit);
}

// The digit must be in use. UseMentalPower's question gets this right by offering only what
// QuickMarkedDigits returns.
int FindMentalPowerByMark(int digit) {
  for (int power = 0; power < kMentalPowerCount; ++power) {
    if (MentalPowerQuickMarks[power] == digit) return power;
  }
  // No value is returned after this, so FatalError must not come back.
  FatalError("Trying to find a mental power with an illegal number (%d).", digit);
}

std::string QuickMarkedDigits() {
  std::string digits;
  for (int digit = 0; digit <= 9; ++digit) {
    if (std::find(std::begin(MentalPowerQuickMarks), std::end(MentalPowerQuickMarks), digit) !=
        std::end(MentalPowerQuickMarks)) {
      digits += static_cast<char>('0' + digit);
    }
  }
  // The digits come out in rising order whatever powers they belong to, and an empty string tells
  // UseMentalPower to skip the question.
  return digits;
}

// ---- Costs and texts ------------------------------------------------------------------

int CanUseMentalPowers() {
  return IsMindcrafter() && CheckActionPossible(1, 0, 1, 1, 1, 1, 1, 1) != 0 ? 1 : 0;
}

// Costs fall as the level rises, down to a floor, except for the free first power and the last
// one's fixed 50. The Confusion Blast costs 8 - 12 / 3 = 4 at level 12 and stays at 3 from level
// 15 on.
int MentalPowerCost(int power) {
  const int l = PCLevel();
  switch (power) {
    case kTeleportControlPower: return 0;
    case kConfusionBlastPower: return std::max(3, 8 - l / 3);
    case kConfusionWavePower: return std::max(7, 25 - l / 3);
    case kMindBlastPower: return std::max(5, 20 - l / 3);
    case kMentalShieldPower: return std::max(2, 6 - l / 5);
    case kMindWavePower: return std::max(15, 60 - l);
    // Each level takes off 2 points until the floor: 30 at level 15, 20 at level 20 and 18 from
    // level 21.
    case kTelekineticBlastPower: return std::max(18, 2 * (30 - l));
    case kEyesOfTheMindPower: return std::max(3, 12 - l / 3);
    case kGreaterMentalBlastPower: return std::max(18, 35 - l / 3);
    case kGreaterTelekineticBlastPower: return std::max(25, 2 * (60 - l));
    case kRegenerationPower: return std::max(3, 8 - l / 10);
    case kTeleportSelfPower: return std::max(35, 75 - l);
    // The floor already holds at level 45, where the power is learned, since 2 * (60 - 45) is only
    // 30.
    case kTeleportOtherPower: return std::max(35, 2 * (60 - l));
    case kGreaterMentalWavePower: return 50;
    default: FatalError("Trying to factor an unknown mental power (%d).", power);
  }
}

int MentalPowerLevel(int power) {
  CheckPower(power, "Trying to factor an unknown mental power (%d).");
  return kMentalPowerLevelTable[power];
}

int LastListedMentalPower() {
  int last = 0;
  for (int power = 0; power < kMentalPowerCount; ++power) {
    // The last match wins, which is right only because the table's levels never fall. At level 1
    // this gives 1, as the first two powers are both there from the start.
    if (kMentalPowerLevelTable[power] <= PCLevel()) last = power;
  }
  return last;
}

std::string MentalPowerName(int power) {
  CheckPower(power, "Trying to factor an unknown mental power (%d).");
  return kMentalPowerNameTable[power];
}

std::string MentalPowerCostText(int power) {
  if (power == kTeleportControlPower) return "N/A";
  // These two are paid for every turn by MentalPowerUpkeep, hence the "/T".
  if (power == kMentalShieldPower || power == kRegenerationPower) {
    return Format("%d/T", MentalPowerCost(power));
  }
  return Format("%d", MentalPowerCost(power));
}

std::string MentalPowerDamageText(int power) {
  const Dice dice = PowerDice(power);
  if (dice.count == 0) return "";
  return "(" + Yellow(Format("%d", dice.count)) + Format("d%d)", dice.sides);
}

std::string MentalShieldBonusText(int power) {
  if (power != kMentalShieldPower) return "";
  // For Willpower 20 at level 12 this reads [+6,+4]: DV gets a fifth of 32, PV an eighth.
  return "[" + Yellow(Format("%+d", ShieldDVBonus())) + "," + Yellow(Format("%+d", ShieldPVBonus())) +
         "]";
}

std::string MentalPowerLabel(int power) {
  std::string label = MentalPowerName(power);
  if (power == kTeleportControlPower && HasTeleportControl()) label += " {*}";
  if (power == kRegenerationPower && Game.RegenerationActive != 0) label += " {*}";
  if (power == kMentalShieldPower) label += " " + MentalShieldBonusText(power);
  if (PowerDice(power).count != 0) label += " " + MentalPowerDamageText(power);
  // The bonus and damage texts bring colour codes with them. They are taken out because this label
  // goes into a plain question and is measured for padding.
  return StripControlCharacters(label);
}

// ---- Using a power -------------------------------------------------------------------

void UseMentalPowerNumber(int power) {
  // Using a power takes the turn by default; the one failure below takes that back.
  Game.PCActionTookTime = 1;
  const int cost = MentalPowerCost(power);
  if (cost > PowerPoints()) {
    // A PC too weak to pay can still switch off a running shield or regeneration, but can't start
    // anything.
    if (power == kMentalShieldPower && Game.MentalShieldActive != 0) {
      ToggleMentalShield();
    } else if (power == kRegenerationPower && Game.RegenerationActive != 0) {
      AddPCPowerPoints(-cost);
      ToggleRegeneration();
    } else {
      PrintYouMessage("lack the strength to activate this power.");
      Game.PCActionTookTime = 0;
      return;
    }
  } else if (power == kMentalShieldPower) {
    // Switching it on is free; it costs by the turn.
    ToggleMentalShield();
  } else {
    // The points are paid before the routine runs, and no routine returns them, even if the attack
    // hits nothing.
    AddPCPowerPoints(-cost);
    RunPowerRoutine(power);
  }
  // Reached after every use that went through, but not when the PC lacked the strength.
  AwakenStatueGuardians();
}

int UseMentalPower() {
  if (CheckActionPossible(0, 0, 1, 1, 1, 1, 1, 1) == 0) {
    Game.PCActionTookTime = 0;
    return 0;
  }
  if (pending_mental_power != -1) {
    const int power = pending_mental_power;
    // Cleared before the power runs, so a choice made in the tab is carried out once and can't
    // come back with the next command.
    pending_mental_power = -1;
    UseMentalPowerNumber(power);
    return 1;
  }
  // Without any quick-marks the question would have nothing to offer, so the tab opens at once.
  if (!QuickMarkedDigits().empty()) {
    const int power = AskQuickMarkedPower();
    if (power == -1) {
      Game.PCActionTookTime = 0;
      return 0;
    }
    // The answer -2 passes by here and goes on to the tab.
    if (power >= 0) {
      UseMentalPowerNumber(power);
      return 1;
    }
  }
  ShowCharacterInfoTabs(kMentalPowersInfoTab);
  // The tab gives back no result of its own, so the flag shows whether a power was used. If not,
  // the game screen has to be drawn over the tab.
  if (Game.PCActionTookTime == 0) {
    RedrawGameScreen();
    return 0;
  }
  return 1;
}

bool CanUseMentalPowerAt(int x, int y) {
  if (CanUseMentalPowers() == 0) return false;
  const int points = PowerPoints();
  for (int power = kConfusionWavePower; power < kMentalPowerCount; ++power) {
    // A power counts only if it can be paid for and has been learned; the first one that also fits
    // the square settles it.
    if (MentalPowerCost(power) > points || kMentalPowerLevelTable[power] > PCLevel()) continue;
    if (PowerReaches(power, x, y)) return true;
  }
  return false;
}

void MentalPowerUpkeep() {
  if (!IsMindcrafter()) return;
  // The shield is served first, so regeneration has to make do with the points that are left.
  if (Game.MentalShieldActive != 0) {
    const int cost = MentalPowerCost(kMentalShieldPower);
    // A shield that can't be paid in full drops without taking the remaining points. The price
    // falls with the level, from 5 at level 9 to 2 at level 20.
    if (cost > PowerPoints()) {
      PrintYouMessage("no longer manage to maintain your mental shield.");
      Game.MentalShieldActive = 0;
      RedrawStatusFields();
    } else {
      AddPCPowerPoints(-cost);
    }
  }
  if (Game.RegenerationActive == 0) return;
  const int cost = MentalPowerCost(kRegenerationPower);
  // Taken before any healing this turn, so the turn that restores the last hit point is still paid
  // in full and the powers stop on the next.
  const bool full = Game.Vitals.hitPoints == GetPCMaxHitPoints();
  // A healthy PC has no use for the powers, so they end by themselves and cost nothing this turn.
  if (full && !IsPCPoisoned()) {
    PrintYouMessage("no longer feel the need to maintain your regenerative powers.");
    Game.RegenerationActive = 0;
  } else if (full && PowerPoints() >= cost / 2) {
    // Poison keeps the powers awake at half the price.
    AddPCPowerPoints(-(cost / 2));
  } else if (PowerPoints() < cost) {
    PrintYouMessage("no longer manage to maintain your regenerative powers.");
    Game.RegenerationActive = 0;
  } else {
    PrintYouMessage("regenerate.");
    // Each turn at the full price heals a single hit point.
    ChangePCHitPoints(1, kHitPointsByRegeneration);
    AddPCPowerPoints(-cost);
  }
}

// ---- The tab ---------------------------------------------------------------------------

InfoTabReaction ShowMentalPowers() {
  InfoTabReaction reaction;
  SelectInfoTab(kMentalPowersInfoTab);
  // Kept so that the caller's setting comes back on the way out, whatever the menu configuration
  // says.
  const bool was_colored = IsColoredText();
  SetColoredText(ConfigIsTrue("Colored_Menus"));
  // The kind stays negative until a key ends the tab. Marking and wiping leave it alone, so the
  // tab is redrawn with the new marks.
  while (reaction.kind < 0) {
    DrawTab();
    const bool usable = CanUseMentalPowers() != 0;
    // The letters end at N even with all powers learned, so they can't clash with W or Z.
    const std::string keys = (usable ? ListedLetters() : "") + InfoTabKeySet() + "0123456789W";
    const char key = WaitForUpperKeyIn(keys);
    if (key >= '0' && key <= '9') {
      AskQuickMark(key - '0');
    } else if (key == 'W') {
      InitMentalPowerMarks();
    } else if (usable && key >= 'A' && key <= LastListedLetter()) {
      if (IsInfoTabViewOpen()) {
        // In the tab view the power isn't run here. It is stored, and the returned mindcraft
        // command leads to UseMentalPower, which picks it up.
        SetPendingMentalPower(key - 'A');
        SetInfoTabReactionCommand(&reaction, kMindcraftCommand);
      } else {
        // The setting and the map have to be back before the power runs, as it may ask for a
        // direction or a target.
        SetColoredText(was_colored);
        RedrawGameScreen();
        UseMentalPowerNumber(key - 'A');
        // Closes after the power whether or not it worked, so a PC without enough points is sent
        // back to the map.
        SetInfoTabReaction(&reaction, kInfoTabClose);
      }
    } else {
      // The view's own keys; 'z' came upper-cased.
      reaction = InfoTabReactionForKey(key);
    }
  }
  SetColoredText(was_colored);
  SetTextColor(kLightGray);
  return reaction;
}

// ---- The powers --------------------------------------------------------------------

void ConfusionBlast() {
  SendBeam(kConfusionBlastPower, "Emit a confusion blast", ConfuseInBeam);
}

void ConfusionWave() {
  PrintYouMessage("emit a confusion wave.");
  // The same reach as a beam, 7 squares for Willpower 20 at level 12. The mental waves reach one
  // square less.
  MindcraftWave(kConfusionWavePower, (Willpower() + PCLevel()) / 8 + 3, kWaveConfusion, 0);
}

void MindBlast() { MentalBlastBeam(kMindBlastPower, "Emit a mental blast"); }

void ToggleMentalShield() {
  SendMentalPowerEvent(Game.Vitals.x, Game.Vitals.y, kMentalShieldPower);
  // Used for switching both on and off. Points play no part here: the callers and the upkeep see
  // to them.
  if (Game.MentalShieldActive == 0) {
    PrintYouMessage("activate your mental shield.");
    Game.MentalShieldActive = 1;
  } else {
    PrintYouMessage("turn off your mental shield.");
    Game.MentalShieldActive = 0;
  }
  RedrawStatusFields();
}

void MindWave() {
  PrintYouMessage("emit a mental wave.");
  // The dice are rolled here, once, so every mind in the wave takes the same damage.
  MindcraftWave(kMindWavePower, (Willpower() + PCLevel()) / 8 + 2, kWaveMindBlast,
                RollPowerDice(kMindWavePower));
}

void TelekineticBlast() {
  SendMentalPowerEvent(Game.Vitals.x, Game.Vitals.y, kTelekineticBlastPower);
  const int direction = AskDirection("Emit a telekinetc blast", false);
  if (direction < 0) return;
  int x = 0;
  int y = 0;
  // The force reaches just the one square next to the PC, while its greater form can strike any
  // chosen square in view.
  StepPosition(Game.Vitals.x, Game.Vitals.y, &x, &y, direction);
  if (!IsOnMap(x, y)) {
    PrintMessage("Nothing happens.");
    return;
  }
  if (Monster* monster = GetMonsterAt(x, y); monster != nullptr) {
    PrintYouMessage("project a force ray against %s.", GetMonsterDefiniteName(monster).c_str());
    if (ForcePassesThrough(monster)) return;
    if (ForceDamages(x, y, RollPowerDice(kTelekineticBlastPower))) return;
    Monster* survivor = GetMonsterAt(x, y);
    // The pointer from before the blow isn't used again, and an empty square here ends the matter
    // without a message.
    if (survivor == nullptr) return;
    PrintMessage("%s is damaged by the force!", GetMonsterSubjectName(survivor).c_str());
    // A monster that sees the PC always turns on him; one that doesn't finds out who struck it one
    // time in 4.
    if (MonsterCanSeePC(survivor) || Random(4) == 0) TurnMonsterAgainstPC(survivor);
    return;
  }
  if (IsShatterableDoor(GetTile(x, y))) {
    if (PCCanSeeSquare(x, y)) {
      PrintMessage("The door is shattered!");
    } else {
      HearCrash();
    }
    ChangeTile(x, y, kTileBrokenDoor);
    // A door that is gone opens the line of sight, so the view has to be worked out again after
    // the tile changes.
    UpdateView();
    return;
  }
  PrintMessage("Nothing happens.");
}

void EyesOfTheMind() {
  SendMentalPowerEvent(Game.Vitals.x, Game.Vitals.y, kEyesOfTheMindPower);
  DetectMonsters(1);
  UpdateView();
}

void GreaterMentalBlast() {
  MentalBlastBeam(kGreaterMentalBlastPower, "Emit a tremendous mental blast");
}

void GreaterTelekineticBlast() {
  SendMentalPowerEvent(Game.Vitals.x, Game.Vitals.y, kGreaterTelekineticBlastPower);
  int x = -1;
  int y = -1;
  // Leaving the target choice ends the power before anything is struck.
  if (!SelectTargetSquareWithoutPath(&x, &y, 1000, 2, 2)) return;
  if (!PCCanSeeSquare(x, y)) {
    PrintYouMessage("can't see that location.");
    return;
  }
  const int tile = GetTile(x, y);
  if (Monster* monster = GetMonsterAt(x, y); monster != nullptr) {
    PrintYouMessage("project a powerful force ray against %s.",
                    GetMonsterDefiniteName(monster).c_str());
    if (!ForcePassesThrough(monster) &&
        !ForceDamages(x, y, RollPowerDice(kGreaterTelekineticBlastPower))) {
      // Looked up again after the blow, and only a survivor can be provoked. A monster the force
      // passed through never gets here and stays as it was.
      if (Monster* survivor = GetMonsterAt(x, y); survivor != nullptr) {
        ProvokeByMentalAttack(survivor);
      }
    }
  } else if (IsShatterableDoor(tile) || tile == kTileSecretDoor) {
    if (PCCanSeeSquare(x, y)) {
      if (tile == kTileSecretDoor) {
        PrintYouMessage("shatter a part of the wall!");
      } else {
        PrintMessage("The door is shattered!");
      }
    } else {
      HearCrash();
    }
    ChangeTile(x, y, BrokenTileAt(x, y));
  } else if ((tile == kTileRock || tile == kTileWall) && Random(2) != 0) {
    PrintYouMessage("shatter the rock!");
    ChangeTile(x, y, BrokenTileAt(x, y));
    // The tile is changed first, so that the items come to lie in the opened square.
    UncoverBuriedItems(x, y);
  } else if (tile == kTileRock || tile == kTileWall || IsWallAt(x, y)) {
    PrintMessage("You don't manage to shatter the rock.");
  }
  UpdateView();
}

void ToggleRegeneration() {
  SendMentalPowerEvent(Game.Vitals.x, Game.Vitals.y, kRegenerationPower);
  // The first turn's cost has been taken by UseMentalPowerNumber by the time this switches on,
  // unlike the shield, which starts free.
  if (Game.RegenerationActive == 0) {
    PrintYouMessage("activate your regenerative powers.");
    Game.RegenerationActive = 1;
  } else {
    PrintYouMessage("stop your regenerative powers.");
    Game.RegenerationActive = 0;
  }
}

void TeleportSelfPower() {
  SendMentalPowerEvent(Game.Vitals.x, Game.Vitals.y, kTeleportSelfPower);
  // Tested here so that the teleport isn't announced on a level that forbids it.
  if ((CurrentLevelInfo().Flags & kLevelFlagNoTeleport) != 0) {
    PrintMessage("Doesn't seem to work.");
    return;
  }
  PrintYouMessage("teleport.");
  TeleportPC(0);
}

void TeleportOtherPower() {
  SendMentalPowerEvent(Game.Vitals.x, Game.Vitals.y, kTeleportOtherPower);
  if ((CurrentLevelInfo().Flags & kLevelFlagNoTeleport) != 0) {
    PrintMessage("Something is blocking you!");
    return;
  }
  const int direction = AskDirection("Teleport another being", false);
  int x = 0;
  int y = 0;
  StepPosition(Game.Vitals.x, Game.Vitals.y, &x, &y, direction);
  // The map test guards the lookup, as the step may lead over the edge; such a square counts as
  // empty.
  Monster* monster = IsOnMap(x, y) ? GetMonsterAt(x, y) : nullptr;
  if (monster == nullptr || MonsterHasTrait(monster, kMonsterTraitMindless) ||
      MonsterHasFlag(monster, kNoLivingMindFlags) != 0) {
    PrintYouMessage("don't sense anything at that position.");
    return;
  }
  if (MonsterResistsMagic(monster, PCLevel())) {
    PrintYouMessage("don't manage to penetrate the mind of %s.",
                    GetMonsterDefiniteName(monster).c_str());
    return;
  }
  TeleportMonsterAt(x, y, -1, 1);
}

void GreaterMentalWave() {
  PrintYouMessage("emit a tremendous mental wave.");
  MindcraftWave(kMindWavePower, (Willpower() + PCLevel()) / 8 + 2, kWaveMindBlast,
                RollPowerDice(kGreaterMentalWavePower));
}

// ---- Waves and minds ----------------------------------------------------------------

void MindcraftWave(int event_power, int radius, int effect, int damage) {
  // Checked up front because WaveEffectAt treats whatever isn't confusion as a mind blast.
  if (effect != kWaveConfusion && effect != kWaveMindBlast) {
    FatalError("Unhandled effect type %d in MindcraftWave()", effect);
  }
  const int px = Game.Vitals.x;
  const int py = Game.Vitals.y;
  SendMentalPowerEvent(px, py, event_power);
  // All squares are fixed before the first one is struck, so the wave keeps its shape even if the
  // PC is moved by something it sets off.
  const std::vector<WaveSquare> squares = WaveSquares(radius);
  // The rings last drawn, newest first; the fifth is restored as the next
  // one shows, so that four stay lit.
  int slots[kRingSlots] = {-1, 0, 0, 0, 0};
  // An animation switched off also skips the pause between rings.
  const int pause = std::min(kWaveRingPause, AnimationDelayHundredths());
  size_t next = 0;
  bool alive = true;
  while (next < squares.size() && alive) {
    const int ring = squares[next].ring;
    size_t end = next;
    bool drawn = false;
    // Finds where the ring ends and draws it on the way, so the whole ring is drawn before its
    // first mind is reached.
    for (; end < squares.size() && squares[end].ring == ring; ++end) {
      if (PCCanSeeSquare(squares[end].x, squares[end].y)) {
        DrawHighlightedGlyph(squares[end].x, squares[end].y, kLightGray, '*');
        drawn = true;
      }
    }
    for (size_t k = next; k < end && alive; ++k) {
      const WaveSquare& square = squares[k];
      // Sent for every square, whether or not a monster stands there or the PC can see it.
      SendWaveEvent(square.x, square.y, effect, Distance(px, py, square.x, square.y));
      WaveEffectAt(square.x, square.y, effect, damage);
      // Undead minds strike back, and a wave may touch many. Once the PC is dead, the rest of this
      // ring and all later ones are left out.
      alive = Game.Vitals.hitPoints > 0;
    }
    if (drawn) {
      // Moves each ring one place on and drops the oldest. Copying backwards is needed because
      // source and target overlap.
      std::copy_backward(slots, slots + kRingSlots - 1, slots + kRingSlots);
      slots[0] = ring;
      RefreshScreen();
      Delay(pause);
      // With the fifth visible ring the first reaches the last slot and is put out, and the four
      // newest remain. A ring wholly out of view takes no slot and no pause.
      RestoreWaveRing(squares, slots[kRingSlots - 1]);
    }
    next = end;
  }
  // Puts out the rings still lit, the oldest first. This also runs when the PC died, so no stars
  // are left on the map.
  for (int slot = kRingSlots - 2; slot >= 0; --slot) RestoreWaveRing(squares, slots[slot]);
  RefreshScreen();
}

void ConfuseMindAt(int x, int y) {
  Monster* monster = GetMonsterAt(x, y);
  if (monster == nullptr) return;
  // The order of these tests matters: a monster that is both a construct and undead counts as
  // mindless matter and causes no backlash.
  if (MonsterHasFlag(monster, kNoMindFlags) != 0) {
    PrintYouMessage("sense a semi-sentient entity immune to your powers.");
    return;
  }
  if (MonsterHasFlag(monster, kMonsterFlagUndead) != 0) {
    // Between 4 and 16 points before the divisor, however strong the undead monster is.
    SuffersBacklash(RollDice("4d4"));
    return;
  }
  if (MonsterSpecialDefense(monster, kMonsterDefenseConfusionImmune) != 0) {
    PrintYouMessage("sense a truly strong will resisting your efforts.");
    return;
  }
  // Silent, unlike the cases above: the PC doesn't even learn that something is there.
  if (MonsterHasTrait(monster, kMonsterTraitMindless)) return;
  PrintYouMessage("grasp at the mind of %s.", GetMonsterIndefiniteName(monster).c_str());
  // Comes before the resistance test, since touching the mind is enough to catch the taint even if
  // the monster then resists.
  CatchCorruption(monster, CanPCSeeMonster(monster));
  if (ResistsMind(monster)) {
    if (MonsterHasFlag(monster, kMonsterFlagConstruct) == 0) {
      PrintMessage("%s resists your mental incursion!",
                   GetMonsterPronounCapitalized(monster).c_str());
    }
    return;
  }
  // Lasts at least as many turns as the PC has levels.
  ConfuseMonster(monster, ConfusionTurns());
}

void MindBlastAt(int x, int y, int damage) {
  Monster* monster = GetMonsterAt(x, y);
  if (monster == nullptr) return;
  // The messages after the blow read this copy: the monster may be gone.
  Monster copy = *monster;
  if (MonsterHasFlag(monster, kNoMindFlags) != 0) {
    PrintYouMessage("sense a semi-sentient entity immune to your powers.");
    return;
  }
  if (MonsterHasFlag(monster, kMonsterFlagUndead) != 0) {
    // Grows with the victim: 4d4 up to a power level of 39, then one more die for every 8, so 80
    // gives 10d4.
    SuffersBacklash(RollDice("%dd4", std::max(4, GetMonsterPowerLevel(monster) / 8)));
    return;
  }
  if (MonsterHasTrait(monster, kMonsterTraitMindless)) return;
  // Noted before the blow, because a dead monster can no longer be seen and the memory entry below
  // depends on it.
  const bool seen = CanPCSeeMonster(monster);
  if (ResistsMind(monster)) {
    if (MonsterHasFlag(monster, kMonsterFlagConstruct) == 0) {
      PrintYouMessage("grasp at the mind of %s but %s resists!",
                      GetMonsterIndefiniteName(monster).c_str(),
                      GetMonsterPronoun(monster).c_str());
    }
  } else {
    // The alarm is raised before the damage, so it sounds even if the keeper dies of this blast. A
    // keeper who resists raises none.
    if (monster->type == kShopkeeper && IsShopAttended()) RaiseShopAlarm();
    TurnHostile(monster);
    // The damage passes by the victim's PV, unlike the force of the telekinetic blasts.
    if (DamageMonsterAtIgnoringPV(x, y, damage) != 0) {
      PrintYouMessage("grasp at the mind of %s, killing %s!",
                      GetMonsterIndefiniteName(&copy).c_str(),
                      GetMonsterObjectPronoun(&copy).c_str());
      PCKilledMonster(&copy);
    } else {
      PrintYouMessage("grasp at the mind of %s, wounding %s!",
                      GetMonsterIndefiniteName(&copy).c_str(),
                      GetMonsterObjectPronoun(&copy).c_str());
    }
  }
  // Uses the copy, since the victim may be dead. Killing or failing to penetrate a tainted mind
  // spreads its corruption just the same.
  CatchCorruption(&copy, seen);
}

int PsychicBacklashDivisor() {
  // Level 50 and the circlet each halve a backlash, and together they leave a quarter. The result
  // is never 0, so it can be divided by.
  int divisor = IsMindcrafter() && PCLevel() == 50 ? 2 : 1;
  if (ItemTypeAtBodyPart(kHeadPart) == kCircletOfThePureMind) divisor *= 2;
  return divisor;
}

void ProvokeByMentalAttack(Monster* monster) {
  // Intelligence works as a percentage: 15 gives 15 chances in 100 to trace the attack, and 100 or
  // more always succeeds. A monster that sees the PC needs no luck.
  if (Random(100) < MonsterIntelligence(monster) || MonsterCanSeePC(monster)) {
    TurnMonsterAgainstPC(monster);
  }
}

void ProvokeByConfusion(Monster* monster) {
  // Covers those that ConfuseMindAt can't confuse: what doesn't feel the attack isn't angered by
  // it.
  if (MonsterSpecialDefense(monster, kMonsterDefenseConfusionImmune) != 0 ||
      MonsterHasTrait(monster, kMonsterTraitMindless) ||
      MonsterHasFlag(monster, kNoLivingMindFlags) != 0) {
    return;
  }
  ProvokeByMentalAttack(monster);
}

void ProvokeByMindBlast(Monster* monster) {
  // Monsters immune to confusion are not excepted here, as a mind blast still hurts them.
  if (MonsterHasTrait(monster, kMonsterTraitMindless) ||
      MonsterHasFlag(monster, kNoLivingMindFlags) != 0) {
    return;
  }
  ProvokeByMentalAttack(monster);
}

}  // namespace varn
