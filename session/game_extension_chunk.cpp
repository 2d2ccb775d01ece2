/*
 * Writes and reads a chunk of named words of the game state, driven by one table that pairs each
 * name with its place in Game. Saving walks that table and then the words that the last load did
 * not recognise. Loading looks at the 8 bytes after the game state: its own tag leads to
 * ReadWords, any other to TakeWordsFromOldRows, and the bytes go back to the caller. Both paths
 * write straight into Game and need the PLYR rows loaded beforehand, since old words are moved out
 * of them. The unrecognised words live in unknown_words between a load and the next save, so
 * starting another game has to clear them.
 */
#include "session/game_extension_chunk.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "core/chunk_framing.h"
#include "core/text.h"
#include "session/game_state_chunk.h"
#include "state/game_state.h"
#include "town/quests.h"

namespace varn {

namespace {

// The array has a fifth byte, the ending zero, so the load compares just the first 4.
constexpr char kExtensionTag[] = "GEXT";

// Where a save from before the chunk kept a word: one of the 43 words of
// row 68 (the row held other words then), or the word of row 66.
constexpr int kNoOldPlace = -1;
// Both markers are negative, so neither can be mistaken for an index into the row.
// TakeWordsFromOldRows has to test for this one first: -2 also differs from kNoOldPlace and would
// otherwise be used as an index.
constexpr int kOldRow66 = -2;

// One word of the chunk: its name, the word in a game state, and where a
// save from before the chunk kept it. Its new-game value is the word in
// the game state's start value.
struct ExtensionWord {
  // Has to be 1 to kLongestExtensionName printable bytes without a space, and different from the
  // other names in the table; the loader refuses a chunk that breaks either rule.
  const char* name;
  // Gives a reference, so the same function serves the save, which reads the word, and the load,
  // which sets it.
  int32_t& (*word)(GameState&);
  // A second function is needed because the start value is const, and `word` takes a state it may
  // change.
  int32_t (*new_game_value)(const GameState&);
  // An index from 0 to 42 into the old row 68, or one of the two negative markers above.
  int old_place;
};

// The member pointers are template arguments, so the lambdas capture nothing and turn into plain
// function pointers. That is what lets the whole table be constexpr.
template <auto kPart, auto kWord>
constexpr ExtensionWord Word(const char* name, int old_place) {
  return {name, [](GameState& g) -> int32_t& { return (g.*kPart).*kWord; },
          [](const GameState& g) { return (g.*kPart).*kWord; }, old_place};
}

template <auto kWord>
constexpr ExtensionWord QuestWord(const char* name, int old_place) {
  return Word<&GameState::Quests, kWord>(name, old_place);
}

template <auto kWord>
constexpr ExtensionWord LevelChangeWord(const char* name, int old_place) {
  return Word<&GameState::LevelChanges, kWord>(name, old_place);
}

// For a word that stands directly in GameState, reached through one member pointer instead of two.
// It takes no old place: a word listed this way is never looked for in rows 66 and 68.
template <auto kWord>
constexpr ExtensionWord GameWord(const char* name) {
  return {name, [](GameState& g) -> int32_t& { return g.*kWord; },
          [](const GameState& g) { return g.*kWord; }, kNoOldPlace};
}

// The words of the chunk, in the order they are written. The names are
// the file's: a word keeps its name for good.
constexpr ExtensionWord kExtensionWords[] = {
    QuestWord<&QuestWords::WaterDragonMet>("WaterDragonMet", 0),
    QuestWord<&QuestWords::WallOfFlamesPassed>("WallOfFlamesPassed", 1),
    QuestWord<&QuestWords::DwarvenLeverPulled>("DwarvenLeverPulled", 2),
    QuestWord<&QuestWords::PyramidEntryAllowed>("PyramidEntryAllowed", 3),
    QuestWord<&QuestWords::AndraRewardGiven>("AndraRewardGiven", 4),
    QuestWord<&QuestWords::MadCarpenterMet>("MadCarpenterMet", 8),
    QuestWord<&QuestWords::BlackDruidMet>("BlackDruidMet", 9),
    QuestWord<&QuestWords::WaterDragonMetHostile>("WaterDragonMetHostile", 10),
    QuestWord<&QuestWords::CrimeLordAlerted>("CrimeLordAlerted", 11),
    QuestWord<&QuestWords::IceQueenCured>("IceQueenCured", 12),
    LevelChangeWord<&LevelChangeWords::PendingLandChanges>("PendingLandChanges", 13),
    LevelChangeWord<&LevelChangeWords::VolcanoCount>("VolcanoCount", 14),
    LevelChangeWord<&LevelChangeWords::JungleEntryX>("JungleEntryX", 15),
    LevelChangeWord<&LevelChangeWords::JungleEntryY>("JungleEntryY", 16),
    LevelChangeWord<&LevelChangeWords::InfiniteDepthSpecialVisited>("InfiniteDepthSpecialVisited",
                                                                    17),
    QuestWord<&QuestWords::ChampionRewardGiven>("ChampionRewardGiven", 18),
    LevelChangeWord<&LevelChangeWords::ChaosVoidActive>("ChaosVoidActive", 19),
    QuestWord<&QuestWords::AncientKnightLetPass>("AncientKnightLetPass", 20),
    // Word 21 was read as the unreal dungeon's attunement, which is row 70.
    // Word 26 held the chaos-source quest state, which has its own row.
    // Words 5 to 7, 22 to 25 and 40 have their slots of row 68 now.
    QuestWord<&QuestWords::GraveyardRevealPending>("GraveyardRevealPending", 27),
    QuestWord<&QuestWords::AncientStairwayState>("AncientStairwayState", 28),
    QuestWord<&QuestWords::AncientStairwayBlocked>("AncientStairwayBlocked", 29),
    QuestWord<&QuestWords::SinisterCaveState>("SinisterCaveState", 30),
    QuestWord<&QuestWords::DwarvenCastleRevealed>("DwarvenCastleRevealed", 31),
    QuestWord<&QuestWords::UnassumingCaveOpened>("UnassumingCaveOpened", 32),
    QuestWord<&QuestWords::VillageVisitorPending>("VillageVisitorPending", 33),
    QuestWord<&QuestWords::HiddenStairQuestState>("HiddenStairQuestState", 34),
    QuestWord<&QuestWords::BanditHideoutState>("BanditHideoutState", 35),
    QuestWord<&QuestWords::AntediluvianGladeState>("AntediluvianGladeState", 36),
    QuestWord<&QuestWords::ScintillatingCaveState>("ScintillatingCaveState", 37),
    QuestWord<&QuestWords::AntediluvianCaveState>("AntediluvianCaveState", 38),
    QuestWord<&QuestWords::UltimateQuestState>("UltimateQuestState", 39),
    QuestWord<&QuestWords::DragonRewardCountdown>("DragonRewardCountdown", 41),
    QuestWord<&QuestWords::PapyrusManifested>("PapyrusManifested", 42),
    LevelChangeWord<&LevelChangeWords::HerbGrowthInterval>("HerbGrowthInterval", kOldRow66),
    GameWord<&GameState::UnderwaterStairwayFound>("UnderwaterStairwayFound"),
    GameWord<&GameState::HiddenMechanismUses>("HiddenMechanismUses"),
    GameWord<&GameState::TargetMonsterSerial>("TargetMonsterSerial"),
    GameWord<&GameState::ReadingInProgress>("ReadingInProgress"),
    QuestWord<&QuestWords::ThieveryScore>("ThieveryScore", kNoOldPlace),
    QuestWord<&QuestWords::HealerMercyShown>("HealerMercyShown", kNoOldPlace),
    GameWord<&GameState::BookCastingFlag>("BookCastingFlag"),
    GameWord<&GameState::PriestRevengeDoneFlag>("PriestRevengeDoneFlag"),
    QuestWord<&QuestWords::DwarvenGladiatorGiftGiven>("DwarvenGladiatorGiftGiven", kNoOldPlace),
    GameWord<&GameState::NoteOwnTeleport>("NoteOwnTeleport"),
    GameWord<&GameState::UselessPotionRewarded>("UselessPotionRewarded"),
    GameWord<&GameState::HiddenCampsiteState>("HiddenCampsiteState"),
    GameWord<&GameState::QuicklingBardPlaced>("QuicklingBardPlaced"),
    GameWord<&GameState::SurrenderCount>("SurrenderCount"),
    GameWord<&GameState::CatLordGiftGiven>("CatLordGiftGiven"),
    GameWord<&GameState::InnRumourIndex>("InnRumourIndex"),
    QuestWord<&QuestWords::HealerHealingsLeft>("HealerHealingsLeft", kNoOldPlace),
    GameWord<&GameState::SacrificeWarningGiven>("SacrificeWarningGiven"),
    GameWord<&GameState::HerbsSacrificed>("HerbsSacrificed"),
    GameWord<&GameState::ShopkeeperNameSeed>("ShopkeeperNameSeed"),
    GameWord<&GameState::GuaranteedShopPlaced>("GuaranteedShopPlaced"),
    GameWord<&GameState::ElderPriceFavour>("ElderPriceFavour"),
    GameWord<&GameState::GuildOwedPCMoney>("GuildOwedPCMoney"),
    QuestWord<&QuestWords::AskedAboutDurek>("AskedAboutDurek", kNoOldPlace),
    QuestWord<&QuestWords::SilentMonkQuestState>("SilentMonkQuestState", kNoOldPlace),
    QuestWord<&QuestWords::BountyCollected>("BountyCollected", kNoOldPlace),
    QuestWord<&QuestWords::FirstMonsterTalkedTo>("FirstMonsterTalkedTo", kNoOldPlace),
    QuestWord<&QuestWords::FirstSlayingDone>("FirstSlayingDone", kNoOldPlace),
    QuestWord<&QuestWords::SwordQuestState>("SwordQuestState", kNoOldPlace),
    QuestWord<&QuestWords::BlindMinstrelQuestDone>("BlindMinstrelQuestDone", kNoOldPlace),
    QuestWord<&QuestWords::InfiniteDungeonFinished>("InfiniteDungeonFinished", kNoOldPlace),
    QuestWord<&QuestWords::InfiniteDungeonFailed>("InfiniteDungeonFailed", kNoOldPlace),
    QuestWord<&QuestWords::OrderParagonState>("OrderParagonState", kNoOldPlace),
    QuestWord<&QuestWords::CatLordGraceLost>("CatLordGraceLost", kNoOldPlace),
    QuestWord<&QuestWords::DwarvenEmperorState>("DwarvenEmperorState", kNoOldPlace),
    QuestWord<&QuestWords::LoversReunited>("LoversReunited", kNoOldPlace),
    QuestWord<&QuestWords::SkullOverVillageShop>("SkullOverVillageShop", kNoOldPlace),
    GameWord<&GameState::RaiderLordHeadDisplayed>("RaiderLordHeadDisplayed"),
    GameWord<&GameState::SeedsGivenToFarmers>("SeedsGivenToFarmers"),
    GameWord<&GameState::KhelavasterDeparted>("KhelavasterDeparted"),
    GameWord<&GameState::KhelavasterHealed>("KhelavasterHealed"),
    GameWord<&GameState::DurekItemsReturned>("DurekItemsReturned"),
    GameWord<&GameState::LibrarianTomeState>("LibrarianTomeState"),
    GameWord<&GameState::PCDeedsFlags>("PCDeedsFlags"),
    QuestWord<&QuestWords::WaterDragonCaveFound>("WaterDragonCaveFound", kNoOldPlace),
    QuestWord<&QuestWords::WaterDragonMotherKilled>("WaterDragonMotherKilled", kNoOldPlace),
    QuestWord<&QuestWords::BabyDragonSentHome>("BabyDragonSentHome", kNoOldPlace),
    QuestWord<&QuestWords::FoolTalkCount>("FoolTalkCount", kNoOldPlace),
    GameWord<&GameState::FelineSongHeard>("FelineSongHeard"),
    GameWord<&GameState::LastConfessionTurn>("LastConfessionTurn"),
    GameWord<&GameState::GuardianLetPass>("GuardianLetPass"),
    QuestWord<&QuestWords::DrunkenDwarfHintStep>("DrunkenDwarfHintStep", kNoOldPlace),
    QuestWord<&QuestWords::DrunkenDwarfLevel>("DrunkenDwarfLevel", kNoOldPlace),
    QuestWord<&QuestWords::HeartCorrupted>("HeartCorrupted", kNoOldPlace),
    QuestWord<&QuestWords::HeartDamageRepaired>("HeartDamageRepaired", kNoOldPlace),
    QuestWord<&QuestWords::HeartPowerInvoked>("HeartPowerInvoked", kNoOldPlace),
};

// Row 68's word that held the chaos-source quest state in saves from
// before the chunk.
constexpr int kOldChaosSourceWord = 26;

// The hidden mechanism's count was once kept under this name as well; a
// save that has it holds the true count there.
constexpr char kOldMechanismCountName[] = "ElementalLocksOpened";

// The names of the last loaded save that this build does not know, with
// their values, in the order the save had them.
std::vector<std::pair<std::string, int64_t>> unknown_words;

// Compares the text, not the pointers. The result points into kExtensionWords itself, and
// ReadWords relies on that to work out the entry's index.
const ExtensionWord* FindWord(const std::string& name) {
  for (const ExtensionWord& entry : kExtensionWords) {
    if (name == entry.name) return &entry;
  }
  return nullptr;
}

// The slot of row 68 whose word a save once kept under this name; -1 none.
int FindRow68Slot(const std::string& name) {
  const std::span<const QuestNPCArenaSlot> slots = QuestNPCArenaSlots();
  for (size_t k = 0; k < slots.size(); ++k) {
    if (name == slots[k].name) return static_cast<int>(k);
  }
  return -1;
}

// Accepts 0x21 to 0x7e: a space, a control character, 0x7f and any byte from 0x80 up fail.
bool IsNameByte(unsigned char c) { return c > ' ' && c < 0x7f; }

// The length is not checked here, so the name must already be within kLongestExtensionName; names
// kept from a load have passed that test. "VolcanoCount" goes out as the byte 12 and then its 12
// letters, with no ending zero.
bool WriteName(ByteSink& file, const std::string& name) {
  const auto length = static_cast<uint8_t>(name.size());
  return WriteLittleEndian(file, length) && file.WriteBytes(name.data(), name.size());
}

// A save from before the chunk: its words stood in rows 66 and 68, which
// get back what they hold in a game of today: row 66 its value from the
// character's creation, row 68 the quest, NPC and arena words of its own,
// of which those saves had only some, in other slots.
void TakeWordsFromOldRows() {
  // Held by value, so the writes to Game below cannot change old words that are still to be read.
  const std::array<int32_t, kQuestNPCArenaWords> old_row68 = QuestNPCArenaRowAsRead();
  const GameState& start = NewGameState();
  for (const ExtensionWord& entry : kExtensionWords) {
    int32_t& word = entry.word(Game);
    if (entry.old_place == kOldRow66) {
      // The word has to be taken before the row is reset, or it would receive the creation value.
      // For the same reason just one entry can use kOldRow66: a second would find the row already
      // reset.
      word = Game.StatueCodeWord;
      Game.StatueCodeWord = kStatueCodeWordAtCreation;
    } else if (entry.old_place != kNoOldPlace) {
      // VolcanoCount, for example, comes from old_row68[14]. An entry with kNoOldPlace is left
      // alone and keeps what Game already holds.
      word = old_row68[static_cast<size_t>(entry.old_place)];
    }
  }
  for (const QuestNPCArenaSlot& slot : QuestNPCArenaSlots()) {
    // A negative old_slot means that the old row had no such word, so each slot ends with either
    // its old value or its new-game one.
    Quests().*slot.word = slot.old_slot >= 0 ? old_row68[static_cast<size_t>(slot.old_slot)]
                                             : start.Quests.*slot.word;
  }
  // Nothing set the old place of the chaos-source quest state; its own row
  // holds what the game set.
  if (old_row68[kOldChaosSourceWord] != 0) {
    // Only a nonzero old word replaces the state already loaded, and it is narrowed to 16 bits.
    Quests().ChaosSourceQuestState = static_cast<int16_t>(old_row68[kOldChaosSourceWord]);
  }
}

bool Refuse(std::string* error, const std::string& reason) { return RefuseChunk(error, reason); }

// Known words go into Game as they are read; defaults and the merged mechanism count follow once
// the whole chunk has been read, as the words may come in any order. A refusal part way leaves
// Game partly filled and unknown_words as it was.
bool ReadWords(ByteSource& file, std::string* error) {
  int32_t count = 0;
  if (!ReadLittleEndian(file, count))
    return Refuse(error, "The file ends inside the extension words.");
  // Without this test a negative count would skip the loop and pass for an empty chunk. A count of
  // 0 is valid and gives each word of the table its new-game value.
  if (count < 0 || count > kMostExtensionWords) {
    return Refuse(error, Format("Found %d extension words; a save holds 0 to %d.", count,
                                kMostExtensionWords));
  }
  const GameState& start = NewGameState();
  const std::span<const QuestNPCArenaSlot> slots = QuestNPCArenaSlots();
  // Runs parallel to kExtensionWords, as slot_given does to the slots; a false left after the loop
  // marks a word that the save lacked.
  std::vector<bool> given(std::size(kExtensionWords), false);
  std::vector<bool> slot_given(slots.size(), false);
  bool row68_by_name = false;
  std::optional<int32_t> old_mechanism_count;
  // Holds unknown names too, so a repeated one is refused here and cannot be written back twice.
  std::set<std::string> names;
  std::vector<std::pair<std::string, int64_t>> unknown;
  for (int32_t k = 0; k < count; ++k) {
    uint8_t length = 0;
    if (!ReadLittleEndian(file, length))
      return Refuse(error, "The file ends inside the extension words.");
    if (length == 0 || length > kLongestExtensionName) {
      return Refuse(error, Format("Found an extension word name of %d bytes (1 to %d allowed).",
                                  length, kLongestExtensionName));
    }
    // Sized before the read, so the bytes land directly in the string; the length test above
    // guarantees at least one.
    std::string name(length, '\0');
    int64_t value = 0;
    if (!file.ReadBytes(name.data(), name.size()) || !ReadLittleEndian(file, value)) {
      return Refuse(error, "The file ends inside the extension words.");
    }
    if (!std::all_of(name.begin(), name.end(),
                     [](char c) { return IsNameByte(static_cast<unsigned char>(c)); })) {
      return Refuse(error, "Found an extension word name that is not printable.");
    }
    if (!names.insert(name).second) {
      return Refuse(error, Format("Found the extension word '%s' twice.", name.c_str()));
    }
    const ExtensionWord* entry = FindWord(name);
    // The table is asked first, so a name found there never reaches a row 68 slot.
    const int slot = entry == nullptr ? FindRow68Slot(name) : -1;
    const bool known = entry != nullptr || slot >= 0 || name == kOldMechanismCountName;
    if (!known) {
      // Kept before the range test below, with all 64 bits: the width of an unknown word cannot be
      // judged here.
      unknown.emplace_back(std::move(name), value);
      continue;
    }
    // The file holds 64 bits and the game 32. A value of 3000000000 for VolcanoCount is refused
    // instead of being cut, while 2147483647 still fits.
    if (value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<int32_t>::max()) {
      return Refuse(error, Format("The extension word '%s' holds %lld, more than it can.",
                                  name.c_str(), static_cast<long long>(value)));
    }
    const auto word = static_cast<int32_t>(value);
    if (entry != nullptr) {
      entry->word(Game) = word;
      // The distance from the table's start is the index: VolcanoCount gives 11, its position in
      // the table, not its old place 14.
      given[static_cast<size_t>(entry - kExtensionWords)] = true;
    } else if (slot >= 0) {
      Quests().*slots[static_cast<size_t>(slot)].word = word;
      slot_given[static_cast<size_t>(slot)] = true;
      // One such name is enough to show that the save kept these words here, which makes the slots
      // not named count as missing.
      row68_by_name = true;
    } else {
      // Set aside for now: HiddenMechanismUses may come later in the chunk and would overwrite it.
      old_mechanism_count = word;
    }
  }
  for (size_t k = 0; k < std::size(kExtensionWords); ++k) {
    if (!given[k]) kExtensionWords[k].word(Game) = kExtensionWords[k].new_game_value(start);
  }
  // A save that kept the words of row 68 by name left that row empty: a
  // word it lacks starts as in a new game.
  if (row68_by_name) {
    // When no slot was named this is skipped, and the slots keep what Game already holds from the
    // rows read earlier.
    for (size_t k = 0; k < slots.size(); ++k) {
      if (!slot_given[k]) Quests().*slots[k].word = start.Quests.*slots[k].word;
    }
  }
  if (old_mechanism_count.has_value()) {
    // Has to follow the filling of missing words, which would otherwise overwrite the result. With
    // 3 under the present name and 7 under the older one, the count becomes 7.
    Game.HiddenMechanismUses = std::max(Game.HiddenMechanismUses, *old_mechanism_count);
  }
  // Done last, when nothing can be refused any more. It replaces the whole list, so a chunk
  // without unknown names also drops those of an earlier load.
  unknown_words = std::move(unknown);
  return true;
}

}  // namespace

// Stops at the first failed write and returns false, with part of the chunk possibly already in
// the sink.
bool SaveGameExtensionChunk(ByteSink& file) {
  // Must match the entries written below exactly: the loader reads this many and takes the next
  // byte as the start of the following chunk.
  const auto count = static_cast<int32_t>(std::size(kExtensionWords) + unknown_words.size());
  if (!WriteChunkHeader(kExtensionTag, kExtensionChunkVersion, file) ||
      !WriteLittleEndian(file, count)) {
    return false;
  }
  for (const ExtensionWord& entry : kExtensionWords) {
    // Widened with its sign, so -1 is read back as -1.
    if (!WriteName(file, entry.name) || !WriteLittleEndian(file, int64_t{entry.word(Game)}))
      return false;
  }
  for (const auto& [name, value] : unknown_words) {
    if (!WriteName(file, name) || !WriteLittleEndian(file, value)) return false;
  }
  return true;
}

// After a success, an empty `next_header` means that the chunk was read and the next header is
// still in the file. A filled one means that the caller must go on from those 8 bytes, which are
// already consumed.
bool LoadGameExtensionChunk(ByteSource& file, std::string& next_header, std::string* error) {
  next_header.clear();
  char header[kChunkHeaderSize];
  // A file that stops here is refused even if it is an old save, since some chunk has to follow
  // the game state.
  if (!file.ReadBytes(header, sizeof header)) {
    return Refuse(error, "The file ends after the game state.");
  }
  // Only the tag decides, so a chunk with this tag and another version is refused further down and
  // not taken for an old save.
  if (std::memcmp(header, kExtensionTag, 4) != 0) {
    // The length is given because the header can contain zero bytes, at which a plain string
    // assignment would stop.
    next_header.assign(header, sizeof header);
    // An old save has no unknown words, and those of a game loaded earlier must not get into its
    // next save.
    unknown_words.clear();
    TakeWordsFromOldRows();
    return true;
  }
  int32_t version = 0;
  for (int k = 3; k >= 0; --k) {
    // The lowest byte comes first in the file, so the loop starts from the last: 01 00 00 00 gives
    // 1. The shift is done unsigned to keep clear of signed overflow, and the cast to unsigned
    // char stops a byte from 0x80 up from spreading its sign over the higher bits.
    version = static_cast<int32_t>(static_cast<uint32_t>(version) << 8 |
                                   static_cast<unsigned char>(header[4 + k]));
  }
  if (version != kExtensionChunkVersion) {
    return Refuse(error, InvalidChunkVersionMessage(kExtensionTag, version));
  }
  return ReadWords(file, error);
}

// Needed where a game begins without a load; otherwise its first save would carry the words of the
// game loaded before.
void ForgetUnknownExtensionWords() { unknown_words.clear(); }

}  // namespace varn
