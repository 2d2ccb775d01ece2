// Sensing gold, monsters and items on the screen for one key, and the
// scrolls of light, darkness, power and enchanting: their messages, what
// they identify and the odds of each enchanting attempt.
#include "magic/detection.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "character/experience.h"
#include "data/item_kinds.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "data/monster_table.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "items/item_filters.h"
#include "items/item_list.h"
#include "items/use_item.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_definition.h"
#include "state/monster_flags.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "tests/commands/command_fixture.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/view.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

// Squares far outside the PC's room, which the PC neither sees nor
// remembers.
constexpr int kFarX = 60;
// Lies with kFarX at the centre of the floor patch that the screen fixture lays, columns 55 to 65
// and rows 12 to 16.
constexpr int kFarY = 14;

// The screen as it stood whenever the game read a key.
std::vector<std::string> screens_at_keys;

// Ends each row with a newline, which MapCharOn counts to find its way.
std::string Screen() {
  std::string screen;
  for (int y = 0; y < kMinScreenHeight; ++y) screen += HeadlessScreenRow(y) + "\n";
  return screen;
}

// Saves the screen before handing over the key, so the copy shows what a player would have in
// front of him while the game waits.
int KeyWithScreen() {
  screens_at_keys.push_back(Screen());
  return NextScriptedKey();
}

// The character shown for map square (x, y) on a screen.
char MapCharOn(const std::string& screen, int x, int y) {
  size_t at = 0;
  // Skips one newline for each row above the wanted one, including the rows over the map, and
  // leaves the index at the start of a row. The square must lie on the screen.
  for (int row = 0; row < y + MapTopRow(); ++row) at = screen.find('\n', at) + 1;
  return screen[at + static_cast<size_t>(x)];
}

// The first kind of the undead whose mind is (or is not) empty.
int UndeadKind(bool mindless) {
  for (int type = 0; type < kMonsterKindCount; ++type) {
    const MonsterDefinition& kind = GetMonsterDefinition(type);
    // The mindless bit is turned into a bool first, so that one comparison serves both questions.
    if ((kind.flags & kMonsterFlagUndead) != 0 && ((kind.traits & kMonsterTraitMindless) != 0) == mindless) {
      return type;
    }
  }
  // No such kind exists; the caller has to check before using the number.
  return -1;
}

// The game's sensing shows on the headless console; messages reach the
// message line instead of being captured, so "(more)" waits for its key.
class DetectionScreenTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    // The screen must be open before anything is drawn, and the fixture's own drawing comes last,
    // when the floor and the message line are ready.
    OpenHeadlessScreen(kMinScreenHeight, kMinScreenWidth);
    // Sends the game's key reading through the terminal's GetKey, where the replay hooks below can
    // take over.
    SetKeySource({[] { return GetKey(); }, [] { return !command_keys.empty(); }, [] {}});
    KeyRecorderHooks replay;
    // Claiming to replay makes GetKey ask KeyWithScreen, which is how each wait for a key leaves a
    // copy of the screen.
    replay.is_replaying = [] { return true; };
    replay.replay_key = KeyWithScreen;
    SetKeyRecorderHooks(replay);
    // The list is a global and may still hold the screens of an earlier test.
    screens_at_keys.clear();
    // Gives the distant items and monsters a floor to stand on.
    Floor(kFarX - 5, kFarY - 2, kFarX + 5, kFarY + 2);
    SetMessageCapture(false);
    ResetMessageLine();
    DrawMapAndRefresh();
  }

  void TearDown() override {
    // Undoes the fixture in reverse: first the message line, then the screen, then the base
    // fixture.
    ResetMessageLine();
    CloseScreen();
    CommandTest::TearDown();
  }

  // Runs the sensing with one key for its wait; the screen at that key.
  static std::string SenseWithOneKey(const std::function<void()>& sense) {
    // Supplies exactly one key. The count below then proves that the sensing waited once, so a
    // test that senses again has to clear screens_at_keys first.
    Type(" ");
    sense();
    // EXPECT and not ASSERT, because a fatal check cannot be used in a function that returns a
    // value.
    EXPECT_EQ(screens_at_keys.size(), 1U);
    // Avoids asking an empty list for its last entry when the game read no key.
    return screens_at_keys.empty() ? std::string() : screens_at_keys.back();
  }

  static Monster* Place(int kind, int x, int y) {
    Monster* monster = PlaceMonster(x, y, CreateMonster(kind));
    EXPECT_NE(monster, nullptr);
    return monster;
  }
};

// Three screens matter: one without gold, one with gold while the game waits, and the one left
// after the key.
TEST_F(DetectionScreenTest, GoldIsShownUntilTheKeyAndThenForgotten) {
  std::string shown = SenseWithOneKey(DetectGold);
  EXPECT_TRUE(Contains(shown, "You sense the presence of gold. Well, almost... (more)")) << shown;
  // Even the PC's own sign is gone while the sensing is shown.
  EXPECT_EQ(MapCharOn(shown, Game.Vitals.x, Game.Vitals.y), ' ') << "the map is blanked";

  screens_at_keys.clear();
  AddItemAt(kFarX, kFarY, Stack(kGoldPiece, 40));
  shown = SenseWithOneKey(DetectGold);
  EXPECT_TRUE(Contains(shown, "You sense the presence of gold.")) << shown;
  EXPECT_FALSE(Contains(shown, "Well, almost...")) << shown;
  EXPECT_EQ(MapCharOn(shown, kFarX, kFarY), '$') << shown;

  const std::string after = Screen();
  // The gold is still lying there, but the redraw shows only what the PC sees or remembers, and
  // sensing adds nothing to that.
  EXPECT_EQ(MapCharOn(after, kFarX, kFarY), ' ') << after;
  EXPECT_EQ(MapCharOn(after, Game.Vitals.x, Game.Vitals.y), '@') << after;
}

TEST_F(DetectionScreenTest, NoMonstersStillWaitForTheKeyBeforeTheRedraw) {
  const std::string shown = SenseWithOneKey([] { DetectMonsters(0); });
  EXPECT_TRUE(Contains(shown, "You sense the absence of monsters. (more)")) << shown;
  EXPECT_EQ(MapCharOn(shown, Game.Vitals.x, Game.Vitals.y), ' ');
  EXPECT_EQ(MapCharOn(Screen(), Game.Vitals.x, Game.Vitals.y), '@');
}

// Places one mindless and one thinking undead and senses twice. With argument 1 the mindless one
// is neither drawn nor counted; with 0 both are.
TEST_F(DetectionScreenTest, TheFilterHidesOnlyTheMindlessUndead) {
  const int mindless = UndeadKind(true);
  const int thinking = UndeadKind(false);
  // A kind of -1 must not reach CreateMonster, so the search results are checked first.
  ASSERT_GE(mindless, 0);
  ASSERT_GE(thinking, 0);
  const Monster* empty_head = Place(mindless, kFarX, kFarY);
  const Monster* schemer = Place(thinking, kFarX + 2, kFarY);

  std::string shown = SenseWithOneKey([] { DetectMonsters(1); });
  // The count follows the filter too: two monsters stand on the level, but one is announced.
  EXPECT_TRUE(Contains(shown, "You sense the presence of one monster.")) << shown;
  EXPECT_EQ(MapCharOn(shown, kFarX, kFarY), ' ') << shown;
  EXPECT_EQ(MapCharOn(shown, kFarX + 2, kFarY), static_cast<char>(GetMonsterGlyph(schemer))) << shown;

  screens_at_keys.clear();
  shown = SenseWithOneKey([] { DetectMonsters(0); });
  EXPECT_TRUE(Contains(shown, "You sense the presence of 2 monsters.")) << shown;
  EXPECT_EQ(MapCharOn(shown, kFarX, kFarY), static_cast<char>(GetMonsterGlyph(empty_head))) << shown;
  EXPECT_EQ(MapCharOn(Screen(), kFarX + 2, kFarY), ' ') << "nothing sensed is remembered";
}

// Starts with an empty level and adds to one pile, so each message can be compared with the last.
TEST_F(DetectionScreenTest, ItemsAreCountedByPileEntryAndShownByTheFirst) {
  std::string shown = SenseWithOneKey(DetectItems);
  EXPECT_TRUE(Contains(shown, "You sense the absence of items. (more)")) << shown;

  screens_at_keys.clear();
  AddItemAt(kFarX, kFarY, Stack(kArrow, 12));
  shown = SenseWithOneKey(DetectItems);
  // Twelve arrows make one pile entry and so count as a single item.
  EXPECT_TRUE(Contains(shown, "You sense the presence of an item.")) << shown;

  screens_at_keys.clear();
  PutItemsAt(kFarX, kFarY, kLongSword, 2);
  shown = SenseWithOneKey(DetectItems);
  EXPECT_TRUE(Contains(shown, "You sense the presence of several items.")) << shown;
  // The pile now holds arrows and swords; its first entry decides the character on the map.
  const Item* first = GetListItem(GetItemListAt(kFarX, kFarY), 0);
  EXPECT_EQ(MapCharOn(shown, kFarX, kFarY), ItemGlyph(first)) << shown;
  EXPECT_EQ(MapCharOn(Screen(), kFarX, kFarY), ' ');
}

// Calls the scroll effects directly with captured messages. The fixture's helpers set the
// blindness, room light and power points that decide what each scroll does and says.
class LightAndPowerTest : public CommandTest {
 protected:
  static std::unique_ptr<Item> Scroll(int kind, int status = kUncursedStatus) {
    std::unique_ptr<Item> scroll = Stack(kind, 1);
    scroll->status = status;
    return scroll;
  }

  // Sets the counter directly, so blindness starts without a message of its own.
  static void Blind() { Game.StatusCounters.blindness = 100; }

  // The PC's room without the level's light.
  static void DarkenRoom() {
    DarkenArea(10, 2, 30, 8);
    // The view has to be worked out anew, or the PC would go on seeing the room as it was lit.
    UpdateView();
  }

  // Sets the base before the points and then checks that the maximum equals it, since the tests
  // reckon with an exact maximum. The check is fatal to this helper only; the calling test runs
  // on.
  static void SetPower(int points, int max) {
    Game.PowerPoints.powerPointBase = max;
    SetPCPowerPoints(points);
    ASSERT_EQ(GetPCMaxPowerPoints(), max);
  }
};

// What the PC perceives decides both the message and the identification, while the light itself
// appears in all three cases.
TEST_F(LightAndPowerTest, LightMessagesAndIdentificationFollowWhatThePCSees) {
  struct Case {
    bool dark;
    bool blind;
    const char* message;
    bool identified;
  };
  for (const Case& c : {Case{false, false, "This area seems to get slightly brighter.", true},
                        Case{true, false, "Suddenly it is bright again!", true},
                        Case{true, true, "You feel a tingling sensation.", false}}) {
    // Blindness, the known type and the room's light all carry over from the case before, so they
    // are put back before darkness or blindness is applied.
    Game.StatusCounters.blindness = 0;
    SetItemTypeKnown(kScrollOfLight, false);
    LightArea(10, 2, 30, 8);
    UpdateView();
    if (c.dark) DarkenRoom();
    if (c.blind) Blind();
    std::unique_ptr<Item> scroll = Scroll(kScrollOfLight);
    ReadScrollOfLight(scroll.get());
    EXPECT_EQ(Messages(), c.message);
    EXPECT_TRUE(IsLitSquare(Game.Vitals.x, Game.Vitals.y)) << c.message;
    EXPECT_EQ(IsItemTypeKnown(kScrollOfLight), c.identified) << c.message;
    // The scroll in hand is marked along with its type, and neither is marked when the PC only
    // feels a tingling.
    EXPECT_EQ(scroll->known != 0, c.identified) << c.message;
  }
}

// The PC stands at column 20. A radius of 5 allows two straight steps at 2 each, so column 22 is
// lit and 23 is not; a radius of 3 allows one step, so the light ends at 21.
TEST_F(LightAndPowerTest, LightReachesAsFarAsTheWill) {
  // Darkens the whole map, so that any lit square found later owes its light to the scroll.
  DarkenArea(0, 0, MapWidth - 1, MapRows() - 1);
  // Extends the floor to the right, keeping walls away from the squares being checked.
  Floor(10, 2, 40, 8);
  std::unique_ptr<Item> scroll = Scroll(kScrollOfLight);
  // A straight step counts 2 towards the radius.
  Game.Attributes.base[kWillpower] = 20;  // radius 5
  ReadScrollOfLight(scroll.get());
  EXPECT_TRUE(IsLitSquare(22, 5));
  EXPECT_FALSE(IsLitSquare(23, 5));

  // Removes the light of the first reading, which would otherwise cover the smaller radius.
  DarkenArea(0, 0, MapWidth - 1, MapRows() - 1);
  Game.Attributes.base[kWillpower] = 11;  // below 12: radius 3
  ReadScrollOfLight(scroll.get());
  EXPECT_TRUE(IsLitSquare(21, 5));
  EXPECT_FALSE(IsLitSquare(22, 5));
}

TEST_F(LightAndPowerTest, DarknessIsNoticedOnlyWhereTheLevelsOwnLightGoesOut) {
  // The room is lit but for the PC's square, which only the torch lights.
  std::unique_ptr<Item> scroll = Scroll(kScrollOfDarkness);
  // Wear hands back the worn item, so it can be lit in place.
  Item* torch = Wear(kRightHandPart, kTorch);
  torch->lit = 1;
  // Takes away only the level's light on this one square, leaving the torch as its sole light.
  SetSquareLit(Game.Vitals.x, Game.Vitals.y, 0);
  UpdateView();
  // Confirms the setup: if the torch did not light the square, the PC would stand in the dark and
  // the next message would prove little.
  ASSERT_TRUE(IsTorchLit(Game.Vitals.x, Game.Vitals.y));
  ReadScrollOfDarkness(scroll.get());
  EXPECT_EQ(Messages(), "Nothing seems to happen.");
  EXPECT_FALSE(IsLitSquare(Game.Vitals.x + 1, Game.Vitals.y)) << "the surroundings darken all the same";
  EXPECT_FALSE(IsItemTypeKnown(kScrollOfDarkness));

  // In the room's own light the torch adds nothing, and the dark is seen.
  LightArea(10, 2, 30, 8);
  UpdateView();
  // The same scroll object serves again, since calling the effect directly does not use it up.
  ReadScrollOfDarkness(scroll.get());
  EXPECT_EQ(Messages(), "Suddenly everything is dark.");
  EXPECT_FALSE(IsLitSquare(Game.Vitals.x, Game.Vitals.y));
  EXPECT_TRUE(IsItemTypeKnown(kScrollOfDarkness));

  Blind();
  LightArea(10, 2, 30, 8);
  // The reading before this one identified the type. It is forgotten here so that the check after
  // the blind reading means something.
  SetItemTypeKnown(kScrollOfDarkness, false);
  ReadScrollOfDarkness(scroll.get());
  EXPECT_EQ(Messages(), "Nothing seems to happen.");
  EXPECT_FALSE(IsItemTypeKnown(kScrollOfDarkness));
}

// Each row gives the scroll nothing to do: an uncursed or blessed one meets full power, a cursed
// one meets none. Points and maximum must stay as they were and the type unknown.
TEST_F(LightAndPowerTest, PowerRefusalsLeaveTheScrollUnknown) {
  struct Case {
    int status;
    int points;
    const char* message;
  };
  for (const Case& c : {Case{kUncursedStatus, 30, "You feel a tingling sensation."},
                        Case{kCursedStatus, 0, "You feel empty deep within."},
                        Case{kBlessedStatus, 30, "You feel power floating through your veins for a short moment!"}}) {
    // The blessed scroll's result is random, so the readings are repeated. The other two rows must
    // give the same answer all thirty times.
    for (int attempt = 0; attempt < 30; ++attempt) {
      // A blessed scroll may have raised the maximum in the previous attempt, so both numbers are
      // set again.
      SetPower(c.points, 30);
      std::unique_ptr<Item> scroll = Scroll(kScrollOfPower, c.status);
      ReadScrollOfPower(scroll.get());
      const std::string messages = Messages();
      if (c.status == kBlessedStatus && messages != c.message) {
        // The blessed scroll may raise the maximum however full the PC is.
        EXPECT_EQ(messages, "You feel a great surge of power!");
        EXPECT_GT(GetPCMaxPowerPoints(), 30);
        // The successful reading may have identified the type, which would spoil the check for the
        // next refusal.
        SetItemTypeKnown(kScrollOfPower, false);
        continue;
      }
      EXPECT_EQ(messages, c.message);
      EXPECT_FALSE(IsItemTypeKnown(kScrollOfPower)) << c.message;
      EXPECT_EQ(GetPCPowerPoints(), c.points);
      EXPECT_EQ(GetPCMaxPowerPoints(), 30);
    }
  }
}

// Reads one scroll three times under different statuses. The amounts are random, so the checks
// give bounds: the uncursed reading must lift 5 points to at least 20.
TEST_F(LightAndPowerTest, PowerFillsOrDrainsAndIdentifies) {
  SetPower(5, 60);
  std::unique_ptr<Item> scroll = Scroll(kScrollOfPower, kUncursedStatus);
  ReadScrollOfPower(scroll.get());
  EXPECT_EQ(Messages(), "You feel a surge of power!");
  EXPECT_GE(GetPCPowerPoints(), 5 + 3 + 12);
  EXPECT_TRUE(IsItemTypeKnown(kScrollOfPower));

  SetPower(60, 60);
  scroll->status = kCursedStatus;
  ReadScrollOfPower(scroll.get());
  EXPECT_EQ(Messages(), "You feel your power draining away!");
  // At most 41 of the 60 points may remain, while the maximum may fall by no more than 4, to 56.
  EXPECT_LE(GetPCPowerPoints(), 60 - 15 - 4);
  EXPECT_GE(GetPCMaxPowerPoints(), 56);

  SetPower(0, 60);
  scroll->status = kBlessedStatus;
  ReadScrollOfPower(scroll.get());
  EXPECT_EQ(Messages(), "You feel a great surge of power!");
  // From an empty start the blessed scroll must give at least 26 points, more than the least gain
  // of 15 asked of the uncursed one.
  EXPECT_GE(GetPCPowerPoints(), 6 + 20);
}

// The crystals act like the scrolls off the wilderness, and every use
// spends the crystal.
TEST_F(LightAndPowerTest, CrystalsOfLightDarknessAndPowerActLikeTheScrolls) {
  struct Case {
    int kind;
    int level_kind;
    const char* message;
  };
  for (const Case& c : {Case{kCrystalOfLight, -1, "This area seems to get slightly brighter."},
                        Case{kCrystalOfDarkness, -1, "Suddenly everything is dark."},
                        Case{kCrystalOfPower, -1, "You feel a tingling sensation."},
                        Case{kCrystalOfLight, kLevelKindWilderness, "It's slightly more bright at this spot."},
                        Case{kCrystalOfDarkness, kLevelKindWilderness, "It's somewhat more dark at this spot."}}) {
    // Set for each case, since the two wilderness rows at the end expect other messages than the
    // rest.
    SetLevelKind(c.level_kind);
    // The crystal of darkness may have put the light out, and each message depends on how bright
    // the place was before.
    LightArea(10, 2, 30, 8);
    UpdateView();
    // With a maximum of 0 the PC counts as full, which is why the crystal of power only tingles,
    // as the uncursed scroll does at 30 of 30.
    SetPower(0, 0);
    std::unique_ptr<Item> crystal = Stack(c.kind, 1);
    UseItemResult result;
    ApplyItem(&result, crystal.get(), kBackpackSource);
    // Holds for the tingling crystal of power as well, so an attempt without effect still costs
    // the crystal.
    EXPECT_EQ(result.used_up, 1) << c.message;
    EXPECT_EQ(Messages(), c.message);
  }
}

// Predicts each reading from the random generator's state and compares it with what the game does.
// The prediction has to copy the game's draws in number and order.
class EnchantingTest : public CommandTest {
 protected:
  static std::unique_ptr<Item> Scroll(int kind, int status) {
    std::unique_ptr<Item> scroll = Stack(kind, 1);
    scroll->status = status;
    return scroll;
  }

  // The successes the game's next draws give a scroll of the status when
  // each attempt is held against limit(modifier): the amount, the draw of
  // the hand order for weapons, then a roll per attempt and, after a
  // failed roll, the one-in-50 chance.
  static int PredictSuccesses(int status, bool weapon, int modifier, const std::function<int(int)>& limit) {
    // Kept so that the forecast can be taken back: the game must draw the very numbers that were
    // used here.
    const RandomGeneratorState state = GetRandomGeneratorState();
    // An uncursed scroll makes one attempt upward, a cursed one or two downward, a blessed two or
    // three upward. The sign gives the direction and the size the number of attempts.
    int n = 1;
    if (status == kCursedStatus) n = -1 - Random(2);
    if (status == kBlessedStatus) n = 2 + Random(2);
    // The value is thrown away, but the game makes this draw for the hands, and leaving it out
    // would shift all the rolls after it.
    if (weapon) Random(2);
    const int step = n < 0 ? -1 : 1;
    int successes = 0;
    for (int attempt = 0; attempt < std::abs(n); ++attempt) {
      // The second draw happens only after a failed first roll, as && stops early; drawing it
      // every time would put the forecast out of step. A failed attempt leaves the modifier alone.
      if (Random(100) > limit(modifier) && Random(50) != 0) continue;
      // Each success moves the limit for the next attempt. A blessed scroll on +8 starts at 98 -
      // 96 = 2, so a roll of 0 to 2 succeeds; on +9 the limit is -10 and only the one-in-50 chance
      // is left.
      modifier += step;
      ++successes;
    }
    // Puts the generator back as it was, so the forecast leaves no trace in the game.
    SetRandomGeneratorState(state);
    return successes;
  }
};

// Covers a limit that is nearly out of reach, a middling one and one that cannot be missed. On +3
// a cursed scroll has 98 + 36 = 134, above any roll out of a hundred.
TEST_F(EnchantingTest, EachAttemptHoldsAgainstItsLimit) {
  struct Case {
    const char* name;
    int scroll;
    int status;
    int start;
    std::function<int(int)> limit;
  };
  const std::vector<Case> cases = {
      {"blessed damage on +8: 2", kScrollOfIncreaseMeleeDamage, kBlessedStatus, 8, [](int m) { return 98 - 12 * m; }},
      {"cursed protection on -5: 38", kScrollOfProtection, kCursedStatus, -5, [](int m) { return 98 + 12 * m; }},
      {"cursed protection on +3: always", kScrollOfProtection, kCursedStatus, 3, [](int m) { return 98 + 12 * m; }},
  };
  Item* sword = Wear(kRightHandPart, kLongSword);
  Item* armor = Wear(kBodyArmorPart, kLeatherArmor);
  for (const Case& c : cases) {
    const bool weapon = c.scroll == kScrollOfIncreaseMeleeDamage;
    // A reference, so the loop can reset and compare the weapon's damage or the armour's
    // protection in the same way.
    int32_t& modifier = weapon ? sword->me_damage_mod : armor->pv_mod;
    int total = 0;
    // On +8 an attempt seldom succeeds, so many readings are needed before successes turn up at
    // all.
    for (int reading = 0; reading < 400; ++reading) {
      modifier = c.start;
      // Nothing between this forecast and the reading may draw a random number, or the two would
      // disagree.
      const int expected = PredictSuccesses(c.status, weapon, c.start, c.limit);
      std::unique_ptr<Item> scroll = Scroll(c.scroll, c.status);
      if (weapon) {
        EnchantMeleeWeapon(scroll.get(), 0);
      } else {
        EnchantArmour(scroll.get(), 0);
      }
      // Compares sizes, since the cursed scrolls move the modifier down. ASSERT stops at the first
      // mismatch, which leaves four hundred repeats of it unprinted.
      ASSERT_EQ(std::abs(modifier - c.start), expected) << c.name << ", reading " << reading;
      total += expected;
    }
    // Equal counts would mean little if every one of them were zero.
    EXPECT_GT(total, 0) << c.name;
    // Called to empty the captured messages, so that the text checked after the loop belongs to
    // one reading.
    Messages();
  }
  // On +3 every attempt of a cursed scroll succeeds: one or two steps down.
  armor->pv_mod = 3;
  std::unique_ptr<Item> scroll = Scroll(kScrollOfProtection, kCursedStatus);
  EnchantArmour(scroll.get(), 0);
  const std::string messages = Messages();
  // The colour tells the number of steps: brown for one, from +3 to +2, and purple for two, down
  // to +1.
  EXPECT_TRUE(armor->pv_mod == 2 ? messages == "Your leather armor glows in a sick brown light!"
                                 : armor->pv_mod == 1 && messages == "Your leather armor glows in a sick purple light!")
      << messages << " " << armor->pv_mod;
  EXPECT_TRUE(IsItemTypeKnown(kScrollOfProtection));
}

// The shield is in the right hand and the sword in the left. The game draws which hand to try
// first, so twenty readings give both orders a chance, and the shield must be passed over each
// time.
TEST_F(EnchantingTest, TheSwordGlowsWhicheverHandIsTriedFirst) {
  Item* shield = Wear(kRightHandPart, kSmallShield);
  Item* sword = Wear(kLeftHandPart, kLongSword);
  for (int reading = 0; reading < 20; ++reading) {
    sword->me_attack_mod = 0;
    std::unique_ptr<Item> scroll = Scroll(kScrollOfIncreaseMeleeAccuracy, kUncursedStatus);
    // The argument 1 chooses the attack modifier; the limit test passes 0 for damage.
    EnchantMeleeWeapon(scroll.get(), 1);
    const std::string messages = Messages();
    if (sword->me_attack_mod == 1) {
      EXPECT_EQ(messages, "Your long sword glows in a light red light!");
    } else {
      // An uncursed scroll has a single attempt, and when it fails the scroll ends as ash.
      EXPECT_TRUE(Contains(messages, "turns into gray ash.")) << messages;
    }
    EXPECT_EQ(shield->me_attack_mod, 0);
    EXPECT_EQ(shield->dv_mod, 0);
  }
}

TEST_F(EnchantingTest, NothingToEnchantTurnsTheScrollIntoAsh) {
  std::unique_ptr<Item> scroll = Scroll(kScrollOfProtection, kBlessedStatus);
  EnchantArmour(scroll.get(), 0);
  EnchantMeleeWeapon(scroll.get(), 1);
  const std::string messages = Messages();
  // The second sentence's opening after the first one's end shows that both readings, for armour
  // and for weapon, were reported.
  EXPECT_TRUE(Contains(messages, "turns into gray ash. The ")) << messages;
  EXPECT_FALSE(IsItemTypeKnown(kScrollOfProtection));

  // The shield is never the armour; a status the game does not know
  // enchants nothing.
  Wear(kLeftHandPart, kSmallShield);
  Item* armor = Wear(kBodyArmorPart, kLeatherArmor);
  scroll->status = 7;
  // The argument 1 aims at the defence modifier, which is the one checked below. Armour is now
  // worn, so the unknown status is what leaves the scroll without effect.
  EnchantArmour(scroll.get(), 1);
  EXPECT_TRUE(Contains(Messages(), "turns into gray ash."));
  EXPECT_EQ(armor->dv_mod, 0);
}

}  // namespace
}  // namespace varn::test
