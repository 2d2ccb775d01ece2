/*
 * Answers an attempt to talk to particular monsters, each talk choosing its words from the
 * monster's attitude and often from the player's own state. Some talks only speak; others hand
 * over items, take gold, make a companion or start a fight. What must be remembered between talks
 * is kept in the monster's attitude and flag words or in the global Game record. The dwarven
 * mystic and a pleased cat lord are deleted during their talk, so a caller must not use the
 * monster pointer after those two return.
 */
#include "town/shop_prices.h"
#include "state/genders.h"
#include "state/item_states.h"
#include "town/short_dialogues.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "character/alignment.h"
#include "character/status.h"
#include "core/random.h"
#include "core/message_line.h"
#include "core/terminal.h"
#include "core/windows.h"
#include "data/item_kinds.h"
#include "data/monster_table.h"
#include "data/short_dialogue_lines.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "state/item_record.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_experience.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_speech.h"
#include "records/achievements.h"
#include "state/game_state.h"
#include "town/dialogue.h"
#include "town/fortunes.h"
#include "town/shops.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/view.h"

namespace varn {

namespace {

// The beggar's marks: given money (first word), gave his potion (second).
constexpr uint32_t kBeggarGivenMoney = kMonsterOneTimeEvent;
// Not cleared by the talk below, unlike the money mark, so one beggar drops his potion at most
// once.
constexpr uint32_t kBeggarGiftGiven = 0x400;

// Caps only the count passed to EmpowerMonster; the cat lord's hit points and gained levels grow
// with the full count.
constexpr int kMostFelinesAvenged = 20;
// Stands for "no ware found". The guard compares winnings with half of it, so an empty gift shop
// asks for a net win of 500000 before he nudges the player.
constexpr int64_t kNoGiftPrice = 1000000;

bool IsAngry(const Monster* monster) {
  return monster->attitude == kAttitudeAggravated ||
         monster->attitude == kAttitudeSlightlyAggravated;
}

const char* FormOfAddress() { return Game.Identity.gender == kFemale ? "mylady" : "mylord"; }

// Status and pieces overwrite whatever the new item came with. A null from CreateRewardItem is
// passed on, so callers have to expect it.
std::unique_ptr<Item> Reward(int kind, int status, int64_t pieces) {
  std::unique_ptr<Item> item = CreateRewardItem(kind);
  if (item != nullptr) {
    item->status = status;
    item->pieces = pieces;
  }
  return item;
}

// Ownership goes to the backpack; when no item could be made, nothing is added and nothing is
// said.
void PackReward(int kind, int status, int64_t pieces) {
  std::unique_ptr<Item> item = Reward(kind, status, pieces);
  if (item != nullptr) AddItemToBackpack(std::move(item));
}

// The monster leaves the level for good; it must not be touched afterwards.
void RemoveFromSquare(Monster* monster) {
  // The square is copied first because the redraw still needs it once the monster is deleted.
  const int x = monster->x;
  const int y = monster->y;
  DeleteMonsterAt(x, y);
  DrawSquare(x, y);
}

// The cheapest ware lying in the casino's gift shop.
int64_t CheapestGiftPrice() {
  int64_t cheapest = kNoGiftPrice;
  // Rows 3 to MapHeight - 8 hold nothing on a map this low; the first height with a row to search
  // is 11.
  if (MapHeight <= 10) return cheapest;
  // The searched columns follow from the map's width: at 80, half is 36 and x runs from 42 to 76.
  const int half = (MapWidth - 8) / 2;
  for (int x = half + 6; x <= 2 * half + 4; ++x) {
    for (int y = 3; y <= MapHeight - 8; ++y) {
      if (!IsOnMap(x, y) || !HasItemsAt(x, y)) continue;
      // The list's first node is passed over; the items begin at its next node.
      for (ItemListNode* node = GetItemListAt(x, y)->next; node != nullptr; node = node->next) {
        cheapest = std::min(cheapest, ItemShopPrice(node->item));
      }
    }
  }
  return cheapest;
}

}  // namespace

void TalkToWaitingHorde(Monster* monster) {
  if (monster->attitude == kAttitudePeaceful) {
    Say(monster, WaitingHordeLines[Random(kWaitingHordeLineCount)]);
  } else {
    Say(monster, "*DIE YE TRAITOR!*");
  }
}

void TalkToFungoid(Monster* monster) { Say(monster, FungoidLines[Random(kFungoidLineCount)]); }

// Hostility is tested first, so it overrides any other attitude. A peaceful prisoner becomes a
// companion here and gives the companion's answer at the next talk, unless he has turned hostile.
void TalkToFreedPrisoner(Monster* monster) {
  if (IsMonsterHostile(monster)) {
    Say(monster,
        "Although you freed me and saved my life and I'm not going to tolerate everything!\n\n"
        "You'll now get what you deserve!");
  } else if (monster->attitude == kAttitudeCompanion) {
    Say(monster, "I'm so grateful for you saving me. My sword is at your service!");
  } else if (monster->attitude == kAttitudePeaceful) {
    Say(monster,
        "Thanks for saving me! I pledge my sword to you and will serve you faithfully as a sign "
        "of my gratitude!");
    monster->attitude = kAttitudeCompanion;
    monster->ActionChanged = 1;
  } else {
    Say(monster,
        "Leave me alone. I'm trying to forget my imprisonment and the things I had to live "
        "through...");
  }
}

// Every branch ends with the mystic gone, so he can be spoken to only once. A chaotic player is
// turned away before the alarm and the mystic's attitude are even looked at; the rewards need a
// quiet level and a peaceful mystic.
void TalkToDwarvenMystic(Monster* monster) {
  const int cause = GetPCAlignmentGroup();
  if (cause == kMonsterChaotic) {
    MonsterSays(monster, "grumbles", "%s", "It wasn't you I've been waiting for!");
  } else if (CurrentLevelInfo().alarm_raised != 0 || monster->attitude != kAttitudePeaceful) {
    PrintMessage("%s stares at you.", GetMonsterSubjectName(monster).c_str());
    EndMessageLine();
    VoiceSays("A voice in your head booms", "%s", "Ye art doomed!");
  } else if (cause == kMonsterLawful) {
    Say(monster, "Wield this axe with honor!.");
    PrintMessage("He stuffs it into your backpack.");
    PackReward(kDwarvenRuneAxe, kUncursedStatus, 1);
  } else {
    Say(monster, "Ye have been ingenious.\n\n\n\nKeep it that way.\n\nTake dis as a reward.");
    PrintMessage("%s stuffs some things into your backpack.",
                 GetMonsterSubjectName(monster).c_str());
    PackReward(kRingOfIce, kUncursedStatus, 1);
    // An even chance between two pairs of gifts, given on top of the ring.
    if (Random(2) == 0) {
      PackReward(kPotionOfInsight, kBlessedStatus, 7);
      PackReward(kScrollOfCorruptionRemoval, kBlessedStatus, 4);
    } else {
      PackReward(kPotionOfGainAttributes, kBlessedStatus, 1);
      PackReward(kPotionOfTraining, kBlessedStatus, 2);
    }
  }
  // The name has to be fetched before the removal, which ends the monster's life.
  PrintMessage("Suddenly %s is gone.", GetMonsterDefiniteName(monster).c_str());
  RemoveFromSquare(monster);
}

void TalkToCatLord(Monster* monster) {
  if (IsAngry(monster)) {
    MonsterSays(monster, "growls", "%s", "Watch your back!");
    return;
  }
  if (monster->attitude != kAttitudeFriendly && monster->attitude != kAttitudePeaceful) {
    MonsterSays(monster, "growls", "%s", "Don't bother me.");
    return;
  }
  // A single killed feline is enough to turn the gift into a fight.
  const int felines = Game.FelinesKilledCount;
  if (felines != 0) {
    MonsterSays(monster, "growls", "%s",
                "You almost succeeded... just to fail that late? I'll revenge my children!!!");
    if (CanPCSeeMonster(monster)) {
      PrintMessage("%s suddenly appears very angry!", GetMonsterSubjectName(monster).c_str());
    } else {
      PrintYouMessage("sense a wave of hate radiating towards you!");
    }
    monster->attitude = kAttitudeAggravated;
    OrderMonsterToAttack(monster, kTargetPC);
    // With 25 felines killed, the maximum rises by 500 and the gained levels by 25, while
    // EmpowerMonster gets 20.
    monster->max_hit_points += 20 * felines;
    monster->gained_levels += felines;
    EmpowerMonster(monster, std::min(felines, kMostFelinesAvenged), 1);
    return;
  }
  // Kept for the ring, which is laid down after the cat lord has been deleted.
  const int x = monster->x;
  const int y = monster->y;
  std::unique_ptr<Item> ring = CreateRewardItem(kRingOfTheMasterCat);
  MonsterSaysQuoted(monster, "Thou hast respected the cat race. Thus I shall grant upon you %s gift.",
                    IsSquareInView(x, y) ? "this" : "a");
  if (CanPCSeeMonster(monster)) {
    PrintMessage("The cat lord suddenly is gone. Nothing but a tiny ring is left of him.");
  }
  RemoveFromSquare(monster);
  AddItemAt(x, y, std::move(ring));
  // RemoveFromSquare drew the square while it was still without the ring, so it is drawn again.
  DrawSquare(x, y);
  // Set ahead of the achievement hook, so that the hook runs with the gift already recorded.
  Game.CatLordGiftGiven = 1;
  RunAchievementHook();
}

void TalkToBigCasinoGuard(Monster* monster) {
  if (!IsMonsterWillingToTalk(monster)) {
    Say(monster, "No more babbling, bub!");
    return;
  }
  const int64_t cheapest = CheapestGiftPrice();
  const int64_t won = Game.Vitals.CasinoWinnings;
  const int64_t spent = Game.Vitals.GiftShopSpending;
  const int64_t staked = Game.Vitals.CasinoStakes;
  const int64_t net = won - staked;
  // He nudges a player who is ahead, has spent less than half the net win and has won at least
  // half the cheapest price. Having won 1000 and staked 400, the net is 600: spending must be
  // below 300 and the cheapest gift may cost up to 1201, as the halves round down.
  if (spent < net / 2 && net >= cheapest / 2 && staked < won) {
    std::string nudge = "Me just makes sure dat you getta see all ze nice gifts in us shop, " +
                        std::string(FormOfAddress()) + "!";
    if (spent >= 1) nudge += " Why don't ye buy some more of dem?";
    MonsterSays(monster, "grunts", "%s", nudge.c_str());
  } else {
    MonsterSays(monster, "grunts", "Me's just standing over here and watching ze traffic, %s.",
                FormOfAddress());
  }
}

void TalkToDwarvenInnkeeper(Monster* monster) {
  if (!IsMonsterWillingToTalk(monster)) {
    Say(monster, "Here ya got it! Taste a strong one!");
    return;
  }
  MonsterSays(monster, "looks at you and grunts", "%s", "Ye want an ale for but one gold piece?");
  SetDialogAnchor(monster->x, monster->y);
  // Declining costs nothing; the gold is looked for only after a yes.
  if (!AskDoYouWant("buy one", 0)) return;
  Item* gold = GetBackpackGold();
  if (gold == nullptr || gold->pieces < 1) {
    Say(monster, "Then earn some gold for ye drinks!");
    return;
  }
  // The last piece takes the whole item with it, so no stack of zero gold stays in the backpack.
  if (gold->pieces == 1) {
    DeleteItemFromBackpack(gold);
  } else {
    --gold->pieces;
  }
  // Adds 5 to 25 for each ale.
  AddPCAlcohol(RollDice("5d5"));
  const char* opening = Random(2) != 0 ? "Hast ye heard" : "Didst ye know";
  std::string rumour;
  // The index lives in Game, so the table's rumours are told in order, one per ale, whichever
  // innkeeper pours it. Once they run out, each ale buys a random fortune instead.
  if (Game.InnRumourIndex >= 0 && Game.InnRumourIndex < kInnRumourCount) {
    rumour = InnRumourTable[Game.InnRumourIndex++];
  } else {
    rumour = RandomFortune(0);
  }
  MonsterSaysQuoted(monster, "%s? %s", opening, rumour.c_str());
}

// He only begs until the money mark is set, and also while he is angry, which leaves the mark in
// place. A paid talk always brings a fortune and may bring the potion first.
void TalkToBeggar(Monster* monster) {
  if ((monster->flags & kBeggarGivenMoney) == 0 || IsAngry(monster)) {
    Say(monster, "Pleassse, some money, pleeaasssse.");
    return;
  }
  // An even chance at each paid talk until the potion has been dropped.
  if (Random(2) != 0 && (monster->extra_flags & kBeggarGiftGiven) == 0) {
    Say(monster, "Take dis, me friend...");
    PrintMessage("%s drops something.", GetMonsterSubjectName(monster).c_str());
    AddItemAt(monster->x, monster->y, Reward(kPotionOfBooze, kCursedStatus, 1));
    monster->extra_flags |= kBeggarGiftGiven;
  }
  MonsterSaysQuoted(monster, "Heed the following, me friend...\n\n%s", RandomFortune(0).c_str());
  // The money is used up by this fortune; the next one needs the mark set again.
  monster->flags &= ~kBeggarGivenMoney;
}

void TalkToStoneDragonKing(Monster* monster) {
  Say(monster,
      "Sssssatt rooten dwaarrf hasss ssssent you?!?\n\nFirssst I'll eat ye, ssssen I will "
      "conssssume him.\n\nFinally!");
}

}  // namespace varn
