// The fixed table of the user options: key, menu label, allowed values,
// default and the help paragraph the option editor shows.
#include <iterator>
#include <string_view>

#include "core/configuration.h"

namespace varn {

namespace {

// OptionValueRuleOf splits this text at '|' and uses each part as both the stored value and the
// label, so the editor lists true under A and false under B; swapping the parts would swap the
// letters. The text reaches that branch only because it neither begins nor ends with a digit,
// which would make it a number rule, and holds no ';', which would make it a multiple selection.
// The lower-case spelling matches what ToggleBooleanOption writes. IsValidOptionValue compares
// exactly, while ConfigIsTrue ignores case, so "True" in a file still switches an option on.
constexpr const char* kBoolean = "true|false";

// One row per option, in byte order of the keys; the number of options is
// counted from here.
constexpr OptionDefinition kOptionRows[] = {
    {"Allow_Default_Names", "Allow default names", kBoolean, "true",
     "When you press Enter at the name prompt of character creation without typing anything, "
     "your character is given a name that fits its race and gender. Switch this off if an "
     "empty name should simply be refused."},
    {"Auto_Lock_Doors", "Automatically lock doors", kBoolean, "true",
     "After you close a door and carry a key that fits it, the game offers to lock the door "
     "at once. A locked door keeps out the monsters that open doors, but not those that break "
     "them."},
    {"Auto_Lock_Nearest", "Lock on nearest target", kBoolean, "true",
     "When you shoot, throw or cast at a target, the target cursor starts on the nearest "
     "monster you can see instead of on yourself, so a single key confirms the usual choice. "
     "The monster you last targeted, while you still see it, is chosen first either way."},
    {"Auto_Open_Doors", "Automatically open doors", kBoolean, "true",
     "Walking into a closed door asks what to do with it: open it and, where they apply, "
     "kick it, pick its lock, search for traps or use a key (SPACE opens, Z leaves it shut); "
     "a door in the dark is first announced (\"You detect a door in the darkness.\"). Only the "
     "first step of exploring or of a walk to a chosen square opens a lit door at once, unless "
     "it is known to be trapped; other walks stop before a closed door in sight. "
     "Opening a locked door, from the question or with the open command, tries your keys on "
     "it. Without this option, or while you are blind, you merely bump into the door."},
    {"Auto_Pickup", "Pick up item types automatically",
     "[:Protection;{:Instruments;(:Melee weapons;}:Missile weapons;/:Missiles;':Necklaces;"
     "*:Gems;o:Rocks;]:Tools;=:Rings;\\:Wands;!:Potions;?:Scrolls;~:Bracers;%:Food;$:Gold;"
     "\":Books",
     "",
     "Items of the kinds marked here are picked up as soon as you step onto them, as long "
     "as you can carry them, except on slippery ice; in a shop they go into your backpack as "
     "unpaid wares. The "
     "auto-pickup switch of the keymap turns the whole feature off and on during play."},
    {"Auto_Save_Interval", "Number of steps between auto-saves", "0/ to deactivate>50-10000",
     "1000",
     "When you change level and more than this many turns have passed since the last "
     "auto-save, the game says so and saves a backup copy of your game, one of a few it uses "
     "in turn, so that a lost connection or a crashed machine costs little. New characters "
     "take this value; the command to set the auto-save interval changes it for the "
     "character in play. 0 switches automatic saving off."},
    {"Auto_Select_Doors", "Automatically select doors", kBoolean, "true",
     "When you open or close a door and only one door next to you fits the command, the "
     "game uses that door instead of asking for a direction."},
    {"Auto_Swap_Neutral", "Automatically swap positions with neutral beings", kBoolean, "true",
     "Moving into a peaceful being that is willing to make way trades places with it "
     "instead of asking whether you really want to attack it."},
    {"Base_Delay_Factor", "Action delay factor", "0-100", "10",
     "The pause between the frames of flying missiles, bolts, breath and other animations, "
     "in hundredths of a second. 0 shows only their result; larger values slow them down "
     "on fast terminals."},
    {"Check_Item_In_Hand", "Check wielded weapon usability", kBoolean, "true",
     "Asks for confirmation before you wield anything but a melee weapon or a shield in your "
     "hands, such as a potion, a scroll or a bow. Torches and pick axes are wielded without "
     "a question."},
    {"Class", "Predefined player profession", "<classnames>", "",
     "Kept so that older configuration files stay valid. This version always lets you "
     "choose the profession during character creation."},
    {"Class_Mask", "Professions excluded from random generation",
     "a:Fighter;b:Paladin;c:Ranger;d:Thief;e:Assassin;f:Wizard;g:Priest;h:Bard;i:Monk;"
     "j:Healer;k:Weaponsmith;l:Archer;m:Merchant;n:Farmer;o:Mindcrafter;p:Barbarian;q:Druid;"
     "r:Necromancer;s:Elementalist;t:Beastfighter;u:Chaos Knight;v:Duelist",
     "",
     "Professions marked here are never drawn when Fate decides your profession. When all "
     "of them are marked, the option is set aside and Fate draws from every profession."},
    {"Colored_Menus", "Colored menus", kBoolean, "true",
     "Draws menus, lists and their key help in colour. Switch it off on a terminal whose "
     "colours are hard to read."},
    {"Colored_Messages", "Colored messages", kBoolean, "true",
     "Colours the messages of the message line by the rules of the message colour file. "
     "Without it no rule is applied at all, so messages that the file suppresses are shown "
     "as well."},
    {"Colored_PC", "Colored player character @", kBoolean, "true",
     "Draws your @ in the colour of your profession instead of plain white, so that your "
     "character stands out among the monsters."},
    {"Compact_Kill_List", "Compact killed monster list", kBoolean, "false",
     "Writes the list of slain monsters in character log files as a running text instead of "
     "one monster a line, which keeps long lists short."},
    {"Display_Key_Code", "Display key code for multi-key commands", kBoolean, "false",
     "While you type a command made of several keys, the keys typed so far are shown on the "
     "message line, so you can see where you are in the sequence."},
    {"Exit_After_Save", "Exit after saving the game", kBoolean, "false",
     "Ends the program after you save your game instead of returning to the main menu."},
    {"Fast_Missile_Readying", "Immediately reload quiver", kBoolean, "true",
     "When your quiver is empty, missiles you pick up that fit your readied launcher "
     "(without one, any but arrows and quarrels) are offered for the quiver before they go "
     "into the backpack; unpaid wares are not. Missiles that match those in your quiver join "
     "them either way."},
    {"Fast_More", "Fast more prompt", kBoolean, "false",
     "Each time a game starts or is loaded, sets the (more) prompt back to giving way to any "
     "key, not only SPACE and Enter. New characters begin so anyway; without this option a "
     "game keeps what the command to switch the (more) key chose for it. Any key plays "
     "faster, but an important message is more easily skipped by accident."},
    {"Fated_Gender", "Randomly generated gender", kBoolean, "false",
     "Kept so that older configuration files stay valid. This version always asks for the "
     "gender during character creation."},
    {"Floating_Info", "Show floating info texts.", kBoolean, "true",
     "Kept so that older configuration files stay valid; the text terminal draws no floating "
     "notes such as \"Critical hit!\" over the map."},
    {"Hide_Info_Boxes", "Hide info dialogs", kBoolean, "false",
     "Prints the texts of information boxes on the message line instead of in a box that "
     "waits for a key. Boxes that must be read are still shown."},
    {"Hide_Interruption_Messages", "Hide walk/wait interruption info", kBoolean, "false",
     "Keeps quiet about the reason why a walk, a wait or a search was interrupted. The "
     "interruption itself still happens."},
    {"Hide_Speech_Bubbles", "Replace speech bubbles with messages", kBoolean, "false",
     "Shows what monsters and people say on the message line alone, without the speech "
     "bubbles drawn over the map; the message line gets their words either way."},
    {"Item_Status_Color", "Identified item color",
     "blue|green|cyan|red|magenta|brown|light gray|dark gray|light blue|light green|"
     "light cyan|light red|light magenta|yellow|white",
     "light gray",
     "The colour of items known to be neither cursed nor blessed in coloured item lists. "
     "Cursed items are always red and blessed ones green; black is not allowed."},
    {"Look_Auto_Lock_Nearest", "Look at nearest monster", kBoolean, "false",
     "When you look around, the cursor starts on the nearest monster you can see instead of "
     "on yourself. The monster you last targeted, while you still see it, is chosen first "
     "either way."},
    {"Low_Hitpoint_Warning", "Warn about low hitpoints", kBoolean, "true",
     "Rings the bell when your hit points fall below a fifth of their maximum, or below 15 "
     "when a fifth is more, so that a dangerous fight does not go unnoticed. It rings again "
     "only after they have climbed back to that mark and fallen below it once more."},
    {"Message_Buffer_Size", "Size of the message buffer", "50-10000", "100",
     "How many message lines the message log keeps for you to read again. The oldest lines "
     "are dropped when it is full."},
    {"Metric_Measuring", "Metric height and weight measurements", kBoolean, "false",
     "Shows your character's height in centimetres and weight in kilograms instead of feet, "
     "inches and pounds."},
    {"Name", "Player character name", "<string>", "",
     "The name every new character takes without asking. When a saved game of that name "
     "exists, the program loads it as it starts instead of showing the main menu. With a name "
     "set, the program also ends after that character's game has been saved."},
    {"Nice_Stuff", "Colored backpack", kBoolean, "true",
     "Colours the items of your backpack and equipment by what you know about them: cursed, "
     "blessed or neither (see the identified item color)."},
    {"No_Book_Spellcasting", "Prevent spellcasting from books", kBoolean, "false",
     "When you read the book of a spell you already know, the game asks whether to cast "
     "the spell from it or to study it further; this option skips the question."},
    {"Persistence", "Search attempts", "10-500", "50",
     "How many turns a continuous search goes on before it stops by itself, unless "
     "something interrupts it first."},
    {"Questioned_Attributes", "Allow attribute generation with questions", kBoolean, "false",
     "When character creation asks how your attributes are found, also offers to find them "
     "by answering questions about your character's youth, and lets a method left to chance "
     "pick the questions too. Without it a roguelike game leaves the attributes to Fate "
     "without asking."},
    {"Quick_Hint_Limit", "Number of uses of command to hide quick hint", "0-1000000", "10",
     "Quick hints remind you of the keys of a command that is useful right now. Once you have "
     "used a command this many times its hint is no longer shown; 0 hides them all. Tutorial "
     "games always show them."},
    {"Quitters_Allowed", "Include quit games in highscore", kBoolean, "false",
     "Lets games that you ended with the quit command enter the high-score list."},
    {"Race", "Predefined race", "<racenames>", "",
     "Kept so that older configuration files stay valid. This version always lets you "
     "choose the race during character creation."},
    {"Race_Mask", "Races excluded from random generation",
     "a:Human;b:Troll;c:High Elf;d:Gray Elf;e:Dark Elf;f:Dwarf;g:Gnome;h:Hurthling;i:Orc;"
     "j:Drakeling;k:Mist Elf;l:Ratling",
     "",
     "Races marked here are never drawn when Fate decides your race. When all of them are "
     "marked, the option is set aside and Fate draws from every race."},
    {"Random_PC", "Random PC generation", kBoolean, "false",
     "Kept so that older configuration files stay valid. In this version you create "
     "characters step by step; each step offers to let Fate decide."},
    {"Recovery", "Wait interval", "10-500", "50",
     "How many turns an extended wait lasts before it stops by itself, unless something "
     "interrupts it first."},
    {"Reload_Missiles", "Reload missiles when quiver is empty", kBoolean, "true",
     "When you fire your last missile, the game offers fitting missiles from your backpack "
     "to fill the quiver again."},
    {"Repetitive_Drop", "Repeatedly drop items", kBoolean, "true",
     "Returns to the drop menu after each item you drop, until the backpack is empty or you "
     "leave the menu, so that several items can be dropped in one go."},
    {"Reverse_Message_Order", "Reverse message order in message log", kBoolean, "true",
     "Lists the message log oldest first and opens it on its last page, so that the newest "
     "messages are read at the bottom. When false the newest messages come first."},
    {"Sex", "Gender of the player character", "male:Male|Female:female|:No selection", "",
     "Kept so that older configuration files stay valid. This version always asks for the "
     "gender during character creation."},
    {"Short_Log_Format", "Short log format", "<string>", "dbim",
     "The sections of the short character log, one letter each, in the order written: "
     "a achievements, b background, c spells, d character, e corruption, i inventory, "
     "k killed monsters, l skills, m backpack, s screenshot, w weapon skills."},
    {"Show_Achievements", "Show achievements", kBoolean, "true",
     "Kept so that older configuration files stay valid; the text terminal shows no "
     "achievement windows."},
    {"Show_Blood", "Show blood", kBoolean, "true",
     "Kept so that older configuration files stay valid; the text terminal draws no "
     "blood."},
    {"Show_Corruption_Prompt", "Show corruption prompt", kBoolean, "true",
     "When the powers of chaos corrupt your character, asks whether you want to see the "
     "effects of your corruptions."},
    {"Show_Experience", "Show experience", kBoolean, "false",
     "Prints the experience points you gain each time you gain some."},
    {"Show_Newbie_Advice", "Show newbie advice", kBoolean, "true",
     "Shows a few words of advice for new players below the race and profession choices of "
     "character creation."},
    {"Show_Pick_Help", "Show full user help when picking up/dropping items", kBoolean, "true",
     "Shows the complete key help below the menus for picking up and dropping items. Without "
     "it the menus show one short line and have more room for items."},
    {"Show_Unknown_Commands", "Show a message for unknown commands", kBoolean, "false",
     "Tells you when the keys you typed belong to no command. Without it such keys do "
     "nothing at all."},
    {"Sorted_Skills", "Sort skills", kBoolean, "true",
     "Keeps your skills sorted by name instead of in the order you learned them."},
    {"Starvation_Warning", "Warn about starvation", kBoolean, "true",
     "Rings the bell and waits for a key when your character starts to starve, and again, "
     "with a warning of its own, when starving brings it close to death."},
    {"Stop_Walking_At_Corners", "Stop at corners", kBoolean, "false",
     "Stops a walk along a corridor at every bend instead of following the corridor around "
     "it."},
    {"Two_Column_Pick_Drop_Menu", "Show two columns for pick/drop", kBoolean, "false",
     "Shows the items on the ground and the items in your backpack side by side in the "
     "pick-up and drop menus."},
    {"Uncursed_String", "Uncursed replacement string", "<string>", "uncursed",
     "The word that item names use for items known to be neither cursed nor blessed. It is "
     "taken over when a new character is created."},
    {"Verbose_Level_Messages", "Verbose level messages", kBoolean, "false",
     "Repeats the description of a place every time you arrive there, not only on your "
     "first visit."},
    {"Verbose_Log_Format", "Verbose log format", "<string>", "sdbwcleimka",
     "The sections of the verbose character log, one letter each, in the order written: "
     "a achievements, b background, c spells, d character, e corruption, i inventory, "
     "k killed monsters, l skills, m backpack, s screenshot, w weapon skills."},
    {"Walk_Carefully", "Walk carefully", kBoolean, "true",
     "Breaks off a walk, a rest or a search as soon as a monster you can see that means you "
     "harm takes its turn. Without it they go on to their next step, which still stops when a "
     "hostile monster stands in plain sight."},
    {"Zap_Wands_In_Hand", "Zap wands in hand", kBoolean, "true",
     "When you hold a wand or staff in your hand, the zap command first asks whether to zap "
     "it (and, with one in each hand, which) before it offers the wands in your backpack. "
     "Without it the zap command offers only those in the backpack."},
};

// One pass over the rows that tests the label, the help and the order against the row before. It
// has to stay usable in a constant expression, since the static_assert below evaluates it while
// compiling; a call to something that is not constexpr would break the build. The values column is
// not looked at here. OptionValueRuleOf reads it only when a row is used and ends in FatalError
// for a text that fits no rule, so a new row with an unusual rule should also be opened once in
// the option editor.
constexpr bool IsTableSortedAndLabelled() {
  // The loop starts at 0 although the first row has no predecessor, because its label and help
  // need the test as well. The bound comes from the array itself, so adding or removing a row
  // needs no change here. The default value is deliberately left out of the tests: Auto_Pickup,
  // Name and Race_Mask, for example, have an empty one, which ConfigValue returns as "" and
  // ConfigurationFileText leaves out of the saved file.
  for (size_t i = 0; i < std::size(kOptionRows); ++i) {
    // OptionEditorDialog takes the label as the dialog's title, CurrentValueLine repeats it as the
    // first line of the dialog text, and OptionsMenuPage puts it on the option's menu line. An
    // empty label would therefore leave the player with nothing but the raw key. The view gives a
    // test of the text itself that works in a constant expression.
    if (std::string_view(kOptionRows[i].label).empty()) return false;
    // CurrentValueLine places this paragraph between the current setting and the prompt in the
    // dialogs of all four option kinds, so an empty one would leave a gap there. The paragraphs
    // are built from adjacent string literals that the compiler joins without adding anything,
    // hence the space at the end of a piece that continues on the next line. Only a wholly empty
    // text fails this test; a forgotten space between two pieces passes.
    if (std::string_view(kOptionRows[i].description).empty()) return false;
    // The guard on i has to come first: i is unsigned, so i - 1 would wrap round to a huge index
    // for row 0, and such an access does not compile in a constant expression. The views make '<'
    // compare characters, where bare pointers would compare addresses. A key that is the beginning
    // of another sorts first, so "Class" stands before "Class_Mask". At the first difference the
    // byte decides: "Fast_Missile_Readying" comes before "Fast_More" because 'i' is less than 'o'.
    // Negating a strict '<' also rejects two equal keys.
    if (i > 0 &&
        !(std::string_view(kOptionRows[i - 1].key) < std::string_view(kOptionRows[i].key))) {
      // A false result stops the build, and the message is the same for a missing label, a missing
      // help text and a wrong order, without naming the row. When the order is at fault, either
      // row of the pair may be the misplaced one. For example, a key "Auto_Drop" put directly
      // after "Auto_Lock_Doors" fails here because 'D' is less than 'L'; it belongs after
      // "Allow_Default_Names".
      return false;
    }
  }
  // Comparing neighbours is enough: if every key is less than the next, the whole table ascends
  // and no key occurs twice, so the first match that FindOption returns is the only one. Case is
  // not considered here, yet FindOptionNamed and SetConfigValue ignore it. Keys must therefore
  // differ in more than case, since "Name" and "name" would pass as two rows but share one stored
  // value.
  return true;
}

// The menu and the file rely on this order, so the table is checked here
// rather than sorted at start-up.
static_assert(IsTableSortedAndLabelled(),
              "option rows must stand in byte order of their keys, each with a label and help");

}  // namespace

// The constinit matters for start-up order. kConfigurationHeader in configuration.cpp is built by
// code that runs before main and reads this table through FindOption and OptionValueRuleOf. The
// order of such initialisers between source files is not fixed, but constant initialisation comes
// before all of them, so the table and its count are ready by then. The span only views the rows,
// which live as long as the program. An index into it is a row position that shifts when a row is
// inserted, which is why settings are stored by key and not by index.
constinit const std::span<const OptionDefinition> OptionDefinitionTable{kOptionRows};
// This is a signed int because the menu does arithmetic with it that may drop below zero before it
// is clamped, as in kOptionCount - page_size. With the 62 rows here and a screen of 24 lines,
// OptionsMenuPageSize gives 18. Paging down moves the first row from 0 to 18 and 36, and then to
// min(54, 62 - 18) = 44, so that the last page is still full and shows rows 44 to 61. Like the
// table it must be constant-initialised, since FindOption uses it as its loop bound while
// kConfigurationHeader is being built; a count still at zero would make that look-up fail.
constinit const int kOptionCount = static_cast<int>(std::size(kOptionRows));

}  // namespace varn
