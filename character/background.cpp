/*
 * Turns the PC's stored record into text and prints it twice, as a coloured screen tab and as
 * plain log sections. Both outputs call the same small string builders, so a change in a builder
 * shows in both. The story is kept as one paragraph number per stage, which is looked up in the
 * table of the PC's profession group when the text is needed. The class line reads the finished
 * adulthood paragraph back to avoid repeating its last sentence. The code reads the global Game
 * record and assigns nothing to it; its own state is one switch for alignment messages.
 */
#include "character/background.h"

#include <algorithm>
#include <climits>

#include "character/age_clock.h"
#include "character/alignment.h"
#include "character/attributes.h"
#include "character/chaos_powers.h"
#include "character/experience.h"
#include "character/player_character.h"
#include "character/status.h"
#include "character/turn_upkeep.h"
#include "data/monster_kinds.h"
#include "state/level_change_words.h"
#include "core/colors.h"
#include "core/configuration.h"
#include "core/message_line.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "core/text.h"
#include "data/self_knowledge_table.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "state/item_record.h"
#include "monsters/monster_creation.h"
#include "monsters/pc_defence.h"
#include "records/game_log.h"
#include "state/game_state.h"
#include "town/debts.h"
#include "town/quests.h"
#include "world/calendar.h"

namespace varn {

namespace {

constexpr int kDeadOfOldAge = 5;

// Compared with '>', so the champion line needs 20 wins; 19 are not enough.
constexpr int kArenaChampionWins = 19;
constexpr int kHeadOfThievesGuild = 3;
// States 3 and 5 both count as having brought the puppy back; the test in WriteDeedLines is for
// equality, so state 4 does not.
constexpr int kPuppyReturned = 3;
constexpr int kPuppyQuestDone = 5;
constexpr int kKarmicWyrmEnemySlain = 2;
constexpr int kIceQueenAssassinated = 2;
constexpr int kEmperorAvenged = 3;

constexpr int kMerchantRings = 15;
constexpr int kMerchantWands = 16;
constexpr int kMerchantPotions = 17;
constexpr int kMerchantScrolls = 18;

// Kept outside the Game record. Non-zero means on.
int alignment_messages_enabled = 1;

// Ends by switching back to brown, so that the label after a value needs no colour code of its
// own.
std::string Yellow(const std::string& text) {
  return ColorCode(kYellow) + text + ColorCode(kBrown);
}

// A text shown as it is: no '_' turns into a blank and no '~' into a comma.
std::string Literal(const std::string& text) { return "\x04" + text + "\x04"; }

std::string RaceText() {
  return Format("%s %s", GenderWord(Game.Identity.gender).c_str(),
                RaceName(Game.Identity.race).c_str());
}

// `pounds` matters only without metric; the metric branch asks GetPCWeight for kilograms itself.
// Plural gets the number that is printed, after the corruptions have reduced it.
std::string WeightText(bool metric, int pounds) {
  const int weight = metric ? GetPCWeight(1) : pounds;
  return Format(metric ? "%d kilo%s" : "%d pound%s", weight, Plural(weight));
}

// The number is the sum of both ages, and the magical part is explained only when it is positive.
// Natural 30 and magical 5 give "35 (", the age category and ", 5 years of unnatural aging added
// in)".
std::string AgeText() {
  const int natural = Game.Misc.naturalAge;
  const int magical = Game.Misc.magicalAge;
  std::string unnatural;
  if (magical > 0) {
    unnatural = Format(", %d year%s of unnatural aging added in", magical, Plural(magical));
  }
  return Format("%d (%s%s)", natural + magical, AgeCategoryName().c_str(), unnatural.c_str());
}

// The class line of the history and, for a Merchant, the apprenticeship.
std::string ClassLine() {
  // Barbarians and Chaos Knights return from their own branches; the other professions reach the
  // general sentence below, which may come out empty.
  const int profession = Game.Identity.classIndex;
  const int age = Game.Misc.naturalAge + Game.Misc.magicalAge;
  if (profession == kBarbarian) {
    return Format("\tAt the age of %d you left your tribe.", Game.Misc.tribeDepartureAge);
  }
  if (profession == kChaosKnight) {
    // The default takes every story number other than 0, 1 and 2, so a Chaos Knight does not fall
    // through to the general sentence.
    switch (Game.Vitals.chaosKnightStory) {
      case 0:
        return Format(
            "\tAt the age of %d you left behind the horrors of your past, looking forward "
            "only to the horrors of your future. The dark path of a Chaos Knight lay "
            "before you.",
            age);
      case 1:
        return Format("\tAt the age of %d you accepted your fate and became a Chaos Knight.", age);
      case 2:
        return Format(
            "\tAt the age of %d you burned all ties to your past, and danced upon the "
            "corpses of those who had wronged you. Bathed in their blood you became a "
            "Chaos Knight.",
            age);
      default:
        return Format(
            "\tAt the age of %d an apparition came to you and instructed you to go to "
            "the Vuzirara Chain. You gathered your things and ventured forth, ready to "
            "seek the source of corruption, part of your destiny as a Chaos Knight.",
            age);
    }
  }
  // This wording must stay identical to the sentence StoryParagraphText appends, since the
  // ends_with test compares them character by character. If one changed alone, the choice would be
  // told twice.
  const std::string choice =
      Format("You decided to become %s %s.", ClassArticle(profession).c_str(),
             ClassName(profession).c_str());
  // The first paragraph of the young adulthood already ends with the
  // choice; it is not told twice.
  if (GetAdulthoodStory().ends_with(choice)) return "";
  // The tab opens a new paragraph. There is no line end, because the merchant sentence may follow
  // on the same line.
  return "\t" + choice;
}

// Has neither a leading blank nor a line end: the callers print a blank before it, so that it
// carries on the class line.
std::string MerchantLine() {
  if (Game.Identity.classIndex != kMerchant) return "";
  std::string line = "During your apprenticeship you specialized on";
  switch (Game.Misc.merchantSpecialty) {
    case kMerchantRings: line += " enchanted rings."; break;
    case kMerchantWands: line += " enchanted wands and rods."; break;
    case kMerchantPotions: line += " magical potions."; break;
    case kMerchantScrolls: line += " magical scrolls and maps."; break;
    default: break;
  }
  return line;
}

// Dashes up to column (width - `centre`) / 2, the title, and dashes up to
// the column before the last.
std::string TitleRule(const std::string& title, int centre, int width) {
  // For width 80, the title "BACKGROUND INFORMATION " (23 characters) and centre 24, left is 28
  // and right is 80 - 1 - 28 - 23 = 28, 79 columns in all. The max calls matter on a narrow
  // screen: a negative count cast to size_t would ask for an enormous string.
  const int left = std::max(0, (width - centre) / 2);
  const int right = std::max(0, width - 1 - left - static_cast<int>(title.size()));
  return std::string(static_cast<size_t>(left), '-') + title +
         std::string(static_cast<size_t>(right), '-');
}

// A label in brown and its value in yellow, from column x of the cursor row.
void PrintField(int x, const char* label, const std::string& value) {
  // Only the column moves. Fields of one row are printed one after the other, and the caller ends
  // the row with a newline.
  MoveCursor(x, GetCursorY());
  PrintScreenText("%s%s %s", ColorCode(kBrown).c_str(), label, Yellow(value).c_str());
}

// Pads but does not cut: a text already at or over the width comes back unchanged.
std::string PadTo(std::string text, size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

// A log line of up to three columns, at 0, 26 and 52.
void AddColumnsLine(const std::string& first, const std::string& second,
                    const std::string& third = "") {
  // A first text of 26 or more characters pushes the second column to the right instead of losing
  // its end.
  std::string line = PadTo(first, 26) + second;
  // Without a third text the line is not padded to 52, which spares it trailing blanks.
  if (!third.empty()) line = PadTo(line, 52) + third;
  AddGameLogLine(line);
}

// The title is written as it is, so the callers put the blanks that centre it into the string.
void AddSectionHeading(const char* title) {
  const std::string rule(76, '-');
  AddGameLogLine(rule);
  AddGameLogLine(title);
  AddGameLogLine(rule);
  AddGameLogLine("");
}

// As a std::string, so that callers can join it to a literal with '+'.
std::string PCName() { return Game.Identity.name; }

// Follows the word "every": an interval of 1 gives "every turn", 5 gives "every 5 turns".
std::string EveryTurns(int interval) {
  return interval == 1 ? std::string("turn") : Format("%d turns", interval);
}

// Writes one line for each deed whose state holds at the moment of the call. The tests are
// independent except where one title replaces another, so their order is just the order of the
// lines.
void WriteDeedLines() {
  const std::string he = PCSubjectPronounCapitalized();
  // p points into `he`, so that string has to live to the end of the function; taking c_str() from
  // the call itself would leave p dangling.
  const char* p = he.c_str();
  if (Quests().ArenaFightsWon > kArenaChampionWins) {
    AddGameLogText("%s was the champion of the arena.\n", p);
  }
  // The head of the guild gets this line in place of the member line, not both.
  if (ThiefQuestState() == kHeadOfThievesGuild) {
    AddGameLogText("%s was the head of the thieves guild.\n", p);
  } else if (ThievesGuildJoined() != 0) {
    AddGameLogText("%s was a member of the thieves guild.\n", p);
  }
  if (GuildDebtSettled() != 0) {
    AddGameLogText("%s got the traders guild to owe %s money.\n", p, PCObjectPronoun().c_str());
  }
  // Sending the young dragon home does not suffice: the line is lost once the water dragon or its
  // mother has been killed.
  if (YoungDragonSentHome() != 0 && WaterDragonSlain() == 0 && WaterDragonMotherKilled() == 0) {
    AddGameLogText("%s made a little water dragon very happy.\n", p);
  }
  if (Game.RaiderLordHeadDisplayed != 0) {
    AddGameLogText("%s brought an infamous raider lord to justice.\n", p);
  }
  const int girl = Quests().TinyGirlQuestState;
  // The quest state alone does not earn the line. One recorded death of the girl's or the dog's
  // monster type takes it away, even after the quest is done.
  if ((girl == kPuppyReturned || girl == kPuppyQuestDone) &&
      GetMonsterTypeDeathCount(kTinyGirl) == 0 &&
      GetMonsterTypeDeathCount(kCuteDog) == 0) {
    AddGameLogText("%s brought back joy into the life of a tiny girl.\n", p);
  }
  if (GetMonsterTypeKillCount(kMinotaurEmperor) != 0) {
    AddGameLogText("%s killed the emperor of the ancient minotaur race.\n", p);
  }
  if (Quests().KarmicWyrmQuestState == kKarmicWyrmEnemySlain) {
    AddGameLogText("%s defeated the arch enemy of a mighty karmic wyrm.\n", p);
  }
  // A transgression withholds the title even though the paragon state itself is still set.
  if (OrderParagonState() != 0 && Game.PCHasTransgressedFlag == 0) {
    AddGameLogText("%s was a true and pure paragon of Order.\n", p);
  }
  // One sentence with two endings; the line end is part of the ending, so a new ending needs its
  // own "\n".
  if (CatLordGiftGiven() != 0) {
    AddGameLogText(
        "%s adhered to the principles of the Cat Lord %s", p,
        CatLordGraceLost() != 0 ? "but fell from grace.\n" : "and thus rose to great fame.\n");
  }
  if (Game.BugPlagueStopped != 0) AddGameLogText("%s stopped the generation of nasty bugs.\n", p);
  if (Game.KhelavasterHealed != 0) AddGameLogText("%s saved Khelavaster from certain death.\n", p);
  if (IceQueenDiplomatState() == kIceQueenAssassinated) {
    AddGameLogText("%s assassinated the ice queen at the request of Chaos.\n", p);
  }
  const int emperor = DwarvenEmperorState();
  if (emperor != 0) {
    AddGameLogText("%s met %s, the legendary emperor of the dwarves.\n", p, kDwarvenEmperorName);
  }
  // The states build on each other: 2 gives only the meeting line above, 4 gives both lines.
  if (emperor > kEmperorAvenged) {
    AddGameLogText("%s avenged the blood of %s, the legendary emperor of the dwarves.\n", p,
                   kDwarvenEmperorName);
  }
  if (LoversReunited() != 0) {
    AddGameLogText("%s restored the true love of Roderaded and Zovezivire.\n", p);
  }
  // Either flag is enough, so repairing the damage does not remove the deed; it adds the closing
  // line about stopping the disaster.
  if (HeartCorrupted() != 0 || HeartDamageRepaired() != 0) {
    AddGameLogText("%s managed to corrupt one of the most powerful artifacts of Dwarvenkind!\n", p);
    AddGameLogText(
        "%s as a consequence managed to cause volcanoes to erupt in the Vuzirara "
        "Chain!\n",
        p);
    if (VolcanoCount() > 0) {
      AddGameLogText("%d volcanoes were created in the process.\n", VolcanoCount());
    }
    if (HeartDamageRepaired() != 0) {
      AddGameLogText("Luckily %s again managed to stop that disaster!\n",
                     PCSubjectPronoun().c_str());
    }
  }
}

// The paragraph of a stage from the story choices stored at creation.
std::string StoredStory(int stage) {
  // The stage indexes storyChoices before StoryParagraphText can check it, so it must be a valid
  // stage here. A bad stored choice does no harm: it yields an empty paragraph.
  return StoryParagraphText(PCStoryGroup(), stage, Game.Vitals.storyChoices[stage]);
}

}  // namespace

// A plain switch, not a counter: after two calls that silence the messages, a single call with a
// non-zero value turns them on again.
void SetAlignmentMessagesEnabled(int enabled) { alignment_messages_enabled = enabled; }
bool AreAlignmentMessagesEnabled() { return alignment_messages_enabled != 0; }

int GetMonkMoveCost() {
  // Levels 1 to 11 cost 1000, 12 to 17 cost 800 and 18 upwards 600. The class is not checked, so
  // the caller must ask only for a Monk.
  const int level = Game.Vitals.level;
  if (level < 12) return 1000;
  return level <= 17 ? 800 : 600;
}

// Body measures come from saved files: computed wide, so no value overflows.
int GetPCWeight(int kilograms) {
  // With 32 bits the multiplication by 10000 below would overflow from 214749 kg on.
  int64_t weight = Game.Misc.weightKg;
  // A pound is 0.4536 kg, so 70 kg become 700000 / 4536 = 154 pounds, the fraction dropped.
  if (kilograms == 0) weight = weight * 10000 / 4536;
  // The two corruptions add up: 154 pounds are halved to 77, and the very light body then leaves
  // 7. The final clamp keeps a tiny weight from reaching 0.
  if (HasCorruption(kLeanBodyCorruption)) weight >>= 1;
  if (HasCorruption(kVeryLightCorruption)) weight /= 10;
  return static_cast<int>(std::clamp<int64_t>(weight, 1, INT_MAX));
}

std::string PCHeightText(bool metric) {
  const int64_t centimetres = Game.Misc.heightCm;
  if (metric) return Format("%lld cm", static_cast<long long>(centimetres));
  // An inch is 2.54 cm, and the fraction is dropped: 178 cm give 17800 / 254 = 70 inches, shown as
  // 5'10". 183 cm give 72 inches, where the rest is 0 and only 6' is shown.
  const int64_t inches = centimetres * 100 / 254;
  const int64_t rest = inches % 12;
  // The inner Format result is a temporary that lives until the whole return expression is done,
  // so its c_str() is still valid when the outer Format reads it.
  return Format("%lld'%s", static_cast<long long>(inches / 12),
                rest != 0 ? Format("%lld\"", static_cast<long long>(rest)).c_str() : "");
}

// Draws the whole tab, then waits for the player and passes `reaction` on to that wait. The text
// position is carried by the cursor, so the print calls must keep their order.
void ShowCharacterBackground(InfoTabReaction* reaction) {
  SelectInfoTab(kHistoryInfoTab);
  const int pounds = GetPCWeight(0);
  const bool metric = ConfigIsTrue("Metric_Measuring");
  // Read before SetColoredText changes it, so that the player's menu colouring lasts only as long
  // as this tab.
  const bool was_colored = IsColoredText();
  const int width = GetScreenWidth();
  ClearScreen();
  MoveCursor(0, 0);
  SetTextColor(kBrown);
  SetColoredText(ConfigIsTrue("Colored_Menus"));
  if (IsInfoTabViewOpen()) {
    DrawInfoTabBar();
  } else {
    PrintAtCursor("%s", TitleRule("BACKGROUND INFORMATION ", 24, width).c_str());
    // No newline if the cursor already stands at column 0, as that would leave an empty row under
    // the title.
    if (GetCursorX() != 0) PrintScreenText("\n");
  }
  SetTextColor(kBrown);
  // The name is free text, so it goes through Literal; otherwise an underscore or tilde in it
  // would be changed on the screen.
  PrintField(0, "Name:", Literal(PCName()));
  PrintField(width / 3, "Race:", RaceText());
  MoveCursor(2 * width / 3, GetCursorY());
  // In this format '_' prints as a blank. The level follows the class after a slash, each part
  // with its own colour code.
  PrintScreenText("%sClass:_%s%s%s/%s%d%s\n", ColorCode(kBrown).c_str(), ColorCode(kYellow).c_str(),
                  ClassName(Game.Identity.classIndex).c_str(), ColorCode(kBrown).c_str(),
                  ColorCode(kYellow).c_str(), Game.Vitals.level, ColorCode(kBrown).c_str());
  PrintField(0, "Eye color:", GetPCEyeColor());
  PrintField(width / 3, "Hair color:", GetPCHairColor());
  PrintField(2 * width / 3, "Complexion:", GetPCComplexion());
  PrintScreenText("\n");
  PrintField(0, "Height:", PCHeightText(metric));
  PrintField(width / 3, "Weight:", WeightText(metric, pounds));
  // A PC without scars gets no field at all rather than a zero.
  if (PCScarCount() != 0) PrintField(2 * width / 3, "Scars:", std::to_string(PCScarCount()));
  PrintScreenText("\n");
  PrintField(0, "Age:", AgeText());
  PrintScreenText("\n");
  PrintField(0, "Star sign:", StarSignName(Game.Birthday));
  // Birthday and DayOfMonth count from 0, hence the + 1: a Birthday of 0 is day 1 of the year. The
  // star sign's name stands in the place of the month.
  MoveCursor(width / 3, GetCursorY());
  PrintScreenText(
      "%sBirthday:_%s%d%s/%s%s%s_(day_%s%d%s_of the year)\n\n", ColorCode(kBrown).c_str(),
      ColorCode(kYellow).c_str(), DayOfMonth(Game.Birthday) + 1, ColorCode(kBrown).c_str(),
      ColorCode(kYellow).c_str(), StarSignName(Game.Birthday).c_str(), ColorCode(kBrown).c_str(),
      ColorCode(kYellow).c_str(), Game.Birthday + 1, ColorCode(kBrown).c_str());
  // A long story goes on on a fresh page rather than over the prompt.
  SetScreenPaging(true);
  PrintScreenText("YOUR HISTORY:\n\n");
  SetTextColor(kLightGray);
  // The braces build the four strings before the loop starts and keep them until it ends, so the
  // reference stays valid. An empty paragraph still prints its tab and line end.
  for (const std::string& paragraph :
       {GetOriginStory(), GetChildhoodStory(), GetYouthStory(), GetAdulthoodStory()}) {
    PrintScreenText("\t%s\n", paragraph.c_str());
  }
  const std::string class_line = ClassLine();
  // Passed as an argument to "%s" and not as the format itself, so a percent sign in the text
  // could not be taken for a conversion.
  if (!class_line.empty()) PrintScreenText("%s", class_line.c_str());
  const std::string merchant = MerchantLine();
  if (!merchant.empty()) PrintScreenText(" %s", merchant.c_str());
  // Paging covers only the story; it is switched off again before the tab waits for its own key.
  SetScreenPaging(false);
  WaitForInfoTabReaction(reaction);
  SetColoredText(was_colored);
  SetTextColor(kLightGray);
}

// The log version of the tab: the same builders, but with columns made by padding instead of
// cursor moves, and without colour codes.
void WriteBackgroundLog() {
  const bool metric = ConfigIsTrue("Metric_Measuring");
  AddSectionHeading("                            Background Information");
  AddColumnsLine("Name: " + PCName(), "Race: " + RaceText(),
                 "Class: " + ClassName(Game.Identity.classIndex));
  AddColumnsLine("Eye color: " + GetPCEyeColor(), "Hair color: " + GetPCHairColor(),
                 "Complexion: " + GetPCComplexion());
  AddColumnsLine("Height: " + PCHeightText(metric), "Weight: " + WeightText(metric, GetPCWeight(0)),
                 PCScarCount() != 0 ? Format("Scars: %d", PCScarCount()) : "");
  AddGameLogLine("Age: " + AgeText());
  // The two trailing blanks keep a gap before the birthday even if the sign's name fills the 26
  // columns.
  AddColumnsLine("Star sign: " + StarSignName(Game.Birthday) + "  ",
                 Format("Birthday: %d/%s (day %d of the year)", DayOfMonth(Game.Birthday) + 1,
                        StarSignName(Game.Birthday).c_str(), Game.Birthday + 1));
  AddGameLogLine("");
  AddGameLogLine("YOUR HISTORY:");
  AddGameLogLine("");
  for (const std::string& paragraph :
       {GetOriginStory(), GetChildhoodStory(), GetYouthStory(), GetAdulthoodStory()}) {
    AddGameLogText("\t%s\n", paragraph.c_str());
  }
  const std::string class_line = ClassLine();
  if (!class_line.empty()) AddGameLogText("%s", class_line.c_str());
  const std::string merchant = MerchantLine();
  if (!merchant.empty()) AddGameLogText(" %s", merchant.c_str());
  // Neither the class line nor the merchant sentence ends its line, so it is ended here.
  AddGameLogText("\n");
}

void WriteCharacterInfoLog() {
  AddSectionHeading("                            Character Information");
  AddGameLogText("%s###", Game.Identity.name);
  for (int a = 0; a < kAttributeCount; ++a) {
    AddGameLogText("%s:%2d#", AttributeAbbreviation(a).c_str(), GetPCAttribute(a));
  }
  AddGameLogText("%2s\n", PCAlignmentCode().c_str());
  // The casts make the arguments fit %lld and %ld whatever the width of the stored fields. A
  // negative turn counter is shown as 0.
  AddGameLogText("DV/PV: %d/%d###H: %d(%d)###P: %d(%d)###Exp: %d/%lld###M: %-6ld\n", GetPCDV(),
                 GetPCPV(), Game.Vitals.hitPoints, GetPCMaxHitPoints(),
                 Game.PowerPoints.powerPoints, GetPCMaxPowerPoints(), Game.Vitals.level,
                 static_cast<long long>(Game.Vitals.experience),
                 static_cast<long>(std::max(0, Game.Vitals.turnCounter)));
  AddGameLogLine("");
}

void WriteAchievementsLog() {
  AddSectionHeading("                                Achievements");
  WriteAchievementLines();
  AddGameLogLine("");
}

void WriteAchievementLines() {
  const std::string he = PCSubjectPronounCapitalized();
  const std::string his = PCPossessivePronoun();
  const int turns = Game.Vitals.turnCounter;
  // Each number goes in twice, once to be printed and once for its plural ending, so arguments
  // must be added or removed in pairs.
  AddGameLogText(
      "%s survived for %d year%s, %d day%s, %d hour%s, %d minute%s and %d second%s (%d turn%s).\n",
      he.c_str(), GameClock().ClockYears, Plural(GameClock().ClockYears), GameClock().GameDay, Plural(GameClock().GameDay),
      GameClock().ClockHours, Plural(GameClock().ClockHours), GameClock().ClockMinutes, Plural(GameClock().ClockMinutes),
      GameClock().ClockSeconds, Plural(GameClock().ClockSeconds), turns, Plural(turns));
  const int lost = Game.PCCompanionLossCount;
  if (lost > 0) {
    AddGameLogText("%d companion%s %s killed during %s adventures.\n", lost, Plural(lost),
                   lost == 1 ? "was" : "were", his.c_str());
  }
  const int places = CountVisitedLevels();
  AddGameLogText("%s visited %d place%s.\n", Game.Identity.name, places, Plural(places));
  // Attributes whose changes sum to 0 are left out. "%+d" writes the sign, so a gain of 2 reads +2
  // and a loss of 1 reads -1.
  for (int a = 0; a < kAttributeCount; ++a) {
    const int change = Game.Attributes.totalChange[a];
    if (change == 0) continue;
    AddGameLogText("%s %s score was modified by %+d during %s career.\n",
                   PCPossessivePronounCapitalized().c_str(), AttributeName(a).c_str(), change,
                   his.c_str());
  }
  const int magical = Game.Misc.magicalAge;
  if (magical != 0) {
    AddGameLogText("%s was unnaturally aged by %d year%s.\n", he.c_str(), magical, Plural(magical));
  }
  WriteDeedLines();
}

void ShowSelfKnowledge() {
  PrintYouMessage("suddenly feel very self-knowledgeable.");
  EndMessageLine();
  SetScreenPaging(true);
  ClearScreen();
  MoveCursor(0, 0);
  const int width = GetScreenWidth();
  PrintAtCursor("%s", TitleRule("Special powers ", 16, width).c_str());
  PrintScreenText("\n");
  for (const SelfKnowledgeLine& line : SelfKnowledgeTable) {
    // Teleportitis is the one entry with a second source: the corruption counts as well as the
    // intrinsic bit.
    const bool held =
        PCHasIntrinsic(line.bit) || (line.bit == kTeleportitis && HasCorruption(kAstralAttunementCorruption));
    // The table line is itself the format and gets the source text as its one argument, so an
    // entry may hold no conversion beyond a single %s.
    if (held) PrintScreenText(line.line, ItemIntrinsicSourceText(line.bit).c_str());
  }
  const int amount = GetPCRegenerationAmount();
  // The stored intervals, without what sickness, talents or a necklace
  // make of them.
  const int heal_interval = Game.Vitals.hitPointRegenInterval;
  const int mana_interval = Game.Vitals.powerRegenInterval;
  const std::string points = amount == 1 ? "one hit point" : Format("%d hit points", amount);
  PrintScreenText("\nYou naturally heal %s every %s.\n", points.c_str(),
                  EveryTurns(heal_interval).c_str());
  PrintScreenText("You naturally regenerate one mana point every %s.\n",
                  EveryTurns(mana_interval).c_str());
  SetScreenPaging(false);
  PressSpaceToContinue();
  // The list has overwritten the whole screen, so the game view must be drawn anew once the player
  // has pressed space.
  RedrawGameScreen();
}

bool IsPCDeadOfOldAge() { return GetPCAgeCategory() == kDeadOfOldAge; }

int64_t GetPCBackpackGoldAmount() {
  const Item* gold = GetBackpackGold();
  return gold != nullptr ? gold->pieces : 0;
}

// ---- The story ------------------------------------------------------------------

StoryGroup PCStoryGroup() {
  // Only two professions have tables of their own; a new class gets the general story unless it is
  // added here.
  switch (Game.Identity.classIndex) {
    case kBarbarian: return StoryGroup::kBarbarianGroup;
    case kChaosKnight: return StoryGroup::kChaosKnightGroup;
    default: return StoryGroup::kGeneral;
  }
}

// Indexes the table without checking the stage. StoryParagraphText checks it beforehand; another
// caller has to do the same.
const StoryStageTexts& StoryStageTextsOf(StoryGroup group, int stage) {
  switch (group) {
    case StoryGroup::kBarbarianGroup: return BarbarianStoryTable[stage];
    case StoryGroup::kChaosKnightGroup: return ChaosKnightStoryTable[stage];
    default: return GeneralStoryTable[stage];
  }
}

std::string StoryParagraphText(StoryGroup group, int stage, int number) {
  if (stage < 0 || stage >= kStoryStageCount) return std::string();
  const StoryStageTexts& texts = StoryStageTextsOf(group, stage);
  if (number < 0 || number >= texts.count) return std::string();
  // A Mist Elf has one text per stage, whatever the number. The number must still pass the range
  // check above, or the result is empty for a Mist Elf too.
  std::string text =
      Game.Identity.race == kMistElf ? MistElfStoryTable[stage] : texts.texts[number];
  // Only paragraph 0 gets the sentence. With another number the text ends without it, and
  // ClassLine then supplies the choice as a paragraph of its own.
  if (stage == kAdulthoodStage && number == 0 && group != StoryGroup::kBarbarianGroup) {
    const int profession = Game.Identity.classIndex;
    text += Format(" You decided to become %s %s.", ClassArticle(profession).c_str(),
                   ClassName(profession).c_str());
  }
  return text;
}

// These texts are put together anew at each call from the current class and race, so a change of
// either would change the story as well.
std::string GetOriginStory() { return StoredStory(kOriginStage); }
std::string GetChildhoodStory() { return StoredStory(kChildhoodStage); }
std::string GetYouthStory() { return StoredStory(kYouthStage); }
std::string GetAdulthoodStory() { return StoredStory(kAdulthoodStage); }

}  // namespace varn
