/*
 * Runs the talks with a dwarf who gives a chain of five quests, rewards them, and offers a
 * separate quest about Dovad's grave. A talk first settles special situations such as deafness or
 * a finished game goal, then turns a typed word into a topic number and acts on it. The quest
 * topic gives, reminds or rewards according to the step, completed and rewarded words kept in the
 * shared quest record. A variant word tells which of two tasks a step stands for, and the query
 * functions read the same words. Gifts are laid on the PC's square.
 */
#include "town/ancient_dwarf.h"

#include <cctype>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "character/alignment.h"
#include "character/chaos_powers.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/game_accessors.h"
#include "state/genders.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "character/skills.h"
#include "character/status.h"
#include "core/log.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/ancient_dwarf_topics.h"
#include "data/monster_table.h"
#include "data/skill_table.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "state/item_record.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_experience.h"
#include "monsters/monster_generation.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_speech.h"
#include "state/game_state.h"
#include "town/quests.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"
#include "world/world_layout.h"

namespace varn {

namespace {

// His chain: -1 none given yet, 0..4 the step in progress, 5 nothing left,
// -2 after his farewell.
constexpr int kNoStepYet = -1;
// Lies below kNoStepYet, so the range test in GiveAncientDwarfQuest turns it away and no further
// step can follow the farewell.
constexpr int kFarewellSaid = -2;
// The steps must stay consecutive and in this order, because GiveAncientDwarfQuest moves along the
// chain by adding one.
constexpr int kSlayStep = 0;
constexpr int kForestStep = 1;
constexpr int kOgreStep = 2;
constexpr int kArenaStep = 3;
constexpr int kDaemonStep = 4;
constexpr int kNoStepsLeft = 5;

// The experience a PC needs before he gives a step.
constexpr int kFirstQuestLevel = 6;
constexpr int kArenaChampionFights = 20;

// Quest numbers of his steps.
constexpr int kArenaQuest = 0;
constexpr int kOgreQuest = 1;
constexpr int kDaemonQuest = 2;
constexpr int kForestQuest = 3;
constexpr int kPortalQuest = 4;
constexpr int kDovadQuest = 12;
// The slay task can come up in three different steps, and each has its own quest number;
// SlayQuestNumber picks the one that fits the current step.
constexpr int kFirstSlayQuest = 25;
constexpr int kSecondSlayQuest = 26;
constexpr int kThirdSlayQuest = 27;

// The Dovad quest: not offered, offered, spirit freed, acknowledged.
constexpr int kDovadNotOffered = 0;
constexpr int kDovadOffered = 1;
constexpr int kDovadFreed = 2;
constexpr int kDovadAcknowledged = 3;

// The ogres' caves, linked to the city when their step is given.
constexpr int kOgreCaveRow = 33;
constexpr int kOgreCaveColumn = 1;
constexpr int kOgreStairSlot = 1;
constexpr int kOgreStairX = 43;

// A PC above this level meets a stronger daemon: it is raised by the difference, so level 20 adds
// 5 levels and level 15 adds none.
constexpr int kDaemonLevelsFrom = 15;
constexpr int kDaemonSquareDraws = 10000;

// The voice turns strange above this level, so corruption 10 is the first that he remarks on.
constexpr int kStrangeVoiceCorruption = 9;
constexpr int kLawfulGroup = 2;
constexpr int kLiteracyForInsight = 49;


// Item kinds he hands out.
constexpr int kFireballCharges = 12;
constexpr int64_t kRewardGold = 5000;
constexpr int64_t kRewardAlignment = 250;

const char* const kNothingToTell = "Me hast nothing to tell ye about that.";
const char* const kGoToTheLever =
    "Venture to my house and pull the lever.\n\nThis will enable you to pass to the lower levels "
    "of the dungeon.";

// These helpers return references into the quest record, so an assignment such as Step() =
// kFarewellSaid changes the game state itself. Word() expects one of the kElder...Word indexes.
QuestWords& Q() { return Quests(); }
int32_t& Step() { return Q().ElderQuestState; }
int32_t& Word(int index) { return Q().ElderQuestWords[index]; }
bool IsFemale() { return Game.Identity.gender == kFemale; }
// Completes the word "hero" in his lines: "hero%s" becomes "heroine" for a female PC and stays
// "hero" otherwise.
const char* HeroSuffix() { return IsFemale() ? "ine" : ""; }

// A line in quotes; the text is never a format.
void Mumble(const Monster* dwarf, const char* text) { MonsterSays(dwarf, "mumbles", "%s", text); }

// A state no conversation can reach, from a damaged or edited saved game:
// noted in the log, and he has nothing to say.
void NothingToTell(const Monster* dwarf, const char* what, int value) {
  LogWarning("%s (%d).", what, value);
  Mumble(dwarf, kNothingToTell);
}

// Takes ownership of the item and passes it on to the level. A null item, from a creation that
// failed, is quietly skipped, so callers need not test for it.
void PutOnPCSquare(std::unique_ptr<Item> item) {
  if (item != nullptr) AddItemAt(Game.Vitals.x, Game.Vitals.y, std::move(item));
}

// A gift of the kind; a status of -1 keeps the one it was made with.
void Give(int kind, int status = -1, int64_t pieces = 0) {
  // The defaults leave the item as CreateRewardItem made it: status is replaced from 0 upward, and
  // pieces only when above 0. If no item could be made, the gift is dropped without a message.
  std::unique_ptr<Item> item = CreateRewardItem(kind);
  if (item == nullptr) return;
  if (status >= 0) item->status = status;
  if (pieces > 0) item->pieces = pieces;
  PutOnPCSquare(std::move(item));
}

// Guards against a stored target outside the monster table, which SlayQuestTargetType then reports
// as -1.
bool IsMonsterKind(int kind) { return kind >= 0 && kind < kMonsterKindCount; }

// Needs a valid target in the slay target word. SetSlayTarget stores one just before calling this,
// and RemindAncientDwarfQuest checks for one first.
std::string SlayTargetName() {
  return FormatMonsterIndefiniteName(nullptr, SlayQuestTargetType());
}

bool EqualsIgnoringCase(const std::string& a, const char* b) {
  const std::string other = b;
  if (a.size() != other.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // The casts matter because tolower is undefined for negative values, which a plain char can
    // hold for letters outside ASCII.
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(other[i]))) {
      return false;
    }
  }
  return true;
}

// Compares whole words, not beginnings, and the first match in the table wins. The typed word was
// cut to kAncientDwarfTopicLetters, so a keyword longer than that could not be matched.
int TopicOf(const std::string& word) {
  for (int topic = 0; topic < kAncientDwarfTopicCount; ++topic) {
    if (EqualsIgnoringCase(word, AncientDwarfTopicTable[topic].keyword)) return topic;
  }
  return -1;
}

// His remark on a word spoken in the strange voice of a corrupted PC, and
// his relief when it is gone.
void RemarkOnTheVoice(const Monster* dwarf, const std::string& word) {
  // Remembers whether he has already remarked on the voice. The first strange word brings surprise
  // and sets it, later ones bring a random reply, and the first word after a cure brings his
  // relief and clears it, so a new corruption starts the exchange over.
  int32_t& noticed = Word(kElderStrangeWordsWord);
  if (CorruptionLevel() > kStrangeVoiceCorruption) {
    const std::string strange = RandomCaseString(word);
    if (noticed != 0) {
      const char* reply = AncientDwarfStrangeWordTable[Random(kAncientDwarfStrangeWordReplies)];
      MonsterSaysQuoted(dwarf, "%s? %s...", strange.c_str(), reply);
    } else {
      MonsterSaysQuoted(dwarf, "%s? He, ye art using strange words!", strange.c_str());
      noticed = 1;
    }
  } else if (noticed != 0) {
    Say(dwarf, "Good to hear yer voice back to normal once more.");
    noticed = 0;
  }
}

// ---- The lever and Dovad ------------------------------------------------------------

// Pulls the lever when he stands on it; false when he does not.
bool PullLeverBeneath(const Monster* dwarf) {
  // The coordinates start at -1 so that a level without a lever fails the test below. With a lever
  // present, the dwarf must stand on exactly that square.
  int x = -1;
  int y = -1;
  FindFeature(kFeatureLever, &x, &y);
  if (x < 0 || y < 0 || dwarf->x != x || dwarf->y != y) return false;
  // The plain lever is replaced by another feature, and DwarvenLeverPulled records the deed so
  // that TalkAboutThePortal stops sending the PC to the lever.
  PlaceFeature(x, y, kFeatureMagicLever);
  Q().DwarvenLeverPulled = 1;
  PrintMessage("The ancient dwarf pulls a stone lever rising from the floor.");
  ForceMoreNow();
  PrintYouMessage("hear a grating sound far below your feet.");
  ForceMoreNow();
  Say(dwarf, "The way is now free for ye.");
  return true;
}

void AcknowledgeDovad(const Monster* dwarf) {
  // The state moves on before anything else, so this speech and its gifts come once: the next talk
  // no longer finds kDovadFreed and goes the ordinary way.
  Q().DovadQuestState = kDovadAcknowledged;
  Say(dwarf, "I sense it... ye hast freed Dovad's spirit.");
  MonsterSaysQuoted(dwarf,
                    "Ye truly hast shown the mark of a great hero%s. Yer valor is unquestionable.",
                    HeroSuffix());
  Say(dwarf,
      "Thus we will permit ye to venture into the depths of this dungeon which contain the most "
      "dangerous and most foul beasts.");
  if (!PullLeverBeneath(dwarf)) Say(dwarf, kGoToTheLever);
  int source = 0;
  if (FindBestCarriedItemOfType(kSwordOfZavido, &source) != nullptr) {
    Say(dwarf, "Ye shall keep the sword you took from Dovad's grave.\n\nUse it wisely.");
  }
  Say(dwarf, "Here is some more stuff ye might find useful on your quest.");
  PrintMessage("The ancient dwarf drops some items in front of you.");
  ForceMoreNow();
  Say(dwarf, "Now go and save our future!");
  // The potions number 3 to 9. All three gifts land on the PC's square, after the message that
  // announces them.
  Give(kPotionOfExtraHealing, kBlessedStatus, RollDice("3d3"));
  Give(kWandOfDigging);
  Give(kWandOfFireballs);
}

void OfferDovadQuest(const Monster* dwarf) {
  // A refusal leaves the state at kDovadNotOffered, so the question comes again the next time the
  // gate or portal is mentioned.
  if (!AskDoYouWant("venture beyond that portal", 0)) return;
  Say(dwarf, "First ye need to prove yer worth in a quest.");
  Say(dwarf,
      "A vile necromancer has defiled the grave of one of our bravest heroes. Purify his grave "
      "and ye will be rewarded. The graveyard is located in the southeastern part of the Vuzirara "
      "Chain. Find it and kill the evil sorcerer. Take these items to help you in your quest.");
  PrintMessage("%s drops some items in front of you.", GetMonsterSubjectName(dwarf).c_str());
  Word(kElderDovadKitGivenWord) = 1;
  Give(kPotionOfWater, kBlessedStatus);
  Give(kHolySymbol);
  Give(kBone);
  Give(kRingOfStunResistance);
  Q().DovadQuestState = kDovadOffered;
  // He has told where the graveyard lies: it shows on the wilderness map
  // from the next arrival there.
  Q().GraveyardRevealPending = 1;
  AnnounceNewQuest(kDovadQuest);
}

void TalkAboutThePortal(const Monster* dwarf) {
  Say(dwarf,
      "Aye, we closed the deeper levels of the dungeons to prevent foolish adventurers from "
      "uncovering even greater evils. The portal seems not to be able to lock the forces of Chaos "
      "away but at least it prevents the foolish from wreaking havoc.");
  EndMessageLine();
  switch (Q().DovadQuestState) {
    case kDovadNotOffered: OfferDovadQuest(dwarf); break;
    case kDovadOffered:
      // Either deed is enough to settle the grave, while the necromancer must be slain in any
      // case; CanFreeDovadRuzavur asks for the same. Once both parts are done, he adds nothing to
      // his opening speech.
      if (Q().DovadBerserkerSlain == 0 && Word(kElderDovadGravePurifiedWord) == 0) {
        Say(dwarf, "Go and free the spirit of Dovad Ruzavur.");
      }
      if (Q().NecromancerSlain == 0) Say(dwarf, "Slay the evil necromancer.");
      break;
    case kDovadFreed:
    case kDovadAcknowledged:
      // If he stands on the lever he pulls it now. Otherwise the PC is sent to it, and the quest
      // announced, as long as it has not been pulled; after that he adds nothing.
      if (PullLeverBeneath(dwarf)) {
        AnnounceNewQuest(kPortalQuest);
      } else if (Q().DwarvenLeverPulled == 0) {
        Say(dwarf, kGoToTheLever);
        AnnounceNewQuest(kPortalQuest);
      }
      break;
    default: break;
  }
}

// ---- His steps ----------------------------------------------------------------------

void SetSlayTarget(const Monster* dwarf) {
  // The target must be stored before the name is asked for, because SlayTargetName reads it back
  // from this word.
  Word(kElderSlayTargetWord) = ChooseSlayQuestTarget();
  const std::string target = SlayTargetName();
  MonsterSaysQuoted(dwarf, "I want ye to slay %s to prove your valor. Find it somewhere and then kill it!",
                    target.c_str());
}

// The forest's level has been entered before.
bool IsForestKnown() {
  const int row = Word(kElderAnimatedForestRowWord);
  // The row comes from the quest record, so its range is tested before it is used as a table
  // index. An invalid row counts as a forest not yet known.
  return row >= 0 && row < kLevelRows && Game.LevelKeptTable[row][0] != 0;
}

void LinkOgreCaves() {
  // Works on the level the PC is on, both for the link and for the stairway below, so it must run
  // while the PC is in the city with the dwarf.
  ConnectLevels(Game.CurrentLevelRow, 0, kOgreCaveRow, kOgreCaveColumn, kOgreStairSlot);
  PlaceFeature(kOgreStairX, MapHeight - 9, kFeatureStairsDownSecond);
}

void RewardByProfession() {
  switch (Game.Identity.classIndex) {
    case kFighter:
    case kPaladin:
    case kRanger:
    case kPriest:
    case kBard:
    case kBarbarian: {
      const bool priest = Game.Identity.classIndex == kPriest;
      const bool mithril_weapon = Random(3) < 2;
      // The first number of each pair comes up in two cases of three. Priests get 116 or 137, the
      // other professions here 114 or 135.
      Give(mithril_weapon ? (priest ? 116 : 114) : (priest ? 137 : 135), kBlessedStatus);
      // Chain mail, medium shield, boots, cap and girdle: mithril or adamantium each.
      const int pieces[][2] = {{118, 139}, {121, 142}, {128, 149}, {127, 148}, {133, 154}};
      // Every piece is rolled separately, so a set can be mixed. In each pair the second kind lies
      // 21 above the first, as with 118 and 139.
      for (const auto& piece : pieces) Give(Random(3) < 2 ? piece[0] : piece[1], kBlessedStatus);
      break;
    }
    default:
      Give(kPotionOfExtraHealing, kUncursedStatus, 5);
      Give(kPotionOfGainAttributes, kUncursedStatus);
      Give(kPotionOfUltraHealing, kUncursedStatus);
      Give(kBandage, kBlessedStatus, 8);
      Give(kWaterproofBlanket, kBlessedStatus);
      Give(kFireproofBlanket, kBlessedStatus);
      Give(kScrollOfFamiliarSummoning, kBlessedStatus);
      break;
  }
  // Given to every profession, on top of either set.
  Give(kRingOfFireResistance, kBlessedStatus);
}

void RewardArenaStep(const Monster* dwarf) {
  // One of the two deeds is enough, but the shield also needs a lawful PC. A PC with the deed and
  // another alignment gets the gear of the profession instead.
  const bool deeds = (Game.PCDeedsFlags & kDeedShieldRewardOpen) != 0 || Q().AskedAboutDurek != 0;
  if (deeds && GetPCAlignmentGroup() == kLawfulGroup) {
    Say(dwarf, "Take this shield as a useful addition to yer equipment.");
    if (Q().AskedAboutDurek != 0) {
      Say(dwarf, "As ya were so much interested in our history, you might find it useful.");
    }
    Give(kDwarvenShield, kBlessedStatus);
  } else {
    Say(dwarf, "Take dese fine items as an addition to yer equipment.");
    RewardByProfession();
  }
}

}  // namespace

bool IsSlayMonsterQuestActive() { return SlayQuestNumber() >= 0; }

// Answers -1 for a stored kind outside the monster table, so callers can test the result before
// using it as a monster kind. It does not check that a slay quest is running.
int SlayQuestTargetType() {
  const int kind = Word(kElderSlayTargetWord);
  return IsMonsterKind(kind) ? kind : -1;
}

// The variant word has opposite meanings here: in the forest step a nonzero value means slaying,
// in the arena step zero does. So step 1 with variant 1 gives 26, and step 3 with variant 0 gives
// 27. The -1 for other cases is what IsSlayMonsterQuestActive tests for.
int SlayQuestNumber() {
  const int variant = Word(kElderVariantWord);
  switch (Step()) {
    case kSlayStep: return kFirstSlayQuest;
    case kForestStep: return variant != 0 ? kSecondSlayQuest : -1;
    case kArenaStep: return variant == 0 ? kThirdSlayQuest : -1;
    default: return -1;
  }
}

// These queries look at the step and variant alone, not at the completed word. A step therefore
// still counts as active after its reward, until the next one is given.
bool IsLivingForestQuestActive() { return Step() == kForestStep && Word(kElderVariantWord) == 0; }
bool IsArenaQuestActive() { return Step() == kArenaStep && Word(kElderVariantWord) != 0; }
bool IsOgreTribeQuestActive() { return Step() == kOgreStep; }
bool IsTerrorDaemonQuestActive() { return Step() == kDaemonStep && Word(kElderVariantWord) == 0; }

bool CanFreeDovadRuzavur() {
  return Q().DovadQuestState == kDovadOffered && Q().NecromancerSlain != 0 &&
         (Word(kElderDovadGravePurifiedWord) != 0 || Q().DovadBerserkerSlain != 0);
}

// The order of the tests decides what he says. A deaf PC gets no talk at all, a freed Dovad comes
// before the farewell, and the farewell before the thanks for stopping Chaos. Each of these ends
// the talk before a topic is asked for.
void TalkToAncientDwarf(int x, int y) {
  Monster* dwarf = IsOnMap(x, y) ? GetMonsterAt(x, y) : nullptr;
  if (dwarf == nullptr) return;
  if (IsPCDeaf()) {
    PrintMessage("%s soothingly pats your head.", GetMonsterSubjectName(dwarf).c_str());
    return;
  }
  if (Q().DovadQuestState == kDovadFreed) {
    AcknowledgeDovad(dwarf);
    return;
  }
  if (Step() == kFarewellSaid) {
    MonsterSaysQuoted(dwarf, "Go home... quick, %s!", Game.Identity.gender == kMale ? "lad" : "girl");
    return;
  }
  if (Game.Misc.ChaosIncursionStopped != 0) {
    Say(dwarf,
        "Ye hast succeeded!\n\n*Grin*\n\nMe is relieved. May all the gods bless ye.\n\nNow go home "
        "and enjoy ye rewards -- ye earned them.");
    // From here on he only sends the PC home, apart from the cases tested above; the thanks are
    // not repeated.
    Step() = kFarewellSaid;
    return;
  }
  MonsterSays(dwarf, "mumbles", "Good to see a hero%s....", HeroSuffix());
  const std::string typed = AskText(45, "What do you want to talk about?", "%s waits...",
                                    GetMonsterSubjectName(dwarf).c_str());
  // Blanks are removed before the cut, so leading ones do not use up the letters that count.
  const std::string word = TrimBlanks(typed).substr(0, kAncientDwarfTopicLetters);
  FlushMessageLine();
  ForceMoreForNextMessage();
  if (word.empty()) {
    Say(dwarf, "Speak up! Me can't hear ye!");
    return;
  }
  // Comes before the topic is looked up, so he remarks on the voice even when the word means
  // nothing to him.
  RemarkOnTheVoice(dwarf, word);
  const int topic = TopicOf(word);
  if (topic < 0) {
    Mumble(dwarf, kNothingToTell);
    return;
  }
  AncientDwarfTopic(dwarf, topic);
}

void AncientDwarfTopic(Monster* dwarf, int topic) {
  // Callers can pass a topic number directly, so it is checked before it serves as an index into
  // the topic table.
  if (topic < 0 || topic >= kAncientDwarfTopicCount) {
    NothingToTell(dwarf, "Unknown topic", topic);
    return;
  }
  switch (topic) {
    case kAncientDwarfQuestTopic: AncientDwarfQuestTopic(dwarf); return;
    case kAncientDwarfGateTopic:
    case kAncientDwarfPortalTopic: TalkAboutThePortal(dwarf); return;
    default: break;
  }
  Say(dwarf, AncientDwarfTopicTable[topic].reply);
  // The flag makes the extra hint a single event, and RewardArenaStep later reads it to offer the
  // shield to a lawful PC.
  if (topic == kAncientDwarfDurekTopic && Q().AskedAboutDurek == 0) {
    Q().AskedAboutDurek = 1;
    Say(dwarf,
        "Some ancient dwarves still are around, even amongst me friends. Find'em and learn more "
        "from them about those times.");
  }
  if (topic == kAncientDwarfOrcTopic && Game.Identity.race == kOrc) {
    Say(dwarf, "No offense meant, for I can see that ye hast risen above yer lot.");
  }
}

// One word, "quest", leads through the whole cycle: give a step, remind while it is open, reward
// once it is completed, then give the next. With no steps left, both words stay at 1, so he is
// asked for a quest again and gives his closing speech each time.
void AncientDwarfQuestTopic(Monster* dwarf) {
  if (Step() == kNoStepYet) {
    GiveAncientDwarfQuest(dwarf);
  } else if (Word(kElderStepCompletedWord) == 0) {
    RemindAncientDwarfQuest(dwarf);
  } else if (Word(kElderStepRewardedWord) == 0) {
    RewardAncientDwarfQuest(dwarf);
  } else {
    GiveAncientDwarfQuest(dwarf);
  }
}

void GiveAncientDwarfQuest(Monster* dwarf) {
  // Refused before the step is advanced, so a PC below level 6 loses nothing by asking early. The
  // limit holds for every step, not just the first.
  if (PCLevel() < kFirstQuestLevel) {
    Say(dwarf,
        "Hmmmm...\n\nYe art not yet experienced enough.\n\nCome an' see me when ye have earned "
        "more fame.");
    return;
  }
  if (Step() < kNoStepYet || Step() > kNoStepsLeft) {
    NothingToTell(dwarf, "No quest follows this one", Step());
    return;
  }
  // Advances before the choice below: -1 becomes 0 for the first quest, and 4 becomes 5, which
  // leads to the closing speech. At 5 the step stays put.
  if (Step() <= kDaemonStep) ++Step();
  int quest = 0;
  int32_t& variant = Word(kElderVariantWord);
  switch (Step()) {
    case kSlayStep:
      SetSlayTarget(dwarf);
      variant = 0;
      quest = kFirstSlayQuest;
      break;
    case kForestStep:
      // Finding the forest would be no task for a PC who has been there, so a monster to slay
      // takes its place, with variant 1 to mark the change.
      if (!IsForestKnown()) {
        Say(dwarf,
            "Find da animated forest.\n\nCross it and find out about what is beyond.\n\nCrossing da "
            "forest directly is perilous and tedious. Try it only if your will is strong enough to "
            "bear da stress.");
        Say(dwarf,
            "Ye might wanna try da shortcut for da forest. It's a tiny stairway, which once led "
            "into some of our halls.\n\nThese days it was conquered by evil beasts of great power. "
            "Nobody ever returned from that forlorn place.");
        Say(dwarf, "It's yer choice.");
        variant = 0;
        quest = kForestQuest;
      } else {
        SetSlayTarget(dwarf);
        variant = 1;
        quest = kSecondSlayQuest;
      }
      break;
    case kOgreStep:
      Say(dwarf,
          "Ye need to vanquish the ogre tribe adjacent to our beautiful city.\n\nThose beasts "
          "lately started to attack us!\n\nSee to it that none survive!");
      Say(dwarf,
          "Travel to the east of my place here. There you will find a stairway leading to the caves "
          "of those gruesome ogres!");
      LinkOgreCaves();
      // The count starts at the full tribe when the step is given, together with the link that
      // opens the caves.
      Word(kElderOgresRemainingWord) = kOgreTribeSize;
      variant = 0;
      quest = kOgreQuest;
      break;
    case kArenaStep:
      // A PC with 20 or more wins has nothing left to prove in the arena and gets a slay target
      // instead. Here variant 0 marks the slaying, the reverse of the forest step.
      if (Q().ArenaFightsWon < kArenaChampionFights) {
        Say(dwarf, "Ye could need some combat practice.\n\nWin the champion's title in the arena!");
        variant = 1;
        quest = kArenaQuest;
      } else {
        SetSlayTarget(dwarf);
        variant = 0;
        quest = kThirdSlayQuest;
      }
      break;
    case kDaemonStep:
      Say(dwarf,
          "A vile daemon hast been terrorizing our homely village recently. Find and slay the vile "
          "beast.");
      Say(dwarf,
          "The creator is roaming through our village... find it quickly before it can do more "
          "harm!");
      PlaceTerrorDaemon();
      variant = 0;
      quest = kDaemonQuest;
      break;
    default:
      MonsterSaysQuoted(dwarf,
                        "I no longer have any quests for a hero%s as ye art.\n\nJourney to the deep "
                        "levels of this dungeon.\n\nThere ye will find ample opportunity for "
                        "adventures.\n\nYe might be the only chance to save our world from Chaos.",
                        HeroSuffix());
      // Leaves before the two words below are cleared and before a quest is announced, since there
      // is no new step to track.
      return;
  }
  // Both marks belong to the previous step. Left at 1, they would make the next question skip this
  // quest and move on to the following one.
  Word(kElderStepCompletedWord) = 0;
  Word(kElderStepRewardedWord) = 0;
  Say(dwarf, "Return to me when ye have succeeded.");
  AnnounceNewQuest(quest);
}

void RemindAncientDwarfQuest(Monster* dwarf) {
  const int variant = Word(kElderVariantWord);
  const bool slay = IsSlayMonsterQuestActive();
  // Checked before the reminder, because the name of the monster cannot be built from an invalid
  // kind.
  if (slay && SlayQuestTargetType() < 0) {
    NothingToTell(dwarf, "No monster to slay for this quest", Word(kElderSlayTargetWord));
    return;
  }
  switch (Step()) {
    case kSlayStep:
    case kForestStep:
    case kArenaStep:
      if (slay) {
        MonsterSaysQuoted(dwarf, "Come back, when ye have killed %s.", SlayTargetName().c_str());
      } else if (Step() == kForestStep) {
        Say(dwarf,
            "Cross da animated forest and explore da far reaches beyond.\n\nBe careful though... "
            "there are two ways.");
      } else {
        Say(dwarf, "Win the champion's title in the arena.");
      }
      break;
    case kOgreStep: Say(dwarf, "Return when the ogre tribe is extinguished!"); break;
    case kDaemonStep:
      if (variant == 0) Say(dwarf, "Da daemon is still terrorizing our village. Find it quickly.");
      break;
    default: NothingToTell(dwarf, "No reminder available for this quest", Step()); break;
  }
}

void RewardAncientDwarfQuest(Monster* dwarf) {
  const int step = Step();
  if (step < kSlayStep || step > kDaemonStep) {
    NothingToTell(dwarf, "Trying to reward illegal quest", step);
    return;
  }
  const int variant = Word(kElderVariantWord);
  Say(dwarf, "Well done.");
  switch (step) {
    case kSlayStep:
      // The slot is tested first, since a PC may lack the skill. At literacy 50 or more the
      // carried items are identified; at 49 or less, or without the skill, he gives a potion
      // instead.
      if (GetPCSkillSlot(kSkillLiteracy) >= 0 && GetPCSkill(kSkillLiteracy) > kLiteracyForInsight) {
        Say(dwarf,
            "To reward ye for yer valiant deeds I'll tell ya more about yer stuff ye art "
            "carrying.");
        IdentifyAllCarriedItems();
      } else {
        Say(dwarf,
            "Take dis potion as your reward.\n\nA truly great brew 'tis that will give ye some "
            "insights.");
        Give(kPotionOfLiteracy, kBlessedStatus);
      }
      break;
    case kForestStep:
      if (variant == 0) {
        Say(dwarf, "Interesting news.\n\nTake this wand.\n\nIt might come handy some time in the future.");
        // Built by hand because Give cannot set charges. The null test covers the two changes, and
        // PutOnPCSquare accepts a null item.
        std::unique_ptr<Item> wand = CreateRewardItem(kWandOfFireballs);
        if (wand != nullptr) {
          wand->charges = kFireballCharges;
          wand->status = kBlessedStatus;
        }
        PutOnPCSquare(std::move(wand));
      }
      break;
    case kOgreStep:
      Say(dwarf, "Take dis gold and use it wisely.");
      // The -1 keeps the status the gold was made with, and the 5000 pieces form a single item.
      Give(kGoldPiece, -1, kRewardGold);
      ChangePCAlignment(kRewardAlignment);
      break;
    case kArenaStep: RewardArenaStep(dwarf); break;
    default:
      if (variant == 0) {
        Say(dwarf, "Our village owes ye eternal gratitude.\n\nTake dis as a sign of our respect.");
        std::unique_ptr<Item> mace = CreateRewardItem(kLeadFilledMace);
        // Only a curse is lifted; a mace that happens to be made blessed stays so.
        if (mace != nullptr && mace->status == kCursedStatus) mace->status = kUncursedStatus;
        PutOnPCSquare(std::move(mace));
        ChangePCAlignment(kRewardAlignment);
      }
      break;
  }
  // Marks the reward as paid, so the next question about quests moves to the following step and
  // does not pay again.
  Word(kElderStepRewardedWord) = 1;
}

Monster* PlaceTerrorDaemon() {
  Monster* daemon = CreateMonster(kGreaterDaemon);
  if (daemon == nullptr) return nullptr;
  // Added to both current and maximum hit points, so the daemon starts unhurt. At PC level 12 and
  // dungeon level 3 the bonus is 2 * 15 = 30.
  const int bonus = 2 * (PCLevel() + GetDungeonLevel());
  daemon->hit_points += bonus;
  daemon->max_hit_points += bonus;
  daemon->attitude = kAttitudeAggravated;
  SetMonsterFlags(daemon, kMonsterQuestTarget);
  if (PCLevel() > kDaemonLevelsFrom) RaiseMonsterLevels(daemon, PCLevel() - kDaemonLevelsFrom);
  const auto is_free = [](int x, int y) {
    return IsPassable(x, y) && !IsMonsterAt(x, y) &&
           !(x == Game.Vitals.x && y == Game.Vitals.y);
  };
  const auto is_hidden = [&](int x, int y) {
    // A hidden square is free, outside any room and out of the PC's sight, so the daemon does not
    // appear before the PC's eyes.
    return is_free(x, y) && !IsRoomAt(x, y) && !PCCanSeeSquare(x, y);
  };
  // The lowest five rows of the map are left out of both the draws and the scans.
  const int rows = MapHeight - 5;
  // Random draws come first so that the place varies; the limit ends the search on a level with
  // few or no hidden squares.
  for (int draw = 0; draw < kDaemonSquareDraws; ++draw) {
    const int x = Random(MapWidth);
    const int y = Random(rows);
    if (is_hidden(x, y)) return PlaceMonster(x, y, daemon);
  }
  // A crowded level: the first hidden square, else any free one.
  for (const bool hidden : {true, false}) {
    // The first pass scans row by row for a hidden square, and the second settles for any free
    // one, even in a room or in plain view.
    for (int y = 0; y < rows; ++y) {
      for (int x = 0; x < MapWidth; ++x) {
        if (hidden ? is_hidden(x, y) : is_free(x, y)) return PlaceMonster(x, y, daemon);
      }
    }
  }
  LogWarning("No square for the terror daemon on this level.");
  // The daemon was not put on the map, so it has to be deleted here; the null result tells the
  // caller that none was placed.
  DeleteMonster(&daemon);
  return nullptr;
}

}  // namespace varn
