/*
 * Writes and reads three kinds of chunk: a single item, the item piles of a level, and the
 * game-wide knowledge of item kinds. The level chunk holds a series of item chunks, so both go
 * through SaveItemChunk and LoadItemChunk. One template fixes the order of the fields every item
 * version has in common, for writing and reading alike. Loaders check what they read and report
 * the reason through the error text. The item and global loaders change their target only after
 * all checks have passed, while the level loader places items as it goes.
 */
#include "items/item_chunks.h"

#include <cstring>
#include <vector>

#include "core/terminal.h"
#include "core/text.h"
#include "core/version.h"
#include "data/item_kinds.h"
#include "items/item_affixes.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "magic/spells.h"
#include "monsters/monster_definition.h"
#include "state/game_state.h"
#include "core/chunk_framing.h"

namespace varn {

namespace {

constexpr const char* kItemTag = "ITEM";
constexpr const char* kLevelItemsTag = "LITS";
constexpr const char* kGlobalItemsTag = "GITD";
constexpr int32_t kLevelItemsVersion = 1;
constexpr int32_t kGlobalItemsVersion = 1;
// A long game makes a few hundred thousand items. A serial counter beyond
// this is damage, and it would leave too little room before the 32-bit
// serials of the items still to come run out.
constexpr int32_t kMostItemSerial = 1 << 30;

// Returns false so that callers can report and leave in one statement. The error pointer may be
// null when nobody wants the text.
bool Refuse(std::string* error, const std::string& reason) {
  if (error != nullptr) *error = reason;
  return false;
}

// Moves fields in order and remembers whether every transfer succeeded.
class FieldWriter {
 public:
  explicit FieldWriter(ByteSink& sink) : sink_(sink) {}
  // Once a transfer has failed, the && keeps the later ones from touching the sink, so callers can
  // write a whole run of fields and test ok() once at the end.
  void Put32(int32_t value) { ok_ = ok_ && WriteLittleEndian32(sink_, value); }
  void Put32(uint32_t value) { ok_ = ok_ && WriteLittleEndian32(sink_, value); }
  void Put64(int64_t value) { ok_ = ok_ && WriteLittleEndian64(sink_, value); }
  void PutBytes(const void* data, size_t count) { ok_ = ok_ && sink_.WriteBytes(data, count); }
  bool ok() const { return ok_; }

 private:
  ByteSink& sink_;
  bool ok_ = true;
};

// The reading twin of FieldWriter. After a failure the remaining variables keep their old values,
// so nothing read may be relied on until ok() has been checked.
class FieldReader {
 public:
  explicit FieldReader(ByteSource& source) : source_(source) {}
  void Get32(int32_t& value) { ok_ = ok_ && ReadLittleEndian32(source_, value); }
  void Get32(uint32_t& value) { ok_ = ok_ && ReadLittleEndian32(source_, value); }
  void Get64(int64_t& value) { ok_ = ok_ && ReadLittleEndian64(source_, value); }
  void GetBytes(void* data, size_t count) { ok_ = ok_ && source_.ReadBytes(data, count); }
  bool ok() const { return ok_; }

 private:
  ByteSource& source_;
  bool ok_ = true;
};

// Fields 1 to 34, the layout every version shares.
template <typename Transfer>
void TransferCommonFields(Transfer& t, Item& item) {
  // Picks the transfer by field width, so a field whose type changes between 32 and 64 bits also
  // changes the file layout. The order of the calls below is the file format itself and must not
  // be rearranged.
  auto both = [&t](auto& field) {
    if constexpr (sizeof(field) == 8) {
      t.Move64(field);
    } else {
      t.Move32(field);
    }
  };
  both(item.id);
  both(item.known);
  both(item.status_known);
  both(item.known_to_rot);
  both(item.cooked);
  both(item.value_checked);
  both(item.value_known);
  both(item.status);
  // The whole buffer is moved, including the bytes after the end of the text, so its size is part
  // of the format too.
  t.MoveBytes(item.christened_name, sizeof item.christened_name);
  t.MoveBytes(item.note, sizeof item.note);
  for (int32_t* field : {&item.prefix, &item.suffix, &item.pv_mod, &item.dv_mod, &item.me_attack_mod,
                         &item.me_damage_mod, &item.memin_damage, &item.memax_damage, &item.mi_attack_mod,
                         &item.mi_damage_mod, &item.mimin_damage, &item.mimax_damage, &item.charges,
                         &item.special, &item.special2}) {
    t.Move32(*field);
  }
  both(item.pieces);
  for (int32_t* field : {&item.rusty, &item.broken, &item.unpaid, &item.lit, &item.is_poisoned, &item.time_stamp}) {
    t.Move32(*field);
  }
  both(item.flags);
  both(item.uid);
}

// Offers the same calls as ReadTransfer, which lets TransferCommonFields serve both directions.
// The references are not const because the reading side has to store through them.
struct WriteTransfer {
  FieldWriter& writer;
  void Move32(int32_t& value) { writer.Put32(value); }
  void Move32(uint32_t& value) { writer.Put32(value); }
  void Move64(int64_t& value) { writer.Put64(value); }
  void MoveBytes(char* data, size_t count) { writer.PutBytes(data, count); }
};

struct ReadTransfer {
  FieldReader& reader;
  void Move32(int32_t& value) { reader.Get32(value); }
  void Move32(uint32_t& value) { reader.Get32(value); }
  void Move64(int64_t& value) { reader.Get64(value); }
  void MoveBytes(char* data, size_t count) { reader.GetBytes(data, count); }
};

// Looks no further than the field itself, so a text that fills its buffer without a zero byte is
// detected without reading past the end.
bool IsTerminated(const char* field, size_t size) { return std::memchr(field, '\0', size) != nullptr; }

}  // namespace

// An empty result means the item is acceptable. The kind is checked first, as the later tests
// depend on it.
std::string ItemProblem(const Item& item) {
  if (!IsValidItemType(item.id)) return Format("an item of unknown kind %d", item.id);
  // -1 stands for no affix and is allowed; with 63 prefixes, 62 is the last accepted number.
  if (item.prefix < -1 || item.prefix >= kPrefixCount) return Format("an unknown prefix %d", item.prefix);
  if (item.suffix < -1 || item.suffix >= kSuffixCount) return Format("an unknown suffix %d", item.suffix);
  if (item.memin_damage < 1 || item.mimin_damage < 1) return "damage dice without a count";
  if (item.pieces < 1) return "a stack without pieces";
  // The texts come in as raw bytes, so nothing else ensures that they end. Without a zero byte,
  // ordinary string code would run on past the buffer.
  if (!IsTerminated(item.christened_name, sizeof item.christened_name) ||
      !IsTerminated(item.note, sizeof item.note)) {
    return "an item text without its end";
  }
  // The monster of a corpse, statue or figurine and the spell of a book are
  // looked up by number.
  const bool shows_monster = item.id == kCorpse || item.id == kStatue || item.id == kFigurineOfWondrousPower;
  // For other kinds special holds something else, such as a torch's fuel, so it is not checked for
  // them.
  if (shows_monster && !IsValidMonsterType(item.special)) return Format("an unknown monster kind %d", item.special);
  if (item.id == kSpellbook && (item.special < 0 || item.special >= kSpellCount)) {
    return Format("an unknown spell %d", item.special);
  }
  return {};
}

namespace {

// Items are saved only for the rows above the last five of MapHeight; saving and loading must use
// the same limit.
int MapRowsOfItems() { return MapHeight - 5; }

}  // namespace

// ---- ITEM ---------------------------------------------------------------------------

bool SaveItemChunk(ByteSink& sink, const Item& item) {
  FieldWriter writer(sink);
  if (!WriteChunkHeader(kItemTag, kItemChunkVersion, sink)) return false;
  // The shared transfer takes fields it could modify, so a copy stands in for the const item.
  Item copy = item;
  WriteTransfer transfer{writer};
  TransferCommonFields(transfer, copy);
  // The fields after the common ones stand in the order in which versions gained them: the first
  // two with version 2, the end turn with 3, both start fields with 4 and the experience with 5.
  // LoadItemChunk relies on this order.
  writer.Put64(copy.recharge_end_time);
  writer.Put64(copy.active_until);
  writer.Put32(copy.recharge_end_turn);
  writer.Put64(copy.recharge_start_time);
  writer.Put32(copy.recharge_start_turn);
  writer.Put64(copy.weapon_experience);
  return writer.ok();
}

bool LoadItemChunk(ByteSource& source, Item& item, std::string* error) {
  int32_t version = 0;
  if (!ReadChunkHeader(kItemTag, &version, source, error)) return false;
  if (version < 1 || version > kItemChunkVersion) return Refuse(error, InvalidChunkVersionMessage(kItemTag, version));
  // Reading goes into a copy, so a failure leaves the caller's item as it was. Fields the chunk
  // does not hold keep the values the caller's item had.
  Item read = item;
  FieldReader reader(source);
  ReadTransfer transfer{reader};
  TransferCommonFields(transfer, read);
  const int64_t now = Game.CurrentPointInTime;
  const int32_t turn = Game.Vitals.turnCounter;
  // Version 1 knew neither recharging nor activation; -1 marks both as not set.
  if (version == 1) {
    read.recharge_end_time = -1;
    read.active_until = -1;
    read.recharge_end_turn = -1;
  } else {
    reader.Get64(read.recharge_end_time);
    reader.Get64(read.active_until);
    if (version == 2) {
      if (read.recharge_end_time != -1) {
        // Version 2 stored only the end time, so the end turn is worked out from the time left. At
        // time 50,000 and turn 40, an end time of 80,000 leaves 30 turns and gives turn 70.
        read.recharge_end_turn = static_cast<int32_t>(turn + (read.recharge_end_time - now) / 1000);
      }
    } else {
      reader.Get32(read.recharge_end_turn);
    }
  }
  // Up to version 3 no start was stored. A pending recharge is treated as starting at the moment
  // of loading; an item without one gets -1, so that start and end agree.
  if (version <= 3) {
    read.recharge_start_turn = read.recharge_end_turn == -1 ? -1 : turn;
    read.recharge_start_time = read.recharge_end_time == -1 ? -1 : now;
  } else {
    reader.Get64(read.recharge_start_time);
    reader.Get32(read.recharge_start_turn);
  }
  if (version <= 4) {
    read.weapon_experience = 0;
  } else {
    reader.Get64(read.weapon_experience);
  }
  // Tested only now because a failed read merely leaves values unset, and the results derived from
  // them are thrown away here.
  if (!reader.ok()) return Refuse(error, "The file ends inside an item.");
  const std::string problem = ItemProblem(read);
  if (!problem.empty()) return Refuse(error, "The file holds " + problem + ".");
  // The only place where the caller's item changes, after both the read and the checks have
  // succeeded.
  item = read;
  return true;
}

// Direction 0 saves and any other value loads. The item must not be null in either case, and error
// is used only when loading.
bool SerializeItemChunk(int direction, Item* item, ByteStream& file, std::string* error) {
  return direction == 0 ? SaveItemChunk(file, *item) : LoadItemChunk(file, *item, error);
}

// ---- LITS ---------------------------------------------------------------------------

bool SaveLevelItemsChunk(ByteSink& sink) {
  FieldWriter writer(sink);
  if (!WriteChunkHeader(kLevelItemsTag, kLevelItemsVersion, sink)) return false;
  // The number of piles stands before the piles themselves, so the map is walked once to count and
  // once to write.
  int32_t piles = 0;
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRowsOfItems(); ++y) {
      if (HasItemsAt(x, y)) ++piles;
    }
  }
  writer.Put32(piles);
  for (int x = 0; x < MapWidth && writer.ok(); ++x) {
    for (int y = 0; y < MapRowsOfItems() && writer.ok(); ++y) {
      ItemListNode* head = HasItemsAt(x, y) ? GetItemListAt(x, y) : nullptr;
      if (head == nullptr || head->next == nullptr) continue;
      // Each pile starts with its number of entries, followed by x and y as one byte each, and
      // then one item chunk for each entry.
      writer.Put32(static_cast<int32_t>(CountListEntries(head)));
      const uint8_t place[2] = {static_cast<uint8_t>(x), static_cast<uint8_t>(y)};
      writer.PutBytes(place, sizeof place);
      for (ItemListNode* node = head->next; node != nullptr && writer.ok(); node = node->next) {
        // The item chunk goes to the sink through a writer of its own, so this writer would not
        // notice its failure; hence the separate test.
        if (!SaveItemChunk(sink, *node->item)) return false;
      }
    }
  }
  return writer.ok();
}

bool LoadLevelItemsChunk(ByteSource& source, std::string* error) {
  int32_t version = 0;
  if (!ReadChunkHeader(kLevelItemsTag, &version, source, error)) return false;
  if (version != kLevelItemsVersion) return Refuse(error, InvalidChunkVersionMessage(kLevelItemsTag, version));
  int32_t piles = 0;
  if (!ReadLittleEndian32(source, piles)) return Refuse(error, "The file ends inside the level's items.");
  // There can be at most one pile for each square, which bounds the loop below before a damaged
  // count can drive it.
  if (piles < 0 || piles > MapWidth * MapRowsOfItems()) {
    return Refuse(error, Format("The level's items lie on %d squares of a map of %d.", piles,
                                MapWidth * MapRowsOfItems()));
  }
  for (int32_t pile = 0; pile < piles; ++pile) {
    int32_t entries = 0;
    uint8_t place[2] = {0, 0};
    if (!ReadLittleEndian32(source, entries) || !source.ReadBytes(place, sizeof place)) {
      return Refuse(error, "The file ends inside the level's items.");
    }
    const int x = place[0];
    const int y = place[1];
    // Empty lists are skipped when saving, so a pile without entries cannot come from
    // SaveLevelItemsChunk.
    if (entries < 1) return Refuse(error, Format("An item pile at (%d, %d) has %d entries.", x, y, entries));
    // The coordinates were read as unsigned bytes and cannot be negative, so only the upper limits
    // need a test. This must come before the square's list is touched.
    if (x >= MapWidth || y >= MapRowsOfItems()) {
      return Refuse(error, Format("An item pile lies off the map at (%d, %d).", x, y));
    }
    for (int32_t entry = 0; entry < entries; ++entry) {
      std::unique_ptr<Item> item = NewItem();
      // Entries already added stay on the map when a later one fails, so after a false result the
      // level may be partly filled.
      if (!LoadItemChunk(source, *item, error)) return false;
      // Knowledge gained since the level was left reaches its items now.
      const bool known_now = item->id == kSpellbook ? IsSpellbookIdentified(item->special)
                                                        : IsItemTypeKnown(item->id);
      // Knowledge is only ever added: an item saved as known stays known even if its kind is not.
      // Spellbooks are asked about by their spell, since all of them share one kind.
      if (known_now) item->known = 1;
      AddItemToSquareList(x, y, std::move(item));
    }
  }
  return true;
}

// ---- GITD ---------------------------------------------------------------------------

bool SaveGlobalItemChunk(ByteSink& sink) {
  FieldWriter writer(sink);
  if (!WriteChunkHeader(kGlobalItemsTag, kGlobalItemsVersion, sink)) return false;
  writer.Put32(GetItemUidCounter());
  // The number of kinds is stored so that a later load can tell how many records follow when the
  // item table has grown.
  writer.Put32(int32_t{kItemKindCount});
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    writer.Put32(int32_t{IsItemTypeKnown(kind) ? 1 : 0});
    writer.Put32(int32_t{WasItemTypeIdentified(kind) ? 1 : 0});
    writer.Put32(static_cast<int32_t>(FrequencyOfType(kind)));
  }
  // Creation counts and appearances follow as two separate runs after the records of three values,
  // and the loader has to read them in the same three passes.
  for (int kind = 0; kind < kItemKindCount; ++kind) writer.Put32(static_cast<int32_t>(ItemTypeCreationCount(kind)));
  for (int kind = 0; kind < kItemKindCount; ++kind) writer.Put32(static_cast<int32_t>(AppearanceOfType(kind)));
  writer.Put32(static_cast<int32_t>(ArtifactFrequencyTotal()));
  return writer.ok();
}

bool LoadGlobalItemChunk(ByteSource& source, std::string* error) {
  int32_t version = 0;
  if (!ReadChunkHeader(kGlobalItemsTag, &version, source, error)) return false;
  if (version != kGlobalItemsVersion) return Refuse(error, InvalidChunkVersionMessage(kGlobalItemsTag, version));
  FieldReader reader(source);
  int32_t uid_counter = 0;
  int32_t kinds = 0;
  reader.Get32(uid_counter);
  reader.Get32(kinds);
  if (!reader.ok()) return Refuse(error, "The file ends inside the item knowledge.");
  // The counter starts at -1, before the first item of a game.
  if (uid_counter < -1 || uid_counter > kMostItemSerial) {
    return Refuse(error, Format("The item serial counter stands at %d, where no game can bring it.",
                                uid_counter));
  }
  // More kinds than the program has cannot be placed, so they are refused. Fewer are accepted and
  // filled up further down.
  if (kinds > kItemKindCount) {
    return Refuse(error, Format("VARN %s provides only %d of the %d requested items.",
                                kShortVersionText, kItemKindCount, kinds));
  }
  if (kinds < 0) return Refuse(error, Format("The file holds knowledge of %d item kinds.", kinds));
  struct KindRecord {
    int32_t known = 0;
    int32_t identified = 0;
    int32_t frequency = 0;
    int32_t created = 0;
    int32_t appearance = 0;
  };
  // Both limits on kinds have been checked by now, so the size can be neither negative nor larger
  // than the item table.
  std::vector<KindRecord> records(static_cast<size_t>(kinds));
  for (KindRecord& record : records) {
    reader.Get32(record.known);
    reader.Get32(record.identified);
    reader.Get32(record.frequency);
  }
  for (KindRecord& record : records) reader.Get32(record.created);
  for (KindRecord& record : records) reader.Get32(record.appearance);
  int32_t artifact_total = 0;
  // Read to consume the field and to notice a file that ends early; the value itself is not used.
  reader.Get32(artifact_total);
  if (!reader.ok()) return Refuse(error, "The file ends inside the item knowledge.");
  for (int kind = 0; kind < kinds; ++kind) {
    const KindRecord& record = records[kind];
    if (record.frequency < 0 || record.created < 0) {
      return Refuse(error, Format("The item kind %d has a negative weight or count.", kind));
    }
    if (record.frequency > kMostItemFrequency) {
      return Refuse(error, Format("The item kind %d has a weight of %d; at most %d is possible.", kind,
                                  record.frequency, kMostItemFrequency));
    }
    // An appearance is itself the number of an item kind, so it has to pass the same test as a
    // kind.
    if (!IsValidItemType(record.appearance)) {
      return Refuse(error, Format("The item kind %d wears an unknown appearance %d.", kind, record.appearance));
    }
  }
  // Everything has been read and checked by this point, so a refused file leaves the game's item
  // knowledge untouched.
  SetItemUidCounter(uid_counter);
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    const bool covered = kind < kinds;
    // Kinds the file does not cover start fresh: unknown, unidentified, never created, with their
    // present weight and their own appearance. If the file holds 10 kinds fewer than the program,
    // this applies to the last 10.
    const KindRecord record = covered ? records[kind] : KindRecord{0, 0, FrequencyOfType(kind), 0, kind};
    SetItemTypeKnown(kind, record.known != 0);
    SetItemTypeIdentified(kind, record.identified != 0);
    SetFrequencyOfType(kind, record.frequency);
    SetItemTypeCreationCount(kind, record.created);
    SetAppearanceOfType(kind, record.appearance);
  }
  // The stored artifact total is derived from the weights again.
  RecomputeItemFrequencySums();
  return true;
}

}  // namespace varn
