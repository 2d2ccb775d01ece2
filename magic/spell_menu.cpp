// The spells' numbers for the current PC and the spell menu.
#include "magic/spell_menu.h"

#include <algorithm>
#include <string>
#include <vector>

#include "character/attributes.h"
#include "character/info_tabs.h"
#include "state/command_ids.h"
#include "state/pc_record.h"
#include "character/talents.h"
#include "core/colors.h"
#include "core/configuration.h"
#include "core/manual.h"
#include "core/message_line.h"
#include "core/pager.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "core/text.h"
#include "magic/casting.h"
#include "magic/spells.h"
#include "state/game_state.h"
#include "world/level_map.h"

namespace varn {

namespace {

// Talent numbers tested by CurrentCaster, which turns each into a bonus that is 0 without the
// talent. The formulas can then add the bonuses without asking about talents again.
constexpr int kDurableMagicTalent = 30;
constexpr int kExtendedMagicTalent = 32;
constexpr int kStrongHealerTalent = 85;
constexpr int kStrongMagicTalent = 87;
constexpr int kLineOfSight = -1;
// Entries start at row 2, so 19 of them end at row 20 and leave rows 21 to 23 of a 24-row screen
// for the three footer lines a caster sees. Without casting the footer has two lines, and the page
// can hold 20.
constexpr int kCastPageSize = 19;
constexpr int kListPageSize = 20;
constexpr int kFirstEntryRow = 2;

// The rest of the PC's numbers that the formulas read.
struct Caster {
  // These are plain values read once from the game state. The last four are finished bonuses, not
  // talent flags: level 10 with the durable magic talent makes durable 30, and without the talent
  // it is 0.
  int willpower;
  int mana;
  int level;
  int extended;  // X
  int strong;    // S
  int healer;    // H
  int durable;   // U
};

Caster CurrentCaster() {
  const int level = Game.Vitals.level;
  return {GetPCAttribute(kWillpower),
          GetPCAttribute(kMana),
          level,
          PCHasTalent(kExtendedMagicTalent) ? 2 : 0,
          PCHasTalent(kStrongMagicTalent) ? 2 : 0,
          PCHasTalent(kStrongHealerTalent) ? 4 : 0,
          PCHasTalent(kDurableMagicTalent) ? 3 * level : 0};
}

// A division by 4 that rounds down, also below 0.
int DivideDown4(int value) { return value >= 0 ? value / 4 : -((-value + 3) / 4); }

// The two quotients are rounded down separately, so their remainders do not add up: level 7 and
// Willpower 15 give 1 + 3 + 2 = 6, plus the extended bonus.
int BoltRange(const Caster& c) { return c.level / 4 + c.willpower / 4 + 2 + c.extended; }
// Willpower below 24 gives the minimum of 2, and 24 gives 3. The extended bonus is not included;
// only the improved fireball adds it.
int BallRange(const Caster& c) { return std::max(2, c.willpower / 8); }

// The balls' dice grow with their element: fire, ice, lightning, acid.
int BallDieSides(int spell) {
  switch (spell) {
    case kSpellIceBall: return 7;
    case kSpellLightningBall: return 8;
    case kSpellAcidBall: return 9;
    default: return 6;
  }
}

// Level 10, effectivity 3, six sides and the strong magic bonus of 2 give 4d6+15. Up to level 7
// the number of dice stays at 3.
std::string BallEffect(const Caster& c, int e, int sides) {
  return Format("%dd%d+%d", std::max(3, c.level / 4 + 2), sides, c.level + e + c.strong);
}

// Switches back to brown after the value, so the text that follows needs no colour code of its
// own. Nested inside other text it assumes that brown is the surrounding colour.
std::string Yellow(const std::string& text) { return ColorCode(kYellow) + text + ColorCode(kBrown); }

// A key, or a range of keys with the '-' in brown, in yellow.
std::string KeyRange(char first, char last) {
  if (first == last) return Yellow(std::string(1, first));
  return Yellow(std::string(1, first)) + "-" + Yellow(std::string(1, last));
}

// What one run of the menu keeps between key presses. Casting mode implies can_cast. The letters
// on screen count from start, so the same letter means another spell after scrolling.
struct MenuState {
  bool cast_mode = false;
  bool can_cast = false;  // a letter picks a spell
  int page_size = kListPageSize;
  int start = 0;
  std::vector<SpellMenuEntry> known;  // in list order
};

int PagePower() { return Game.PowerPoints.powerPoints; }

// Draws the tab bar or a title, depending on whether the tab view is open, with the power points
// at the right. Both ways end with the cursor on the first entry row in brown, where DrawMenu and
// ShowNoSpells go on printing.
void DrawMenuTitle(const MenuState& menu) {
  const std::string power = Format("%d", PagePower());
  if (IsInfoTabViewOpen()) {
    ClearScreen();
    MoveCursor(0, 0);
    DrawInfoTabBar();
    // "[PP: n]" closes the bar's row.
    const int width = GetScreenWidth() - 1;
    // The 6 covers "[PP: " and "]". With power 42 the text is 8 long; on an 80-column screen it
    // starts at column 71 and leaves the last column free.
    const int length = static_cast<int>(power.size()) + 6;
    SetInverseVideo(false);
    MoveCursor(std::max(0, width - length), 0);
    SetTextColor(kBrown);
    PrintAtCursor("[PP: ");
    SetTextColor(kYellow);
    PrintAtCursor("%s", power.c_str());
    SetTextColor(kBrown);
    PrintAtCursor("]");
  } else {
    const std::string title = menu.cast_mode ? "SELECT A SPELL TO CAST_" : "LEARNED SPELLS_";
    ShowScreenTitle(title);
    // On a screen too narrow for both, the power goes below the title.
    const int title_end = (MapWidth - static_cast<int>(title.size()) - 1) / 2 +
                          static_cast<int>(title.size());
    const int column = std::max(0, MapWidth - 15);
    MoveCursor(column, column >= title_end ? 0 : 1);
    SetTextColor(kBrown);
    PrintScreenText("[PP: %s]_", Yellow(power).c_str());
  }
  SetTextColor(kBrown);
  MoveCursor(0, kFirstEntryRow);
}

void DrawFooterLine(int row, const std::string& text) {
  MoveCursor(0, row);
  PrintCenteredLine(0, "%s", text.c_str());
}

// Needs at least one known spell when can_cast is set, or the last letter would come before 'a'.
// SpellMenu sends an empty list to ShowNoSpells instead.
void DrawFooter(const MenuState& menu) {
  const int last = GetScreenHeight() - 1;
  const bool casting = menu.can_cast;
  DrawFooterLine(casting ? last - 2 : last - 1,
                 "[" + Yellow("0") + "-" + Yellow("9") + "] Quick-mark spells - [" + Yellow("W") +
                     "] Wipe quick-marks");
  if (casting) {
    // The start position need not be subtracted: scrolling stops at the last full page, so a page
    // is short only when the whole list is. With 19 entries shown the last letter is 's'.
    const int shown = std::min(static_cast<int>(menu.known.size()), menu.page_size);
    const char last_letter = static_cast<char>('a' + shown - 1);
    DrawFooterLine(last - 1, "[" + KeyRange('a', last_letter) + "] " +
                                 (menu.cast_mode ? "Choose" : "Cast") + " spell -- [" +
                                 KeyRange('A', static_cast<char>(last_letter - 'a' + 'A')) +
                                 "] Specific spell details");
  }
  const std::string hint = InfoTabPromptText("-");
  DrawFooterLine(last, "[" + Yellow("+-") + "] Page down/up" + (hint.empty() ? "" : " - " + hint) +
                           " - [" + Yellow("?") + "] Help - [" + Yellow("Zz_") + "] Exit");
}

void DrawMenu(const MenuState& menu) {
  DrawMenuTitle(menu);
  const int end = std::min(static_cast<int>(menu.known.size()), menu.start + menu.page_size);
  for (int i = menu.start; i < end; ++i) {
    const int spell = menu.known[i].spell;
    const int digit = SpellQuickCastDigit(spell);
    const char letter = static_cast<char>('A' + i - menu.start);
    // Four blanks take the place of the quick-cast digit in braces and its space, so the letters
    // stay in one column.
    std::string line = digit >= 0 ? "{" + Yellow(std::string(1, static_cast<char>('0' + digit))) + "} "
                                  : "    ";
    line += letter;
    if (menu.can_cast) line += static_cast<char>(letter - 'A' + 'a');
    line += " - " + menu.known[i].text;
    PrintScreenText("\x01%s\x01\n", line.c_str());
  }
  DrawFooter(menu);
  RefreshScreen();
}

// The letter's spell on the page, or -1.
int SpellOfLetter(const MenuState& menu, char letter, char first) {
  // Letters of the other case fall out on their own: 'a' counted from 'A' is 32 places on, beyond
  // the largest page of 20, and 'A' counted from 'a' is rejected as too low. SpellMenu can
  // therefore try both cases in turn.
  const int index = menu.start + (letter - first);
  const int end = std::min(static_cast<int>(menu.known.size()), menu.start + menu.page_size);
  if (letter < first || index >= end) return -1;
  return menu.known[index].spell;
}

// The keys that name an entry on the current page. A page of 20 ends at 'T', so the capitals never
// collide with the 'W' that wipes quick-marks.
std::string PageLetters(const MenuState& menu, char first) {
  std::string letters;
  const int shown = std::min(static_cast<int>(menu.known.size()) - menu.start, menu.page_size);
  for (int k = 0; k < shown; ++k) letters += static_cast<char>(first + k);
  return letters;
}

// Writes its question over the last footer line and does not restore it; the menu loop redraws the
// whole screen on its next pass.
void AskDigitBinding(const MenuState& menu, int digit) {
  const int last = GetScreenHeight() - 1;
  MoveCursor(0, last);
  ClearToEndOfLine();
  SetTextColor(kBrown);
  PrintScreenText("\tEnter the letter of the spell (Z = Abort):_");
  RefreshScreen();
  const char key = PromptKeyIn(PageLetters(menu, 'a') + "Zz ");
  // The abort keys need no test of their own: 'Z' and the blank come before 'a', and 'z' is 25
  // places on, past the end of the page. SpellOfLetter returns -1 for them and nothing is bound.
  const int spell = SpellOfLetter(menu, key, 'a');
  if (spell >= 0) BindQuickCastDigit(spell, digit);
}

// The menu without a known spell: it only closes, or changes tabs.
void ShowNoSpells(const MenuState& menu, InfoTabReaction* reaction) {
  DrawMenuTitle(menu);
  PrintScreenText("[No spells learned]");
  *reaction = PromptInfoTabKey();
  // A negative kind means that the key chose nothing for the tab view, so the empty menu closes
  // instead of waiting again.
  if (reaction->kind < 0) SetInfoTabReaction(reaction, kInfoTabClose);
}

}  // namespace

namespace {

// Fills in only the numbers the spell has; the rest keep their defaults of 0 and empty text, which
// LabelFor leaves out. The caster is passed in so that one snapshot can serve many spells.
SpellNumbers NumbersFor(int spell, const Caster& c) {
  const int e = SpellEffectivity(spell);
  const int l = c.level;
  const int wi = c.willpower;
  SpellNumbers n;
  n.effectivity = e;
  switch (spell) {
    case kSpellMagicMissile:
      n.range = BoltRange(c);
      // The doubled percent sign survives formatting as "%d" for the bolt to fill later. Level 10
      // and effectivity 2 give "4d4+%d"; the result is a format string, not finished dice text.
      n.effect = Format("%dd4+%%d", std::max(2, (l + e) / 3));
      break;
    case kSpellLightningBolt:
    case kSpellFrostBolt:
    case kSpellFireBolt:
      n.range = BoltRange(c);
      n.effect = Format("%dd6+%%d", std::max(4, (l + e) / 3));
      break;
    case kSpellAcidBolt:
      n.range = BoltRange(c);
      n.effect = Format("%dd8+%%d", std::max(4, (l + e) / 3));
      break;
    case kSpellLight:
    case kSpellDarkness: n.range = std::max(4, DivideDown4(wi + e)); break;
    case kSpellCureLightWounds:
      n.range = 1;
      // Multiplying before dividing keeps the rounding to one step: effectivity 5 gives 10 / 3 =
      // 3, plus 1, plus 4 for a strong healer, so 1d8+8.
      n.effect = Format("1d8+%d", 2 * e / 3 + 1 + c.healer);
      break;
    case kSpellCureSeriousWounds:
      n.range = 1;
      n.effect = Format("2d10+%d", e + 2 + c.healer);
      break;
    case kSpellCureCriticalWounds:
      n.range = 1;
      n.effect = Format("4d8+%d", 2 * (e + 2) + c.healer);
      break;
    case kSpellHeal:
      n.range = 1;
      n.effect = Format("10d6+%d", 4 * (e + 5) + c.healer);
      break;
    case kSpellKnock:
    case kSpellDisarmTrap:
    case kSpellCalmMonster:
    case kSpellDestroyUndead:
    case kSpellTeleportation:
    case kSpellKnowAlignment:
    case kSpellPetrification:
    case kSpellMagicLock: n.range = 1; break;
    case kSpellBless:
      n.range = 1;
      // Willpower sets the sides of the die, while Mana and effectivity count double in the fixed
      // part: Willpower 12, Mana 10 and effectivity 3 give 1d12+26 without the durable magic
      // talent.
      n.duration = Format("1d%d+%d", wi, 2 * (c.mana + e) + c.durable);
      n.effect = Format("4d4+%d", wi + e + c.strong);
      break;
    case kSpellSlowMonster:
      n.range = 1;
      // Without a durable bonus the short form is used, so the text does not end in "+0".
      // Invisibility below does the same.
      n.duration = c.durable > 0 ? Format("3d%d+%d", wi + e, c.durable) : Format("3d%d", wi + e);
      break;
    case kSpellInvisibility:
      n.range = 1;
      n.duration = c.durable > 0 ? Format("%dd6+%d", l + e + 3, c.durable)
                                 : Format("%dd6", l + e + 3);
      break;
    case kSpellFireball:
    case kSpellIceBall:
    case kSpellLightningBall:
    case kSpellAcidBall:
      n.range = BallRange(c);
      n.effect = BallEffect(c, e, BallDieSides(spell));
      break;
    case kSpellImprovedFireball:
      n.range = c.extended + BallRange(c);
      n.effect = Format("%dd8+%d", (l + e) / 5 + 2, l + c.strong);
      break;
    case kSpellBurningHands:
      n.range = 1;
      // The dice stop growing at level 15, but the fixed part goes on: level 20, effectivity 2 and
      // no talent give 15d3+22.
      n.effect = Format("%dd3+%d", std::min(15, l), l + e + c.strong);
      break;
    // The limits of 3 and 12 apply before the extended bonus, so the talent can raise the range to
    // 14. Willpower 20 and effectivity 4 give 6 without it.
    case kSpellWeb: n.range = c.extended + std::max(3, std::min(12, (wi + e) / 4)); break;
    case kSpellStunRay:
      n.range = c.extended + std::max(3, std::min(12, (wi + e) / 4));
      // Reads the range set on the line above, so the two must stay in this order. A range of 6
      // gives a duration of 18 before the durable bonus.
      n.duration = Format("%d", 3 * n.range + c.durable);
      break;
    case kSpellDeathRay: n.range = c.extended + std::max(2, std::min(16, (wi + e) / 8)); break;
    case kSpellMysticShovel: n.range = c.extended + std::max(2, std::min(10, wi + e / 5)); break;
    case kSpellStrengthOfAtlas: n.duration = Format("%d", 20 * (wi + e) + c.durable); break;
    case kSpellScareMonster:
      n.range = kLineOfSight;
      // Effectivity can cancel the bonus, so the sum is tested rather than the talent: level 8
      // with a sum of 3 gives 8d4+3, and with 0 or less just 8d4.
      n.duration = c.durable + e > 0 ? Format("%dd4+%d", l, c.durable + e) : Format("%dd4", l);
      break;
    default: break;
  }
  return n;
}

std::string LabelFor(int spell, const Caster& caster) {
  const SpellNumbers n = NumbersFor(spell, caster);
  std::string label = "P:" + Yellow(Format("%+d", n.effectivity));
  if (n.range > 0) label += ", R:" + Yellow(Format("%d", n.range));
  if (n.range == kLineOfSight) label += ", R:" + Yellow("LOS");
  if (!n.duration.empty()) label += ", D:" + Yellow(n.duration);
  if (!n.effect.empty()) {
    std::string effect = n.effect;
    // Only a bolt's effect ends in "%d", so "4d6+%d" is shown as "4d6+R*" and finished dice text
    // stays as it is. The copy leaves the numbers' own text unchanged.
    if (EndsWith(effect, "%d")) effect.replace(effect.size() - 2, 2, "R*");
    label += ", E:" + Yellow(effect);
  }
  return label;
}

}  // namespace

SpellNumbers SpellDamageDice(int spell) { return NumbersFor(spell, CurrentCaster()); }
std::string QuickCastLabel(int spell) { return LabelFor(spell, CurrentCaster()); }

// Works in two passes because the names can be padded only when the longest known one has been
// found. Knowledge of 0 or less counts as unknown and gives no entry.
std::vector<SpellMenuEntry> SpellMenuEntries() {
  std::vector<SpellMenuEntry> entries;
  size_t width = 0;
  for (int position = 0; position < kSpellCount; ++position) {
    const int spell = SpellAtListPosition(position);
    if (SpellKnowledge(spell) <= 0) continue;
    entries.push_back({spell, SpellName(spell)});
    width = std::max(width, entries.back().text.size());
  }
  const Caster caster = CurrentCaster();
  for (SpellMenuEntry& entry : entries) {
    entry.text.resize(width, ' ');
    entry.text += ": " + Yellow(Format("%5d", SpellKnowledge(entry.spell))) + ", " +
                  Yellow(Format("%4d", SpellPowerCost(entry.spell))) + "pp [" +
                  LabelFor(entry.spell, caster) + "]";
  }
  return entries;
}

int SpellMenu(InfoTabReaction* reaction, bool cast_mode) {
  InfoTabReaction own_reaction;
  // A caller that does not care about the reaction may pass null; the local one takes its place,
  // so the code below can write through the pointer freely.
  if (reaction == nullptr) reaction = &own_reaction;
  *reaction = InfoTabReaction{};
  if (IsInfoTabViewOpen()) SelectInfoTab(kSpellsInfoTab);
  MenuState menu;
  menu.cast_mode = cast_mode;
  menu.can_cast = cast_mode || CanCastSpells();
  menu.page_size = menu.can_cast ? kCastPageSize : kListPageSize;
  const bool was_colored = IsColoredText();
  SetColoredText(ConfigIsTrue("Colored_Menus"));
  int chosen = -1;
  menu.known = SpellMenuEntries();
  if (menu.known.empty()) {
    ShowNoSpells(menu, reaction);
  } else {
    const int count = static_cast<int>(menu.known.size());
    // Each pass redraws the page and handles one key. A negative kind means no decision yet, so
    // scrolling, binding digits and reading manual text come back here, and setting the reaction
    // ends the menu.
    while (reaction->kind < 0) {
      menu.known = SpellMenuEntries();
      DrawMenu(menu);
      const std::string keys = "+-0123456789W?" + PageLetters(menu, 'A') +
                               (menu.can_cast ? PageLetters(menu, 'a') : "") + InfoTabKeySet();
      const char key = WaitForKeyIn(keys);
      if (key == '+') {
        // Moves one line less than a page, so the last line stays in view at the top. With 30
        // spells and a page of 19 the start goes from 0 to 11, not 18, to keep the page full; a
        // list shorter than a page stays at 0.
        menu.start = std::max(0, std::min(menu.start + menu.page_size - 1, count - menu.page_size));
      } else if (key == '-') {
        menu.start = std::max(0, menu.start - menu.page_size + 1);
      } else if (key >= '0' && key <= '9') {
        AskDigitBinding(menu, key - '0');
      } else if (key == 'W') {
        WipeQuickCastDigits();
      } else if (key == '?') {
        const PagerReaction help = ShowManualChapter("MAGIC_AND_SPELLS");
        // A tab key pressed in the help text is passed on and leaves the menu. Closing the help
        // only returns to the spell list.
        if (help.end == PagerEnd::TabKey && help.tab_reaction != kInfoTabClose) {
          SetInfoTabReaction(reaction, help.tab_reaction);
        }
      } else if (const int spell = SpellOfLetter(menu, key, 'A'); spell >= 0) {
        ShowManualChapter(SpellIdentifier(spell));
      } else if (const int picked = SpellOfLetter(menu, key, 'a'); picked >= 0) {
        // The same letter has two results. In casting mode the spell is returned to the caller;
        // otherwise it is stored as pending and the reaction asks for the cast command, while the
        // return value stays -1.
        if (cast_mode) {
          chosen = picked;
          SetInfoTabReaction(reaction, kInfoTabClose);
        } else {
          SetPendingSpell(picked);
          SetInfoTabReactionCommand(reaction, kCastSpellCommand);
        }
      } else {
        *reaction = InfoTabReactionForKey(key);
      }
    }
  }
  SetColoredText(was_colored);
  SetTextColor(7);
  // Only the list opened outside the tab view puts the game screen back here. In the tab view or
  // in casting mode the menu is left on the screen.
  if (!IsInfoTabViewOpen() && !cast_mode) {
    ClearAndRefreshScreen();
    RedrawGameScreen();
  }
  return chosen;
}

}  // namespace varn
