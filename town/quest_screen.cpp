/*
 * Works out which quests are in progress and turns them into a page of headed lines in the game
 * log. Each Add function below opens one or more sections on a shared Page and puts in the lines
 * whose conditions hold, and DecidePage runs these functions in the order the reader sees.
 * WriteCurrentQuestsPage then prints the sections that have lines, while ShowCurrentQuests either
 * displays that text or only reports whether a quest counts. Deciding the page is kept apart from
 * writing it, so the question can be answered without touching the log or the screen.
 */
#include "town/quest_screen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/colors.h"
#include "core/text.h"
#include "data/monster_kinds.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_names.h"
#include "records/game_log.h"
#include "state/game_state.h"
#include "state/quest_record.h"
#include "town/quests.h"
#include "world/level_grid.h"
#include "state/tile_codes.h"

namespace varn {

namespace {


constexpr int kLevelKindCavernsOfChaosDeeper = 7;
constexpr int kLevelKindAirTemple = 11;

// The level slots whose first visit a quest line waits for.
struct LevelSlot {
  // Row and column index Game.LevelKeptTable directly and without a range check: {40, 3} reads
  // LevelKeptTable[40][3].
  int row;
  int column;
};
constexpr LevelSlot kCavesOfChaosSlot = {1, 0};
constexpr LevelSlot kPuppyCaveSlot = {23, 2};
constexpr LevelSlot kFrostGiantCavesSlot = {40, 3};

// Steps 0 to 4 can give a line; AncientDwarfStepLine returns an empty string for a step outside
// that range.
constexpr int kAncientDwarfLastStep = 4;
// A value of RatlingArtifactsWanted that stands for no quest, so it must not be printed as a
// number of artifacts.
constexpr int kNoRatlingQuest = 1000;
constexpr int kOldCroneWants = 5;  // the items 0..4 she asks for

// Indexed by OldCroneQuestState, so the order of the lines must follow the order in which she
// asks. AddSingleGivers checks the range before it reads an entry.
const char* const kOldCroneLines[kOldCroneWants] = {
    "The old crone in the remote village asked you to bring the skull of a giant boar.\n",
    "The old crone in the remote village asked you to procure a potion of cure corruption.\n",
    "The old crone in the remote village asked you to find the corpse of a farmer.\n",
    "The old crone in the remote village asked you to bring a scroll of danger.\n",
    "The old crone in the remote village asked you to find a wand of monster creation.\n",
};

// Shared by the druid's section and the greater white unicorn's section; a change of wording shows
// in both.
const char kDruidGardenLine[] =
    "The village druid in Vezavoz asked you to find a beautiful garden in the south-east of the "
    "Vuzirara Chain and meet its inhabitant.\n";

// True while no death of the kind is counted, so a giver the PC has not met yet counts as living
// too.
bool Lives(int kind) { return GetMonsterTypeDeathCount(kind) == 0; }
// Kept apart from the death count: a monster that died without a kill being counted is neither
// living nor killed by the PC. The sheriff's quest about the crime lord depends on that third
// case.
bool KilledByPC(int kind) { return GetMonsterTypeKillCount(kind) != 0; }
bool Visited(int level_kind) { return WasLevelKindVisited(level_kind) != 0; }
bool IsKept(LevelSlot slot) { return Game.LevelKeptTable[slot.row][slot.column] != 0; }
// The words whose 0 and 1 both mean "asked" (-1 before, 2 and up after).
bool IsAsked(int32_t word) { return word == 0 || word == 1; }

struct Section {
  // Not copied, so the text must outlive the page; the callers pass string literals.
  const char* heading;
  std::vector<std::string> lines;
};

// The page as it is being decided: its sections in order, and whether any
// quest is in progress (some count without a line of their own).
class Page {
 public:
  // The reference points into a vector that may move its elements when it grows. Finish one
  // section before opening the next, as the functions below do, or the older reference dangles.
  Section& Open(const char* heading) {
    sections_.push_back({heading, {}});
    return sections_.back();
  }
  // The line text is built by the caller before the condition is tested, so the arguments must be
  // valid even when the line is not wanted. Lines inserted straight into Section::lines bypass
  // any_ and need a call to Count as well.
  void Add(Section& section, bool condition, const std::string& line) {
    if (!condition) return;
    section.lines.push_back(line);
    any_ = true;
  }
  void Count(bool condition) { any_ = any_ || condition; }
  bool Any() const { return any_; }
  const std::vector<Section>& Sections() const { return sections_; }

 private:
  std::vector<Section> sections_;
  bool any_ = false;
};

// The first two lines need no giver. Until Vezavoz has been visited and three hints have been
// heard, the page therefore has text and counts as having a quest. With two hint flags set the
// second line still stands; the third flag removes it.
void AddJourney(Page& page) {
  const QuestWords& q = Quests();
  Section& s = page.Open("Your journey");
  page.Add(s, !Visited(kLevelKindVezavoz),
           "Find the village of Vezavoz to learn more about the Vuzirara Chain and current "
           "events.\n");
  page.Add(s, CountChaosSourceHints() < 3,
           "Talk to at least three important people in Vezavoz in order to learn more about what "
           "is going on.\n");
  page.Add(s, q.ChaosSourceQuestState == 1 && !IsKept(kCavesOfChaosSlot),
           "Venture to the western Vuzirara Chain and enter the caves of Chaos to locate the "
           "source of evil.\n");
}

// An empty result means that the dwarf has no open step; AddAncientDwarf tests for this and also
// uses it to place the graveyard line.
std::string AncientDwarfStepLine() {
  const QuestWords& q = Quests();
  const int step = q.ElderQuestState;
  const bool variant = q.ElderQuestWords[kElderVariantWord] != 0;
  // CompleteQuest sets the step-completed word, which takes the line off the page even though
  // ElderQuestState still holds the same step.
  if (!Lives(kAncientDwarf) || q.ElderQuestWords[kElderStepCompletedWord] != 0 || step < 0 ||
      step > kAncientDwarfLastStep) {
    return std::string();
  }
  // Steps 2 and 4 have fixed texts. Step 1 has its own text only without the variant, and step 3
  // only with it. The other cases, step 0 included, leave the switch and name a monster to kill:
  // step 3 with a variant word of 0 ends there.
  switch (step) {
    case 4:
      return "Then ancient dwarf asked you to slay the daemon currently terrorizing the dwarven "
             "village.\n";
    case 2:
      return "Then ancient dwarf asked you to vanquish the ogre tribe adjacent to the dwarven "
             "city.\n";
    case 1:
      if (!variant) {
        return "Then ancient dwarf asked you to find the animated forest and venture beyond it.\n";
      }
      break;
    case 3:
      if (variant) return "Then ancient dwarf asked you to become the champion in the arena.\n";
      break;
    default: break;
  }
  const std::string target =
      FormatMonsterIndefiniteName(nullptr, q.ElderQuestWords[kElderSlayTargetWord]);
  return Format("Then ancient dwarf asked you to kill %s.\n", target.c_str());
}

void AddAncientDwarf(Page& page) {
  const QuestWords& q = Quests();
  const int dovad = q.DovadQuestState;
  // The graveyard line alone counts as a quest but does not show the
  // section.
  const bool graveyard = dovad >= 1 && !Visited(kLevelKindDwarvenGraveyard);
  Section& s = page.Open("Quests of the ancient dwarf");
  const std::string step = AncientDwarfStepLine();
  page.Add(s, !step.empty(), step);
  page.Add(s, (dovad == 1 || dovad == 2) && Lives(kAncientDwarf),
           "The ancient dwarf asked you to free the spirit of Dovad Ruzavur in the graveyard in "
           "the south-eastern mountains.\n");
  // This line and the next do not ask whether the dwarf lives, so they remain after his death,
  // unlike the line about freeing the spirit.
  page.Add(s, dovad >= 1 && q.NecromancerSlain == 0,
           "The ancient dwarf asked you to slay the evil sorcerer who enslaved the spirit of Dovad "
           "Ruzavur.\n");
  page.Add(s, dovad >= 3 && !Visited(kLevelKindCavernsOfChaosDeeper),
           "The ancient dwarf wants you venture deeper into the caverns of chaos in order to "
           "fulfill your destiny.\n");
  page.Count(graveyard);
  // Decided last, because it depends on whether another line has already opened the section. It
  // goes after the step line if there is one, else to the top: with a step and dovad at 1 the
  // order is step, graveyard, spirit.
  if (graveyard && !s.lines.empty()) {
    s.lines.insert(s.lines.begin() + (step.empty() ? 0 : 1),
                   "The ancient dwarf asked you to find the graveyard in the south-eastern "
                   "mountains of the Vuzirara Chain, where Dovad Ruzavur is lying.\n");
  }
}

// Returns whether the elder's section is shown.
bool AddVillageElder(Page& page) {
  const QuestWords& q = Quests();
  Section& s = page.Open("Quests of the village elder");
  const bool open = q.VezavozElderQuestGiven != 0 && Lives(kVillageElder) &&
                    q.VezavozElderQuestStage != kElderQuestDone;
  page.Add(s, open && !Visited(kLevelKindVillageDungeonFirst),
           "The village elder of Vezavoz asked you to venture to the dungeon southeast of "
           "Vezavoz.\n");
  page.Add(s, open,
           "The village elder of Vezavoz asked you to find and relieve the village carpenter in "
           "the dungeon southeast of Vezavoz.\n");
  // The second line is added whenever open is true, so open also tells whether the section has any
  // text. AddVillageDruid uses it to decide where the dungeon line goes.
  return open;
}

void AddVillageDruid(Page& page, bool elder_shown) {
  const QuestWords& q = Quests();
  // State 0 sends the PC to find the garden, and 2 to meet its inhabitant. States 3 to 6 keep a
  // line only while the white unicorn lives and the park is unvisited. State 1 has no line and is
  // counted in AddUnicornsAndBarbarian.
  const int unicorn = q.UnicornQuestState;
  const bool elder_counts = q.VezavozElderQuestGiven != 0 && Lives(kVillageElder);
  const bool druid_counts = q.DruidQuestGiven != 0 && q.DruidQuestStage < 3;
  const bool dungeon = !Visited(kLevelKindVillageDungeonFirst) && (elder_counts || druid_counts);
  Section& s = page.Open("Quests of the village druid");
  page.Add(s, druid_counts && Lives(kDruidMonster),
           "The village druid in Vezavoz asked you to vanquish the black druid Keethrax in the "
           "dungeon southeast of Vezavoz.\n");
  page.Add(s, unicorn == 0, kDruidGardenLine);
  page.Add(s, unicorn >= 3 && unicorn <= 6 && Lives(kGreaterWhiteUnicorn) &&
                  !Visited(kLevelKindBeautifulPark),
           "The village druid in Vezavoz asked you to enter the beautiful garden in the south-east "
           "of the Vuzirara Chain and meet its inhabitant.\n");
  page.Add(s, unicorn == 2,
           "The village druid in Vezavoz asked you to meet the inhabitant of the beautiful garden "
           "in the south-east of the Vuzirara Chain.\n");
  // The dungeon line stands here only beside another of the druid's lines,
  // or where the elder's section does not give it.
  page.Count(dungeon);
  // If the elder's section is shown and the druid has no line, the dungeon is only counted here.
  // If the elder's section is not shown, the dungeon line may stand alone under the druid's
  // heading.
  if (dungeon && (!s.lines.empty() || !elder_shown)) {
    s.lines.insert(s.lines.begin(),
                   "The village druid of Vezavoz asked you to venture to the dungeon southeast of "
                   "Vezavoz.\n");
  }
}

// Only states 1, 3 and 5 give lines, and all of them end with the artificer's death. In state 3
// there are two lines until the dwarven city is visited, then only the one about the ancient
// dwarf.
void AddArtificer(Page& page) {
  const int state = Quests().ArtificerQuestState;
  const bool lives = Lives(kDwarvenArtificer);
  const bool seraphim =
      state == 5 && Lives(kSeraphimOfOrder) && !KilledByPC(kSeraphimOfOrder);
  Section& s = page.Open("Quests of the Kherab, the dwarven artificer");
  page.Add(s, lives && state == 1,
           "The dwarven artificer asked you to slay the village druid in Vezavoz.\n");
  page.Add(s, lives && state == 3 && !Visited(kLevelKindDwarvenCity),
           "The dwarven artificer asked you to find the dwarven village.\n");
  page.Add(s, lives && state == 3,
           "The dwarven artificer asked you to kill the ancient dwarf in the dwarven village.\n");
  page.Add(s, lives && seraphim && !Visited(kLevelKindAirTemple),
           "The dwarven artificer asked you to travel to the elemental temple of air in order to "
           "locate the champion of Order nearby.\n");
  page.Add(s, lives && seraphim,
           "The dwarven artificer asked you to slay the seraphim champion of Order.\n");
}

void AddUnicornsAndBarbarian(Page& page) {
  const QuestWords& q = Quests();
  const int unicorn = q.UnicornQuestState;
  Section& barbarian = page.Open("Quest of the old barbarian");
  page.Add(barbarian, q.BarbarianQuestState == 1 && Lives(kOldBarbarian),
           "The old barbarian wants you to slay more beasts of the type you first slew after "
           "entering the Vuzirara Chain.\n");
  // The ranges of the two unicorns overlap: in state 5, with both alive, each has a section asking
  // for the other's death. In state 7 only the black unicorn's remains.
  const bool white = unicorn >= 3 && unicorn <= 6 && Lives(kGreaterWhiteUnicorn);
  Section& good = page.Open("Quest of the greater white unicorn");
  page.Add(good, white && unicorn == 5 && Lives(kGreaterBlackUnicorn) &&
                     !Visited(kLevelKindCorruptedGlade),
           kDruidGardenLine);
  page.Add(good, white,
           "The greater white unicorn asked you to slay her evil counterpart hiding in the "
           "forest.\n");
  Section& evil = page.Open("Quest of the greater black unicorn");
  page.Add(evil, (unicorn == 5 || unicorn == 7) && Lives(kGreaterBlackUnicorn),
           "The greater black unicorn asked you to slay his good counterpart.\n");
  // Between the garden found and its inhabitant met there is no line.
  page.Count(unicorn == 1);
}

// Each theft counted is worth 3 percent, with one point more above 16 so that the sum can meet 100
// exactly: 16 gives 48, 17 gives 52, 33 gives 99 + 1 = 100. Higher counts are capped at 100, and
// counts below 1 give 0.
int ThiefTrialCompletion(int count) {
  if (count < 1) return 0;
  return std::min(100, 3 * count + (count > 16 ? 1 : 0));
}

void AddOutlaws(Page& page) {
  const QuestWords& q = Quests();
  Section& thief = page.Open("Quest of the master thief");
  page.Add(thief, q.ThievesGuildState == 1,
           Format("The master thief in Zavidirozedir wants you to prove your talent as a thief "
                  "(completion: %d%%).\n",
                  ThiefTrialCompletion(q.ThiefTrialCount)));
  const bool sheriff = Lives(kSheriff);
  // The line stays when the PC has killed the crime lord, until the sheriff's word leaves 0 and 1.
  // It goes at once if he died without a kill by the PC.
  const bool hotzenplotz = sheriff && IsAsked(q.SheriffHotzenplotzState) &&
                           (Lives(kCrimeLord) || KilledByPC(kCrimeLord));
  const bool master_thief = sheriff && q.SheriffMasterThiefState == 1;
  Section& law = page.Open("Quests of the sheriff of Vezavoz");
  // One travel line serves both errands, since both lead to the same village, so it appears once
  // even when both are open.
  page.Add(law, (hotzenplotz || master_thief) && !Visited(kLevelKindOutlawVillage),
           "The sheriff in Vezavoz wants you to travel to the bandit hideout to the south-west of "
           "Vezavoz.\n");
  page.Add(law, hotzenplotz,
           "The sheriff in Vezavoz wants you to bring Hotzenplotz, the crime lord of the bandit "
           "hideout, to justice.\n");
  page.Add(law, master_thief,
           "The sheriff in Vezavoz wants you to slay the master thief hiding in the bandit "
           "village.\n");
  page.Add(law, sheriff && q.SheriffRaiderQuestGiven != 0,
           "The sheriff in Vezavoz asked you to stop the raider gang roaming the wilderness, led "
           "by Morvuld, the raider lord.\n");
  const bool crime_lord = Lives(kCrimeLord);
  Section& crime = page.Open("Quests of Hotzenplotz, the crime lord");
  page.Add(crime, crime_lord && IsAsked(q.CrimeLordSheriffState),
           "Hotzenplotz asked you to slay the sheriff in Vezavoz.\n");
  page.Add(crime, crime_lord && IsAsked(q.CrimeLordHealerState),
           "Hotzenplotz asked you to slay the healer in the small dungeon.\n");
}

void AddSingleGivers(Page& page) {
  const QuestWords& q = Quests();
  const int wanted = q.RatlingArtifactsWanted;
  Section& ratling = page.Open("Quest of the demented ratling");
  // Zero, negative values and the no-quest value give no line. A count of 1 takes the singular
  // wording, while 3 prints "3 more artifacts".
  if (wanted > 0 && wanted != kNoRatlingQuest && Lives(kDementedRatling)) {
    page.Add(ratling, true,
             wanted == 1
                 ? std::string("A strange ratling asked you to bring one more artifact to him.\n")
                 : Format("A strange ratling asked you to bring %d more artifacts to him.\n",
                          wanted));
  }
  const int crone = q.OldCroneQuestState;
  Section& crone_section = page.Open("Quest of the old crone");
  // The range check also guards the array access; a state below 0 or from 5 up means that she
  // wants nothing.
  if (crone >= 0 && crone < kOldCroneWants && Lives(kOldCrone)) {
    page.Add(crone_section, true, kOldCroneLines[crone]);
  }
  const bool puppy =
      (q.TinyGirlQuestState == 1 || q.TinyGirlQuestState == 2) && Lives(kTinyGirl);
  Section& girl = page.Open("Quest of the tiny girl");
  page.Add(girl, puppy && !IsKept(kPuppyCaveSlot),
           "The tiny girl in Vezavoz pleaded you to find the dungeon to the north-east of Vezavoz "
           "near the pass to the Vuzirara Chain.\n");
  page.Add(girl, puppy,
           "The tiny girl in Vezavoz asked you to bring back her puppy dog from the dungeon to the "
           "north-east.\n");
  Section& wyrm = page.Open("Quest of the ancient karmic wyrm");
  page.Add(wyrm, q.KarmicWyrmQuestState == 1 && Lives(kAncientKarmicWyrm),
           "Sharad-Waador, the ancient karmic wyrm, asked you to defeat one of his ancient "
           "archenemies... *NOW!*\n");
}

void AddAssassinPrince(Page& page) {
  Section& s = page.Open("Quest of the assassin prince");
  // Returning after Open is harmless: a section without lines is skipped when the page is written.
  if (Quests().AssassinPrinceQuestState != 1 || !Lives(kMadMinstrel)) return;
  page.Add(s, Game.InfiniteDungeonDepth == -1,
           "The assassin prince asked you to enter the infinite dungeon.\n");
  // One of these three lines is always added once the quest is open: first the slaying, then
  // finding the minstrel, then collecting the reward.
  if (!KilledByPC(kQuicklingBard)) {
    page.Add(s, true,
             "The assassin prince asked you on behalf of the Mad Minstrel to find the meaningful "
             "depth of your first slaughter in the reaches of infinity. He also asked you to find "
             "the lightning named 'Filk' and end the song.\n");
  } else if (!Visited(kLevelKindMadMinstrel)) {
    page.Add(s, true, "Locate the mad minstrel to collect your reward for slaying 'Filk'.\n");
  } else {
    page.Add(s, true, "Collect your reward from the mad minstrel.\n");
  }
}

void AddIcePalace(Page& page) {
  const QuestWords& q = Quests();
  const bool queen = Lives(kIceQueen);
  // The diplomat's quest and the queen's quest against him each need both of them alive, so the
  // death of either removes both lines.
  const bool diplomat = Lives(kChaosDiplomat);
  Section& chaos = page.Open("Quest of the chaos diplomat");
  page.Add(chaos, q.ChaosDiplomatQuestState == 1 && queen && diplomat,
           "The chaos diplomat asked you to slaughter the ice queen.\n");
  const int state = q.IceQueenQuestState;
  // Haggar's death moves the state to 4, which ends this quest; JarlSlain relies on the same
  // boundary. State 4 itself gives no line.
  const bool jarl = queen && state >= 1 && state <= 3;
  Section& ice = page.Open("Quest of the ice queen");
  page.Add(ice, jarl && !IsKept(kFrostGiantCavesSlot),
           "Travel to the caves of the frost giant jarl to the west of the ice queen palace.\n");
  page.Add(ice, jarl,
           "The ice queen asked you to slay Haggar, the frost giant jarl in the caves to the west "
           "of her palace.\n");
  page.Add(ice, queen && state == 5 && diplomat,
           "The ice queen asked you to slay the chaos diplomat lurking in her antechambers.\n");
  // Her second favour, the crime lord, has no line of its own.
  page.Count(queen && state == 6);
  Section& durek = page.Open("Quest ordered by Durek");
  page.Add(durek, q.DurekQuestState == 3,
           "Slay Katharamandus, the king of the stone dragons, hiding in the caves straight to the "
           "west of the pyramid in the center of the Vuzirara Chain.\n");
}

// The order of the calls is the order of the sections on the page. The elder must come before the
// druid, whose section needs to know whether the elder's is shown.
Page DecidePage() {
  Page page;
  AddJourney(page);
  AddAncientDwarf(page);
  const bool elder_shown = AddVillageElder(page);
  AddVillageDruid(page, elder_shown);
  AddArtificer(page);
  AddUnicornsAndBarbarian(page);
  AddOutlaws(page);
  AddSingleGivers(page);
  AddAssassinPrince(page);
  AddIcePalace(page);
  return page;
}

// A heading or its underline: yellow text, then brown again.
void AddHeadingLine(const std::string& text) {
  AddGameLogText("%s%s%s\n", ColorCode(kYellow).c_str(), text.c_str(), ColorCode(kBrown).c_str());
}

}  // namespace

bool WriteCurrentQuestsPage() {
  const Page page = DecidePage();
  ClearGameLog(1);
  // Tracks text, not quests. If quests are only counted and no line is written, the log gets the
  // closing sentence while the function still returns true.
  bool written = false;
  for (const Section& section : page.Sections()) {
    if (section.lines.empty()) continue;
    written = true;
    const std::string heading = section.heading;
    AddHeadingLine(heading);
    // The underline is as long as the heading: "Your journey" gets 12 signs.
    AddHeadingLine(std::string(heading.size(), '='));
    AddGameLogLine("");
    for (const std::string& line : section.lines) {
      // The line goes in as an argument, not as the format, because the master thief's line holds
      // a real percent sign after its number.
      AddGameLogText("%s", line.c_str());
      AddGameLogLine("");
    }
  }
  if (!written) AddGameLogText("Currently you are not involved in any quests.\n");
  return page.Any();
}

void ShowCurrentQuests(InfoTabReaction* reaction, bool display) {
  if (!display) {
    SetInfoTabReactionValue(reaction, DecidePage().Any() ? 1 : 0);
    return;
  }
  // Read before anything is drawn, as it decides both whether the tab is selected and whether the
  // game screen must be redrawn afterwards.
  const bool in_view = IsInfoTabViewOpen();
  if (in_view) SelectInfoTab(kQuestsInfoTab);
  const bool any = WriteCurrentQuestsPage();
  int key = -1;
  ShowGameLogPage(&key, "Current quests", 1, 0);
  // The log serves only as the buffer for the page, so it is emptied again once the page has been
  // shown.
  ClearGameLog(0);
  if (!in_view) RedrawGameScreen();
  // A key still at -1 is taken as a close without being looked up.
  const int kind = key == -1 ? kInfoTabClose : InfoTabReactionForKey(key).kind;
  // Moving to a neighbouring tab is passed on to the view. Any other key ends as a plain value,
  // the same answer the call without display gives.
  if (kind == kInfoTabPrevious || kind == kInfoTabNext) {
    SetInfoTabReaction(reaction, kind);
  } else {
    SetInfoTabReactionValue(reaction, any ? 1 : 0);
  }
}

// Takes the path without display, so the log and the screen stay as they are. It is also true for
// quests that count without a line of their own.
bool HasCurrentQuests() {
  InfoTabReaction reaction;
  ShowCurrentQuests(&reaction, false);
  return reaction.value != 0;
}

}  // namespace varn
