/*
 * Leads the player through star sign, gender, race, profession and attributes, and fills in the
 * setup forms that decide such steps beforehand. RunWizardSteps holds the course: it calls the
 * Choose method of the step, which answers from the stored setup or Fate or shows a screen, and it
 * moves forward or back by the answer. The steps leave marks in StepDecidedFlag, which later tell
 * where going back may stop. Choices go both into the current setup and into Game. The setup forms
 * use the same list and gender screens but store a method along with the value.
 */
#include "session/character_creation.h"

#include <cstring>
#include <string>

#include "character/age_clock.h"
#include "character/attributes.h"
#include "character/player_character.h"
#include "core/configuration.h"
#include "core/manual.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "records/challenge_game.h"
#include "session/attribute_questions.h"
#include "state/game_events.h"
#include "state/game_modes.h"
#include "session/game_options.h"
#include "state/game_state.h"
#include "session/new_character.h"
#include "session/point_attributes.h"
#include "world/calendar.h"

namespace varn {

// One mark per step. RunWizardSteps sets it to undecided when the step is entered going forward;
// the Choose methods then record how the step was settled, and StepBackFrom and DecideStep read
// it.
int StepDecidedFlag[kCreationStepCount] = {-1, -1, -1, -1, -1};
// Holds the sign Fate drew for a setup with that method, so that starting the steps over does not
// change it. RunCreationWizard clears it at the start and AbandonCreation when the creation is
// broken off.
int RememberedFateStarSign = kNoStarSign;
// It is 1 when the attributes come from spent points and 0 otherwise. ComposeStory reads it and
// skips a paragraph's changes when it is set.
int AttributesFixed = 0;

namespace {

// The screens list races and professions alphabetically.
constexpr int kRacesByKey[kRaceCount] = {kDarkElf, kDrakeling, kDwarf,   kGnome, kGrayElf, kHighElf,
                                         kHuman,   kHurthling, kMistElf, kOrc,   kRatling, kTroll};
// The position is the letter: entry 0 answers to 'a' and entry 21, the wizard, to 'v'. The screens
// and ProfessionOfCreationKey share this table, so a changed order changes which key means what in
// both.
constexpr int kProfessionsByKey[kPCClassCount] = {
    kArcher,   kAssassin,    kBarbarian,    kBard,        kBeastfighter, kChaosKnight,
    kDuelist,  kDruid,       kElementalist, kFarmer,      kFighter,      kHealer,
    kMerchant, kMindcrafter, kMonk,         kNecromancer, kPaladin,      kPriest,
    kRanger,   kThief,       kWeaponsmith,  kWizard};

constexpr const char* kNewbieAdvice =
    "\n\n\tHINT for inexperienced VARN players:\n\tPlay____- a dwarven paladin for a strong close "
    "combat fighter\n\t\t- a high elven archer for a strong ranged fighter\n\t\t- a gnomish wizard "
    "or elementalist as a strong spellcaster\n\tand try other combinations later on (and read the "
    "manual for them!).";

// What a player did on a choice screen.
enum class Pick { kValue, kFate, kChaotic, kSpontaneous, kBack };
struct Choice {
  Pick pick = Pick::kBack;
  int value = -1;
};

// The three screens that list lettered entries.
enum class ListScreen { kStarSign, kRace, kProfession };

bool AreAttributeQuestionsAllowed() { return ConfigValueIs("Questioned_Attributes", "true"); }

std::string BornText(const GameSetup& setup) {
  // The text brings its own leading space, so it can follow a word directly and leaves no gap when
  // no sign is known.
  return setup.starSign != kNoStarSign ? Format(" (%s-born)", MonthName(setup.starSign).c_str())
                                       : std::string();
}

int EntryCount(ListScreen screen) {
  switch (screen) {
    case ListScreen::kStarSign:
      return kStarSignCount;
    case ListScreen::kRace:
      return kRaceCount;
    case ListScreen::kProfession:
      return kPCClassCount;
  }
  return 0;
}

int EntryValue(ListScreen screen, int entry) {
  switch (screen) {
    case ListScreen::kStarSign:
      return entry;
    case ListScreen::kRace:
      return kRacesByKey[entry];
    case ListScreen::kProfession:
      return kProfessionsByKey[entry];
  }
  return -1;
}

std::string EntryName(ListScreen screen, int entry) {
  switch (screen) {
    case ListScreen::kStarSign:
      return MonthName(entry);
    case ListScreen::kRace:
      return RaceName(kRacesByKey[entry]);
    case ListScreen::kProfession:
      return ClassName(kProfessionsByKey[entry]);
  }
  return std::string();
}

// Where entry n of a list stands: two columns of six (star signs, races) or
// three of eight (professions), from row 3.
void MoveToEntry(ListScreen screen, int entry) {
  switch (screen) {
    case ListScreen::kStarSign:
      MoveCursor(entry < 6 ? 9 : 39, 3 + entry % 6);
      break;
    case ListScreen::kRace: {
      // With a map 80 wide the columns start at 16 and 48; entry 7 stands at row 4 of the second
      // column.
      const int left = MapWidth / 5;
      MoveCursor(entry < 6 ? left : left + 2 * MapWidth / 5, 3 + entry % 6);
      break;
    }
    case ListScreen::kProfession:
      // The division picks the column and the remainder the row: entry 10 goes to column 32, row
      // 5.
      MoveCursor(8 + 24 * (entry / 8), 3 + entry % 8);
      break;
  }
}

void PrintSetupFormEntries(const char* indent) {
  PrintScreenText("%s[,] Chaotic\n%s[.] Spontaneus\n", indent, indent);
}

void DrawListScreen(ListScreen screen, const GameSetup& setup, bool setup_form) {
  ClearScreen();
  const std::string born = BornText(setup);
  switch (screen) {
    case ListScreen::kStarSign:
      PrintScreenText("\n\tChoose a star sign:\n\n");
      break;
    case ListScreen::kRace:
      PrintScreenText("\n\tChoose a race for your %s character%s:\n\n",
                      setup.gender != -1 ? GenderWord(setup.gender).c_str() : "new", born.c_str());
      break;
    case ListScreen::kProfession:
      PrintScreenText("\n\tChoose a profession for your %s %s%s:\n\n",
                      setup.gender != -1 ? GenderWord(setup.gender).c_str() : "new",
                      setup.race != -1 ? RaceAdjective(setup.race).c_str() : "character",
                      born.c_str());
      break;
  }
  const int count = EntryCount(screen);
  for (int entry = 0; entry < count; ++entry) {
    MoveToEntry(screen, entry);
    // Kept together, so that the entry starts exactly at its column.
    PrintScreenText("\x01[%c%c] %s\x01", 'a' + entry, 'A' + entry,
                    EntryName(screen, entry).c_str());
  }
  if (screen == ListScreen::kStarSign) {
    MoveCursor(0, 10);
    PrintScreenText("\t[a-%c] Select star sign\n\t[A-%c] Describe star sign aspects\n",
                    'a' + count - 1, 'A' + count - 1);
    PrintScreenText("\t[_] Let Fate Decide (random star sign)\n");
    if (setup_form) PrintSetupFormEntries("\t");
    PrintScreenText("\t[?] Help\n\t[-] Go back\n\n\tYour choice:_");
    return;
  }
  MoveCursor(0, screen == ListScreen::kRace ? 10 : 12);
  PrintScreenText(screen == ListScreen::kRace ? "\t\t[_] Let Fate Decide (random race)\n"
                                              : "\t\t[_] Let Fate Decide (random profession)\n");
  if (setup_form) PrintSetupFormEntries("\t\t");
  PrintScreenText(screen == ListScreen::kRace ? "\t\t[?] help\n" : "\t\t[?] Help\n");
  PrintScreenText("\t\t[-] Go back");
  PrintScreenText("\n\n\tYour choice:_");
  ShowNewbieAdvice();
}

// The four lines at the bottom that describe a sign; the cursor stays.
void ShowStarSignAspects(int sign) {
  const int x = GetCursorX();
  const int y = GetCursorY();
  MoveCursor(0, MapHeight - 4);
  ClearToBottom();
  PrintScreenText("Aspects of the star sign '%s':\n%s", MonthName(sign).c_str(),
                  StarSignEffects(sign).c_str());
  MoveCursor(x, y);
}

void ShowListHelp(ListScreen screen) {
  NotifyGameEvent(kScreenClosedEvent);
  switch (screen) {
    case ListScreen::kStarSign:
      ShowHoroscopeManual();
      break;
    case ListScreen::kRace:
      ShowRacesManual();
      break;
    case ListScreen::kProfession:
      ShowProfessionsManual();
      break;
  }
}

std::string ListKeys(ListScreen screen, bool setup_form) {
  std::string keys;
  // For the twelve races this gives "aAbB" up to "lL", then the keys shared by all lists. The
  // comma and the full stop are accepted only where the setup form prints them.
  for (int entry = 0; entry < EntryCount(screen); ++entry) {
    keys += static_cast<char>('a' + entry);
    keys += static_cast<char>('A' + entry);
  }
  keys += " ?-";
  if (setup_form) keys += ",.";
  return keys;
}

Choice RunListScreen(ListScreen screen, const GameSetup& setup, bool setup_form) {
  const std::string keys = ListKeys(screen, setup_form);
  // Each pass clears and redraws the screen, so a sign to be described is remembered here, shown
  // after the next redraw and then forgotten again.
  int described = -1;
  for (;;) {
    DrawListScreen(screen, setup, setup_form);
    if (described >= 0) ShowStarSignAspects(described);
    described = -1;
    SetCursorVisible(true);
    RefreshScreen();
    const char key = PromptKeyIn(keys);
    SetCursorVisible(false);
    // The accepted letters are those of existing entries, so the difference is a valid index: on
    // the race screen 'c' is entry 2, the dwarf.
    if (key >= 'a' && key <= 'z') return {Pick::kValue, EntryValue(screen, key - 'a')};
    if (key >= 'A' && key <= 'Z') {
      const int entry = key - 'A';
      if (screen == ListScreen::kStarSign) {
        described = entry;
      } else {
        // The help window is found by the position in the list, not by the race or profession
        // number that EntryValue gives.
        ShowHelpWindow(screen == ListScreen::kRace ? RaceKey(entry) : ClassKey(entry));
      }
      continue;
    }
    switch (key) {
      case ' ':
        return {Pick::kFate, -1};
      case ',':
        return {Pick::kChaotic, -1};
      case '.':
        return {Pick::kSpontaneous, -1};
      case '?':
        ShowListHelp(screen);
        break;
      default:  // '-'
        return {Pick::kBack, -1};
    }
  }
}

Choice RunGenderScreen(const GameSetup& setup, bool setup_form) {
  ClearScreen();
  PrintScreenText("\n\tChoose a gender for your character%s:\n\n", BornText(setup).c_str());
  PrintScreenText("\t\t[m] Male\n\t\t[f] Female\n\n\t\t[_] Let Fate Decide (random gender)\n");
  if (setup_form) PrintSetupFormEntries("\t\t");
  PrintScreenText("\n\t\t[-] Go back\n");
  PrintScreenText("\n\tYour choice:_");
  SetCursorVisible(true);
  RefreshScreen();
  const char key = PromptUpperKeyIn(setup_form ? "MF -,." : "MF -");
  SetCursorVisible(false);
  switch (key) {
    case 'M':
      return {Pick::kValue, 0};
    case 'F':
      return {Pick::kValue, 1};
    case ' ':
      return {Pick::kFate, -1};
    case ',':
      return {Pick::kChaotic, -1};
    case '.':
      return {Pick::kSpontaneous, -1};
    default:
      return {Pick::kBack, -1};
  }
}

// ---- Drawing by Fate --------------------------------------------------------------------------

int FateGender() { return Random(2) == 0 ? 1 : 0; }

int FateStarSign(bool remembered) {
  if (!remembered) return RandomStarSign();
  // Drawn at the first call and repeated afterwards. Only Fate as the setup's method asks for
  // this; Fate picked on the screen or by a chaotic step draws a new sign each time.
  if (RememberedFateStarSign == kNoStarSign) RememberedFateStarSign = RandomStarSign();
  return RememberedFateStarSign;
}

int DrawByFate(int step, bool method_fate) {
  switch (step) {
    case kStarSignStep:
      return FateStarSign(method_fate);
    case kGenderStep:
      return FateGender();
    case kRaceStep:
      return RandomRaceFromMask();
    default:
      return RandomClassFromMask();
  }
}

int StoredValue(const GameSetup& setup, int step) {
  switch (step) {
    case kStarSignStep:
      return setup.starSign;
    case kGenderStep:
      return setup.gender;
    case kRaceStep:
      return setup.race;
    default:
      return setup.profession;
  }
}

int StepMethod(const GameSetup& setup, int step) {
  switch (step) {
    case kStarSignStep:
      return setup.starSignMethod;
    case kGenderStep:
      return setup.genderMethod;
    case kRaceStep:
      return setup.raceMethod;
    default:
      return setup.professionMethod;
  }
}

int NoValue(int step) { return step == kStarSignStep ? kNoStarSign : -1; }

// A screen's answer in the wizard: the value, Fate's value, or go back.
int TakeScreenChoice(int step, const Choice& choice, int* flag) {
  // The wizard's screens run without the setup keys, so beyond a value and Fate only going back
  // can arrive here.
  switch (choice.pick) {
    case Pick::kValue:
      *flag = kStepChosen;
      return choice.value;
    case Pick::kFate:
      *flag = kStepDecidedWithoutAsking;
      // Marked as decided without asking, so going back later passes over this step although its
      // screen was shown.
      return DrawByFate(step, false);
    default:
      *flag = kStepUndecided;
      return NoValue(step);
  }
}

int AskStep(int step, const GameSetup& setup, int* flag) {
  switch (step) {
    case kStarSignStep:
      return AskStarSign(setup, flag);
    case kGenderStep:
      return AskGender(setup, flag);
    case kRaceStep:
      return AskRace(setup, flag);
    default:
      return AskProfession(setup, flag);
  }
}

// The rule that decides the star sign, gender, race and profession alike.
int DecideStep(int step, const CurrentSetup& current, int* flag) {
  const GameSetup& setup = current.setup;
  const int method = StepMethod(setup, step);
  const int stored = StoredValue(setup, step);
  // A stored value wins over the step's method. If the setup has none, the step goes on to the
  // method and may still ask.
  if ((current.useStoredValues == 1 || method == kMethodFixed) && stored != NoValue(step)) {
    *flag = kStepDecidedWithoutAsking;
    return stored;
  }
  const int m = *flag == kStepUndecided ? method : *flag;
  if (m == kMethodFate) {
    *flag = kStepDecidedWithoutAsking;
    return DrawByFate(step, true);
  }
  // Half of the chaotic steps are left to Fate, the other half fall through to the screen.
  if (m == kMethodChaotic && Random(2) != 0) {
    *flag = kStepDecidedWithoutAsking;
    return DrawByFate(step, false);
  }
  return AskStep(step, setup, flag);
}

// A choice on a setup screen becomes the step's method and value.
bool StoreSetupChoice(const Choice& choice, int32_t& method, int32_t& value, int32_t none) {
  switch (choice.pick) {
    case Pick::kValue:
      method = kMethodFixed;
      value = choice.value;
      return true;
    case Pick::kFate:
      method = kMethodFate;
      break;
    case Pick::kChaotic:
      method = kMethodChaotic;
      break;
    case Pick::kSpontaneous:
      method = kMethodSpontaneous;
      break;
    case Pick::kBack:
      return false;
  }
  // A method other than the fixed one must not keep an old value, because DecideStep would return
  // it without asking when stored values are in use.
  value = none;
  return true;
}

// ---- Attributes
// -----------------------------------------------------------------------------------

void SetRaceBaseAttributes() {
  for (int a = 0; a < kAttributeCount; ++a) SetPCAttribute(a, PCRaceAttributeBase(a));
}

void AddRaceAttributeRolls(int bonus) {
  for (int a = 0; a < kAttributeCount; ++a) {
    // The roll is added to what the character has now, so SetRaceBaseAttributes must run first; a
    // second call without it would pile one roll on another. A base of 10, a roll of 3 and a bonus
    // of 1 give 14.
    SetPCAttribute(a, GetPCBaseAttribute(a) + RollPCRaceAttributeBonus(a) + bonus);
  }
}

AttributeValues BaseAttributes() {
  AttributeValues values{};
  for (int a = 0; a < kAttributeCount; ++a) values[a] = GetPCBaseAttribute(a);
  return values;
}

AttributeValues GoBackAttributes() {
  AttributeValues values{};
  values.fill(10);
  // A strength of -1 is the mark for going back, so one return value carries both the attributes
  // and this signal. IsGoBack looks at strength alone; the tens are only filling.
  values[kStrength] = -1;
  return values;
}

bool IsGoBack(const AttributeValues& values) { return values[kStrength] == -1; }

AttributeValues AskPointBasedAttributes() {
  const AttributeValues values = AskAttributes(PointBuyCharacterOfPC());
  // The character is changed only after the points are really spent; going back leaves the
  // attributes as they were.
  if (!IsGoBack(values)) {
    for (int a = 0; a < kAttributeCount; ++a) SetPCAttribute(a, values[a]);
  }
  return values;
}

void DrawAttributeMethodScreen(const GameSetup* setup) {
  ClearScreen();
  // A null setup means the wizard, where the character can be named. The setup form passes its
  // setup and offers points, chaotic and spontaneous as well, and the questions whatever the
  // configuration says.
  if (setup == nullptr) {
    PrintScreenText("\n\tHow shall the attributes for your %s %s %s (%s-born) be determined?\n\n",
                    GetPCGenderWord().c_str(), GetPCRaceAdjective().c_str(),
                    ClassName(Game.Identity.classIndex).c_str(),
                    StarSignName(Game.Birthday).c_str());
  } else {
    PrintScreenText("\n\tHow shall the attributes be determined?\n\n");
  }
  if (setup != nullptr || AreAttributeQuestionsAllowed()) PrintScreenText("\t\t[q] Questions\n");
  if (setup != nullptr) PrintScreenText("\t\t[p] Points\n");
  PrintScreenText("\n\t\t[ ] Let Fate Decide (random attributes)\n");
  if (setup != nullptr) PrintScreenText("\n\t\t[,] Chaotic\n\t\t[.] Spontaneus\n");
  PrintScreenText("\n\t\t[-] Go back");
  PrintScreenText("\n\n\tYour choice:_");
  SetCursorVisible(true);
  RefreshScreen();
}

// ---- The wizard's course ----------------------------------------------------------------------

enum class WizardEnd { kFinished, kBackToMenu };

int StepBackFrom(int step) {
  int previous = step - 1;
  // Steps settled without asking are skipped, as there was no choice of the player's to take back.
  // From the profession, with the race drawn by Fate and the gender chosen, this returns the
  // gender step.
  while (previous >= kStarSignStep && StepDecidedFlag[previous] == kStepDecidedWithoutAsking) {
    --previous;
  }
  return previous;  // -1: nothing to go back to, the wizard starts again
}

void StoreAttributes(CurrentSetup& current, const AttributeValues& values) {
  for (int a = 0; a < kAttributeCount; ++a) {
    current.setup.attributes[a] = values[a];
    // Needed for points stored in the setup, which ChooseAttributes returns without setting them
    // on the character.
    SetPCAttribute(a, values[a]);
  }
  GameSetupOfMode(Game.GameMode, 1) = current.setup;
}

WizardEnd RunWizardSteps() {
  for (;;) {  // the wizard starts (again) here
    CurrentSetup& current = GetCurrentGameSetup();
    // The size is that of the destination, so the setup's options must be at least as large.
    std::memcpy(Game.GameOptions, current.setup.options, sizeof Game.GameOptions);
    ChooseBirthday();
    int step = kStarSignStep;
    bool entered_forward = true;
    while (step <= kAttributeStep) {
      // A step entered by going back keeps its old mark, which DecideStep then uses in place of
      // the setup's method; one entered going forward starts afresh, even if it was settled
      // before.
      if (entered_forward) StepDecidedFlag[step] = kStepUndecided;
      int* flag = &StepDecidedFlag[step];
      bool back = false;
      switch (step) {
        case kStarSignStep: {
          const int sign = ChooseStarSign(current, flag);
          current.setup.starSign = sign;
          if (sign == kNoStarSign) return WizardEnd::kBackToMenu;
          // The setup holds only the sign. The birthday is a random day within it and is drawn
          // again if this step is repeated.
          Game.Birthday = static_cast<int16_t>(RandomDayOfSign(sign));
          break;
        }
        case kGenderStep: {
          const int gender = ChooseGender(current, flag);
          current.setup.gender = gender;
          Game.Identity.gender = gender;
          if (gender == -1) return WizardEnd::kBackToMenu;
          break;
        }
        case kRaceStep: {
          const int race = ChooseRace(current, flag);
          current.setup.race = race;
          Game.Identity.race = race;
          if (race == -1) {
            // The value of the step before is cleared, as DecideStep could otherwise take the
            // stored gender and return without asking. The profession and attribute steps do the
            // same with the step before them.
            current.setup.gender = -1;
            back = true;
          } else {
            DrawPCStartingAge();
          }
          break;
        }
        case kProfessionStep: {
          const int profession = ChooseProfession(current, flag);
          current.setup.profession = profession;
          Game.Identity.classIndex = profession;
          if (profession == -1) {
            current.setup.race = -1;
            back = true;
          }
          break;
        }
        default: {
          const AttributeValues values = ChooseAttributes(current, flag);
          if (IsGoBack(values)) {
            current.setup.profession = -1;
            back = true;
          } else if (!IsChallengeGame()) {
            // A challenge game does not come here: ChooseAttributes has already set its values on
            // the character, and they are not written into the stored setup.
            StoreAttributes(current, values);
          }
          break;
        }
      }
      if (!back) {
        ++step;
        entered_forward = true;
        continue;
      }
      step = StepBackFrom(step);
      // Leaves only the inner loop. As step is then below the star sign, the outer loop begins
      // again, with the setup fetched anew and the marks reset as the steps are entered.
      if (step < kStarSignStep) break;
      entered_forward = false;
    }
    if (step > kAttributeStep) return WizardEnd::kFinished;
  }
}

// Leaving the creation without a character.
void AbandonCreation() {
  Game.CharacterCreationActive = 0;
  RememberedFateStarSign = kNoStarSign;
  // Takes back the mode that RunCreationWizard switched on for a challenge; a finished wizard
  // returns with it still on.
  if (IsChallengeGame()) SetLcgMode(0);
}

}  // namespace

bool RunCreationWizard() {
  if (IsChallengeGame()) {
    MarkChallengeStarted();
    SetLcgMode(1);
  }
  NotifyGameEvent(kNewGameStartedEvent);
  Game.CharacterCreationActive = 1;
  SetUpChallengeGame(Game);
  SetColoredText(true);
  for (int& flag : StepDecidedFlag) flag = kStepUndecided;
  RememberedFateStarSign = kNoStarSign;
  if (RunWizardSteps() == WizardEnd::kBackToMenu) {
    AbandonCreation();
    return false;
  }
  return true;
}

// A wizard left early ends the creation here, and CompleteNewCharacter is not called.
bool RunCharacterCreation() { return RunCreationWizard() && CompleteNewCharacter(); }

// The setup is passed by value, so nothing is stored here; RunWizardSteps writes the returned
// value into the setup and into Game.
int ChooseStarSign(CurrentSetup setup, int* flag) { return DecideStep(kStarSignStep, setup, flag); }
int ChooseGender(CurrentSetup setup, int* flag) { return DecideStep(kGenderStep, setup, flag); }
int ChooseRace(CurrentSetup setup, int* flag) { return DecideStep(kRaceStep, setup, flag); }
int ChooseProfession(CurrentSetup setup, int* flag) {
  return DecideStep(kProfessionStep, setup, flag);
}

AttributeValues ChooseAttributes(CurrentSetup setup, int* flag) {
  // Cleared on every entry: a player who goes back from the points and then takes another method
  // must get the story's changes again.
  AttributesFixed = 0;
  if (IsChallengeGame()) {
    *flag = kStepDecidedWithoutAsking;
    const ChallengeSetup& challenge = GetChallengeSetup();
    for (int a = 0; a < kAttributeCount; ++a) SetPCAttribute(a, challenge.attributes[a]);
    return BaseAttributes();
  }
  const GameSetup& stored = setup.setup;
  // Points spent in advance are used only if they exist: -1 in strength marks a setup whose points
  // are still to be spent, and that one goes on to the point screen below.
  if (setup.useStoredValues == 1 && stored.attributeMethod == kMethodPointBased &&
      stored.attributes[kStrength] != -1) {
    *flag = kStepDecidedWithoutAsking;
    AttributesFixed = 1;
    AttributeValues values{};
    for (int a = 0; a < kAttributeCount; ++a) values[a] = stored.attributes[a];
    return values;
  }
  // The rolls below add to the current values, so a repeated visit must start from the race's base
  // again.
  SetRaceBaseAttributes();
  if (IsTutorialGame()) {
    *flag = kStepDecidedWithoutAsking;
    AddRaceAttributeRolls(0);
    return BaseAttributes();
  }
  int m = *flag == kStepUndecided ? stored.attributeMethod : *flag;
  if (m == kMethodChaotic) {
    // Three equal chances. When the questions are switched off, r = 1 falls to Fate too, which
    // then comes up in 2 of 3 cases.
    const int r = Random(3);
    m = r == 0                                     ? kMethodPointBased
        : r == 1 && AreAttributeQuestionsAllowed() ? kMethodQuestionBased
                                                   : kMethodFate;
  }
  switch (m) {
    case kMethodPointBased:
      AttributesFixed = 1;
      *flag = kMethodPointBased;
      return AskPointBasedAttributes();
    case kMethodQuestionBased:
      *flag = kMethodQuestionBased;
      DetermineAttributesByQuestions();
      return BaseAttributes();
    case kMethodFate:
      *flag = kStepDecidedWithoutAsking;
      // With the luck option at 2 every attribute gets one point on top of its roll.
      AddRaceAttributeRolls(Game.GameOptions[kGameOptionLuck] == 2 ? 1 : 0);
      return BaseAttributes();
    default:
      return AskAttributeMethod(flag);
  }
}

int AskStarSign(const GameSetup& setup, int* flag) {
  return TakeScreenChoice(kStarSignStep, RunListScreen(ListScreen::kStarSign, setup, false), flag);
}

int AskGender(const GameSetup& setup, int* flag) {
  return TakeScreenChoice(kGenderStep, RunGenderScreen(setup, false), flag);
}

int AskRace(const GameSetup& setup, int* flag) {
  return TakeScreenChoice(kRaceStep, RunListScreen(ListScreen::kRace, setup, false), flag);
}

int AskProfession(const GameSetup& setup, int* flag) {
  return TakeScreenChoice(kProfessionStep, RunListScreen(ListScreen::kProfession, setup, false),
                          flag);
}

AttributeValues AskAttributeMethod(int* flag) {
  for (;;) {
    DrawAttributeMethodScreen(nullptr);
    const char key = PromptUpperKeyIn("RQP- ");
    SetCursorVisible(false);
    switch (key) {
      case 'R':
      case ' ':
        *flag = kStepDecidedWithoutAsking;
        SetRaceBaseAttributes();
        AddRaceAttributeRolls(0);
        return BaseAttributes();
      case 'Q':
        // This break leaves only the switch, so a key without effect draws the screen again.
        if (!AreAttributeQuestionsAllowed()) break;
        *flag = kMethodQuestionBased;
        SetRaceBaseAttributes();
        DetermineAttributesByQuestions();
        return BaseAttributes();
      case '-':
        *flag = kStepUndecided;
        return GoBackAttributes();
      default:  // 'P' has no meaning here
        break;
    }
  }
}

bool AskStarSignMethod(GameSetup& setup) {
  return StoreSetupChoice(RunListScreen(ListScreen::kStarSign, setup, true), setup.starSignMethod,
                          setup.starSign, kNoStarSign);
}

bool AskGenderMethod(GameSetup& setup) {
  return StoreSetupChoice(RunGenderScreen(setup, true), setup.genderMethod, setup.gender, -1);
}

bool AskRaceMethod(GameSetup& setup) {
  return StoreSetupChoice(RunListScreen(ListScreen::kRace, setup, true), setup.raceMethod,
                          setup.race, -1);
}

bool AskProfessionMethod(GameSetup& setup) {
  return StoreSetupChoice(RunListScreen(ListScreen::kProfession, setup, true),
                          setup.professionMethod, setup.profession, -1);
}

bool AskAttributeMethodForSetup(GameSetup& setup) {
  for (;;) {
    DrawAttributeMethodScreen(&setup);
    const char key = PromptUpperKeyIn("QP ,.-");
    SetCursorVisible(false);
    switch (key) {
      case 'Q':
        setup.attributeMethod = kMethodQuestionBased;
        break;
      case 'P': {
        // Points fix the values when the setup names the whole character;
        // otherwise the points are spent when the character is made.
        setup.attributeMethod = kMethodPointBased;
        // The -1 marks the points as unspent. It stays when the setup is incomplete, and
        // ChooseAttributes then asks for the points in the wizard.
        setup.attributes[kStrength] = -1;
        if (!IsGameSetupComplete(setup)) break;
        const AttributeValues values = AskAttributes(PointBuyCharacterOfSetup(setup));
        // Here continue starts the loop again and shows the method screen; a break would leave the
        // switch and return true.
        if (IsGoBack(values)) continue;
        for (int a = 0; a < kAttributeCount; ++a) setup.attributes[a] = values[a];
        break;
      }
      case ' ':
        setup.attributeMethod = kMethodFate;
        break;
      case ',':
        setup.attributeMethod = kMethodChaotic;
        break;
      case '.':
        setup.attributeMethod = kMethodSpontaneous;
        break;
      default:
        return false;
    }
    return true;
  }
}

void ShowNewbieAdvice() {
  if (!ConfigIsTrue("Show_Newbie_Advice")) return;
  // The prompt has been printed already, so the cursor is put back to it once the advice stands
  // below.
  const int x = GetCursorX();
  const int y = GetCursorY();
  PrintScreenText("%s", kNewbieAdvice);
  MoveCursor(x, y);
  RefreshScreen();
}

int RaceOfCreationKey(char letter) {
  // A capital or another sign gives a number outside the table and so -1: in ASCII 'A' - 'a' is
  // -32, and 'm' gives 12, one past the last race.
  const int entry = letter - 'a';
  return entry >= 0 && entry < kRaceCount ? kRacesByKey[entry] : -1;
}

int ProfessionOfCreationKey(char letter) {
  const int entry = letter - 'a';
  return entry >= 0 && entry < kPCClassCount ? kProfessionsByKey[entry] : -1;
}

}  // namespace varn
