// A small string-keyed hash map whose hash and equality come from the code
// that makes it (the configuration values and the message-colour maps ignore
// case this way). Its walk order is part of its behaviour: bucket by bucket
// from bucket 0, each chain from its head, where a new entry goes to the end
// of its chain and growing moves every entry to the head of its new chain.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace varn {

using HashMapHash = std::function<uint32_t(const std::string& key)>;
using HashMapEquals = std::function<bool(const std::string& a, const std::string& b)>;

// The mixing step applied to every hash the callback gives before it picks a
// bucket; it spreads callbacks whose low bits are poor.
uint32_t MixHashValue(uint32_t hash);
// The smallest power of two above capacity x 4 / 3 (1 for a capacity of 0).
size_t BucketCountForCapacity(int capacity);
// Ready-made callbacks: a byte-string hash (the length, then h x 31 + byte)
// and plain equality.
uint32_t HashBytes(const std::string& key);
bool KeysAreEqual(const std::string& a, const std::string& b);

// Stops the program: a map was made without one of its callbacks.
[[noreturn]] void ReportMissingHashMapCallback();

template <typename Value>
class HashMap {
 public:
  using WalkCallback = std::function<bool(const std::string& key, Value& value)>;

  HashMap(int initial_capacity, HashMapHash hash, HashMapEquals equals)
      : hash_(std::move(hash)), equals_(std::move(equals)) {
    if (!hash_ || !equals_) ReportMissingHashMapCallback();
    buckets_.resize(BucketCountForCapacity(initial_capacity));
  }
  HashMap(const HashMap&) = delete;
  HashMap& operator=(const HashMap&) = delete;

  // Replaces the value of an existing entry (whose stored key stays as it was)
  // and returns the old value; otherwise adds an entry and returns nothing.
  std::optional<Value> Put(const std::string& key, Value value) {
    uint32_t hash = MixHashValue(hash_(key));
    std::vector<Entry>& chain = ChainFor(hash);
    for (Entry& entry : chain) {
      if (entry.hash == hash && equals_(entry.key, key)) {
        std::optional<Value> old(std::move(entry.value));
        entry.value = std::move(value);
        return old;
      }
    }
    chain.push_back(Entry{key, hash, std::move(value)});
    ++size_;
    GrowIfCrowded();
    return std::nullopt;
  }

  Value* Get(const std::string& key) {
    Entry* entry = Find(key);
    return entry != nullptr ? &entry->value : nullptr;
  }
  const Value* Get(const std::string& key) const {
    return const_cast<HashMap*>(this)->Get(key);
  }
  bool ContainsKey(const std::string& key) const { return Get(key) != nullptr; }

  // The value for the key; when there is none, make(key) makes one that is
  // stored first.
  template <typename Make>
  Value& GetOrCreate(const std::string& key, Make make) {
    if (Value* value = Get(key)) return *value;
    Put(key, make(key));
    return *Get(key);
  }

  // Takes the entry out and returns its value, or nothing when it is absent.
  std::optional<Value> Remove(const std::string& key) {
    uint32_t hash = MixHashValue(hash_(key));
    size_t bucket = BucketOf(hash);
    std::vector<Entry>& chain = buckets_[bucket];
    for (size_t position = 0; position < chain.size(); ++position) {
      if (chain[position].hash != hash || !equals_(chain[position].key, key)) continue;
      std::optional<Value> old(std::move(chain[position].value));
      chain.erase(chain.begin() + static_cast<std::ptrdiff_t>(position));
      --size_;
      // A walk in this chain must neither skip nor repeat an entry.
      for (WalkCursor* cursor : walks_) {
        if (cursor->bucket == bucket && position < cursor->next) --cursor->next;
      }
      return old;
    }
    return std::nullopt;
  }

  // Calls the callback for every entry in bucket order until it returns
  // false. The callback may remove entries (the one it is given or others)
  // and may add some; the map does not grow before the walk has ended.
  void ForEach(const WalkCallback& callback) {
    WalkCursor cursor;
    walks_.push_back(&cursor);
    for (cursor.bucket = 0; cursor.bucket < buckets_.size(); ++cursor.bucket) {
      bool go_on = true;
      for (size_t position = 0; position < buckets_[cursor.bucket].size();
           position = cursor.next) {
        cursor.next = position + 1;
        Entry& entry = buckets_[cursor.bucket][position];
        if (!callback(entry.key, entry.value)) {
          go_on = false;
          break;
        }
      }
      if (!go_on) break;
    }
    walks_.pop_back();
    GrowIfCrowded();
  }

  int Size() const { return static_cast<int>(size_); }
  int BucketCount() const { return static_cast<int>(buckets_.size()); }
  // The number of entries the map holds before it grows.
  int Capacity() const { return static_cast<int>(buckets_.size() * 3 / 4); }
  // The number of entries that are not the first of their chain.
  int CountCollisions() const {
    size_t collisions = 0;
    for (const std::vector<Entry>& chain : buckets_) {
      if (!chain.empty()) collisions += chain.size() - 1;
    }
    return static_cast<int>(collisions);
  }

 private:
  struct Entry {
    std::string key;
    uint32_t hash;  // the mixed hash, so that growing needs no callback
    Value value;
  };
  struct WalkCursor {
    size_t bucket = 0;
    size_t next = 0;  // the position in the chain the walk goes on with
  };

  size_t BucketOf(uint32_t hash) const { return hash & (buckets_.size() - 1); }
  std::vector<Entry>& ChainFor(uint32_t hash) { return buckets_[BucketOf(hash)]; }

  Entry* Find(const std::string& key) {
    uint32_t hash = MixHashValue(hash_(key));
    for (Entry& entry : ChainFor(hash)) {
      if (entry.hash == hash && equals_(entry.key, key)) return &entry;
    }
    return nullptr;
  }

  void GrowIfCrowded() {
    while (walks_.empty() && size_ > buckets_.size() * 3 / 4) DoubleBuckets();
  }

  void DoubleBuckets() {
    std::vector<std::vector<Entry>> grown(buckets_.size() * 2);
    for (std::vector<Entry>& chain : buckets_) {
      for (Entry& entry : chain) {
        grown[entry.hash & (grown.size() - 1)].push_back(std::move(entry));
      }
    }
    // Each moved entry goes to the head of its new chain, so a chain comes
    // out in the reverse order of the moves.
    for (std::vector<Entry>& chain : grown) std::reverse(chain.begin(), chain.end());
    buckets_ = std::move(grown);
  }

  HashMapHash hash_;
  HashMapEquals equals_;
  std::vector<std::vector<Entry>> buckets_;
  size_t size_ = 0;
  std::vector<WalkCursor*> walks_;
};

}  // namespace varn
