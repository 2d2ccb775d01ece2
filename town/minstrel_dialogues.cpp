/*
 * Runs four conversations tied together by the quest state for the job on Filk and by whether the
 * Mad Minstrel is still alive. The prince moves the state from 0 to 1 when the PC accepts, and the
 * minstrel moves it from 1 to 2 and pays out after the bard's death. With no payout due, the
 * minstrel picks a song, whose lines are laid out into rows and printed screen by screen. The
 * librarian depends on a separate count of silent turns, but offers the tome only while the
 * minstrel lives.
 */
#include "town/minstrel_dialogues.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "character/skills.h"
#include "character/status.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "data/skill_table.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "state/item_record.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_names.h"
#include "monsters/monster_speech.h"
#include "state/game_state.h"
#include "town/quests.h"

namespace varn {

namespace {

constexpr int kSlayFilkQuest = 22;
constexpr int64_t kSlayFilkExperience = 10000;

constexpr int kSongOfTheFrictionlessFloors = 10;
constexpr int kSongInItsPlace = 3;
constexpr int kLowestLevelForFrictionlessFloors = 31;
constexpr int kSongOfTheCatLordsRing = 20;

constexpr int kPrinceJobLevel = 45;
constexpr int kPrinceJobAssassinLevel = 30;

constexpr int kLibrarySilenceNeeded = 2000;
// The offer is made only at 255. Zero already means the tome was handed over, so a state that
// starts at zero would suppress the offer.
constexpr int kLibrarianTomeNotGiven = 255;
constexpr int kLibrarianTomeCarried = 0;

bool MadMinstrelLives() { return GetMonsterTypeDeathCount(kMadMinstrel) == 0; }

void ShowSong(const MinstrelSong& song) {
  const std::vector<std::vector<SongRow>> screens = LayOutSongScreens(song, MapHeight);
  // The caller clears the screen before the first page, so clearing happens here only between
  // pages. A song without lines yields no pages and goes straight to the final prompt.
  for (std::size_t screen = 0; screen < screens.size(); ++screen) {
    if (screen > 0) {
      PressSpaceToContinue();
      ClearScreen();
    }
    for (const SongRow& line : screens[screen]) {
      MoveCursor(0, line.row);
      PrintCenteredLine(0, "%s", line.text);
    }
  }
  PressSpaceToContinue();
  RedrawGameScreen();
}

int PickSong() {
  int song = Random(kMinstrelSongCount);
  // A PC below level 31 who draws song 10 hears song 3 instead, so song 3 then answers to two
  // draws.
  if (song == kSongOfTheFrictionlessFloors &&
      Game.Vitals.level < kLowestLevelForFrictionlessFloors) {
    song = kSongInItsPlace;
  }
  return song;
}

bool IsPrinceJobOnOffer() {
  const int level = Game.Vitals.level;
  // Level 45 is enough for any class, level 30 for an assassin: a level 44 fighter is refused
  // where a level 30 assassin is not.
  const bool able = level >= kPrinceJobLevel ||
                    (Game.Identity.classIndex == kAssassin && level >= kPrinceJobAssassinLevel);
  return able && MadMinstrelLives() && Quests().AssassinPrinceQuestState == 0;
}

}  // namespace

// The rows returned hold the song's own text pointers, so the song's lines must outlive the
// result.
std::vector<std::vector<SongRow>> LayOutSongScreens(const MinstrelSong& song, int height) {
  // The last row is the prompt's.
  const int rows = std::max(1, height - 1);
  std::vector<std::vector<const char*>> verses(1);
  for (int i = 0; i < song.line_count; ++i) {
    if (std::strcmp(song.lines[i], kSongNewScreen) == 0) {
      verses.emplace_back();
    } else {
      verses.back().push_back(song.lines[i]);
    }
  }
  std::vector<std::vector<SongRow>> screens;
  for (const std::vector<const char*>& verse : verses) {
    const int count = static_cast<int>(verse.size());
    // Markers at the start or end of a song, or two in a row, leave an empty verse, which must not
    // become a blank page.
    if (count == 0) continue;
    // With height 25, 12 lines need 23 rows and start at row 1, ending on row 23, just above the
    // prompt. 13 lines would end on row 24, the prompt's, and so fall through to the dense layout.
    // The second test is also needed because -1 / 2 rounds to 0 and passes the first.
    const int spaced_top = (height - (2 * count - 1)) / 2;
    if (spaced_top >= 0 && spaced_top + 2 * (count - 1) < rows) {
      std::vector<SongRow>& screen = screens.emplace_back();
      for (int i = 0; i < count; ++i) screen.push_back({spaced_top + 2 * i, verse[i]});
      continue;
    }
    // Dense pages take up to `rows` lines: at height 25, 30 lines split into 24 from row 0 and 6
    // from row 9.
    for (int first = 0; first < count; first += rows) {
      const int part = std::min(rows, count - first);
      const int top = (rows - part) / 2;
      std::vector<SongRow>& screen = screens.emplace_back();
      for (int i = 0; i < part; ++i) screen.push_back({top + i, verse[first + i]});
    }
  }
  return screens;
}

void TalkToMadMinstrel(Monster* monster) {
  if (GetMonsterTypeKillCount(kQuicklingBard) == 1 && Quests().AssassinPrinceQuestState == 1) {
    // The state advances before the speech and the reward, so the payout cannot be reached a
    // second time; later talks lead to songs.
    Quests().AssassinPrinceQuestState = 2;
    for (const char* line :
         {"A truly formidable deed you've done.", "That surely was a lot of fun!",
          "If you are looking for a certain trident...", "...some help I will lend.",
          "Below the lake with the nasty fish you should be seeking...",
          "...geographically speaking.", "In a dark cave...", "...where dwarves rarely shave...",
          "...you will find the target of your quest.", "Hopefully you will like it best!"}) {
      Say(monster, line);
    }
    AnnounceQuestCompleted(kSlayFilkQuest, "slay Filk", kSlayFilkExperience);
    return;
  }
  const int song = PickSong();
  if (song == kSongOfTheCatLordsRing) Game.FelineSongHeard = 1;
  PrintMessage("%s sings a song.", GetMonsterSubjectName(monster).c_str());
  // The message has to be acknowledged here, or clearing the screen would wipe it unread.
  ForceMoreNow();
  ClearScreen();
  ShowSong(MinstrelSongTable[song]);
}

void TalkToQuicklingBard(Monster* monster) {
  if (MadMinstrelLives()) {
    // The minstrel's fate is tested first, so the bard's attitude matters only after the minstrel
    // is dead.
    Say(monster, "SlaughtertheMadMinstrelandyouwillhaveonehappyquicklingforsure!");
  } else if (monster->attitude == kAttitudePeaceful) {
    Say(monster, "Iamaveryhappyquickling!");
  } else {
    Say(monster, "Thegameisoverwhenthethinquicklingsingsandthatisnow!");
  }
}

void TalkToAssassinPrince(Monster* monster) {
  if (monster->attitude != kAttitudePeaceful) {
    Say(monster, "Prepare to notice your death!");
    return;
  }
  if (!IsPrinceJobOnOffer()) {
    // Only an accepted, unfinished job gives the first answer. Too low a level, a dead minstrel or
    // a finished quest all give the second.
    Say(monster, Quests().AssassinPrinceQuestState == 1
                     ? "There's nothing left to say."
                     : "Sadly I don't have any work for you... for now.");
    return;
  }
  // The dagger is checked but not taken, so the PC still has it after the deal.
  if (!CarriesItemOfType(kBlackRuneCoveredDagger)) {
    Say(monster,
        "You show promise! Bring a true token of your ability to slaughter and maybe we can make "
        "a deal.");
    return;
  }
  Say(monster, "You are dangerous indeed...\n\nWould you like to take a job?");
  SetDialogAnchor(monster->x, monster->y);
  // Refusing leaves the quest state at 0, so the same offer can be made again on the next talk.
  if (!AskDoYouWant("agree to take the job", 0)) {
    Say(monster, "Oh well...");
    return;
  }
  for (const char* line :
       {"That strange minstrel was here.\n\nWants someone killed.\n\nStrange job.",
        "I don't quite get the details but maybe you do...\n\nHe said the following...",
        "Find the meaningful depth of your first slaughtering in the reaches of infinity.\n\n"
        "Find the lightning named 'Filk' and end the song.",
        "That's it.\n\nHe's already paid our guild in a most handsome manner.\n\nYou will "
        "receive your reward directly from him.",
        "Do not disappoint me."}) {
    Say(monster, line);
  }
  Quests().AssassinPrinceQuestState = 1;
  AnnounceNewQuest(kSlayFilkQuest);
}

void TalkToGhostLibrarian(Monster* monster) {
  // Exactly 2000 silent turns are not enough; the reward starts at 2001 and also needs the kept
  // flag.
  if (Game.LibrarySilenceTurns <= kLibrarySilenceNeeded || Game.LibrarySilenceKept == 0) {
    Say(monster, Random(2) != 0 ? "Heed the silence!" : "Pssst!");
    return;
  }
  Say(monster,
      "Ye hast been a very cautious visitor.\n\nThanks for keeping silence.\n\nBlessed be ye on "
      "thee ways.");
  // The roll gives a blessing of 201 to 1200.
  AddPCBlessing(RollDice("1d1000+200"));
  LearnPCSkill(kSkillLiteracy, 100);
  if (Game.LibrarianTomeState == kLibrarianTomeNotGiven && MadMinstrelLives()) {
    Say(monster, "Wouldst ye want to do me a service?");
    SetDialogAnchor(monster->x, monster->y);
    if (AskDoYouWant("do it", 0)) {
      Say(monster,
          "Bring this tome to the mindless musician.\n\nHe ordered it a long time ago and "
          "probably wants it badly by now.");
      std::unique_ptr<Item> tome = CreateRewardItem(kWeirdTome);
      if (tome != nullptr) AddItemToBackpack(std::move(tome));
      Game.LibrarianTomeState = kLibrarianTomeCarried;
    } else {
      Say(monster, "Fine. Then I will wait. I have a lot of time.");
    }
  }
  // The count restarts whether the tome was accepted, refused or not offered, so another blessing
  // needs a new long silence. After a refusal the tome state is still 255, and the offer returns
  // with that next reward.
  Game.LibrarySilenceTurns = 0;
}

}  // namespace varn
