/*
 * Settles what a monster's death brings. For a kill credited to the PC, PCKilledMonster writes the
 * kill records first, then pays experience, shifts alignment, applies curses and loss of favor,
 * and closes quests; later steps read counts and marks that the records set. It ends in
 * HandleSpecialVictim, which with by_player 0 gives weaker or no credit for the same death. The
 * rest turns the kill counts per type into text in the game log or a pager. The lasting state is
 * kept in Game and Quests(), while KillBySacrificeFlag changes how much a single kill pays.
 */
#include "monsters/kill_credit.h"

#include <algorithm>
#include <string>

#include "character/alignment.h"
#include "character/attributes.h"
#include "character/experience.h"
#include "character/hit_points.h"
#include "character/player_character.h"
#include "character/statistics.h"
#include "character/status.h"
#include "core/configuration.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/alchemy.h"
#include "items/equipment.h"
#include "monsters/boss_monsters.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_experience.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_names.h"
#include "monsters/monster_perception.h"
#include "records/achievements.h"
#include "records/game_log.h"
#include "state/ending_description.h"
#include "state/game_state.h"
#include "town/ancient_dwarf.h"
#include "town/quests.h"
#include "town/religion.h"
#include "town/trainers.h"
#include "town/vezavoz_dialogues.h"
#include "world/level_arrival.h"
#include "world/level_grid.h"

namespace varn {

int KillBySacrificeFlag = 0;

namespace {

// A bit of extra_flags. Such a monster gives neither experience nor score, but its kill is still
// counted and still moves alignment and quests.
constexpr uint32_t kExtraWorthNothing = 0x40;
constexpr uint32_t kIntrinsicLucky = 0x10;
constexpr uint32_t kIntrinsicFateSmiles = 0x20;
constexpr int kColdWarningKills = 20;

// The division is by whole numbers, so a sacrifice worth 15 would give 15 / 20 = 0;
// PCKilledMonster raises each quotient to at least 1.
int Divisor() { return KillBySacrificeFlag != 0 ? 20 : 1; }

// Victims of group 0 move the PC's alignment up, those of group 2 move it down, and others leave
// it alone. The size follows the victim's experience value and the PC's own group, read before the
// change.
void ChangeAlignmentForVictim(const Monster* m) {
  const int64_t value = MonsterExperienceValue(m);
  const bool crowned = Game.PCIsCrowned != 0;
  const int player = GetPCAlignmentGroup();
  switch (GetMonsterAlignment(m)) {
    case 0:
      if (player == 0) {
        if (value >= 101) ChangePCAlignment(1);
      } else if (player == 1) {
        // Uncrowned, the gain stays within 1 and 250; a crowned PC has neither bound. A value of
        // 3000 gives 1 uncrowned but 3000 / 6000 = 0 crowned, and 600000 gives 250 against 100.
        ChangePCAlignment(crowned ? value / 6000 : std::min<int64_t>(250, std::max<int64_t>(1, value / 1800)));
      } else {
        // A value of 3000 gives 50 uncrowned and 100 crowned; 30000 gives 250, the cap, against
        // 1000.
        ChangePCAlignment(crowned ? value / 30 : std::min<int64_t>(250, std::max<int64_t>(1, value / 60)));
      }
      break;
    case 2:
      if (player == 0) {
        ChangePCAlignment(-std::max<int64_t>(1, value / 20));
      } else if (player == 1) {
        // A value of 1000 costs 50 uncrowned but only 10 crowned, and below 100 the crowned PC
        // loses nothing.
        ChangePCAlignment(crowned ? -(value / 100) : -std::max<int64_t>(1, value / 20));
      } else {
        const int64_t loss = std::max<int64_t>(1, value);
        // The full value is lost, five times over when crowned, and no cap applies: a value of 200
        // costs 200 or 1000.
        ChangePCAlignment(crowned ? -5 * loss : -loss);
      }
      break;
    default: break;
  }
}

// The dice give 30 to 100 points of damage. The side is only text, so it must be the one that
// belongs to the body part.
void ExplodeCatRing(int part, const char* side) {
  PrintMessage("The ring on your");
  PrintMessage("%s", side);
  PrintMessage("ring finger suddenly explodes!");
  DamagePC(RollDice("10d8+20"));
  SetEndingDescription("was shredded by an exploding artifact");
  DeleteItemAtBodyPart(part);
}

void PunishCatKill() {
  // A negative count restarts at 1, and a full one stays put: min(INT32_MAX, INT32_MAX - 1) + 1 is
  // INT32_MAX again, so the sum cannot overflow.
  Game.FelinesKilledCount =
      Game.FelinesKilledCount < 0 ? 1 : std::min(Game.FelinesKilledCount, INT32_MAX - 1) + 1;
  const bool sensitive = GetPCAttribute(kPerception) > 15 || PCHasIntrinsic(kIntrinsicLucky) ||
                         PCHasIntrinsic(kIntrinsicFateSmiles) ||
                         Game.Identity.classIndex == kDruid ||
                         Game.Identity.classIndex == kBeastfighter;
  // The flag is set only together with the scene. A PC who is not sensitive leaves it at 0, and
  // the scene can still come with a later feline kill.
  if (Game.FelineCurseStruck == 0 && sensitive) {
    PrintMessage("Suddenly the cat's spirit rises from its lifeless body.");
    EndMessageLine();
    PrintMessage("Moaning pathetically, it plunges into the ground.");
    EndMessageLine();
    ForceMoreForNextMessage();
    PrintMessage("You hear a faint echoing roar filled with hate and sorrow!");
    EndMessageLine();
    Game.FelineCurseStruck = 1;
  }
  // One ring at most explodes per kill. With one on each hand the right goes first, and the left
  // waits for the next feline.
  if (ItemTypeAtBodyPart(7) == kRingOfTheMasterCat) {
    ExplodeCatRing(7, "right");
  } else if (ItemTypeAtBodyPart(8) == kRingOfTheMasterCat) {
    ExplodeCatRing(8, "left");
  }
}

// These changes come on top of what ChangeAlignmentForVictim has already done for the same victim.
void PunishVictimType(const Monster* m) {
  switch (m->type) {
    case kPriestMonster:
      if (GetMonsterAlignment(m) == GetPCAlignmentGroup()) {
        const int group = GetPCAlignmentGroup();
        int64_t& favor = Game.Misc.GodFavor[group];
        // The favor ends at -10000 or lower, however high it was: 25000 becomes -10000, while -500
        // becomes -10500.
        favor = std::min<int64_t>(favor - 10000, -10000);
        // Only the two opposed groups, 0 and 2, please each other's god; a PC of group 1 gains
        // nothing elsewhere. The reaction comes last so that it follows the new favor.
        if (group == 0) AddGodFavor(2, 1000);
        if (group == 2) AddGodFavor(0, 1000);
        GodReactsToPC();
      }
      break;
    case kWhiteUnicorn: ChangePCAlignment(-2000); break;
    case kBlackUnicorn: ChangePCAlignment(100); break;
    case kGreaterWhiteUnicorn: ChangePCAlignment(-4000); break;
    case kGreaterBlackUnicorn: ChangePCAlignment(1000); break;
    default: break;
  }
}

void CheckSlayingQuest(const Monster* m) {
  if (!IsSlayMonsterQuestActive() || SlayQuestTargetType() != m->type) return;
  const int quest = SlayQuestNumber();
  // An active quest without a number means the quest state contradicts itself, so the game stops
  // rather than completing a wrong quest.
  if (quest < 0) FatalError("Unknown slaying quest!");
  const std::string text = Format("slay %s", FormatMonsterIndefiniteName(nullptr, m->type).c_str());
  CompleteQuest(quest, text.c_str(), 0);
}

// What any other death settles: the ancient dwarf's terror daemon.
void HandleOrdinaryVictim(const Monster* m) {
  // The mark on the monster itself decides, not its type, so an unmarked monster killed during the
  // quest does not complete it.
  if (IsTerrorDaemonQuestActive() && (m->flags & kMonsterQuestTarget) != 0) {
    CompleteQuest(2, "slay the terror daemon", 200);
  }
}

bool IsZuduviz(const Monster* m) {
  return HasMonsterOwnName(m) && MonsterOwnName(m) == "Zuduviz";
}

// Whether the PC did the killing changes only the message; the guild passes to the PC either way.
void CrownHeadOfThievesGuild(const Monster* zuduviz, bool pc) {
  if (pc) {
    ForceMoreForNextMessage();
    PrintMessage("Killing %s makes you the new head of the thieves guild.",
                 GetMonsterDefiniteName(zuduviz).c_str());
    EndMessageLine();
    PrintMessage("Congratulations!");
  } else {
    PrintYouMessage(
        "suddenly feel that the time has come to be the new head of the thieves guild!");
  }
  Quests().ThievesGuildState = kThievesGuildHeadedByPC;
  if (GetPCAttribute(kPerception) > 15) {
    PrintYouMessage("sense the endless greed of the shopkeepers guild awakening.");
  }
}

// "s" unless the count is 1.

}  // namespace

// Each step reads the monster's record, so it must stay valid until the call returns.
void PCKilledMonster(Monster* monster) {
  if (monster == nullptr) FatalError("No monster worth any experience is available!");
  const int divisor = Divisor();
  // A monster killed unseen teaches the PC nothing about its hit points.
  if (CanPCSeeMonster(monster)) RecordMonsterHP(monster, monster->max_hit_points);
  // This must come before the barbarian check below, which relies on FirstKillType being set and
  // on this kill being in the type's count.
  RecordMonsterKill(monster);
  if ((monster->extra_flags & kExtraWorthNothing) == 0) {
    const int64_t experience = std::max<int64_t>(1, GetKillExperience(monster) / divisor);
    RecordMonsterKillExperience(monster, experience);
    GainPCExperience(experience);
    // The score is drawn from the monster's plain experience value, not from the kill experience
    // paid above, but shares the divisor and the minimum of 1.
    AddPCScoreExperience(std::max<int64_t>(1, MonsterExperienceValue(monster) / divisor));
  }
  DisturbHive(monster->type);
  int32_t& kills = Game.KillCountTable[Game.CurrentLevelRow][Game.CurrentLevelColumn];
  kills = kills < 0 ? 1 : std::min(kills, INT32_MAX - 1) + 1;
  ChangeAlignmentForVictim(monster);
  if (MonsterHasFlag(monster, kMonsterFlagFeline) != 0) PunishCatKill();
  PunishVictimType(monster);
  if (MonsterSpecialDefense(monster, kMonsterDefenseInnocent) != 0) {
    // Killing an innocent costs at least 500: a kill experience of 100 costs 500, one of 200 costs
    // 800. The sacrifice divisor does not soften this.
    ChangePCAlignment(-std::max<int64_t>(500, 4 * GetKillExperience(monster)));
  }
  CheckSlayingQuest(monster);
  if (monster->type == Game.FirstKillType &&
      IsBarbarianChallengeTarget(GetMonsterTypeKillCount(monster->type))) {
    PrintYouMessage("feel a little more courageous.");
  }
  if (IsBossMonster(monster)) MarkBossKilled(monster);
  HandleSpecialVictim(monster, 1);
}

void RecordMonsterKill(const Monster* monster) {
  // -1 means that nothing has been killed yet; afterwards the type stays fixed, as the barbarian
  // check needs.
  if (Game.FirstKillType == -1) Game.FirstKillType = monster->type;
  if (IsAlchemicalExplosionActive()) RunAchievementHook();
  CountMonsterTypeKill(monster->type);
  if (MonsterSpecialDefense(monster, kMonsterDefenseUnique) != 0 || IsBossMonster(monster)) {
    const std::string seen = Format("You killed %s.", GetMonsterDefiniteName(monster).c_str());
    // The sentence is built twice because names come out differently between these two calls. They
    // must stay paired, or later messages would get plain names too.
    BeginPlainMonsterNames();
    const std::string plain = Format("You killed %s.", GetMonsterDefiniteName(monster).c_str());
    EndPlainMonsterNames();
    RecordKillStatistic(seen, plain);
  }
  // Group 1 has a tally of its own, groups 2 and 6 share the second, and kills from other groups
  // end here.
  int slot = -1;
  if (monster->group == 1) slot = 0;
  if (monster->group == 2 || monster->group == 6) slot = 1;
  if (slot < 0) return;
  int32_t& count = Game.GroupKillCounts[slot];
  count = count < 0 ? 1 : std::min(count, INT32_MAX - 1) + 1;
  // The full kill experience is added, even for a sacrifice that paid the PC only a twentieth.
  Game.GroupKillExperience[slot] += GetKillExperience(monster);
  // The test is for equality, so the warning comes as the count reaches 20 and not again with each
  // further kill.
  if (slot == 1 && count == kColdWarningKills) {
    ForceMoreForNextMessage();
    Beep();
    PrintYouMessage(
        "suddenly sense that the freezing cold of the environment is getting even more hostile "
        "to you!");
    EndMessageLine();
  }
}

// Deaths are sorted by type first. Types without a case, and some special ones whose quest is not
// in the right state, still go to HandleOrdinaryVictim.
void HandleSpecialVictim(const Monster* monster, int by_player) {
  const bool pc = by_player != 0;
  QuestWords& q = Quests();
  switch (monster->type) {
    case kMadCarpenter:
      NoteMadCarpenterDeath();
      if (pc) ChangePCAlignment(50);
      break;
    case kBlackDruid:
      if (GetPCAlignmentGroup() == 2) ChangePCAlignment(250);
      if (GetPCAlignmentGroup() == 1) NeutralizePCAlignment(250);
      break;
    case kGreaterBlackUnicorn:
      if (q.UnicornQuestState == kUnicornBlackNotYetMet ||
          q.UnicornQuestState == kUnicornBlacksOffer) {
        q.UnicornQuestState = kUnicornBlackSlain;
      } else {
        HandleOrdinaryVictim(monster);
      }
      break;
    case kGreaterWhiteUnicorn:
      // The white unicorn's death completes the quest only while the black one's offer stands;
      // otherwise it is merely noted.
      if (q.UnicornQuestState == kUnicornBlacksOffer) {
        q.UnicornQuestState = kUnicornWhiteSlainForBlack;
        AnnounceQuestCompleted(13, "slay the greater white unicorn", 500);
      } else {
        q.UnicornQuestState = kUnicornWhiteSlainOtherwise;
      }
      break;
    case kMasterThief:
      // The type is not enough: only the master thief who bears this name hands over the guild.
      if (IsZuduviz(monster)) {
        CrownHeadOfThievesGuild(monster, pc);
      } else {
        HandleOrdinaryVictim(monster);
      }
      break;
    case kCrimeLord:
      // Once the sheriff has set his bounty, the PC's own kill is what he
      // pays for; a kill before his offer he learns of from the kill counts.
      if (pc && q.SheriffHotzenplotzState == kSheriffHotzenplotzAsked) {
        q.SheriffHotzenplotzState = kSheriffHotzenplotzKilledByPC;
      }
      ChangePCAlignment(pc ? 250 : 10);
      break;
    case kMadDoctor: ChangePCAlignment(pc ? 500 : 20); break;
    case kSheriff:
      // The crime lord's errand, once given, is done by the PC's own kill.
      if (pc && q.CrimeLordSheriffState == kCrimeLordSheriffAsked) {
        q.CrimeLordSheriffState = kCrimeLordSheriffKilledByPC;
      }
      ChangePCAlignment(pc ? -500 : -50);
      break;
    case kHealerMonster:
      // The crime lord's errand; he rewards only the PC's own deed.
      if (q.CrimeLordHealerState == kCrimeLordHealerAsked) {
        if (pc) q.CrimeLordHealerState = kCrimeLordHealerKilledByPC;
        AnnounceQuestCompleted(16, "slay the healer", pc ? 100 : 0);
      }
      ChangePCAlignment(pc ? -1000 : -200);
      break;
    case kChaosDiplomat:
    case kMummyLord:
    default: HandleOrdinaryVictim(monster); break;
  }
  // The role is tested after the switch, so it counts whatever the type is and in addition to that
  // type's own consequences.
  if (monster->special_role == 2) {
    AnnounceQuestCompleted(17, "slay the frost giant jarl", 3000);
    if (pc) ChangePCAlignment(400);
  }
}

void WriteKillCountLine() {
  const int kills = CountPCKills();
  if (kills > 0) {
    AddGameLogText("%d monster%s perished under %s attacks.\n", kills, Plural(kills),
                   PCPossessivePronoun().c_str());
  } else {
    AddGameLogText("%s did not manage to vanquish any monsters.\n",
                   PCSubjectPronounCapitalized().c_str());
  }
}

// Works in two passes: the first gathers the killed types in alphabetical order with their total,
// the second writes them. Without kills nothing is written, and each way out leaves the indent at
// 0.
void WriteKilledMonsterList(int compact_allowed) {
  std::vector<int> types;
  int64_t total = 0;
  // Here n is a place in the alphabetical order, not a type number, and must be translated before
  // the count is read.
  for (int n = 0; n < kMonsterKindCount; ++n) {
    const int type = GetAlphabeticalMonsterType(n);
    const int kills = GetMonsterTypeKillCount(type);
    if (kills < 1) continue;
    types.push_back(type);
    total += kills;
  }
  if (total == 0) {
    SetGameLogIndent(0);
    return;
  }
  const bool compact = compact_allowed != 0 && ConfigIsTrue("Compact_Kill_List");
  AddGameLogLine("");
  if (compact) SetGameLogIndent(2);
  // The total picks the grammar: 1 gives \"monster was\", 2 or more gives \"monsters were\".
  AddGameLogText("The following monster%s w%s vanquished:\n%s", Plural(total),
                 total == 1 ? "as" : "ere", compact ? "##" : "");
  for (size_t i = 0; i < types.size(); ++i) {
    const int type = types[i];
    const int kills = GetMonsterTypeKillCount(type);
    const std::string name = kills == 1 ? GetMonsterTypeName(type) : GetMonsterTypePlural(type);
    if (compact) {
      // Compact entries run on in one paragraph, parted by commas; only the last one ends the
      // line.
      AddGameLogText("%d#%s%s", kills, name.c_str(), i + 1 < types.size() ? ", " : "\n");
    } else {
      AddGameLogText("\x01%7d %s\x01\n", kills, name.c_str());
    }
  }
  AddGameLogText("\n");
  if (CountKilledBosses() > 0) {
    AddGameLogLine("");
    for (int n = 0; n < CountKilledBosses(); ++n) {
      const BossMonsterDefinition* boss = GetKilledBoss(n);
      if (boss == nullptr) continue;
      AddGameLogText("Dispatched the legendary %s %s.\n", GetMonsterTypeName(boss->type).c_str(),
                     std::string(boss->name).c_str());
    }
    AddGameLogText("\n");
  }
  SetGameLogIndent(0);
}

void WriteKilledMonstersSection() {
  const std::string dashes(76, '-');
  AddGameLogLine(dashes);
  AddGameLogLine("                               Killed Monsters");
  AddGameLogLine(dashes);
  AddGameLogLine("");
  WriteKillCountLine();
  WriteKilledMonsterList(1);
  AddGameLogLine("");
}

// The game log's text serves as the page: it is cleared, filled, shown and cleared again, so the
// list does not linger there.
void ShowKilledMonsters() {
  ClearGameLog(1);
  const int kills = CountPCKills();
  if (kills > 0) {
    AddGameLogText("%d monster%s perished under your attacks.\n", kills, Plural(kills));
  } else {
    AddGameLogText("You did not manage to vanquish any monsters.\n");
  }
  // The 0 forces one line per type, whatever the configuration says about compact lists.
  WriteKilledMonsterList(0);
  ShowGameLog(nullptr, "Killed Monsters", 1, 1, 0, 0);
  ClearGameLog(0);
  RedrawGameScreen();
}

}  // namespace varn
