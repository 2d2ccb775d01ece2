/*
 * Decides which skills the PC can apply at a square and carries out the one chosen. Queries check
 * distance and knowledge of the skill before IsUsable applies the skill's own rule, and the list
 * builders collect the results in one shared list that the menus read. UseSkillCommand takes the
 * target square from the pending command, obtains a skill by preselection, quick mark or menu,
 * checks it and hands it to UseSkill with the current handicap. UseSkill then runs the skill's
 * action, starts another command, or shows advice at no cost in time. Because the list is shared,
 * building a new one overwrites what earlier pointers show.
 */
#include "character/skill_use.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "character/action_guard.h"
#include "character/alignment.h"
#include "character/attributes.h"
#include "character/crafting_skills.h"
#include "character/experience.h"
#include "character/nature_skills.h"
#include "character/skill_actions.h"
#include "character/skill_menus.h"
#include "character/skills.h"
#include "character/status.h"
#include "core/directions.h"
#include "core/failure.h"
#include "core/keymap.h"
#include "core/message_line.h"
#include "core/terminal.h"
#include "core/text.h"
#include "data/item_kinds.h"
#include "data/necromancy_tables.h"
#include "core/windows.h"
#include "data/necromancy_tables.h"
#include "data/item_table.h"
#include "items/alchemy.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "state/command_ids.h"
#include "state/game_accessors.h"
#include "state/item_flags.h"
#include "state/item_record.h"
#include "monsters/monster_list.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_values.h"
#include "records/hints.h"
#include "records/lessons.h"
#include "state/flow_hooks.h"
#include "state/game_state.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "state/tile_codes.h"
#include "world/view.h"

namespace varn {

namespace {


// Only compared for inequality: a Mist Elf in any other alignment group counts as a white
// necromancer.
constexpr int kChaoticGroup = 0;
// A Healer from this level on tends the wounds of others.
constexpr int kHealerOfOthersLevel = 18;
// Level at which a Mist Elf of another class learns white necromancy.
constexpr int kWhiteNecromancyLevel = 3;

// Herb bushes ready for harvest: the known and the unknown ripe form.
constexpr int kRipeHerbs = kFeatureBloomingHerbs;
constexpr int kRipeUnknownHerbs = 20;

// The single list every skill menu shows; rebuilt for each use.
UsableSkillList usable_list;
// Survives a use: UseSkillCommand reads it without clearing it, so the same skill is taken again
// until SelectSkillToUse sets another value.
int preselected_skill = NoSkill;

bool IsOwnSquare(int x, int y) { return x == Game.Vitals.x && y == Game.Vitals.y; }

// The guard, always quiet here: the flags in its order (wilderness, blind,
// unseen, stunned, confused, pit, web).
bool Allows(int wilderness, int blind, int unseen, int stunned, int confused, int pit, int web) {
  // The leading 1 asks for quiet. The listing code calls this for many skills and squares in a
  // row, so a guard that spoke would flood the player with messages.
  return CheckActionPossible(1, wilderness, blind, unseen, stunned, confused, pit, web) != 0;
}

bool InWilderness() { return CurrentLevelKind() == kLevelKindWilderness; }
bool InWeb() { return Game.StatusFlags.PCInWeb != 0; }
// Asked both when skills are listed and when Healing is applied, so the class and level condition
// stays the same in both places.
bool IsHealerOfOthers() {
  return Game.Identity.classIndex == kHealer && Game.Vitals.level >= kHealerOfOthersLevel;
}
// Selects the branch in IsUsable (clay and power, or a corpse) and the action in UseSkill (clay
// servant, or animated corpse). Both must ask this same question, or the menu would offer one kind
// of necromancy and run the other. The PC's class plays no part here.
bool IsWhiteNecromancer() {
  return Game.Identity.race == kMistElf && GetPCAlignmentGroup() != kChaoticGroup;
}
bool BackpackHolds(int kind) { return FindBestBackpackItemOfType(kind) != nullptr; }

// Null stands for an empty square as well as for a monster the PC can't see, so callers treat the
// two alike.
const Monster* SeenMonsterAt(int x, int y) {
  const Monster* monster = GetMonsterAt(x, y);
  return monster != nullptr && CanPCSeeMonster(monster) ? monster : nullptr;
}

bool IsDoorTile(int tile) {
  return tile == kTileLockedDoor || tile == kTileOpenDoor || tile == kTileClosedDoor ||
         tile == kTileTrappedLockedDoor || tile == kTileFoundTrapDoor;
}

// Ground on which a seed may be planted. Harvesting doesn't ask this, since IsUsable settles herb
// squares before it looks at the tile.
bool IsGardenTile(int tile) {
  return tile == kTileCorridor || tile == kTileRoomFloor || tile == kTilePlains ||
         tile == kTileRoad || tile == kTileGrass;
}

// Applies to both kinds of necromancy, ahead of their separate demands for materials.
bool CanNecromancerWorkHere() {
  return Allows(0, 0, 0, 0, 0, 0, 1) && CurrentLevelKind() != kLevelKindIcy;
}

// The rule of each skill, once the square is the PC's own or a neighbour
// and the skill is known.
bool IsUsable(int skill, int x, int y, bool own) {
  // Relies on the caller for three things: that the square is near, that the skill is known, and
  // that own matches x and y. It rechecks none of them. A rule that starts with own works only on
  // the PC's square, one with !own only on a neighbour, and one that mentions neither, such as
  // disarming traps, on both.
  switch (skill) {
    case kSkillAlchemy:
      return own && !IsPCStunned() && !IsPCConfused() && !IsPCBlind() &&
             Allows(0, 0, 0, 0, 0, 1, 0);
    // A web blocks climbing even when the PC is also in a pit.
    case kSkillClimbing: return own && !InWeb() && Game.StatusFlags.PCInPit != 0;
    case kSkillCooking:
      return own && Allows(1, 0, 0, 0, 0, 1, 0) && CarriesItemOfType(kCookingSet) &&
             !BackpackHasNoFood();
    case kSkillDetectTraps: return Allows(0, 0, 0, 0, 0, 0, 0);
    case kSkillDisarmTraps:
      return (GetTile(x, y) == kTileFoundTrapDoor || GetFeature(x, y) == kFeatureKnownTrap) &&
             Allows(0, 1, 0, 0, 0, 0, 0);
    case kSkillFirstAid: {
      if (!Allows(1, 1, 1, 0, 0, 1, 0)) return false;
      // A healer of others needs only a monster on the square; neither its wounds nor the PC's are
      // looked at. This must come before the test for own, which would turn down every
      // neighbouring square.
      if (IsHealerOfOthers() && IsMonsterAt(x, y)) return true;
      // Missing hit points alone don't count as a wound; there must also be recent damage. With 20
      // of 30 hit points, no recent damage and no bleeding the skill is unavailable, while
      // bleeding alone makes it available even at full hit points.
      const bool wounded =
          Game.Misc.PCRecentDamage != 0 && Game.Vitals.hitPoints < GetPCMaxHitPoints();
      return own && (wounded || Game.Misc.bleeding != 0);
    }
    case kSkillGardening: {
      if (InWilderness() || !own || !Allows(0, 0, 0, 0, 0, 0, 0)) return false;
      const int feature = GetFeature(x, y);
      // On an herb square ripeness alone decides. An unripe bush gives false even when the PC
      // carries seeds, because the planting rule below is never reached.
      if (IsHerbAt(x, y)) return feature == kRipeHerbs || feature == kRipeUnknownHerbs;
      // Planting needs bare ground of a suitable kind, with no feature on it, and at least one
      // seed of either type.
      return IsGardenTile(GetTile(x, y)) && feature == kFeatureNone &&
             (CarriesItemOfType(kHerbSeed) || CarriesItemOfType(kPlantSeed));
    }
    case kSkillHaggling:
      return !own && !IsPCMute() && !IsPCDeaf() && IsMonsterAt(x, y) && Allows(0, 1, 1, 0, 0, 1, 0);
    case kSkillHealing: {
      if (!IsHealerOfOthers() || own || InWeb()) return false;
      const Monster* monster = SeenMonsterAt(x, y);
      // A mimicking monster makes the skill unavailable although the PC sees something on the
      // square.
      return monster != nullptr && !IsMonsterMimicking(monster);
    }
    case kSkillHerbalism:
      return own && IsHerbAt(x, y) && PCCanSeeSquare(x, y) && Allows(0, 0, 0, 0, 0, 0, 0);
    case kSkillMetallurgy: return own && CarriesAnything() && Allows(1, 0, 0, 0, 0, 1, 0);
    case kSkillNecromancy:
      if (!own || !CanNecromancerWorkHere()) return false;
      if (IsWhiteNecromancer()) {
        // Clay and some power are needed by everyone here. A Necromancer then passes at any level,
        // while another class also needs level 3 and base mana that covers the first entry of the
        // table. At level 2 such a PC fails however high the mana is.
        return BackpackHolds(kLumpOfClay) && Game.PowerPoints.powerPoints != 0 &&
               (Game.Identity.classIndex == kNecromancer ||
                (Game.Vitals.level >= kWhiteNecromancyLevel &&
                 GetPCBaseAttribute(kMana) >= UnlivingBeingTable[0].mana_cost));
      }
      return !BackpackHasNoCorpse();
    case kSkillPickLocks:
      return !own && (IsDoorTile(GetTile(x, y)) || GetFeature(x, y) == kFeatureDwarvenPortal) &&
             CarriesItemOfType(kThievesPicks) && Allows(0, 1, 1, 0, 0, 0, 0);
    case kSkillPickPockets:
      return !own && SeenMonsterAt(x, y) != nullptr && Allows(0, 0, 0, 0, 0, 0, 0);
    case kSkillSmithing:
      return own && GetFeature(x, y) == kFeatureForge && Allows(0, 0, 0, 0, 0, 0, 0) &&
             (!CarriesItemOfType(kAnvil) || GetWieldedHammer() != nullptr);
    case kSkillSurvival: return own && InWilderness();
    case kSkillVentriloquism: {
      if (own || IsPCMute()) return false;
      const Monster* monster = GetMonsterAt(x, y);
      // Uses the monster on the square whether or not the PC sees it, unlike Healing and Pick
      // Pockets, which go through SeenMonsterAt.
      return monster != nullptr && !IsMonsterMimicking(monster) && Allows(0, 1, 1, 0, 0, 1, 1);
    }
    // Skills without a rule, such as Courage or Music, are never listed as usable at a square.
    // They can still reach UseSkill by preselection or a quick mark, and it answers them there.
    default: return false;
  }
}

// The skill is known: any of the eight squares around the PC.
bool IsKnownSkillUsableAround(int skill) {
  // The PC's own square isn't among the eight, so callers that want it must test it separately.
  // The adjacency check comes first, so that IsUsable looks up only squares that pass it.
  for (int direction = 0; direction < 8; ++direction) {
    int x = 0;
    int y = 0;
    StepPosition(Game.Vitals.x, Game.Vitals.y, &x, &y, direction);
    if (IsAdjacentToPC(x, y) && IsUsable(skill, x, y, false)) return true;
  }
  return false;
}

// Replacing the whole list resets the counts and also fills digits with zeros, which later end the
// digit text. Every list must begin here, or entries of the previous one would remain.
void StartList() {
  usable_list = UsableSkillList{};
}

void AddToList(int skill) {
  // The array has room for each skill once. Callers walk the skill numbers upward and add a skill
  // at most once, which keeps count within bounds and the entries in skill order.
  const int slot = GetPCSkillSlot(skill);
  UsableSkillEntry& entry = usable_list.entries[usable_list.count++];
  entry.skill = skill;
  // Without a slot there is no quick mark to read, and -1 keeps the skill out of the digit text.
  entry.quickMark = slot >= 0 ? PCSkillList[slot].quickMark : -1;
  usable_list.longestName =
      std::max(usable_list.longestName, static_cast<int32_t>(std::strlen(SkillTable[skill].name)));
}

// The digit text, ascending; nullptr for an empty list.
const UsableSkillList* FinishList() {
  // One flag per digit both sorts the marks and drops duplicates. Marks 7, 2, -1 and 7 give the
  // text "27" and a digitCount of 2. At most ten digits are written, so the eleventh character
  // stays zero and ends the text.
  bool carried[10] = {};
  for (int i = 0; i < usable_list.count; ++i) {
    const int mark = usable_list.entries[i].quickMark;
    if (mark >= 0 && mark <= 9) carried[mark] = true;
  }
  for (int digit = 0; digit <= 9; ++digit) {
    if (carried[digit]) {
      usable_list.digits[usable_list.digitCount++] = static_cast<char>('0' + digit);
    }
  }
  // The pointer refers to the shared list, so it is valid only until the next list is built.
  return usable_list.count > 0 ? &usable_list : nullptr;
}

// Returns a temporary string. Callers take c_str() inside the call that uses it; keeping that
// pointer beyond the statement would leave it dangling.
std::string KeyOf(CommandId command) { return CommandKeyText(command); }

// After the advice the command runs as if typed, and it decides the time.
void RunCommand(CommandId command) { DispatchFollowUpCommand(&command); }

// Searches the learned skills from the first slot, so the lowest slot wins if two carry the same
// digit. A digit nobody carries gives NoSkill, which the command treats as a cancelled choice.
int SkillWithQuickMark(int digit) {
  const int learned = CountLearnedPCSkills();
  for (int slot = 0; slot < learned; ++slot) {
    if (PCSkillList[slot].quickMark == digit) return PCSkillList[slot].skill;
  }
  return NoSkill;
}

// The quick-mark question, or the full menu; NoSkill when nothing was chosen.
int ChooseSkill(int x, int y) {
  const UsableSkillList* list = ListUsableSkillsAt(x, y);
  if (list == nullptr) {
    ShowInfoBox("Use Skill", "%s", "No skill seems to be actively applicable right now.");
    return NoSkill;
  }
  // The short question appears only if at least one usable skill has a quick mark; otherwise the
  // full menu opens at once.
  if (list->digitCount > 0) {
    const std::string digits = list->digits;
    std::string text = "Which skill do you want to use?\n\n";
    for (int i = 0; i < list->count; ++i) {
      const UsableSkillEntry& entry = list->entries[i];
      // Unmarked skills are left out of the question and can be reached only through '*'.
      if (entry.quickMark >= 0) {
        text += Format("    [%c] %s\n", '0' + entry.quickMark, SkillTable[entry.skill].name);
      }
    }
    text += Format("\n    [*] Choose from all available skills\n\nYour choice [%s*, Z to abort]?",
                   digits.c_str());
    // The accepted keys are the carried digits plus '*', 'Z' and the space. With marks 2 and 7 the
    // string is "27*Z ".
    const char answer = AskQuestion(digits + "*Z ", 'Z', "Use skill", "%s", text.c_str());
    if (answer == 'Z' || answer == ' ') return NoSkill;
    // Turns the key back into its number, so '7' becomes 7. The lookup goes through the PC's skill
    // slots and not through the list.
    if (answer != '*') return SkillWithQuickMark(answer - '0');
  }
  const InfoTabReaction reaction = SkillQuickMarkMenu("Select a skill to use");
  // The menu has drawn over the game screen, so the screen is restored before the skill's own
  // messages or questions appear.
  RedrawGameScreen();
  const int skill = ChosenSkill(reaction);
  if (skill == NoSkill) OfferQuickHint(kShowSkillsCommand, "show all skills");
  return skill;
}

// A skill that a tool serves: the advice for the tool in the tool slot or
// in the backpack, after which that use runs; without the tool, the box.
struct ToolAdvice {
  // The lesson number tells ShowAdviceOnce which advice this is. In this file 0 to 8 are each used
  // for a single text, so a new piece of advice needs a number of its own.
  int slot_lesson;
  const char* slot_advice;  // formats with the key of "Use tool"
  int pack_lesson;
  const char* pack_advice;  // formats with the key of "Use item"
  // Shown through "%s" and so taken literally, unlike the two advice texts, which are format
  // strings.
  const char* missing;
};

// The tool slot takes precedence when the item is in both places. If a tool is found, the command
// that is started decides the time; only the branch without a tool gives the time back here.
void AdviseToolUse(const std::string& title, bool in_slot, bool in_backpack,
                   const ToolAdvice& advice) {
  if (in_slot) {
    ShowAdviceOnce(advice.slot_lesson, advice.slot_advice, KeyOf(kUseToolCommand).c_str());
    RunCommand(kUseToolCommand);
  } else if (in_backpack) {
    ShowAdviceOnce(advice.pack_lesson, advice.pack_advice, KeyOf(kUseItemCommand).c_str());
    RunCommand(kUseItemCommand);
  } else {
    ShowInfoBox(title.c_str(), "%s", advice.missing);
    TakeNoTime();
  }
}

// The values are matched to the fields by position, so the order of lesson, slot text, lesson,
// pack text and missing text must be kept.
constexpr ToolAdvice kHatchetAdvice = {
    4, "In the future press '%s' to directly use the hatchet in your tool slot.", 5,
    "In the future try to use a hatchet by pressing '%s'.", "Try to find and then use a hatchet."};
constexpr ToolAdvice kPickAxeAdvice = {
    0, "In the future press '%s' to use the pick axe in your tool slot.", 1,
    "In the future try to use a pick axe by pressing '%s'.",
    "Try to find and then use a pick axe."};
constexpr ToolAdvice kInstrumentAdvice = {
    7, "In the future press '%s' to directly play music.", 8,
    "In the future try to play an instrument by pressing '%s'.",
    "Find an instrument and play it by using it."};

void UseBridgeBuilding(const std::string& title) {
  const Item* tool = GetItemAtBodyPart(kToolPart);
  AdviseToolUse(title, tool != nullptr && tool->id == kHatchet, BackpackHolds(kHatchet),
                kHatchetAdvice);
}

// The tool slot is judged by a kind flag, the backpack by two named item types. A new digging tool
// has to satisfy both tests to be found in either place.
void UseMining(const std::string& title) {
  const Item* tool = GetItemAtBodyPart(kToolPart);
  AdviseToolUse(title, tool != nullptr && ItemHasKindFlag(tool, kKindFlagPickAxe) != 0,
                BackpackHolds(kPickAxe) || BackpackHolds(kUnpickAxe), kPickAxeAdvice);
}

// Music ends at no cost whatever the instrument did.
void UseMusic(const std::string& title) {
  const Item* tool = GetItemAtBodyPart(kToolPart);
  AdviseToolUse(title, tool != nullptr && CategoryOfType(tool->id) == kCategoryInstruments,
                BackpackHasCategory(kCategoryInstruments), kInstrumentAdvice);
  // Has to follow AdviseToolUse, because the command started in there settles its own time and
  // this call must have the last word.
  TakeNoTime();
}

// Only explains which key to press and never starts the command, unlike the other tool skills.
// That is why all three branches share the call at the end that gives the time back.
void UseFletchery(const std::string& title) {
  const Item* tool = GetItemAtBodyPart(kToolPart);
  if (tool != nullptr && tool->id == kFletcherySet) {
    ShowInfoBox(title.c_str(), "Simply use an appropriate fletchery set by pressing '%s'.",
                KeyOf(kUseToolCommand).c_str());
  } else if (BackpackHolds(kFletcherySet)) {
    ShowInfoBox(title.c_str(), "Use an appropriate fletchery set by pressing '%s'.",
                KeyOf(kUseItemCommand).c_str());
  } else {
    ShowInfoBox(title.c_str(), "%s", "Find and then use an appropriate fletchery set and use it.");
  }
  TakeNoTime();
}

void UseHerbalism(const std::string& title) {
  // Calls the guard directly with a leading 0, not through Allows, so that it isn't held to
  // silence when the player has really asked for the skill.
  if (CheckActionPossible(0, 0, 0, 0, 0, 0, 0, 0) == 0) {
    TakeNoTime();
    return;
  }
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  if (!PCCanSeeSquare(x, y)) {
    ShowInfoBox(title.c_str(), "%s", "You need at least one herb bush to do so.");
    TakeNoTime();
  } else if (IsHerbAt(x, y)) {
    // No time is given back on this path; the cost is left to the identification itself.
    IdentifyHerbs();
  } else {
    ShowInfoBox(title.c_str(), "%s", "You don't see any applicable herb bushes around you.");
    TakeNoTime();
  }
}

void UseHealing(const std::string& title) {
  // The class and level test comes before the web, so a PC who can't tend others gets the general
  // explanation even while stuck.
  if (!IsHealerOfOthers()) {
    ShowInfoBox(title.c_str(), "%s", "You automatically take care of your long-term wounds.");
    TakeNoTime();
  } else if (InWeb()) {
    PrintYouMessage("fail to apply your healing skills due to the %s impeding you!",
                    IsPCBlind() ? "sticky mess" : "webs");
    TakeNoTime();
  } else {
    ApplyHealingSkill();
  }
}

// An answer in the box of the skill's use, at no cost.
void Tell(const std::string& title, const char* text) {
  // Passing the text through "%s" keeps a percent sign in it from being read as a format.
  ShowInfoBox(title.c_str(), "%s", text);
  TakeNoTime();
}

void UseSkill(int skill, int h) {
  // Indexes the skill table before the switch can reject anything, so the range check in
  // UseSkillCommand must already have passed.
  const std::string title = Format("Using '%s'...", SkillTable[skill].name);
  switch (skill) {
    case kSkillAlchemy: AlchemyCommand(); break;
    case kSkillAlertness: Tell(title, "You are always alert."); break;
    case kSkillAppraising:
    case kSkillGemology: Tell(title, "This skill is used automatically."); break;
    case kSkillArchery:
      ShowAdviceOnce(3, "In the future try to shoot directly by pressing '%s'.",
                     KeyOf(kShootCommand).c_str());
      RunCommand(kShootCommand);
      break;
    case kSkillAthletics: Tell(title, "You constantly practice."); break;
    case kSkillBackstabbing:
      Tell(title,
           "Find a suitable victim and then attack it in melee by moving towards the target.");
      break;
    case kSkillBridgeBuilding: UseBridgeBuilding(title); break;
    case kSkillClimbing: UseClimbingSkill(h); break;
    case kSkillConcentration:
      // Only the failed attempt gives the time back; successful concentration costs the turn like
      // an ordinary action.
      if (IsPCStunned() || IsPCConfused()) {
        PrintMessage("You find it very difficult to concentrate...");
        TakeNoTime();
      } else {
        PrintYouMessage("concentrate very hard.");
      }
      break;
    case kSkillCooking: CookFood(nullptr); break;
    case kSkillCourage: Tell(title, "You always try to be courageous."); break;
    case kSkillDetectItemStatus:
      Tell(title, "You automatically try this with every new item.");
      break;
    case kSkillDetectTraps:
      // The guard is asked before the search command starts, so a refusal costs no time and leaves
      // no command running.
      if (CheckActionPossible(0, 0, 0, 0, 0, 0, 0, 0) != 0) {
        RunCommand(kSearchCommand);
      } else {
        TakeNoTime();
      }
      break;
    case kSkillDisarmTraps: UseDisarmTrapsSkill(h); break;
    case kSkillDodge:
    case kSkillFindWeakness: Tell(title, "You automatically use this skill."); break;
    case kSkillFirstAid: UseFirstAidSkill(h); break;
    case kSkillFletchery: UseFletchery(title); break;
    case kSkillFoodPreservation:
      Tell(title, "You automatically take care of this when you find something edible.");
      break;
    case kSkillGardening:
      if (InWilderness()) {
        ShowInfoBox(title.c_str(), "%s", "You brush some plants.");
      } else {
        UseGardening();
      }
      break;
    case kSkillHaggling: UseHagglingSkill(h); break;
    case kSkillHealing: UseHealing(title); break;
    case kSkillHerbalism: UseHerbalism(title); break;
    case kSkillLaw:
      Tell(title, "You only can test this in specific situations and then you'll know.");
      break;
    case kSkillListening:
      if (IsPCDeaf()) {
        PrintYouMessage("don't hear anything at all.");
      } else {
        PrintMessage("For a short moment everything is silent.");
      }
      TakeNoTime();
      break;
    case kSkillLiteracy:
      ShowAdviceOnce(6, "In the future simply try to read something by pressing '%s'.",
                     KeyOf(kReadCommand).c_str());
      RunCommand(kReadCommand);
      break;
    case kSkillMetallurgy: ExamineMaterial(); break;
    case kSkillMining: UseMining(title); break;
    case kSkillMusic: UseMusic(title); break;
    case kSkillNecromancy:
      // The materials that IsUsable asked for aren't checked again here; the action called has to
      // cope when the skill was preselected or the list was bypassed.
      if (IsWhiteNecromancer()) {
        CreateClayServant();
      } else {
        AnimateCorpse();
      }
      break;
    case kSkillPickLocks: UsePickLocksSkill(h); break;
    case kSkillPickPockets: UsePickPocketsSkill(h); break;
    case kSkillSmithing: UseSmithingSkill(h); break;
    case kSkillStealth: Tell(title, "You automatically try to move stealthily."); break;
    case kSkillSurvival:
      if (InWilderness()) {
        GatherFood();
      } else {
        Tell(title, "This skill should be used in the wilderness to gather food.");
      }
      break;
    case kSkillSwimming: Tell(title, "Simply find a suitable body of water and enter it."); break;
    case kSkillTactics:
      ShowAdviceOnce(2,
                     "This is an inherent knowledge you don't need to use explicitly. Adjust your "
                     "current tactics with '%s'.",
                     KeyOf(kTacticCommand).c_str());
      RunCommand(kTacticCommand);
      break;
    case kSkillTwoWeaponCombat:
      ShowInfoBox(title.c_str(),
                  "Used whenever you wield two weapons. Modify your inventory by pressing '%s' to "
                  "do so.",
                  KeyOf(kInventoryCommand).c_str());
      TakeNoTime();
      break;
    case kSkillVentriloquism: UseVentriloquismSkill(h); break;
    case kSkillWoodcraft:
      Tell(title, "You use this skill automatically in all applicable situations.");
      break;
    // A skill number within range but without a case also ends here, so a new entry in the skill
    // table needs a case above.
    default: FatalError("Trying to use an illegal skill (%d).", skill);
  }
}

}  // namespace

void SelectSkillToUse(int skill) { preselected_skill = skill; }
int GetSkillToUse() { return preselected_skill; }

// The three checks run from general to specific, and the first two establish what IsUsable takes
// for granted. A distant square or an unknown skill gives 0 before any rule runs.
int SkillUsableAt(int skill, int x, int y) {
  const bool own = IsOwnSquare(x, y);
  if (!own && !IsAdjacentToPC(x, y)) return 0;
  if (GetPCSkill(skill) <= 0) return 0;
  return IsUsable(skill, x, y, own) ? 1 : 0;
}

int IsSkillUsableAround(int skill) {
  if (GetPCSkill(skill) <= 0) return 0;
  return IsKnownSkillUsableAround(skill) ? 1 : 0;
}

// Stops at the first usable skill and leaves the shared list alone, so it can be called while a
// menu still holds that list.
int IsAnySkillUsableAt(int x, int y) {
  for (int skill = 0; skill < kSkillCount; ++skill) {
    if (SkillUsableAt(skill, x, y) != 0) return 1;
  }
  return 0;
}

const UsableSkillList* ListUsableSkillsAt(int x, int y) {
  StartList();
  const bool own = IsOwnSquare(x, y);
  const bool near = own || IsAdjacentToPC(x, y);
  for (int skill = 0; skill < kSkillCount; ++skill) {
    if (!near || GetPCSkill(skill) <= 0) continue;
    // On the PC's own square a skill is also listed if any neighbour allows it, and the single
    // condition adds it only once. With a locked door to the east and picks in the pack, lock
    // picking is listed for the PC's square, though the rule itself refuses that square.
    if (IsUsable(skill, x, y, own) || (own && IsKnownSkillUsableAround(skill))) AddToList(skill);
  }
  return FinishList();
}

// Applies no usability rule, so skills that only produce an explanation are listed too.
const UsableSkillList* ListAllPCSkills() {
  StartList();
  for (int skill = 0; skill < kSkillCount; ++skill) {
    if (GetPCSkill(skill) > 0) AddToList(skill);
  }
  return FinishList();
}

// Blindness and darkness share one step of 20 and don't add up. A blind PC on a dark square gets
// 20, and one who is also confused and stunned gets 20 + 10 + 5 = 35, the highest possible result.
int GetSkillHandicap() {
  int h = 0;
  if (IsPCBlind() || !IsIlluminated(Game.Vitals.x, Game.Vitals.y)) h += 20;
  if (IsPCConfused()) h += 10;
  if (IsPCStunned()) h += 5;
  return h;
}

void UseSkillCommand() {
  int x = Game.Vitals.x;
  int y = Game.Vitals.y;
  const QueuedCommand* pending = PendingCommand();
  // A coordinate of -1 means that no square was given; both must be set, otherwise the PC's own
  // square is used.
  if (pending != nullptr && pending->x != -1 && pending->y != -1) {
    x = pending->x;
    y = pending->y;
  }
  // A preselected skill skips the choice and with it the usability list, and the target square is
  // then not used at all. The skill may therefore be one that can't succeed here.
  int skill = preselected_skill;
  if (skill == NoSkill) skill = ChooseSkill(x, y);
  if (skill == NoSkill) {
    TakeNoTime();
    return;
  }
  // Must come before GetPCSkill and the table lookup in UseSkill, since a preselected number is
  // stored without any check.
  if (skill < 0 || skill >= kSkillCount) FatalError("Trying to use an illegal skill (%d).", skill);
  if (GetPCSkill(skill) <= 0) {
    PrintYouMessage("don't know how to use this skill.");
    TakeNoTime();
    return;
  }
  // The handicap is worked out at the moment of use, after any menu has closed, so it reflects the
  // PC's present condition.
  UseSkill(skill, GetSkillHandicap());
}

}  // namespace varn
