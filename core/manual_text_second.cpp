// The second half of the in-game manual (the chapters J to R of the chapter
// menu) and the compiled texts of the viewers: the credits, the mini-FAQ, the
// postcard quest and the warning before the expert settings.
#include <span>
#include <string_view>

#include "core/configuration.h"
#include "core/keymap.h"
#include "core/manual_text.h"
#include "core/message_colors.h"
#include "core/viewer_texts.h"

namespace varn {

namespace {

// One entry per section, in reading order; every chapter (level 0) is followed
// by its sub-sections. Spell sections are filed under the spell identifiers
// that the spell menu asks for. The rows live in the .inc files beside this
// one, a group of chapters to a file, so that each stays readable.
constexpr ManualSectionSource kManualSectionsSecondHalf[] = {
#include "core/manual_chapters_j_to_n.inc"
#include "core/manual_chapters_o_to_r.inc"
};

// Whether the section quotes the file's version line (without its line end):
// a version raised without its quote here does not compile.
constexpr bool QuotesVersionLine(std::string_view label, std::string_view line) {
  // Drops exactly one character, so the line passed in must not be empty and must end in a
  // single-character line end. With that character left on, the search below would succeed only
  // where the manual breaks its line directly after the quote; without it, the quote may also
  // stand in the middle of a sentence.
  line.remove_suffix(1);
  // A plain walk through the rows in reading order. In the assertions below it runs entirely
  // during compilation, so neither the number of sections nor the length of their bodies costs
  // anything at run time there.
  for (const ManualSectionSource& section : kManualSectionsSecondHalf) {
    // Both comparisons go by characters, not by pointers: the label is a string_view, and the body
    // is wrapped in one because its find can be evaluated at compile time. The first row with the
    // label decides the result, so a second row under the same label would not be searched. The
    // quote may stand anywhere in the body, indented or with text after it, but its own characters
    // and blanks must match exactly.
    if (label == section.label) return std::string_view(section.body).find(line) != std::string_view::npos;
  }
  // A label that no row carries counts as a missing quote. Renaming or removing one of the
  // sections named below, or moving it out of the two included files, therefore stops the build
  // just as an outdated quote does.
  return false;
}
// When this fails there are two places to look: the label, which must match a row of the table,
// and the version line quoted in that row's body. Raising the version of the configuration file
// means editing the manual section in the same change.
static_assert(QuotesVersionLine("CUSTOMIZING_CONFIGURATION", kConfigurationVersionLine));
// The same tie for the keymap file: its version line has to be a constant expression, because the
// assertion reads its text while compiling.
static_assert(QuotesVersionLine("CUSTOMIZING_KEYMAP", kKeymapVersionLine));
// The label is spelled with COLOURS although the constant is spelled with Colors. Labels are
// compared letter by letter, so unifying the spelling here alone would break the build.
static_assert(QuotesVersionLine("CUSTOMIZING_MESSAGE_COLOURS", kMessageColorsVersionLine));

// One element is one line of the text, without a line end; an empty string is a blank line, and
// leading blanks do the centring and indenting. Every element needs its comma: without it the
// compiler joins two neighbouring literals into one long line and reports no error.
constexpr const char* kCreditsLines[] = {
    "                              H A L V A N E",
    "                       The Credits of the Halvane Team",
    "",
    "Halvane was made by a small team of people who love old-fashioned adventures",
    "on a text screen, and by the many players who tested it, broke it in every",
    "way imaginable and told us about it.",
    "",
    "  Design, programming and the world of the Vuzirara Chain",
    "      Oriel Vantasse",
    "",
    "  Programming, tools and the saved-game format",
    "      Maren Talsoe",
    "",
    "  Monsters, items and the balance of the game",
    "      Costa Virelle",
    "",
    "  Texts, quests and the in-game manual",
    "      Juna Abeldt",
    "",
    "  Testing, bug hunting and patience beyond measure",
    "      Piet Ormund",
    "",
    "Our thanks go to everyone who played the early versions and sent us bug",
    "reports, saved games full of impossible situations and more ideas than we",
    "could ever build; to the players who sent us postcards from near and far;",
    "and to our families, who lost us to the dungeon for many evenings.",
    "",
    "Halvane is written in C++ and runs on the ncurses library. It is built with",
    "CMake and tested with GoogleTest and libvterm. We thank the people who make",
    "and maintain these tools.",
    "",
    "If you report a bug that we can reproduce and fix, you may ask to be named",
    "here. Write your full name into your report if you would like to be.",
    "",
    "                       May Fate smile upon your quest!",
};

// The lines are broken by hand to stay within 80 columns, so a longer sentence means rewrapping
// its paragraph. The list of questions at the top repeats the numbered headings further down, and
// the two must be changed together. Option names, keys, file names and screen sizes are plain text
// here that no assertion compares with the code, unlike the version lines above. Backslashes are
// doubled: "\\U" in the source reads \U on the screen, while a single one would start a universal
// character name and not compile.
constexpr const char* kReadmeLines[] = {
    "readme1st.txt -- the Halvane Mini-FAQ",
    "",
    "This file answers the questions new players ask most often. The in-game",
    "manual (press '?' and then M during play, or m in the main menu) tells you",
    "everything else.",
    "",
    "  I.    What is Halvane?",
    "  II.   How do I start the game?",
    "  III.  How do I save, and how do I load a saved game?",
    "  IV.   Where does the game keep its files?",
    "  V.    How do I change the keys?",
    "  VI.   My terminal is too small, or the colours look wrong.",
    "  VII.  I found a bug. What should I do?",
    "  VIII. Anything else I should know?",
    "",
    "I. What is Halvane?",
    "",
    "Halvane (VARN for short) is a roguelike role-playing game for the text",
    "terminal. You create a character, travel through the mountains of the",
    "Vuzirara Chain, explore towns, caves and dungeons, fight monsters, collect",
    "treasure, cast spells and take on quests, and try to stop the forces of",
    "Chaos that have broken into the world. Your character has only one life:",
    "when it dies, the game is over.",
    "",
    "II. How do I start the game?",
    "",
    "Run the program varn from a terminal of at least 80 columns and 25 rows. In",
    "the main menu choose t for a tutorial game (recommended for your first game)",
    "or r for a roguelike game. The game then asks you about your character;",
    "whenever you are unsure, let Fate decide.",
    "",
    "During play, press '?' to see the most important keys, and Enter to get a",
    "menu of the actions that make sense right now.",
    "",
    "III. How do I save, and how do I load a saved game?",
    "",
    "Press S to save the game; this ends the session. The next time you start the",
    "game, choose l in the main menu to load it, or start the game as \"varn -l",
    "name\" with the name of your character.",
    "",
    "A saved game can only be loaded once: it is replaced when you save again,",
    "and it is deleted when your character dies. There is no going back to an",
    "earlier save. If the game or your computer crashes, the next start restores",
    "the game from its backup copy.",
    "",
    "The game also saves itself now and then into a set of backup copies. The",
    "option Auto_Save_Interval (or the keys :S during play) sets how often.",
    "",
    "IV. Where does the game keep its files?",
    "",
    "In the folder .varn.data in your home folder:",
    "",
    "  varn.cfg     your options",
    "  varn.kbd     your keymap",
    "  varn.msg     the message colours",
    "  varn.log     a log of what the game did at the last start",
    "  varn.err     a bug report, written after a fatal error",
    "  savedg       your saved games",
    "",
    "Character logs and screenshots go into the folder from which you started the",
    "game. \"varn -d\" shows all the folders the game uses. All the text files may",
    "be edited; delete one to get the standard version back at the next start.",
    "",
    "V. How do I change the keys?",
    "",
    "Edit varn.kbd. Each line binds keys to a command, for example \"MON:8 \\U\"",
    "binds moving north to 8 and the cursor-up key. The comments in the file",
    "explain every command and the way keys are written. \"varn -k\" starts the",
    "game with the standard keys, and \"varn -r\" writes all your bindings into the",
    "file keyref.kbd.",
    "",
    "Some control keys never reach the game on most terminals: Ctrl+i arrives as",
    "Tab, and Ctrl+c, Ctrl+z, Ctrl+s and Ctrl+q belong to the terminal itself. If",
    "your screen seems frozen, you may have pressed Ctrl+s: press Ctrl+q and play",
    "on. Bind the commands that use such keys (invoking mindcraft uses Ctrl+i) to",
    "other keys.",
    "",
    "VI. My terminal is too small, or the colours look wrong.",
    "",
    "The game needs at least 80 columns and 25 rows and refuses to start in a",
    "smaller window. Make the window larger before you start the game. A larger",
    "window gives you a larger map, up to 127 columns and rows. A game saved on a",
    "larger screen cannot be loaded on a smaller one.",
    "",
    "If the colours are hard to read, try \"varn -m\" for a display without",
    "colours, switch off the option Colored_Menus, or change the colours of",
    "messages in varn.msg.",
    "",
    "VII. I found a bug. What should I do?",
    "",
    "Please tell us! Write to the Halvane team at bugs@halvane.example and note",
    "down:",
    "",
    "  * the version number of the game (varn -v shows it),",
    "  * the exact and complete error message, if there was one,",
    "  * the operating system you play on,",
    "  * what you did when the bug happened.",
    "",
    "After a fatal error the game writes the file varn.err into your data folder.",
    "It holds information that helps us find the fault; please attach it to your",
    "mail. Do not send saved games or screenshots of your whole desktop unless we",
    "ask for them.",
    "",
    "Before you write, look at the list of known problems on",
    "https://halvane.example/known-problems; your problem may already be known,",
    "and there may be a way around it.",
    "",
    "VIII. Anything else I should know?",
    "",
    "Read the messages, do not carry too much, eat when you are hungry, and do",
    "not drink every potion you find. Every death teaches something. And if you",
    "enjoy the game, have a look at the postcard quest in the main menu.",
};

// The last line of the mini-FAQ sends the reader here by the name of the quest and its place in
// the main menu, so renaming or moving the quest means changing that line too.
constexpr const char* kPostcardQuestLines[] = {
    "                          THE POSTCARD QUEST",
    "",
    "Hail, brave adventurer!",
    "",
    "You have braved the dungeons, outwitted the traps and fled from the monsters",
    "that were too big for you (there is no shame in that; we do it all the",
    "time). Now a new quest awaits you, and it is the gentlest one of all.",
    "",
    "The Halvane team collects postcards. If you enjoy the game, send us a",
    "postcard from the place where you live: your town, your mountains, your",
    "favourite pub, a cat in a window, anything at all. Write your name, the name",
    "of your bravest character and, if you like, how it met its end. Nobody wins",
    "anything, nobody loses anything, and we read every card.",
    "",
    "Our address:",
    "",
    "      The Halvane Team",
    "      c/o The Crooked Lantern",
    "      17 Tallowmere Lane",
    "      Oakhollow Vale",
    "      NOWHERESHIRE",
    "      (a land far beyond the Vuzirara Chain)",
    "",
    "Every card goes on the wall of our workroom, right next to the screen where",
    "new monsters are born. Some of them may even find their way into a future",
    "version of the game.",
    "",
    "Thank you for playing, and may Fate smile upon your quest!",
};

// One string rather than a list of lines: the literals have no commas between them and are joined
// by the compiler. A piece that breaks off inside a sentence must keep its closing blank, or "like
// " and "the other" would run together. Line ends stand only after paragraphs and choices, not at
// the source breaks. The letters P and Z are merely displayed here, so whatever reads the answer
// has to accept the same two.
constexpr const char* kExpertSettingsWarning =
    "The expert settings belong to the graphical front ends of VARN. They are not laid out like "
    "the other menus, they take effect at once without any safety net, and they assume that you "
    "know exactly what every value does. A wrong value can leave the display unusable until you "
    "set it back by hand.\n"
    "\n"
    "This text terminal edition has no graphical front end, so nothing you change there will "
    "improve your game. If you are not sure what you are doing, stay away.\n"
    "\n"
    "    [P] Proceed to the expert settings\n"
    "    [Z] Stay away\n"
    "\n"
    "Your choice [P, Z to abort]?";

}  // namespace

// The table has internal linkage, so this view is the way to it from other source files. Nothing
// is copied, and the rows stay valid for the whole run of the program.
std::span<const ManualSectionSource> ManualSectionsSecondHalf() {
  // The span takes its length from the array type, so a row added to either included file is
  // counted without further change. The order is that of the includes, J to N before O to R.
  return kManualSectionsSecondHalf;
}

// The size of the span is the number of lines, blank ones included. Both the pointers and the
// characters are const, because the text is shared by all callers.
std::span<const char* const> CreditsLines() { return kCreditsLines; }

// Each element is a null-terminated literal, so a line can be used on its own without a length.
std::span<const char* const> ReadmeLines() { return kReadmeLines; }

// The lines have static storage: a caller may keep the span but has nothing to release.
std::span<const char* const> PostcardQuestLines() { return kPostcardQuestLines; }

// Returns the whole warning as one null-terminated string with its line ends inside, not a span of
// lines like the functions above. It ends right after the question mark, with no line end.
const char* ExpertSettingsWarningText() { return kExpertSettingsWarning; }

}  // namespace varn
