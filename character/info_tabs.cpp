/*
 * Runs the tabbed character view as a loop: the selected tab's screen draws itself, waits for a
 * key and fills a reaction record, and the loop turns that record into another tab, a close, or a
 * close followed by a command. The file-level selected tab doubles as the open flag, and the bar,
 * key set and prompts read it, so the same screens also work on their own outside the view. The
 * character sheet is built in two steps, first gathering figures from the game and then drawing
 * them, which lets a snapshot be drawn as well.
 */
#include "character/info_tabs.h"

#include <cctype>
#include <optional>
#include <utility>

#include "character/age_clock.h"
#include "character/attributes.h"
#include "character/background.h"
#include "character/burden_hunger_speed.h"
#include "character/chaos_powers.h"
#include "character/class_powers.h"
#include "character/experience.h"
#include "character/mental_powers.h"
#include "character/player_character.h"
#include "character/skill_menus.h"
#include "character/talents.h"
#include "character/turn_upkeep.h"
#include "character/weapon_skills.h"
#include "core/colors.h"
#include "core/configuration.h"
#include "core/failure.h"
#include "core/keymap.h"
#include "core/message_line.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "core/text.h"
#include "data/info_tab_table.h"
#include "items/equipment.h"
#include "items/equipment_screen.h"
#include "items/item_filters.h"
#include "items/item_naming.h"
#include "magic/spell_menu.h"
#include "magic/spells.h"
#include "monsters/action_time.h"
#include "monsters/attack_statistics.h"
#include "records/hints.h"
#include "state/flow_hooks.h"
#include "state/game_state.h"
#include "town/quest_screen.h"
#include "town/religion.h"
#include "world/calendar.h"
#include "world/view.h"

namespace varn {

namespace {

constexpr int kRightHand = 5;
constexpr int kLeftHand = 6;

// -1 while the view is closed.
int selected_tab = -1;
// Opened directly on the spells or mental-powers tab: the tab shows in the
// bar even when its condition does not hold.
bool spells_tab_forced = false;
bool mental_powers_tab_forced = false;
// The view was opened to invoke a class power; cleared once its screen ran.
bool class_power_command = false;

bool UsesColor() { return ConfigIsTrue("Colored_Menus"); }

std::string Label(const std::string& text) { return ColorCode(kBrown) + text; }
// A value ends by switching back to brown, so label text that follows it in the same string needs
// no colour code of its own.
std::string Value(const std::string& text) { return ColorCode(kYellow) + text + ColorCode(kBrown); }

bool IsValidTab(int tab) { return tab >= 0 && tab < kInfoTabCount; }

bool IsSpellsTabShown() { return KnowsAnySpell() || spells_tab_forced; }
bool IsMentalPowersTabShown() {
  return Game.Identity.classIndex == kMindcrafter || mental_powers_tab_forced;
}

bool IsTabShown(int tab) {
  switch (tab) {
    case kSpellsInfoTab: return IsSpellsTabShown();
    case kMentalPowersInfoTab: return IsMentalPowersTabShown();
    case kClassPowersInfoTab: return PCHasClassPowers();
    case kCorruptionInfoTab: return CorruptionLevel() > 0;
    default: return true;
  }
}

// Moving between tabs passes over the spells tab without known spells,
// even when the view was opened on it.
bool IsSkippedWhenMoving(int tab) {
  if (tab == kSpellsInfoTab) return !KnowsAnySpell();
  // Unlike the spells tab, a mental powers tab that was forced open stays within reach of the
  // previous and next keys.
  return !IsTabShown(tab);
}

// Wraps from the first tab to the history tab. The search can stop at 0 because the character
// sheet is shown unconditionally. Without spells, mental powers or class powers, going back from
// skills (6) passes 5, 4 and 3 and lands on the backpack (2).
int PreviousTab(int tab) {
  if (tab == 0) return kHistoryInfoTab;
  int previous = tab - 1;
  while (previous > 0 && IsSkippedWhenMoving(previous)) --previous;
  return previous;
}

// The mirror of PreviousTab: the history tab, which has no condition either, ends the search and
// wraps to 0.
int NextTab(int tab) {
  if (tab == kHistoryInfoTab) return 0;
  int next = tab + 1;
  while (next < kHistoryInfoTab && IsSkippedWhenMoving(next)) ++next;
  return next;
}

// The label row: one row shorter for each optional tab in the bar.
int LabelRow() {
  return (IsSpellsTabShown() ? 1 : 0) + (IsMentalPowersTabShown() ? 1 : 0) +
         (CorruptionLevel() > 0 ? 1 : 0);
}

void RunTabScreen(int tab, InfoTabReaction* reaction) {
  *reaction = InfoTabReaction{};
  switch (tab) {
    case kCharacterSheetInfoTab: ShowCharacterSheet(reaction); break;
    case kEquipmentInfoTab: EquipmentTabCommand(reaction); break;
    case kBackpackInfoTab: SelectFromBackpack(reaction, "", kFilterAll); break;
    case kSpellsInfoTab: SpellMenu(reaction, false); break;
    case kMentalPowersInfoTab: *reaction = ShowMentalPowers(); break;
    case kClassPowersInfoTab:
      // The exchange hands the flag over and clears it in one step, so coming back to this tab
      // later in the same view shows the ordinary screen, not the command again.
      ClassPowerMenu(reaction, std::exchange(class_power_command, false));
      break;
    case kSkillsInfoTab: *reaction = ShowSkillsTab(); break;
    case kWeaponSkillsInfoTab: ShowWeaponSkills(reaction); break;
    case kTalentsInfoTab: *reaction = ShowTalentTab(); break;
    case kCorruptionInfoTab: *reaction = ShowCorruptionScreen(); break;
    case kQuestsInfoTab: ShowCurrentQuests(reaction, true); break;
    case kHistoryInfoTab: ShowCharacterBackground(reaction); break;
    default: FatalError("Unknown stat display type selection: %d.", tab);
  }
}

// An action started from a tab can end the game or kill the PC; the view loop tests this before it
// runs another screen.
bool GameGoesOn() { return Game.GameEndState == 0 && Game.Vitals.hitPoints > 0; }

// ---- The character sheet ----------------------------------------------------

std::string CapitalizedAttributeName(int attribute) {
  std::string name = AttributeName(attribute);
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

void PrintAt(int x, int y, int color, const std::string& text) {
  MoveCursor(x, y);
  SetTextColor(color);
  PrintScreenText("%s", text.c_str());
}

// A field of a table, written as it is at its column: the word-wrapping
// printer would drop the leading blanks of a right-aligned number.
void PrintFieldAt(int x, int y, int color, const std::string& text) {
  MoveCursor(x, y);
  SetInverseVideo(false);
  // This printer gets its colour chosen here, so the switch for coloured text has to be honoured
  // by hand.
  SetTextColor(IsColoredText() ? color : kLightGray);
  PrintAtCursor("%s", text.c_str());
}

// Names start under "Attribute"; values, three wide, end under the last
// letter of their column heads.
void DrawAttributeBlock(const CharacterSheetFigures& f, int top) {
  PrintAt(0, top, kBrown, "_--------- Attribute Scores ---------");
  PrintFieldAt(0, top + 1, kBrown, " Attribute   Cur  Max  Tmp  Spc  Tot");
  for (int a = 0; a < kAttributeCount; ++a) {
    const int y = top + 2 + a;
    const int base = f.base[a];
    const int total = f.total[a];
    // Whatever base and temporary do not explain is shown as special: base 12, temporary +2 and
    // total 17 leave +3.
    const int special = total - base - f.temporary[a];
    PrintFieldAt(1, y, base == f.potential[a] ? kBrown : kYellow, CapitalizedAttributeName(a));
    PrintFieldAt(13, y, kYellow, Format("%3d", base));
    PrintFieldAt(18, y, kBrown, Format("%3d", f.potential[a]));
    if (f.temporary[a] != 0) PrintFieldAt(23, y, kYellow, Format("%+3d", f.temporary[a]));
    if (special != 0) PrintFieldAt(28, y, kYellow, Format("%+3d", special));
    // Green and red mean raised or lowered against the base. An unchanged total is brown once it
    // has reached the potential and yellow while there is room: 12 of 12 is brown, 12 of 18
    // yellow.
    const int color = total > base              ? kGreen
                      : total < base            ? kRed
                      : total == f.potential[a] ? kBrown
                                                : kYellow;
    PrintFieldAt(33, y, color, Format("%3d", total));
  }
}

void PrintMiscLine(int y, const char* label, const std::string& value) {
  MoveCursor(39, y);
  SetTextColor(kBrown);
  PrintScreenText("\x01%-5s:\x01 %s", label, Value(value).c_str());
}

std::string SpeedText(const CharacterSheetFigures& f) {
  // The number leaves out the temporary part but the name judges the full speed: 100 with +10
  // prints "100 [+10]" and the name that belongs to 110.
  std::string text = std::to_string(f.speed);
  if (f.speed_temporary != 0) text += Format(" [%+d]", f.speed_temporary);
  return text + Format(" (%s)", SpeedName(f.speed_full));
}

void DrawMiscellaneousData(const CharacterSheetFigures& f, int top) {
  PrintAt(38, top, kBrown, "---- Miscellaneous Data ----");
  PrintMiscLine(top + 1, "HP", Format("%d/%d", f.hit_points, f.max_hit_points));
  PrintMiscLine(top + 2, "PP", Format("%d/%d", f.power_points, f.max_power_points));
  PrintMiscLine(top + 3, "Speed", SpeedText(f));
  PrintMiscLine(top + 4, "Money", f.money);
  PrintMiscLine(top + 5, "Deity", f.deity);
  PrintMiscLine(top + 6, "Time", f.time);
  PrintMiscLine(top + 7, "Birth", f.birth);
  PrintMiscLine(top + 8, "Month", f.month);
  PrintMiscLine(top + 9, "Day", f.day);
  PrintMiscLine(top + 10, "Age", f.age);
}

// Outside the view an empty line follows each damage line.
void EndSheetLine(bool spaced) { PrintScreenText(spaced ? "\n\n" : "\n"); }

void DrawEncumbrance(const CharacterSheetFigures& f, int row) {
  MoveCursor(0, row);
  SetTextColor(kBrown);
  PrintScreenText(
      "_------------------------------- Encumbrance --------------------------------\n");
  const EncumbranceRanges ranges = EncumbranceRangesFor(f.capacity);
  auto stones = [](int64_t weight) {
    return Value(Format("%llds", static_cast<long long>(weight)));
  };
  PrintScreenText("__Carried:_%s__Burdened:_%s__Strained:_%s__Very_strained:_%s-%s\n",
                  stones(f.carried).c_str(), stones(ranges.burdened).c_str(),
                  stones(ranges.strained).c_str(), stones(ranges.very_strained).c_str(),
                  stones(ranges.very_strained_end).c_str());
}

void DrawMeleeDamage(const CharacterSheetFigures& f, bool spaced) {
  SetTextColor(kBrown);
  PrintScreenText(
      "_------------------------------- Melee Damage -------------------------------\n");
  BeginLiteralText();
  for (const std::string& line : f.hand_lines) {
    PrintScreenText("  %s", line.c_str());
    EndSheetLine(spaced);
  }
  PrintScreenText("  %s", f.kick_line.c_str());
  EndLiteralText();
  EndSheetLine(spaced);
}

void DrawMissileDamage(const CharacterSheetFigures& f, bool spaced) {
  if (f.missiles.empty()) return;
  SetTextColor(kBrown);
  PrintScreenText(
      "_------------------------------ Missile Damage ------------------------------\n");
  PrintScreenText("__%s\n", f.missiles.c_str());
  if (spaced) PrintScreenText("\n");
}

std::string MoneyText() {
  std::string text = PCGoldText(false) + " gp";
  const int64_t debt = GetPCShopDebt();
  if (debt > 0) text += Format(" Debts (%lld gp)", static_cast<long long>(debt));
  return text;
}

}  // namespace

EncumbranceRanges EncumbranceRangesFor(int64_t capacity) {
  EncumbranceRanges ranges;
  // Multiplying before dividing keeps the fractions exact until the last step. A capacity of 10
  // gives 30 / 4 = 7, so burdened starts at 8, strained at 11 and very strained at 16, ending at
  // 17.
  ranges.burdened = capacity * 3 / 4 + 1;
  ranges.strained = capacity + 1;
  ranges.very_strained = capacity * 3 / 2 + 1;
  ranges.very_strained_end = capacity * 7 / 4;
  return ranges;
}

// ---- The view ------------------------------------------------------------------

bool IsInfoTabViewOpen() { return selected_tab != -1; }

void SelectInfoTab(int tab) {
  // The open test keeps a screen that is shown on its own from opening the view, since any value
  // but -1 counts as open.
  if (IsInfoTabViewOpen()) selected_tab = tab;
}

void SwitchOffInfoTabView() {
  // The loop in ShowCharacterInfoTabs may still be running when this is called; it goes by its own
  // copy of the tab number and by the reaction, so clearing this does not end it.
  selected_tab = -1;
  SetArrowKeysAsMenuKeys(false);
}

void DrawInfoTabBar() {
  if (!IsInfoTabViewOpen()) return;
  const bool colored = UsesColor();
  const int row = GetCursorY();
  const int width = GetScreenWidth() - 1;
  auto draw = [colored](const std::string& text, bool inverse, int color) {
    SetInverseVideo(inverse);
    SetTextColor(colored ? color : kLightGray);
    PrintAtCursor("%s", text.c_str());
  };
  MoveCursor(0, row);
  // The whole row is painted first, up to but not including the last column, and the labels are
  // then written over it from the left.
  draw(std::string(static_cast<size_t>(width), ' '), true, kBrown);
  MoveCursor(0, row);
  draw(" ", true, kLightGray);
  const int label_row = LabelRow();
  for (int tab = 0; tab < kInfoTabCount; ++tab) {
    // A tab is left out when its condition fails or when the labels before it have used up the
    // row.
    if (!IsTabShown(tab) || GetCursorX() >= width) continue;
    const bool selected = tab == selected_tab;
    // The selected tab stands out by being the one label not drawn in inverse video.
    draw(InfoTabLabelTable[label_row][tab], !selected, selected ? kBrown : kLightGray);
    draw(" ", true, kLightGray);
  }
  if (GetCursorX() < width) {
    draw(std::string(static_cast<size_t>(width - GetCursorX()), ' '), true, kLightGray);
  }
  SetInverseVideo(false);
  SetTextColor(kLightGray);
  MoveCursor(0, 2);
}

// Outside the view the tab-changing keys are left out here, because InfoTabReactionForKey does not
// itself check whether the view is open.
std::string InfoTabKeySet() { return IsInfoTabViewOpen() ? "<>Zz " : "Zz "; }

std::string InfoTabPromptText(const std::string&) {
  if (!IsInfoTabViewOpen()) return "";
  return "[" + Value("<>") + "] Change menu";
}

InfoTabReaction InfoTabReactionForKey(int key) {
  InfoTabReaction reaction;
  if (key == '<') SetInfoTabReaction(&reaction, kInfoTabPrevious);
  if (key == '>') SetInfoTabReaction(&reaction, kInfoTabNext);
  if (key == ' ' || key == 'Z' || key == 'z') SetInfoTabReaction(&reaction, kInfoTabClose);
  return reaction;
}

void SetInfoTabReaction(InfoTabReaction* reaction, int kind) {
  *reaction = InfoTabReaction{};
  // The whole record was reset just before, so a letter, value, command or target must be set
  // after this call, as the three setters below do; set earlier, it would be lost.
  reaction->kind = kind;
}

void SetInfoTabReactionLetter(InfoTabReaction* reaction, int letter) {
  SetInfoTabReaction(reaction, kInfoTabClose);
  reaction->letter = letter;
}

void SetInfoTabReactionValue(InfoTabReaction* reaction, int value) {
  SetInfoTabReaction(reaction, kInfoTabClose);
  reaction->value = value;
}

void SetInfoTabReactionCommand(InfoTabReaction* reaction, int command) {
  SetInfoTabReaction(reaction, kInfoTabClose);
  reaction->command = command;
}

InfoTabReaction PromptInfoTabKey() {
  const bool was_colored = IsColoredText();
  SetColoredText(UsesColor());
  MoveCursor(0, GetScreenHeight() - 1);
  SetTextColor(kBrown);
  PrintCenteredLine(0, "[%s] Change menu - [%s] Exit", Value("<>").c_str(), Value("Zz_").c_str());
  SetColoredText(was_colored);
  RefreshScreen();
  return InfoTabReactionForKey(WaitForKeyIn(InfoTabKeySet()));
}

void WaitForInfoTabReaction(InfoTabReaction* reaction) {
  if (IsInfoTabViewOpen()) {
    *reaction = PromptInfoTabKey();
    return;
  }
  // Outside the view there is no tab to change to, so the caller gets a plain close whatever
  // happened before.
  PressSpaceToContinue();
  SetInfoTabReaction(reaction, kInfoTabClose);
}

void ShowCharacterInfoTabs(int tab) {
  Game.PCActionTookTime = 0;
  if (!IsValidTab(tab)) FatalError("Unknown stat display type selection: %d.", tab);
  // Assigned on each opening, so a tab forced by an earlier visit does not linger.
  spells_tab_forced = tab == kSpellsInfoTab;
  mental_powers_tab_forced = tab == kMentalPowersInfoTab;
  class_power_command = tab == kClassPowersInfoTab;
  selected_tab = tab;
  SetArrowKeysAsMenuKeys(true);
  InfoTabReaction reaction;
  bool closed = false;
  // An action on one tab (an item worn on the Inventory tab) keeps its cost
  // when a later visit to a tab does nothing.
  bool took_time = false;
  while (!closed && GameGoesOn()) {
    SetCursorVisible(false);
    // The screen may change selected_tab or set it to -1 while it runs. The hint and the previous
    // and next steps must start from the tab that was run, so its number is kept here.
    const int shown = selected_tab;
    // Cleared for each visit so that the value read afterwards belongs to this screen alone;
    // took_time gathers the visits.
    Game.PCActionTookTime = 0;
    RunTabScreen(shown, &reaction);
    took_time = took_time || Game.PCActionTookTime != 0;
    OfferQuickHint(InfoTabHintTable[shown].number, InfoTabHintTable[shown].action);
    // Each screen has to leave one of the five kinds behind: a reaction still at -1 ends in the
    // fatal error below.
    switch (reaction.kind) {
      case kInfoTabPrevious: selected_tab = PreviousTab(shown); break;
      case kInfoTabNext: selected_tab = NextTab(shown); break;
      case kInfoTabGoTo:
        if (!IsValidTab(reaction.target)) {
          FatalError("Unknown stat display type selection: %d.", reaction.target);
        }
        selected_tab = reaction.target;
        break;
      case kInfoTabClose:
        // Closed before the redraw, so that code run by it already finds the view shut.
        selected_tab = -1;
        RedrawGameScreen();
        UpdateView();
        closed = true;
        break;
      case kInfoTabCloseQuietly:
        // Closed for good even without the redraw: the screens that run
        // next must not think the view is open.
        selected_tab = -1;
        UpdateView();
        closed = true;
        break;
      default: FatalError("Unexpected stat display reaction: %d.", reaction.kind);
    }
  }
  // Reached when the game ended or the hit points ran out before any screen asked to close; the
  // view still has to be shut and the game screen restored.
  if (!closed) {
    selected_tab = -1;
    RedrawGameScreen();
    UpdateView();
  }
  spells_tab_forced = false;
  mental_powers_tab_forced = false;
  SetArrowKeysAsMenuKeys(false);
  Game.PCActionTookTime = took_time ? 1 : 0;
  if (reaction.command != kNoCommand) {
    // The command runs last, with the view shut and the arrow keys back to normal, so its own
    // prompts belong to the game. The flag is set before the dispatch, which leaves the command
    // free to change it.
    Game.PCActionTookTime = 1;
    CommandId command = reaction.command;
    DispatchFollowUpCommand(&command);
  }
}

namespace {

std::string FormatSheetHandLine(bool right, const PCMeleeStatistics& melee) {
  // A divisor above 1 puts the damage in brackets: dice 1d8 with bonus 3 and divisor 2 read
  // "(1d8+3 damage)/2".
  const bool divided = melee.divisor > 1;
  std::string line = Label(right ? "Right hand:  " : "Left hand:   ");
  line += Value(Format("%+3d", melee.to_hit)) + " bonus to hit, " + (divided ? "(" : "");
  line += Value(melee.dice + Format("%+d", melee.damage_bonus) + melee.extra_dice) + " damage";
  if (divided) line += ")/" + Value(std::to_string(melee.divisor));
  return line;
}

}  // namespace

CharacterSheetFigures CurrentSheetFigures() {
  CharacterSheetFigures f;
  for (int a = 0; a < kAttributeCount; ++a) {
    f.base[a] = Game.Attributes.base[a];
    f.potential[a] = Game.Attributes.potential[a];
    f.temporary[a] = Game.Attributes.temporary[a];
    f.total[a] = GetPCAttribute(a);
  }
  f.hit_points = Game.Vitals.hitPoints;
  f.max_hit_points = GetPCMaxHitPoints();
  f.power_points = Game.PowerPoints.powerPoints;
  f.max_power_points = GetPCMaxPowerPoints();
  f.speed_full = GetPCSpeed();
  // The two temporary terms are taken back out of the full speed, so full 110 with a modifier of 7
  // and a heat bonus of 3 gives a plain speed of 100.
  f.speed_temporary = Game.PCSpeedModifierWord + GetPCHeatSpeedBonus();
  f.speed = f.speed_full - f.speed_temporary;
  f.money = MoneyText();
  f.deity = PCDeityName();
  f.time = Format("%dy %dd %dh %dm %ds", GameClock().ClockYears, GameClock().GameDay, GameClock().ClockHours,
                  GameClock().ClockMinutes, GameClock().ClockSeconds);
  f.birth = Format("%d (%s)", Game.Birthday + 1, StarSignName(Game.Birthday).c_str());
  // Days and months count from 0 inside and from 1 on the sheet: day 0 prints as month 1 and as
  // day 1/1.
  const int day = CalendarDay(GameClock().GameDay);
  f.month = Format("%d (%s)", MonthOfDay(day) + 1, MonthName(MonthOfDay(day)).c_str());
  f.day = Format("%d/%d %s (%s)", DayOfMonth(day) + 1, day + 1, DayName(day).c_str(),
                 MoonPhaseName().c_str());
  const int natural = Game.Misc.naturalAge;
  const int magical = Game.Misc.magicalAge;
  // The second number is the sum, not the magical part: natural 20 and magical 5 give "20/25
  // years".
  f.age = magical == 0 ? Format("%d years", natural)
                       : Format("%d/%d years", natural, natural + magical);
  f.carried = CarriedWeight();
  f.capacity = GetPCCarryingCapacity();
  for (int hand : {kRightHand, kLeftHand}) {
    // A hand without melee statistics adds no line, so the list may hold none, one or two, the
    // right hand first.
    if (const std::optional<PCMeleeStatistics> melee = GetPCMeleeStatistics(hand)) {
      f.hand_lines.push_back(FormatSheetHandLine(hand == kRightHand, *melee));
    }
  }
  const PCKickStatistics kick = GetPCKickStatistics();
  f.kick_line = Label("Kick attack: ") + Value(Format("%+3d", kick.to_hit)) + " bonus to hit, " +
                Value(Format("1d%d%+d", kick.die_size, kick.damage_bonus)) + " damage";
  FormatPCMissileStatistics(&f.missiles, 1, 1);
  return f;
}

void DrawCharacterSheet(const CharacterSheetFigures& figures) {
  const bool was_colored = IsColoredText();
  ClearScreen();
  MoveCursor(0, 0);
  SetColoredText(UsesColor());
  const bool in_view = IsInfoTabViewOpen();
  if (in_view) DrawInfoTabBar();
  // The bar takes row 0, which pushes the sheet down by one row.
  const int top = in_view ? 1 : 0;
  DrawAttributeBlock(figures, top);
  DrawMiscellaneousData(figures, top);
  // The blocks above end by top + 10, so this row is free. The damage sections have no row of
  // their own and continue from where the cursor stands, so they must follow in this order.
  DrawEncumbrance(figures, top + 12);
  DrawMeleeDamage(figures, !in_view);
  DrawMissileDamage(figures, !in_view);
  SetColoredText(was_colored);
}

void ShowCharacterSheet(InfoTabReaction* reaction) {
  SelectInfoTab(kCharacterSheetInfoTab);
  DrawCharacterSheet(CurrentSheetFigures());
  const bool was_colored = IsColoredText();
  // Drawing put the colour setting back, so it is switched on again for the closing prompt and
  // restored once a key has come.
  SetColoredText(UsesColor());
  WaitForInfoTabReaction(reaction);
  SetColoredText(was_colored);
  SetTextColor(kLightGray);
}

}  // namespace varn
