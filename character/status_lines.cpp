/*
 * Draws the status of the PC in the terminal and builds the texts of the conditions. Each field
 * function reads the game state, makes a text with colour codes in it and sends it through
 * PutStatusText, mostly padded to the column where the next field begins. DrawStatusLines chooses
 * the fields by their marks in StatusRedrawFlags, and the fields that have a mark clear it once
 * drawn. Message buffer mode 2 packs a smaller set of fields into row 0; the other modes spread
 * them over the rows from StatusLineRow and a separate condition row.
 */
#include "character/status_lines.h"

#include <algorithm>

#include "character/alignment.h"
#include "character/attributes.h"
#include "character/burden_hunger_speed.h"
#include "character/experience.h"
#include "character/player_character.h"
#include "character/status.h"
#include "core/colors.h"
#include "core/configuration.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "core/text.h"
#include "items/equipment.h"
#include "items/item_list.h"
#include "monsters/pc_defence.h"
#include "records/challenge_game.h"
#include "state/game_events.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "state/hunger_states.h"
#include "world/location_names.h"

namespace varn {

// Shared with the code that changes the values: a setter marks a field here, and drawing the field
// clears the mark. As a global it starts with its plain members at zero. The level code has no
// mark of its own and is drawn only with the whole status.
StatusRedrawFlagSet StatusRedrawFlags;

namespace {

// Colour codes of the values.
constexpr const char* kRedCode = "\xc4";
// Only the colour byte; 0x03 has to stand before it, as it already does in kLabel and kValue. The
// byte is 192 plus the colour number: 0xce is 206, so colour 14.
constexpr const char* kYellowCode = "\xce";
constexpr const char* kLightGrayCode = "\xc7";
constexpr const char* kGreenCode = "\xc2";
// The labels' dark gray and the values' light gray, as whole codes.
constexpr const char* kLabel = "\x03\xc8";
constexpr const char* kValue = "\x03\xc7";

constexpr int kNameEnd = 12;
// Attribute n starts at column 13 + 7 * n, so the one with index 2 starts at 27.
constexpr int kAttributeStart = 13;
constexpr int kAttributeColumnStep = 7;
constexpr int kDefenceEnd = 14;
constexpr int kWideDefenceEnd = 16;
constexpr int kHitPointStart = 14;
constexpr int kWideHitPointStart = 16;
constexpr int kHitPointEnd = 29;
constexpr int kPowerStart = 29;
constexpr int kWidePowerStart = 30;
constexpr int kPowerEnd = 44;
constexpr int kExperienceStart = 44;
constexpr int kLevelCodeWidth = 6;

// Mode 2, all on row 0.
constexpr int kCompactAlignmentStart = 7;
constexpr int kCompactDefenceStart = 10;
constexpr int kCompactHitPointStart = 24;
constexpr int kCompactPowerStart = 37;
// ConditionFlags always gives 18 letters, which fill columns 50 to 67 and end before the level
// code at 69.
constexpr int kCompactFlagsStart = 50;
constexpr int kCompactLevelCodeStart = 69;

constexpr int kBerserkTactic = 0;
constexpr int kCowardTactic = 6;

bool IsCompactLayout() { return GetMessageBufferMode() == 2; }

// Mode 1 draws its labels and plain values in dark gray, mode 0 in light gray.
int BaseColor() { return GetMessageBufferMode() == 1 ? 8 : 7; }

// Writes a status text from (x, y) in the base colour: 0x03 and a colour
// byte change the colour while colour output is on, 0x02 switches colour
// output (off means light gray), '_' is a blank. The row's last column is
// never written, so a text too long for the row is cut there. Returns the
// column after the text.
int PutStatusText(int x, int y, const std::string& text) {
  MoveCursor(x, y);
  SetTextColor(BaseColor());
  bool colored = true;
  // Only printed characters advance x, so colour codes take no room in the row and do not count
  // towards the cut.
  for (size_t i = 0; i < text.size() && x < MapWidth - 1; ++i) {
    const char c = text[i];
    if (c == kColorCodePrefix) {
      // A prefix at the very end has no colour byte after it; stopping here avoids reading past
      // the text.
      if (i + 1 >= text.size()) break;
      // The byte is read as signed: 0xc4 is -60, and -60 + 64 gives colour 4. While colour output
      // is off the pair is still consumed, so the colour byte is never printed.
      const int color = static_cast<signed char>(text[++i]) + 64;
      if (colored && color >= 0 && color < kColorCount) SetTextColor(color);
      continue;
    }
    if (c == kColorOutputCode) {
      // Switching off falls back to light gray at once. Switching on again brings no earlier
      // colour back; light gray stays until the next colour code.
      colored = !colored;
      if (!colored) SetTextColor(7);
      continue;
    }
    PutChar(c == '_' ? ' ' : c);
    ++x;
  }
  return x;
}

// Writes at the cursor, so the cursor must already stand at x. A text that reached or passed the
// column gets no blanks.
void PadTo(int x, int column) {
  for (; x < column; ++x) PutChar(' ');
}

// The blanks wipe what a longer earlier text left behind, for example when 100 falls to 99. A text
// that runs past the column is not cut there.
void PutPaddedText(int x, int y, const std::string& text, int column) {
  PadTo(PutStatusText(x, y, text), column);
}

// The limits are integer quotients. With a maximum of 50, values below 12 are red, 12 to 24 yellow
// and 25 upwards light gray. With a maximum of 3 the red limit is 0, so even 0 shows yellow.
const char* ValueColor(int value, int maximum) {
  if (value < maximum / 4) return kRedCode;
  if (value < maximum / 2) return kYellowCode;
  return kLightGrayCode;
}

// Three digits in either value need more room; the defence field then drops a blank and ends at
// column 16 instead of 14.
bool IsDefenceWide() { return GetPCDV() >= 100 || GetPCPV() >= 100; }

// Four digits of hit points, or three of DV or PV, push the points right.
bool ArePointsWide() {
  // Both the hit points and the power points ask this one question, so they move right together.
  // The start of the hit points at 14 or 16 must agree with the end of the defence field, which is
  // why wide defence counts here too.
  return Game.Vitals.hitPoints >= 1000 || GetPCMaxHitPoints() >= 1000 || IsDefenceWide();
}

// Gives a text such as "H: 45(60)", where the chosen colour falls on the current value only.
std::string PointsText(const char* label, const char* color, int value, int maximum) {
  return std::string(kLabel) + label + "\x03" + color + Format("%d", value) + kLabel + "(" +
         kValue + Format("%d", maximum) + kLabel + ")";
}

std::string CompactPointsText(const char* label_color, const char* label, int value, int maximum) {
  return std::string("\x02\x03") + label_color + label + "_\x03\xcf" + Format("%d", value) +
         "\x03\xc7/\x03\xcf" + Format("%d", maximum) + "\x03\xc7\x02";
}

int AlignmentGroupColor() {
  switch (GetPCAlignmentGroup()) {
    case kLawfulGroup:
      return 15;
    case kNeutralGroup:
      return 7;
    default:
      return 5;
  }
}

// Warns once per drop. The flag for a given warning blocks repeats until the hit points are back
// at the threshold, so drawing the field again stays silent.
void SoundLowHitPointWarning(int hit_points, int maximum) {
  // A fifth of the maximum, but at most 15: a maximum of 50 warns from 9 down, and one of 200 from
  // 14 down. A maximum below 5 gives 0, so no warning comes.
  const int threshold = std::min(maximum / 5, 15);
  const bool wanted = ConfigIsTrue("Low_Hitpoint_Warning");
  if (hit_points >= threshold) {
    if (IsLowHitPointWarningGiven() && wanted) NotifyGameEvent(kHitPointsRecoveredEvent);
    // Cleared even when the option is off, so the next drop counts as a new one.
    SetLowHitPointWarningGiven(false);
  } else if (!IsLowHitPointWarningGiven() && wanted && hit_points > 0) {
    SetLowHitPointWarningGiven(true);
    Beep();
    NotifyGameEvent(kLowHitPointWarningEvent);
  }
}

int64_t BackpackGold() {
  const Item* gold = GetBackpackGold();
  return gold != nullptr ? gold->pieces : 0;
}

int64_t MissilesLeft() {
  const Item* missiles = GetItemAtBodyPart(kMissilesPart);
  return missiles != nullptr ? missiles->pieces : 0;
}

// Satiated and starving share the letter S, so the compact flags do not tell them apart; the
// worded form does.
char HungerFlag(int state) {
  switch (state) {
    case kOverfedState:
      return 'O';
    case kBloatedState:
      return 'B';
    case kSatiatedState:
    case kStarvingState:
      return 'S';
    case kHungryState:
      return 'H';
    case kVeryHungryState:
      return 'V';
    case kStarvedState:
      return '+';
    default:
      return '-';
  }
}

// The conditions both forms of the condition text and the letters show.
struct Conditions {
  bool blind = IsPCBlind();
  bool paralyzed = IsPCParalyzed();
  bool asleep = IsPCAsleep();
  // Members are initialised in the order they are declared, so paralyzed and asleep must stay
  // above this line, and blind above invisible.
  bool awake = !paralyzed && !asleep;
  bool stunned = IsPCStunned() && awake;
  bool confused = IsPCConfused() && awake;
  bool drunk = IsPCDrunk();
  bool blessed = IsPCBlessed();
  bool slowed = IsPCSlowed() && awake;
  bool invisible = IsPCInvisible() && !blind;
  bool sick = IsPCSick();
  bool poisoned = IsPCPoisoned();
  bool deaf = IsPCDeaf();
  // A PC who is both paralysed and asleep gets neither of these two, and awake is false as well,
  // so neither word nor letter shows for either state.
  bool only_paralyzed = paralyzed && !asleep;
  bool only_asleep = asleep && !paralyzed;
  bool mute = IsPCMute() && awake;
  bool levitating = IsPCLevitating();
  int hunger = GetPCHungerState();
  int burden = GetPCBurdenLevel();
  int bleeding = Game.Misc.bleeding;
  int tactic = GetPCTactic();
};

}  // namespace

// ---- The fields ------------------------------------------------------------------------

void DrawNameStatus() {
  if (IsCompactLayout()) {
    const int level = Game.Vitals.level;
    // The extra blank after a level of one digit keeps the text as long as with two digits, so a
    // fall from 10 to 9 leaves no digit behind.
    PutStatusText(0, 0, Format("%s/%d%s", PCRaceClassCode().c_str(), level, level <= 9 ? " " : ""));
  } else {
    PutPaddedText(0, StatusLineRow(), Game.Identity.name, kNameEnd);
  }
  StatusRedrawFlags.name = 0;
}

// The colour follows the temporary modifier: green above 0, red below, light gray at 0. The number
// is the total from GetPCAttribute. Two digits and the blank give a steady width, so no padding is
// needed.
void DrawAttributeStatus(int attribute) {
  const int modifier = Game.Attributes.temporary[attribute];
  const char* color = modifier > 0 ? kGreenCode : (modifier < 0 ? kRedCode : kLightGrayCode);
  PutStatusText(kAttributeStart + kAttributeColumnStep * attribute, StatusLineRow(),
                std::string(kLabel) + AttributeAbbreviation(attribute) + ":\x03" + color +
                    Format("%2d_", GetPCAttribute(attribute)));
  StatusRedrawFlags.attribute[attribute] = 0;
}

void DrawAlignmentStatus() {
  if (IsCompactLayout()) {
    PutPaddedText(kCompactAlignmentStart, 0, ColorCode(AlignmentGroupColor()) + PCAlignmentCode(),
                  kCompactDefenceStart);
  } else {
    // Fills the last four columns but one of the row, since PutStatusText never writes the final
    // column.
    PutPaddedText(MapWidth - 5, StatusLineRow(), PCAlignmentCode(), MapWidth - 1);
  }
  StatusRedrawFlags.alignment = 0;
}

void DrawLevelCodeStatus() {
  const int x = IsCompactLayout() ? kCompactLevelCodeStart : MapWidth - 17;
  const int y = IsCompactLayout() ? 0 : StatusLineRow() + 1;
  const std::string code = LevelShortCode();
  MoveCursor(x, y);
  SetTextColor(BaseColor());
  for (char c : code) PutChar(c);
  // The count starts from 0 here, not from the screen column: a code of two characters gets four
  // blanks. In the wide layout the six columns end at MapWidth - 11, just where the dynamic field
  // begins.
  PadTo(static_cast<int>(code.size()), kLevelCodeWidth);
}

void DrawDefenceStatus() {
  const int dv = GetPCDV();
  const int pv = GetPCPV();
  if (IsCompactLayout()) {
    PutPaddedText(kCompactDefenceStart, 0,
                  Format("DV/PV:_\x02\x03\xcf%d\x03\xc7/\x03\xcf%d\x03\xc7\x02", dv, pv),
                  kCompactHitPointStart);
  } else {
    const bool wide = IsDefenceWide();
    PutPaddedText(0, StatusLineRow() + 1,
                  std::string(kLabel) + (wide ? "DV/PV:" : "DV/PV: ") + kValue + Format("%d", dv) +
                      kLabel + "/" + kValue + Format("%d", pv),
                  wide ? kWideDefenceEnd : kDefenceEnd);
  }
  StatusRedrawFlags.defence = 0;
}

void DrawHitPointStatus() {
  const int maximum = GetPCMaxHitPoints();
  const int power_maximum = GetPCMaxPowerPoints();
  // Drawing also changes the game state: current hit points and power points above their maximum
  // are cut down to it. This has to come before the warning and the text, which use the capped
  // value.
  Game.Vitals.hitPoints = std::min(Game.Vitals.hitPoints, maximum);
  Game.PowerPoints.powerPoints = std::min(Game.PowerPoints.powerPoints, power_maximum);
  const int hit_points = Game.Vitals.hitPoints;
  SoundLowHitPointWarning(hit_points, maximum);
  if (IsCompactLayout()) {
    PutPaddedText(kCompactHitPointStart, 0, CompactPointsText(kGreenCode, "H:", hit_points, maximum),
                  kCompactPowerStart);
  } else {
    const bool wide = ArePointsWide();
    PutPaddedText(
        wide ? kWideHitPointStart : kHitPointStart, StatusLineRow() + 1,
        PointsText(wide ? "H:" : "H: ", ValueColor(hit_points, maximum), hit_points, maximum),
        kHitPointEnd);
  }
  StatusRedrawFlags.hit_points = 0;
}

void DrawPowerStatus() {
  const int power = Game.PowerPoints.powerPoints;
  const int maximum = GetPCMaxPowerPoints();
  if (IsCompactLayout()) {
    // The power points are not capped here. DrawStatusLines draws the hit points first in both
    // layouts, so when both fields are due the capped value is shown.
    PutPaddedText(kCompactPowerStart, 0, CompactPointsText("\xc1", "P:", power, maximum),
                  kCompactFlagsStart);
  } else {
    const bool wide = ArePointsWide();
    PutPaddedText(wide ? kWidePowerStart : kPowerStart, StatusLineRow() + 1,
                  PointsText(wide ? "P:" : "P: ", ValueColor(power, maximum), power, maximum),
                  kPowerEnd);
  }
  StatusRedrawFlags.power = 0;
}

void DrawExperienceStatus() {
  PutStatusText(kExperienceStart, StatusLineRow() + 1,
                std::string(kLabel) + "Exp: " + kValue + Format("%d", Game.Vitals.level) + kLabel +
                    "/" + kValue +
                    Format("%lld__", static_cast<long long>(Game.Vitals.experience)));
  StatusRedrawFlags.experience = 0;
}

void DrawDynamicStatus() {
  const int x = MapWidth - 11;
  const int y = StatusLineRow() + 1;
  const long long value = DynamicDisplayValue();
  std::string text;
  // The option numbers must agree with DynamicDisplayValue and DynamicDisplayOptionText. An
  // unknown option leaves the text empty, and the field is only cleared.
  switch (Game.DynamicDisplayOption) {
    case 0:
      text = std::string(kLabel) + "M: " + kValue + Format("%-6lld", value);
      break;
    case 1:
      text = std::string(kLabel) + "Sp: " + kValue + Format("%-6lld", value);
      break;
    case 2:
      text = std::string(kLabel) + "LE: " + kValue + Format("%-6lld", value);
      break;
    case 3:
      text = std::string(kLabel) + "$:" + kValue + Format("%lld", value);
      break;
    case 4:
      text = std::string(kLabel) + "A: " + kValue + Format("%-7lld", value);
      break;
    default:
      break;
  }
  PutStatusText(x, y, text);
  // The field is the last one on its row, so clearing to the end removes old digits without
  // touching another field.
  ClearToEndOfLine();
  StatusRedrawFlags.dynamic = 0;
}

void DrawConditionStatus() {
  if (IsCompactLayout()) {
    // The flags always have the same length and overwrite each other, so nothing needs clearing
    // first, unlike the worded line below.
    PutStatusText(kCompactFlagsStart, 0, ConditionFlags());
  } else {
    const int row = ConditionLineRow();
    MoveCursor(0, row);
    ClearToEndOfLineAndRefresh();
    PutStatusText(0, row, ConditionText());
  }
  // Cleared only after the text is built: IsPCInvisible, asked on the way, marks this field again
  // for a thief at the highest level, and clearing earlier would leave that mark standing.
  StatusRedrawFlags.condition = 0;
}

// ---- Drawing the lines -----------------------------------------------------------------

void DrawStatusLines() {
  StatusRedrawFlagSet& flags = StatusRedrawFlags;
  // Read once at the start. The field functions clear only their own marks, so the whole redraw
  // stays in force until flags.all is reset at the end.
  const bool all = flags.all != 0;
  // This layout has no place for the experience, the dynamic field or the attributes. Their own
  // marks are not cleared here and stay set.
  if (IsCompactLayout()) {
    if (flags.name != 0 || all) DrawNameStatus();
    if (flags.alignment != 0 || all) DrawAlignmentStatus();
    if (flags.defence != 0 || all) DrawDefenceStatus();
    if (flags.hit_points != 0 || all) DrawHitPointStatus();
    if (flags.power != 0 || all) DrawPowerStatus();
    if (all) DrawLevelCodeStatus();
    if (flags.condition != 0 || all) DrawConditionStatus();
  } else {
    if (flags.hit_points != 0 || all) DrawHitPointStatus();
    // Any value but the moves may change without a flag: it is always drawn.
    if (flags.dynamic != 0 || all || Game.DynamicDisplayOption != 0) DrawDynamicStatus();
    if (flags.name != 0 || all) DrawNameStatus();
    if (flags.defence != 0 || all) DrawDefenceStatus();
    if (flags.experience != 0 || all) DrawExperienceStatus();
    if (flags.power != 0 || all) DrawPowerStatus();
    if (all) DrawLevelCodeStatus();
    if (flags.condition != 0 || all) DrawConditionStatus();
    if (flags.alignment != 0 || all) DrawAlignmentStatus();
    // Each attribute has its own mark, so a change of one redraws only that one.
    for (int attribute = 0; attribute < kAttributeCount; ++attribute) {
      if (flags.attribute[attribute] != 0 || all) DrawAttributeStatus(attribute);
    }
  }
  flags.all = 0;
}

void DrawStatusLinesAndRefresh() {
  DrawStatusLines();
  RefreshScreen();
}

// ---- Conditions ------------------------------------------------------------------------

std::string ConditionWords(bool short_form) {
  // Reads all conditions once, so every word below describes the same moment.
  const Conditions c;
  std::string text;
  // Each word brings its blank in front, so the words can simply be strung together; ConditionText
  // removes the first blank.
  auto add = [&](bool holds, const char* long_word, const char* short_word) {
    if (holds) text += short_form ? short_word : long_word;
  };
  add(c.blind, " Blind", " Blnd");
  add(c.stunned, " Stunned", " Stun");
  add(c.confused, " Confused", " Conf");
  add(c.drunk, " Drunk", " Drnk");
  add(c.blessed, " Blessed", " Blsd");
  add(c.slowed, " Slowed", " Slwd");
  add(c.invisible, " Invisible", " Invs");
  // The underscore prints as a blank, and the closing code returns to light gray so the green does
  // not run into the next word.
  add(c.sick, "_\x03\xc2Sick\x03\xc7", "_\x03\xc2Sick\x03\xc7");
  add(c.poisoned, " Poisoned", " Psnd");
  add(c.deaf, " Deaf", " Deaf");
  add(c.only_paralyzed, " Paralyzed", " Plzd");
  add(c.only_asleep, " Sleeping", " Sleep");
  add(c.mute, " Mute", " Mute");
  add(c.levitating, " Levitating", " Levi");
  if (c.hunger != kNotHungryState) {
    const std::string name = short_form ? HungerStateAbbreviation() : HungerStateName();
    // Very hungry is yellow and starving is red; the other hunger states keep the colour of the
    // line.
    if (c.hunger == kVeryHungryState) {
      text += "_\x03\xce" + name + "\x03\xc7";
    } else if (c.hunger == kStarvingState) {
      text += "_\x03\xc4" + name + "\x03\xc7";
    } else {
      text += " " + name;
    }
  }
  if (c.burden != 0) text += " " + (short_form ? PCBurdenAbbreviation() : PCBurdenName());
  // An exclamation mark is added from 5 upwards, the same limit at which ConditionFlags changes
  // from '*' to '!'.
  if (c.bleeding > 4) {
    text += short_form ? "_Bleed!" : "_Bleeding!";
  } else if (c.bleeding > 0) {
    text += short_form ? "_Bleed" : "_Bleeding";
  }
  add(c.tactic == kCowardTactic, " Coward", " Cwrd");
  add(c.tactic == kBerserkTactic, " Berserk", " Brsk");
  if (IsNetworkGame()) {
    text += Format(" [C:%d/%d]", Game.NetworkGame.friendsPlaying, Game.NetworkGame.friends);
  }
  return text;
}

std::string ConditionText() {
  auto shown = [](std::string text) {
    // The first word may begin with either kind of blank, so both are checked. With no condition
    // the text is empty and stays so.
    if (!text.empty() && (text[0] == ' ' || text[0] == '_')) text.erase(0, 1);
    return text;
  };
  std::string text = shown(ConditionWords(false));
  // The long words are tried first and the short ones used only when the line would not fit.
  // PrintableLength is compared rather than size(), because the colour codes add bytes to the
  // string.
  if (PrintableLength(text) >= MapWidth - 2) text = shown(ConditionWords(true));
  return text;
}

std::string ConditionFlags() {
  const Conditions c;
  std::string flags;
  // A condition that does not hold leaves a dash, so each letter keeps its fixed place. Upper and
  // lower case differ in meaning: 'S' is stunned and 's' slowed, 'B' blind and 'b' blessed.
  auto add = [&flags](bool holds, char letter) { flags += holds ? letter : '-'; };
  add(c.blind, 'B');
  add(c.stunned, 'S');
  add(c.confused, 'C');
  add(c.drunk, 'D');
  add(c.blessed, 'b');
  add(c.slowed, 's');
  add(c.invisible, 'i');
  add(c.sick, 'I');
  add(c.poisoned, 'p');
  add(c.deaf, 'd');
  add(c.only_paralyzed, 'P');
  add(c.only_asleep, 'A');
  add(c.mute, 'm');
  add(c.levitating, 'L');
  flags += HungerFlag(c.hunger);
  flags += c.bleeding <= 0 ? '-' : (c.bleeding < 5 ? '*' : '!');
  flags += c.tactic == kBerserkTactic ? '%' : (c.tactic == kCowardTactic ? '?' : '-');
  // Clamped to 0 to 9 so the burden is always one digit and the flags keep their length.
  flags += static_cast<char>('0' + std::clamp(c.burden, 0, 9));
  return flags;
}

// ---- The dynamic field -----------------------------------------------------------------

int64_t DynamicDisplayValue() {
  switch (Game.DynamicDisplayOption) {
    case 0:
      // A negative turn counter is shown as 0.
      return std::max(0, Game.Vitals.turnCounter);
    case 1:
      return GetPCSpeed();
    case 2:
      return Game.LastActionCost;
    case 3:
      return BackpackGold();
    case 4:
      return MissilesLeft();
    default:
      // For an unknown option; DrawDynamicStatus prints nothing in that case, so the -1 does not
      // reach the screen there.
      return -1;
  }
}

std::string DynamicDisplayOptionText(int option) {
  switch (option) {
    case 0:
      return "The current number of moves executed by the player.";
    case 1:
      return "The current speed value of the PC.";
    case 2:
      return "The energy cost of the last action executed by the PC.";
    case 3:
      return "The number of gold pieces carried by the PC.";
    case 4:
      return "The remaining number of missiles in the quiver of the PC.";
    default:
      return "(Undefined dynamic display option)";
  }
}

}  // namespace varn
