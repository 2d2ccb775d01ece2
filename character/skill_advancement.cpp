/*
 * Rates how fast each learned skill grows and turns that rating into rolled gains.
 * SkillAdvancementDice gives a slot a number from 0 to 9, SchemeOfSlot turns it into a dice text,
 * and the training pass, the level-gain pool and the level-up screen roll that text. What a skill
 * may still gain is held in its trainingMarks and advancementPool, and CanSkillAdvance is the gate
 * for training, aptitude rolls and level-up picks. ShowSkillList sets the shared SkillNameWidth
 * before rows are drawn, and lends growing skills bonus marks that it takes back at the end.
 */
#include "character/skill_advancement.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "character/attributes.h"
#include "character/skill_menus.h"
#include "character/skills.h"
#include "character/talents.h"
#include "core/colors.h"
#include "core/failure.h"
#include "core/manual.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/screen_text.h"
#include "core/settings_menus.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "items/equipment.h"
#include "state/game_state.h"

namespace varn {

const char* const SkillAdvancementSchemeTable[10] = {"0",   "1",   "1d3", "1d5", "2d4",
                                                     "3d3", "3d4", "3d5", "4d4", "4d5"};

namespace {

// The last index of SkillAdvancementSchemeTable. AnnounceSkillImprovement and
// CanAnySkillGainAptitude test against a literal 8, one below this, so the three and the table
// have to change together.
constexpr int kMaxDice = 9;
// Random draws look for a slot that can still grow at most this often
// before they settle for the first one in list order.
constexpr int kAptitudeDrawLimit = 1000;

// Marks and pools are summed in 64 bits and brought back here, so a huge total sticks at the limit
// instead of overflowing.
int32_t ClampToInt32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// Floor division, which the level-up screen uses for marks that may be
// negative.
int64_t FloorDivide(int64_t a, int64_t b) { return a / b - ((a % b != 0 && a < 0) ? 1 : 0); }

// The index needs no check, because SkillAdvancementDice returns 0 for a bad or unlearned slot and
// caps the rest at 9.
const char* SchemeOfSlot(int slot) {
  return SkillAdvancementSchemeTable[SkillAdvancementDice(slot)];
}

// The larger of two rolls of the scheme, halved (rounding down).
int BestOfTwoHalved(int slot) {
  const char* scheme = SchemeOfSlot(slot);
  const int first = RollDice(std::string(scheme));
  const int second = RollDice(std::string(scheme));
  // Rolls of 4 and 7 give 7 / 2 = 3.
  return std::max(first, second) / 2;
}

}  // namespace

int GetSkillPicksAllowed() {
  // The difference is floored at 0 before the division, so low Learning costs no picks. Learning
  // 23 gives 13 / 5 = 2; a human who is not a Bard then has 2 + 3 + 2 = 7 before any birth sign
  // pick.
  int picks = std::max(0, GetPCAttribute(kLearning) - 10) / 5;
  if (Game.Identity.classIndex == kBard) {
    picks += Game.Vitals.level > 5 ? 6 : 5;
  } else {
    picks += 3;
  }
  if (Game.Identity.race == kHuman) picks += 2;
  // Each sign covers 30 days of the birthday count, so day 65 falls under sign 2.
  const int sign = Game.Birthday / 30;
  if (sign == kBookSign) picks += 1;
  if (sign == kCupSign && Game.Vitals.level % 2 == 0) picks += 1;
  return picks;
}

namespace {

// ---- The level-up screen ----------------------------------------------------------

struct SkillListScreen {
  // Marks lent to each slot while the screen is open. The index is the slot, so the learned skills
  // must keep their slots until ShowSkillList has taken the marks back.
  int bonus[kSkillCount] = {};
  int first = 0;  // the first learned slot on the page
  int page_size = 0;
  int picks = 0;
  int picks_allowed = 0;
};

struct Piece {
  std::string text;
  int color;
};

void PutPieces(int column, int row, const std::vector<Piece>& pieces) {
  // PutCentred passes a negative column when the text is wider than the map, hence the floor at 0.
  MoveCursor(std::max(0, column), row);
  for (const Piece& piece : pieces) {
    SetTextColor(piece.color);
    PrintAtCursor("%s", piece.text.c_str());
  }
}

int PiecesLength(const std::vector<Piece>& pieces) {
  int length = 0;
  for (const Piece& piece : pieces) length += PrintableLength(piece.text);
  return length;
}

void PutCentred(int row, const std::vector<Piece>& pieces) {
  MoveCursor(0, row);
  ClearToEndOfLine();
  PutPieces((MapWidth - PiecesLength(pieces)) / 2, row, pieces);
}

void PutTitle(const std::vector<Piece>& title, int dash_count) {
  MoveCursor(0, 0);
  ClearToEndOfLine();
  const std::string dashes(std::max(0, dash_count), '-');
  std::vector<Piece> line = {{dashes, kBrown}};
  line.insert(line.end(), title.begin(), title.end());
  line.push_back({" " + dashes, kBrown});
  PutPieces(0, 0, line);
}

// A letter counts from the page's start, or from the first learned skill in
// the graphical display modes.
char RowLetter(const SkillListScreen& screen, int slot) {
  // The same letter arithmetic is undone in ShowSkillList when a key arrives, so both places must
  // agree on what 'a' stands for.
  const int position = GetDisplayMode() == 1 ? slot - screen.first : slot;
  return static_cast<char>('a' + position);
}

// Asked anew for each drawn row and each key, since every pick uses up one of the allowed picks
// and may leave a skill with nothing more to gain.
bool IsRowSelectable(const SkillListScreen& screen, int slot) {
  return screen.picks < screen.picks_allowed && CanSkillAdvance(PCSkillList[slot].skill) != 0;
}

int PageEnd(const SkillListScreen& screen) {
  return std::min(CountLearnedPCSkills(), screen.first + screen.page_size);
}

// Draws the page and returns the keys it answers to.
std::string DrawSkillListPage(const SkillListScreen& screen, bool finished) {
  ClearScreen();
  if (finished) {
    PutTitle({{"Skills", kBrown}}, (MapWidth - 9) / 2);
  } else {
    const std::string pick = std::to_string(screen.picks + 1);
    const std::string allowed = std::to_string(screen.picks_allowed);
    const std::vector<Piece> title = {{"Choose a skill to improve (", kBrown},
                                      {pick, kYellow},
                                      {" out of ", kBrown},
                                      {allowed, kYellow},
                                      {")", kBrown}};
    PutTitle(title, (MapWidth - PiecesLength(title) - 2) / 2);
  }
  if (screen.first > 0) PutPieces(0, 2, {{"(more)", kYellow}});
  std::string lower;
  std::string upper;
  std::string keys;
  const int end = PageEnd(screen);
  for (int slot = screen.first; slot < end; ++slot) {
    const char letter = RowLetter(screen, slot);
    const bool selectable = !finished && IsRowSelectable(screen, slot);
    DrawSkillRow(3 + slot - screen.first, PCSkillList[slot].skill, letter, 1, selectable ? 1 : 0);
    // Every row's letter is accepted as a key, even that of a row that cannot be picked;
    // ShowSkillList checks the row again before it spends a pick.
    keys += letter;
    if (selectable) {
      lower += letter;
      upper += static_cast<char>(letter - 'a' + 'A');
    }
  }
  if (end < CountLearnedPCSkills()) PutPieces(0, 3 + end - screen.first, {{"(more)", kYellow}});
  if (finished) return "";
  std::vector<Piece> help;
  if (!upper.empty()) {
    help = {{"[", kYellow}, {upper, kYellow}, {"]", kYellow}, {" Specific skill help - ", kBrown}};
  }
  help.insert(help.end(), {{"[?]", kYellow}, {" General help on skills", kBrown}});
  PutCentred(MapHeight - 2, help);
  const std::string choices = lower.empty() ? "Look for skills on other pages" : lower;
  PutCentred(MapHeight - 1, {{"[" + choices + "]", kYellow},
                             {" Choose skill - ", kBrown},
                             {"[+-]", kYellow},
                             {" Page down/up", kBrown}});
  RefreshScreen();
  return keys + upper + "+-?";
}

void PickSkill(SkillListScreen& screen, int slot) {
  PCSkill& chosen = PCSkillList[slot];
  const int skill = chosen.skill;
  // Widened to 64 bits before adding, so two large fields cannot overflow.
  const int64_t available = static_cast<int64_t>(chosen.trainingMarks) + chosen.advancementPool;
  const int roll = RollDice(GetSkillAdvancementScheme(skill));
  // The roll counts only as far as marks and pool cover it: with 2 marks, a pool of 3 and a roll
  // of 7, the skill is raised by 5.
  ModifyPCSkill(skill, static_cast<int>(std::min<int64_t>(roll, available)), 1);
  ++screen.picks;
}

}  // namespace

int SkillAdvancementDice(int slot) {
  if (slot < 0 || slot >= kSkillCount) return 0;
  const PCSkill& entry = PCSkillList[slot];
  if (entry.skill == NoSkill || entry.learned == 0) return 0;
  const int digit = SkillAptitudeDigit(entry.skill, Game.Identity.classIndex);
  // A class digit of 0 means no growth at all, whatever the aptitude or talents.
  if (digit == 0) return 0;
  // Every full ten points of value cost one step. Aptitude 3 at value 47 gives 3 + 4 - 4 = 3; a
  // class digit of 8 lifts that to its floor of 4, and one talent makes it 5, which is "3d3".
  int h = entry.aptitude + 4 - entry.value / 10;
  if (h > kMaxDice) {
    h = kMaxDice;
  } else {
    h = std::max(h, std::max(1, digit / 2));
  }
  // The talents come after the class floor, so they help a skill resting on that floor too; the
  // final cap keeps the result a valid table index.
  if (PCHasTalent(kSkilledTalent)) ++h;
  if (PCHasTalent(kVerySkilledTalent)) ++h;
  if (PCHasTalent(kExtremelySkilledTalent)) ++h;
  return std::min(kMaxDice, h);
}

std::string GetSkillAdvancementScheme(int skill) {
  const int slot = GetPCSkillSlot(skill);
  // Callers must make sure the skill is learned first, for instance through a nonzero
  // CanSkillAdvance.
  if (slot < 0) FatalError("Trying to retrieve an illegal advancement scheme for skill %d.", skill);
  return SchemeOfSlot(slot);
}

int CanSkillAdvance(int skill) {
  const int slot = GetPCSkillSlot(skill);
  if (slot < 0) return 0;
  const PCSkill& entry = PCSkillList[slot];
  // The sum decides, so a pool can make up for negative marks: marks of -3 and a pool of 5 still
  // leave 2 to gain.
  if (static_cast<int64_t>(entry.trainingMarks) + entry.advancementPool <= 0) return 0;
  if (SkillAdvancementDice(slot) <= 0 || entry.value > 99) return 0;
  if (SkillTable[skill].needsManual != 0 && !CarriesSkillKit(skill)) return 0;
  return 1;
}

int GetSkillMaximum(int skill) {
  // A skill that cannot advance reports its present value. Past this line the slot lookup cannot
  // fail, because CanSkillAdvance has already found the slot.
  if (CanSkillAdvance(skill) == 0) return GetPCSkill(skill);
  const PCSkill& entry = PCSkillList[GetPCSkillSlot(skill)];
  // Value 90 with 8 marks and a pool of 7 would make 105 and is reported as 100.
  return static_cast<int>(std::min<int64_t>(
      100, static_cast<int64_t>(entry.value) + entry.trainingMarks + entry.advancementPool));
}

// Returns 1 as soon as nothing can advance, which includes skills below 100 that have run out of
// marks or lack their manual. ShowSkillList relies on this to stop asking when no pick is
// possible.
int IsPCSkillMaxedOut() {
  for (int skill = 0; skill < kSkillCount; ++skill) {
    if (GetPCSkill(skill) < 100 && CanSkillAdvance(skill) != 0) return 0;
  }
  return 1;
}

void TrainSkillsFromMarks() {
  // Below 0 counts as run out as well, so a countdown never left set at
  // creation still trains.
  if (--Game.SkillTrainingCountdown > 0) return;
  // Higher Learning shortens the wait: Learning 10 sets 600 to 699 calls, Learning 20 sets 550 to
  // 649.
  Game.SkillTrainingCountdown = Random(100) + 100 + 5 * (110 - GetPCAttribute(kLearning));
  const int learned = CountLearnedPCSkills();
  for (int slot = 0; slot < learned; ++slot) {
    PCSkill& entry = PCSkillList[slot];
    const int value = entry.value;
    // The chance to go on is 10 in value + 10, so it is certain at 0, one in five at 40 and one in
    // ten at 90.
    if (Random(value + 10) < value) continue;
    // The marks are tested separately because CanSkillAdvance may pass on the pool alone, while
    // the draw below needs at least one mark.
    if (CanSkillAdvance(entry.skill) == 0 || entry.trainingMarks <= 0) continue;
    const int from_marks = Random(entry.trainingMarks) + 1;
    const int from_dice = RollDice(std::string(SchemeOfSlot(slot)));
    // The smallest of the three wins: 9 from the marks and 4 from the dice at value 97 still give
    // only 3, so the value stops at 100.
    const int increase = std::min({from_marks, from_dice, 100 - value});
    PrintMessage("Your '%s' skill increases by %+d", SkillTable[entry.skill].name, increase);
    PrintMessage("to %d.", value + increase);
    ModifyPCSkill(entry.skill, increase, 1);
  }
}

void RollSkillAdvancement() {
  for (int slot = 0; slot < kSkillCount; ++slot) {
    PCSkill& entry = PCSkillList[slot];
    if (entry.learned == 0 || SkillAdvancementDice(slot) <= 0) continue;
    entry.advancementPool =
        ClampToInt32(static_cast<int64_t>(entry.advancementPool) + BestOfTwoHalved(slot));
  }
}

void AnnounceSkillImprovement() {
  const int learned = CountLearnedPCSkills();
  for (int slot = 0; slot < learned; ++slot) {
    PCSkill& entry = PCSkillList[slot];
    const int draw = Random(1000);
    const auto sum = static_cast<int16_t>(entry.trainingMarks + entry.advancementPool);
    // The draw runs from 0 to 999, so marks and pool adding up to 100 give a one in ten chance. A
    // skill already at 9 dice gets no step.
    if (draw >= sum || CanSkillAdvance(entry.skill) == 0 || SkillAdvancementDice(slot) > 8) {
      continue;
    }
    const std::string before = SchemeOfSlot(slot);
    if (entry.aptitude < INT8_MAX) ++entry.aptitude;
    const std::string after = SchemeOfSlot(slot);
    // A step may leave the dice unchanged, for example while the class floor still outweighs
    // aptitude and value, and then nothing is announced.
    if (after != before) {
      PrintYouMessage("improve in the area of '%s' (from %s to", SkillTable[entry.skill].name,
                      before.c_str());
      PrintMessage("%s).", after.c_str());
    }
  }
}

void ShowSkillList() {
  SkillListScreen screen;
  screen.page_size = std::min(25, MapHeight - 7);
  const int learned = CountLearnedPCSkills();
  SkillNameWidth = 0;
  for (int slot = 0; slot < learned; ++slot) {
    SkillNameWidth = std::max<int>(
        SkillNameWidth, static_cast<int>(std::strlen(SkillTable[PCSkillList[slot].skill].name)));
    if (SkillAdvancementDice(slot) <= 0) continue;
    const int best = BestOfTwoHalved(slot);
    screen.bonus[slot] = Random(4) + best;
    // The bonus goes straight into the marks, so CanSkillAdvance, GetSkillMaximum and PickSkill
    // count it without knowing about it.
    PCSkillList[slot].trainingMarks =
        ClampToInt32(static_cast<int64_t>(PCSkillList[slot].trainingMarks) + screen.bonus[slot]);
  }
  screen.picks_allowed = GetSkillPicksAllowed();
  // No key leaves the screen early; it ends when the picks are used up or no skill can advance.
  while (IsPCSkillMaxedOut() == 0 && screen.picks < screen.picks_allowed) {
    const std::string keys = DrawSkillListPage(screen, false);
    const char key = WaitForKeyIn(keys);
    if (key == '+') {
      // The last page is kept full: with 30 skills and 17 rows, '+' moves from 0 to 13, not 17.
      screen.first =
          std::max(0, std::min(screen.first + screen.page_size, learned - screen.page_size));
    } else if (key == '-') {
      // Goes back one row less than a page, so the old top row stays in view at the bottom.
      screen.first = std::max(0, screen.first - (screen.page_size - 1));
    } else if (key == '?') {
      ShowManualChapter("SKILLS");
    } else if (key >= 'A' && key <= 'Z') {
      const int slot = GetDisplayMode() == 1 ? screen.first + (key - 'A') : key - 'A';
      ShowHelpWindow(SkillTable[PCSkillList[slot].skill].helpLabel);
    } else if (key >= 'a' && key <= 'z') {
      const int slot = GetDisplayMode() == 1 ? screen.first + (key - 'a') : key - 'a';
      if (IsRowSelectable(screen, slot)) PickSkill(screen, slot);
    }
  }
  DrawSkillListPage(screen, true);
  PressSpaceToContinue();
  RedrawGameScreen();
  for (int slot = 0; slot < learned; ++slot) {
    PCSkill& entry = PCSkillList[slot];
    // The loan is taken back before a quarter of the marks is dropped: 14 marks with a bonus of 4
    // become 3 * 10 / 4 = 7. If picks have left 1 mark, the result is -9 / 4, floored to -3. Pools
    // keep seven eighths.
    entry.trainingMarks = ClampToInt32(
        FloorDivide(3 * (static_cast<int64_t>(entry.trainingMarks) - screen.bonus[slot]), 4));
    entry.advancementPool =
        ClampToInt32(FloorDivide(7 * static_cast<int64_t>(entry.advancementPool), 8));
  }
}

void AdvanceSkill(int skill) {
  const int slot = GetPCSkillSlot(skill);
  if (slot < 0) return;
  // The dice include talents, so a skill may be refused here while its own aptitude is still low.
  if (SkillAdvancementDice(slot) >= kMaxDice) {
    ForceMoreForNextMessage();
    Beep();
    PrintMessage("*** Internal error: trying to advance a maxed-out skill (%d).", skill);
    ForceMoreNow();
    Beep();
    PrintMessage(
        "Please tell the Halvane team at bugs@halvane.example what you were doing when "
        "this message appeared.");
    ForceMoreNow();
    return;
  }
  if (PCSkillList[slot].aptitude < INT8_MAX) ++PCSkillList[slot].aptitude;
}

int ChangeRandomSkillAptitude(int delta) {
  const int learned = CountLearnedPCSkills();
  if (learned == 0) return NoSkill;
  auto can_grow = [](int slot) {
    return SkillAdvancementDice(slot) != kMaxDice && PCSkillList[slot].value != 100;
  };
  int slot = Random(learned);
  // Without this check the search below could run forever. When no skill can grow, the first draw
  // stands and its aptitude is changed all the same.
  if (CanAnySkillGainAptitude() != 0) {
    for (int draws = 1; !can_grow(slot); ++draws) {
      if (draws >= kAptitudeDrawLimit) {
        // This scan needs no bound, because CanAnySkillGainAptitude has just shown that some
        // learned slot passes can_grow.
        slot = 0;
        while (!can_grow(slot)) ++slot;
        break;
      }
      slot = Random(learned);
    }
  }
  PCSkill& entry = PCSkillList[slot];
  entry.aptitude = static_cast<int8_t>(std::clamp(entry.aptitude + delta, 0, 9));
  return entry.skill;
}

int CanAnySkillGainAptitude() {
  const int learned = CountLearnedPCSkills();
  for (int slot = 0; slot < learned; ++slot) {
    if (PCSkillList[slot].value <= 99 && SkillAdvancementDice(slot) <= 8) return 1;
  }
  return 0;
}

int GetSkillAdvancementDiceOfSkill(int skill) {
  const int slot = GetPCSkillSlot(skill);
  if (slot < 0) return -1;
  // This bonus is not part of SkillAdvancementDice, so the rolls made through SchemeOfSlot do not
  // include it.
  const int bonus = Game.Birthday / 30 == kFalconSign ? 2 : 0;
  return std::min(kMaxDice, SkillAdvancementDice(slot) + bonus);
}

}  // namespace varn
