/*
 * Holds the quest talks of the ice queen, the chaos diplomat, the dwarven artificer and the karmic
 * wyrm. A talk reads the speaker's state from Quests(), says the matching lines and moves the
 * state on when a task is given or a reward is paid. NoteColdAndChaosQuestDeath is the other half:
 * a kill advances the queen's state or sets a slain flag for the artificer, and completes the
 * registered quest if that task was open. The queen's and the diplomat's quests are crossed, since
 * each of them asks for the other's end. Paying a reward also changes the state, which keeps it
 * from being paid again.
 */
#include "town/cold_and_chaos_dialogues.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "character/alignment.h"
#include "character/attributes.h"
#include "character/chaos_powers.h"
#include "core/text.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/game_accessors.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "character/status.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/windows.h"
#include "data/quest_table.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "state/item_record.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_speech.h"
#include "state/game_state.h"
#include "town/dialogue.h"
#include "town/magic_statues.h"
#include "town/quests.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/view.h"

namespace varn {

namespace {

// The frost giant jarl Haggar carries this role mark.
constexpr int kJarlRole = 2;


// The karmic wyrm's heap of random items.
constexpr int kWyrmHeapSize = 50;

// Quest numbers.
constexpr int kSlayJarlQuest = 14;  // the queen's first request passes the diplomat's id
// Used as an index into QuestTable by CompleteRegisteredQuest as well as for the announcements, so
// number and table row have to agree.
constexpr int kSlayChaosDiplomatQuest = 14;
constexpr int kSlayCrimeLordQuest = 15;
constexpr int kKarmicWyrmQuest = 24;
constexpr int kSlayVillageDruidQuest = 31;
constexpr int kSlaySeraphimQuest = 32;
constexpr int kSlayAncientDwarfQuest = 34;

// IceQueenQuestState.
constexpr int kQueenNotMet = 0;
// The numeric order matters: Haggar's death sets kHaggarDead from any lower value, so a state that
// comes before his death must stay below it.
constexpr int kHuntingHaggar = 1;
// The two cave states change the queen's reminder and nothing else in her talk.
constexpr int kInHaggarsCaves = 2;
constexpr int kDeepInHaggarsCaves = 3;
constexpr int kHaggarDead = 4;
constexpr int kRemoveDiplomat = 5;
constexpr int kSlayCrimeLord = 6;
constexpr int kCrimeLordDead = 7;
constexpr int kQueenDone = 8;

// ChaosDiplomatQuestState.
constexpr int kDiplomatNotMet = 0;
// The queen reads this value too: while it is set she gives her warning about the diplomat.
constexpr int kSlayIceQueen = 1;
constexpr int kDiplomatRewarded = 2;

// ArtificerQuestState.
enum ArtificerStage {
  // A task stage waits for a death, and a rewarded stage is where the next talk offers the next
  // task. The values are what ArtificerQuestState holds, so a stage inserted in the middle would
  // change the meaning of the later numbers.
  kArtificerNotMet,
  kSlayDruid,
  kArtificerDruidRewarded,
  kSlayAncientDwarf,
  kAncientDwarfRewarded,
  kSlaySeraphim,
  kArtificerDone
};
// His last task waits for a PC above this level.
constexpr int kArtificerChampionLevel = 29;

// KarmicWyrmQuestState.
constexpr int kWyrmNotAsked = 0;
// Refusing the task leaves the state at kWyrmNotAsked, so there is no value for a refusal.
constexpr int kWyrmTaskTaken = 1;
constexpr int kWyrmDone = 2;

// What the diplomat's reward does to the PC's soul.
constexpr int64_t kDiplomatAlignmentLoss = -1000;
constexpr int64_t kDiplomatCorruption = 1000;
constexpr int64_t kDiplomatChaosFavour = 500;

// A line said with the speaker's cry verb; the text is never a format.

bool IsGone(int kind) { return HasDied(kind) || HasPCKilled(kind); }

// Ownership passes to the item list. A null item is dropped silently, so callers may hand over the
// result of a creation without testing it.
void PutOnPCSquare(std::unique_ptr<Item> item) {
  if (item != nullptr) AddItemAt(PCX(), PCY(), std::move(item));
}

void GiveReward(int kind) { PutOnPCSquare(CreateRewardItem(kind)); }

// A weapon or armour of the diplomat's master: its own name and the affixes
// chosen for it, none drawn at random.
void GiveNamedItem(int kind, const char* name, int prefix, int suffix) {
  std::unique_ptr<Item> item = CreateItemWithAffixes(kind, prefix, suffix, true);
  if (item == nullptr) return;
  // The name is cut to the size of the field and is terminated in any case.
  std::snprintf(item->christened_name, sizeof item->christened_name, "%s", name);
  PutOnPCSquare(std::move(item));
}

// A quest of the registry completed with its own words and award.
void CompleteRegisteredQuest(int quest) {
  // The number must be a valid row of QuestTable; it is not checked here.
  AnnounceQuestCompleted(quest, QuestTable[quest].phrase, QuestTable[quest].experience);
}

// The monster leaves the level for good; it must not be touched afterwards.
void RemoveFromMap(Monster* monster) {
  // The coordinates are copied first because the monster may not be read after the deletion, and
  // the square is drawn last so that it shows without the monster.
  const int x = monster->x;
  const int y = monster->y;
  DeleteMonsterAt(x, y);
  DrawSquare(x, y);
}

// ---- Ice queen --------------------------------------------------------------------

void WarnOfTheDiplomat(const Monster* queen) {
  Say(queen, "Oh, you talked to the Chaos wormling?");
  PrintMessage("%s smirks at you.", C(GetMonsterSubjectName(queen)));
  EndMessageLine();
  Say(queen, "Well, hopefully you do not feel tempted to follow his stupid suggestions...");
  Say(queen, "That wouldn't be good for you.");
  // Makes the warning a single event. The flag also counts as having met her, so her next greeting
  // says "Welcome back" even if no other state has changed.
  Quests().IceQueenWarnedOfDiplomat = 1;
}

void AskForHaggar(const Monster* queen) {
  Say(queen,
      "Do you want to help my in my war against Chaos?\n\nChaos has ensorcelled a frost giant "
      "jarl called 'Haggar'.");
  Say(queen,
      "His domain lies to the north-west.\n\nThat brute now is trying to wrest control from me.");
  Say(queen,
      "He weakens my forces and that in turn strengthens Chaos.\n\nSeek him out and slay him. I "
      "will reward you handsomely!");
  Quests().IceQueenQuestState = kHuntingHaggar;
  AnnounceNewQuest(kSlayJarlQuest);
}

// Pays for Haggar and leads straight into the next request. Both branches at the end move the
// state away from kHaggarDead; without that the reward would be paid at each talk.
void RewardHaggarsEnd(Monster* queen) {
  Say(queen, "Haggar is dead?\n\nVery well.\n\nI am indebted to you.\n\nTake this as a reward.");
  EndMessageLine();
  if (CanPCSeeMonster(queen)) {
    PrintMessage("%s gestures at you.", C(GetMonsterSubjectName(queen)));
    EndMessageLine();
  }
  PrintYouMessage("feel blessed in a very special way.");
  EndMessageLine();
  if (PCSeesOwnSquare()) {
    PrintMessage("Additionally some items appear in front of you.");
  } else {
    PrintYouMessage("sense something in front of you.");
  }
  AddPCIntrinsics(kFireResistance);
  // Between 100 and 10000, on average 5050.
  AddPCBlessing(RollDice("100d100"));
  for (int n = 0; n < 4; ++n) GiveReward(kPotionOfCureCorruption);
  EndMessageLine();
  // A diplomat who is already dead cannot be asked for. That task is skipped together with its
  // attribute reward, and the talk goes on to the crime lord.
  if (!HasDied(kChaosDiplomat)) {
    Say(queen,
        "Now you could do me another favor.\n\nGet rid of that chaotic wormling in my parlor. "
        "That 'diplomat'.");
    Quests().IceQueenQuestState = kRemoveDiplomat;
  } else {
    AskIceQueenFavour(queen);
  }
}

// The state is not set here: AskIceQueenFavour does it in both of its branches. That call has to
// stay, or the attributes would rise again at the next talk.
void RewardTheDiplomatsEnd(Monster* queen) {
  Say(queen,
      "He's gone to his master?\n\nExcellent! The stink was reviling.\n\nFeel the strength of my "
      "might - it should help you on your way!");
  if (CanPCSeeMonster(queen)) {
    PrintMessage("%s gestures at you. Power flows through your veins!",
                 C(GetMonsterSubjectName(queen)));
  } else {
    PrintYouMessage("feel strengthened.");
  }
  ChangePCAttribute(kStrength, 2);
  ChangePCAttribute(kWillpower, 2);
  ChangePCAttribute(kToughness, 2);
  AskIceQueenFavour(queen);
}

// Ends the queen's chain. The state is set outside the test for the amulet, so the quest closes
// even if no amulet could be created.
void RewardHotzenplotzsEnd(const Monster* queen) {
  Say(queen,
      "Ah, Hotzenplotz has paid for his crimes?\n\nVery well!\n\nTake this small trinket as a "
      "sign of my gratitude.");
  std::unique_ptr<Item> amulet = CreateItem(kAmuletOfOrder);
  if (amulet != nullptr) {
    amulet->status = kBlessedStatus;
    if (PCSeesOwnSquare()) {
      const std::string name = ItemName(amulet.get());
      PrintMessage("%s drops %s %s in front of you.", C(GetMonsterSubjectName(queen)),
                   C(ItemArticle(amulet.get())), C(name));
    } else {
      PrintYouMessage("hear a clinking sound.");
    }
    // The move empties the pointer, so the name and article have to be taken from the amulet
    // before this line.
    PutOnPCSquare(std::move(amulet));
  }
  Quests().IceQueenQuestState = kQueenDone;
}

// ---- Chaos diplomat ---------------------------------------------------------------

void AskForTheQueensDeath(const Monster* diplomat) {
  // The alignment group changes the words only; the task and the state that follows are the same
  // for everyone.
  switch (GetPCAlignmentGroup()) {
    case kChaoticGroup:
      Say(diplomat,
          "WeLcOmE bRoThEr!\n\nRuZaZ zIzOzO wAnTs Us To SlAy ThE iCe BiTcH!\n\nsHe HaS fRoZeN mE "
          "iN tHiS sPoT!\n\nfInD hEr AnD tHeN...");
      break;
    case kLawfulGroup:
      Say(diplomat, "ThY sMeLl InSuLtS mY nOsE!\n\nbUt I wIlL gIvE yOu A cHaNcE fOr ReDeMpTiOn!");
      break;
    default:
      Say(diplomat,
          "WeLcOmE, hErO!\n\naN eViL hAg HaS iMpRiSoNeD mE hErE!\n\nhEr DeAtH wIlL fReE mE fRoM "
          "hEr EvIl SpElL!\n\npLeAsE hElP mE!");
      break;
  }
  Say(diplomat, "KiLl ThE iCe QuEeN aNd Ye ShAlL bE rEwArDeD bY mY mAsTeR!");
  Quests().ChaosDiplomatQuestState = kSlayIceQueen;
}

// The order matters: the messages need the diplomat's name and visibility, so they come before he
// is removed, and nothing after the removal touches him. The items are laid down last, on the PC's
// own square.
void RewardTheQueensDeath(Monster* diplomat) {
  Say(diplomat, "YoU sLaUgHtErEd ThE bItCh?\n\nI hOpE sHe SuFfErEd!\n\nBlEsSeD bE tHeE!");
  if (CanPCSeeMonster(diplomat)) {
    PrintMessage("%s gestures at the ground before you and items materialize!",
                 C(GetMonsterSubjectName(diplomat)));
    EndMessageLine();
    PrintMessage("With cackling laughter %s dissolves into purple smoke!",
                 C(GetMonsterDefiniteName(diplomat)));
  } else {
    PrintYouMessage("hear some vile mumbling followed by a clanking sound. Then silence reigns...");
  }
  RemoveFromMap(diplomat);
  ChangePCAlignment(kDiplomatAlignmentLoss);
  AddCorruptionPoints(kDiplomatCorruption);
  // The group is read after the alignment loss, so a PC whom the loss has just pushed into chaos
  // receives the favour too.
  if (GetPCAlignmentGroup() == kChaoticGroup) AddPCGodFavor(kDiplomatChaosFavour);
  GiveReward(kFireproofBlanket);
  GiveReward(kPotionOfExtraHealing);
  for (int n = 0; n < 3; ++n) GiveReward(kPotionOfExchange);
  GiveReward(kCloakOfDefense);
  GiveReward(kAdamantiumBoots);
  // The two numbers are the prefix and the suffix handed to CreateItemWithAffixes, in that order.
  GiveNamedItem(kEterniumScimitar, "Spite", 20, 1);
  GiveNamedItem(kEterniumScimitar, "Terror", 17, 14);
  GiveNamedItem(kAdamantiumChainMail, "Wormskin", 62, 27);
  Quests().ChaosDiplomatQuestState = kDiplomatRewarded;
}

// ---- Dwarven artificer ------------------------------------------------------------

void SayDruidTask(const Monster* artificer) {
  // Kept apart because the same words serve as the first request and as the reminder.
  Say(artificer, "ExTeRmInAtE tHe ViLlAgE dRuId In VeZaVoZ aNd CoMe BaCk To Me.");
}

void SayAncientDwarfTask(const Monster* artificer) {
  Say(artificer,
      "SlAy ThE aNcIeNt DwArF iN dA dWaRvEn ViLlAgE aNd ReTuRn HeRe!\n\nYe WoN't Be SoRrY fEr "
      "DoInG tHaT!");
}

// Serves both the PC who slew the druid before being asked and the one who did it on request; only
// the praise differs. The stage it sets makes the next talk offer the ancient dwarf's task.
void GiveDruidReward(const Monster* artificer, const char* praise) {
  Say(artificer, praise);
  Say(artificer, "TaKe DiS rEwArD!");
  GiveReward(kShieldOfRawSteel);
  Quests().ArtificerQuestState = kArtificerDruidRewarded;
}

void GiveAncientDwarfReward(const Monster* artificer, const char* praise) {
  Say(artificer, praise);
  Say(artificer, "HeRe'S yEr ReWaRd.");
  GiveReward(kAmuletOfRawSteel);
  Quests().ArtificerQuestState = kAncientDwarfRewarded;
}

void AskForTheSeraphim(const Monster* artificer) {
  // Level 29 is still put off and level 30 gets the task. The stage does not change when he is put
  // off, so the PC can simply ask again later.
  if (Game.Vitals.level <= kArtificerChampionLevel) {
    Say(artificer, "Be PaTiEnT. In ThE nEaR fUtUrE mOrE wIlL hAvE tO bE dOnE.");
    return;
  }
  Say(artificer, "aH, yE fInAlLy SeEm StRoNg EnOuGh!");
  Say(artificer, "A mIgHtY wArRiOr Of OrDeR iS gAtHeRiNg An ArMy To OpPoSe OuR iNvAsIoN.");
  Say(artificer,
      "hE hAs OpEnEd A gAtEwAy To HiS dOmAiN vErY cLoSe To OuR cHaOs TeMpLe Of ElEmEnTaL aIr.");
  Say(artificer, "FiNd ThIs BeInG aNd SlAy It.");
  Say(artificer, "It Is CaLlEd A sErApHiM...");
  Quests().ArtificerQuestState = kSlaySeraphim;
  AnnounceNewQuest(kSlaySeraphimQuest);
}

// The registered quest is not completed here, because that happened when the seraphim died. This
// step hands over the mail and closes the chain.
void RewardTheSeraphimsEnd(const Monster* artificer) {
  std::unique_ptr<Item> mail = CreateItem(kChainMailOfRawSteel);
  Say(artificer,
      "Ah, ThAt DaMnAbLe GlOw BaLl HaS bEeN eXtInGuIsHeD!\n\naMaZiNg! TaKe DiS aS a ToKeN oF "
      "aPpReCiAtIoN!");
  PrintMessage("%s drops something at your feet!", C(GetMonsterSubjectName(artificer)));
  PutOnPCSquare(std::move(mail));
  Quests().ArtificerQuestState = kArtificerDone;
}

// ---- Ancient karmic wyrm ----------------------------------------------------------

void SayMeditation(const Monster* wyrm) {
  Say(wyrm, "Please allow me to meditate on more important affairs than the mortal world...");
  Say(wyrm, "...and now go, tiny mortal!");
}

void OfferTheWyrmsTask(const Monster* wyrm) {
  // He talks business only while the PC stands on the second stairs down, the stairway his words
  // point at. Elsewhere the state is left alone and the offer stays open.
  if (GetFeature(PCX(), PCY()) != kFeatureStairsDownSecond) {
    Say(wyrm, "Stand on the stairs... then we'll talk.");
    return;
  }
  // Chooses the opening words only; the task can be taken in both cases.
  if (Game.Misc.ChaosIncursionStopped != 0) {
    Say(wyrm, "Do you want to do me a great personal favor, tiny mortal?");
  } else {
    Say(wyrm,
        "You look as if you are busy right now.\n\nMaybe you want to finish the more important "
        "business first.\n\nOr do you really want to do something extremely difficult right "
        "now?");
  }
  // The anchor has to be set before the question is asked. A refusal returns before the state
  // changes, so he will offer the task again.
  SetDialogAnchor(wyrm->x, wyrm->y);
  if (!AskDoYouWant("agree", 0)) return;
  Say(wyrm,
      "This stairway here leads to the lair of an old enemy of mine.\n\nAlone he wouldn't be a "
      "danger, but his children are too many...\n\nI have heard about your reputation and you "
      "might be the right person to do it.\n\nEnter the lair and try to slay my mortal enemy.");
  Say(wyrm,
      "Recognizing him won't be difficult.\n\nIf you succeed I will honor you greatly and reward "
      "you.\n\nIf you fail...\n\n...well... hopefully you by then have softened up his defenses "
      "so that I can finish him.\n\n\n\nNow go!");
  Say(wyrm, "*IMMEDIATELY!*");
  Quests().KarmicWyrmQuestState = kWyrmTaskTaken;
  AnnounceNewQuest(kKarmicWyrmQuest);
}

void RewardTheEnemysEnd(const Monster* wyrm) {
  Say(wyrm, "Very well done.\n\nYou indeed are powerful.\n\nYe shall be rewarded!");
  PrintMessage("%s drops a huge heap of items in front of you.", C(GetMonsterSubjectName(wyrm)));
  // Fifty random items and then the dagger go down one by one on the PC's square; a null from the
  // creation is skipped by PutOnPCSquare.
  for (int n = 0; n < kWyrmHeapSize; ++n) PutOnPCSquare(CreateRandomItem());
  GiveReward(kBlackRuneCoveredDagger);
  Quests().KarmicWyrmQuestState = kWyrmDone;
  // This quest is completed at the talk, not at the kill as with the others here:
  // NoteColdAndChaosQuestDeath has no case for the wyrm's enemy.
  CompleteRegisteredQuest(kKarmicWyrmQuest);
}

}  // namespace

// Two refusals come first, for a queen unwilling to talk and for a chaotic PC. Both return before
// any state is touched, so a reward that is due waits until the PC can talk to her again.
void TalkToIceQueen(Monster* queen) {
  if (!IsMonsterWillingToTalk(queen)) {
    Say(queen, "You now will feel how cold Death actually is!");
    return;
  }
  if (GetPCAlignmentGroup() == kChaoticGroup) {
    Say(queen, "Repent your ways, puny Chaos wormling, and then come back.");
    return;
  }
  QuestWords& q = Quests();
  // Worked out before WarnOfTheDiplomat can set its flag, so the first meeting is greeted without
  // "back" even when the warning follows at once.
  const bool met = q.IceQueenWarnedOfDiplomat != 0 || q.IceQueenQuestState != kQueenNotMet;
  MonsterSaysQuoted(queen, "Welcome%s, mortal!", met ? " back" : "");
  EndMessageLine();
  // The warning does not replace the normal talk: the switch below still runs, so a first visit
  // can bring both the warning and the request for Haggar.
  if (q.IceQueenWarnedOfDiplomat == 0 && q.ChaosDiplomatQuestState == kSlayIceQueen) {
    WarnOfTheDiplomat(queen);
  }
  switch (q.IceQueenQuestState) {
    case kQueenNotMet: AskForHaggar(queen); break;
    case kHuntingHaggar:
      Say(queen,
          "Go and seek out Haggar, the frost giant jarl.\n\nSlay him.\n\nHis domain lies to the "
          "west.");
      break;
    case kInHaggarsCaves:
      Say(queen,
          "You are on the right way.\n\nEnter the caves to the west and slay Haggar, the frost "
          "giant jarl.");
      break;
    case kDeepInHaggarsCaves:
      Say(queen,
          "You are on the right way.\n\nContinue to explore the caves to the west and slay "
          "Haggar, the frost giant jarl.");
      break;
    case kHaggarDead: RewardHaggarsEnd(queen); break;
    case kRemoveDiplomat:
      // The diplomat's death does not change this state, so it is looked up at the talk, and the
      // reward is paid here.
      if (!HasDied(kChaosDiplomat)) {
        Say(queen, "Get rid of that chaotic wormling in my parlor. That 'diplomat'.");
      } else {
        RewardTheDiplomatsEnd(queen);
      }
      break;
    case kSlayCrimeLord:
      Say(queen,
          "The crime lord still lives, my dear!\n\nDo you not feel up to this little favor?");
      break;
    case kCrimeLordDead: RewardHotzenplotzsEnd(queen); break;
    // Covers kQueenDone and values of no meaning. One talk in twenty, on average, begins with the
    // sigh.
    default:
      if (Random(20) == 0) {
        PrintMessage("%s sighs deeply.", C(GetMonsterSubjectName(queen)));
        EndMessageLine();
        Say(queen, "I wish my husband were still alive.");
      }
      Say(queen, "There will be more for you to do... come back at a later point.");
      break;
  }
}

// Moves the queen's state on in either case. If the crime lord is already dead, her chain ends at
// once without a task, and therefore without the amulet.
void AskIceQueenFavour(Monster* queen) {
  QuestWords& q = Quests();
  if (HasDied(kCrimeLord)) {
    q.IceQueenQuestState = kQueenDone;
    return;
  }
  q.IceQueenQuestState = kSlayCrimeLord;
  EndMessageLine();
  Say(queen, "Now that we are at it you could do me another minor favor...");
  EndMessageLine();
  Say(queen, "Kill Hotzenplotz, the crime lord. Will you, my dear?");
  AnnounceNewQuest(kSlayCrimeLordQuest);
}

void TalkToChaosDiplomat(Monster* diplomat) {
  if (!IsMonsterFriendly(diplomat)) {
    Say(diplomat, "TiMe FoR dIpLoMaCy Is OvEr -- FeEl ThE wRaTh Of My MaStEr!");
    return;
  }
  switch (Quests().ChaosDiplomatQuestState) {
    case kDiplomatNotMet: AskForTheQueensDeath(diplomat); break;
    case kSlayIceQueen:
      if (!HasDied(kIceQueen)) {
        Say(diplomat, "ThE iCe BiTcH sTiLl LiVeS?!? cHaNgE tHaT!");
      } else {
        RewardTheQueensDeath(diplomat);
      }
      break;
    // After his reward, or with a value of no meaning, he says nothing.
    default: break;
  }
}

// The druid and the ancient dwarf may have been slain before he asks for them, so those tasks test
// the slain flag right after the request. If it is set, the reward follows in the same talk and
// the waiting stage is skipped.
void TalkToDwarvenArtificer(Monster* artificer) {
  const QuestWords& q = Quests();
  switch (q.ArtificerQuestState) {
    case kArtificerNotMet:
      Say(artificer,
          "I aM iMpReSsEd By YoUr DiSpLaY oF sKiLl AnD vAlOr!\n\nPrOvE yOuR pRoWeSs To Me AnD i "
          "WiLl ReWaRd Ye.");
      EndMessageLine();
      SayDruidTask(artificer);
      AnnounceNewQuest(kSlayVillageDruidQuest);
      if (q.VillageDruidSlain != 0) {
        GiveDruidReward(artificer, "HeY, yE aLrEaDy DiD tHaT!");
      } else {
        Quests().ArtificerQuestState = kSlayDruid;
      }
      break;
    case kSlayDruid:
      if (q.VillageDruidSlain != 0) {
        GiveDruidReward(artificer, "CoNgRaTuLaTiOnS!");
      } else {
        SayDruidTask(artificer);
      }
      break;
    case kArtificerDruidRewarded:
      Say(artificer, "Me HaS aNoThEr TaSk FoR tHeE!");
      EndMessageLine();
      SayAncientDwarfTask(artificer);
      AnnounceNewQuest(kSlayAncientDwarfQuest);
      if (q.AncientDwarfSlain != 0) {
        GiveAncientDwarfReward(artificer, "GrEaT! YoU aRe FaStEr ThAn I wOuLd ExPeCt!");
      } else {
        Quests().ArtificerQuestState = kSlayAncientDwarf;
      }
      break;
    case kSlayAncientDwarf:
      if (q.AncientDwarfSlain != 0) {
        GiveAncientDwarfReward(artificer, "WeLl DoNe.");
      } else {
        SayAncientDwarfTask(artificer);
      }
      break;
    case kAncientDwarfRewarded: AskForTheSeraphim(artificer); break;
    case kSlaySeraphim:
      // The seraphim has no slain flag of its own; the general record of deaths and of the PC's
      // kills is asked instead.
      if (IsGone(kSeraphimOfOrder)) {
        RewardTheSeraphimsEnd(artificer);
      } else {
        Say(artificer,
            "ThErE iS a PoWeRfUl ChAmPiOn Of OrDeR mAsSiNg HiS fOrCeS cLoSe To OuR wInDy "
            "TeMpLe!");
        Say(artificer,
            "FiNd HiM aNd SlAy HiM!\n\ntHiS sHoUlDn'T bE tOo ChAlLeNgInG fOr OnE oF yOuR "
            "sTaNdInG!");
      }
      break;
    case kArtificerDone:
      Say(artificer, "Ye HaSt SeRvEd Me WeLl! NoW dIsSoLvE iN pEaCe!\n\nOr PiEcEs... *ChUcKlE*");
      break;
    default: break;  // a value of no meaning
  }
}

void TalkToKarmicWyrm(Monster* wyrm) {
  // A reference into the quest record, so an assignment below changes the stored state directly.
  // The helpers write to the same field through Quests().
  int8_t& state = Quests().KarmicWyrmQuestState;
  switch (state) {
    case kWyrmNotAsked:
      // An enemy who is gone before the wyrm has asked ends the quest without task or reward.
      if (IsGone(kAncientBlueWyrm)) {
        state = kWyrmDone;
        SayMeditation(wyrm);
      } else {
        OfferTheWyrmsTask(wyrm);
      }
      break;
    case kWyrmTaskTaken:
      if (!IsGone(kAncientBlueWyrm)) {
        Say(wyrm, "*DO YOUR JOB!*");
        Say(wyrm, "*NOW!*");
      } else {
        RewardTheEnemysEnd(wyrm);
      }
      break;
    case kWyrmDone: SayMeditation(wyrm); break;
    default: break;  // a value of no meaning
  }
}

// To be called for a monster that has died, while its type and role can still be read. Deaths that
// matter to none of these quests pass through without effect.
void NoteColdAndChaosQuestDeath(const Monster* monster) {
  QuestWords& q = Quests();
  switch (monster->type) {
    case kFrostGiantJarl:
      // Haggar's death moves the queen's quest on from wherever it stood
      // before; a later state is never moved back.
      if (monster->special_role == kJarlRole && q.IceQueenQuestState < kHaggarDead) {
        q.IceQueenQuestState = kHaggarDead;
      }
      break;
    case kChaosDiplomat:
      // The queen's state stays at kRemoveDiplomat, which is where her next talk finds him dead
      // and pays.
      if (q.IceQueenQuestState == kRemoveDiplomat) CompleteRegisteredQuest(kSlayChaosDiplomatQuest);
      break;
    case kCrimeLord:
      // A crime lord killed before she asks changes nothing here; AskIceQueenFavour notices his
      // death when it gets that far.
      if (q.IceQueenQuestState == kSlayCrimeLord) {
        q.IceQueenQuestState = kCrimeLordDead;
        CompleteRegisteredQuest(kSlayCrimeLordQuest);
      }
      break;
    case kDruidMonster:
      // Set whether or not the task was given, so the artificer can reward an earlier kill. The
      // quest is completed here only if the task was open.
      q.VillageDruidSlain = 1;
      if (q.ArtificerQuestState == kSlayDruid) CompleteRegisteredQuest(kSlayVillageDruidQuest);
      break;
    case kAncientDwarf:
      q.AncientDwarfSlain = 1;
      if (q.ArtificerQuestState == kSlayAncientDwarf)
        CompleteRegisteredQuest(kSlayAncientDwarfQuest);
      break;
    case kSeraphimOfOrder:
      // The stage does not move on here; the artificer does that when he hands over the reward.
      if (q.ArtificerQuestState == kSlaySeraphim) CompleteRegisteredQuest(kSlaySeraphimQuest);
      break;
    default: break;
  }
}

}  // namespace varn
