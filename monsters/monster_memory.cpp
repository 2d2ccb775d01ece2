// What the PC learns of each monster kind by watching it, the recall page
// that shows it, the pages of the PC and of beings of legend, and the AMMY
// chunk that keeps the memory with the saved game.
#include "monsters/monster_memory.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "character/attributes.h"
#include "data/monster_kinds.h"
#include "state/game_events.h"
#include "state/genders.h"
#include "state/pc_record.h"
#include "character/player_character.h"
#include "character/skills.h"
#include "core/chunk_framing.h"
#include "core/colors.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/version.h"
#include "data/breath_table.h"
#include "data/named_being_table.h"
#include "data/skill_table.h"
#include "monsters/boss_monsters.h"
#include "monsters/breath_kinds.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_kind_predicates.h"
#include "monsters/monster_list.h"
#include "monsters/pc_defence.h"
#include "records/hints.h"
#include "state/game_state.h"
#include "world/map_colors.h"

namespace varn {

// Keeps one running record per monster kind in a table indexed by the kind number, and turns such
// a record into English sentences. The recording functions look up the record, roll whether the PC
// learns anything, then fold the value or bits into it; seeing a monster and forgetting a defence
// take slightly different routes. Pages are first composed as a list of text pieces, which are
// then either joined into a string or printed and held on the screen until Z is pressed. The table
// must be initialized or loaded before anything is recorded, since the minimums start from special
// "none yet" values. Saving writes each record in kind order, and loading replaces the whole table
// or leaves it untouched.
MonsterMemory MonsterMemoryTable[kMonsterKindCount];

namespace {

// The outer chunk carries the first tag and a count of kinds; inside it each record is a chunk of
// its own with the second tag.
constexpr char kAllMemoryTag[] = "AMMY";
constexpr char kMemoryTag[] = "MSMY";

// A minimum equal to one of these three values means that nothing has been observed. They are
// high, so that a first ordinary observation is smaller and replaces them, and the page code
// compares against them to leave the minimum out.
constexpr uint16_t kNoShortMinimum = 50000;
constexpr int32_t kNoHPMinimum = 1000000;
constexpr uint8_t kNoAttacksMinimum = 255;

constexpr int kMemoryHint = 91;
constexpr int kHintEveryTurns = 20;
constexpr int kNamedBeingColor = 4;

// Maximums, sums, counts and seen bits start at zero through the value initialization; the fields
// set here are those for which zero would be wrong. A minimum of 0 could not be undercut by a real
// observation, and gender -1 stands for "not yet seen".
MonsterMemory EmptyMemory() {
  MonsterMemory memory{};
  memory.gender = -1;
  memory.serial = -1;
  memory.dvMinimum = kNoShortMinimum;
  memory.pvMinimum = kNoShortMinimum;
  memory.hpMinimum = kNoHPMinimum;
  memory.attacksMinimum = kNoAttacksMinimum;
  memory.damageMinimum = kNoShortMinimum;
  memory.speedMinimum = kNoShortMinimum;
  return memory;
}

// Writes (a sink) or reads (a source) the fields in chunk order.
template <typename Io>
bool TransferMemoryFields(Io&& io, MonsterMemory& m) {
  // The chain runs from left to right and stops at the first failed transfer. Its order and the
  // width of each field are the file format, so reordering, inserting or retyping a field makes
  // existing saves unreadable unless the chunk version changes too.
  return io(m.known) && io(m.gender) && io(m.serial) && io(m.dvMinimum) && io(m.dvMaximum) &&
         io(m.dvSum) && io(m.dvCount) && io(m.pvMinimum) && io(m.pvMaximum) && io(m.pvSum) &&
         io(m.pvCount) && io(m.hpMinimum) && io(m.hpMaximum) && io(m.hpSum) && io(m.hpCount) &&
         io(m.attacksMinimum) && io(m.attacksMaximum) && io(m.attacksSum) &&
         io(m.attacksCount) && io(m.damageMinimum) && io(m.damageMaximum) && io(m.damageSum) &&
         io(m.damageCount) && io(m.abilitiesSeen) && io(m.behavioursSeen) &&
         io(m.defensesSeen) && io(m.spellsSeen) && io(m.speedMinimum) && io(m.speedMaximum) &&
         io(m.speedSum) && io(m.speedCount) && io(m.experienceSum) && io(m.experienceCount);
}

// The record is taken by value because the shared transfer function wants a modifiable reference,
// while the saver has only a const one. The lambda receives each field as a copy and writes it;
// the loader's lambda takes a reference instead, so that it can fill the field.
bool SaveMemoryChunk(ByteSink& file, MonsterMemory memory) {
  return WriteChunkHeader(kMemoryTag, 1, file) &&
         TransferMemoryFields([&file](auto value) { return WriteLittleEndian(file, value); }, memory);
}

// On failure the record may be half filled, so the caller reads into a scratch record and not into
// the live table.
bool LoadMemoryChunk(ByteSource& file, MonsterMemory& memory, std::string* error) {
  if (!ReadChunkHeaderOfVersion(kMemoryTag, 1, file, error)) return false;
  if (!TransferMemoryFields([&file](auto& value) { return ReadLittleEndian(file, value); }, memory)) {
    return RefuseChunk(error, "The file ends inside the monster memory.");
  }
  return true;
}

// ---- Learning -------------------------------------------------------------------------------

MonsterMemory* MemoryOf(const Monster* monster) {
  // A monster without a valid kind number gives null, so the table is not indexed out of range;
  // callers treat null as "nothing to record".
  if (monster == nullptr || monster->type < 0 || monster->type >= kMonsterKindCount) {
    return nullptr;
  }
  return &MonsterMemoryTable[monster->type];
}

// The memory of a monster the PC learns something about now; null for a
// boss or when the chance fails.
MonsterMemory* LearningMemoryOf(const Monster* monster) {
  MonsterMemory* memory = MemoryOf(monster);
  // The order matters: the null test guards the calls after it, and the boss test comes before the
  // learning roll, so a boss neither uses up a random number nor triggers the hint that a
  // successful roll may offer.
  if (memory == nullptr || IsBossMonster(monster) || !LearnsAboutMonster(monster)) return nullptr;
  // Learning any single fact is enough to make the kind known and its page available, even if the
  // PC never had it recorded as seen.
  memory->known = 1;
  return memory;
}

// Sums and counts stop at their largest value rather than wrap.
void AddSaturating(int32_t& total, int64_t amount) {
  // The addition is done in 64 bits, so it cannot overflow before it is clamped. For example, a
  // total of 2147483640 plus 20 becomes 2147483647. The lower bound of 0 keeps negative amounts
  // from pulling a total below zero.
  total = static_cast<int32_t>(std::clamp<int64_t>(int64_t{total} + amount, 0,
                                                   std::numeric_limits<int32_t>::max()));
}

// The narrow fields cannot hold a negative value or one that would read as
// "none yet": a negative value is kept as 0 (so it is the minimum and never
// the maximum), a huge one as the largest that still counts.
template <typename Narrow>
void RecordNarrow(Narrow& minimum, Narrow& maximum, int32_t& sum, int32_t& count, int value,
                  int none) {
  // Clamping to none - 1 must come before the cast, or a large value would wrap in the narrow
  // type. With the limit of 50000 a value of 60000 is kept as 49999, and with the limit of 255 a
  // value of 300 is kept as 254. A value of -3 becomes 0: it sets the minimum to 0, leaves the
  // maximum alone, adds nothing to the sum and still counts as one observation.
  const Narrow v = static_cast<Narrow>(std::clamp(value, 0, none - 1));
  if (v < minimum) minimum = v;
  if (v > maximum) maximum = v;
  AddSaturating(sum, v);
  AddSaturating(count, 1);
}

// ---- Page texts -----------------------------------------------------------------------------

// The grammar a page uses for a kind: one being or many.
struct Grammar {
  // The defaults of the verb parts are the plural forms; the singular branch of GrammarOf
  // overrides them.
  bool one = false;
  std::string pronoun;     // He, She, It, They
  std::string possessive;  // His, Her, Its, Their
  std::string name;        // The Foo, or the plural capitalized
  const char* is = "are";
  const char* has = "have";
  const char* s = "";  // the verbs' ending
};

Grammar GrammarOf(int type, int gender) {
  Grammar g;
  // Shopkeepers and vile spirits are spoken of in the plural although the predicate calls their
  // kinds unique. TitleName makes no such exception, so their page title uses the singular name
  // while the sentences say "They".
  g.one = IsUniqueMonsterType(type) && type != kShopkeeper && type != kVileSpirit;
  if (g.one) {
    // Any gender other than male or female, including the -1 of a kind never seen, falls through
    // to "It" and "Its".
    g.pronoun = gender == kMale ? "He" : gender == kFemale ? "She" : "It";
    g.possessive = gender == kMale ? "His" : gender == kFemale ? "Her" : "Its";
    g.name = Format("The %s", GetMonsterTypeName(type).c_str());
    g.is = "is";
    g.has = "has";
    g.s = "s";
  } else {
    g.pronoun = "They";
    g.possessive = "Their";
    g.name = CapitalizeFirst(GetMonsterTypePlural(type));
  }
  return g;
}

std::string TitleName(int type) {
  return IsUniqueMonsterType(type) ? GetMonsterTypeName(type)
                                   : CapitalizeFirst(GetMonsterTypePlural(type));
}

// A page as the pieces it prints; sentences on one line are kept apart by
// a blank that starts the next one.
class PageText {
 public:
  // The blank is put in front of a sentence and not after it, so no line ends in a stray blank and
  // callers need not know what came before.
  void Sentence(const std::string& text) {
    pieces_.push_back(AtLineStart() ? text : " " + text);
  }
  void Raw(const std::string& text) { pieces_.push_back(text); }
  void LineBreakUnlessAtStart() {
    if (!AtLineStart()) Raw("\n");
  }
  bool AtLineStart() const {
    // An empty page and an empty last piece both count as the start of a line, as does a piece
    // ending in a line break. The first two tests also keep back() from being called on something
    // empty.
    return pieces_.empty() || pieces_.back().empty() || pieces_.back().back() == '\n';
  }
  const std::vector<std::string>& pieces() const { return pieces_; }
  std::string Joined() const {
    std::string text;
    for (const std::string& piece : pieces_) text += piece;
    return text;
  }

 private:
  std::vector<std::string> pieces_;
};

// The subject of the value sentences: the kind's name once, then the pronoun.
struct Subject {
  // This is a reference, so the grammar must outlive the subject.
  const Grammar& grammar;
  bool named = false;
  // Call this only when a sentence is really printed: the first call uses up the kind's full name,
  // and later calls give the pronoun.
  std::string Next() {
    if (named) return grammar.pronoun;
    named = true;
    return grammar.name;
  }
};

// The fields of one statistic widened to 64 bits, so that one planner serves them all whatever
// their stored width. The caller sets minimum_empty, because each width has its own "none yet"
// value.
struct Observed {
  int64_t minimum;
  int64_t maximum;
  int64_t sum;
  int64_t count;
  bool minimum_empty;
};

// Which sentences a section prints: the range, or the average with the
// minimum and maximum that differ from it.
enum class SectionForm { kNothing, kRange, kAverage };
struct SectionPlan {
  SectionForm form = SectionForm::kNothing;
  int64_t average = 0;
  bool with_minimum = false;
  bool with_maximum = false;
};

SectionPlan PlanSection(const Observed& o) {
  SectionPlan plan;
  // Without an observation there is nothing to tell, whatever a file says
  // of the minimum and maximum.
  if (o.count <= 0) return plan;
  // The division drops the fraction, and a negative sum, which a file could hold, counts as 0. The
  // early return above keeps the divisor positive.
  plan.average = std::max<int64_t>(0, o.sum) / o.count;
  // The range form needs an average strictly between the two ends. DVs of 10, 12 and 20 give 42 /
  // 3 = 14 and so "10-20 (14 on average)". Values of 3 and 4 give 7 / 2 = 3, which equals the
  // minimum, so the average form is used and only the maximum of 4 is added. Three values of 7
  // give the average alone. A maximum of 0 is treated as no maximum.
  if (o.maximum != 0 && !o.minimum_empty && o.minimum < plan.average &&
      plan.average < o.maximum) {
    plan.form = SectionForm::kRange;
    return plan;
  }
  plan.form = SectionForm::kAverage;
  plan.with_minimum = !o.minimum_empty && o.minimum < plan.average;
  plan.with_maximum = o.maximum != 0 && o.maximum > plan.average;
  return plan;
}

// These two shorten the casts from the planner's 64-bit numbers to the types that %d and %u
// expect.
int I(int64_t value) { return static_cast<int>(value); }
unsigned U(int64_t value) { return static_cast<unsigned>(value); }

// Each block plans one statistic and prints nothing if it has no observations. The subject is
// shared by all blocks, so the kind is named by whichever sentence needs a subject first and the
// later ones say "It" or "They".
void AddValueSentences(const MonsterMemory& m, const Grammar& g, PageText& page) {
  Subject subject{g};
  {
    const SectionPlan p = PlanSection(
        {m.dvMinimum, m.dvMaximum, m.dvSum, m.dvCount, m.dvMinimum == kNoShortMinimum});
    if (p.form == SectionForm::kRange) {
      page.Sentence(Format("%s %s a DV of %d-%d (%d on average).", subject.Next().c_str(), g.has,
                           m.dvMinimum, m.dvMaximum, I(p.average)));
    } else if (p.form == SectionForm::kAverage) {
      page.Sentence(
          Format("%s %s an average DV of %d.", subject.Next().c_str(), g.has, I(p.average)));
      if (p.with_minimum) page.Sentence(Format("The minimum DV encountered was %d.", m.dvMinimum));
      if (p.with_maximum) page.Sentence(Format("The maximum DV encountered was %d.", m.dvMaximum));
    }
  }
  {
    const SectionPlan p = PlanSection(
        {m.pvMinimum, m.pvMaximum, m.pvSum, m.pvCount, m.pvMinimum == kNoShortMinimum});
    if (p.form == SectionForm::kRange) {
      page.Sentence(Format("%s %s a PV of %d-%d (%d on average).", subject.Next().c_str(), g.has,
                           m.pvMinimum, m.pvMaximum, I(p.average)));
    } else if (p.form == SectionForm::kAverage) {
      page.Sentence(Format("%s %s a PV of %d.", subject.Next().c_str(), g.has, I(p.average)));
      if (p.with_minimum) page.Sentence(Format("The minimum PV encountered was %d.", m.pvMinimum));
      if (p.with_maximum) page.Sentence(Format("The maximum PV encountered was %d.", m.pvMaximum));
    }
  }
  {
    const SectionPlan p = PlanSection(
        {m.hpMinimum, m.hpMaximum, m.hpSum, m.hpCount, m.hpMinimum == kNoHPMinimum});
    if (p.form == SectionForm::kRange) {
      page.Sentence(Format("%s %s %u-%u hit points (%u on average).", subject.Next().c_str(),
                           g.has, U(m.hpMinimum), U(m.hpMaximum), U(p.average)));
    } else if (p.form == SectionForm::kAverage) {
      page.Sentence(Format("%s %s %u hit point%s on average.", subject.Next().c_str(), g.has,
                           U(p.average), Plural(p.average)));
      if (p.with_minimum) {
        page.Sentence(Format("The minimum number of hit points noticed was %d.", m.hpMinimum));
      }
      if (p.with_maximum) {
        page.Sentence(Format("The maximum number of hit points noticed was %d.", m.hpMaximum));
      }
    }
  }
  {
    const SectionPlan p =
        PlanSection({m.attacksMinimum, m.attacksMaximum, m.attacksSum, m.attacksCount,
                     m.attacksMinimum == kNoAttacksMinimum});
    if (p.form != SectionForm::kNothing) {
      // The subject stands in the middle of this sentence, hence the lower case. It is fetched
      // once, inside the test for an empty section, so that an unprinted section does not use up
      // the name.
      const std::string who = LowercaseFirst(subject.Next());
      if (p.form == SectionForm::kRange) {
        page.Sentence(Format("Usually %s attack%s %d-%d times (%d on average).", who.c_str(), g.s,
                             m.attacksMinimum, m.attacksMaximum, I(p.average)));
      } else {
        page.Sentence(Format("Usually %s attack%s %d time%s.", who.c_str(), g.s, I(p.average),
                             Plural(p.average)));
        if (p.with_minimum) {
          page.Sentence(Format("You noticed a minimum of %d attack%s.", m.attacksMinimum,
                               Plural(m.attacksMinimum)));
        }
        if (p.with_maximum) {
          page.Sentence(Format("You noticed a maximum of %d attack%s.", m.attacksMaximum,
                               Plural(m.attacksMaximum)));
        }
      }
    }
  }
  {
    const SectionPlan p = PlanSection({m.damageMinimum, m.damageMaximum, m.damageSum,
                                       m.damageCount, m.damageMinimum == kNoShortMinimum});
    if (p.form == SectionForm::kRange) {
      // The damage sentences have a hit as their subject and leave the naming of the kind to
      // another sentence.
      page.Sentence(Format("A hit causes %d-%d points of damage (%d on average).",
                           m.damageMinimum, m.damageMaximum, I(p.average)));
    } else if (p.form == SectionForm::kAverage) {
      page.Sentence(
          Format("An average hit causes %d point%s of damage.", I(p.average), Plural(p.average)));
      if (p.with_minimum) {
        page.Sentence(Format("The minimum damage caused was %d.", m.damageMinimum));
      }
      if (p.with_maximum) {
        page.Sentence(Format("The maximum damage caused was %d.", m.damageMaximum));
      }
    }
  }
  {
    const SectionPlan p = PlanSection({m.speedMinimum, m.speedMaximum, m.speedSum, m.speedCount,
                                       m.speedMinimum == kNoShortMinimum});
    if (p.form == SectionForm::kRange) {
      page.Sentence(Format("%s %s a speed of %d-%d (%d on average).", subject.Next().c_str(),
                           g.has, m.speedMinimum, m.speedMaximum, I(p.average)));
    } else if (p.form == SectionForm::kAverage) {
      page.Sentence(
          Format("%s %s an average speed of %d.", subject.Next().c_str(), g.has, I(p.average)));
      if (p.with_minimum) {
        page.Sentence(Format("The minimum speed rating seen was %d.", m.speedMinimum));
      }
      if (p.with_maximum) {
        page.Sentence(Format("The maximum speed encountered was %d.", m.speedMaximum));
      }
    }
  }
  // The corrupting touch names the kind when no value sentence did.
  if ((m.abilitiesSeen & 0x1) != 0) {
    // Both branches end the line of values, so the abilities start on a new line or follow the
    // touch sentence directly.
    page.Raw("\n");
    page.Sentence(Format("%s %s a corrupting touch.", subject.Next().c_str(), g.has));
  } else {
    page.Raw("\n");
  }
}

// A kind whose breath the table names; the karmic breathers draw theirs
// anew each time and have no one name.
bool HasNamedBreath(int type) {
  // The first row of the kind decides. A kind that has no row at all counts as unnamed, just like
  // one whose name is empty.
  for (const BreathKindRow& row : BreathKindTable) {
    if (row.kind == type) return !row.name.empty();
  }
  return false;
}

// The order of the tests is the order of the sentences on the page, not that of the bits. Bit 0x1
// is missing here because AddValueSentences has already told of it. These sentences use the
// pronoun, relying on the page's earlier text to name the kind.
void AddAbilitySentences(const MonsterMemory& m, int type, const Grammar& g, PageText& page) {
  const uint32_t seen = m.abilitiesSeen;
  const char* p = g.pronoun.c_str();
  auto able = [&](uint32_t bit, const char* what) {
    if ((seen & bit) != 0) page.Sentence(Format("%s %s able to %s.", p, g.is, what));
  };
  able(0x2, "dig through the ground");
  if ((seen & 0x4) != 0) page.Sentence(Format("%s %s using poison.", p, g.is));
  if ((seen & 0x8) != 0) page.Sentence(Format("%s die%s when hitting an enemy.", p, g.s));
  able(0x10, "paralyze by touch");
  able(0x20, "drain strength");
  able(0x40, "spin webs");
  able(0x80, "imitate other beings");
  // The general wording is used when its own bit was seen, or when a breath was seen that the
  // table cannot name. This must be tested before the named breath, so that the name is asked for
  // only if there is one.
  if ((seen & 0x8000000) != 0 || ((seen & 0x100) != 0 && !HasNamedBreath(type))) {
    page.Sentence(Format("%s %s able to breathe various types of energy.", p, g.is));
  } else if ((seen & 0x100) != 0) {
    page.Sentence(Format("%s %s able to breathe %s.", p, g.is,
                         GetMonsterBreathName(nullptr, type).c_str()));
  }
  if ((seen & 0x200) != 0) {
    page.Sentence(
        Format("%s %s able to age someone by touching %s.", p, g.is, PCObjectPronoun().c_str()));
  }
  able(0x400, "slow by touch");
  if ((seen & 0x800) != 0) page.Sentence(Format("%s song is a deadly wail.", g.possessive.c_str()));
  if ((seen & 0x2000) != 0) page.Sentence(Format("%s song is very alluring.", g.possessive.c_str()));
  able(0x4000, "make you fall asleep by touching you");
  able(0x8000, "teleport");
  if ((seen & 0x10000) != 0) {
    // A PC who is a thief speaks of fellow thieves without the curse.
    const char* damned = Game.Identity.classIndex == kThief ? "" : "damned ";
    page.Sentence(Format("%s %s %sthieves.", p, g.is, damned));
  }
  able(0x20000, "summon help");
  // Two different bits lead to the same sentence; testing them together keeps it from appearing
  // twice.
  if ((seen & (0x40000 | 0x2000000)) != 0) page.Sentence(Format("%s %s able to duplicate.", p, g.is));
  able(0x80000, "quickly regenerate");
  able(0x100000, "drain your health by touch");
  if ((seen & 0x200000) != 0) {
    page.Sentence(Format("%s %s able to %s objects.", p, g.is,
                         type == kJuggernaut ? "crush" : "dissolve"));
  }
  able(0x400000, "cause sickness");
  if ((seen & 0x800000) != 0) page.Sentence(Format("%s use%s missile weapons.", p, g.s));
  able(0x1000000, "disarm others");
  able(0x10000000, "rust metallic items");
  able(0x20000000, "annihilate equipment");
  able(0x40000000, "confuse living beings by touching them");
  if ((seen & 0x80000000u) != 0) page.Sentence(Format("%s exert a deadly aura.", p));
  if ((seen & 0x1000) != 0) page.Sentence(Format("%s swarm their enemies with overwhelming numbers.", p));

  const uint32_t ways = m.behavioursSeen;
  if ((ways & 0x1) != 0) page.Sentence(Format("%s adjust in power.", p));
  if ((ways & 0x4) != 0) page.Sentence(Format("%s can build traps.", p));
  if ((ways & 0x8) != 0) page.Sentence(Format("%s can disarm traps.", p));
  if ((ways & 0x10) != 0) page.Sentence(Format("%s can build walls.", p));
  if ((ways & 0x20) != 0) page.Sentence(Format("%s can charge their enemies.", p));
  // Any spell bit at all yields this one sentence; the page does not tell which spells were seen.
  if (m.spellsSeen != 0) page.Sentence(Format("%s %s able to cast spells.", p, g.is));
}

// Works like the ability sentences, but on the defence bits, which have their own numbering: the
// same bit value means something else in each of the two fields.
void AddDefenseSentences(const MonsterMemory& m, const Grammar& g, PageText& page) {
  const uint32_t seen = m.defensesSeen;
  const char* p = g.pronoun.c_str();
  auto is = [&](uint32_t bit, const char* what) {
    if ((seen & bit) != 0) page.Sentence(Format("%s %s %s.", p, g.is, what));
  };
  is(0x8, "able to pass through solid objects");
  if ((seen & 0x10) != 0) page.Sentence(Format("%s ignore%s water.", p, g.s));
  if ((seen & 0x40) != 0) page.Sentence(Format("%s ignore%s webs.", p, g.s));
  is(0x80, "covered in acid");
  is(0x100, "able to mimic objects");
  is(0x200, "covered in paralytic fluids");
  is(0x400, "immune to great heat");
  is(0x800, "immune to shock attacks");
  is(0x1000, "immune to ice attacks");
  is(0x2000, "immune to acid attacks");
  is(0x4000, "immune to petrification attacks");
  is(0x8000, "highly vulnerable to fire");
  is(0x10000, "highly vulnerable to ice attacks");
  is(0x20000, "highly vulnerable to acid attacks");
  is(0x40000, "highly vulnerable to shock attacks");
  is(0x8000000, "immune to poison");
  is(0x1000000, "immune to corruption");
  if ((seen & 0x80000) != 0) {
    // The article and the plural ending exclude each other: one being gives "It is a karmic
    // being." and many give "They are karmic beings."
    page.Sentence(Format("%s %s%s karmic being%s.", p, g.is, g.one ? " a" : "", g.one ? "" : "s"));
  }
  if ((seen & 0x400000) != 0) {
    page.Sentence(Format("%s %s able to drain mana in %s surroundings.", p, g.is,
                         LowercaseString(g.possessive).c_str()));
  }
}

void AddKillSentences(const MonsterMemory& m, int type, PageText& page) {
  const int kills = GetMonsterTypeKillCount(type);
  // A unique kind gets no kill count. For the others the text starts with a line break of its own,
  // because the defence sentences may have left the line open.
  if (!IsUniqueMonsterType(type) && kills > 0) {
    const std::string killed =
        kills == 1 ? Format("but one %s", GetMonsterTypeName(type).c_str())
                   : Format("%d %s", kills, GetMonsterTypePlural(type).c_str());
    page.Raw(Format("\nSo far you have killed %s.", killed.c_str()));
  }
  if (m.experienceCount > 0) {
    // The average drops its fraction: 250 points over 4 kills are told as 62. The test above keeps
    // the divisor from being 0.
    const long long average = std::max<int64_t>(0, m.experienceSum) / m.experienceCount;
    page.Sentence(Format("One kill on average seems to be worth %lld experience point%s.\n",
                         average, Plural(average)));
  } else {
    page.Raw("\n");
  }
  page.LineBreakUnlessAtStart();
}

// The kind number indexes the table unchecked, so the caller must pass one in range. Gender and
// serial number come from the memory and not from the monster, which is why DescribeMonsterMemory
// updates them before it composes the page.
PageText ComposeMonsterPage(const Monster* monster, int type) {
  const MonsterMemory& m = MonsterMemoryTable[type];
  const Grammar g = GrammarOf(type, m.gender);
  PageText page;
  page.Raw(Format("%s\n\n", FormatMonsterDescription(monster, type, m.gender, m.serial).c_str()));
  // The values come first because they name the kind; the later sections go on with pronouns.
  AddValueSentences(m, g, page);
  AddAbilitySentences(m, type, g, page);
  page.LineBreakUnlessAtStart();
  AddDefenseSentences(m, g, page);
  AddKillSentences(m, type, page);
  return page;
}

// ---- The PC's page --------------------------------------------------------------------------

// The band of an attribute value: 1..4, 5..8, 9..12, 13..17, 18..24,
// 25..34, 35 and above.
int AttributeBand(int value) {
  // Each entry is the highest value of its band, and passing all six gives band 6. A value of 20
  // passes 4, 8, 12 and 17 but not 24, so its band is 4; 40 passes them all. Values of 0 or less
  // fall into band 0.
  constexpr int kBandTops[] = {4, 8, 12, 17, 24, 34};
  int band = 0;
  while (band < 6 && value > kBandTops[band]) ++band;
  return band;
}

// A row per attribute, in the order of the attribute numbers, and a column per band. The words are
// joined into one sentence, so they carry their own commas; the last row starts with "and" and
// ends with the full stop. An empty word stands for an average value that is not worth telling.
constexpr const char* kAttributeWords[][7] = {
    {"pretty weak,", "weak,", "moderately strong,", "strong,", "very strong,",
     "extremely strong,", "incredibly strong,"},
    {"an idiot,", "dumb,", "", "bright,", "learned,", "very intelligent,", "a genius,"},
    {"a born slave,", "easy to influence,", "", "headstrong,", "unbending,",
     "extremely determined,", "absolutely unyielding,"},
    {"a bumbling fool,", "slow and fumbling,", "", "agile,", "graceful,",
     "cat-like in %s movements,", "lightning-fast,"},
    {"sickly,", "of weak health,", "", "healthy,", "tough,", "rugged,", "tough like a mountain,"},
    {"hated by most people,", "unwelcome in most places,", "", "well-liked,", "beloved,",
     "well-beloved,", "revered everywhere,"},
    {"extremely ugly,", "ugly,", "", "good-looking,", "beautiful,", "very beautiful,",
     "absolutely gorgeous,"},
    {"unconnected to the flow of mana", "only barely connected to the flow of mana",
     "moderately connected to the flow of mana", "adequately connected to the flow of mana",
     "a mana focus", "a great channeler of mana", "an enormous mana channeler"},
    {"and extremely unconnected to %s surroundings.", "and somewhat disabled in %s perception.",
     "and moderately alert.", "and quite alert.", "and called \"Hawkeye\" by %s friends.",
     "and eagle-eyed.", "and blessed with an almost prescient sixth sense."},
};

std::string AttributeWord(int attribute, int value) {
  // This is tested before the table because values of 1 and 2 would otherwise share the word of
  // band 0 with 3 and 4.
  if (attribute == kPerception && value <= 2) return "and almost blind.";
  const char* word = kAttributeWords[attribute][AttributeBand(value)];
  // Only a few words hold a %s, and it is always the possessive pronoun.
  return Format(word, PCPossessivePronoun().c_str());
}

// The phrase is left open, for the race and class follow it: level 5 gives "A moderately
// experienced", and level 36 is the first to count as legendary.
const char* ExperienceWords(int level) {
  if (level <= 3) return "A novice";
  if (level <= 7) return "A moderately experienced";
  if (level <= 12) return "An experienced";
  if (level <= 20) return "A highly experienced";
  if (level <= 35) return "An extremely experienced";
  return "A legendary";
}

// Returns only the predicate; ComposePCPage puts the pronoun in front. The tests go upwards, so
// each one need only name the top of its band: a DV of 12 fails the first two and "is good at
// evading blows."
std::string DVSentence(int dv) {
  if (dv <= 4) return "can't dodge even the slowest attacks.";
  if (dv <= 9) return "avoids an occasional blow.";
  if (dv <= 14) return "is good at evading blows.";
  if (dv <= 24) return "sidesteps many attacks.";
  if (dv <= 39) return "seems to anticipate incoming attacks.";
  if (dv <= 59) return "evades even the quickest foes.";
  return Format("surely has displacer beast blood in %s veins.", PCPossessivePronoun().c_str());
}

// Completes a sentence that ends in "is". Zero and negative values have phrases of their own, so
// their tests must come before the one for 3 and below.
const char* PVPhrase(int pv) {
  if (pv < 0) return "a full-body Achilles' heel.";
  if (pv == 0) return "unarmored.";
  if (pv <= 3) return "only lightly armored.";
  if (pv <= 6) return "moderately armored.";
  if (pv <= 12) return "heavily armored.";
  if (pv <= 19) return "wearing extremely heavy armor.";
  if (pv <= 34) return "protected by near-impenetrable armor.";
  if (pv <= 49) return "almost impossible to harm.";
  return "incredibly protected.";
}

PageText ComposePCPage() {
  PageText page;
  const std::string pronoun = PCSubjectPronounCapitalized();
  page.Sentence(ExperienceWords(Game.Vitals.level));
  page.Sentence(
      Format("%s %s.", GetPCRaceAdjective().c_str(), GetPCClassName().c_str()));
  page.Sentence(Format("%s is", pronoun.c_str()));
  // The loop must end with perception, whose words close the sentence that "is" opened above.
  for (int attribute = kStrength; attribute <= kPerception; ++attribute) {
    const std::string word = AttributeWord(attribute, GetPCAttribute(attribute));
    // Adding an empty word would still add its leading blank and leave two blanks in the middle of
    // the sentence.
    if (!word.empty()) page.Sentence(word);
  }
  page.Sentence(Format("%s %s", pronoun.c_str(), DVSentence(GetPCDV()).c_str()));
  page.Sentence(Format("%s is %s", pronoun.c_str(), PVPhrase(GetPCPV())));
  page.LineBreakUnlessAtStart();
  page.Raw("\n");
  return page;
}

// ---- Showing a page -------------------------------------------------------------------------

void PrintTitle(const std::string& name, char glyph, int color) {
  ClearScreen();
  // Centres the title, with 24 columns set aside for what surrounds the name. On a width of 80 a
  // name of 10 letters starts at (80 - 24 - 10) / 2 = 23. The size is cast to int so that a very
  // long name gives a negative number, which becomes column 0, and not a huge unsigned one.
  MoveCursor(std::max(0, (MapWidth - 24 - static_cast<int>(name.size())) / 2), 0);
  // Colour codes are switched on just for the title, where the glyph takes the colour of the
  // being, and off again before the body is printed.
  SetColoredText(true);
  SetTextColor(kLightGray);
  PrintScreenText("<<<<<--- %s (%s%c%s) --->>>>>\n\n", name.c_str(), ColorCode(color).c_str(),
                  glyph, ColorCode(kLightGray).c_str());
  SetColoredText(false);
}

// Prints the body and the exit line, and waits for Z.
void FinishPage(const PageText& page) {
  // Each piece is passed as an argument and not as the format, so that a percent sign in a
  // description is printed as it stands.
  for (const std::string& piece : page.pieces()) PrintScreenText("%s", piece.c_str());
  PrintScreenText("\n[Z] - Exit");
  RefreshScreen();
  PromptUpperKeyIn("Z");
  // The event goes out after the key was pressed but before the game screen is drawn again over
  // the page.
  NotifyGameEvent(kMonsterMemoryPageClosedEvent);
  RedrawGameScreen();
}

bool NamesMatch(std::string_view name, const std::string& query) {
  // Upper and lower case are ignored. An empty name matches nothing, not even an empty query.
  return !name.empty() && LowercaseString(std::string(name)) == LowercaseString(query);
}

}  // namespace

// ---- Lifecycle and learning -----------------------------------------------------------------

void InitMonsterMemory() {
  // The table's own zero initialization is not enough: with minimums of 0 no observation could
  // ever be lower, and the pages would report them as real.
  for (MonsterMemory& memory : MonsterMemoryTable) memory = EmptyMemory();
}

// The table has static storage and its records stay in place, so there is nothing to release.
void FreeMonsterMemory() {}

int MonsterLearningChance(const Monster* monster) {
  // Learning weighs double. Perception 12, Learning 10 and level 6 give 12 + 2 * 25 + 3 = 65; a
  // Healer has 90, and a skill of 30 adds another 10. Level and skill are divided as integers. The
  // result is not clamped and may leave the range of 0 to 100.
  int chance = GetPCAttribute(kPerception) + 2 * (GetPCAttribute(kLearning) + 15) +
               Game.Vitals.level / 2;
  // Trolls learn less about anything smaller than large. The size is looked up by kind, so the
  // monster must not be null.
  if (Game.Identity.race == kTroll &&
      GetMonsterTypeSize(monster->type) < kMonsterSizeLarge) {
    chance -= 30;
  }
  if (Game.Identity.classIndex == kHealer) chance += 25;
  if (Game.Identity.gender == kFemale) chance += 5;
  return chance + GetPCSkill(kSkillFindWeakness) / 3;
}

// This is a roll and not a plain query: each call draws a random number and may offer the hint.
// Call it once for each thing to be learned.
bool LearnsAboutMonster(const Monster* monster) {
  if (Random(100) >= MonsterLearningChance(monster)) return false;
  // The hint is offered after a success and only on turns divisible by 20, so it does not come up
  // with every fact learned.
  if (Game.Vitals.turnCounter % kHintEveryTurns == 0) {
    OfferQuickHint(kMemoryHint, "access monster knowledge");
  }
  return true;
}

// Seeing a monster needs no roll and works for bosses too, unlike the other records. Gender and
// serial number are those of the monster seen last, and the page uses them for its pronouns and
// its description.
void RecordMonsterSeen(const Monster* monster) {
  MonsterMemory* memory = MemoryOf(monster);
  if (memory == nullptr) return;
  memory->known = 1;
  memory->gender = monster->gender;
  memory->serial = monster->serial;
  if (Game.Vitals.turnCounter % kHintEveryTurns == 0) {
    OfferQuickHint(kMemoryHint, "access monster knowledge");
  }
}

void RecordMonsterDV(const Monster* monster, int value) {
  if (MonsterMemory* m = LearningMemoryOf(monster)) {
    RecordNarrow(m->dvMinimum, m->dvMaximum, m->dvSum, m->dvCount, value, kNoShortMinimum);
  }
}

void RecordMonsterPV(const Monster* monster, int value) {
  if (MonsterMemory* m = LearningMemoryOf(monster)) {
    RecordNarrow(m->pvMinimum, m->pvMaximum, m->pvSum, m->pvCount, value, kNoShortMinimum);
  }
}

// The hit point fields are wide enough to take the value as it is, so it is not clamped as in
// RecordNarrow; only the sum is kept from going below 0 or wrapping.
void RecordMonsterHP(const Monster* monster, int value) {
  if (MonsterMemory* m = LearningMemoryOf(monster)) {
    m->hpMinimum = std::min(m->hpMinimum, value);
    m->hpMaximum = std::max(m->hpMaximum, value);
    AddSaturating(m->hpSum, value);
    AddSaturating(m->hpCount, 1);
  }
}

void RecordMonsterAttacks(const Monster* monster, int value) {
  if (MonsterMemory* m = LearningMemoryOf(monster)) {
    // The limit must match the field: the attack counts use 255 as their empty minimum, where the
    // other narrow fields use 50000.
    RecordNarrow(m->attacksMinimum, m->attacksMaximum, m->attacksSum, m->attacksCount, value,
                 kNoAttacksMinimum);
  }
}

void RecordMonsterDamage(const Monster* monster, int value) {
  if (MonsterMemory* m = LearningMemoryOf(monster)) {
    RecordNarrow(m->damageMinimum, m->damageMaximum, m->damageSum, m->damageCount, value,
                 kNoShortMinimum);
  }
}

void RecordMonsterSpeed(const Monster* monster, int value) {
  if (MonsterMemory* m = LearningMemoryOf(monster)) {
    RecordNarrow(m->speedMinimum, m->speedMaximum, m->speedSum, m->speedCount, value,
                 kNoShortMinimum);
  }
}

// Bits are only ever added here, so an ability once noticed stays on the page. The bit values are
// those that AddAbilitySentences tests. The three functions that follow do the same for their own
// fields.
void RecordMonsterAbility(const Monster* monster, uint32_t bits) {
  if (MonsterMemory* m = LearningMemoryOf(monster)) m->abilitiesSeen |= bits;
}

void RecordMonsterBehaviour(const Monster* monster, uint32_t bits) {
  if (MonsterMemory* m = LearningMemoryOf(monster)) m->behavioursSeen |= bits;
}

void RecordMonsterDefense(const Monster* monster, uint32_t bits) {
  if (MonsterMemory* m = LearningMemoryOf(monster)) m->defensesSeen |= bits;
}

void RecordMonsterSpell(const Monster* monster, uint32_t bits) {
  if (MonsterMemory* m = LearningMemoryOf(monster)) m->spellsSeen |= bits;
}

void ForgetMonsterDefense(const Monster* monster, uint32_t bits) {
  MonsterMemory* m = MemoryOf(monster);
  // The lookup does not go through LearningMemoryOf, so a boss's defences can be forgotten as
  // well. The PC must still succeed at the roll to notice that the defence is gone.
  if (m == nullptr || !LearnsAboutMonster(monster)) return;
  m->known = 1;
  m->defensesSeen &= ~bits;
}

void RecordMonsterKillExperience(const Monster* monster, int64_t experience) {
  if (MonsterMemory* m = LearningMemoryOf(monster)) {
    // The comparison subtracts from the limit because adding first could overflow. A negative
    // experience adds nothing to the sum, but the kill is still counted and so lowers the average.
    m->experienceSum = experience > std::numeric_limits<int64_t>::max() - m->experienceSum
                           ? std::numeric_limits<int64_t>::max()
                           : m->experienceSum + std::max<int64_t>(0, experience);
    AddSaturating(m->experienceCount, 1);
  }
}

bool IsMonsterKindKnown(int type) {
  // The range is checked first, so any number may be asked about. Only the value 1 means known;
  // another value read from a file does not.
  return type >= 0 && type < kMonsterKindCount && MonsterMemoryTable[type].known == 1;
}

// ---- Pages ----------------------------------------------------------------------------------

std::string MonsterMemoryPageText(const Monster* monster, int type) {
  return ComposeMonsterPage(monster, type).Joined();
}

std::string PCPageText() { return ComposePCPage().Joined(); }

void DescribeMonsterMemory(const Monster* monster, int type, int gender, int serial) {
  // Asking for the page of an unknown or impossible kind is an internal error; callers should ask
  // IsMonsterKindKnown beforehand.
  if (!IsMonsterKindKnown(type)) FatalError("Monster %d is still unknown.", type);
  MonsterMemory& memory = MonsterMemoryTable[type];
  // A gender of -1 means that no particular monster is meant, and the page keeps what was
  // remembered. Otherwise both values are stored before composing, since the page reads them from
  // the memory, and they stay there afterwards.
  if (gender != -1) {
    memory.gender = gender;
    memory.serial = serial;
  }
  PrintTitle(TitleName(type), static_cast<char>(GetMonsterTypeGlyph(type)),
             MonsterTypeColor(type));
  FinishPage(ComposeMonsterPage(monster, type));
}

void DescribeMonster(const Monster* monster) {
  // The monster must not be null, and its kind must already be known, as it is after
  // RecordMonsterSeen.
  DescribeMonsterMemory(monster, monster->type, monster->gender, monster->serial);
}

bool RecallNamedBeing(const std::string& query) {
  // The table is searched before the PC's own name, so a PC who bears the name of a listed being
  // gets that being's page; "me" still reaches the PC unless the table has such a name.
  for (const NamedBeing& being : NamedBeingTable) {
    if (!NamesMatch(being.name, query)) continue;
    PrintTitle(std::string(being.name), '@', kNamedBeingColor);
    PageText page;
    page.Raw(Format("%s\n\n", std::string(being.portrait).c_str()));
    FinishPage(page);
    return true;
  }
  // Nothing has been drawn yet when this returns false, so the caller can go on to try the query
  // as something else.
  if (!NamesMatch(Game.Identity.name, query) && !NamesMatch("me", query)) return false;
  PrintTitle(Game.Identity.name, '@', PlayerColor());
  FinishPage(ComposePCPage());
  return true;
}

// ---- Saving ---------------------------------------------------------------------------------

bool SaveAllMonsterMemoryChunk(ByteSink& file) {
  if (!WriteChunkHeader(kAllMemoryTag, 1, file) ||
      !WriteLittleEndian<int32_t>(file, kMonsterKindCount)) {
    return false;
  }
  for (const MonsterMemory& memory : MonsterMemoryTable) {
    if (!SaveMemoryChunk(file, memory)) return false;
  }
  return true;
}

bool LoadAllMonsterMemoryChunk(ByteSource& file, std::string* error) {
  int32_t count = 0;
  if (!ReadChunkHeaderOfVersion(kAllMemoryTag, 1, file, error)) return false;
  if (!ReadLittleEndian(file, count)) return RefuseChunk(error, "The file ends inside the monster memory.");
  // A file with more kinds than the table is refused as a whole, since the surplus would have
  // nowhere to go. A negative count gets the same refusal.
  if (count < 0 || count > kMonsterKindCount) {
    return RefuseChunk(error, Format("VARN %s provides only %d of %d requested monsters.",
                                     kShortVersionText, kMonsterKindCount, count));
  }
  // The table changes only once the whole chunk has been read.
  auto read = std::make_unique<MonsterMemory[]>(kMonsterKindCount);
  for (int kind = 0; kind < kMonsterKindCount; ++kind) {
    // Each record starts out empty, so kinds that the file lacks end up as never observed. With a
    // count of 3, kinds 0 to 2 are read and all from 3 on stay empty. A failed read returns at
    // once and discards the scratch table.
    read[kind] = EmptyMemory();
    if (kind < count && !LoadMemoryChunk(file, read[kind], error)) return false;
  }
  for (int kind = 0; kind < kMonsterKindCount; ++kind) MonsterMemoryTable[kind] = read[kind];
  return true;
}

}  // namespace varn
