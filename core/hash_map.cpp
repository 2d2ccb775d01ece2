/*
 * Sizes the map's bucket array, mixes callback hashes and supplies default callbacks.
 */
#include "core/hash_map.h"

#include "core/failure.h"

namespace varn {

uint32_t MixHashValue(uint32_t hash) {
  hash += ~(hash << 9);
  hash ^= hash >> 14;
  hash += hash << 4;
  hash ^= hash >> 10;
  return hash;
}

size_t BucketCountForCapacity(int capacity) {
  size_t minimum = capacity > 0 ? static_cast<size_t>(capacity) * 4 / 3 : 0;
  // BucketOf masks with the count minus one, so it must be a power of two; capacity 12 gives
  // minimum 16, hence 32.
  size_t count = 1;
  while (count <= minimum) count <<= 1;
  return count;
}

uint32_t HashBytes(const std::string& key) {
  uint32_t hash = static_cast<uint32_t>(key.size());
  // Unsigned bytes avoid sign extension above 127; "ab" runs 2, 159, 5027.
  for (unsigned char byte : key) hash = hash * 31 + byte;
  return hash;
}

bool KeysAreEqual(const std::string& a, const std::string& b) { return a == b; }

void ReportMissingHashMapCallback() {
  FatalError("hashmap: hashmapCreate: a map needs both a hash and an equality callback.");
}

}  // namespace varn
