// Statues that answer a zapped wand or a cast spell.
#include "town/statue_magic.h"

#include <array>
#include <memory>
#include <utility>

#include "character/attributes.h"
#include "character/chaos_powers.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/game_accessors.h"
#include "state/pc_record.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "character/teleportation.h"
#include "core/message_line.h"
#include "core/random.h"
#include "data/magic_statue_table.h"
#include "data/statue_kinds.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "state/item_record.h"
#include "magic/spells.h"
#include "monsters/monster.h"
#include "monsters/monster_generation.h"
#include "monsters/monster_inventory.h"
#include "state/game_state.h"
#include "town/magic_statues.h"
#include "town/statue_effect_steps.h"
#include "world/level_grid.h"
#include "world/rooms.h"
#include "world/view.h"

namespace varn {

namespace {

// Stored in a room's permanent_feature by ChargeTheRoom.
constexpr int kRoomFeatureChargedAir = 25;
// The jeweller statue draws one index uniformly, so each entry is equally likely. The count in the
// array type has to match the list, because a larger count would fill the tail with zeros that
// could then be drawn as item kinds.
constexpr std::array<int, 19> kStatueAmulets = {429, 202, 381, 168, 315, 166, 250, 170, 349, 203,
                                                346, 382, 167, 174, 175, 557, 206, 430, 445};
// TurnRoomMonsters: every monster of the room turns hostile and attacks.
constexpr int kRoomMonstersTurnHostile = 0;

// The statue's gift from a karmic wyrm: its corpse, the wyrm itself or gold.
void KarmicGift() {
  // Random(n) yields 0 to n - 1, as the amulet draw relies on, so corpse, live wyrm and gold are
  // equally likely.
  const int choice = Random(3);
  // The statue goes first, whatever was drawn, so it is used up even when no corpse can be
  // created. That is also why the table row returns false.
  CrumbleMagicStatue();
  if (choice == 0) {
    std::unique_ptr<Item> corpse = CreateItem(kCorpse);
    if (corpse == nullptr) return;
    // The corpse item holds the monster kind it came from in special, so this must be set before
    // the item is dropped.
    corpse->special = kKarmicDragon;
    DropItemAtPCAnnounced(std::move(corpse), RandomItemStatus());
  } else if (choice == 1) {
    SummonHostileAnnounced(kKarmicDragon);
  } else {
    // Gives 3000 to 7999 pieces.
    const int pieces = 3000 + Random(5000);
    DropStackAtPC(kGoldPiece, pieces, RandomItemStatus());
  }
}

// Turns the zapped wand itself into a wand of cold. Only the kind changes; the charges stay as
// they were.
void FrostTheWand(Item* wand) {
  // The name is copied before the id changes below, so the message speaks of the wand as the
  // player knew it.
  const std::string name = ItemName(wand);
  // Frost can be seen only when the PC's square is visible and the PC is not invisible; otherwise
  // the cold is felt.
  if (PCCanSeeSquare(PCX(), PCY()) && !IsPCInvisible()) {
    PrintMessage("The %s suddenly is covered with frost!", name.c_str());
  } else {
    PrintMessage("The %s suddenly feels cold to the touch.", name.c_str());
  }
  wand->id = kWandOfCold;
}

// The book thief: a monster takes the book of the spell away.
void BookThief(int spell) {
  CrumbleMagicStatue();
  // The statue has already crumbled here, so a summoning that fails leaves neither thief nor book
  // and ends the matter.
  Monster* monster = SummonHostileAnnounced(ChooseStrongestRandomType(50, GetDungeonLevel()));
  if (monster == nullptr) return;
  std::unique_ptr<Item> book = CreateItem(kSpellbook);
  if (book == nullptr) return;
  book->special = spell;
  book->status = RandomItemStatus();
  // The book is marked known only if the player has already identified this spell's book, so the
  // gift reveals nothing new.
  book->known = IsSpellbookIdentified(spell) ? 1 : 0;
  // Ownership of the book passes to the monster's belongings, so book must not be used after the
  // move.
  AddItemToMonsterStuff(monster, std::move(book));
}

// The war drummer: the room's monsters fall on each other, or on the PC.
void StirUpTheRoom() {
  Room* room = RoomAt(StatueX(), StatueY());
  if (room != nullptr) {
    // An empty room gets hostile monsters first, so that the call below has somebody to turn.
    // Swapping the two steps would leave the newcomers out.
    if (CountMonstersInRoom(room) == 0) SummonHostileOpposition();
    TurnRoomMonsters(room, kRoomMonstersTurnHostile);
  }
  // Crumbles outside the room test, so the drum also goes when the statue stands in no room. The
  // row returns false for that reason.
  CrumbleMagicStatue();
}

// The feature is written into the room record and nothing here takes it back. Outside a room only
// the message appears.
void ChargeTheRoom() {
  if (Room* room = RoomAt(StatueX(), StatueY()); room != nullptr) {
    room->permanent_feature = kRoomFeatureChargedAir;
  }
  PrintYouMessage("feel the mana of the world flow through you!");
}

void FleeingThief() {
  PrintMessage("Absorbing some of the magic from your spell, the statue comes to life.");
  EndMessageLine();
  PrintMessage("\"Mercy!\" The thief hurriedly empties his bag and scurries away.");
  EndMessageLine();
  // Up to three items: a failed creation is skipped, not retried. They are placed without a
  // message of their own, and the single call after the loop announces them together.
  for (int i = 0; i < 3; ++i) {
    std::unique_ptr<Item> item = CreateRandomItem();
    if (item == nullptr) continue;
    item->status = RandomItemStatus();
    AddItemAt(PCX(), PCY(), std::move(item));
  }
  AnnounceItemsAppear();
}

// One roll serves as both the length of the invisibility and the corruption paid for it. At level
// 10 the dice are 10d4, so 10 to 40 turns cost 10 to 40 corruption points.
void Vanish() {
  const int turns = RollDice("%dd4", static_cast<int>(Game.Vitals.level));
  // Tested before the turns are added; afterwards the PC would already count as invisible and the
  // message would never appear.
  if (turns > 0 && !IsPCInvisible()) PrintYouMessage("are suddenly invisible.");
  AddPCInvisibility(turns);
  AddCorruptionPoints(turns);
}

void StirMemory(int spell) {
  // Three draws of 0 to 19 on top of 20 give 20 to 77, with middling values the most common. The
  // same amount is gained or lost on an even chance.
  const int amount = 20 + Random(20) + Random(20) + Random(20);
  if (Random(2) == 0) {
    PrintMessage("Your memory sharpens...");
    ChangeSpellKnowledge(spell, amount);
  } else {
    PrintMessage("Your memory weakens...");
    ChangeSpellKnowledge(spell, -amount);
  }
}

// Each pass has a chance of 5 in 6 of another improvement, which averages five but may be none at
// all. A spell with knowledge below 1 gains nothing.
void Practise(int spell) {
  if (SpellKnowledge(spell) < 1) return;
  while (Random(6) != 0) ImproveSpellEffectivity(spell);
}

// A zap row's handler returns whether the statue is spent afterwards.
struct ZapRow {
  int kind;
  // Return true to have ZapWandAtStatue spend the statue, false when the handler has already
  // crumbled it. The wand may be modified in place.
  bool (*zap)(Item* wand);
};

// The statues that answer a zapped wand. The quiver old man and the
// lightning rod let every wand pass.
constexpr ZapRow kZapRows[] = {
    {kBentWandStatue,
     [](Item*) {
       PrintMessage("Something suddenly feels wrong...");
       // Confusion of 1 to 12.
       AddPCConfusion(1 + Random(12));
       return true;
     }},
    {kWandBreatherStatue,
     [](Item* wand) {
       PrintMessage("The %s hums for a brief moment!", ItemName(wand).c_str());
       // Adds 1 to 4 charges to the wand, after the message has named it.
       wand->charges += 1 + Random(4);
       return true;
     }},
    {kJewellerStatue,
     [](Item*) {
       DropNewItemAtPC(
           kStatueAmulets[static_cast<size_t>(Random(static_cast<int>(kStatueAmulets.size())))]);
       return true;
     }},
    {kIcicleBeardStatue,
     [](Item* wand) {
       FrostTheWand(wand);
       return true;
     }},
    {kKarmicHoardStatue,
     [](Item*) {
       KarmicGift();
       // False because KarmicGift has crumbled the statue itself.
       return false;
     }},
    {kCompassTravellerStatue,
     [](Item*) {
       // Crumbled before the teleport takes the PC away from the statue's square.
       CrumbleMagicStatue();
       TeleportPCWithControl(1);
       return false;
     }},
    {kWandArcherStatue,
     [](Item*) {
       DropNewItemAtPC(kWandOfFarSlaying);
       return true;
     }},
};
// Evaluated at compile time, so the table must stay constexpr and its handlers must be lambdas
// without captures, which convert to plain function pointers.
static_assert(HasOneRowPerKind(kZapRows));

// A cast row's handler returns whether the statue is spent afterwards.
struct CastRow {
  int kind;
  // Same contract as ZapRow: true asks the caller to spend the statue, false says that it has
  // crumbled.
  bool (*cast)(int spell);
};

// The statues that answer a spell. The palms-raised mage, the incanting
// mage, the apprentice, the spark catcher, the empty cage and the hourglass
// stay silent.
constexpr CastRow kCastRows[] = {
    {kBookThiefStatue,
     [](int spell) {
       BookThief(spell);
       return false;
     }},
    {kGlowingBrowScholarStatue,
     [](int) {
       // Added to the temporary part of the attribute, on top of whatever is there, rather than
       // through ChangePCAttribute.
       Game.Attributes.temporary[kLearning] += 20;
       PrintYouMessage("feel smarter.");
       return true;
     }},
    {kClumsyWizardStatue,
     [](int) {
       // 10 to 30, far more than the bent wand statue gives.
       AddPCConfusion(RollDice("10d3"));
       PrintYouMessage("feel as if you have blundered!");
       return true;
     }},
    {kRoomMageStatue,
     [](int) {
       ChargeTheRoom();
       return true;
     }},
    {kWarDrummerStatue,
     [](int) {
       StirUpTheRoom();
       return false;
     }},
    {kSlyThiefStatue,
     [](int) {
       FleeingThief();
       return true;
     }},
    {kDryadStatue,
     [](int) {
       PrintMessage("You think you smell sweet ferns.");
       AddPCBlindness(RollDice("1d4"));
       return true;
     }},
    {kFadingWizardStatue,
     [](int) {
       Vanish();
       return true;
     }},
    {kTwoFacedStatue,
     [](int spell) {
       StirMemory(spell);
       return true;
     }},
    {kMasterAndApprenticeStatue,
     [](int spell) {
       Practise(spell);
       return true;
     }},
    {kNecromancerStatue,
     [](int) {
       SummonUndeadNextToPC(GetDungeonLevel());
       return true;
     }},
};
static_assert(HasOneRowPerKind(kCastRows));

}  // namespace

// Returns 1 only when a row was found and run. A kind without a row returns 0 before SpendStatue,
// so such a statue is not used up by the zap.
int ZapWandAtStatue(Item* wand) {
  if (!IsStatueTriggered(kStatueTriggerZap)) return 0;
  const ZapRow* row = FindStatueRow(kZapRows, CurrentStatueKind());
  if (row == nullptr) return 0;
  if (row->zap(wand)) SpendStatue();
  return 1;
}

// Runs the matching row and spends the statue if the handler says so; a kind without a row is left
// unspent. The status lines are redrawn in either case once the trigger has matched.
void CastSpellAtStatue(int spell) {
  if (!IsStatueTriggered(kStatueTriggerCast)) return;
  const CastRow* row = FindStatueRow(kCastRows, CurrentStatueKind());
  if (row != nullptr && row->cast(spell)) SpendStatue();
  StatusRedrawFlags.all = 1;
}

}  // namespace varn
