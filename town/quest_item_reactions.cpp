// Quest givers and single characters take, refuse or resent the items
// given or thrown to them.
#include "town/quest_item_reactions.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "character/alignment.h"
#include "character/attributes.h"
#include "core/text.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/genders.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "character/status.h"
#include "core/log.h"
#include "core/message_line.h"
#include "core/random.h"
#include "data/item_table.h"
#include "items/equipment.h"
#include "items/item_affixes.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "state/item_record.h"
#include "monsters/companions.h"
#include "monsters/kill_credit.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_damage.h"
#include "monsters/monster_definition.h"
#include "state/monster_flags.h"
#include "monsters/monster_inventory.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_speech.h"
#include "monsters/monster_values.h"
#include "state/game_state.h"
#include "town/dialogue.h"
#include "town/item_reactions.h"
#include "town/quests.h"
#include "town/small_quest_dialogues.h"

namespace varn {

namespace {

constexpr int kDragonKnifeSuffix = 6;
constexpr int kSpellTeleportation = 20;
constexpr int kSpellIdentify = 2;
constexpr int kDamageWater = 1;

// The second flag word's marks.
constexpr uint32_t kGirlMourns = 0x10;
constexpr uint32_t kMonsterHungry = 0x20;

constexpr uint32_t kStunningResisted = 0x2000;  // the worn intrinsic that stops a stun

std::string Name(const Monster* monster) { return GetMonsterSubjectName(monster); }
std::string Thing(const Item* item) { return ItemName(item); }
bool Deaf() { return IsPCDeaf(); }
bool Chaotic() { return GetPCAlignmentGroup() == kChaoticGroup; }

std::unique_ptr<Item> Blessed(int kind, int64_t pieces = 1) {
  std::unique_ptr<Item> item = CreateItem(kind);
  item->status = kBlessedStatus;
  item->pieces = pieces;
  return item;
}

// 23
void GhostLibrarian(Monster* monster, std::unique_ptr<Item> item, int thrown) {
  if (!IsMonsterWillingToTalk(monster)) {
    PrintMessage("%s brushes the %s aside!", C(Name(monster)), C(Thing(item.get())));
    DropRewardItemAtMonster(monster, std::move(item));
    return;
  }
  if (item->id == kWeirdTome) {
    if (Deaf()) {
      PrintMessage("%s ignores the %s, but seems to say something.", C(Name(monster)), C(Thing(item.get())));
    } else {
      MonsterSaysQuoted(monster, "You were supposed to bring this to that mad musician.");
    }
    DropRewardItemAtMonster(monster, std::move(item));
    return;
  }
  if (item->id == kBlankScroll && thrown == 0) {
    if (Deaf()) {
      PrintMessage("%s ignores the %s.", C(Name(monster)), C(Thing(item.get())));
    } else {
      MonsterSaysQuoted(monster, "This is not one of our pieces.");
    }
    DropRewardItemAtMonster(monster, std::move(item));
    return;
  }
  if (Seen(monster)) {
    if (Deaf()) {
      PrintMessage("%s nods with appreciation and seems to say something.", C(Name(monster)));
    } else {
      MonsterSaysQuoted(monster, "*Blessed be thee for bringing this back. I missed it.*");
    }
  } else {
    if (thrown == 0) PrintMessage("Something snatches the %s from your hands.", C(Thing(item.get())));
    if (!Deaf()) MonsterSaysQuoted(monster, "*Thanks for returning this item.*");
  }
  if (thrown == 0) {
    AddPCBlessing(2000);
  } else if (!Deaf()) {
    MonsterSaysQuoted(monster, "*Be more careful with literature next time!*");
  }
}

void RatlingDevoursArtifact(Monster* monster, const Item* item) {
  const bool seen = Seen(monster);
  if (seen) {
    PrintMessage("%s lifts the %s to %s mouth.", C(Name(monster)), C(Thing(item)),
                 C(GetMonsterPossessive(monster)));
    EndMessageLine();
    PrintMessage("Suddenly %s mouth grows to enormous proportions!", C(GetMonsterPossessive(monster)));
    EndMessageLine();
    PrintMessage("%s devours the %s!", C(Name(monster)), C(Thing(item)));
  } else if (!Deaf()) {
    PrintYouMessage("hear a crunching sound.");
  }
  if (item->id == kSi) {
    if (seen) {
      PrintMessage("%s looks disgusted and spits out some remains.", C(Name(monster)));
    } else if (!Deaf()) {
      PrintYouMessage("hear a distant \"*Bleagh!*\".");
    }
    return;
  }
  if (seen) {
    EndMessageLine();
    PrintMessage("%s evilly grins into your direction!", C(Name(monster)));
  }
  monster->speed += 20;
  monster->gained_levels += 10;
  monster->hit_points += 50;
  monster->max_hit_points += 50;
  int32_t& wanted = Quests().RatlingArtifactsWanted;
  if (Chaotic() && wanted > 0) {
    wanted = wanted == 1000 ? 5 : wanted - 1;
  } else if (seen) {
    if (Chaotic() && !Deaf()) {
      PrintMessage("%s %s: \"Thankz, BrUtHaR!\"", C(Name(monster)), C(GetMonsterSoundVerb(monster)));
    } else if (Deaf()) {
      PrintMessage("%s shows you an evil grin.", C(Name(monster)));
    } else {
      PrintMessage("%s %s: \"Ya izza fool!\"", C(Name(monster)), C(GetMonsterSoundVerb(monster)));
    }
  } else if (!Deaf()) {
    PrintYouMessage("hear some evil laughter in the distance.");
  }
  if (item->id == kTomeOfDonors) {
    if (!Deaf()) {
      PrintMessage("%s %s: \"Zhat wazz zweeeet!\"", C(Name(monster)), C(GetMonsterSoundVerb(monster)));
    } else if (seen) {
      PrintMessage("%s pats his belly with a happy smirk.", C(Name(monster)));
    }
  }
}

// 24
void DementedRatling(Monster* monster, std::unique_ptr<Item> item, int thrown) {
  if (monster->attitude != kAttitudePeaceful) {
    if (!Deaf()) {
      MonsterSaysQuoted(monster, "Ya naw will neeta die!");
    } else {
      PrintMessage("%s scowls at you!", C(Name(monster)));
    }
    DropRewardItemAtMonster(monster, std::move(item));
    return;
  }
  if (thrown == 0) {
    PrintMessage("%s takes the %s.", C(Name(monster)), C(Thing(item.get())));
  } else if (Seen(monster)) {
    PrintMessage("%s nimbly catches the %s.", C(Name(monster)), C(Thing(item.get())));
  }
  if (IsChaosOrb(item.get())) {
    if (Seen(monster)) {
      PrintMessage("%s suddenly looks frightened and drops the %s.", C(Name(monster)), C(Thing(item.get())));
    }
    DropRewardItemAtMonster(monster, std::move(item));
    return;
  }
  RatlingDevoursArtifact(monster, item.get());
}

// The item the crone's current state asks for.
bool IsCronesWish(const Item* item) {
  switch (Quests().OldCroneQuestState) {
    case 0: return item->id == kGiantBoarSkull;                                      // giant boar skull
    case 1: return item->id == kPotionOfCureCorruption;                                      // potion of cure corruption
    case 2: return item->id == kCorpse && item->special == kFarmerMonster;  // a farmer's corpse
    case 3: return item->id == kScrollOfDanger;                                      // scroll of danger
    case 4: return item->id == kWandOfMonsterCreation && item->charges > 0;                 // wand of monster creation
    default: return false;
  }
}

const char* CronesDelight() {
  if (Random(2) == 0) return "Verrry nice.";
  if (Random(2) == 0) return "Wonderrful.";
  return Random(2) == 0 ? "Perrfect." : "Magnificient.";
}

// 25
void OldCrone(Monster* monster, std::unique_ptr<Item> item, int thrown) {
  const bool seen = Seen(monster);
  if (monster->attitude != kAttitudePeaceful) {
    if (!Deaf()) {
      MonsterSaysQuoted(monster, "No more business!");
    } else if (seen) {
      PrintMessage("%s glares at you with malice.", C(Name(monster)));
    }
    DropRewardItemAtMonster(monster, std::move(item));
    return;
  }
  if (thrown == 0) {
    PrintMessage("%s hastily accepts the %s.", C(Name(monster)), C(Thing(item.get())));
  } else if (seen) {
    PrintMessage("%s catches the %s with lightning speed.", C(Name(monster)), C(Thing(item.get())));
  }
  if (IsCronesWish(item.get())) {
    if (!Deaf()) {
      MonsterSaysQuoted(monster, "%s", CronesDelight());
    } else if (seen) {
      PrintMessage("%s seems to be happy.", C(Name(monster)));
    }
    item.reset();
    ++Quests().OldCroneQuestState;
    EndMessageLine();
    TalkToOldCrone(monster);
    return;
  }
  if (seen) PrintMessage("%s examines the %s closely.", C(Name(monster)), C(Thing(item.get())));
  if (!Deaf()) {
    MonsterSays(monster, "cackles", "Na, I don't need this.");
  } else if (seen) {
    PrintMessage("%s drops the %s with a bored expression.", C(Name(monster)), C(Thing(item.get())));
  }
  if (seen) PrintMessage("%s drops the %s.", C(Name(monster)), C(Thing(item.get())));
  DropRewardItemAtMonster(monster, std::move(item));
}

// 26
void HungryHumanoid(Monster* monster, std::unique_ptr<Item> item, int thrown) {
  const bool seen = Seen(monster);
  if ((monster->extra_flags & kMonsterHungry) == 0) {
    if (seen) PrintMessage("%s ignores the %s.", C(Name(monster)), C(Thing(item.get())));
    DropRewardItemAtMonster(monster, std::move(item));
    return;
  }
  if (seen) {
    PrintMessage(thrown != 0 ? "%s eagerly catches the %s!" : "%s eagerly grabs the %s!", C(Name(monster)),
                 C(Thing(item.get())));
    PrintMessage("%s devours the %s.", C(Name(monster)), C(Thing(item.get())));
  }
  monster->extra_flags &= ~kMonsterHungry;
  const int64_t pieces = item->pieces;
  if (item->is_poisoned != 0) {
    PoisonMonsterByPC(monster, 10, RollDice("2d2") * static_cast<int>(std::min<int64_t>(pieces, 1000)));
    ChangePCAlignment(-250 * pieces);
    ChangeCompanionLoyalty(monster, -1);
  } else {
    ChangePCAlignment(100 * pieces);
    ChangeCompanionLoyalty(monster, 2);
  }
}

// 27: the thanks shrink as the farmers' stores of seed grow.
void SeedsForFarmer(Monster* monster, std::unique_ptr<Item> item) {
  if (Seen(monster)) PrintMessage("%s eagerly accepts the %s.", C(Name(monster)), C(Thing(item.get())));
  int64_t left = item->pieces;
  while (left > 0) {
    const int64_t portion = std::min<int64_t>(left, 30);
    ChangePCAlignment(portion * 10 / std::max(1, Game.SeedsGivenToFarmers / 10));
    Game.SeedsGivenToFarmers += static_cast<int32_t>(portion);
    left -= portion;
  }
  ChangeCompanionLoyalty(monster, 1);
}

// 28
void DogCorpseForGirl(Monster* monster, std::unique_ptr<Item> item, int thrown) {
  if (thrown != 0) {
    if (Seen(monster)) PrintMessage("%s seems to be shocked.", C(Name(monster)));
    DropRewardItemAtMonster(monster, std::move(item));
    ChangePCAlignment(-5);
    return;
  }
  PrintMessage("%s accepts the corpse of her beloved dog and starts to sob bitterly.", C(Name(monster)));
  if (Quests().TinyGirlQuestState == 4) return;
  ChangePCAlignment(600);
  monster->extra_flags |= kGirlMourns;
  Quests().TinyGirlQuestState = 4;
}

void RaisePCForAmulet(const Item* amulet) {
  const int step = amulet->status == kBlessedStatus ? 2 : amulet->status == kUncursedStatus ? 1 : 0;
  for (int attribute = 0; attribute < kAttributeCount; ++attribute) {
    RaisePCAttributePotential(attribute, step);
    ChangePCAttribute(attribute, step);
  }
  const int power = amulet->status == kBlessedStatus ? 40 : amulet->status == kUncursedStatus ? 30 : 20;
  PCPowerPoints& points = Game.PowerPoints;
  points.powerPointBase = std::min(9999, points.powerPointBase + power);
  points.powerPoints += power;
}

void LeaveKhelavastersGifts() {
  PutItemAtPC(Blessed(kScrollOfCorruptionRemoval, 6));
  PutItemAtPC(Blessed(kPotionOfUltraHealing, 4));
  for (int spell : {kSpellTeleportation, kSpellIdentify}) {
    std::unique_ptr<Item> book = Blessed(kSpellbook);
    book->special = spell;
    PutItemAtPC(std::move(book));
  }
  std::unique_ptr<Item> wand = Blessed(kWandOfDigging);
  wand->charges = 8;
  PutItemAtPC(std::move(wand));
  PutItemAtPC(Blessed(kEterniumDagger));
}

// 30
void KhelavasterHealed(Monster* monster, std::unique_ptr<Item> item) {
  PrintMessage("%s snatches the %s with great haste!", C(Name(monster)), C(Thing(item.get())));
  EndMessageLine();
  if (Seen(monster)) {
    PrintMessage("%s puts on the amulet, gasps, shudders and suddenly slumps to the ground.", C(Name(monster)));
    PrintMessage("Moments later his body is surrounded by a bright light and he reopens his eyes.");
    PrintMessage("His gaze once more is clear and all his wounds are gone!");
  } else {
    PrintYouMessage("sense a feeling of great relief.");
  }
  EndMessageLine();
  PrintMessage("Khelavaster looks %s.", IsPCInvisible() ? "in your direction" : "at you");
  MonsterSaysQuoted(monster, "Aye, hero%s, at last some support.\n\nI have done what I could, but I ain't no warrior.",
                    Game.Identity.gender == kMale ? "" : "ine");
  EndMessageLine();
  MonsterSaysQuoted(monster,
                    "I will depart now since I can't oppose these mighty forces of Chaos with my weak "
                    "powers.\n\nBut you shall receive this. It hopefully will help you in your quest.");
  PrintMessage("Khelavaster puts down some stuff and then disappears in a bright blue light.");
  PrintYouMessage("notice a whispering voice...");
  if (Deaf()) PrintMessage("(in your mind?)");
  MonsterSays(monster, "whispers", "We shall meet again... maybe.");
  if (item->id == kAmuletOfResurrection) {
    MonsterSaysQuoted(monster, "Till then take some of the energy I gained from your amulet!");
    PrintYouMessage("feel energized!");
    RaisePCForAmulet(item.get());
  }
  Game.KhelavasterDeparted = 1;
  DeleteMonsterAt(monster->x, monster->y);
  ChangePCAlignment(5000);
  LeaveKhelavastersGifts();
  Game.KhelavasterHealed = 1;
}

// 31
void PamphletForGladiator(Monster* monster, const Item* item) {
  if (Seen(monster)) {
    PrintMessage("%s looks at the %s with disgust.", C(Name(monster)), C(Thing(item)));
    EndMessageLine();
    PrintMessage("He crumples it in disgust.");
    EndMessageLine();
  }
  if (!Deaf()) {
    MonsterSaysQuoted(monster,
                      "Oh, that damned ratling brood.\n\nHis grandfather already was annoying me.\n\nDem "
                      "damned sissys. No sense for a true man's challenge.");
  }
}

void SageCallsUpTheWeapon(Monster* monster) {
  const bool seen = Seen(monster);
  if (seen) {
    PrintMessage("%s suddenly seems to be very excited.", C(Name(monster)));
    EndMessageLine();
    PrintMessage("%s starts to move his hands according to ancient arcane rituals you never before have witnessed.",
                 C(Name(monster)));
    EndMessageLine();
  }
  PrintYouMessage("feel Mana collecting around you. Magic seems to be drawn from everywhere to center upon this place.");
  EndMessageLine();
  if (seen) {
    PrintMessage("A gleaming weapon pulsing with power appears in the hands of %s!",
                 C(GetMonsterDefiniteName(monster)));
    EndMessageLine();
  }
  if (Deaf()) {
    PrintMessage("Something whispers into your mind.");
    EndMessageLine();
  }
  MonsterSaysQuoted(monster,
                    "Ye should probably be able to make use of this.\n\nGiven the right combination of "
                    "magical words one is able to extract this fine item from its hidden prison.");
  EndMessageLine();
  MonsterSaysQuoted(monster,
                    "An enormous amount of magical power is required for that.\n\nSome folks confused the "
                    "function of this scroll and created foolish legends about it.");
  EndMessageLine();
  MonsterSaysQuoted(monster,
                    "Use it wisely.\n\nBe prepared and follow the path of Order to reap the reward.\n\nYou "
                    "must not stray from that path lest ye will not succeed.");
  EndMessageLine();
  DropItemAtMonster(monster, CreateItem(kTridentOfTheRedRooster));
  Game.PCDeedsFlags |= kDeedSageWeaponGiven;
}

// 32
void CrumpledScrollForSage(Monster* monster, std::unique_ptr<Item> item) {
  const bool seen = Seen(monster);
  if ((Game.PCDeedsFlags & kDeedSageWeaponGiven) != 0) {
    if (!Deaf()) {
      MonsterSaysQuoted(monster, "I did what I could.");
    } else if (seen) {
      PrintMessage("%s looks bored.", C(Name(monster)));
    }
    return;
  }
  if (Chaotic() || Game.PCFallenChampionFlag != 0) {
    if (seen) {
      PrintMessage("%s shakes his head in sadness as he regards you.", C(Name(monster)));
      EndMessageLine();
    }
    MonsterSays(monster, Deaf() ? "whispers in your mind" : C(GetMonsterSoundVerb(monster)),
                "It does not seem to be made for you.");
    EndMessageLine();
    if (seen) {
      PrintMessage("%s drops the %s.", C(Name(monster)), C(Thing(item.get())));
      EndMessageLine();
    }
    DropRewardItemAtMonster(monster, std::move(item));
    return;
  }
  SageCallsUpTheWeapon(monster);
  PrintMessage("The %s turns to ashes.", C(Thing(item.get())));
  EndMessageLine();
}

// 33
void ScrollForSage(Monster* monster, std::unique_ptr<Item> item, int thrown) {
  if (Seen(monster)) {
    PrintMessage(thrown != 0 ? "%s barely catches the %s." : "%s curiously looks at the %s.", C(Name(monster)),
                 C(Thing(item.get())));
  }
  if (!Deaf()) {
    MonsterSaysQuoted(monster, "%s",
                      item->id == kBlankScroll ? "Huh? Are you trying to be funny?!"
                                               : "Huh? Oh, I have read that a long time ago. Pretty interesting.");
  } else if (Seen(monster)) {
    PrintMessage("%s nods to you.", C(Name(monster)));
  }
  PrintMessage("%s drops the %s.", C(Name(monster)), C(Thing(item.get())));
  DropRewardItemAtMonster(monster, std::move(item));
}

// 34
void CandyForGirl(Monster* monster, std::unique_ptr<Item> item) {
  if (Deaf()) {
    PrintMessage("%s shakes her head.", C(Name(monster)));
  } else {
    MonsterSaysQuoted(monster, "Mommy told me not to take any candy from strangers!");
  }
  DropRewardItemAtMonster(monster, std::move(item));
}

// 35
void TomeForMinstrel(Monster* monster, std::unique_ptr<Item> item) {
  if (!IsMonsterWillingToTalk(monster)) {
    PrintMessage("%s brushes aside the %s!", C(Name(monster)), C(Thing(item.get())));
    DropRewardItemAtMonster(monster, std::move(item));
    return;
  }
  PrintMessage("%s grasps the %s hastily.", C(Name(monster)), C(Thing(item.get())));
  if (IsPCMute()) {
    PrintMessage("%s seems to mumble something.", C(GetMonsterPronounCapitalized(monster)));
  } else {
    MonsterSaysQuoted(monster,
                      "*Finally!*\n\nNow it's time for some foolishness!\n\nSince my personal library is "
                      "pretty filled you might be able to make use of this stuff.");
  }
  if (Seen(monster)) {
    std::unique_ptr<Item> scrolls = CreateItem(kScrollOfCorruptionRemoval);
    scrolls->status = 0;
    scrolls->pieces = 5;
    PutItemAtPC(std::move(scrolls));
    PrintMessage("%s drops some scrolls.", C(Name(monster)));
  }
  Game.LibrarianTomeState = 1;
}

bool CuresRabies(const Item* potion) {
  switch (potion->id) {
    case kPotionOfUltraHealing: return true;
    case kPotionOfExtraHealing: return potion->status == kBlessedStatus || (potion->status == kUncursedStatus && Random(2) == 0);
    case kPotionOfHealing: return potion->status == kBlessedStatus && Random(3) == 0;
    default: return false;
  }
}

// 37
void PotionForRabidDog(Monster* monster, std::unique_ptr<Item> item, int thrown) {
  const bool seen = Seen(monster);
  if (seen || thrown == 0) {
    PrintMessage("%s %satches the %s shattering the vial.", C(Name(monster)), thrown != 0 ? "c" : "sn",
                 C(Thing(item.get())));
  }
  if (!CuresRabies(item.get())) {
    if (seen) PrintMessage("The liquid drips to the ground without effect.");
    return;
  }
  if (seen) PrintMessage("%s gulps down the liquid and suddenly appears cured!", C(Name(monster)));
  const int x = monster->x;
  const int y = monster->y;
  DeleteMonsterAt(x, y);
  Monster* dog = CreateMonster(kLargeDog);
  dog->attitude = kAttitudeFriendly;
  PlaceMonster(x, y, dog);
  ChangePCAlignment(3);
}

// 38
void WaterForIronGolem(Monster* monster) {
  const Monster copy = *monster;
  const bool seen = Seen(monster);
  if (ElementalDamageMonsterAtIgnoringPV(copy.x, copy.y, kDamageWater, RollDice("4d8")) != 0) {
    if (seen) {
      PrintMessage("%s crumples into a heap of moist rust!", C(Name(&copy)));
    } else if (!Deaf()) {
      PrintYouMessage("hear a wet splash followed by rustling sounds!");
    }
    Monster victim = copy;
    PCKilledMonster(&victim);
    RaiseAlarm(&victim);
    return;
  }
  if (seen) {
    PrintMessage("%s rusts!", C(Name(monster)));
  } else if (!Deaf()) {
    PrintYouMessage("hear a screeching sound!");
  }
}

bool IsSpiritlike(const Monster* monster) {
  return MonsterSpecialDefense(monster, kMonsterDefensePassesRock) != 0;
}

void DuelistSlap(Monster* monster, const Item* gauntlets) {
  const bool seen = Seen(monster);
  const std::string definite = GetMonsterDefiniteName(monster);
  if (seen) {
    if (IsSpiritlike(monster)) {
      PrintYouMessage("hit %s with the %s in the face... passing through said face harmlessly!", C(definite),
                      C(Thing(gauntlets)));
    } else {
      PrintMessage("The %s hit%s %s in the face!", C(Thing(gauntlets)), ItemNameIsPlural(gauntlets) ? "" : "s",
                   C(definite));
    }
  } else {
    PrintYouMessage("%s", Deaf() ? "sense a short resistance!" : "hear a short splat!");
  }
  const int level = Game.Vitals.level;
  const bool immune = CountMonsterIntrinsicItems(monster, kStunningResisted) > 0 ||
                      MonsterHasFlag(monster, kMonsterFlagsNotLiving) != 0;
  const int force = static_cast<int>(std::min<int64_t>(ItemValue(gauntlets) / 5, 1000000)) + 2 * level;
  if (!immune && MonsterSavingThrow(monster) < Random(std::max(1, force))) {
    if (seen) {
      PrintMessage("%s is stunned by the force of the blow!", C(Name(monster)));
    } else if (!Deaf()) {
      PrintYouMessage("hear a surprised gurgle!");
    }
    SetReactionAttitude(monster, kAttitudeAggravated);
    StunMonster(monster, RollDice("2d3+%d", level / 10));
    RaiseAlarm(monster);
    return;
  }
  if (seen) {
    PrintMessage("%s does not seem to be impressed.", C(Name(monster)));
    if (monster->attitude == kAttitudeFriendly) PrintMessage("But annoyed!");
  }
}

// 39
void GloveSlap(Monster* monster, std::unique_ptr<Item> item, int thrown) {
  const bool seen = Seen(monster);
  if (FightsInDuelistStyle() && Game.Vitals.level > 17 && MonsterHasFlag(monster, kMonsterFlagHumanoid) != 0) {
    DuelistSlap(monster, item.get());
  } else if (thrown != 0 && seen) {
    if (IsSpiritlike(monster)) {
      PrintMessage("%s ignores the %s causing %s to fall to the ground harmlessly.", C(Name(monster)),
                   C(Thing(item.get())), ItemNameIsPlural(item.get()) ? "them" : "it");
    } else {
      PrintMessage("The %s hit%s %s falling to the ground harmlessly.", C(Thing(item.get())),
                   ItemNameIsPlural(item.get()) ? "" : "s", C(GetMonsterDefiniteName(monster)));
    }
  } else if (thrown != 0) {
    if (!Deaf()) PrintYouMessage("hear a short splat!");
  } else if (seen) {
    PrintMessage("%s ignores the %s.", C(Name(monster)), C(Thing(item.get())));
  }
  DropItemAtMonster(monster, std::move(item));
}

// 40
void AmnesiaForAndra(Monster* monster, std::unique_ptr<Item> item) {
  if (Quests().AndraRewardGiven != 0) {
    PrintMessage("%s ignores the %s.", C(Name(monster)), C(Thing(item.get())));
    DropItemAtMonster(monster, std::move(item));
    return;
  }
  const bool seen = Seen(monster);
  if (seen) {
    PrintMessage("%s nimbly catches the %s. %s nods to you gratefully.", C(Name(monster)), C(Thing(item.get())),
                 C(GetMonsterPronounCapitalized(monster)));
  } else if (!Deaf()) {
    PrintYouMessage("hear the sound of someone quickly grabbing the scroll.");
  }
  MonsterSaysQuoted(monster, "Thanks to thee. I was desperately in need of this! Ye shall be rewarded!");
  if (seen) {
    PrintMessage("%s hands you a knife with a beautiful dragon-like handle.",
                 C(GetMonsterPronounCapitalized(monster)));
  }
  MonsterSaysQuoted(monster, "May this serve thee as well as it did serve me!");
  std::unique_ptr<Item> knife = CreateItem(kKnife);
  knife->suffix = kDragonKnifeSuffix;
  ApplyItemAffixes(knife.get());
  AddItemToBackpack(std::move(knife));
  Quests().AndraRewardGiven = 1;
}

// 41 to 43
void RelicForDurek(Monster* monster, std::unique_ptr<Item> item, int thrown, int reaction) {
  PrintMessage(thrown != 0 ? "%s catches the %s!" : "%s accepts the %s.", C(Name(monster)), C(Thing(item.get())));
  if (IsMonsterHostile(monster)) {
    MonsterSaysQuoted(monster, "Gotcha!");
    return;
  }
  if (reaction == kReactionStoneHeartForDurek) {
    MonsterSaysQuoted(monster,
                      "You have proven your mettle! And finally my blood hath been avenged! Let's have a "
                      "chat about the future!");
    Quests().DurekQuestState = 4;
    return;
  }
  if (reaction == kReactionShieldForDurek) {
    MonsterSaysQuoted(monster,
                      "This shield protected me in many bouts. I'd be much more scarred if I hadn't "
                      "carried it in my youthful days!");
  } else {
    MonsterSaysQuoted(monster, "How I wielded this wonderful tool in my youth! I am very grateful!");
  }
  ++Game.DurekItemsReturned;
  if (Game.DurekItemsReturned == 2 && Quests().DurekQuestState == 1) Quests().DurekQuestState = 2;
}

}  // namespace

void ReactAsQuestCharacter(int reaction, Monster* monster, std::unique_ptr<Item> item, int thrown) {
  switch (reaction) {
    case kReactionGhostLibrarian: GhostLibrarian(monster, std::move(item), thrown); break;
    case kReactionDementedRatling: DementedRatling(monster, std::move(item), thrown); break;
    case kReactionOldCrone: OldCrone(monster, std::move(item), thrown); break;
    case kReactionHungryHumanoid: HungryHumanoid(monster, std::move(item), thrown); break;
    case kReactionSeedsForFarmer: SeedsForFarmer(monster, std::move(item)); break;
    case kReactionDogCorpseForGirl: DogCorpseForGirl(monster, std::move(item), thrown); break;
    case kReactionKhelavasterHealed: KhelavasterHealed(monster, std::move(item)); break;
    case kReactionPamphletForGladiator: PamphletForGladiator(monster, item.get()); break;
    case kReactionCrumpledScrollForSage: CrumpledScrollForSage(monster, std::move(item)); break;
    case kReactionScrollForSage: ScrollForSage(monster, std::move(item), thrown); break;
    case kReactionCandyForGirl: CandyForGirl(monster, std::move(item)); break;
    case kReactionTomeForMinstrel: TomeForMinstrel(monster, std::move(item)); break;
    case kReactionPotionForRabidDog: PotionForRabidDog(monster, std::move(item), thrown); break;
    case kReactionWaterForIronGolem: WaterForIronGolem(monster); break;
    case kReactionGloveSlap: GloveSlap(monster, std::move(item), thrown); break;
    case kReactionAmnesiaForAndra: AmnesiaForAndra(monster, std::move(item)); break;
    case kReactionRuneAxeForDurek:
    case kReactionShieldForDurek:
    case kReactionStoneHeartForDurek: RelicForDurek(monster, std::move(item), thrown, reaction); break;
    default:
      // Nothing hands another number here; the item is not lost over it.
      LogWarning("Illegal interaction (%d/%d/%d).", monster->type, item->id, reaction);
      AddItemToBackpack(std::move(item));
      break;
  }
}

}  // namespace varn
