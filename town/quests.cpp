#include "town/quests.h"

#include <string>

#include "character/experience.h"
#include "character/statistics.h"
#include "core/configuration.h"
#include "core/keymap.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/quest_table.h"
#include "records/hints.h"
#include "state/command_ids.h"
#include "state/game_events.h"

namespace varn {

namespace {

constexpr int kShowQuestsHint = 19;

bool IsQuestNumber(int quest) { return quest >= 0 && quest < kQuestCompletedEntries; }

std::string QuestKeyText() { return CommandKeyText(kQuestStatusCommand); }

// A notice's box left standing over the map, for the next command to clear.
bool notice_left_on_screen = false;

// A quest notice stays over the map when it closes, until the next command
// draws the screen again. Where the notice goes to the message line no box
// is shown, and no request is left for the dialog after it. True when the
// box will stay.
bool KeepScreenForNotice() {
  if (IsGameRunningForWindows() && ConfigIsTrue("Hide_Info_Boxes")) return false;
  SetDialogKeepsScreen();
  return true;
}

}  // namespace

void AnnounceNewQuest(int /*quest*/) {
  const bool kept = KeepScreenForNotice();
  NotifyGameEvent(kNewQuestEvent);
  ShowInfoBox("New quest!",
              "\n     v          Congratulations!\n   # + #\n    \\|/         You have received a "
              "new quest!\n >+--*--+<\n    /|\\         Press '%s' to see all your quests.\n   "
              "# + #\n     ^          May Fate smile upon you in your quest!\n\n",
              QuestKeyText().c_str());
  notice_left_on_screen = notice_left_on_screen || kept;
  OfferQuickHint(kShowQuestsHint, "show quests");
  RecordNewQuestStatistic("You received a new quest.");
}

void AnnounceQuestCompleted(int quest, const char* text, int64_t experience) {
  if (!IsQuestNumber(quest) || Quests().QuestCompletedTable[quest] != 0) return;
  const std::string phrase = text != nullptr ? text : "";
  const bool kept = KeepScreenForNotice();
  NotifyGameEvent(kQuestCompletedEvent);
  const std::string award =
      experience != 0
          ? Format("[%+lld experience points]", static_cast<long long>(experience))
          : std::string();
  ShowInfoBox("Quest completed!",
              "\n     .          Congratulations!\n   . | .\n    \\|/         You have completed "
              "the quest to\n .---*---.      %s!\n    /|\\         Press '%s' to see all your "
              "quests.\n   . | .\n     .          %s\n\n",
              phrase.c_str(), QuestKeyText().c_str(), award.c_str());
  notice_left_on_screen = notice_left_on_screen || kept;
  if (experience != 0) GainPCExperience(experience);
  OfferQuickHint(kShowQuestsHint, "show quests");
  Quests().QuestCompletedTable[quest] = 1;
  RecordQuestCompletedStatistic(Format("You have completed the quest to %s.", phrase.c_str()));
}

void CompleteQuest(int quest, const char* text, int64_t experience) {
  if (!IsQuestNumber(quest) || Quests().QuestCompletedTable[quest] != 0) return;
  int32_t& step_completed = Quests().ElderQuestWords[kElderStepCompletedWord];
  if (step_completed == 0) {
    PrintYouMessage("just have completed a quest.");
    step_completed = 1;
  }
  AnnounceQuestCompleted(quest, text, experience);
}

void ClearQuestNoticesFromScreen() {
  if (!notice_left_on_screen) return;
  notice_left_on_screen = false;
  // The box kept its cells while the turn went on; the map under it is
  // drawn now.
  ReleaseKeptScreenAreas();
  RedrawGameScreen();
}

int YoungDragonSentHome() { return Quests().BabyDragonSentHome; }
int WaterDragonSlain() { return Quests().WaterDragonMotherKilled; }
int DruidQuestState() { return Quests().DruidQuestStage; }
// Haggar's death moves the ice queen's word to 4, and her chain only goes on
// from there.
int JarlSlain() { return Quests().IceQueenQuestState >= 4 ? 1 : 0; }
int IceQueenDiplomatState() { return Quests().ChaosDiplomatQuestState; }
int SilentMonkQuestState() { return Quests().SilentMonkQuestState; }
int BountyCollected() { return Quests().BountyCollected; }
int FirstMonsterTalkedTo() { return Quests().FirstMonsterTalkedTo; }
int FirstSlayingDone() { return Quests().FirstSlayingDone; }
int8_t SwordQuestState() { return static_cast<int8_t>(Quests().SwordQuestState); }
int BlindMinstrelQuestDone() { return Quests().BlindMinstrelQuestDone; }
int InfiniteDungeonFinished() { return Quests().InfiniteDungeonFinished; }
int InfiniteDungeonFailed() { return Quests().InfiniteDungeonFailed; }
int WaterDragonMotherKilled() { return Quests().WaterDragonMotherKilled; }
int OrderParagonState() { return Quests().OrderParagonState; }
int CatLordGiftGiven() { return Game.CatLordGiftGiven; }
int CatLordGraceLost() { return Quests().CatLordGraceLost; }
int8_t DwarvenEmperorState() { return static_cast<int8_t>(Quests().DwarvenEmperorState); }
int LoversReunited() { return Quests().LoversReunited; }
int IsSkullOverVillageShop() { return Quests().SkullOverVillageShop; }

int CountChaosSourceHints() {
  int count = 0;
  for (int32_t flag : Quests().ChaosSourceHintFlags) count += flag != 0 ? 1 : 0;
  return count;
}

}  // namespace varn
