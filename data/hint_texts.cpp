/*
 * Keeps the hints as templates with "%s" places, stored beside the ids of the commands whose keys
 * belong there, and turns a template into finished text on request. Say builds the wordings,
 * HintTextTable holds them by hint number, and HintTextOf picks the main wording of a number and
 * hands it to FillHintWording, which puts in the caller's texts and the key texts. The table
 * stores command ids and not key names, so the names are looked up each time a hint is filled.
 * HintTextOf does not reach the `other` wordings; these go from the table straight to
 * FillHintWording.
 */
#include "data/hint_texts.h"

#include <vector>

#include "core/failure.h"
#include "state/command_ids.h"

namespace varn {

namespace {

// Builds one wording from a template and the commands it mentions. The keys must be listed in the
// order of their places in the text, and a command named twice must be listed twice. The list may
// hold at most kMostHintKeys entries, because `slot` indexes the array directly. Leaving the list
// out suits texts without places, such as hint 3, and texts whose places are all filled by the
// caller, such as hint 1.
constexpr HintWording Say(const char* text, std::initializer_list<CommandId> keys = {}) {
  // All five slots start as kNoHintKey, so whatever the loop does not overwrite already ends the
  // list. Relying on zero-initialisation would not do, since 0 is not the end mark and would be
  // read as a command id.
  HintWording wording{text, {kNoHintKey, kNoHintKey, kNoHintKey, kNoHintKey, kNoHintKey}};
  int slot = 0;
  // Fills the slots from the front without gaps, which matters because the reader stops at the
  // first kNoHintKey. For hint 19 the result is open, close, kick, none, none. Hint 36 uses all
  // five slots and so has no end mark at all; there the end of the array ends the list.
  for (CommandId key : keys) wording.keys[slot++] = key;
  return wording;
}

// The null text, not the empty key list, marks a wording as absent: FillHintWording turns it into
// an empty string. Most hints use it as their `other`, having no second wording.
constexpr HintWording kNothing = Say(nullptr);
// Fills numbers 56 to 62. They must keep their places in the table, because an entry's position is
// its hint number; dropping them would move hints 63 to 68 down by seven.
constexpr HintText kNeverShown = {kNothing, kNothing};

// The two screens share their words on identification and statistics.
#define VARN_SCREEN_HINT_ENDING                                                              \
  " Items whose nature you do not know yet show only their appearance. Using them, "         \
  "having them identified in town or reading the right scroll tells you what they really "   \
  "are, and whether they are blessed or cursed. The numbers shown next to weapons and armour " \
  "are their statistics: the bonus to hit and the damage of weapons, and the defensive "      \
  "value and protection of armour. Higher numbers are better, but a cursed item cannot be "   \
  "taken off once it is worn."

// A macro rather than a constant, because only string literals join with the literals beside them
// at compile time. It brings two places with it, first the key to enter and then the key to chat,
// so a wording that starts with it must list kDescendCommand and kTalkCommand before any key of
// its own. It stops in mid-sentence after "their names" so that each of the two wordings of hint
// 28 can finish the sentence differently.
#define VARN_VILLAGE_HINT_BEGINNING                                                          \
  "You have arrived at the small village of Vezavoz. Press '%s' to enter it. Its people "    \
  "sell equipment, buy what you found and often know of tasks worth doing: stand next to "   \
  "one of them and press '%s' to chat. To find out who has something to tell you, look for " \
  "their names"

}  // namespace

// The index of an entry is its hint number, and the numbers in the comments are only an aid for
// the reader, so new hints must not be inserted in the middle. The number of places in a text must
// equal the caller's texts plus the listed keys. That count is checked when a hint is filled, but
// the order is not: swapping two keys of hint 19 would show the wrong keys without an error.
// Second wordings meant to be appended (13, 16, 37) begin with a space to separate them from the
// first; those of 28 and 40 replace it and do not.
const std::array<HintText, kHintTextCount> HintTextTable = {{
    /*  0 */ {Say("Welcome to a new game of VARN (Halvane). This is a tutorial game: whenever "
                  "your character meets something new, a short hint like this one explains what "
                  "you can do about it. Every hint is shown only once, but you can read all of "
                  "them again by pressing '%s'. The integrated help, which you can open at any "
                  "time by pressing '%s', describes every part of the game in detail.",
                  {kPreviousHintsCommand, kOnlineHelpCommand}),
              kNothing},
    /*  1 */ {Say("To the %s lies the entrance to a small dungeon. It was prepared as a gentle "
                  "first adventure for new characters. Step onto it by pressing '%s' and have a "
                  "closer look."),
              kNothing},
    /*  2 */ {Say("You have found the entrance to a small introductory dungeon. Its few rooms "
                  "hold weak monsters and some useful items, which makes it a good place to "
                  "learn how to fight and explore. Press '%s' to enter it.",
                  {kDescendCommand}),
              kNothing},
    /*  3 */ {Say("You successfully entered the introductory dungeon complex. Explore it "
                  "carefully: walk into a monster to attack it, and keep an eye on your hit "
                  "points in the status lines at the bottom of the screen. When your health runs "
                  "low, step back and rest before you go on."),
              kNothing},
    /*  4 */ {Say("You have been attacked by an opponent. To fight back in melee, simply move "
                  "into it. When the fight goes badly, retreat while you still can: a character "
                  "who dies is gone for good."),
              kNothing},
    /*  5 */ {Say("You can use ranged attacks to respond to hostility from monsters. Press '%s' "
                  "to shoot with your missile weapon or to throw a missile at an opponent before "
                  "it reaches you.",
                  {kShootCommand}),
              kNothing},
    /*  6 */ {Say("You also can zap items (e.g. wands and staves) to respond to hostility from "
                  "monsters. Press '%s' and choose the item to zap; most of them then ask for the "
                  "direction in which their magic should fly.",
                  {kZapCommand}),
              kNothing},
    /*  7 */ {Say("You have found items on the ground. Press '%s' to pick them up. What you do "
                  "not need yourself can be sold in a shop, but keep an eye on the weight you "
                  "carry.",
                  {kPickUpCommand}),
              kNothing},
    /*  8 */ {Say("You have become hungry. Your character has to eat regularly to stay strong. "
                  "Press '%s' to eat some of the food you carry.",
                  {kEatCommand}),
              kNothing},
    /*  9 */ {Say("To fight your current hunger you can eat food from your equipment. Press '%s' "
                  "and choose one of the meals in your backpack. Eating takes a while, so do it "
                  "where no monster is close.",
                  {kEatCommand}),
              kNothing},
    /* 10 */ {Say("You have found food on the ground. You can eat it right here by pressing "
                  "'%s', or pick it up and keep it for a later meal.",
                  {kEatCommand}),
              kNothing},
    /* 11 */ {Say("You are injured. Some potions heal wounds, and you can drink the potions you "
                  "carry by pressing '%s'. A potion you do not know is a gamble, though: it may "
                  "as well harm you.",
                  {kDrinkCommand}),
              kNothing},
    /* 12 */ {Say("Even though wands might have run out of charges, they are not quite useless "
                  "yet. Press '%s' to zap an empty wand anyway: with a bit of luck you wrench one "
                  "last charge out of it, though the effort usually destroys the wand.",
                  {kZapCommand}),
              kNothing},
    /* 13 */ {Say("Sometimes wands can have wondrous effects. The wand you found in this dungeon "
                  "might help you get across the river: stand at its bank, press '%s' and zap "
                  "the wand towards the water.",
                  {kZapCommand}),
              Say(" Beware, though: a minotaur waits across the river, and it will not be pleased "
                  "to see a way open up to its lair.")},
    /* 14 */ {Say("You can recover from wounds by passing time lazily (waiting). Press '%s' to "
                  "wait a single turn, or '%s' to rest for a longer time. Resting stops as soon "
                  "as a monster shows up.",
                  {kWaitCommand, kExtendedWaitCommand}),
              kNothing},
    /* 15 */ {Say("Sometimes hidden features surround your character. Secret doors and hidden "
                  "traps can be anywhere. Press '%s' to search your surroundings once, or '%s' "
                  "to keep searching until something turns up or you are disturbed.",
                  {kSearchCommand, kContinuousSearchCommand}),
              kNothing},
    /* 16 */ {Say("You also can use missile weapons to attack opponents. The long bow and the "
                  "arrows you carry belong together: open your inventory with '%s', wield the "
                  "bow in your missile weapon slot and ready the arrows as your missiles. Then "
                  "press '%s' to shoot at a monster from afar. Keeping your distance is easier "
                  "with a careful tactic, which you can choose by pressing '%s'.",
                  {kInventoryCommand, kShootCommand, kTacticCommand}),
              Say(" Before that, take %s out of your missile slot to make room for the "
                  "arrows.")},
    /* 17 */ {Say("Swimming is very dangerous: you might drown, and the water ruins many of the "
                  "items you carry. Instead of swimming across you could zap %s at the water by "
                  "pressing '%s' and see what it does.",
                  {kZapCommand}),
              kNothing},
    /* 18 */ {Say("Swimming is very dangerous unless your character knows how to swim, and even "
                  "then heavy equipment may pull you under. Press '%s' to see your skills and "
                  "how well you master them; without the swimming skill you better stay out of "
                  "deep water.",
                  {kShowSkillsCommand}),
              kNothing},
    /* 19 */ {Say("You have found a closed door. Press '%s' to open it and '%s' to close it "
                  "again behind you. A locked door may give way when you kick it with '%s', but "
                  "a clumsy kick can hurt your foot.",
                  {kOpenDoorCommand, kCloseDoorCommand, kKickCommand}),
              kNothing},
    /* 20 */ {Say("You have found a trap! Traps you know of are best walked around. With the "
                  "right skill you can try to disarm one by pressing '%s'; should you ever want "
                  "to set one off on purpose, press '%s' while standing on it.",
                  {kApplySkillCommand, kActivateTrapCommand}),
              kNothing},
    /* 21 */ {Say("You are carrying many items and get burdened down. A burdened character moves "
                  "and fights more slowly. Drop what you do not need with '%s', drop a set of "
                  "items you chose in advance with '%s', or leave all items of one kind behind "
                  "with '%s'.",
                  {kDropCommand, kDropPreselectedCommand, kDropCategoryCommand}),
              kNothing},
    /* 22 */ {Say("You are carrying very many items and get burdened down. Dropping them one by "
                  "one takes a long time: press '%s' to drop a set of items you chose in "
                  "advance, or '%s' to drop every item of one kind at once.",
                  {kDropPreselectedCommand, kDropCategoryCommand}),
              kNothing},
    /* 23 */ {Say("To leave a surface location you either can go elsewhere by using stairways "
                  "or simply walk over the border of the map. Crossing the border takes you back "
                  "to the wilderness, from where you can travel on to other places."),
              kNothing},
    /* 24 */ {Say("While walking with the cursor key commands is very convenient, they only move "
                  "you north, south, east and west. To move diagonally press '%s' (north-east), "
                  "'%s' (north-west), '%s' (south-east) or '%s' (south-west).",
                  {kMoveNortheastCommand, kMoveNorthwestCommand, kMoveSoutheastCommand, kMoveSouthwestCommand}),
              kNothing},
    /* 25 */ {Say("When you need to cover longer horizontal or vertical distances, the walk "
                  "commands save you many key presses. Press '%s' to walk east until something "
                  "worth a look turns up; the other directions have walk commands of their own.",
                  {kWalkEastCommand}),
              kNothing},
    /* 26 */ {Say("You have found a monster corpse on the ground. When you are hungry, you can "
                  "eat it by pressing '%s' while standing on it. Take care: some corpses are "
                  "poisonous or spoiled, and a few do strange things to those who eat them.",
                  {kEatCommand}),
              kNothing},
    /* 27 */ {Say("Your next stop should be the village of Vezavoz. Its shops sell better "
                  "equipment and buy the treasures you found, and its people know of tasks that "
                  "are worth your while."),
              kNothing},
    /* 28 */ {Say(VARN_VILLAGE_HINT_BEGINNING ", the \"look\" command available by pressing '%s' "
                  "can be of great help.",
                  {kDescendCommand, kTalkCommand, kLookCommand}),
              Say(VARN_VILLAGE_HINT_BEGINNING " or the green star hovering over their image.",
                  {kDescendCommand, kTalkCommand})},
    /* 29 */ {Say("You have entered a shop. The wares lying on the floor are for sale: pick one "
                  "up with '%s' and the shopkeeper tells you its price. Pay for what you picked "
                  "up with '%s'. To sell an item, drop it with '%s' and accept the shopkeeper's "
                  "offer.",
                  {kPickUpCommand, kWealthCommand, kDropCommand}),
              kNothing},
    /* 30 */ {Say("In order to pay for the wares you have selected, press '%s' while you stand "
                  "next to the shopkeeper. Leaving the shop without paying is theft, and "
                  "shopkeepers do not take that lightly.",
                  {kWealthCommand}),
              kNothing},
    /* 31 */ {Say("You have entered a particularly dangerous place in the Vuzirara Chain! The "
                  "monsters here are far stronger than those of the introductory dungeon. Unless "
                  "your character is well prepared, turn back and return when you are stronger."),
              kNothing},
    /* 32 */ {Say("You have found a stairway leading downwards. Press '%s' to descend it. The "
                  "deeper you go, the more dangerous the monsters become, but the richer the "
                  "treasures are.",
                  {kDescendCommand}),
              kNothing},
    /* 33 */ {Say("You have found a stairway leading upwards. Press '%s' to climb it and return "
                  "to the level above.",
                  {kAscendCommand}),
              kNothing},
    /* 34 */ {Say("You really should visit the village of Vezavoz before you travel any further. "
                  "Its shops and its people will help you prepare for the dangers of the "
                  "wilderness."),
              kNothing},
    /* 35 */ {Say("Now that you have visited Vezavoz the tutorial game becomes somewhat more "
                  "dangerous. Stronger monsters roam the wilderness and the dungeons beyond, so "
                  "rest whenever you are hurt and do not hesitate to run from a fight you cannot "
                  "win."),
              kNothing},
    /* 36 */ {Say("You have discovered an altar. Items dropped onto an altar show whether they "
                  "are blessed or cursed: drop one with '%s', all of one kind with '%s' or a set "
                  "chosen in advance with '%s'. At an altar of your own god you can offer a "
                  "sacrifice by pressing '%s', and you can pray to your god with '%s', but do not "
                  "ask for help too often.",
                  {kDropCommand, kDropCategoryCommand, kDropPreselectedCommand, kSacrificeCommand, kPrayCommand}),
              kNothing},
    /* 37 */ {Say("You have become so hungry that your attribute scores will be temporarily "
                  "lowered. Should the hunger go on, you will faint and in the end starve to "
                  "death."),
              Say(" Try to eat something by pressing '%s' until you no longer are hungry.",
                  {kEatCommand})},
    /* 38 */ {Say("You can chat to beings in your vicinity. Press '%s' to talk to a friendly "
                  "being next to you. Many of them have something useful to tell, and some "
                  "might even offer you a task or a trade.",
                  {kTalkCommand}),
              kNothing},
    /* 39 */ {Say("You can save your game at any time by pressing '%s'. The game then ends, and "
                  "you continue it later from the main menu. There is no going back to an older "
                  "save, though: what happens to your character stays done.",
                  {kSaveCommand}),
              kNothing},
    /* 40 */ {Say("Press '%s' to look around. You can then move the cursor over the map to learn "
                  "what each symbol stands for. What you know about the monsters you have met "
                  "can be read by pressing '%s'.",
                  {kLookCommand, kMonsterMemoryCommand}),
              Say("You can hover over map positions with the mouse to learn what is there, or "
                  "press '%s' to look around with the cursor. What you know about the monsters "
                  "you have met can be read by pressing '%s'.",
                  {kLookCommand, kMonsterMemoryCommand})},
    /* 41 */ {Say("Press '%s' at any time within the game to bring up the examine/look command "
                  "together with every other command in the integrated help. It explains the "
                  "rules of the game, lists all commands with their keys and gives advice to "
                  "new adventurers.",
                  {kOnlineHelpCommand}),
              kNothing},
    /* 42 */ {Say("You are seriously wounded. When you cannot get away from danger, praying to "
                  "your god with '%s' might save your life, as long as your god still looks "
                  "kindly upon you.",
                  {kPrayCommand}),
              kNothing},
    /* 43 */ {Say("You are about to gain a level. Every new level makes your character tougher "
                  "and more skilled. Press '%s' to see how much experience the next levels ask "
                  "for.",
                  {kRequiredExperienceCommand}),
              kNothing},
    /* 44 */ {Say("You just died. In VARN death is final: the character and its saved game are "
                  "gone. Think about what went wrong, and try again with a new character."),
              kNothing},
    /* 45 */ {Say("You can recover from wounds by using the \"First Aid\" skill. Press '%s' to "
                  "apply a skill and choose \"First Aid\". The better you master it, the more it "
                  "heals.",
                  {kApplySkillCommand}),
              kNothing},
    /* 46 */ {Say("You are poisoned. The poison keeps hurting you for a while. Applying the "
                  "\"First Aid\" skill with '%s' can stop it, and so can some potions.",
                  {kApplySkillCommand}),
              kNothing},
    /* 47 */ {Say("You should light a torch before you enter dark areas. Put a torch or another "
                  "light source into your tool slot and press '%s' to light it. In the dark you "
                  "see neither the monsters nor the shape of the rooms around you.",
                  {kUseToolCommand}),
              kNothing},
    /* 48 */ {Say("If a being stands in your way, you can try to swap the place with it by "
                  "pressing '%s' and choosing its direction. Friendly beings usually let you "
                  "pass.",
                  {kSwapPlacesCommand}),
              kNothing},
    /* 49 */ {Say("VARN just displayed so much text that a so-called \"(more)\" prompt has been "
                  "shown. Press the key it asks for to read on. Messages you missed can be read "
                  "again with '%s', and '%s' switches the key that passes such prompts.",
                  {kMessageBufferCommand, kMoreKeyCommand}),
              kNothing},
    /* 50 */ {Say("You just have discovered an item. In order to walk directly to the item use "
                  "the '%s' command. Your character then walks to the closest item it knows of "
                  "and stops when anything gets in the way.",
                  {kGoToItemsCommand}),
              kNothing},
    /* 51 */ {Say("In order to efficiently explore a level automatically, press '%s'. Your "
                  "character then walks towards the nearest part of the level it has not seen "
                  "yet and stops as soon as something worth noting comes into view.",
                  {kExploreCommand}),
              kNothing},
    /* 52 */ {Say("The exploration walk command stopped because VARN has no idea about what to "
                  "explore next. Everything you can reach seems to be explored, unless a hidden "
                  "door waits to be found. To leave the level, press '%s' to walk to the nearest "
                  "way up or '%s' to walk to the nearest way down.",
                  {kGoUpCommand, kGoDownCommand}),
              kNothing},
    /* 53 */ {Say("The walk mode command you just used has been interrupted by VARN. Walks stop "
                  "whenever something happens that you should know about, such as a monster "
                  "coming into view. The reason is shown above the map; look around before you "
                  "walk on."),
              kNothing},
    /* 54 */ {Say("You just have discovered a monster. In order to automatically melee it use "
                  "the '%s' command. Your character then walks up to the closest monster in view "
                  "and attacks it, which is handy against weak opponents but risky against "
                  "strong ones.",
                  {kAttackClosestMonsterCommand}),
              kNothing},
    /* 55 */ {Say("You can access all information about the PC by pressing '%s': attributes, "
                  "skills, talents and much more. The integrated help ('%s') explains what "
                  "everything means, '%s' shows what you have equipped and '%s' tells your "
                  "character's background.",
                  {kPCDataCommand, kOnlineHelpCommand, kInventoryCommand, kBackgroundCommand}),
              kNothing},
    /* 56 */ kNeverShown,
    /* 57 */ kNeverShown,
    /* 58 */ kNeverShown,
    /* 59 */ kNeverShown,
    /* 60 */ kNeverShown,
    /* 61 */ kNeverShown,
    /* 62 */ kNeverShown,
    /* 63 */ {Say("You just equipped a tool. Tools such as torches, picks or lock picks are used "
                  "from the tool slot by pressing '%s'. The items in your backpack are used with "
                  "'%s' instead.",
                  {kUseToolCommand, kUseFromBackpackCommand}),
              kNothing},
    /* 64 */ {Say("You really should visit the introductory dungeon first! It lies a short way "
                  "off to the north-west; press '%s' to head that way.",
                  {kMoveNorthwestCommand}),
              kNothing},
    /* 65 */ {Say("Although you just failed to break down a door by kicking it, this does not "
                  "mean that your attempt couldn't work. Doors are sturdy: keep kicking, and "
                  "sooner or later one of your kicks may break it. Strong characters succeed more "
                  "often."),
              kNothing},
    /* 66 */ {Say("You just passed a \"(more)\" prompt by pressing 'ENTER'. With your current "
                  "settings such prompts can also be passed by pressing %s. Whatever you missed "
                  "can be read again in the message buffer with '%s'.",
                  {kMessageBufferCommand}),
              kNothing},
    /* 67 */ {Say("Welcome to the inventory screen. Here you can equip items to improve your "
                  "protection, arm yourself, ready missile weapons, missiles, tools and more. "
                  "Choose a slot to put an item there or to take off what it holds." VARN_SCREEN_HINT_ENDING),
              kNothing},
    /* 68 */ {Say("Welcome to the backpack screen. Here you can use items and write down notes. "
                  "Choose an item to see what you can do with it; a note you write stays with "
                  "the item." VARN_SCREEN_HINT_ENDING),
              kNothing},
}};

#undef VARN_SCREEN_HINT_ENDING
#undef VARN_VILLAGE_HINT_BEGINNING

// Gathers all replacements in one list, walks the template once while using them up from the
// front, and at the end compares the places with the replacements. For hint 1 with the texts
// "north-west" and "7" there are two replacements and no keys; the first "%s" becomes north-west,
// the second 7, and the counts agree at 2. Calling it for hint 1 without texts would count 2
// places against 0 replacements and end in the error.
std::string FillHintWording(const HintWording& wording, std::initializer_list<std::string> texts) {
  // An absent wording gives an empty string, so a caller may append the result of any `other`
  // without testing it first. This happens before the count check, so texts handed in for an
  // absent wording are ignored and not reported.
  if (wording.text == nullptr) return {};
  // The caller's texts go in ahead of the keys, which obliges a template to place them first. Hint
  // 17 shows it: its first "%s" takes the wand's name and its second the key of kZapCommand.
  // Written the other way round, the sentence would name the key as the wand, and the counts would
  // still agree.
  std::vector<std::string> fillers(texts);
  for (CommandId key : wording.keys) {
    // Stops at the end mark so that it is not passed to CommandKeyText as if it were a command,
    // and so that unused slots do not add to the number of replacements. A key after a gap would
    // be left out.
    if (key == kNoHintKey) break;
    fillers.push_back(CommandKeyText(key));
  }
  std::string result;
  // `used` counts the replacements already put in and `places` the "%s" found. They are kept apart
  // because they differ when a template has more places than replacements, and the error needs the
  // true number of places.
  size_t used = 0;
  int places = 0;
  // Looking at c[1] inside the loop stays within the string: c[0] is not the terminator there, so
  // c[1] is at worst the terminator itself. A '%' that ends the text or stands before another
  // letter matches neither pair and is copied as it is, without counting as a place.
  for (const char* c = wording.text; *c != '\0'; ++c) {
    // This pair has to be consumed as a whole before "%s" is looked for. In "%%s" the first two
    // characters become one '%' and the 's' is then copied as an ordinary letter, so no place is
    // counted.
    if (c[0] == '%' && c[1] == '%') {
      result += '%';
      // Steps over the second character of the pair; the loop's own increment then moves on to the
      // next one. Without it the second '%' would be examined again and could pair up with the
      // character after it.
      ++c;
    } else if (c[0] == '%' && c[1] == 's') {
      ++places;
      // The bound keeps a template with too many places from reading past the list; the surplus
      // place adds nothing here and shows up in the comparison below. A replacement goes straight
      // into the result and is not scanned, so a key text that contains '%' appears unchanged and
      // cannot open a new place.
      if (used < fillers.size()) result += fillers[used++];
      ++c;
    } else {
      result += *c;
    }
  }
  // Comparing after the loop catches both kinds of mismatch: more places than replacements, and
  // replacements that no place took up. Hint 36, for example, needs 5 places for its 5 keys, and
  // passing it an extra text would give 5 against 6. The cast keeps both sides signed and of one
  // type, as the "%d" of the message also requires.
  if (places != static_cast<int>(fillers.size())) {
    FatalError("A hint text has %d places for %d texts and keys.", places,
               static_cast<int>(fillers.size()));
  }
  return result;
}

// Covers only the main wording. For a number without a text, such as 56, the result is an empty
// string and not an error, so a caller can tell that there is nothing to show. Texts are needed
// for hints 1, 17 and 66, whose templates have more places than listed keys; the other hints must
// be asked for without any, or the counts would disagree.
std::string HintTextOf(int hint, std::initializer_list<std::string> texts) {
  // Valid numbers run from 0 to 68. The test is made on the signed value, before the cast below,
  // because -1 converted to size_t would turn into a huge index.
  if (hint < 0 || hint >= kHintTextCount) FatalError("There is no hint %d.", hint);
  return FillHintWording(HintTextTable[static_cast<size_t>(hint)].wording, texts);
}

}  // namespace varn
