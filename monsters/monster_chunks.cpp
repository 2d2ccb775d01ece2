/*
 * Turns monsters into the MSTR, LMST and GMST chunks and back. One field walk defines a record's
 * layout for both directions, and the two larger chunks wrap such records behind counts that have
 * to match the number written. Their loaders work in two stages: everything is read and checked
 * into fresh records held in local lists, and game state is replaced after the last read
 * succeeded. A failure before that point frees the lists. Monsters of a level refer to their
 * inventory by a slot number, while followers carry theirs along in GMST.
 */
#include "monsters/monster_chunks.h"

#include <cstring>
#include <memory>
#include <set>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/failure.h"
#include "core/message_line.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/version.h"
#include "data/monster_name_lists.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_inventory.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "state/flow_hooks.h"
#include "state/game_state.h"
#include "core/chunk_framing.h"
#include "world/level_grid.h"
#include "world/level_map.h"

namespace varn {

namespace {

// All three chunks share this number and the readers demand it exactly, so raising it for a new
// layout makes them refuse files written before.
constexpr int kChunkVersion = 1;
constexpr int kBossRecords = 147;

bool Fail(std::string* error, const std::string& text) {
  if (error != nullptr) *error = text;
  return false;
}

std::string TooShort(const char* tag) { return Format("The chunk '%s' ends too early.", tag); }

// The fields of a record in the order MSTR stores them; the same walk
// writes and reads.
template <typename Record, typename Visit>
void VisitFields(Record& m, Visit&& visit) {
  // The order and the type of each field are the file format: a value takes as many bytes as its
  // type, with no tags between. Moving, adding or retyping a field makes saved records unreadable,
  // and a change of size must go into kMonsterChunkBytes too. The name is not part of the walk;
  // both sides handle it beforehand.
  visit(m.type);
  visit(m.serial);
  visit(m.group);
  visit(m.special_role);
  visit(m.ghost_index);
  visit(m.attitude);
  visit(m.hit_points);
  visit(m.max_hit_points);
  visit(m.level);
  visit(m.x);
  visit(m.y);
  visit(m.previous_x);
  visit(m.previous_y);
  visit(m.home_x);
  visit(m.home_y);
  visit(m.Facing);
  visit(m.to_hit_bonus);
  visit(m.damage_bonus);
  visit(m.dv_bonus);
  visit(m.regeneration_interval);
  visit(m.blessing_timer);
  visit(m.slowness_timer);
  visit(m.invisibility_timer);
  visit(m.revealed);
  visit(m.blindness_timer);
  visit(m.confusion_timer);
  visit(m.stun_timer);
  visit(m.sleep_timer);
  visit(m.paralysis_timer);
  visit(m.poison_strength);
  visit(m.poison_interval);
  visit(m.summoning_pause);
  visit(m.summoning_reserve);
  visit(m.StuckInWeb);
  visit(m.MonsterRobbedMark);
  visit(m.SwappedThisTurn);
  visit(m.bleeding);
  visit(m.gold);
  visit(m.experience);
  visit(m.gained_levels);
  visit(m.corruption);
  visit(m.status_bits);
  visit(m.flags);
  visit(m.extra_flags);
  visit(m.trader_stock);
  visit(m.gender);
  visit(m.base_kind);
  visit(m.speed);
  visit(m.energy);
  visit(m.speed_change);
  visit(m.major_action);
  visit(m.minor_action);
  visit(m.major_value);
  visit(m.minor_value);
  visit(m.major_target);
  visit(m.minor_target);
  visit(m.target_x);
  visit(m.target_y);
  visit(m.WoundNoted);
  visit(m.ActionChanged);
  visit(m.last_move_turn);
  visit(m.wounded_hit_points);
  visit(m.MonsterTrainingReserve);
  visit(m.HealCooldown);
  visit(m.InventoryHook);
  visit(m.MonsterInventoryFlags);
  visit(m.loyalty);
  visit(m.boss_index);
  visit(m.boss_introduced);
  visit(m.alignment_known);
  visit(m.ResistedSpells);
}

bool IsCoordinate(int value, int limit) { return value >= -1 && value < limit; }

// The first field of a read record that indexes a table or the map out of
// its range, as the message of the refusal; empty when the record is sound.
std::string FindRecordProblem(const Monster& m, bool on_map) {
  auto problem = [](const char* what, long value) {
    return Format("The chunk 'MSTR' holds %s %ld.", what, value);
  };
  if (!IsValidMonsterType(m.type)) return problem("the monster type", m.type);
  if (m.ghost_index != -1) return problem("the ghost index", m.ghost_index);
  if (m.boss_index < -1 || m.boss_index >= kBossRecords)
    return problem("the boss index", m.boss_index);
  if (m.InventoryHook < -1 || m.InventoryHook >= 2 * MapSquareCount()) {
    return problem("the inventory slot", m.InventoryHook);
  }
  if (m.base_kind < -13 || m.base_kind >= kMonsterKindCount) {
    return problem("the base kind", m.base_kind);
  }
  if (m.Facing < 0 || m.Facing > 7) return problem("the direction", m.Facing);
  if (m.attitude < 0 || m.attitude >= kAttitudeCount) return problem("the attitude", m.attitude);
  // These limits, like that of the inventory slot above, come from the current level, so its size
  // has to be set before its monsters are read.
  int width = MapWidth;
  int rows = MapRows();
  bool placed = IsOnMap(m.x, m.y);
  bool unplaced = m.x == -1 && m.y == -1;
  // Without on_map a record may also have both coordinates at -1, but not one alone. For x = 5, y
  // = -1 the row is blamed; for x = -1, y = 5 it is the column.
  if (on_map ? !placed : !(placed || unplaced)) {
    return IsCoordinate(m.x, width) && m.x != -1 ? problem("the row", m.y)
                                                 : problem("the column", m.x);
  }
  // The order matters: the loop below checks even entries against the width and odd ones against
  // the rows. Each may be -1 on its own.
  const std::pair<const char*, int> coordinates[] = {{"the previous column", m.previous_x},
                                                     {"the previous row", m.previous_y},
                                                     {"the home column", m.home_x},
                                                     {"the home row", m.home_y}};
  for (size_t k = 0; k < std::size(coordinates); ++k) {
    int limit = k % 2 == 0 ? width : rows;
    if (!IsCoordinate(coordinates[k].second, limit)) {
      return problem(coordinates[k].first, coordinates[k].second);
    }
  }
  return std::string();
}

void FreeRecords(std::vector<Monster*>& records) {
  for (Monster* record : records) FreeMonsterRecord(record);
  records.clear();
}

// A follower read from GMST, not yet in a table.
struct ReadFollower {
  // Both pointers are owned by hand: copying or dropping this struct frees nothing, so a list of
  // them has to end either in FreeFollowers or in the tables.
  Monster* monster = nullptr;
  MonsterInventory* inventory = nullptr;
};

void FreeFollowers(std::vector<ReadFollower>& followers) {
  for (ReadFollower& follower : followers) {
    DiscardMonsterInventory(follower.inventory);
    FreeMonsterRecord(follower.monster);
  }
  followers.clear();
}

// Stores the record, a flag of 0 or 1, and the inventory chunk only after a 1. The slot must hold
// a monster.
bool WriteFollower(const FollowerSlot& slot, ByteSink& file) {
  if (!WriteMonsterChunk(*slot.monster, file)) return false;
  int32_t has_inventory = slot.inventory != nullptr ? 1 : 0;
  if (!WriteLittleEndian32(file, has_inventory)) return false;
  return has_inventory == 0 || SaveMonsterInventoryChunk(file, slot.inventory);
}

bool ReadFollowers(ByteSource& file, int count, std::vector<ReadFollower>& followers,
                   std::string* error) {
  for (int i = 0; i < count; ++i) {
    ReadFollower follower;
    follower.monster = NewMonsterRecord();
    // Listed before it is read, so that a failure at a later step leaves the record where the
    // caller's FreeFollowers finds it.
    followers.push_back(follower);
    // A waiting follower may stand on no square, hence false for on_map.
    if (!ReadMonsterChunk(*follower.monster, file, false, error)) return false;
    int32_t has_inventory = 0;
    if (!ReadLittleEndian32(file, has_inventory)) return Fail(error, TooShort("GMST"));
    if (has_inventory != 0 && has_inventory != 1) {
      return Fail(error, Format("The chunk 'GMST' holds the inventory flag %d.", has_inventory));
    }
    // The inventory goes into the list's own element; `follower` is just a copy of it by now, and
    // a pointer stored there would be lost.
    if (has_inventory == 1 &&
        !LoadMonsterInventoryChunk(file, &followers.back().inventory, error)) {
      return false;
    }
  }
  return true;
}

void ReportSynchronizationError(int count) {
  PrintMessage("*** Monster synchronization error (%d/%d) [%d, %d:%d]. ***", count,
               GetLiveMonsterCount(), Game.CurrentLevelRow, Game.CurrentLevelColumn,
               CurrentLevelKind());
  ForceMoreNow();
  PrintMessage("*** This is a serious internal problem.");
  ForceMoreNow();
  PrintMessage(
      "*** Please save at once, keep a backup copy of the saved game and report the problem to "
      "the Halvane team at %s.",
      kBugReportAddress);
  ForceMoreNow();
}

}  // namespace

// ---- MSTR -----------------------------------------------------------------------------------

bool WriteMonsterChunk(const Monster& monster, ByteSink& file) {
  if (!WriteChunkHeader("MSTR", kChunkVersion, file)) return false;
  std::string bytes(monster.name, kMonsterNameSize);
  VisitFields(monster, [&bytes](auto value) {
    // Working on the unsigned value keeps the sign out of the shifts. The low byte goes first, so
    // a 16-bit 300 becomes 2C 01 and -1 becomes FF FF. make_unsigned does not accept bool, so no
    // visited field may be one.
    auto bits = static_cast<std::make_unsigned_t<decltype(value)>>(value);
    for (size_t k = 0; k < sizeof value; ++k) bytes.push_back(static_cast<char>(bits >> (8 * k)));
  });
  return file.WriteBytes(bytes.data(), bytes.size());
}

bool ReadMonsterChunk(Monster& monster, ByteSource& file, bool on_map, std::string* error) {
  int32_t version = 0;
  if (!ReadChunkHeader("MSTR", &version, file, error)) return false;
  if (version != kChunkVersion) return Fail(error, InvalidChunkVersionMessage("MSTR", version));
  // The constant must equal the name size plus the sizes of all visited fields: 60 + 282 = 342. A
  // smaller number would let the walk below run past `bytes`, a larger one would swallow the start
  // of whatever follows the record.
  unsigned char bytes[kMonsterChunkBytes];
  if (!file.ReadBytes(bytes, sizeof bytes)) return Fail(error, TooShort("MSTR"));
  Monster read;
  std::memcpy(read.name, bytes, kMonsterNameSize);
  // The name ends at its first NUL, or after 59 characters.
  read.name[kMonsterNameSize - 1] = '\0';
  size_t at = kMonsterNameSize;
  VisitFields(read, [&bytes, &at](auto& field) {
    using Field = std::remove_reference_t<decltype(field)>;
    std::make_unsigned_t<Field> bits = 0;
    for (size_t k = 0; k < sizeof(Field); ++k) {
      // Reverses the writer: the bytes 2C 01 give 2C | 01 << 8 = 300. Each byte is widened to the
      // field's type before the shift, so the high bytes of wide fields are kept.
      bits = static_cast<std::make_unsigned_t<Field>>(
          bits | static_cast<std::make_unsigned_t<Field>>(bytes[at + k]) << (8 * k));
    }
    field = static_cast<Field>(bits);
    at += sizeof(Field);
  });
  std::string problem = FindRecordProblem(read, on_map);
  if (!problem.empty()) return Fail(error, problem);
  // Replaces the whole record, fields outside the walk included, so a record should be filled
  // before it is linked.
  monster = read;
  return true;
}

bool SaveMonsterChunk(int reading, Monster* monster, ByteStream& file, std::string* error) {
  if (reading == 0) return WriteMonsterChunk(*monster, file);
  return ReadMonsterChunk(*monster, file, false, error);
}

// ---- LMST -----------------------------------------------------------------------------------

bool SaveLevelMonstersChunk(ByteSink& file) {
  if (!WriteChunkHeader("LMST", kChunkVersion, file)) return false;
  // The count comes from the counter but the records come from the map, so the two must agree: the
  // loader reads exactly as many records as announced.
  if (!WriteLittleEndian32(file, static_cast<int32_t>(GetLiveMonsterCount()))) return false;
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      const Monster* monster = GetMonsterAt(x, y);
      if (monster != nullptr && !WriteMonsterChunk(*monster, file)) return false;
    }
  }
  return true;
}

bool LoadLevelMonstersChunk(ByteSource& file, std::string* error) {
  int32_t version = 0;
  if (!ReadChunkHeader("LMST", &version, file, error)) return false;
  if (version != kChunkVersion) return Fail(error, InvalidChunkVersionMessage("LMST", version));
  int32_t count = 0;
  if (!ReadLittleEndian32(file, count)) return Fail(error, TooShort("LMST"));
  // A square holds one monster at most, so more monsters than squares cannot be right; the bound
  // also limits the memory reserved below.
  if (count < 0 || count > MapSquareCount()) {
    return Fail(error, Format("The chunk 'LMST' holds %d monsters.", count));
  }
  std::vector<Monster*> records;
  records.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    records.push_back(NewMonsterRecord());
    if (!ReadMonsterChunk(*records.back(), file, true, error)) {
      FreeRecords(records);
      return false;
    }
  }
  // From here on nothing is refused. The map must have the level's size and the count must be 0
  // before the records come in, since they are entered in both one by one.
  FitMonsterMapToLevel();
  SetLiveMonsterCount(0);
  for (Monster* monster : records) {
    // Each record takes a serial number of the counter, as every new one does.
    SetMonsterSerialCounter(GetMonsterSerialCounter() + 1);
    IncrementLiveMonsterCount();
    LinkMonster(monster, false);
    ScheduleMonsterMove(monster, 1);
    if (IsMonsterAt(monster->x, monster->y)) {
      // Two monsters on one square: the later one cannot stand there. Its
      // inventory is not read yet and stays behind unclaimed.
      monster->InventoryHook = -1;
      DeleteMonster(&monster);
      continue;
    }
    PlaceMonsterUnchecked(monster->x, monster->y, monster);
  }
  // A mismatch is reported on screen, and the load still succeeds with the monsters placed so far.
  if (count != GetLiveMonsterCount()) ReportSynchronizationError(count);
  return true;
}

// ---- GMST -----------------------------------------------------------------------------------

bool SaveGlobalMonstersChunk(ByteSink& file) {
  if (!WriteChunkHeader("GMST", kChunkVersion, file)) return false;
  // The number of kinds goes first, so that a program with more kinds can still read the shorter
  // tables.
  if (!WriteLittleEndian32(file, static_cast<int32_t>(kMonsterKindCount))) return false;
  for (int type = 0; type < kMonsterKindCount; ++type) {
    if (!WriteLittleEndian32(file, static_cast<int32_t>(GetMonsterTypeKillCount(type)))) {
      return false;
    }
  }
  for (int type = 0; type < kMonsterKindCount; ++type) {
    if (!WriteLittleEndian32(file, static_cast<int32_t>(GetMonsterTypeDeathCount(type)))) {
      return false;
    }
  }
  if (!WriteLittleEndian32(file, GetMonsterNameCursor()) ||
      !WriteLittleEndian32(file, GetMonsterSerialCounter()) ||
      !WriteLittleEndian32(file, GetMonsterGroupCounter()) ||
      !WriteLittleEndian<int16_t>(file, CompanionTable.count)) {
    return false;
  }
  // Plain names must be ended again on every path from here, so failures below are carried in
  // `written` and not returned at once.
  BeginPlainMonsterNames();
  bool written = true;
  // Companion slots may have gaps, so empty ones are skipped; the count stored above has to equal
  // the number of filled slots. Travelers must fill the first slots without a gap, as their loop
  // does not test for null.
  for (const FollowerSlot& slot : CompanionTable.slots) {
    if (written && slot.monster != nullptr) written = WriteFollower(slot, file);
  }
  written = written && WriteLittleEndian<int16_t>(file, TravelerTable.count);
  for (int i = 0; written && i < TravelerTable.count; ++i) {
    written = WriteFollower(TravelerTable.slots[i], file);
  }
  EndPlainMonsterNames();
  return written;
}

bool LoadGlobalMonstersChunk(ByteSource& file, std::string* error) {
  int32_t version = 0;
  if (!ReadChunkHeader("GMST", &version, file, error)) return false;
  if (version != kChunkVersion) return Fail(error, InvalidChunkVersionMessage("GMST", version));
  int32_t kinds = 0;
  if (!ReadLittleEndian32(file, kinds)) return Fail(error, TooShort("GMST"));
  // More kinds than this program knows are refused. Fewer are accepted, and the kinds beyond the
  // file's number keep the 0 their vectors start with.
  if (kinds > kMonsterKindCount) {
    return Fail(error, Format("VARN %s provides only %d of %d requested monsters.",
                              kShortVersionText, kMonsterKindCount, kinds));
  }
  if (kinds < 0) return Fail(error, Format("The chunk 'GMST' holds %d monster kinds.", kinds));
  std::vector<int32_t> kills(kMonsterKindCount, 0);
  std::vector<int32_t> deaths(kMonsterKindCount, 0);
  for (std::vector<int32_t>* table : {&kills, &deaths}) {
    for (int type = 0; type < kinds; ++type) {
      if (!ReadLittleEndian32(file, (*table)[static_cast<size_t>(type)])) {
        return Fail(error, TooShort("GMST"));
      }
      // A negative count could zero the familiarity divisor of a kind.
      if ((*table)[static_cast<size_t>(type)] < 0) {
        return Fail(error, Format("The chunk 'GMST' holds the count %d for monster kind %d.",
                                  (*table)[static_cast<size_t>(type)], type));
      }
    }
  }
  int32_t name_cursor = 0;
  int32_t serial_counter = 0;
  int32_t group_counter = 0;
  int16_t companions = 0;
  if (!ReadLittleEndian32(file, name_cursor) || !ReadLittleEndian32(file, serial_counter) ||
      !ReadLittleEndian32(file, group_counter) || !ReadLittleEndian(file, companions)) {
    return Fail(error, TooShort("GMST"));
  }
  if (name_cursor < 0 || name_cursor >= kInventedMonsterNameCount) {
    return Fail(error, Format("The chunk 'GMST' holds the name cursor %d.", name_cursor));
  }
  if (companions < 0 || companions > kCompanionSlots) {
    return Fail(error, Format("The chunk 'GMST' holds %d companions.", companions));
  }
  std::vector<ReadFollower> read_companions;
  std::vector<ReadFollower> read_travelers;
  int16_t travelers = 0;
  // Both lists are freed in one place, so the steps from here pass a failure on in `read`, and
  // each further step is skipped once it is false.
  bool read = ReadFollowers(file, companions, read_companions, error);
  if (read && !ReadLittleEndian(file, travelers)) read = Fail(error, TooShort("GMST"));
  if (read && (travelers < 0 || travelers > kTravelerSlots)) {
    read = Fail(error, travelers < 0 ? Format("The chunk 'GMST' holds %d travellers.", travelers)
                                     : Format("VARN does not support %d travelers.", travelers));
  }
  if (read) read = ReadFollowers(file, travelers, read_travelers, error);
  if (!read) {
    FreeFollowers(read_companions);
    FreeFollowers(read_travelers);
    return false;
  }

  // No step from here on can be refused, so counts, counters and both tables are replaced together
  // or, after a failure above, not at all.
  for (int type = 0; type < kMonsterKindCount; ++type) {
    SetMonsterTypeKillCount(type, kills[static_cast<size_t>(type)]);
    SetMonsterTypeDeathCount(type, deaths[static_cast<size_t>(type)]);
  }
  SetMonsterNameCursor(name_cursor);
  SetMonsterSerialCounter(serial_counter);
  SetMonsterGroupCounter(group_counter);
  // The waiting followers are packed into the first slots; they are
  // scheduled when they arrive on a level.
  FreeAllFollowersAndTravelers();
  // The tables take over the records and inventories; the local vectors hold bare pointers and
  // free nothing when they go.
  for (size_t i = 0; i < read_companions.size(); ++i) {
    CompanionTable.slots[i] =
        FollowerSlot{read_companions[i].monster, read_companions[i].inventory};
  }
  CompanionTable.count = companions;
  for (size_t i = 0; i < read_travelers.size(); ++i) {
    TravelerTable.slots[i] = FollowerSlot{read_travelers[i].monster, read_travelers[i].inventory};
  }
  TravelerTable.count = travelers;
  return true;
}

}  // namespace varn
