// Altars beyond prayer and sacrifice: the PC's kicks and stomps, junk left
// on a foreign god's altar, the dwarven city's temple and its defenders.
#include "town/altars.h"

#include <algorithm>
#include <string>

#include "character/alignment.h"
#include "character/attributes.h"
#include "character/hit_points.h"
#include "data/monster_kinds.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "character/player_character.h"
#include "character/status.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "items/item_definition.h"
#include "items/item_naming.h"
#include "state/item_record.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_speech.h"
#include "monsters/special_effects.h"
#include "state/ending_description.h"
#include "state/game_state.h"
#include "town/religion.h"
#include "world/level_grid.h"
#include "state/level_grid_record.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn {

namespace {

constexpr int kTempleGuardianGroup = 10;
// The dwarven city's level carries this mark beside the altar's.
constexpr uint32_t kLevelFlagDwarvenTemple = 0x40;

// The god the opposite altar serves: law for chaos and chaos for law.
int OppositeGroup(int kind) { return kind == kChaoticGroup ? kLawfulGroup : kChaoticGroup; }

// Takes kind from the caller because the altar flag and feature are removed here, so
// AltarAlignmentKind() has to be read before the call.
void ShatterAltar(int x, int y, int kind) {
  int64_t& favor = Game.Misc.GodFavor[kind];
  // The favour drops by 10000 and is held between -kMostFavor and -100, so even a favourite ends
  // in disfavour: 12000 falls to 2000 and is then forced down to -100.
  favor = std::min<int64_t>(-100, std::max<int64_t>(-kMostFavor, favor - 10000));
  GodReaction(kind, 1);
  ClearLevelFlag(kLevelFlagAltar);
  PlaceFeature(x, y, kFeatureNone);
  if (PCCanSeeSquare(x, y)) DrawSquare(x, y);
  if (kind == kChaoticGroup) {
    AddGodFavor(kLawfulGroup, 1000);
    ChangePCAlignment(1000);
  } else if (kind == kLawfulGroup) {
    AddGodFavor(kChaoticGroup, 1000);
    ChangePCAlignment(-1500);
  } else {
    AddGodFavor(kLawfulGroup, 100);
    AddGodFavor(kChaoticGroup, 100);
    ChangePCAlignment(-200);
  }
}

void HurtFootOnAltar(int kind) {
  PrintMessage("Ouch! That hurt...");
  EndMessageLine();
  // The ending text is set before the damage, because the 2 to 4 points can kill and the text must
  // be ready by then.
  SetEndingDescription(Format("broke %s leg on an altar", PCPossessivePronoun().c_str()).c_str());
  DamagePC(RollDice("2d2"));
  AddGodFavor(kind, -100);
  // OppositeGroup answers kChaoticGroup for a neutral kind too, so without this test a kick at a
  // neutral altar would please chaos.
  if (kind != kNeutralGroup) AddGodFavor(OppositeGroup(kind), 20);
  // Tested after the loss above: if the full 100 is taken, a favour of 40 falls to -60 and brings
  // a reaction, while 60 falls to -40 and does not.
  if (GetGodFavor(kind) < -50) GodReaction(kind, 1);
}

// The voice of the altar's god, in the mind of a deaf PC.
const char* VoicePlace() { return IsPCDeaf() ? " in your mind" : ""; }

}  // namespace

bool IsIndestructibleAltarLevel(int kind) {
  return kind == kLevelKindDripping || kind == kLevelKindFlameTowerTop || kind == kLevelKindStormy ||
         kind == kLevelKindColdDark || kind == kLevelKindManaTemple;
}

void DesecrateAltar(int x, int y, int stomp) {
  const bool seen = PCCanSeeSquare(x, y) && !IsPCBlind();
  PrintYouMessage("%s %s", stomp != 0 ? "stomp upon" : "kick", seen ? "the altar." : "some kind of stone block.");
  EndMessageLine();
  if (CurrentLevelKind() == kLevelKindBorderlandSettlement) TempleGuardiansTurnHostile();
  const int kind = AltarAlignmentKind();
  const int strength = GetPCAttribute(kStrength);
  // A stomp skips the roll. A kick succeeds when a draw from 0 to strength + 199 is below
  // strength, so strength 50 has 50 chances in 250, or 20%.
  if (stomp == 0 && strength <= Random(strength + 200)) {
    HurtFootOnAltar(kind);
    return;
  }
  const char* subject = seen ? "The altar" : "The stone block";
  // Tested after the roll, so a weak kick on these levels still hurts the PC; a stomp or a strong
  // kick ends here with favour and alignment untouched.
  if (IsIndestructibleAltarLevel(CurrentLevelKind())) {
    PrintMessage("%s resists!", subject);
    EndMessageLine();
    return;
  }
  PrintMessage("%s shatters!", subject);
  EndMessageLine();
  ShatterAltar(x, y, kind);
}

int AltarJunkReaction(Item* item) {
  // The roll runs from 1 to 100: 24% a rumble, 35% the voice, 20% rats, 10% a curse and 11%
  // destruction.
  const int roll = Random(100) + 1;
  if (roll <= 24) {
    PrintYouMessage("hear a distant rumble.");
    return 0;
  }
  if (roll <= 59) {
    PrintQuotingMessage("A voice%s booms: \"*GET YOUR JUNK OFF MY ALTAR*\".", VoicePlace());
    return 2;
  }
  if (roll <= 79) {
    SummonMonsterGroup(Game.Vitals.x, Game.Vitals.y, RollDice("5d5"), kRat, 0, 0);
    return 2;
  }
  const std::string name = ItemName(item);
  const bool several = item->pieces > 1;
  // An artifact is cursed in place of being destroyed, so for it the curse covers rolls 80 to 100.
  if (roll <= 89 || IsArtifact(item)) {
    if (PCCanSeeSquare(Game.Vitals.x, Game.Vitals.y)) {
      PrintMessage("The %s glow%s in a black light.", name.c_str(), several ? "" : "s");
    } else if (!IsPCDeaf()) {
      PrintYouMessage("hear some hissing sound.");
    }
    // The curse falls even when the PC can neither see nor hear a sign of it.
    item->status = kCursedStatus;
    return 2;
  }
  PrintQuotingMessage("A voice%s booms: \"*THANKS, HERETIC!*\".", VoicePlace());
  EndMessageLine();
  PrintMessage("The %s %s destroyed by a column of flames.", name.c_str(), several ? "are" : "is");
  return 1;
}

void BuildDwarvenTemple() {
  if (CurrentLevelKind() != kLevelKindDwarvenCity) return;
  const int r = MapRows() / 2 + 2;
  int x0 = 0;
  while (x0 < MapWidth && !IsPassable(x0, r)) ++x0;
  // The room starts at x0 + 8 and is 7 columns wide, so it ends at x0 + 14. A map too narrow for
  // that is left as it was, with no flags set.
  if (x0 + 15 >= MapWidth) return;
  SetLevelFlag(kLevelFlagDwarvenTemple | kLevelFlagAltar);
  const int h = MapRows() / 2 - 4;
  CarveRoom(x0 + 8, r, 7, h);
  SetRoomFlags(GetRoomList(), kRoomFlagTemple);
  PlaceTile(x0 + 11, r, kTileOpenDoor);
  const int altar_x = x0 + 11;
  // With 20 map rows, r is 12 and h is 6, which puts the altar in row 15, in the same column as
  // the door.
  const int altar_y = r + h - 3;
  PlaceFeature(altar_x, altar_y, kFeatureAltar);
  const int32_t alignment = Game.Misc.alignment;
  const int factor = GetPCAlignmentGroup() == kNeutralGroup ? 1 : 2;
  // Alignment counts double for a PC who is not neutral, so 3000 gives 6000, and a negative result
  // becomes 0. That is why the priest's flag below chooses between lawful and neutral alone. The
  // 64-bit product keeps the doubling from overflowing.
  SetAltarAlignment(std::max<int64_t>(0, int64_t{alignment} * factor));
  Monster* priest = CreateMonster(kPriestMonster);
  if (priest == nullptr) return;
  SetMonsterName(priest, "Ruun");
  priest->flags |= kMonsterOwnName;
  priest->attitude = kAttitudePeaceful;
  priest->flags |= AltarAlignmentKind() == kLawfulGroup ? kMonsterCountsLawful : kMonsterCountsNeutral;
  PlaceMonster(altar_x, altar_y, priest);
}

void TempleGuardiansTurnHostile() {
  for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) {
    Monster* monster = node->monster;
    if (monster == nullptr || monster->group != kTempleGuardianGroup) continue;
    const std::string name = GetMonsterSubjectName(monster);
    const bool seen = CanPCSeeMonster(monster);
    // The message depends on sight and hearing; with neither, the guardians still turn hostile but
    // nothing is printed.
    if (seen && !IsPCDeaf()) {
      PrintMessage("%s screams \"Defiler!\" and advances threateningly!", name.c_str());
    } else if (seen) {
      PrintMessage("%s advances threateningly!", name.c_str());
    } else if (!IsPCDeaf()) {
      PrintMessage("%s screams \"Defiler!\"!", name.c_str());
    }
    monster->attitude = kAttitudeAggravated;
    OrderMonsterToAttack(monster, -1);
  }
}

void PriestsTurnHostile() {
  for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) {
    Monster* monster = node->monster;
    // Testing for a peaceful attitude keeps a priest who has already turned from shouting again on
    // a second call.
    if (monster == nullptr || monster->type != kPriestMonster || monster->attitude != kAttitudePeaceful) continue;
    MonsterSays(monster, "screams in anger", "Die, ye defiler!");
    monster->attitude = kAttitudeAggravated;
    OrderMonsterToAttack(monster, -1);
  }
}

}  // namespace varn
