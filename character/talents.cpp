/*
 * Keeps the PC's talents as flags in the game state and decides which one may be taken next. A
 * choice runs from ChooseTalents through RunTalentMenu to RunMenu, which either lets
 * PickAutomaticTalent decide or loops over layout, drawing and key reading, and hands back a
 * talent number or -1. Only then does GivePCTalent apply the one-time effect and set the flag.
 * Availability is worked out afresh from the PC's current state whenever it is asked, so layout,
 * counting and automatic choice agree. The text filter is shared by the whole file: it narrows
 * what the menu lists but plays no part in counting or automatic choice.
 */
#include "character/talents.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

#include "character/attributes.h"
#include "character/experience.h"
#include "character/hit_points.h"
#include "character/player_character.h"
#include "character/skills.h"
#include "character/status_lines.h"
#include "character/weapon_skills.h"
#include "core/colors.h"
#include "core/configuration.h"
#include "core/failure.h"
#include "core/manual.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "core/text.h"
#include "data/skill_table.h"
#include "data/talent_table.h"
#include "items/equipment_screen.h"
#include "records/game_log.h"
#include "state/game_events.h"
#include "state/game_option_words.h"
#include "state/game_state.h"

namespace varn {

namespace {

// RunTalentMenu cuts a longer title to this many characters.
constexpr int kLongestMenuTitle = 119;
// " (level 1 only)" and the blank after the name.
constexpr int kLevelOneMarkWidth = 15;
constexpr const char* kLevelOneMark = "(level 1 only)";

// The menu's text filter; empty at the start of every menu.
std::string TalentFilterText;

// The guard for the by-number functions below; a number that fails it gets a fallback text, false
// or no action.
bool IsTalentNumber(int talent) { return talent >= 0 && talent < kTalentCount; }

// Indexes the table without a range check, so the number must be tested first or come from a loop
// or layout that yields only valid ones.
const TalentDefinition& Definition(int talent) { return TalentDefinitionTable[talent]; }

int TalentSelectionMode() { return Game.GameOptions[kGameOptionTalents]; }

bool UsesColor() { return ConfigIsTrue("Colored_Menus"); }

// With coloured menus off, each colour asked for here becomes light gray, so drawing code can name
// its colours without testing the option.
void Color(int color) { SetTextColor(UsesColor() ? color : kLightGray); }

// Colour codes for the prompt texts: the keys in yellow, the rest brown.
std::string Keys(const std::string& keys) {
  // Ends by switching back to brown, so text joined after the keys carries on in the prompt's own
  // colour.
  return ColorCode(kYellow) + keys + ColorCode(kBrown);
}

// Potential and current value move by the same amount, so a gain does not eat into the room left
// for growth and a loss gives back both.
void ChangeAttributeWithPotential(int attribute, int amount) {
  RaisePCAttributePotential(attribute, amount);
  ChangePCAttribute(attribute, amount);
}

// The doubling for a mist elf comes before both calls, so base and current hit points shift
// equally. It works on losses too: 3 becomes 6 and -3 becomes -6.
void ChangeHitPointsPermanently(int amount) {
  if (Game.Identity.race == kMistElf) amount *= 2;
  AddPCBaseHitPoints(amount);
  ChangePCHitPoints(amount, kHitPointsByTalent);
}

void ChangePowerPointsPermanently(int amount) {
  AddPCBaseMaxPowerPoints(amount);
  AddPCPowerPoints(amount);
}

// Every skill the PC has above 0, not paid from the advancement pool.
void ChangeLearnedSkills(int amount) {
  // The skills are picked by their value at the time of the call; one still at 0 is left alone and
  // gets nothing later from this call.
  for (int skill = 0; skill < kSkillCount; ++skill) {
    if (GetPCSkill(skill) > 0) ModifyPCSkill(skill, amount, 0);
  }
}

// Any group other than the melee one is counted as missile, so the caller must rule out
// kNoAffinityGroup beforehand.
int CountAffinities(int group) {
  int count = 0;
  if (group == kMeleeAffinityGroup) {
    for (int talent : kMeleeAffinities) count += PCHasTalent(talent) ? 1 : 0;
  } else {
    for (int talent : kMissileAffinities) count += PCHasTalent(talent) ? 1 : 0;
  }
  return count;
}

// Each kind of need has its own value for "not asked": kNoTalent, a negative attribute, skill or
// race number, 0 for the shields level and the highest PC level, and kNoAffinityGroup. All needs
// that are set must hold; the first that fails ends the test.
bool MeetsPrerequisites(const TalentPrerequisites& needs) {
  for (int talent : needs.talents) {
    if (talent != kNoTalent && !PCHasTalent(talent)) return false;
  }
  for (const AttributeMinimum& minimum : needs.attributes) {
    if (minimum.attribute >= 0 && GetPCAttribute(minimum.attribute) < minimum.minimum) return false;
  }
  if (needs.skill.skill >= 0) {
    const int value = GetPCSkill(needs.skill.skill);
    // kSkillLearned is a marker and not a threshold: it asks only for a value other than 0. Any
    // other minimum is compared directly, and a value equal to it is enough.
    if (needs.skill.minimum == kSkillLearned ? value == 0 : value < needs.skill.minimum) return false;
  }
  if (needs.shields_level > 0 && GetWeaponSkillLevel(kShieldsSkill) < needs.shields_level) {
    return false;
  }
  if (needs.race >= 0 && Game.Identity.race != needs.race) return false;
  // An upper limit, unlike the other numeric needs: with a limit of 1 a level 1 PC passes and a
  // level 2 PC does not.
  if (needs.most_pc_level > 0 && Game.Vitals.level > needs.most_pc_level) return false;
  if (needs.affinity_group != kNoAffinityGroup &&
      CountAffinities(needs.affinity_group) < kAffinitiesForMastery) {
    return false;
  }
  return true;
}

// The lines an entry takes on its page.
int EntryLines(int talent, bool with_header, int description_width) {
  // Must wrap with the same text and width as DrawEntry, or the rows counted here would not match
  // the rows drawn. A description of three lines takes 3 rows, or 4 with its category header.
  const int description =
      static_cast<int>(WrapTalentDescription(TalentDescription(talent), description_width).size());
  return std::max(1, description) + (with_header ? 1 : 0);
}

// A page's first entry always gets a header, so a category that runs over a page break is named
// again. Testing that first also keeps index 0 from reading the entry before it.
bool StartsCategory(const TalentMenuLayout& layout, int index, int page_first) {
  return index == page_first ||
         std::strcmp(Definition(layout.talents[index]).category,
                     Definition(layout.talents[index - 1]).category) != 0;
}

// ---- Drawing the menu ---------------------------------------------------------

struct MenuScreen {
  // Takes the screen over for the life of the object. The destructor undoes this on each way out
  // of RunMenu, so the returns in its key loop need no clean-up of their own.
  MenuScreen() : was_colored(IsColoredText()), kept_hidden(GetKeepCursorHidden()) {
    SetColoredText(UsesColor());
    SetKeepCursorHidden(true);
    SetCursorVisible(false);
    SetMapRedrawSuppressed(true);
  }
  ~MenuScreen() {
    SetColoredText(was_colored);
    SetKeepCursorHidden(kept_hidden);
    SetMapRedrawSuppressed(false);
    SetTextColor(kLightGray);
    NotifyGameEvent(kScreenClosedEvent);
  }
  bool was_colored;
  bool kept_hidden;
};

void DrawMenuTitle(const std::string& title, bool later_page) {
  MoveCursor(0, 0);
  Color(kBrown);
  // The 2 stands for the blanks around the title. On a map 80 wide, the 17 characters of
  // "Available Talents" leave 61, so 30 dashes go on each side; a title too wide for the map gets
  // none.
  const std::string dashes(std::max(0, (MapWidth - static_cast<int>(title.size()) - 2) / 2), '-');
  PrintAtCursor("%s %s %s", dashes.c_str(), title.c_str(), dashes.c_str());
  if (later_page) {
    MoveCursor(0, 1);
    Color(kYellow);
    PrintAtCursor("(more)");
  }
}

// The `column` count follows what has been printed so that the dots end just where the description
// begins. With a name width of 20, an unmarked name of 10 characters ends at column 17 and gets 11
// dots, up to column 28.
void DrawEntry(int row, char letter, int talent, const TalentMenuLayout& layout) {
  MoveCursor(0, row);
  Color(kYellow);
  PrintAtCursor("  %c ", letter);
  Color(kBrown);
  PrintAtCursor("- ");
  Color(kLightGray);
  const std::string name = TalentName(talent);
  PrintAtCursor("%s ", name.c_str());
  // "  A - " and the blank after the name, then the mark and its blanks.
  int column = 7 + PrintableLength(name);
  if (IsLevelOneTalent(talent)) {
    PrintAtCursor(" ");
    Color(kDarkGray);
    PrintAtCursor("%s ", kLevelOneMark);
    // One more than the mark's width, for the extra blank printed before it. The layout's name
    // width already includes the mark, so the widest marked name comes out with 0 dots and never a
    // negative number.
    column += kLevelOneMarkWidth + 1;
  }
  Color(kDarkGray);
  PrintAtCursor("%s", std::string(std::max(0, layout.name_width + 8 - column), '.').c_str());
  const std::vector<std::string> lines =
      WrapTalentDescription(TalentDescription(talent), layout.description_width);
  for (size_t n = 0; n < lines.size(); ++n) {
    MoveCursor(layout.name_width + 8, row + static_cast<int>(n));
    PrintAtCursor("%s", lines[n].c_str());
  }
}

// Offers only the directions that RunMenu will act on: down from the first page, up from the last,
// both in between, and nothing when there is a single page or none.
std::string PageHint(int page, int pages) {
  if (pages <= 1) return "";
  if (page == 0) return "[" + Keys("+") + "]_Page_down_--_";
  if (page == pages - 1) return "[" + Keys("-") + "]_Page_up_--_";
  return "[" + Keys("+-") + "]_Page_down/up_--_";
}

void DrawPrompt(bool choosing, int page, int pages, char last_letter) {
  Color(kBrown);
  std::string first;
  if (choosing) first = "[" + Keys(Format("A-%c", last_letter)) + "]_Select_talent_--_";
  first += PageHint(page, pages) + "[" + Keys("?") + "]_Help";
  // No exit key is offered while choosing, because RunMenu then reads Z as an entry letter.
  if (!choosing) first += "_--_[" + Keys("Zz_") + "]_Exit";
  if (choosing) {
    MoveCursor(0, MapHeight - 2);
    std::string second;
    if (!TalentFilterText.empty()) {
      // The player's text is shown as typed: no '_' or '~' of it is read.
      second = "Current_filter:_" + ColorCode(kYellow) + kLiteralCode + TalentFilterText +
               kLiteralCode + ColorCode(kBrown) + "_--_";
    }
    second += "[" + Keys("ENTER") + "]_Edit_text_filter_--_[" + Keys("*") + "]_Inventory";
    PrintCenteredLine(0, "%s", second.c_str());
  }
  MoveCursor(0, MapHeight - 1);
  PrintCenteredLine(0, "%s", first.c_str());
}

void DrawMenu(const std::string& title, bool choosing, const TalentMenuLayout& layout, int page) {
  ClearScreen();
  const int pages = static_cast<int>(layout.page_firsts.size());
  DrawMenuTitle(title, page > 0);
  char last_letter = 'A';
  // With nothing listed there are no pages either, so page_firsts must not be indexed; this branch
  // keeps page 0 from reading an empty vector.
  if (layout.talents.empty()) {
    MoveCursor(0, 3);
    Color(kBrown);
    PrintAtCursor("No matching talents.");
  } else {
    const int first = layout.page_firsts[page];
    const int end = page + 1 < pages ? layout.page_firsts[page + 1]
                                     : static_cast<int>(layout.talents.size());
    int row = 3;
    for (int index = first; index < end; ++index) {
      const int talent = layout.talents[index];
      if (StartsCategory(layout, index, first)) {
        MoveCursor(0, row++);
        Color(kBrown);
        PrintAtCursor("%s", Definition(talent).category);
      }
      // Letters start again at A on each page. A page has at most 24 lines and its first header
      // takes one, so 23 entries is the limit and the letters stay within A to W.
      last_letter = static_cast<char>('A' + index - first);
      DrawEntry(row, last_letter, talent, layout);
      // The header's row was already counted by the row++ above, hence false here.
      row += EntryLines(talent, false, layout.description_width);
    }
    if (page + 1 < pages) {
      MoveCursor(0, row);
      Color(kYellow);
      PrintAtCursor("(more)");
    }
  }
  DrawPrompt(choosing, page, pages, last_letter);
  RefreshScreen();
}

// The talent of the page's entry for a one-letter key; -1 for none.
int TalentForKey(const std::string& key, const TalentMenuLayout& layout, int page) {
  // Longer key strings, such as those for ENTER, are no entry letters, and an empty list has no
  // page to look in.
  if (key.size() != 1 || layout.talents.empty()) return -1;
  const int letter = std::toupper(static_cast<unsigned char>(key[0]));
  if (letter < 'A' || letter > 'Z') return -1;
  const int pages = static_cast<int>(layout.page_firsts.size());
  const int first = layout.page_firsts[page];
  const int end = page + 1 < pages ? layout.page_firsts[page + 1]
                                   : static_cast<int>(layout.talents.size());
  // Must mirror the lettering in DrawMenu. On a page whose first entry has index 20, 'c' or 'C'
  // gives index 22; a letter past the page's last entry gives -1.
  const int index = first + letter - 'A';
  return index < end ? layout.talents[index] : -1;
}

void ReadTalentFilter() {
  MoveCursor(0, MapHeight - 2);
  ClearToEndOfLine();
  Color(kBrown);
  PrintAtCursor("Enter the new filter text (ENTER = none): ");
  Color(kYellow);
  // Replaces the old filter entirely, so empty input removes it. RunMenu lays the list out again
  // on its next pass.
  TalentFilterText = ReadString(kTalentFilterLength, 0);
}

int RunMenu(const std::string& title, bool choosing) {
  // Stands before MenuScreen is built, so a choice made by the game never touches the screen.
  // Viewing skips this and opens the menu under any talent option.
  if (choosing && TalentSelectionMode() == kTalentsByTheGame) return PickAutomaticTalent();
  MenuScreen screen;
  const std::string shown_title = choosing ? title : "Available Talents";
  int page = 0;
  bool draw = true;
  for (;;) {
    // Laid out on each pass, since the filter or the equipment screen may have changed the list
    // since the last key.
    const TalentMenuLayout layout = LayOutTalentMenu(TalentFilterText, MapWidth, MapHeight);
    const int pages = static_cast<int>(layout.page_firsts.size());
    // The page can lie past the end once the list has shrunk. With no pages the upper bound would
    // be -1, below the lower one, which std::clamp does not allow; the inner max keeps it at 0.
    page = std::clamp(page, 0, std::max(0, pages - 1));
    if (draw) DrawMenu(shown_title, choosing, layout, page);
    draw = false;
    const std::string key = ReadKeyString();
    if (key == "+" && page + 1 < pages) {
      ++page;
      draw = true;
    } else if (key == "-" && page > 0) {
      --page;
      draw = true;
    } else if (key == "*") {
      InfoTabReaction reaction;
      EquipmentCommand(&reaction, 0);
      draw = true;
    } else if (key == "?") {
      ShowManualChapter("TALENTS");
      draw = true;
    } else if (key == "\\n" || key == "\\Cm") {
      ReadTalentFilter();
      // The page number belonged to the old list, so a new filter starts from the first page.
      page = 0;
      draw = true;
    } else if (!choosing && (key == "Z" || key == "z" || key == "\\S")) {
      // Limited to viewing, so a player who is choosing cannot leave by this key; the choosing
      // loop ends with a talent or when none is available, whatever the filter hides.
      return -1;
    } else if (choosing) {
      const int talent = TalentForKey(key, layout, page);
      if (talent >= 0) return talent;
    }
    // Read after the key: the equipment screen may have changed what the
    // PC can take.
    if (CountAvailableTalents() == 0) return -1;
  }
}

std::string TalentListText() {
  std::string text;
  for (int talent = 0; talent < kTalentCount; ++talent) {
    if (!PCHasTalent(talent)) continue;
    // The separator goes in front of each talent but the first, so no comma is left at the end.
    if (!text.empty()) text += ColorCode(kLightGray) + ", ";
    text += ColorCode(kLightGray) + TalentName(talent) + " " + ColorCode(kDarkGray) + "(" +
            TalentDescription(talent) + ")";
  }
  return text;
}

void DrawTalentTab() {
  ClearScreen();
  SetColoredText(UsesColor());
  if (IsInfoTabViewOpen()) {
    DrawInfoTabBar();
  } else {
    MoveCursor(0, 0);
    Color(kBrown);
    const std::string dashes(std::max(0, (MapWidth - 9) / 2), '-');
    PrintScreenText("%sTalents_%s", dashes.c_str(), dashes.c_str());
  }
  MoveCursor(0, 2);
  Color(kLightGray);
  PrintScreenText("%s", TalentListText().c_str());
  const std::string navigation = InfoTabPromptText("---");
  MoveCursor(0, MapHeight - 1);
  Color(kBrown);
  PrintCenteredLine(0, "[?] Help%s --- [Zz_] Exit",
                    navigation.empty() ? "" : (" --- " + navigation).c_str());
  RefreshScreen();
}

}  // namespace

// ---- The PC's talents ---------------------------------------------------------------

bool PCHasTalent(int talent) { return IsTalentNumber(talent) && Game.PCTalents[talent] != 0; }

void GivePCTalent(int talent) {
  // Without the test for a talent already held, a second gift would add its bonus again, while a
  // removal takes it away only once.
  if (!IsTalentNumber(talent) || PCHasTalent(talent)) return;
  ApplyTalentEffect(1, talent);
  Game.PCTalents[talent] = 1;
  StatusRedrawFlags.all = 1;
}

void RemovePCTalent(int talent) {
  // Only a talent the PC holds may be undone; otherwise the loss would be applied with no gain
  // before it.
  if (!PCHasTalent(talent)) return;
  ApplyTalentEffect(-1, talent);
  Game.PCTalents[talent] = 0;
  StatusRedrawFlags.all = 1;
}

// Changes the numbers only and neither reads nor sets the talent's flag; GivePCTalent and
// RemovePCTalent keep the two in step. Talents without a case have no one-time effect, and the
// default leaves them alone.
void ApplyTalentEffect(int sign, int talent) {
  switch (talent) {
    case kAlertTalent: ChangeAttributeWithPotential(kPerception, 2 * sign); break;
    case 26: ChangeAttributeWithPotential(kCharisma, 3 * sign); break;
    case 28: ChangeAttributeWithPotential(kDexterity, 2 * sign); break;
    case 36: ChangeAttributeWithPotential(kMana, 2 * sign); break;
    case 41: ChangeAttributeWithPotential(kAppearance, 3 * sign); break;
    case 53: ChangeAttributeWithPotential(kLearning, 2 * sign); break;
    case kStrongTalent: ChangeAttributeWithPotential(kStrength, 2 * sign); break;
    case kStrongOfWillTalent: ChangeAttributeWithPotential(kWillpower, 2 * sign); break;
    case 90: ChangeAttributeWithPotential(kToughness, 2 * sign); break;
    case kHardyTalent: ChangeHitPointsPermanently(3 * sign); break;
    case kVeryHardyTalent: ChangeHitPointsPermanently(6 * sign); break;
    case kExtremelyHardyTalent: ChangeHitPointsPermanently(9 * sign); break;
    case kPotentAuraTalent: ChangePowerPointsPermanently(3 * sign); break;
    case kStrongAuraTalent: ChangePowerPointsPermanently(6 * sign); break;
    case kMightyAuraTalent: ChangePowerPointsPermanently(9 * sign); break;
    case kSkilledTalent: ChangeLearnedSkills(2 * sign); break;
    case kVerySkilledTalent: ChangeLearnedSkills(3 * sign); break;
    case kExtremelySkilledTalent: ChangeLearnedSkills(5 * sign); break;
    case kLongLivedTalent:
      // Multiplies before dividing because these are whole numbers: 130 / 100 alone would be 1. A
      // maximum age of 100 becomes 130, and 130 goes back to 100.
      Game.Misc.maximumAge = sign > 0 ? Game.Misc.maximumAge * 130 / 100
                                      : Game.Misc.maximumAge * 100 / 130;
      break;
    default: break;
  }
}

int CountPCTalents() {
  int count = 0;
  for (int talent = 0; talent < kTalentCount; ++talent) count += PCHasTalent(talent) ? 1 : 0;
  return count;
}

// ---- Availability ---------------------------------------------------------------------

bool IsTalentAvailable(int talent, const std::string& filter) {
  // A talent already held is never offered again, which is also what makes the number of available
  // talents run out in the end.
  if (!IsTalentNumber(talent) || PCHasTalent(talent)) return false;
  const TalentDefinition& definition = Definition(talent);
  if (!filter.empty() && !ContainsIgnoreCase(definition.name, filter) &&
      !ContainsIgnoreCase(definition.description, filter)) {
    return false;
  }
  return MeetsPrerequisites(definition.needs);
}

int CountAvailableTalents() {
  int count = 0;
  for (int talent = 0; talent < kTalentCount; ++talent) {
    // Passes an empty filter on purpose: the result says whether anything can be taken at all, not
    // whether the menu is showing something.
    count += IsTalentAvailable(talent, "") ? 1 : 0;
  }
  return count;
}

int CreationTalentCount(const int base_attributes[], int star_sign, int race, int class_index) {
  // One talent is certain, and the five tests below add at most one each. Two traits under the
  // same test, such as a star sign that is one of the pair, still count once.
  int count = 1;
  if (star_sign == kFalconSign || star_sign == kCandleSign) ++count;
  if (base_attributes[kMana] > 17) ++count;
  if (race == kGnome || race == kHurthling) ++count;
  if (class_index == kBard || class_index == kMerchant || class_index == kFarmer) ++count;
  int sum = 0;
  for (int a = 0; a < kAttributeCount; ++a) sum += base_attributes[a];
  // The sum of all the base attributes must divide evenly by 7: a sum of 98 earns the extra
  // talent, 99 does not.
  if (sum % 7 == 0) ++count;
  return count;
}

int GetPCCreationTalentCount() {
  int base[kAttributeCount];
  for (int a = 0; a < kAttributeCount; ++a) base[a] = GetPCBaseAttribute(a);
  // The star sign comes from whole blocks of 30 days: birthdays 0 to 29 give sign 0 and birthday
  // 45 gives sign 1.
  return CreationTalentCount(base, Game.Birthday / 30, Game.Identity.race,
                             Game.Identity.classIndex);
}

int PickAutomaticTalent() {
  // Needed for more than the result: the last loop below ends only because at least one talent is
  // known to be available.
  if (CountAvailableTalents() == 0) return -1;
  const int class_index = std::clamp(Game.Identity.classIndex, 0, kPCClassCount - 1);
  const int* preferences = TalentClassPreferenceTable[class_index];
  // At level 1 the class list is read from its top, so the earliest available entry wins. Later
  // the reading starts at a random place and wraps round, so each entry is still tried once.
  const int start = Game.Vitals.level == 1 ? 0 : Random(kTalentPreferenceCount);
  for (int n = 0; n < kTalentPreferenceCount; ++n) {
    const int talent = preferences[(start + n) % kTalentPreferenceCount];
    if (IsTalentAvailable(talent, "")) return talent;
  }
  // Reached when nothing on the class list can be taken. It draws from the whole table until an
  // available talent comes up.
  for (;;) {
    const int talent = Random(kTalentCount);
    if (IsTalentAvailable(talent, "")) return talent;
  }
}

// ---- Choosing -----------------------------------------------------------------------

int RunTalentMenu(const char* title_format, ...) {
  va_list arguments;
  va_start(arguments, title_format);
  std::string title = FormatPlainV(kLongestMenuTitle + 1, title_format, arguments);
  va_end(arguments);
  if (static_cast<int>(title.size()) > kLongestMenuTitle) title.resize(kLongestMenuTitle);
  // The finished title decides the mode: any text means choosing, an empty string means viewing.
  return RunMenu(title, !title.empty());
}

void ShowAvailableTalents() {
  TalentFilterText.clear();
  RunMenu("", false);
}

// The count is compared only after a talent has been given, so it should be at least 1. Fewer
// talents are gained when the available ones run out first.
void ChooseTalents(int count, int announce) {
  const int mode = TalentSelectionMode();
  if (mode == kTalentsOff) return;
  if (mode != kTalentsByTheGame && mode != kTalentsByThePlayer) {
    FatalError("Unknown talent selection mode: %d", mode);
  }
  // Cleared once for the whole series, so a filter typed for the first choice still applies to the
  // second.
  TalentFilterText.clear();
  // Availability is asked again before each choice, because a talent just gained leaves the list
  // and may meet the prerequisite of another.
  for (int i = 1; CountAvailableTalents() > 0; ++i) {
    const int talent = count > 1 ? RunTalentMenu("Choose a talent (%d of %d)", i, count)
                                 : RunTalentMenu("Choose one talent");
    if (talent < 0) break;
    GivePCTalent(talent);
    if (announce != 0) {
      // The menu has covered the game screen, so that is drawn again before the message is printed
      // on it.
      RedrawGameScreen();
      PrintYouMessage("gain the talent '%s'.", TalentName(talent).c_str());
      EndMessageLine();
    }
    if (i >= count) break;
  }
  RedrawGameScreen();
}

void ChooseCreationTalents() {
  TalentFilterText.clear();
  ChooseTalents(GetPCCreationTalentCount(), 0);
}

// ---- Screens and texts --------------------------------------------------------------

InfoTabReaction ShowTalentTab() {
  if (IsInfoTabViewOpen()) SelectInfoTab(kTalentsInfoTab);
  const bool was_colored = IsColoredText();
  InfoTabReaction reaction;
  for (;;) {
    DrawTalentTab();
    const char key = PromptKeyIn(InfoTabKeySet() + "?");
    if (key != '?') {
      reaction = InfoTabReactionForKey(key);
      break;
    }
    const PagerReaction manual = ShowManualChapter("TALENTS");
    // A tab key pressed inside the manual leaves this tab as well and passes on the reaction it
    // caused. Any other end of the manual goes round the loop and draws the tab again.
    if (manual.end == PagerEnd::TabKey) {
      SetInfoTabReaction(&reaction, manual.tab_reaction);
      break;
    }
  }
  // DrawTalentTab sets the coloured text mode on each pass, so the value saved before the loop is
  // put back here.
  SetColoredText(was_colored);
  SetTextColor(kLightGray);
  return reaction;
}

void WriteTalentLogText() {
  const std::string pronoun = PCSubjectPronounCapitalized();
  // Counted beforehand so that the loop can tell the last talent and close the list with a full
  // stop: three talents read "A, B, C."
  const int count = CountPCTalents();
  if (count == 0) {
    AddGameLogText("%s was untalented.\n", pronoun.c_str());
    return;
  }
  AddGameLogText("%s had the following talent%s: ", pronoun.c_str(), count == 1 ? "" : "s");
  int written = 0;
  for (int talent = 0; talent < kTalentCount; ++talent) {
    if (!PCHasTalent(talent)) continue;
    ++written;
    AddGameLogText(written == count ? "%s." : "%s, ", TalentName(talent).c_str());
  }
  AddGameLogText("\n");
}

std::string TalentCategoryName(int talent) {
  return IsTalentNumber(talent) ? Definition(talent).category : "(no category)";
}

std::string TalentName(int talent) {
  return IsTalentNumber(talent) ? Definition(talent).name : "(no talent)";
}

std::string TalentDescription(int talent) {
  return IsTalentNumber(talent) ? Definition(talent).description : "(no talent description)";
}

std::string TalentNameLowercase(int talent) { return LowercaseString(TalentName(talent)); }

bool IsLevelOneTalent(int talent) {
  return IsTalentNumber(talent) && std::strcmp(Definition(talent).mark, "*") == 0;
}

// Serves as the order for std::sort, so it must return false for equal entries. It does not check
// its numbers; both must be valid talents.
bool CompareTalents(int a, int b) {
  const int category = std::strcmp(Definition(a).category, Definition(b).category);
  if (category != 0) return category < 0;
  return std::strcmp(Definition(a).name, Definition(b).name) < 0;
}

// ---- Layout -------------------------------------------------------------------------

std::vector<std::string> WrapTalentDescription(const std::string& text, int width) {
  std::vector<std::string> lines;
  // The layout can hand over a width of 0 or less on a narrow screen. At least 1 makes each pass
  // move forward, so the loop ends.
  width = std::max(1, width);
  size_t at = 0;
  while (text.size() - at > static_cast<size_t>(width)) {
    // The search starts one place past the column, so a word that just fits is kept whole. With
    // width 9, "swift and sure" is cut at the blank at index 9, giving "swift and" and then
    // "sure".
    size_t cut = text.rfind(' ', at + width);
    // A word longer than the column is cut at the column.
    if (cut == std::string::npos || cut <= at) cut = at + width;
    lines.push_back(text.substr(at, cut - at));
    // Drops the one blank at the cut, so the next line does not begin with it; a word cut in the
    // middle loses nothing.
    at = cut < text.size() && text[cut] == ' ' ? cut + 1 : cut;
  }
  // Runs for empty text too, so the result has at least one line.
  lines.push_back(text.substr(at));
  return lines;
}

TalentMenuLayout LayOutTalentMenu(const std::string& filter, int screen_width,
                                  int screen_height) {
  TalentMenuLayout layout;
  for (int talent = 0; talent < kTalentCount; ++talent) {
    if (IsTalentAvailable(talent, filter)) layout.talents.push_back(talent);
  }
  std::sort(layout.talents.begin(), layout.talents.end(), CompareTalents);
  // The widest name must be known before paging, because it sets the description width and with it
  // the number of lines each entry takes.
  for (int talent : layout.talents) {
    const int width = PrintableLength(TalentName(talent)) +
                      (IsLevelOneTalent(talent) ? kLevelOneMarkWidth : 0);
    layout.name_width = std::max(layout.name_width, width);
  }
  // The 7 rows held back cover the title rows, the "(more)" line and the two prompt rows. A screen
  // of 25 rows gives 18 lines a page; from 31 rows on it stays at 24.
  layout.lines_per_page = std::min(24, screen_height - 7);
  // Descriptions start at name_width + 8, so taking off 10 leaves two columns free at the right
  // edge. On 80 columns with a name width of 30 they get 40, columns 38 to 77.
  layout.description_width = screen_width - layout.name_width - 10;
  const int count = static_cast<int>(layout.talents.size());
  int index = 0;
  while (index < count) {
    const int first = index;
    int used = 0;
    while (index < count) {
      // The header is counted relative to this page's first entry. With 18 lines a page and 17
      // used, a two-line entry moves to the next page, where it is counted again with a header.
      const int lines = EntryLines(layout.talents[index], StartsCategory(layout, index, first),
                                   layout.description_width);
      // A page takes at least its first entry, so that paging always ends.
      if (index > first && used + lines > layout.lines_per_page) break;
      used += lines;
      ++index;
    }
    layout.page_firsts.push_back(first);
    layout.page_lines.push_back(used);
  }
  return layout;
}

}  // namespace varn
