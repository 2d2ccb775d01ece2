/*
 * Takes a dead monster off the map and settles what it leaves behind: quest progress, a corpse or
 * statue, items, gold, and the end of the game for one kind. KillMonsterAt runs the whole sequence
 * and PetrifyMonsterAt a shorter one, and both delete the record last because the steps before
 * still read it. Bans on certain items are switches set around the drops, so each one has to be
 * lifted again before the death is finished. Nearly everything lands through Drop, which discards
 * an item that has no passable square.
 */
#include "monsters/monster_death.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "character/alignment.h"
#include "character/attributes.h"
#include "character/skills.h"
#include "character/talents.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/item_affixes.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_events.h"
#include "items/item_list.h"
#include "monsters/boss_monsters.h"
#include "monsters/kill_credit.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_experience.h"
#include "monsters/monster_inventory.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_values.h"
#include "monsters/special_monsters.h"
#include "records/ghosts.h"
#include "state/game_state.h"
#include "state/item_states.h"
#include "state/skill_ids.h"
#include "town/cold_and_chaos_dialogues.h"
#include "town/ancient_dwarf.h"
#include "town/quests.h"
#include "town/vezavoz_dialogues.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn {

// Nonzero makes the corpse roll succeed for any monster whose corpse chance is above 0.
int CorpseMissileFlag = 0;
// Nonzero poisons the corpse 3 times in 4.
int PoisonDeathFlag = 0;

namespace {

constexpr int kItemAmountOption = 4;
constexpr int kTreasureHunterTalent = 92;
constexpr int kCorpseBoss = 99;
constexpr uint32_t kLevelFlagRoyalTreasure = 0x2;
constexpr uint32_t kFlagMissileKindEmpty = kMonsterMissileUsedUp;

// Rolled once per death, and it governs only DropOrdinaryItems. Corpses, the items of a kind,
// hoards, boss items and gold do not depend on it. Option 0 allows a third of the deaths, 1 and 2
// all of them, any other value none.
bool DropsAllowed() {
  switch (Game.GameOptions[kItemAmountOption]) {
    case 1:
    case 2: return true;
    case 0: return Random(3) == 0;
    default: return false;
  }
}

// While the saved game was tampered with, made items are rare.
bool TamperAllows() { return Game.SaveTamperedFlag == 0 || Random(100) == 0; }

// Owns the item: when the square is not passable, the item is destroyed on return.
void Drop(int x, int y, std::unique_ptr<Item> item) {
  if (item != nullptr && IsPassable(x, y)) AddItemAt(x, y, std::move(item));
}

void DropKind(int x, int y, int kind) { Drop(x, y, CreateItem(kind)); }

void DropRandomItem(int x, int y) {
  if (!IsPassable(x, y) || !TamperAllows()) return;
  Drop(x, y, CreateRandomItem());
}

void DropCursed(int x, int y, std::unique_ptr<Item> item) {
  if (item == nullptr) return;
  item->status = kCursedStatus;
  Drop(x, y, std::move(item));
}

// The roll is 1 to 100, so a chance of 30 means 30 in 100 and a chance of 0 fails. The one boss
// index succeeds even then, while CorpseMissileFlag needs a chance above 0.
bool TryCorpse(const Monster* m, int chance) {
  if (1 + Random(100) <= chance) return true;
  if (m->boss_index == kCorpseBoss) return true;
  return CorpseMissileFlag != 0 && chance > 0;
}

bool LeaveCorpse(const Monster* m, int x, int y) {
  // Food Preservation buys repeated tries, not more corpses, since the first success returns. A
  // skill below 60 gives 1 try and 90 gives 3, which lifts a chance of 30 to about 66 in 100.
  const int tries = std::max(1, GetPCSkill(kSkillFoodPreservation) / 30);
  const int chance = GetCorpseChance(m);
  for (int i = 0; i < tries; ++i) {
    if (!TryCorpse(m, chance) || !IsPassable(x, y) || !TamperAllows()) continue;
    const bool legs = m->type == kGiantFrog && Random(4) == 0;
    std::unique_ptr<Item> corpse = CreateItem(legs ? kFrogLegs : kCorpse);
    if (corpse == nullptr) return false;
    // The kind goes into special for frog legs as well. RageAtCorpse compares this field with the
    // kind of a monster passing by.
    corpse->special = m->type;
    if (PoisonDeathFlag != 0 && Random(4) != 0) corpse->is_poisoned = 1;
    AddItemAt(x, y, std::move(corpse));
    return true;
  }
  return false;
}

// Picks the launcher that goes with a missile kind; both are item kinds. In two groups a monster
// of size class above 1 has the other launcher 1 time in 10, and a missile not listed gets 52.
int LauncherFor(int missile, int size_class) {
  switch (missile) {
    case 51: case 523: case 524: case 525: case 806:
      return Random(10) == 0 && size_class > 1 ? 76 : 50;
    case 34: case 646: return 33;
    case 68: case 130: case 151: case 225:
      return Random(10) == 0 && size_class > 1 ? 77 : 67;
    default: return 52;
  }
}

void DropMissiles(const Monster* m, int x, int y) {
  const int missile = GetMonsterAbilityValue(m, kMonsterAbilityMissiles);
  // The ability value serves as an index into the item kinds, so anything outside the table ends
  // here.
  if (missile < 0 || missile >= kItemKindCount) return;
  const bool used_up = (m->flags & kFlagMissileKindEmpty) != 0;
  const bool shot = (m->flags & kMonsterShotMissiles) != 0;
  // Without the artifact bit an artifact missile compares equal to an ordinary one.
  const int category = GetItemDefinition(missile).category & ~kArtifactBit;
  if (category != kCategoryMissiles) {
    // Something thrown that is not of the missile category: 10 in 100, or 28 in 100 if the monster
    // has shot, because the second roll adds a fifth of the remaining 90.
    if (!used_up && (Random(10) == 0 || (shot && Random(5) == 0))) DropKind(x, y, missile);
    return;
  }
  const int launcher = LauncherFor(missile, GetMonsterSize(m));
  // Missiles are left only by a monster that has shot and has some left, 1 time in 5. When this
  // fails for whatever reason, the launcher alone still has 1 chance in 12, even with the missiles
  // used up.
  if (!used_up && shot && Random(5) == 0) {
    DropKind(x, y, missile);
    if (Random(3) == 0) DropKind(x, y, launcher);
  } else if (Random(4) == 0 && Random(3) == 0) {
    DropKind(x, y, launcher);
  }
}

// The chances are tried one after the other and the first success decides, so they add up. With
// option 2 the plain 1 in 9 becomes 1 - 8/9 * 3/4, which is 1 in 3.
bool RandomItemDue(const Monster* m) {
  if (Random(9) == 0) return true;
  if (Game.GameOptions[kItemAmountOption] == 2 && Random(4) == 0) return true;
  if ((m->flags & kMonsterFromPit) != 0 && Random(100) < 55) return true;
  if ((m->flags & kMonsterFromDeeper) != 0 && Random(100) < 85) return true;
  return PCHasTalent(kTreasureHunterTalent) && Random(7) == 0;
}

void MaybeDropMapFragment(int x, int y) {
  // Set below with the first fragment dropped, so there is no second one while it stays set.
  if (Game.MapFragmentByte != 0) return;
  const int level = Game.Vitals.level;
  // A PC above level 30 gets the 1 in 100 roll and, if it fails, the later ones too. The last
  // needs exactly five fragments carried, which makes the sixth much easier to find.
  const bool found = (level > 30 && Random(100) == 0) || (level > 15 && Random(1000) == 0) ||
                     (level > 10 && Random(20) == 0 && CountCarriedItemsOfType(kAntediluvianDwarvenMapFragment) == 5);
  if (!found) return;
  DropKind(x, y, kAntediluvianDwarvenMapFragment);
  Game.MapFragmentByte = 1;
}

void DropOrdinaryItems(Monster* m, int x, int y) {
  const int tile = GetTile(x, y);
  if (tile == kTileBorder || !CanMonsterEnter(m, x, y)) return;
  // Over water only a swimmer's items are kept.
  if (tile == kTileWater && MonsterSpecialDefense(m, kMonsterDefenseSwims) == 0) return;
  if (CurrentLevelKind() == kLevelKindGremlinCave && Random(10) != 0) return;
  if (m->type == kGremlin && (m->flags & kMonsterSummonedAlly) != 0) return;
  if (MonsterHasAbility(m, kMonsterAbilityMissiles)) DropMissiles(m, x, y);
  if ((m->type == kSkeleton || m->type == kSkeletalWarrior) && Random(6) == 0) {
    std::unique_ptr<Item> bones = CreateItem(kBone);
    // 2 to 4 bones on top of the number the new item already has.
    if (bones != nullptr) bones->pieces += RollDice("2d2");
    Drop(x, y, std::move(bones));
  }
  if (RandomItemDue(m) && IsPassable(x, y) && TamperAllows()) {
    const int kind = CurrentLevelKind();
    // Artifacts need both a dungeon level and a kind level of at least 10, or a monster from a pit
    // or from deeper. On the level kinds named below they stay forbidden even then.
    const bool artifacts = (GetDungeonLevel() > 9 && GetMonsterTypeLevel(m->type) > 9) ||
                           (m->flags & (kMonsterFromPit | kMonsterFromDeeper)) != 0;
    const bool forbid =
        !artifacts || kind == kLevelKindInfiniteDungeon ||
        (kind >= kLevelKindVillageDungeonFirst && kind <= kLevelKindVillageDungeonLast);
    // The ban is a switch outside this function. It is lifted right after the one item, or the
    // later drops would fall under it too.
    if (forbid) ForbidArtifactCreation();
    Drop(x, y, CreateRandomItem());
    if (forbid) AllowArtifactCreation();
    MaybeDropMapFragment(x, y);
  }
  if (m->type == kVileSpirit) {
    // 4 to 6 items, each of them cursed.
    for (int n = Random(3) + 4; n > 0; --n) DropCursed(x, y, CreateRandomItem());
  }
}

// Minor fungoids leave 0, 0 or 1 for the three rolls, major ones 0, 1 or 1, greater ones 1 or 2,
// and sporecasters 1 to 3. The mushrooms are cursed.
void DropFungoidMushrooms(const Monster* m, int x, int y) {
  int count = 0;
  switch (m->type) {
    case kMinorFungoid: count = std::max(0, Random(3) - 1); break;
    case kMajorFungoid: count = (Random(3) + 1) / 2; break;
    case kGreaterFungoid: count = (Random(4) + 2) / 2; break;
    case kFungoidSporecaster: count = (Random(5) + 3) / 2; break;
    case kFungoidOverlord: count = 9; break;
    default: return;
  }
  for (int i = 0; i < count; ++i) DropCursed(x, y, CreateItem(RandomMushroomKind()));
}

void DropWithChance(int x, int y, int kind, int one_in) {
  if (Random(one_in) == 0) DropKind(x, y, kind);
}

void DropKindItems(const Monster* m, int x, int y) {
  switch (m->type) {
    case kRatlingDuelist: DropKind(x, y, kGauntlets); break;
    case kGoblinSlavemaster: DropWithChance(x, y, kWhip, 5); break;
    case kDwarvenChaosKnight: {
      const int option = Game.GameOptions[kItemAmountOption];
      // The item option sets the size of the die: 30 sides for 0, 5 for 2, otherwise 10. A 0 is
      // the wand and 1 to 3 the pick axe, so option 2 gives 20 and 60 in 100.
      const int roll = Random(option == 0 ? 30 : option == 2 ? 5 : 10);
      if (roll == 0) DropKind(x, y, kWandOfDigging);
      if (roll >= 1 && roll <= 3) DropKind(x, y, kPickAxe);
      break;
    }
    case kAnimatedTree: DropWithChance(x, y, kLog, 12); break;
    case kDwarfMonster: DropWithChance(x, y, kPickAxe, 6); break;
    case kStoneGolem: DropKind(x, y, kRock); break;
    case kGiantBoar: DropWithChance(x, y, kGiantBoarSkull, 3); break;
    case kChaosWarrior:
    case kChaosKnightMonster:
      DropWithChance(x, y, kEterniumPlateMail, 3);
      DropWithChance(x, y, kMediumEterniumShield, 5);
      DropWithChance(x, y, kEterniumCap, 4);
      DropWithChance(x, y, kEterniumBoots, 6);
      DropWithChance(x, y, kThickGauntlets, 6);
      DropWithChance(x, y, kEterniumLongSword, 3);
      break;
    case kCrimeLord:
    case kHalfOrcBouncer: {
      std::unique_ptr<Item> gold = CreateItem(kGoldPiece);
      // Multiplies the number of pieces that CreateItem chose.
      if (gold != nullptr) gold->pieces *= m->type == kCrimeLord ? 30 : 3;
      Drop(x, y, std::move(gold));
      break;
    }
    case kMummy: case kGreaterMummy: DropWithChance(x, y, kMummyWrapping, 4); break;
    case kMoloch: case kGreaterMoloch: DropWithChance(x, y, kMolochArmor, 20); break;
    case kGreaterBalor: case kBalor: DropKind(x, y, kScourge); break;
    default: break;
  }
}

void DropDragonHoard(const Monster* m, int x, int y) {
  if (MonsterHasFlag(m, kMonsterFlagDragon) == 0 || m->type == kFairyDragon) return;
  std::unique_ptr<Item> gold = CreateItem(kGoldPiece);
  if (gold != nullptr) {
    gold->pieces += RollDice("20d100");
    if (m->type == kAncientBlueWyrm) gold->pieces *= 50;
    Drop(x, y, std::move(gold));
  }
  // Hatchlings leave gold but no items. The test relies on their kinds being numbered in one
  // unbroken run, as does the one for the great wyrms.
  if (m->type >= kRedDragonHatchling && m->type <= kWhiteDragonHatchling) return;
  // 40 hit dice make 5 items, or 10 for a great wyrm; below 8 hit dice there are none.
  int count = GetMonsterDefinition(m->type).hit_dice / 8;
  if (m->type == kGreatStoneWyrm || (m->type >= kGreatRedWyrm && m->type <= kGreatWhiteWyrm)) count *= 2;
  if (m->type == kAncientBlueWyrm) count *= 4;
  for (int i = 0; i < count; ++i) DropRandomItem(x, y);
}

// A prefix or suffix of -1 leaves the one from CreateItem in place. Both are set before
// ApplyItemAffixes, which works on the finished choice.
void DropAffixed(int x, int y, int kind, int prefix, int suffix) {
  std::unique_ptr<Item> item = CreateItem(kind);
  if (item == nullptr) return;
  if (prefix >= 0) item->prefix = prefix;
  if (suffix >= 0) item->suffix = suffix;
  ApplyItemAffixes(item.get());
  Drop(x, y, std::move(item));
}

void DropBossItems(const Monster* m, int x, int y) {
  if (m->boss_index < 0) return;
  if (BossHasAbility(m, 34)) {
    // A boss level of 5 gives 16 separate gold drops.
    for (int i = 2 * (GetBossLevel(m) + 3); i > 0; --i) DropKind(x, y, kGoldPiece);
  }
  if (BossHasAbility(m, 35)) {
    // The same number serves for the gold and for the items after it: at least 7, and more only
    // from 56 hit dice on.
    const int n = std::max(7, GetMonsterDefinition(m->type).hit_dice / 7);
    for (int i = 0; i < n; ++i) DropKind(x, y, kGoldPiece);
    for (int i = 0; i < n; ++i) {
      if (m->boss_index == 126) {
        const int category = Random(100) < 5 ? kCategoryBooks : kCategoryScrolls;
        const int kind = RandomIdOfTypeForLevel(category);
        // A negative kind means that nothing suitable was found, and this drop is skipped.
        if (kind >= 0) DropKind(x, y, kind);
      } else {
        DropRandomItem(x, y);
      }
    }
  }
  // Fixed equipment of single bosses, left in addition to what the two abilities above give.
  switch (m->boss_index) {
    case 22: DropKind(x, y, kAdamantiumCap); break;
    case 29: DropKind(x, y, kDagger); DropKind(x, y, kLute); break;
    case 32: DropKind(x, y, kLightCloak); DropKind(x, y, kLongSword); DropKind(x, y, kLongSword); break;
    case 33: DropKind(x, y, kHugeIronHammer); DropKind(x, y, kAnvil); break;
    case 34: DropKind(x, y, kLute); break;
    case 41: DropKind(x, y, kShortSword); DropKind(x, y, kShortSword); DropKind(x, y, kQuarterstaff); break;
    case 42: DropAffixed(x, y, kLongSword, -1, 13); break;
    case 45: DropKind(x, y, kScythe); DropKind(x, y, kPlateMail); break;
    case 61: DropAffixed(x, y, kShortSword, 31, -1); DropAffixed(x, y, kShortSword, 31, -1); break;
    case 69: DropKind(x, y, kWhip); break;
    case 121: DropKind(x, y, kDagger); DropKind(x, y, kDagger); break;
    default: break;
  }
}

void DropCarriedGold(const Monster* m, int x, int y) {
  // Pixies and shopkeepers leave gold even when they carry none, unless the flag says they leave
  // nothing.
  const bool purse = (m->type == kPixie || m->type == kShopkeeper) &&
                     !IsMonsterFlagSet(m, kMonsterLeavesNothing);
  if ((m->gold <= 0 && !purse) || !IsPassable(x, y) || GetTile(x, y) == kTileBorder ||
      (m->flags & kMonsterSummonedAlly) != 0) {
    return;
  }
  int64_t pieces = std::max<int64_t>(0, m->gold);
  if (m->type == kPixie) pieces += RollDice("5d20+200");
  if (m->type == kShopkeeper) {
    // The higher of the PC's level and the dungeon level counts. At 10 this is 50d100 + 1000 +
    // 250, so 1300 to 6250 pieces. The sums are 64-bit, hence the %lld.
    const int64_t level = std::max(Game.Vitals.level, static_cast<int16_t>(GetDungeonLevel()));
    pieces += RollDice("%lldd100", static_cast<long long>(5 * level)) + 100 * level + 250;
  }
  std::unique_ptr<Item> gold = CreateItem(kGoldPiece);
  if (gold == nullptr) return;
  // Replaces the number from CreateItem instead of adding to it.
  gold->pieces = pieces;
  Drop(x, y, std::move(gold));
}

// Reads name, flags and attitude, so it has to run before the record is deleted. A PC who sees the
// death gets a text by alignment group, and group 0 with low Learning or high Willpower takes it
// coldly.
void MournCompanion(const Monster* m, int x, int y) {
  if (m->attitude != kAttitudeCompanion) return;
  const bool slave = (m->flags & kMonsterBoundServant) != 0;
  const char* bond = slave ? "slave" : "friend";
  const std::string name = GetMonsterDefiniteName(m);
  if (!PCCanSeeSquare(x, y)) {
    if (m->type == kCuteDog) {
      PrintYouMessage("sense the death of an innocent being.");
    } else {
      PrintYouMessage("feel the loss of a %s.", bond);
    }
  } else if (m->type == kCuteDog) {
    PrintYouMessage("are direly saddened about the death of %s.", name.c_str());
  } else {
    const int group = GetPCAlignmentGroup();
    const bool cold = GetPCAttribute(kLearning) <= 9 || GetPCAttribute(kWillpower) > 30;
    if (group == 0 && cold && !slave) {
      PrintYouMessage("laugh at the sight of your friend's death!");
      if (Random(10) == 0) PrintYouMessage("never liked %s, anyway.", name.c_str());
    } else if (group == 0 && cold) {
      if (Random(2) == 0) {
        PrintYouMessage("are disappointed by death of your loyal slave.");
      } else {
        PrintYouMessage("are mildly annoyed by the destruction of %s.", name.c_str());
      }
      if (Random(10) == 0) {
        if (Random(2) == 0) {
          PrintMessage("So hard to make good help, these days...");
        } else {
          PrintYouMessage("always knew it was too weak to survive!");
        }
      }
    } else if (group == 0) {
      PrintYouMessage("are %s by the death of your %s!", "annoyed", bond);
    } else if (slave) {
      PrintYouMessage("are %s by the death of your %s!", "annoyed", "slave");
    } else {
      PrintYouMessage("are %s by the death of your %s!", "horrified", "friend");
      if (group == 1 && Random(10) == 0) {
        PrintMessage(
            "As you watch your friend perish, you are reminded of the old teachings saying that "
            "everything has a time to pass on.");
      }
    }
  }
  // Slaves count as losses like friends; the cute dog is the one exception.
  if (m->type != kCuteDog) ++Game.PCCompanionLossCount;
}

// The end state depends on the PC's alignment group and on whether the trident is in either of two
// body parts. For group 0 it is 8 with the trident and 6 without.
void EndTheGameIfFinal(const Monster* m) {
  if (m->type != kElderChaosGod) return;
  const bool trident = ItemTypeAtBodyPart(5) == kTridentOfTheRedRooster ||
                       ItemTypeAtBodyPart(6) == kTridentOfTheRedRooster;
  switch (GetPCAlignmentGroup()) {
    case 0: Game.GameEndState = trident ? 8 : 6; break;
    case 1: Game.GameEndState = trident ? 11 : 9; break;
    default: Game.GameEndState = trident ? 12 : 10; break;
  }
}

}  // namespace

// Called for killed and for petrified monsters alike, while the monster is still on the map.
void HandleQuestVictim(Monster* monster) {
  switch (monster->type) {
    case kMasterNecromancer:
      Quests().NecromancerSlain = 1;
      AnnounceQuestCompleted(11, "slay the vile sorcerer who enslaved Dovad", 250);
      break;
    case kUndeadChaosDwarvenBerserker: Quests().DovadBerserkerSlain = 1; break;
    case kMadCarpenter: NoteMadCarpenterDeath(); break;
    case kMasterThief:
      // Without an open bounty the thief's death earns nothing here.
      if (Quests().SheriffMasterThiefState == kSheriffMasterThiefBountyOpen) {
        AnnounceQuestCompleted(33, "slay the master thief", 200);
      }
      break;
    case kBlackDruid:
      // The village druid rewards Keethrax's end once; a later black druid
      // takes nothing back.
      Quests().DruidQuestStage = std::max(Quests().DruidQuestStage, kDruidKeethraxDead);
      AnnounceQuestCompleted(35, "slay the black druid", 250);
      break;
    case kGreatWaterDragon: Quests().WaterDragonMotherKilled = 1; break;
    default: break;
  }
  NoteColdAndChaosQuestDeath(monster);
  // Follows the switch, so what the cases above have recorded for this very death is already in
  // place.
  if (CanFreeDovadRuzavur()) {
    Quests().DovadQuestState = 2;
    AnnounceQuestCompleted(12, "free the soul of Dovad Ruzavur", 300);
  }
  // Every death of a marked ogre counts, whoever or whatever dealt it.
  if (IsOgreTribeQuestActive() && (monster->flags & kMonsterQuestTarget) != 0) {
    int32_t& ogres = Quests().ElderQuestWords[kElderOgresRemainingWord];
    // The quest completes at the step from 1 to 0. Once the count is 0, further marked ogres no
    // longer touch it, so the reward comes once.
    if (ogres > 0 && --ogres == 0) CompleteQuest(1, "vanquish the ogre tribe", 250);
  }
  if (monster->type == kIceQueen && IsIceQueenCastleLevel()) {
    PrintMessage(
        "The freezing environment suddenly seems somewhat less cold and hostile as if an evil "
        "spell is lifted!");
  }
  const int kind = CurrentLevelKind();
  // On these three levels any death raises the alarm, whoever caused it.
  if (kind == kLevelKindDwarvenCity || kind == kLevelKindVezavoz ||
      kind == kLevelKindOutlawVillage) {
    RaiseAlarm(monster);
  }
}

// The order matters: the death is counted and the quests are told first, then come the drops, the
// mourning and the end of the game, and the record is deleted after all of them.
void KillMonsterAt(int x, int y) {
  Monster* m = GetMonsterAt(x, y);
  if (m == nullptr) {
    FatalError("No mortal monster available at (%d, %d) [%d: %d, %d].", x, y, CurrentLevelKind(),
               Game.CurrentLevelRow, Game.CurrentLevelColumn);
  }
  const bool passable = IsPassable(x, y);
  const bool drops = DropsAllowed();
  CountMonsterTypeDeath(m->type);
  HandleQuestVictim(m);
  const bool flames = IsTowerOfFlamesLevel();
  // In the Tower of Flames the ban covers the corpse and the ordinary items. Both branches below
  // lift it, and a new way out of this function would have to do so too.
  if (flames) ForbidLeatherAndPaperItems();
  const bool corpse = passable && LeaveCorpse(m, x, y);
  // The potion is possible only together with a corpse. The ban holds through all the drops below
  // and is lifted after both branches.
  if (!corpse) ForbidPotionOfBalance();
  if (passable) {
    if (drops && !IsMonsterFlagSet(m, kMonsterLeavesNothing)) DropOrdinaryItems(m, x, y);
    if (flames) AllowLeatherAndPaperItems();
    DropSpecialDeathItems(m);
    ReleaseMonsterGhost(m);
    DropFungoidMushrooms(m, x, y);
    DropKindItems(m, x, y);
    DropDragonHoard(m, x, y);
    DropBossItems(m, x, y);
    DropCarriedGold(m, x, y);
  } else {
    // On an impassable square the special items are the only drops made besides the inventory.
    DropSpecialDeathItems(m);
    if (flames) AllowLeatherAndPaperItems();
  }
  AllowPotionOfBalance();
  BeginMessageDeferral();
  MournCompanion(m, x, y);
  EndMessageDeferral();
  EndTheGameIfFinal(m);
  if (m->type == kRoyalGuardian) ClearLevelFlag(kLevelFlagRoyalTreasure);
  if (m->type == kEternalGuardian) SummonEternalGuardianIncarnation(m);
  // What the monster carried goes last, while the record that holds it still exists.
  DropMonsterInventory(m);
  DeleteMonsterAt(x, y);
  // The drops may have put many single items of one kind here, such as a boss's gold.
  if (HasItemsAt(x, y)) RestackItemsAt(x, y);
  if (PCCanSeeSquare(x, y)) DrawSquare(x, y);
}

// An empty square is no error here, unlike in KillMonsterAt. A statue takes the place of the
// corpse, and ordinary items, hoard and gold are not dropped.
void PetrifyMonsterAt(int x, int y) {
  Monster* m = GetMonsterAt(x, y);
  if (m == nullptr) return;
  m->hit_points = 0;
  HandleQuestVictim(m);
  std::unique_ptr<Item> statue = CreateItem(kStatue);
  if (m->attitude == kAttitudeCompanion) {
    const bool slave = (m->flags & kMonsterBoundServant) != 0;
    if (PCCanSeeSquare(x, y)) {
      PrintYouMessage("are horrified at the sight of your %s fate!", slave ? "slave's" : "friend's");
    } else {
      PrintYouMessage("feel pain at the loss of a %s.", slave ? "slave" : "friend");
    }
  }
  if (statue != nullptr) {
    statue->special = m->type;
    // A monster with its own name passes it on to the statue. strncpy writes no terminator when
    // the name fills the space, so the last byte is set by hand and a long name is cut.
    if (HasMonsterOwnName(m)) {
      std::strncpy(statue->christened_name, m->name, kChristenedNameSize - 1);
      statue->christened_name[kChristenedNameSize - 1] = '\0';
    }
    Drop(x, y, std::move(statue));
  }
  // Inventory and special items still fall, and both need the record that is deleted next.
  DropMonsterInventory(m);
  DropSpecialDeathItems(m);
  DeleteMonsterAt(x, y);
  if (PCCanSeeSquare(x, y)) DrawSquare(x, y);
}

// No ghost monster walks the levels yet, so no dying monster carries a
// ghost's items.
void ReleaseMonsterGhost(Monster*) {}

// One of the not-living flags is enough for the wording used for things.
std::string GetKillVerb(const Monster* monster) {
  return MonsterHasFlag(monster, kMonsterFlagsNotLiving) != 0 ? "destroyed" : "killed";
}

std::string GetInjureVerb(const Monster* monster) {
  return MonsterHasFlag(monster, kMonsterFlagsNotLiving) != 0 ? "damaged" : "injured";
}

}  // namespace varn
