/*
 * Reads the player's message colour file into two maps, one keyed by the exact wording of a
 * message or its format string and one by regular expression, and finds the rule for a message.
 * LoadMessageColors creates both maps and lets ReadMessageColorsFile pass the text line by line to
 * ParseLine: directive lines change a ParserState, and pattern lines become rules that carry a
 * copy of its current settings. Regular expressions must pass a scan for risk and size before they
 * are compiled. LookUpMessageColor then asks the maps in a fixed order. Lookups give null until
 * the maps exist, and a rule pointer they return must not be kept past FreeMessageColors.
 */
#include "core/message_colors.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/colors.h"
#include "core/failure.h"
#include "core/folders.h"
#include "core/hash_map.h"
#include "core/log.h"
#include "core/text.h"
#include "core/user_text_file.h"

namespace varn {

namespace {

constexpr int kExactMapCapacity = 200;
constexpr int kRegexMapCapacity = 40;
// How many bad lines the start-up notice lists one by one.
constexpr int kListedProblemLimit = 20;
// How much of a bad directive a notice quotes.
constexpr size_t kQuotedDirectiveLimit = 40;

// The three %s stand for the file's name, the folder and the name the earlier file was moved to,
// so a rewording has to keep their number and order.
constexpr const char* kUpdateNotice =
    "VARN has updated your colored message file '%s' in your VARN user folder ('%s'). It has "
    "been renamed to '%s' and replaced by a new version. If you never touched that file or do "
    "not know what it is meant for, simply ignore this message. If you have customized your "
    "colored messages you will have to merge your changes with the new configuration file. "
    "Most likely new colored messages have been added necessitating this change.";

// Below the version line (kMessageColorsVersionLine): every line ends with a
// newline; a blank line separates the groups.
constexpr const char* kDefaultMessageColors = R"msg(# Player accomplishments
:no_skip
:yellow
just have completed a quest.
Congratulations! You advance to level %d.

# Beneficial date effects
You feel that starting your adventure on Creator's Day was a good idea.
A lone star leads you to this remote valley.
You feel well prepared for the coming year.
You feel treated.

# Stat gain
:no_skip
:light green
Your muscles feel stronger.
You suddenly feel stronger!
You feel studious.
Your will seems inflexible.
Your movements are getting swifter.
Your health increases.
You feel very self-confident.
Your looks improve.
You feel more in touch with the world.
Your senses sharpen.
feel good about your %s potential.
feel very good about your %s level.

# Stat loss
:no_skip
:red
You feel as if this was not a good idea!
Your muscles soften.
Thinking seems to get tougher.
You feel soft-hearted.
You are getting shaky.
It seems that you are getting a cold.
You feel reserved.
You are growing a wart.
You are getting out of touch with everything.
You seem to get less perceptive.
You feel weak!
You feel exhausted!
You suddenly age!
You feel a chill... you sense rapidly increasing danger in this place!
You sense that your time is running out in this place and Death's claws are gripping after you!
You sense a foreboding of doom... as if something here is going to kill you very soon!
You lose all sense of hope of getting out of here alive!
You feel the urge to run away from here... as fast as you can!

# Skill gain
:no_skip
:light blue
Your '%s' skill increases by %+d
to %d.
improve in the area of '%s' (from %s to
%s).
improve your skill in the shield group to level %d.
improve your skill in the '%s' weapon group to level %d.
improve your skill with the '%s' weapon category to level %d.
become more efficient in using the '%s' spell (now %+d).

# Equipment damage/destruction
:no_skip
:red
Your {equipped} %s are destroyed!
Your {equipped} %s are damaged!
Your {equipped} %s corrodes!
Your {equipped} %s corrode!
Your {equipped} %s %s damaged.
Your {equipped} %s %s destroyed!
Your {equipped} %s rust%s!
%lld %sof your {equipped} %s %s!
Your {equipped} %s %s!
Your %s are destroyed.
Your %s are damaged.
Your %s corrodes!
Your %s corrode!
It is destroyed.
They are destroyed.
Your weapon breaks!
Your %s %s damaged.
Your %s %s destroyed!
Your %s rust%s!
%lld %sof your %s %s!
Your %s %s!
Your %s is finally damaged beyond repair!
The %s on the floor melts down into a puddle of metal!
The %s %s %s!
The %s %s transformed into a rusty heap!
The %s rust%s!
It is annihilated!
They are annihilated!

# Detrimental date effects
You feel unlucky.
You feel slightly exhausted today.

# Food rotting
:no_skip
:brown
Your equipment seems to become smelly.
Your equipment suddenly seems to weigh less.
Your %s rots away!
Your %s starts to rot!
Your %s slowly rots away!
notice %s %s rotting away.

# Spell effect messages
:no_skip
:cyan
You feel your spirits rise!
You feel your spirits soar!
Your mood darkens.
Your eyes itch.
Your eyesight adjusts to normality once more.
You feel like Atlas himself.
You feel your great strength waning.
Suddenly your extraordinary carrying capacity fails you.
Suddenly everything around you seems to speed up!
Suddenly everything around you seems to slow down.
Suddenly you can't see yourself!
For a moment you were gone... then your eyes adjust.
Suddenly you can see yourself again!

# Special room messages
:no_skip
:white
You hear an eerie wail for a few seconds...
You notice a pale fading ball of light upon entering this room.
It quickly disappears.
A rat scurries between your feet and disappears in a small hole in the ground.
The breeze accompanying you causes some ancient bones on the floor to transform into dust.
You feel a sense of relief.
Upon entering this room you feel a strange magical shock!
This room seems to be particularly unholy!
You hear a strange "*TCHUNK*" in your vicinity.
For a few seconds you see a looming shade before you. It points its hand towards you in a threatening manner! Then it disappears.
A mouth appears on the wall and says: "%s".
Then it disappears.
For a moment a mouth appears on the wall and seems to say something!
The walls have mirrors with many distortions of your image.
You look great in all of them.
You can't stand the sight of your warped self.
All the mirrors shatter!
Images of books and comfortable chairs line the walls.
Suddenly the images fade away!
This room looks like a spa with a mud bath. You are hit in the face by a glob of hot mud!
Suddenly everything disappears!
This seems to be some kind of ancient treasure vault.
Your steps suddenly sound hollow.
You get the odd feeling that something is wrong with your perception of this room, but can't seem to tell what it is from just looking around.
Something is oddly wrong with the location you just entered although you aren't yet sure what it might be.
There seems to be a shifting breeze in this room.
This seems to be a very dull room.
The air in this room seems to be magically charged.
This room smells of herbs and antiseptics.
The walls of this room are made of many small stones of uniform height; they almost look like shelves of books.
The skulls of many creatures are embedded in the walls. It's almost like being in the grave with them.
Strange lights flicker in this room.
The floor of this room seems to be very sticky.
This room seems to be incredibly ancient.
You sense the presence of some supernatural entity of benevolent nature.
You sense the presence of some supernatural entity of malevolent disposition.
The air of this room is filled with a very rich flavor.
This room seems to be tainted by evil.
The aura of this room seems to be devoid of all life!
The walls and the ceiling of this room are sewn with cracks.
This room is very humid.
The atmosphere of this room makes your skin tingle!
The air in this room is stale in a highly unnatural way.
This room seems to be filled with a deadly and chilling silence.
All sounds are muffled.
This room seems to vibrate with life.
Insects are crawling everywhere, strange mushrooms cover the walls and moss is growing at the ceiling.
The walls of this room seem to be made from pure obsidian.
The floor of this room is covered with puddles of ancient dried blood.
The walls of this room are covered with ancient runes.
The walls of this room are scarred by the signs of many fights. Most parts of the room are heavily damaged.
The air of this room is filled with the smell of carrots.
The walls of this room are covered with leering visages of demons of all kind!
The air of this room refreshes you and sharpens your spirits!
Hundreds of tiny insects are crawling beneath your feet and the whole ground seems to be covered with tiny white eggs!
You hear a crunching sound beneath your feet.

# Unnecessary messages
:suppress
Select the companion you want to issue an order to.
Select the slave to command.
#(easily cutting through %s armor with the %s)
#You lust for blood!
#The %s returns!
#You manage to catch it.
#You fail to catch it.
)msg";

using MsgColorMap = HashMap<MsgColor>;

// Both are null until LoadMessageColors runs. The parser also uses their addresses as the mode
// switch: a pattern is treated as a regular expression exactly when ParserState::map points to
// regex_map.
std::unique_ptr<MsgColorMap> exact_map;
std::unique_ptr<MsgColorMap> regex_map;

// What the directive lines read so far have set, and what the lines read
// so far have cost and got wrong.
struct ParserState {
  // The colour of patterns that stand above the first directive that sets one.
  int color = 7;
  bool suppress = false;
  // Independent of the colour: a new colour or :suppress leaves it on, and only :allow_skip clears
  // it.
  bool no_skip = false;
  // Not owned; points to one of the two maps above and has to be set before the first line is
  // parsed.
  MsgColorMap* map = nullptr;
  // Counts successful compilations, so a pattern given twice counts twice although the map keeps
  // one rule for it.
  int regex_count = 0;
  long long regex_size = 0;
  // Once set it stays set for the rest of the file, so a later, smaller expression is not tried
  // either.
  bool regex_budget_spent = false;
  // One line-numbered text per bad line, as many as a notice lists; the
  // rest are only counted.
  std::vector<std::string> problems;
  int unlisted_problems = 0;
};

// Memory and notice length stay bounded however damaged the file is: with 25 bad lines, 20 texts
// are kept and unlisted_problems ends at 5.
void AddProblem(ParserState& state, std::string text) {
  if (static_cast<int>(state.problems.size()) < kListedProblemLimit) {
    state.problems.push_back(std::move(text));
  } else {
    ++state.unlisted_problems;
  }
}

// A piece of the user's line as a notice may show it: short, and without
// bytes the terminal would take for commands.
std::string QuotedPiece(const std::string& text) {
  std::string shown;
  for (char c : text.substr(0, kQuotedDirectiveLimit)) {
    unsigned char byte = static_cast<unsigned char>(c);
    shown += byte >= 32 && byte < 127 && c != '~' ? c : '?';
  }
  if (text.size() > kQuotedDirectiveLimit) shown += "...";
  return shown;
}

// Both maps share one hash and one comparison. They have to agree: keys that KeysAreEqual accepts
// as equal must get the same MessageKeyHash.
std::unique_ptr<MsgColorMap> MakeMap(int capacity) {
  return std::make_unique<MsgColorMap>(capacity, MessageKeyHash, KeysAreEqual);
}

// A directive holds until another one overrides it; blank lines and '#' headings reset nothing. In
// the default text the group "Beneficial date effects" has no directives of its own, so it keeps
// the yellow and no_skip of the group above it.
void ApplyDirective(const std::string& directive, int line_number, ParserState& state) {
  if (directive == "suppress") {
    // Suppression ends with the next :replace or colour name, as both clear the flag.
    state.suppress = true;
    state.color = 15;
  } else if (directive == "regex") {
    state.map = regex_map.get();
  } else if (directive == "no_regex") {
    state.map = exact_map.get();
  } else if (directive == "replace") {
    state.color = 15;
    state.suppress = false;
  } else if (directive == "no_skip") {
    state.no_skip = true;
  } else if (directive == "allow_skip") {
    state.no_skip = false;
  } else if (int color = FindColorByName(directive); color >= 0) {
    state.color = color;
    state.suppress = false;
  } else {
    AddProblem(state, Format("Invalid command/color '%s' in line %d of file '%s'.",
                                    QuotedPiece(directive).c_str(), line_number,
                                    kMessageColorsFileName));
  }
}

// Turns one line into a rule with the current settings. A refused or invalid expression returns
// before the map is touched, so an earlier rule for the same pattern survives.
void ParsePatternLine(const std::string& line, int line_number, ParserState& state) {
  MsgColor rule;
  rule.color = state.color;
  rule.no_skip = state.no_skip;
  rule.suppress = state.suppress;
  std::string pattern = line;
  size_t bar = line.find('|');
  // The first bar splits the line: "You hit.|Hit!" gives the pattern "You hit." and the
  // replacement "Hit!", and further bars belong to the replacement. Under :suppress there is
  // nothing to replace, so a bar stays part of the pattern.
  if (bar != std::string::npos && !state.suppress) {
    pattern = line.substr(0, bar);
    rule.replacement = line.substr(bar + 1);
  }
  if (state.map == regex_map.get()) {
    // Once the budget is spent, later expressions are not even looked at.
    if (state.regex_budget_spent) return;
    // The risk is asked before the size because the scan stops at the first risk it finds; the
    // size estimate covers the whole pattern only when there is none.
    std::string risk = RegexRiskReason(pattern);
    if (!risk.empty()) {
      AddProblem(state, Format("Refused the regular expression on line %d of file '%s': %s.",
                                      line_number, kMessageColorsFileName, risk.c_str()));
      return;
    }
    long long size = RegexSizeEstimate(pattern);
    // Both limits are tested before compiling, with this expression already added in, so regcomp
    // is not run on one that would exceed them.
    if (state.regex_count + 1 > kRegexRuleLimit ||
        state.regex_size + size > kRegexSizeBudget) {
      state.regex_budget_spent = true;
      AddProblem(state, Format(
          "From line %d of file '%s' on, regular expressions are ignored: with them the "
          "expressions would be more than %d or larger than %d units in all.",
          line_number, kMessageColorsFileName, kRegexRuleLimit, kRegexSizeBudget));
      return;
    }
    rule.regex = std::make_unique<RegexPattern>();
    if (!rule.regex->Compile(pattern)) {
      AddProblem(state, Format("Invalid regular expression on line %d of file '%s'.",
                                      line_number, kMessageColorsFileName));
      return;
    }
    // Charged only after a successful compile; refused and invalid expressions use up none of the
    // budget.
    ++state.regex_count;
    state.regex_size += size;
  }
  // The last line for a pattern wins.
  state.map->Remove(pattern);
  // The rule owns its compiled expression through a unique_ptr, so it has to be moved into the
  // map.
  state.map->Put(pattern, std::move(rule));
}

void ParseLine(std::string_view text, int line_number, ParserState& state) {
  // Tested before anything else, so an overlong comment line is reported as well.
  if (text.size() > static_cast<size_t>(kMessageColorsLineLimit)) {
    AddProblem(state, Format("Line %d of file '%s' is longer than %d characters and is "
                                    "ignored.",
                                    line_number, kMessageColorsFileName, kMessageColorsLineLimit));
    return;
  }
  // Cuts a Windows line end; without a '\r', find gives npos and the whole line is kept. Nothing
  // else is trimmed, so leading and trailing spaces are part of a pattern.
  std::string line(text.substr(0, text.find('\r')));
  if (line.empty() || line[0] == '#') return;
  // Only the first column decides: a line that starts with '#' or ':' cannot be an exact pattern,
  // while either character further along is ordinary text.
  if (line[0] == ':') {
    ApplyDirective(line.substr(1), line_number, state);
  } else {
    ParsePatternLine(line, line_number, state);
  }
}

// Every bad line is told, but all of them together in the start-up's
// system message rather than one wait each: a damaged file must not keep
// the player at the keyboard.
void ReportProblems(const ParserState& state) {
  // Checking the listed problems is enough, because unlisted ones are counted only when the list
  // is already full.
  if (state.problems.empty()) return;
  std::string notice = Format(
      "Some lines of your colored messages file '%s' could not be used and were ignored:\n",
      kMessageColorsFileName);
  for (const std::string& problem : state.problems) {
    notice += "\n" + problem;
    // Problem texts can quote the user's line, so they go through "%s"; a '%' in them would
    // otherwise be read as a format.
    LogWarning("%s", problem.c_str());
  }
  int more = state.unlisted_problems;
  if (more > 0) {
    std::string rest = Format("... and %d more line%s with problems.", more, more == 1 ? "" : "s");
    notice += "\n" + rest;
    LogWarning("%s", rest.c_str());
  }
  AppendSystemMessage(notice);
}

// Walks a basic regular expression (with the GNU operators \+ \? \|) and
// finds the constructs that make the matcher slow or huge.
class RegexRiskScanner {
 public:
  explicit RegexRiskScanner(const std::string& pattern) : pattern_(pattern) {}

  // Also estimates the size of the compiled expression (see
  // RegexSizeEstimate).
  std::string Scan() {
    // The bottom entry of both stacks stands for the pattern outside all groups, so back() is
    // valid throughout. The two stacks are pushed and popped together.
    groups_.push_back(false);
    sizes_.push_back({});
    size_t i = 0;
    while (i < pattern_.size() && reason_.empty()) {
      char c = pattern_[i];
      // A backslash as the very last character has nothing to escape and falls through to count as
      // a plain atom.
      if (c == '\\' && i + 1 < pattern_.size()) {
        i = Escaped(i);
      } else if (c == '[') {
        i = SkipBracket(i);
        Atom(kBracketSize);
      } else if (c == '*' && !at_start_) {
        sizes_.back().total += 1;
        Repetition();
        ++i;
      } else if (c == '^' && at_start_) {
        ++i;  // an anchor: a '*' right after it is still a literal
      } else {
        Atom();
        ++i;
      }
    }
    return reason_;
  }

  // Sums all levels still on the stack, so groups that were never closed count too.
  long long Size() const {
    long long size = 0;
    for (const GroupSize& group : sizes_) size += group.total;
    return std::min(size, kLargestSize);
  }

 private:
  // A bracket expression compiles to a character set, larger than a
  // single character.
  static constexpr long long kBracketSize = 2;
  // Sums and products are capped here. Even a capped size times the largest repeat factor, 254,
  // stays below 2^48, so long long cannot overflow.
  static constexpr long long kLargestSize = 1LL << 40;

  struct GroupSize {
    long long total = 0;  // of everything in the group so far
    long long last = 0;   // of the element a repetition would repeat
  };

  size_t Escaped(size_t i) {
    char d = pattern_[i + 1];
    if (d == '(') {
      groups_.push_back(false);
      sizes_.push_back({});
      Start();
    } else if (d == ')') {
      bool repeats = groups_.back();
      if (groups_.size() > 1) groups_.pop_back();
      // Passes the mark on to the enclosing group, so a repetition is noticed at any depth: in
      // \(\(a*\)b\)* the inner '*' marks first the inner, then the outer group, and the last '*'
      // is refused.
      if (repeats) groups_.back() = true;
      CloseGroupSize();
      last_is_group_ = true;
      last_group_repeats_ = repeats;
      last_is_repetition_ = false;
      at_start_ = false;
    } else if (d >= '1' && d <= '9') {
      reason_ = "it uses a back-reference, which can take very long to match";
    } else if (d == '{') {
      return Interval(i + 2);
    } else if ((d == '+' || d == '?') && !at_start_) {
      sizes_.back().total += 1;
      Repetition();
    } else if (d == '|') {
      sizes_.back().total += 1;
      // Nothing precedes the new alternative yet, so there is no element a repetition could
      // multiply.
      sizes_.back().last = 0;
      Start();
    } else {
      Atom(1);
    }
    return i + 2;
  }

  void CloseGroupSize() {
    if (sizes_.size() < 2) return;  // an unmatched close is a plain character
    // The 2 stands for the group's own open and close. For \(ab\) the inner size is 2 + 2 = 4,
    // which is added to the enclosing level and becomes the element a following repetition would
    // copy.
    long long inner = sizes_.back().total + 2;
    sizes_.pop_back();
    sizes_.back().total = std::min(sizes_.back().total + inner, kLargestSize);
    sizes_.back().last = inner;
  }

  // \{m\}, \{m,\} or \{m,n\}; the counts must stay small.
  size_t Interval(size_t i) {
    size_t end = pattern_.find("\\}", i);
    size_t stop = end == std::string::npos ? pattern_.size() : end;
    long count = 0;
    // Starts at 1 so that \{0\} or an interval without digits does not make the size shrink.
    long largest = 1;
    for (size_t j = i; j < stop; ++j) {
      char c = pattern_[j];
      if (c >= '0' && c <= '9') {
        count = count * 10 + (c - '0');
        // Checked after every digit, so a long run of digits ends the scan before count can
        // overflow.
        if (count > kRegexRepeatLimit) {
          reason_ = "a repetition count above 255 makes it too large";
          return stop;
        }
        largest = std::max(largest, count);
      } else {
        // A comma or other character ends a number: \{2,5\} reads 2, starts again and reads 5, so
        // largest is 5.
        count = 0;
      }
    }
    if (!at_start_) {
      // The matcher copies the repeated element once per count.
      GroupSize& group = sizes_.back();
      // One copy is already in the total, hence largest - 1; the final 1 is for the repetition
      // itself. \(ab\)\{3\} comes in with total 4 and last 4 and gives 4 + 4 * 2 + 1 = 13, with
      // last becoming 12.
      group.total = std::min(group.total + group.last * (largest - 1) + 1, kLargestSize);
      group.last = std::min(group.last * largest, kLargestSize);
      Repetition();
    }
    return end == std::string::npos ? stop : end + 2;
  }

  // Returns the index after the closing ']'. Inside brackets '*' and '\' are literals, so they
  // must not reach Scan as operators: []a*] is one atom. An unclosed bracket gives an index past
  // the end, which ends Scan's loop.
  size_t SkipBracket(size_t i) {
    size_t j = i + 1;
    if (j < pattern_.size() && pattern_[j] == '^') ++j;
    // A ']' directly after '[' or '[^' is a member of the set, not its end.
    if (j < pattern_.size() && pattern_[j] == ']') ++j;
    while (j < pattern_.size() && pattern_[j] != ']') {
      if (pattern_[j] == '[' && j + 1 < pattern_.size() &&
          (pattern_[j + 1] == ':' || pattern_[j + 1] == '.' || pattern_[j + 1] == '=')) {
        // Classes such as [:alpha:] contain a ']' of their own, so the search goes for the
        // matching ":]", ".]" or "=]" and continues behind it.
        size_t close = pattern_.find(std::string(1, pattern_[j + 1]) + "]", j + 2);
        j = close == std::string::npos ? pattern_.size() : close + 2;
      } else {
        ++j;
      }
    }
    return j + 1;
  }

  void Start() {
    at_start_ = true;
    last_is_group_ = false;
    last_group_repeats_ = false;
    last_is_repetition_ = false;
  }

  // Leaves last_group_repeats_ alone, since Repetition reads it only while last_is_group_ is set.
  void Atom(long long size = 1) {
    at_start_ = false;
    last_is_group_ = false;
    last_is_repetition_ = false;
    sizes_.back().total = std::min(sizes_.back().total + size, kLargestSize);
    sizes_.back().last = size;
  }

  // Callers add the operator's size first; this only judges the nesting. a** fails the first test
  // and \(a*\)* the second, while \(ab\)* passes because its group holds no repetition.
  void Repetition() {
    if (last_is_repetition_) {
      reason_ = "it repeats a repetition, which can take very long to match";
    } else if (last_is_group_ && last_group_repeats_) {
      reason_ = "a repeated group repeats inside, which can take very long to match";
    }
    groups_.back() = true;
    last_is_repetition_ = true;
    last_is_group_ = false;
    at_start_ = false;
  }

  // Only a reference, so the scanner must not outlive the string it was given.
  const std::string& pattern_;
  std::vector<bool> groups_;  // per open group: whether it holds a repetition
  std::vector<GroupSize> sizes_;  // per open group
  bool at_start_ = true;
  bool last_is_group_ = false;
  bool last_group_repeats_ = false;
  bool last_is_repetition_ = false;
  std::string reason_;
};

}  // namespace

RegexPattern::~RegexPattern() {
  // regfree may only be given an expression that regcomp accepted, which is what compiled_ok_
  // records.
  if (compiled_ok_) regfree(&compiled_);
}

// May be called again on the same object: the earlier expression is freed first. Without
// REG_EXTENDED the syntax is the basic one that RegexRiskScanner walks, so changing the flags
// means changing the scanner too. REG_NOSUB is enough because only a yes or no is wanted.
bool RegexPattern::Compile(const std::string& pattern) {
  if (compiled_ok_) regfree(&compiled_);
  // regcomp leaves nothing to free when it fails.
  compiled_ok_ = regcomp(&compiled_, pattern.c_str(), REG_NOSUB) == 0;
  return compiled_ok_;
}

// The expression may match anywhere in the text unless it is anchored itself. Before a successful
// Compile nothing matches.
bool RegexPattern::Matches(const char* text) const {
  return compiled_ok_ && regexec(&compiled_, text, 0, nullptr, 0) == 0;
}

uint32_t MessageKeyHash(const std::string& text) {
  uint32_t hash = 5381;
  // The int8_t step gives the same hash where plain char is unsigned: byte 0xE9 counts as -23
  // everywhere. The sum wraps modulo 2^32 by the rules of unsigned arithmetic; "a" gives 5381 * 33
  // + 97 = 177670.
  for (char c : text) hash = hash * 33 + static_cast<uint32_t>(static_cast<int8_t>(c));
  return hash;
}

// An empty result means no risk was found. Syntax errors are left for Compile to detect.
std::string RegexRiskReason(const std::string& pattern) {
  return RegexRiskScanner(pattern).Scan();
}

// Scans again from the start and ignores the reason, so for a pattern that RegexRiskReason refuses
// the figure covers only the part read up to there.
long long RegexSizeEstimate(const std::string& pattern) {
  RegexRiskScanner scanner(pattern);
  scanner.Scan();
  return scanner.Size();
}

void LoadMessageColors() {
  // Dropping the old maps first keeps rules from an earlier load from mixing with the new ones.
  FreeMessageColors();
  exact_map = MakeMap(kExactMapCapacity);
  regex_map = MakeMap(kRegexMapCapacity);
  ReadMessageColorsFile();
}

// Adds to the maps as they are and does nothing unless both exist; LoadMessageColors is the way to
// start from empty ones.
void ReadMessageColorsFile() {
  if (!exact_map || !regex_map) return;
  ParserState state;
  state.map = exact_map.get();

  // The file is named without a path, so the update, the reading and the writing of the default
  // must all happen between the change of directory and its restoration.
  SaveCurrentDirectory();
  ChangeToPathSlot(DataFolder);
  UpdateVersionedFile(kMessageColorsFileName, kMessageColorsVersionLine, kUpdateNotice,
                      "colored messages file");
  // Only a missing file is replaced by the default; one that exists but
  // cannot be read stopped the start and stays as it is.
  std::string text;
  bool readable = ReadUserTextFile(kMessageColorsFileName, "colored messages file", text);
  if (!readable) {
    WriteDefaultMessageColors();
    readable = ReadUserTextFile(kMessageColorsFileName, "colored messages file", text);
  }
  // Restored before the early return, so the caller gets its directory back in either case.
  RestoreCurrentDirectory();
  if (!readable) return;

  TextLineCursor lines(text);
  int line_number = 0;
  // The number is raised before the call, so the first line is 1, and blank and comment lines
  // count. Notices thus give the numbers a text editor shows.
  for (std::string_view line; lines.Next(line);) ParseLine(line, ++line_number, state);
  ReportProblems(state);
}

// Has to run while the data folder is the current directory: the name is relative, and the failure
// messages quote CurrentDirectory() as the place.
void WriteDefaultMessageColors() {
  // Through a temporary name: a full disk must not leave a cut file that
  // the next start would take for an outdated one.
  switch (ReplaceTextFile(kMessageColorsFileName, DefaultMessageColorsText())) {
    case TextWriteResult::Done:
      return;
    case TextWriteResult::OpenFailed:
    case TextWriteResult::RenameFailed:
      AbortForExternalProblem("Could not create the initial colored messages file '%s' in '%s'.",
                              kMessageColorsFileName, CurrentDirectory().c_str());
    case TextWriteResult::WriteFailed:
    case TextWriteResult::CloseFailed:
      AbortForExternalProblem(
          "Could not close the initial colored messages file '%s' in '%s'. Please make sure that "
          "the disk is not full.",
          kMessageColorsFileName, CurrentDirectory().c_str());
  }
}

const std::string& DefaultMessageColorsText() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::string text = std::string(kMessageColorsVersionLine) + kDefaultMessageColors;
  return text;
}

void FreeMessageColors() {
  exact_map.reset();
  regex_map.reset();
}

const MsgColor* FindMessageColor(const std::string& text) {
  if (!exact_map) return nullptr;
  return exact_map->Get(text);
}

const MsgColor* FindRegexMessageColor(const std::string& text) {
  // Also spares the copy of a long text when there are no expressions to try.
  if (!regex_map || regex_map->Size() == 0) return nullptr;
  // Bounding the subject bounds the matcher's work on a long message.
  std::string bounded;
  const std::string* subject = &text;
  if (text.size() > static_cast<size_t>(kRegexSubjectLimit)) {
    // The matcher sees only this beginning: words after the limit cannot match, and a '$' matches
    // at the cut.
    bounded = text.substr(0, kRegexSubjectLimit);
    subject = &bounded;
  }
  const MsgColor* found = nullptr;
  regex_map->ForEach([&](const std::string&, MsgColor& rule) {
    if (rule.regex && rule.regex->Matches(subject->c_str())) {
      // The first matching rule in the map's own walking order is taken; the lambda's false asks
      // ForEach to stop there.
      found = &rule;
      return false;
    }
    return true;
  });
  return found;
}

// With the format "Your %s rots away!" and the text "Your apple rots away!", a rule for the format
// wins over one for the finished sentence, and both win over an expression. Expressions are tried
// on the finished text only, never on the format.
const MsgColor* LookUpMessageColor(const std::string& format, const std::string& text) {
  if (const MsgColor* rule = FindMessageColor(format)) return rule;
  if (const MsgColor* rule = FindMessageColor(text)) return rule;
  return FindRegexMessageColor(text);
}

int MessageColorRuleCount() { return exact_map ? exact_map->Size() : 0; }

// Counts the rules kept in the map, which can be fewer than ParserState::regex_count when a
// pattern was repeated.
int RegexMessageColorRuleCount() { return regex_map ? regex_map->Size() : 0; }

}  // namespace varn
