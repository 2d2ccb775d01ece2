/*
 * Draws two text screens for the game setups and turns keys into changes. The setup screen builds
 * one row for each creation step, padded with dots so that the methods line up, and hands a chosen
 * step to the character creation questions. The slot screen copies whole setups between a mode and
 * a slot. Both work directly on the setup tables, so a change counts at once and leaving cancels
 * nothing.
 */
#include "session/game_setup_screen.h"

#include "character/player_character.h"
#include "core/message_line.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "session/character_creation.h"
#include "state/game_modes.h"
#include "session/game_options.h"
#include "world/calendar.h"

namespace varn {

namespace {

constexpr int kLeaderWidth = 32;

struct StepRow {
  const char* changeable_label;
  const char* label;
};

// In the order of the step numbers, since GameSetupRow uses the step as the index; StepMethodOf
// keeps its list in the same order.
constexpr StepRow kStepRows[kCreationStepCount] = {
    {"[S]tar sign", "Star sign"},   {"[G]ender", "Gender"},         {"[R]ace", "Race"},
    {"[P]rofession", "Profession"}, {"[A]ttributes", "Attributes"},
};

std::string MethodName(int32_t method) {
  return method >= 0 && method < kAttributeMethodCount ? AttributeMethodNames[method] : "unknown";
}

// The mode's name without its last word ("Roguelike" of "Roguelike Game").
std::string ModeWord(int mode) {
  std::string name = GameModeName(mode);
  const size_t blank = name.rfind(' ');
  return blank == std::string::npos ? name : name.substr(0, blank);
}

// An empty result means that nothing is fixed, and the row then shows the method alone. The star
// sign has its own marker for this where the others use -1. Attributes count only under the
// point-based method, with strength checked for -1 on behalf of all nine.
std::string FixedValue(const GameSetup& setup, int step) {
  switch (step) {
    case kStarSignStep:
      return setup.starSign != kNoStarSign ? MonthName(setup.starSign) : "";
    case kGenderStep:
      return setup.gender != -1 ? GenderWordCapitalized(setup.gender) : "";
    case kRaceStep:
      return setup.race != -1 ? RaceName(setup.race) : "";
    case kProfessionStep:
      return setup.profession != -1 ? ClassName(setup.profession) : "";
    default: {
      if (setup.attributeMethod != kMethodPointBased || setup.attributes[kStrength] == -1)
        return "";
      const int32_t* a = setup.attributes;
      return Format("St:%d Le:%d Wi:%d Dx:%d To:%d Ch:%d Ap:%d Ma:%d Pe:%d", a[0], a[1], a[2], a[3],
                    a[4], a[5], a[6], a[7], a[8]);
    }
  }
}

int32_t StepMethodOf(const GameSetup& setup, int step) {
  const int32_t methods[kCreationStepCount] = {setup.starSignMethod, setup.genderMethod,
                                               setup.raceMethod, setup.professionMethod,
                                               setup.attributeMethod};
  return methods[step];
}

// The default case stands for A: ShowGameSetupScreen returns on Z and SPACE before it calls this,
// and its prompt offers no further key.
bool EditStep(GameSetup& setup, char key) {
  switch (key) {
    case 'S':
      return AskStarSignMethod(setup);
    case 'G':
      return AskGenderMethod(setup);
    case 'R':
      return AskRaceMethod(setup);
    case 'P':
      return AskProfessionMethod(setup);
    default:
      return AskAttributeMethodForSetup(setup);
  }
}

}  // namespace

bool CanChangeGameSetup(int mode) {
  return mode != kGameModeTutorial && mode != kGameModeChallenge;
}

// For "Race" and a width of 10 the result is "Race .... ", ten characters with the last blank. A
// text too long for dots is not cut; it just gets two blanks after it.
std::string DottedLeader(const std::string& text, int width) {
  std::string line = text + " ";
  while (static_cast<int>(line.size()) < width - 1) line += '.';
  return line + " ";
}

std::string GameSetupRow(const GameSetup& setup, int step, bool changeable) {
  const StepRow& row = kStepRows[step];
  std::string line = DottedLeader(changeable ? row.changeable_label : row.label, kLeaderWidth);
  line += MethodName(StepMethodOf(setup, step));
  const std::string value = FixedValue(setup, step);
  if (!value.empty()) line += " (" + value + ")";
  return line;
}

void ShowGameSetupScreen(int mode) {
  const bool changeable = CanChangeGameSetup(mode);
  GameSetup& setup = GameSetupOfMode(mode, 0);
  for (;;) {
    ClearScreen();
    PrintScreenText("\n\t=== %s Game ===\n\n", ModeWord(mode).c_str());
    for (int step = 0; step < kCreationStepCount; ++step) {
      BeginLiteralText();
      PrintScreenText("\t%s\n", GameSetupRow(setup, step, changeable).c_str());
      EndLiteralText();
    }
    const std::string code = GameOptionsCode(setup.options);
    if (!code.empty()) PrintScreenText("\n\tVARN geek code: %s\n", code.c_str());
    PrintScreenText("\n\n\t[z] Leave\n\n\tYour choice:_");
    SetCursorVisible(true);
    RefreshScreen();
    // A locked mode accepts only the leaving keys, so EditStep is not reached for the tutorial or
    // the challenge.
    const char key = PromptUpperKeyIn(changeable ? "SGRPAZ " : "Z ");
    SetCursorVisible(false);
    if (key == 'Z' || key == ' ') return;
    EditStep(setup, key);
  }
}

void ManageSavedGameSetups(int mode) {
  for (;;) {
    ClearScreen();
    PrintScreenText("\n\tSaved game setups ([0-9] choose a slot, [z] leave):\n\n");
    for (int slot = 0; slot < kSavedGameSetupCount; ++slot) {
      PrintScreenText("[%c]_%s\n", '0' + slot,
                      DescribeGameSetup(SavedGameSetupTable[slot]).c_str());
    }
    SetCursorVisible(false);
    RefreshScreen();
    const char key = WaitForKeyIn("0123456789zZ ");
    if (key == 'z' || key == 'Z' || key == ' ') return;
    // Only digits are left here, so '7' gives slot 7; the key list above and the number of slots
    // must keep matching.
    const int slot = key - '0';
    const char action = AskQuestion(
        "LSZ", 'Z', "Game setup slot",
        "[L] Load slot %d into the %s game, [S] store the %s game's setup in slot %d, or [Z] "
        "leave it as it is?",
        slot, ModeWord(mode).c_str(), ModeWord(mode).c_str(), slot);
    // The whole setup is copied, options included, and what stood in the target before is
    // overwritten.
    if (action == 'L') GameSetupOfMode(mode, 0) = SavedGameSetupTable[slot];
    if (action == 'S') SavedGameSetupTable[slot] = GameSetupOfMode(mode, 0);
  }
}

}  // namespace varn
