// The character-information view on the headless console: which labels the
// tab bar takes, how '<' and '>' walk the tabs and skip the optional ones,
// the impossible tab, the sheet's encumbrance ranges, and the skill menu both
// as the Skills tab (quick marks) and as the full menu of "Apply skill".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/burden_hunger_speed.h"
#include "character/chaos_powers.h"
#include "character/info_tabs.h"
#include "character/skill_advancement.h"
#include "character/skill_menus.h"
#include "character/skill_use.h"
#include "character/skills.h"
#include "core/byte_stream.h"
#include "core/chunk_framing.h"
#include "core/pager.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "magic/spells.h"
#include "records/game_log.h"
#include "tests/character/pc_fixture.h"
#include "tests/support/death_test.h"
#include "tests/support/headless_screen.h"
#include "tests/support/text_checks.h"
#include "world/view.h"

namespace varn {
namespace {

using test::Contains;
using test::LiteralPattern;
using test::QuietFailure;
using test::BoxWords;

// Each key the view waits for is answered from the script, and the screen
// as it stood at that wait is kept.
std::deque<int> view_keys;
// Entry k is the screen on which key k was typed, so entry 0 is the page as first drawn and the
// last entry is what stood there before the final key.
std::vector<std::string> screens_at_keys;

// The screen is kept before the key is taken, so it shows the effect of the earlier keys only.
// With the script used up, the test is marked as failed and 'z' is returned, so that the view
// closes instead of asking forever.
int ViewKey() {
  screens_at_keys.push_back(test::HeadlessScreenText());
  if (view_keys.empty()) {
    ADD_FAILURE() << "the view asked for more keys than the test typed";
    return 'z';
  }
  const int key = view_keys.front();
  view_keys.pop_front();
  return key;
}

// The tab a screen shows, told by what only that tab's page holds.
std::string TabOf(const std::string& screen) {
  // The first match wins, so the order of these tests matters for a page that holds more than one
  // of the texts. A page that matches nothing gives "?", which no expected list contains.
  if (Contains(screen, "Attribute Scores")) return "sheet";
  if (Contains(screen, "YOUR HISTORY:")) return "history";
  if (Contains(screen, "(nothing)")) return "backpack";
  if (Contains(screen, "Melee weapon")) return "combat";
  // The page counts as the corruption tab with either its heading or a list whose entry A begins a
  // line.
  if (Contains(screen, "Effects of Corruption") || Contains(screen, "\nA - ")) return "corruption";
  if (Contains(screen, "[No spells learned]") || Contains(screen, "Quick-mark spells")) {
    return "the spell list";
  }
  if (Contains(screen, "Quick-mark skill")) return "skills";
  if (Contains(screen, "Quick-mark mental power")) return "mental powers";
  if (Contains(screen, "[?] Help")) return "talents";
  if (Contains(screen, "Select special power")) return "class powers";
  if (Contains(screen, "Your journey")) return "quests";
  for (const char* what : {"the talent list", "the corruption screen"}) {
    if (Contains(screen, what)) return what;
  }
  return "?";
}

// The view runs against a scripted keyboard and a screen held in memory. A case types its keys
// through Visit and then reads the kept screens, and TearDown checks that no key was left over.
class CharacterView : public test::NewCharacter {
 protected:
  void SetUp() override {
    NewCharacter::SetUp();
    // Windows left by the base setup go before the new 25 by 80 screen is opened; the row numbers
    // in the cases below count on that size.
    FreeWindows();
    OpenHeadlessScreen(25, 80);
    // The source reads from the script, reports whether keys are waiting, and has nothing to do in
    // its third function.
    SetKeySource({ViewKey, [] { return !view_keys.empty(); }, [] {}});
    view_keys.clear();
    screens_at_keys.clear();
    InitializeSpellSystem();
    Game.Vitals.hitPoints = 12;  // the view runs while the PC lives
    // A page shown in a tab keeps the view's bar and keys, as in the game.
    PagerHooks hooks;
    hooks.is_tab_view_open = IsInfoTabViewOpen;
    hooks.draw_tab_bar = [] {
      // The bar belongs to the top row, wherever the pager left the cursor.
      MoveCursor(0, 0);
      DrawInfoTabBar();
    };
    hooks.tab_key_set = [] { return InfoTabKeySet(); };
    hooks.tab_reaction_for_key = [](char key) { return InfoTabReactionForKey(key).kind; };
    SetPagerHooks(hooks);
  }

  void TearDown() override {
    // Unread keys mean that the view closed earlier, or waited less often, than the case expected.
    EXPECT_TRUE(view_keys.empty()) << "keys left unread";
    // The hooks are shared by the whole program, so they are emptied before a later test uses the
    // pager without the view.
    SetPagerHooks({});
    CloseScreen();
    FreeEquipment();
    InitializeSpellSystem();
    NewCharacter::TearDown();
  }

  // Opens the view on `tab`, answers with `keys` and returns the tab shown
  // at each key.
  static std::vector<std::string> Visit(int tab, const std::string& keys) {
    // One tab is returned for each key: "><z" from the history gives the page before '>', the one
    // before '<' and the one before 'z'. The script must end with a key that closes the view.
    view_keys.assign(keys.begin(), keys.end());
    screens_at_keys.clear();
    ShowCharacterInfoTabs(tab);
    std::vector<std::string> tabs;
    for (const std::string& screen : screens_at_keys) tabs.push_back(TabOf(screen));
    return tabs;
  }

  // The knowledge of one spell, through the saved game's spell chunk.
  static void KnowSpell(int known) {
    StringSink sink;
    WriteChunkHeader("GSPD", 1, sink);
    // The loader reads the number of spells first and then one record of fixed layout for each.
    // Three 32-bit and three 16-bit fields make 18 bytes, and their order and widths must match
    // LoadSpellChunk.
    WriteLittleEndian<int32_t>(sink, kSpellCount);
    for (int spell = 0; spell < kSpellCount; ++spell) {
      WriteLittleEndian<int32_t>(sink, 0);
      WriteLittleEndian<int32_t>(sink, spell);
      // Only the chosen spell gets a value above zero here, which is what makes it count as known.
      WriteLittleEndian<int32_t>(sink, spell == known ? 5 : 0);
      WriteLittleEndian<int16_t>(sink, 0);
      WriteLittleEndian<int16_t>(sink, 3);
      WriteLittleEndian<int16_t>(sink, -1);
    }
    StringSource source(sink.bytes());
    // A failed ASSERT leaves only this function; the calling case goes on.
    ASSERT_TRUE(LoadSpellChunk(source));
    ASSERT_TRUE(KnowsAnySpell());
  }

  // The points reach the first level but no corruption is put in the mask. The level alone is
  // enough to bring up the tab.
  static void Corrupt() { Game.Corruption.corruptionPoints = CorruptionThresholdTable[1]; }
};

TEST_F(CharacterView, EachOptionalTabShortensTheLabels) {
  struct Case {
    bool spell;
    bool mindcrafter;
    bool corrupted;
    const char* bar;
  };
  const Case cases[] = {
      {false, false, false, " @ Inventory Backpack Skills Combat Talents Quests History "},
      {true, false, false, " @ Invent Backp Spells Skills Combat Talents Quests Histry "},
      {true, true, false, " @ Invnt Backp Spells Mindcraft CPwrs Sklls Cmbt Tlnts Qsts Hstry "},
      {true, true, true, " @ Invn Bkpk Spls Mdct ClPs Skls WSks Tals Cors Qsts Hsty "},
  };
  bool first = true;
  for (const Case& c : cases) {
    if (!first) {
      // Spell, class and corruption would carry over to the next row, so each row after the first
      // gets a fresh fixture. The first SetUp and the last TearDown are the framework's own.
      TearDown();
      SetUp();
    }
    first = false;
    if (c.spell) KnowSpell(7);
    if (c.mindcrafter) Game.Identity.classIndex = kMindcrafter;
    if (c.corrupted) Corrupt();
    EXPECT_EQ(Visit(kCharacterSheetInfoTab, "z"), std::vector<std::string>{"sheet"});
    // The bar must begin in the first column of the top row. Every tab added shortens the labels
    // so that the bar still fits.
    EXPECT_TRUE(screens_at_keys[0].starts_with(c.bar)) << screens_at_keys[0];
    EXPECT_FALSE(IsInfoTabViewOpen());
    // Looking at the tabs must not cost the PC a turn.
    EXPECT_EQ(Game.PCActionTookTime, 0);
  }
}

TEST_F(CharacterView, TheTabsWrapAndSkipWhatThePCHasNot) {
  // History and the sheet are neighbours both ways.
  EXPECT_EQ(Visit(kHistoryInfoTab, "><z"),
            (std::vector<std::string>{"history", "sheet", "history"}));
  // Without corruptions the corruption tab is passed over, without class
  // powers, mental powers or spells those tabs are.
  EXPECT_EQ(Visit(kTalentsInfoTab, "><<<z"),
            (std::vector<std::string>{"talents", "quests", "talents",
                                      "combat", "skills"}));
  // One step left from the skills passes over class powers, mental powers and spells at once.
  EXPECT_EQ(Visit(kSkillsInfoTab, "<z"), (std::vector<std::string>{"skills", "backpack"}));
  // With them they are visited in order.
  Game.Identity.classIndex = kMindcrafter;
  // The mindcrafter has mental and class powers but still no spells, so the first step from the
  // backpack lands on the mental powers.
  Corrupt();
  EXPECT_EQ(Visit(kBackpackInfoTab, ">>>>>>z"),
            (std::vector<std::string>{"backpack", "mental powers", "class powers", "skills",
                                      "combat", "talents", "corruption"}));
}

TEST_F(CharacterView, TheSpellsTabOpenedWithoutSpellsShowsOnceAndIsSkippedAfterwards) {
  // The tab asked for is shown even though it is empty. Going right and back left then reaches the
  // backpack, yet the label stays on the bar until the view closes.
  EXPECT_EQ(Visit(kSpellsInfoTab, "><z"),
            (std::vector<std::string>{"the spell list", "skills", "backpack"}));
  for (const std::string& screen : screens_at_keys)
    EXPECT_TRUE(Contains(screen, " Spells ")) << screen;
  // Closed again, the bar forgets it.
  EXPECT_EQ(Visit(kSkillsInfoTab, "z"), std::vector<std::string>{"skills"});
  EXPECT_FALSE(Contains(screens_at_keys.back(), "Spells"));
}

TEST_F(CharacterView, AnItemTakenOffOnTheInventoryTabKeepsItsCostWhateverFollows) {
  PutItemAtBodyPart(kCloakPart, CreateItemWithStatus(kLeatherCloak, 1, 1, 1));
  // Off with the cloak, over to the backpack and back, where nothing is done.
  Visit(kEquipmentInfoTab, "e><z");
  EXPECT_EQ(GetItemAtBodyPart(kCloakPart), nullptr);
  // The cost of taking the cloak off must survive the two tab changes after it, neither of which
  // takes time.
  EXPECT_EQ(Game.PCActionTookTime, 1);
  // A newly opened view starts again without a cost, so the 1 from the visit before is gone.
  Visit(kEquipmentInfoTab, "><z");
  EXPECT_EQ(Game.PCActionTookTime, 0);
}

TEST_F(CharacterView, AnImpossibleTabStopsTheGame) {
  // The call ends the process, so it runs in a child and the comma makes QuietFailure come first
  // there. The message is matched literally, as its full stop would otherwise stand for any
  // character.
  EXPECT_EXIT((QuietFailure(), ShowCharacterInfoTabs(12)), testing::ExitedWithCode(1),
              LiteralPattern("Unknown stat display type selection: 12."));
}

TEST_F(CharacterView, TheSheetShowsTheEncumbranceRangesOfTheCapacity) {
  const EncumbranceRanges ranges = EncumbranceRangesFor(400);
  // For a capacity of 400 the ranges begin one above 300, 400 and 600, that is three quarters, the
  // whole and one and a half times the capacity. The last one ends at 700, seven quarters.
  EXPECT_EQ(ranges.burdened, 301);
  EXPECT_EQ(ranges.strained, 401);
  EXPECT_EQ(ranges.very_strained, 601);
  EXPECT_EQ(ranges.very_strained_end, 700);

  Visit(kCharacterSheetInfoTab, "z");
  // The sheet uses the PC's real capacity, so the expected line is computed from it and not from
  // the 400 above.
  const EncumbranceRanges shown = EncumbranceRangesFor(GetPCCarryingCapacity());
  const std::string line = Format(
      "Burdened: %llds  Strained: %llds  Very strained: %llds-%llds",
      static_cast<long long>(shown.burdened), static_cast<long long>(shown.strained),
      static_cast<long long>(shown.very_strained), static_cast<long long>(shown.very_strained_end));
  EXPECT_TRUE(Contains(screens_at_keys[0], line)) << screens_at_keys[0];
  for (const char* text :
       {"Cur  Max  Tmp  Spc  Tot", "Strength", "Perception", "---- Miscellaneous Data ----",
        "HP   : ", "Speed: ", "Money: ", "Melee Damage", "Kick attack: ", "1d4"}) {
    EXPECT_TRUE(Contains(screens_at_keys[0], text)) << text;
  }
}

// ---- The skill menu ---------------------------------------------------------

constexpr int kFirstSkillRow = 3;

// A skill without a mark gives -1. The list is ordered by slot, so the skill's number has to be
// turned into its slot first.
int QuickMark(int skill) { return PCSkillList[GetPCSkillSlot(skill)].quickMark; }

// Rows count from 0. In "ab\ncd\nef" row 1 starts at 3 and ends before the newline at 5, giving
// "cd". The last row needs no newline, but the row must exist: past the end, npos + 1 wraps to 0
// and the search starts over at the top.
std::string Row(const std::string& screen, int row) {
  size_t start = 0;
  for (int y = 0; y < row; ++y) start = screen.find('\n', start) + 1;
  return screen.substr(start, screen.find('\n', start) - start);
}

class SkillMenu : public CharacterView {
 protected:
  void SetUp() override {
    CharacterView::SetUp();
    // The menu lists the learned skills by name, so these three get the letters a, b and c in this
    // order. The cases type those letters, and another skill learned here would shift them.
    for (int skill : {kSkillAlchemy, kSkillAlertness, kSkillDetectTraps}) LearnPCSkill(skill, 40);
    UpdateView();
  }

  // The full menu of "Apply skill", outside the view: the chosen skill.
  static int Choose(const std::string& keys) {
    view_keys.assign(keys.begin(), keys.end());
    screens_at_keys.clear();
    return ChosenSkill(SkillQuickMarkMenu("Select a skill to use"));
  }
};

TEST_F(SkillMenu, TheSkillsTabQuickMarksADigitThenALetter) {
  QuickMarkPCSkill(kSkillAlchemy, 3);
  // The keys are read at the skill page, at the question for a letter and at the page drawn
  // afterwards. The question still counts as the skills tab.
  EXPECT_EQ(Visit(kSkillsInfoTab, "3bz"), (std::vector<std::string>{"skills", "skills", "skills"}));
  EXPECT_EQ(QuickMark(kSkillAlertness), 3);
  // A digit belongs to one skill at a time, so giving 3 to Alertness takes it from Alchemy.
  EXPECT_EQ(QuickMark(kSkillAlchemy), -1);
  const std::string& before = screens_at_keys[0];
  EXPECT_TRUE(before.starts_with(" @ Inventory Backpack Skills ")) << before;
  EXPECT_TRUE(Contains(before, "[0-9] Quick-mark skill - [W]ipe quick-marks")) << before;
  EXPECT_TRUE(Contains(before, "[abc] Use skill - [ABC] Specific skill help")) << before;
  EXPECT_TRUE(Row(before, kFirstSkillRow).starts_with(" {3} Aa - Alchemy ")) << before;
  // No mark leaves its blanks, so the letters line up.
  EXPECT_TRUE(Row(before, kFirstSkillRow + 1).starts_with("     Bb - Alertness ")) << before;
  EXPECT_TRUE(
      Contains(screens_at_keys[1], "Enter the letter of the skill to quick-mark (Z to abort):"))
      << screens_at_keys[1];
  EXPECT_TRUE(Row(screens_at_keys[2], kFirstSkillRow + 1).starts_with(" {3} Bb - Alertness "))
      << screens_at_keys[2];
  EXPECT_EQ(Game.PCActionTookTime, 0);
}

TEST_F(SkillMenu, WipingClearsEveryQuickMark) {
  QuickMarkPCSkill(kSkillAlchemy, 1);
  QuickMarkPCSkill(kSkillDetectTraps, 2);
  Visit(kSkillsInfoTab, "Wz");
  for (int skill : {kSkillAlchemy, kSkillAlertness, kSkillDetectTraps}) {
    EXPECT_EQ(QuickMark(skill), -1) << skill;
  }
}

TEST_F(SkillMenu, OnePageHasNoPagingAndALongListPages) {
  Visit(kSkillsInfoTab, "z");
  EXPECT_FALSE(Contains(screens_at_keys[0], "(more)")) << screens_at_keys[0];
  EXPECT_FALSE(Contains(screens_at_keys[0], "Page down/up")) << screens_at_keys[0];
  for (int skill = 0; skill < kSkillCount; ++skill) LearnPCSkill(skill, 20);
  // 19 rows on a screen of 25: '+' moves 19 on, but never past 41 - 19.
  Visit(kSkillsInfoTab, "++-z");
  const std::string& first = screens_at_keys[0];
  EXPECT_TRUE(Contains(first, "[+-] Page down/up - [<>] Change menu - [?] Help")) << first;
  EXPECT_TRUE(Row(first, kFirstSkillRow + 19).starts_with("(more)")) << first;
  EXPECT_FALSE(Row(first, 2).starts_with("(more)")) << first;
  // The top entry goes from 0 to 19, then to 22 because 38 would pass 41 - 19. '-' goes back 18 to
  // 4, so one line of the old page stays in sight.
  EXPECT_TRUE(Contains(Row(screens_at_keys[1], kFirstSkillRow), "Gardening")) << screens_at_keys[1];
  EXPECT_TRUE(Row(screens_at_keys[1], 2).starts_with("(more)")) << screens_at_keys[1];
  EXPECT_TRUE(Contains(Row(screens_at_keys[2], kFirstSkillRow), "Healing")) << screens_at_keys[2];
  EXPECT_FALSE(Row(screens_at_keys[2], kFirstSkillRow + 19).starts_with("(more)"))
      << screens_at_keys[2];
  // Back by a page less one.
  EXPECT_TRUE(Contains(Row(screens_at_keys[3], kFirstSkillRow), "Athletics")) << screens_at_keys[3];
}

TEST_F(SkillMenu, ALetterInTheTabAppliesThatSkillAfterTheViewCloses) {
  // b is Alertness; its answer is a box, closed with z.
  Visit(kSkillsInfoTab, "bz");
  EXPECT_FALSE(IsInfoTabViewOpen());
  EXPECT_EQ(GetSkillToUse(), kSkillAlertness);
  EXPECT_EQ(InfoBoxWindow->title, "Using 'Alertness'...");
  EXPECT_EQ(Game.PCActionTookTime, 0);
}

TEST_F(SkillMenu, TheFullMenuOffersWhatIsUsableAndOnlyTheDigitsItCarries) {
  RevokePCSkill(kSkillAlchemy);
  QuickMarkPCSkill(kSkillDetectTraps, 3);
  QuickMarkPCSkill(kSkillAlertness, 5);  // never usable, so its digit is no key
  // Alchemy is revoked and Alertness is not offered, so Detect traps is the only entry and gets
  // the letter a. The 5 does nothing and the menu waits again, hence two screens.
  EXPECT_EQ(Choose("5a"), kSkillDetectTraps);
  ASSERT_EQ(screens_at_keys.size(), 2u);
  const std::string& screen = screens_at_keys[0];
  EXPECT_TRUE(Row(screen, 0).starts_with("-") &&
              Contains(Row(screen, 0), " Select a skill to use "))
      << screen;
  EXPECT_TRUE(Row(screen, kFirstSkillRow).starts_with(" {3} Aa - Detect traps ")) << screen;
  EXPECT_FALSE(Contains(screen, "Alchemy")) << screen;
  EXPECT_FALSE(Contains(screen, "Quick-mark skill")) << screen;
  EXPECT_TRUE(Contains(screen, "[a] Choose skill - [A] Specific skill help")) << screen;
  EXPECT_TRUE(Contains(screen, "[?] Help - [Zz ] Exit")) << screen;
  // A digit on the menu chooses at once, without a letter after it. This call clears the kept
  // screens, so the reference above must not be used from here on.
  EXPECT_EQ(Choose("3"), kSkillDetectTraps);
  EXPECT_EQ(Choose("z"), NoSkill);
  EXPECT_EQ(QuickMark(kSkillDetectTraps), 3);
}

TEST_F(SkillMenu, AnUpperCaseLetterShowsTheSkillsHelp) {
  RevokePCSkill(kSkillAlchemy);
  // 'A' opens the help, the first 'z' closes it and the second leaves the menu without a choice.
  EXPECT_EQ(Choose("Azz"), NoSkill);
  ASSERT_EQ(screens_at_keys.size(), 3u);
  EXPECT_TRUE(Contains(screens_at_keys[1], ">>  Detect traps  <<")) << screens_at_keys[1];
  EXPECT_TRUE(Contains(BoxWords(screens_at_keys[1]), "Detect traps helps you notice hidden traps"))
      << screens_at_keys[1];
  EXPECT_FALSE(Contains(screens_at_keys[2], ">>  Detect traps  <<")) << screens_at_keys[2];
}

TEST_F(SkillMenu, TheLogListsEachLearnedSkillInColumns) {
  LearnPCSkill(kSkillCooking, 12);
  ClearGameLog(1);
  LogSkills();
  const std::vector<std::string>& lines = GameLogLines();
  // The case stops here if the log is too short, because lines up to index 7 are read below.
  ASSERT_GE(lines.size(), 8u);
  const std::string rule(76, '-');
  EXPECT_EQ(lines[0], rule);
  EXPECT_EQ(lines[1], "                                   Skills");
  EXPECT_EQ(lines[2], rule);
  EXPECT_EQ(lines[3], "");
  // W = 12 ("Detect traps"): dots to 23, the value, "(" at 30, "[+" at 45.
  const std::string& alchemy = lines[4];
  // The dots fill up to column 23 whatever the name's length: 13 of them after the seven letters
  // of Alchemy, 8 after the twelve characters of Detect traps. That keeps the values in one
  // column.
  EXPECT_TRUE(alchemy.starts_with("  Alchemy ............. 40    (fair)")) << alchemy;
  EXPECT_EQ(alchemy.find("[+"), 45u) << alchemy;
  EXPECT_EQ(alchemy.substr(45), "[+" + GetSkillAdvancementScheme(kSkillAlchemy) + "]");
  EXPECT_TRUE(lines[6].starts_with("  Cooking ............. 12    (mediocre)")) << lines[6];
  // The ending " (mr)" follows the advancement scheme for Cooking, while Alchemy's line must end
  // right at the bracket.
  EXPECT_TRUE(lines[6].ends_with("] (mr)")) << lines[6];
  EXPECT_TRUE(lines[7].starts_with("  Detect traps ........ 40")) << lines[7];
  ClearGameLog(1);
}

}  // namespace
}  // namespace varn
