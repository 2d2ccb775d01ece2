/*
 * Runs the talks with the wilderness folk. What the unicorns, the dragons and the fool say depends
 * on the quest record, and some of these talks write to it, so that the next one goes on from
 * there; the frog's outcome rests on the PC's answer and a roll. Both unicorns read and move on
 * one shared state, UnicornQuestState. Sending Blup home sets the flag and the countdown by which
 * his mother's answers are chosen. Gifts are laid on the PC's square, and a monster that leaves
 * the map is removed only after its last line.
 */
#include "town/wilderness_dialogues.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "character/alignment.h"
#include "character/attributes.h"
#include "character/chaos_powers.h"
#include "data/item_kinds.h"
#include "core/colors.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "character/player_character.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/wilderness_dialogue_lines.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "state/item_record.h"
#include "monsters/monster.h"
#include "monsters/monster_arrivals.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_speech.h"
#include "records/achievements.h"
#include "state/game_state.h"
#include "state/quest_record.h"
#include "town/fortunes.h"
#include "town/npc_trade.h"
#include "town/quests.h"
#include "world/view.h"

namespace varn {

namespace {

// Item kinds of the gifts.
constexpr int kPrinceGoldPiles = 6;


// Quest numbers.
constexpr int kSlayBlackUnicornQuest = 18;
constexpr int kSlayWhiteUnicornQuest = 13;

// What the white unicorn's cleansing takes away: every corruption point.
constexpr int64_t kWholeCorruption = 1'000'000;

// The marks a monster gets when it turns on the PC for good.
constexpr uint32_t kMonsterTurnedOnPC = 0x200400;

// The mother's reward waits for a PC above this level.
constexpr int kDragonRewardLevel = 35;

// The fool's count is a 16-bit word; from the fourth talk on every talk
// is alike, so it stops at its top.
constexpr int32_t kFoolTalkCountTop = 32767;

void PutOnPCSquare(std::unique_ptr<Item> item) {
  if (item != nullptr) AddItemAt(Game.Vitals.x, Game.Vitals.y, std::move(item));
}

// A gift of the kind; a status of -1 keeps the one it was made with.
void GiveReward(int kind, int status = -1, int64_t pieces = 0) {
  std::unique_ptr<Item> item = CreateRewardItem(kind);
  if (item == nullptr) return;
  // Zero counts as a status to set, so only a negative one means unchanged, while for pieces zero
  // already means unchanged.
  if (status >= 0) item->status = status;
  if (pieces > 0) item->pieces = pieces;
  PutOnPCSquare(std::move(item));
}

// A yes-or-no question of the speaker, in the box titled with its name and
// sound verb.
bool AskYesOrNo(const Monster* speaker, const char* question) {
  SetDialogAnchor(speaker->x, speaker->y);
  // The question goes in as an argument for %s, so a percent sign in it is not read as a format.
  // Whatever is not Y counts as a refusal.
  const char answer = AskQuestion("YN", 'N', C(SpeakerMenuTitle(speaker)),
                                  "\"%s\"\n\n    [Y] Yes\n    [N] No\n\nYour choice [YN, N = "
                                  "Default]:",
                                  question);
  return answer == 'Y';
}

// The monster leaves the level for good; it must not be touched afterwards.
void RemoveFromMap(Monster* monster) {
  // The position is copied out first: after DeleteMonsterAt the pointer may no longer be read, yet
  // the emptied square still needs redrawing.
  const int x = monster->x;
  const int y = monster->y;
  DeleteMonsterAt(x, y);
  DrawSquare(x, y);
}

// ---- Greater white unicorn -------------------------------------------------------

void AskForTheWhitesHelp(Monster* unicorn) {
  // A refusal returns before the state is changed, so the unicorn asks the same question again at
  // the next talk.
  if (!AskYesOrNo(unicorn, "Greetings!\n\n Dost ye want to help me?")) {
    Say(unicorn, "Then leave!");
    return;
  }
  Say(unicorn,
      "The forces of Chaos have stolen a part of my life essence and forged it into a being of "
      "utter darkness mirroring my good side.\n\nTo retrieve my full powers I need to regain "
      "that life essence.\n\nThe being formed is a greater black unicorn and it must be killed "
      "so that the life essence is free once more.\n\nSeek out da black unicorn in da corrupted "
      "glade to the east and slay it.\n\nPrepare very well since that being is extremely "
      "powerful!");
  Quests().UnicornQuestState = kUnicornAskedByWhite;
  AnnounceNewQuest(kSlayBlackUnicornQuest);
}

void ThankForTheBlacksEnd(Monster* unicorn) {
  Say(unicorn,
      "Very well. Ye freed the imprisoned part of my life essence.\n\nNow I am a complete being "
      "once more and will use my full powers to stop the forces of Chaos.");
  AnnounceQuestCompleted(kSlayBlackUnicornQuest, "slay the greater black unicorn", 3000);
  if (Game.Misc.ChaosIncursionStopped != 0) {
    Say(unicorn, "Once I will be able to remove all corruption that has been inflicted upon you.");
  } else {
    Say(unicorn,
        "I won't be able to do that alone but together we shall triumph!\n\nYe shall be rewarded "
        "for your valor, too.\n\nI will be able to heal ye from all corruption you might incur "
        "on your quest.");
  }
  EndMessageLine();
  Say(unicorn,
      "Seek my out if ye are in need of this help.\n\nBut be careful. I'll be able to do this but "
      "once!");
  // Leaving kUnicornBlackSlain keeps the thanks and the completed quest from being given twice.
  // From now on talks go to OfferTheCure, and the 1 stands for the single cleansing it may give.
  Quests().UnicornQuestState = kUnicornLightWon;
  Quests().UnicornCureAvailable = 1;
}

void OfferTheCure(Monster* unicorn) {
  int& cure = Quests().UnicornCureAvailable;
  // The question is asked only while the cure is unspent, since && stops at a zero. Saying no
  // leaves it for a later talk; a refusal and a spent cure both end in the farewell line.
  if (cure != 0 && AskYesOrNo(unicorn, "Shall I remove thy corruption?")) {
    cure = 0;
    PrintMessage("%s touches you with %s horn.", C(GetMonsterSubjectName(unicorn)),
                 C(GetMonsterPossessive(unicorn)));
    EndMessageLine();
    PrintYouMessage("feel cleansed.");
    AddCorruptionPoints(-kWholeCorruption);
    return;
  }
  Say(unicorn, "May the sun always shine on your head!");
}

// ---- Greater black unicorn -------------------------------------------------------

void RewardTheWhitesEnd(Monster* unicorn) {
  Say(unicorn, "VeRy WeLl!\n\nYe ShAlL bE rEwArDeD!");
  PrintMessage("%s nods with %s horn and some items appear before you.",
               C(GetMonsterSubjectName(unicorn)), C(GetMonsterPossessive(unicorn)));
  GiveReward(kAmuletOfChaos, kBlessedStatus);
  // 3d3 gives between 3 and 9 potions, all as the piece count of one item.
  GiveReward(kPotionOfGainAttributes, kUncursedStatus, RollDice("3d3"));
  // With the state moved on, the next talk lands in the default branch of
  // TalkToGreaterBlackUnicorn, so the gifts come only once.
  Quests().UnicornQuestState = kUnicornDarknessWon;
  AddCorruptionPoints(1000);
  ChangePCAlignment(-2000);
}

// ---- Blup -------------------------------------------------------------------------

void TurnOnTheMotherKiller(Monster* blup) {
  PrintMessage("%s suddenly stares at you with distrust...", C(GetMonsterSubjectName(blup)));
  ForceMoreNow();
  Say(blup, "*YE ART A MOMMY KILLER*");
  Say(blup, "*ME KILL YOU TOO*");
  PrintMessage("%s seems to be very agitated.", C(GetMonsterSubjectName(blup)));
  blup->attitude = kAttitudeAggravated;
  // The marks are added with OR, so that flags the monster already carries survive.
  blup->flags |= kMonsterTurnedOnPC;
  ChangePCAlignment(-1000);
}

// True when Blup has flown home (and is gone).
bool SendBlupHome(Monster* blup) {
  if (!AskSpeaker(blup, Format("tell %s about the water dragon cave",
                               C(GetMonsterDefiniteName(blup))),
                  0)) {
    return false;
  }
  PrintMessage("%s looks at you with a bright smile on his face.", C(GetMonsterSubjectName(blup)));
  Say(blup, "Hunessly?");
  PrintMessage("Suddenly %s unfolds his wings and soars into the sky.",
               C(GetMonsterDefiniteName(blup)));
  // The messages that need Blup's name come before this line, because the pointer is dead
  // afterwards; those that follow use fixed text.
  RemoveFromMap(blup);
  EndMessageLine();
  PrintMessage("With incredible speed he disappears on the horizon.");
  EndMessageLine();
  PrintMessage("The last thing you hear is a distant cry of \"MOOOMMMMYYYY!");
  EndMessageLine();
  // Random(500) yields 0 to 499, so the countdown starts between 500 / 2 = 250 and 999 / 2 = 499.
  // TalkToGreatWaterDragon takes a value below zero to mean that the reward has come.
  Quests().DragonRewardCountdown = (500 + Random(500)) / 2;
  Quests().BabyDragonSentHome = 1;
  ChangePCAlignment(1000);
  return true;
}

// ---- Frog prince ------------------------------------------------------------------

void RewardTheKiss(Monster* frog) {
  // The prince is only drawn over the frog's square, and only if the PC can see it; the monster
  // itself stays a frog until it is removed below.
  if (PCCanSeeSquare(frog->x, frog->y)) DrawHighlightedGlyph(frog->x, frog->y, kYellow, '@');
  PrintMessage("%s transforms into a handsome %s prince!", C(GetMonsterSubjectName(frog)),
               C(GetPCRaceAdjective()));
  Say(frog, "Ye shall be rewarded for ending my torment!");
  PrintMessage("The prince puts down a bunch of stuff for you.");
  for (int pile = 0; pile < kPrinceGoldPiles; ++pile) GiveReward(kGoldPiece);
  GiveReward(kPotionOfBeauty);
  GiveReward(kPendantOfBeauty);
  GiveReward(kDiademOfBeauty);
  Say(frog, "Now I shall venture back to my home castle and engage in some leisure.");
  if (Random(3) == 0) {
    PrintMessage("(Suddenly his tongue rushes out of his mouth and he catches a fly)");
    Say(frog, "Mmmmhh.");
    Say(frog, "Tasty.");
  }
  PrintMessage("With that the prince wanders away.");
  RemoveFromMap(frog);
}

}  // namespace

void TalkToGreaterWhiteUnicorn(Monster* unicorn) {
  // A state with no case here, such as kUnicornDarknessWon, gets no answer at all. Thanks and cure
  // belong to two states, so the cure is first offered in the talk after the thanks.
  switch (Quests().UnicornQuestState) {
    case kUnicornParkInhabitantKnown: AskForTheWhitesHelp(unicorn); break;
    case kUnicornAskedByWhite:
    case kUnicornBlackNotYetMet:
      Say(unicorn, "Slay the greater black unicorn in the corrupted glade to the east!");
      break;
    case kUnicornBlacksOffer:
      Say(unicorn, "Ye should not listen to the evil babbling of Riurry!");
      break;
    case kUnicornBlackSlain: ThankForTheBlacksEnd(unicorn); break;
    case kUnicornLightWon: OfferTheCure(unicorn); break;
    default: break;
  }
}

void TalkToGreaterBlackUnicorn(Monster* unicorn) {
  int& state = Quests().UnicornQuestState;
  switch (state) {
    // The first meeting welcomes the PC and falls through into the offer. As the state then
    // becomes kUnicornBlacksOffer, later talks repeat the offer without the welcome.
    case kUnicornBlackNotYetMet:
      Say(unicorn, "WeLcOmE!\n\nI hAvE aN iNtErEsTiNg OfFeR fOr Ye!");
      [[fallthrough]];
    case kUnicornBlacksOffer:
      Say(unicorn, "SlAy ThE gReAtEr WhItE uNiCoRn AnD i WiLl ReWaRd Ye!");
      state = kUnicornBlacksOffer;
      AnnounceNewQuest(kSlayWhiteUnicornQuest);
      break;
    case kUnicornWhiteSlainForBlack: RewardTheWhitesEnd(unicorn); break;
    // Here there are words but no gifts, though the state ends where the rewarded path ends.
    case kUnicornWhiteSlainOtherwise:
      Say(unicorn, "_YoU_ kIlLeD dA wHiTe UnIcOrN?!?\n\nAmAzInG...\n\nAnD vErY hAnDy!\n\nNoW lEaVe!");
      state = kUnicornDarknessWon;
      break;
    default: Say(unicorn, "LeAvE, mOrTaL, bEfOrE iT iS tOo LaTe!"); break;
  }
  RunAchievementHook();
}

void TalkToBabyWaterDragon(Monster* blup) {
  Say(blup, BabyDragonLines[Random(kBabyDragonLineCount)]);
  // The mother's death is tested first: once she has been killed, Blup turns on the PC even if the
  // cave was found, and he can't be sent home.
  if (Quests().WaterDragonMotherKilled != 0) {
    TurnOnTheMotherKiller(blup);
  } else if (Quests().WaterDragonCaveFound != 0) {
    // Blup's last word on Chaos comes from its record once it has flown.
    Monster record = *blup;
    if (SendBlupHome(blup)) {
      GiveChaosSourceHint(&record);
      // Without this return the last line would be handed a pointer to a monster that is gone.
      return;
    }
  }
  GiveChaosSourceHint(blup);
}

void TalkToGreatWaterDragon(Monster* dragon) {
  const QuestWords& q = Quests();
  // The order of the tests matters: a PC at level 35 or below is put off whatever the countdown
  // says. From level 36 on, a negative countdown means that the reward has come, and zero or more
  // that it is still under way.
  if (q.BabyDragonSentHome == 0) {
    Say(dragon, "Hast ye seen me baby?");
  } else if (Game.Vitals.level <= kDragonRewardLevel) {
    Say(dragon,
        "The reward will be ssssend to you ass sssoon asss ye no longer art in ssuch grave danger "
        "of loossing it. Be patient.");
  } else if (q.DragonRewardCountdown < 0) {
    Say(dragon, "Me hopess that ye found yer reward fulfilling.");
  } else {
    Say(dragon, "Me messsengerrr already should be ssearching for you to bring you yer reward.");
  }
}

void TalkToFool(Monster* fool) {
  int32_t& count = Quests().FoolTalkCount;
  // The old count picks the line and the increment serves the next talk: the first talk reads 0,
  // speaks case 0 and leaves 1 behind.
  const int32_t talk = count;
  if (count < kFoolTalkCountTop) ++count;
  switch (talk) {
    case 0: Say(fool, "Me damn wife, she's left me. Broke me heart and me life. Damn hag!"); break;
    case 1:
      Say(fool,
          "Me wife went to the west. Maybe une day ya can find'er, whatya think? Tell her, me "
          "hates her for destroying me life!");
      break;
    case 2:
      Say(fool,
          "Icy hag! No heart she's got. Never had I guess. Although us once had a big love story "
          "going. So long ago.");
      break;
    default:
      if (Random(12) == 0) {
        Say(fool, C(RandomFortune(0)));
      } else {
        Say(fool, FoolLines[Random(kFoolLineCount)]);
      }
      break;
  }
  GiveChaosSourceHint(fool);
}

void TalkToFrogPrince(Monster* frog) {
  MonsterSays(frog, "croaks", "%s", "Kiss me and I'll become a prince!");
  if (!AskSpeaker(frog, Format("kiss %s", C(GetMonsterDefiniteName(frog))), 0)) return;
  // Three kisses in four go wrong and cost a point each of appearance and charisma; only a roll of
  // 0 brings out the prince.
  if (Random(4) != 0) {
    PrintYouMessage("grow a wart!");
    ChangePCAttribute(kAppearance, -1);
    ChangePCAttribute(kCharisma, -1);
    EndMessageLine();
    PrintMessage("%s seems to grin.", C(GetMonsterSubjectName(frog)));
    // The frog stays on the map after a failed kiss, but its attitude becomes kAttitudeStandard,
    // whatever it was before.
    frog->attitude = kAttitudeStandard;
    frog->ActionChanged = 1;
    return;
  }
  RewardTheKiss(frog);
}

}  // namespace varn
