// The crypt: the ghosts waiting outside any game, in memory and in
// crypt.dat, which every game of this data folder shares.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string_view>
#include <unistd.h>

#include "core/failure.h"
#include "core/folders.h"
#include "core/log.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/scramble.h"
#include "core/text.h"
#include "items/item_chunks.h"
#include "records/ghosts.h"
#include "records/shared_file_lock.h"
#include "state/game_state.h"
#include "world/level_grid.h"

namespace varn {

namespace {

// Written unscrambled at the front of the file, so LoadCrypt can recognise a crypt before it
// decodes anything.
constexpr char kCryptMagic[] = "CRY1";
// The four letters without the string's closing zero, which is not written.
constexpr size_t kCryptMagicSize = 4;
// CryptFromJson takes exactly this version. After a change here, existing files count as damaged
// and are set aside.
constexpr char kCryptVersion[] = "1.0";
// A full crypt of richly described ghosts takes well under 2 MiB.
constexpr long long kCryptFileLimit = 8LL * 1024 * 1024;
// Out of 100: how often a full crypt gives up a random ghost instead of its oldest.
constexpr int kRandomSlotChance = 39;
// The value both kickers start from in OpenCrypt, before a readable file replaces them.
constexpr int kOpenCryptKicker = 50;

// Guards the pool and crypt.dat within this process; the lock file guards
// crypt.dat between processes.
std::mutex crypt_mutex;
// While true, the pool in memory is the working copy and changes to it are written out. While
// false, AddCryptGhost must load the file before it adds anything.
bool crypt_open = false;

// Built on first use, so it does not depend on the order in which static objects are set up.
CryptGhostPool& Pool() {
  static CryptGhostPool pool;
  return pool;
}

// Holds the ghost last taken by TakeRandomCryptGhost, and an initialized one before that.
Ghost& FriendBuffer() {
  static Ghost ghost = [] {
    Ghost fresh;
    InitializeGhost(fresh);
    return fresh;
  }();
  return ghost;
}

// A function-local static, so all guards of this process work on the same lock object.
SharedFileLock& CryptFileLock() {
  static SharedFileLock lock{kCryptLockName,
                             "crypt",
                             "this might damage the crypt of ghosts",
                             "this might lead to unpredictable results",
                             -1,
                             -1,
                             "Please stand by... the crypt is currently in use by another process",
                             "The crypt has been locked for a long time",
                             "Encountered a locked crypt... locked by me :-(",
                             "The crypt lock mysteriously disappeared.",
                             false};
  return lock;
}

// Holds both locks for one operation on the crypt. `held()` is false when
// the player gave up waiting for another game's lock.
class CryptGuard {
 public:
  // The mutex comes first, then the lock file. The mutex is not recursive, so no function may
  // create a guard while its caller holds one; StoreGhost, RemoveGhostAt, LoadCrypt and
  // WriteCryptFile therefore take no lock themselves and leave that to the caller.
  explicit CryptGuard(int saving) : guard_(crypt_mutex) {
    held_ = AcquireSharedFileLock(CryptFileLock(), saving) == 1;
  }
  // The file lock goes first and the mutex after it, when the members are destroyed. A lock that
  // was not obtained must not be released.
  ~CryptGuard() {
    if (held_) ReleaseSharedFileLock(CryptFileLock());
  }
  CryptGuard(const CryptGuard&) = delete;
  CryptGuard& operator=(const CryptGuard&) = delete;
  bool held() const { return held_; }

 private:
  // Held even when `held()` is false, so the pool in memory may still be changed then, but
  // crypt.dat may not be written.
  std::lock_guard<std::mutex> guard_;
  bool held_ = false;
};

std::string CryptPath() { return GetPathSlot(DataFolder) + "/" + kCryptFileName; }

// Clears the ghosts and leaves both kickers alone, which is how OpenCrypt's starting values
// survive when there is no crypt file.
void EmptyPool(CryptGhostPool& pool) {
  pool.count = 0;
  for (Ghost& ghost : pool.ghosts) InitializeGhost(ghost);
}

// Moves an unusable crypt.dat to the first free crypt.dat.bad, .bad1, ...
bool SetAsideBadCrypt(const std::string& reason) {
  const std::string folder = GetPathSlot(DataFolder);
  for (int number = 0; number < 1000; ++number) {
    const std::string bad = number == 0 ? std::string(kCryptFileName) + ".bad"
                                        : Format("%s.bad%d", kCryptFileName, number);
    // Renaming only to a free name keeps crypts that were set aside earlier.
    if (RenameFileIfFree(CryptPath(), folder + "/" + bad)) {
      LogWarning("The crypt '%s' in '%s' could not be used (%s); it was renamed to '%s'.",
                 kCryptFileName, folder.c_str(), reason.c_str(), bad.c_str());
      // Makes the new name last through a crash.
      SyncFolder(folder);
      return true;
    }
    // The name was free and the rename failed all the same, so the cause lies elsewhere and higher
    // numbers would not help.
    if (!FileExists(folder + "/" + bad)) break;
  }
  LogError("The crypt '%s' in '%s' could not be used (%s) nor renamed.", kCryptFileName,
           folder.c_str(), reason.c_str());
  return false;
}

// What became of crypt.dat. After kUsable and kSetAside a new crypt may be written; after kStuck
// the unusable file is still in place and must not be written over.
enum class CryptFile { kUsable, kSetAside, kStuck };

// Fills the pool from crypt.dat. A missing file is an empty crypt, not an error; a file that
// cannot be used is moved away and the pool emptied. The caller must hold the CryptGuard.
CryptFile LoadCrypt() {
  CryptGhostPool& pool = Pool();
  BoundedFile file = ReadBoundedFile(CryptPath(), kCryptFileLimit);
  std::string reason;
  switch (file.result) {
    case FileReadResult::kMissing:
      EmptyPool(pool);
      return CryptFile::kUsable;
    case FileReadResult::kRead:
      // A file shorter than the four letters fails this comparison as well.
      if (file.text.compare(0, kCryptMagicSize, kCryptMagic) != 0) {
        reason = "it does not begin with \"CRY1\"";
        break;
      } else {
        std::string text = file.text.substr(kCryptMagicSize);
        // Writing and reading call the same function, so ScrambleText has to undo itself.
        ScrambleText(text);
        JsonPtr document = JsonDecode(text);
        // Decoded into a pool of its own, because CryptFromJson can fail halfway; the shared pool
        // is replaced only by a complete crypt.
        auto read = std::make_unique<CryptGhostPool>();
        if (document != nullptr && CryptFromJson(document.get(), *read)) {
          pool = *read;
          return CryptFile::kUsable;
        }
        reason = "its contents are damaged";
      }
      break;
    case FileReadResult::kNotPlain:
      reason = "it is not a plain file";
      break;
    case FileReadResult::kTooLarge:
      reason = "it is too large";
      break;
    case FileReadResult::kUnreadable:
      reason = std::strerror(file.error_number);
      break;
  }
  // Moved before anything can be written, so the ghosts in the damaged file are kept.
  const bool moved = SetAsideBadCrypt(reason);
  EmptyPool(pool);
  return moved ? CryptFile::kSetAside : CryptFile::kStuck;
}

// Writes a temporary file and then puts it in place of the crypt, so an interruption leaves the
// old crypt rather than half of a new one.
bool WriteCryptBytes(const std::string& text) {
  const std::string path = CryptPath();
  // The process number keeps two games from writing to the same temporary file, and the shared
  // folder lets it be renamed into place.
  const std::string temporary = Format("%s.%d.tmp", path.c_str(), GetProcessId());
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) {
    ReportMinorError(0, "Could not open the crypt.");
    return false;
  }
  const char* failure = nullptr;
  if (std::fwrite(kCryptMagic, 1, kCryptMagicSize, file) != kCryptMagicSize) {
    failure = "Could not write crypt header.";
  } else if (std::fwrite(text.data(), 1, text.size(), file) != text.size()) {
    failure = "Could not write the crypt.";
  } else if (std::fflush(file) != 0 || fsync(fileno(file)) != 0) {
    failure = "Could not finish writing the crypt.";
  }
  // The file is closed in any case, and the first failure is the one that gets reported.
  if (std::fclose(file) != 0 && failure == nullptr) failure = "Could not finish writing the crypt.";
  if (failure == nullptr && !ReplaceFile(temporary, path)) {
    failure = "Could not finish writing the crypt.";
  }
  if (failure != nullptr) {
    // The old crypt.dat has not been replaced at this point; only the temporary file goes.
    std::remove(temporary.c_str());
    ReportMinorError(0, "%s", failure);
    return false;
  }
  // The renaming itself is an entry in the folder and has to reach the disk too.
  SyncFolder(GetPathSlot(DataFolder));
  return true;
}

// Puts the ghost into the pool in memory; writing the file is left to the caller.
void StoreGhost(const Ghost& ghost, int halve_kicker) {
  CryptGhostPool& pool = Pool();
  // Must come before the increment: with a full pool ChooseCryptSlot lowers the count by one, and
  // the increment below brings it back to kCryptSize.
  const int slot = ChooseCryptSlot();
  pool.ghosts[slot] = ghost;
  // A ghost in the crypt is not in play, whatever flags it came with; ActivateCryptGhost sets
  // `active` again on its copy.
  pool.ghosts[slot].available = 0;
  pool.ghosts[slot].active = 0;
  ++pool.count;
  // Whole-number halving: 50 becomes 25, then 12.
  if (halve_kicker != 0) pool.creation_kicker = static_cast<int16_t>(pool.creation_kicker / 2);
}

// Closes the gap so that slots 0 to count - 1 stay filled and in order. With four ghosts, removing
// slot 1 moves 2 to 1 and 3 to 2 and clears slot 3. Indexes above the removed slot are therefore
// out of date afterwards.
void RemoveGhostAt(int slot) {
  CryptGhostPool& pool = Pool();
  if (slot < 0 || slot >= pool.count) {
    FatalError("Invalid crypt index (%d/%d).", slot, pool.count);
  }
  for (int k = slot; k + 1 < pool.count; ++k) pool.ghosts[k] = pool.ghosts[k + 1];
  --pool.count;
  InitializeGhost(pool.ghosts[pool.count]);
}

// ---- JSON ----

void AddNumber(JsonNode* object, const char* key, int64_t value) {
  JsonAppendMember(object, key, JsonNewNumber(value));
}

void AddFlag(JsonNode* object, const char* key, int32_t value) {
  JsonAppendMember(object, key, JsonNewBool(value != 0));
}

// strnlen stops at the end of the array, so a text that fills it without a closing zero is not
// read past its end.
void AddText(JsonNode* object, const char* key, const char* text, size_t size) {
  JsonAppendMember(object, key, JsonNewString(std::string_view(text, strnlen(text, size))));
}

// Reads the members of one object. A missing member keeps the value the
// record had; a member of the wrong kind spoils the whole object.
class JsonFields {
 public:
  // Null or a node that is no object makes `ok()` false from the start, and the reads then do
  // nothing.
  explicit JsonFields(const JsonNode* object)
      : object_(object), ok_(object != nullptr && object->tag() == JsonTag::kObject) {}
  bool ok() const { return ok_; }

  template <typename T>
  void Number(const char* key, T& value) {
    if (const JsonNode* node = Member(key, JsonTag::kNumber)) value = static_cast<T>(node->number());
  }
  // The member must be a JSON true or false; a number 0 or 1 counts as the wrong kind.
  void Flag(const char* key, int32_t& value) {
    if (const JsonNode* node = Member(key, JsonTag::kBool)) value = node->bool_value() ? 1 : 0;
  }
  void Text(const char* key, char* text, size_t size) {
    if (const JsonNode* node = Member(key, JsonTag::kString)) {
      // Longer text is cut to leave room for the closing zero, and the rest of the array is
      // cleared so that nothing of an older text remains.
      const size_t length = std::min(node->text().size(), size - 1);
      std::memcpy(text, node->text().data(), length);
      std::memset(text + length, 0, size - length);
    }
  }
  const JsonNode* Array(const char* key) { return Member(key, JsonTag::kArray); }

 private:
  // All reads pass through here. A missing member returns null and leaves `ok_` alone; a wrong
  // kind clears it, and every later read is then skipped. Callers can thus read all fields in a
  // row and check `ok()` once at the end.
  const JsonNode* Member(const char* key, JsonTag tag) {
    if (!ok_) return nullptr;
    const JsonNode* node = JsonFindMember(object_, key);
    if (node == nullptr) return nullptr;
    if (node->tag() != tag) {
      ok_ = false;
      return nullptr;
    }
    return node;
  }

  // Not owned: the JSON document must outlive the reader.
  const JsonNode* object_;
  bool ok_;
};

}  // namespace

// Hands out the pool without taking a lock.
CryptGhostPool& CryptPool() { return Pool(); }

bool IsCryptOpen() { return crypt_open; }

const Ghost& FriendGhostBuffer() { return FriendBuffer(); }

// The keys must match those in ItemFromJson. As missing members are allowed there, a key spelled
// differently raises no error and the field just keeps its default.
JsonPtr ItemToJson(const Item& item) {
  JsonPtr object = JsonNewObject();
  // A plain pointer for the calls below; `object` keeps the ownership until it is returned.
  JsonNode* o = object.get();
  AddNumber(o, "id", item.id);
  AddFlag(o, "known", item.known);
  AddFlag(o, "status_known", item.status_known);
  AddFlag(o, "known_to_rot", item.known_to_rot);
  AddFlag(o, "cooked", item.cooked);
  AddNumber(o, "value_checked", item.value_checked);
  AddFlag(o, "value_known", item.value_known);
  AddNumber(o, "status", item.status);
  AddText(o, "christened_name", item.christened_name, sizeof item.christened_name);
  AddText(o, "note", item.note, sizeof item.note);
  const std::pair<const char*, int32_t> numbers[] = {
      {"prefix", item.prefix},
      {"suffix", item.suffix},
      {"pv_mod", item.pv_mod},
      {"dv_mod", item.dv_mod},
      {"me_attack_mod", item.me_attack_mod},
      {"me_damage_mod", item.me_damage_mod},
      {"memin_damage", item.memin_damage},
      {"memax_damage", item.memax_damage},
      {"mi_attack_mod", item.mi_attack_mod},
      {"mi_damage_mod", item.mi_damage_mod},
      {"mimin_damage", item.mimin_damage},
      {"mimax_damage", item.mimax_damage},
      {"charges", item.charges},
      {"special", item.special},
      {"special2", item.special2}};
  for (const auto& [key, value] : numbers) AddNumber(o, key, value);
  AddNumber(o, "pieces", item.pieces);
  AddFlag(o, "rusty", item.rusty);
  AddFlag(o, "broken", item.broken);
  AddFlag(o, "unpaid", item.unpaid);
  AddFlag(o, "lit", item.lit);
  AddNumber(o, "is_poisoned", item.is_poisoned);
  AddNumber(o, "time_stamp", item.time_stamp);
  AddNumber(o, "flags", item.flags);
  AddNumber(o, "uid", item.uid);
  return object;
}

// Starts from a default item, so members missing from the file get default values and nothing
// stays from the slot's previous content. On false the item may be partly filled.
bool ItemFromJson(const JsonNode* object, Item& item) {
  item = Item{};
  JsonFields in(object);
  in.Number("id", item.id);
  in.Flag("known", item.known);
  in.Flag("status_known", item.status_known);
  in.Flag("known_to_rot", item.known_to_rot);
  in.Flag("cooked", item.cooked);
  in.Number("value_checked", item.value_checked);
  in.Flag("value_known", item.value_known);
  in.Number("status", item.status);
  in.Text("christened_name", item.christened_name, sizeof item.christened_name);
  in.Text("note", item.note, sizeof item.note);
  // Pointers instead of values, so that the loop below writes straight into the item.
  const std::pair<const char*, int32_t*> numbers[] = {
      {"prefix", &item.prefix},
      {"suffix", &item.suffix},
      {"pv_mod", &item.pv_mod},
      {"dv_mod", &item.dv_mod},
      {"me_attack_mod", &item.me_attack_mod},
      {"me_damage_mod", &item.me_damage_mod},
      {"memin_damage", &item.memin_damage},
      {"memax_damage", &item.memax_damage},
      {"mi_attack_mod", &item.mi_attack_mod},
      {"mi_damage_mod", &item.mi_damage_mod},
      {"mimin_damage", &item.mimin_damage},
      {"mimax_damage", &item.mimax_damage},
      {"charges", &item.charges},
      {"special", &item.special},
      {"special2", &item.special2}};
  for (const auto& [key, value] : numbers) in.Number(key, *value);
  in.Number("pieces", item.pieces);
  in.Flag("rusty", item.rusty);
  in.Flag("broken", item.broken);
  in.Flag("unpaid", item.unpaid);
  in.Flag("lit", item.lit);
  in.Number("is_poisoned", item.is_poisoned);
  in.Number("time_stamp", item.time_stamp);
  in.Number("flags", item.flags);
  in.Number("uid", item.uid);
  // An item the game could not have made would be read out of the tables'
  // bounds later, and would make a saved game that held its ghost unloadable.
  return in.ok() && ItemProblem(item).empty() && item.status >= 0 && item.status <= 2;
}

// Counterpart of GhostFromJson, with the same keys. The caller owns the returned tree.
JsonPtr GhostToJson(const Ghost& ghost) {
  JsonPtr object = JsonNewObject();
  JsonNode* o = object.get();
  AddText(o, "christened_name", ghost.name, sizeof ghost.name);
  AddText(o, "description", ghost.description, sizeof ghost.description);
  AddFlag(o, "available", ghost.available);
  AddFlag(o, "active", ghost.active);
  AddNumber(o, "mdl", ghost.mdl);
  AddNumber(o, "sdl", ghost.sdl);
  AddNumber(o, "level", ghost.level);
  AddNumber(o, "edl", ghost.edl);
  AddNumber(o, "max_hits", ghost.max_hits);
  AddNumber(o, "pv", ghost.pv);
  AddNumber(o, "dv", ghost.dv);
  AddFlag(o, "true_berserker", ghost.true_berserker);
  // Stored by position without names, so the order of the attributes is part of the file format.
  JsonNode* attributes = JsonAppendMember(o, "attributes", JsonNewArray());
  for (int32_t value : ghost.attributes) JsonAppendElement(attributes, JsonNewNumber(value));
  AddNumber(o, "speed", ghost.speed);
  AddNumber(o, "msa", ghost.msa);
  AddNumber(o, "msd", ghost.msd);
  AddNumber(o, "msa_counter", ghost.msa_counter);
  AddNumber(o, "msd_counter", ghost.msd_counter);
  // A count outside the array must neither be written nor drive the loop over the carried items.
  const int items = std::clamp<int>(ghost.number_of_carried_items, 0, kGhostItemSlots);
  AddNumber(o, "number_of_carried_items", items);
  AddNumber(o, "magical_level", ghost.magical_level);
  // AddNumber takes a signed 64-bit value; reading casts back to the field's own type.
  AddNumber(o, "spells", static_cast<int64_t>(ghost.spells));
  AddNumber(o, "creation_date", ghost.creation_date);
  AddNumber(o, "type", ghost.type);
  AddNumber(o, "best_weapon_type", ghost.best_weapon_type);
  AddNumber(o, "best_weapon_skill", ghost.best_weapon_skill);
  AddNumber(o, "number_of_attacks", ghost.number_of_attacks);
  AddNumber(o, "hit_bonus", ghost.hit_bonus);
  AddText(o, "damage", ghost.damage, sizeof ghost.damage);
  AddNumber(o, "damage_bonus", ghost.damage_bonus);
  AddNumber(o, "intelligence", ghost.intelligence);
  AddNumber(o, "missile_weapon", ghost.missile_weapon);
  AddNumber(o, "missile", ghost.missile);
  AddNumber(o, "missile_range", ghost.missile_range);
  JsonNode* carried = JsonAppendMember(o, "carried_items", JsonNewArray());
  for (int k = 0; k < items; ++k) JsonAppendElement(carried, ItemToJson(ghost.carried_items[k]));
  return object;
}

// Fills the ghost from its JSON object over freshly initialized values. False means that a member
// has the wrong kind or an item is not acceptable; the ghost may then be partly filled.
bool GhostFromJson(const JsonNode* object, Ghost& ghost) {
  InitializeGhost(ghost);
  JsonFields in(object);
  in.Text("christened_name", ghost.name, sizeof ghost.name);
  in.Text("description", ghost.description, sizeof ghost.description);
  in.Flag("available", ghost.available);
  in.Flag("active", ghost.active);
  in.Number("mdl", ghost.mdl);
  in.Number("sdl", ghost.sdl);
  in.Number("level", ghost.level);
  in.Number("edl", ghost.edl);
  in.Number("max_hits", ghost.max_hits);
  in.Number("pv", ghost.pv);
  in.Number("dv", ghost.dv);
  in.Flag("true_berserker", ghost.true_berserker);
  if (const JsonNode* attributes = in.Array("attributes")) {
    int k = 0;
    for (const JsonPtr& value : attributes->children()) {
      // The array takes nine values: more are ignored, and with fewer the rest keep their initial
      // values.
      if (k == 9) break;
      if (value->tag() != JsonTag::kNumber) return false;
      ghost.attributes[k++] = static_cast<int32_t>(value->number());
    }
  }
  in.Number("speed", ghost.speed);
  in.Number("msa", ghost.msa);
  in.Number("msd", ghost.msd);
  in.Number("msa_counter", ghost.msa_counter);
  in.Number("msd_counter", ghost.msd_counter);
  in.Number("magical_level", ghost.magical_level);
  in.Number("spells", ghost.spells);
  in.Number("creation_date", ghost.creation_date);
  in.Number("type", ghost.type);
  in.Number("best_weapon_type", ghost.best_weapon_type);
  in.Number("best_weapon_skill", ghost.best_weapon_skill);
  in.Number("number_of_attacks", ghost.number_of_attacks);
  in.Number("hit_bonus", ghost.hit_bonus);
  in.Text("damage", ghost.damage, sizeof ghost.damage);
  in.Number("damage_bonus", ghost.damage_bonus);
  in.Number("intelligence", ghost.intelligence);
  in.Number("missile_weapon", ghost.missile_weapon);
  in.Number("missile", ghost.missile);
  in.Number("missile_range", ghost.missile_range);
  // The items themselves say how many there are.
  ghost.number_of_carried_items = 0;
  if (const JsonNode* carried = in.Array("carried_items")) {
    for (const JsonPtr& item : carried->children()) {
      // Items beyond the ghost's slots are dropped without an error.
      if (ghost.number_of_carried_items == kGhostItemSlots) break;
      // The item is read directly into the next free slot, and the count grows only after success.
      // One bad item refuses the ghost, and through CryptFromJson the whole crypt.
      if (!ItemFromJson(item.get(), ghost.carried_items[ghost.number_of_carried_items])) {
        return false;
      }
      ++ghost.number_of_carried_items;
    }
  }
  return in.ok();
}

// Builds the document that WriteCryptFile encodes; the caller owns it.
JsonPtr CryptToJson(const CryptGhostPool& pool) {
  JsonPtr document = JsonNewObject();
  JsonNode* o = document.get();
  JsonSetString(o, "version", kCryptVersion);
  const int count = std::clamp<int>(pool.count, 0, kCryptSize);
  // Written for information: CryptFromJson counts the entries of "ghosts" and does not read this
  // number.
  AddNumber(o, "available_ghosts", count);
  AddNumber(o, "ghost_creation_kicker", pool.creation_kicker);
  AddNumber(o, "ghost_encounter_kicker", pool.encounter_kicker);
  JsonNode* ghosts = JsonAppendMember(o, "ghosts", JsonNewArray());
  for (int k = 0; k < count; ++k) JsonAppendElement(ghosts, GhostToJson(pool.ghosts[k]));
  return document;
}

// Can return false with some ghosts already stored, so pass a pool whose contents do not matter,
// as LoadCrypt does.
bool CryptFromJson(const JsonNode* document, CryptGhostPool& pool) {
  EmptyPool(pool);
  JsonFields in(document);
  if (JsonGetStringOr(document, "version", "") != kCryptVersion) return false;
  in.Number("ghost_creation_kicker", pool.creation_kicker);
  in.Number("ghost_encounter_kicker", pool.encounter_kicker);
  // The ghosts themselves say how many there are.
  if (const JsonNode* ghosts = in.Array("ghosts")) {
    for (const JsonPtr& ghost : ghosts->children()) {
      // Ghosts beyond the crypt's size are ignored, not treated as damage.
      if (pool.count == kCryptSize) break;
      if (!GhostFromJson(ghost.get(), pool.ghosts[pool.count])) return false;
      ++pool.count;
    }
  }
  return in.ok();
}

// ---- The crypt file ----

bool ReadCryptFile() { return LoadCrypt() == CryptFile::kUsable; }

// Encodes, scrambles and writes the pool as it stands in memory, replacing the whole file. It
// takes no lock, so the caller has to hold the CryptGuard.
bool WriteCryptFile() {
  JsonPtr document = CryptToJson(Pool());
  std::string text = JsonEncode(document.get());
  // The encoded text no longer needs the tree, which is freed before the file is written.
  JsonDelete(document);
  ScrambleText(text);
  return WriteCryptBytes(text);
}

// Returns an initialized slot for a new ghost, and the caller must fill it and raise the count.
// With room left it is the slot after the last ghost; in a full crypt an old ghost makes way.
int ChooseCryptSlot() {
  CryptGhostPool& pool = Pool();
  int slot = pool.count;
  if (pool.count >= kCryptSize) {
    // Lowered in advance for the ghost about to be overwritten, so that the caller's increment
    // fits both cases.
    pool.count = kCryptSize - 1;
    if (Random(100) < kRandomSlotChance) {
      slot = Random(kCryptSize);
    } else {
      slot = 0;
      for (int k = 1; k < kCryptSize; ++k) {
        // The smallest creation date is the oldest; among equal dates the lowest slot wins.
        if (pool.ghosts[k].creation_date < pool.ghosts[slot].creation_date) slot = k;
      }
    }
  }
  InitializeGhost(pool.ghosts[slot]);
  return slot;
}

// Works with the crypt open or closed. The ghost is taken by value, so loading the crypt cannot
// change it even if the caller passed one from the pool.
void AddCryptGhost(Ghost ghost, int halve_kicker) {
  CryptGuard guard(1);
  if (!guard.held()) {
    LogWarning("The ghost '%s' was not laid in the crypt: another game kept it locked.",
               ghost.name);
    return;
  }
  // With a closed crypt the pool does not hold the file's ghosts, and writing it unread would wipe
  // them out. A damaged file that was set aside is no obstacle: the ghost then starts a new crypt.
  if (!crypt_open && LoadCrypt() == CryptFile::kStuck) {
    ReportMinorError(0, "The crypt in '%s' cannot be read nor moved aside, so no ghost is laid "
                        "in it.",
                     GetPathSlot(DataFolder).c_str());
    return;
  }
  StoreGhost(ghost, halve_kicker);
  WriteCryptFile();
}

// ---- An open crypt ----

void OpenCrypt() {
  // Kept until the function ends, so emptying, loading and setting `crypt_open` happen as one
  // step.
  CryptGuard guard(0);
  CryptGhostPool& pool = Pool();
  EmptyPool(pool);
  // Set before loading, so a missing or unusable file leaves these values in force.
  pool.creation_kicker = kOpenCryptKicker;
  pool.encounter_kicker = kOpenCryptKicker;
  ResetGhostCreationBonus();
  SetGhostKillerKind(-1);
  // A crypt that could not be read is not open: closing it would write the
  // empty pool over the ghosts of the file.
  crypt_open = guard.held() && LoadCrypt() != CryptFile::kStuck;
}

// Saves the pool if the crypt was opened and the lock obtained. The memory is emptied in either
// case, so indexes into the pool are void afterwards.
void CloseCrypt() {
  CryptGuard guard(1);
  if (crypt_open && guard.held()) WriteCryptFile();
  EmptyPool(Pool());
  crypt_open = false;
}

// Removes the ghost from memory, and from the file if the crypt is open and locked. An invalid
// slot is a fatal error.
void RemoveCryptGhost(int slot) {
  CryptGuard guard(1);
  RemoveGhostAt(slot);
  if (crypt_open && guard.held()) WriteCryptFile();
}

// Moves a ghost from the crypt into the running game and returns its index in Game.GhostTable, not
// its crypt slot. All checks come before the first change, so a failure leaves both sides as they
// were.
int ActivateCryptGhost(int slot) {
  CryptGhostPool& pool = Pool();
  if (slot < 0 || slot >= pool.count) FatalError("Invalid crypt index (%d/%d).", slot, pool.count);
  if (Game.ActiveGhostCount >= kGhostTableSize) {
    FatalError("Maximum number of ghosts already in play! (%d/%d)", Game.ActiveGhostCount,
               kGhostTableSize);
  }
  int index = 0;
  while (index < kGhostTableSize && Game.GhostTable[index].active != 0) ++index;
  // Reached when the count promised room but all entries are marked active, that is, when the two
  // disagree.
  if (index == kGhostTableSize) FatalError("Did not find any empty ghost slot in the active pool!");
  // Copied before RemoveCryptGhost, which moves other ghosts into this slot. That call takes the
  // lock itself, so this function must not hold a guard.
  Game.GhostTable[index] = pool.ghosts[slot];
  Game.GhostTable[index].active = 1;
  ++Game.ActiveGhostCount;
  RemoveCryptGhost(slot);
  return index;
}

// Moves a random ghost out of the crypt into the buffer that FriendGhostBuffer shows. With an
// empty crypt nothing changes, and the buffer still holds the ghost taken before.
void TakeRandomCryptGhost() {
  CryptGuard guard(1);
  CryptGhostPool& pool = Pool();
  if (pool.count <= 0) return;
  const int slot = Random(pool.count);
  // The copy has to come first, since removing closes the gap over this slot.
  FriendBuffer() = pool.ghosts[slot];
  RemoveGhostAt(slot);
  if (crypt_open && guard.held()) WriteCryptFile();
}

void AddGhostFromFriend(const Ghost& ghost) {
  if (!crypt_open) {
    LogWarning("'AddGhostFromFriend' called too early or too late. The crypt is not or no longer "
               "available.");
    return;
  }
  // The 0 leaves the creation kicker as it is.
  AddCryptGhost(ghost, 0);
}

// ---- Choosing a crypt ghost for a level ----

int GetMostAppropriateGhostIndexForCurrentMap() {
  // Tries three choices in falling order of fit and returns a slot, or -1 for no ghost. The crypt
  // must not be empty, so callers check that first.
  const CryptGhostPool& pool = Pool();
  if (pool.count <= 0) {
    FatalError("'GetMostAppropriateGhostIndexForCurrentMap' called although no ghosts are stored "
               "in the crypt!");
  }
  const int pc_level = Game.Vitals.level;
  for (int k = 0; k < pool.count; ++k) {
    const Ghost& ghost = pool.ghosts[k];
    // First choice: a ghost that belongs to this very level and suits the PC. For a PC of level 10
    // that means ghost levels 7 to 11.
    if (ghost.mdl == Game.CurrentLevelRow && ghost.sdl == Game.CurrentLevelColumn &&
        ghost.level >= pc_level - 3 && ghost.level <= pc_level + 1) {
      return k;
    }
  }
  for (int k = 0; k < pool.count; ++k) {
    // Second choice: a ghost from anywhere within one level of the PC, so 9 to 11 for level 10.
    // The lowest slot wins.
    if (std::abs(pool.ghosts[k].level - pc_level) <= 1) return k;
  }
  // Without a fitting ghost, the search goes on only when the draw is 0, one chance in fifty.
  if (Random(50) != 0) return -1;
  const int depth = GetDungeonLevel();
  int nearest = -1;
  for (int k = 0; k < pool.count; ++k) {
    // Last choice: the ghost whose `edl` is closest to the current depth; on a tie the lower slot
    // stays.
    if (nearest < 0 || std::abs(pool.ghosts[k].edl - depth) < std::abs(pool.ghosts[nearest].edl - depth)) {
      nearest = k;
    }
  }
  // Up to 5 levels apart is accepted: at depth 12 an `edl` of 17 passes and 18 does not.
  return std::abs(pool.ghosts[nearest].edl - depth) < 6 ? nearest : -1;
}

// Compares the place alone, not the ghost's level, so true does not mean that the choice above
// will pick that ghost. An empty crypt gives false.
bool IsCryptGhostOnCurrentLevel() {
  const CryptGhostPool& pool = Pool();
  for (int k = 0; k < pool.count; ++k) {
    if (pool.ghosts[k].mdl == Game.CurrentLevelRow && pool.ghosts[k].sdl == Game.CurrentLevelColumn) {
      return true;
    }
  }
  return false;
}

}  // namespace varn
