/*
 * Checks what the hash map promises: how hashes are mixed and buckets counted, what a put, a
 * lookup or a removal answers, and the order in which a walk visits the entries, even while its
 * callback changes the map. Keys are hashed by HashBytes, by a hash blind to case, or through
 * chosen_hashes, a shared table that a test fills before its first put. A key's bucket is the
 * mixed hash masked with the bucket count less one, which lets the tests predict the chains.
 */
#include "core/hash_map.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "core/folders.h"
#include "tests/support/temp_home.h"

namespace varn {
namespace {

// Goes with EqualIgnoringCase: keys that one calls equal must hash alike, or a lookup would search
// the wrong bucket. Both cast to unsigned char first, since tolower is undefined for most negative
// values.
uint32_t LowercaseHash(const std::string& key) {
  std::string lower = key;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return HashBytes(lower);
}

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// Keys whose hash the test chooses, so that it knows their buckets.
std::map<std::string, uint32_t> chosen_hashes;
// at() throws for a key the table lacks, so a test has to list each key it puts or looks up.
uint32_t ChosenHash(const std::string& key) { return chosen_hashes.at(key); }

std::vector<std::string> WalkKeys(HashMap<int>& map) {
  std::vector<std::string> keys;
  map.ForEach([&](const std::string& key, int&) {
    keys.push_back(key);
    return true;
  });
  return keys;
}

TEST(HashMap, MixingAndBucketCountsFollowTheFixedRules) {
  EXPECT_EQ(MixHashValue(0), 0xFF83EF00u);
  EXPECT_EQ(MixHashValue(1), 0xFF83CEE7u);
  EXPECT_EQ(MixHashValue(0xDEADBEEF), 0xB621324Du);
  EXPECT_EQ(HashBytes(""), 0u);
  // The hash of "ab" starts from the length and takes in a byte as hash * 31 + byte: 2 * 31 + 97 =
  // 159, then 159 * 31 + 98 = 5027.
  EXPECT_EQ(HashBytes("ab"), (2u * 31 + 'a') * 31 + 'b');

  // In each row the bucket count is the smallest power of two whose three quarters exceed the
  // asked capacity: 50 is too much for 64 buckets (48) and gets 128 (96), and 3 gets 8 because
  // three quarters of 4 is just 3.
  const std::pair<int, int> capacities[] = {{50, 128}, {200, 512}, {40, 64}, {0, 1}, {1, 2}, {3, 8}};
  for (auto [capacity, buckets] : capacities) {
    HashMap<int> map(capacity, HashBytes, KeysAreEqual);
    EXPECT_EQ(map.BucketCount(), buckets) << capacity;
    EXPECT_EQ(map.Capacity(), buckets * 3 / 4);
  }
}

TEST(HashMap, PutReplacesTheValueAndKeepsTheStoredKey) {
  HashMap<std::string> map(50, LowercaseHash, EqualIgnoringCase);
  EXPECT_FALSE(map.Put("Colored_Menus", "yes").has_value());
  std::optional<std::string> old = map.Put("COLORED_MENUS", "no");
  ASSERT_TRUE(old.has_value());
  EXPECT_EQ(*old, "yes");
  EXPECT_EQ(map.Size(), 1);
  ASSERT_NE(map.Get("colored_menus"), nullptr);
  EXPECT_EQ(*map.Get("colored_menus"), "no");

  std::vector<std::string> keys;
  map.ForEach([&](const std::string& key, std::string&) {
    keys.push_back(key);
    return true;
  });
  EXPECT_EQ(keys, std::vector<std::string>{"Colored_Menus"});
}

TEST(HashMap, GetAndRemoveAnswerForPresentAndAbsentKeys) {
  HashMap<int> map(4, HashBytes, KeysAreEqual);
  map.Put("a", 1);
  map.Put("b", 2);
  EXPECT_EQ(map.Get("c"), nullptr);
  EXPECT_FALSE(map.ContainsKey("c"));
  EXPECT_FALSE(map.Remove("c").has_value());
  EXPECT_EQ(map.Remove("a"), std::optional<int>(1));
  EXPECT_EQ(map.Get("a"), nullptr);
  EXPECT_EQ(map.Size(), 1);
  // The maker is handed the key: the length of "d" plus 40 gives 41. The second call finds the
  // entry, so the 0 of its maker must not show up.
  EXPECT_EQ(map.GetOrCreate("d", [](const std::string& key) { return int(key.size()) + 40; }), 41);
  EXPECT_EQ(map.GetOrCreate("d", [](const std::string&) { return 0; }), 41);
  EXPECT_EQ(map.Size(), 2);
}

// With hashes that all fall into bucket 0 of four, growing from two to four
// buckets moves a before b, each to the head of the chain, so the chain comes
// out as b, a; a later entry goes to its end.
TEST(HashMap, GrowingReversesChainsAndNewEntriesGoLast) {
  // Collects the three smallest hashes whose mixed value ends in two zero bits. Such a value falls
  // into bucket 0 of two buckets as well as of four, so a, b and c share one chain before and
  // after the growth.
  std::vector<uint32_t> bucket_zero;
  for (uint32_t h = 0; bucket_zero.size() < 3; ++h) {
    if ((MixHashValue(h) & 3u) == 0) bucket_zero.push_back(h);
  }
  chosen_hashes = {{"a", bucket_zero[0]}, {"b", bucket_zero[1]}, {"c", bucket_zero[2]}};

  HashMap<int> map(1, ChosenHash, KeysAreEqual);
  ASSERT_EQ(map.BucketCount(), 2);
  map.Put("a", 1);
  EXPECT_EQ(WalkKeys(map), (std::vector<std::string>{"a"}));
  map.Put("b", 2);  // 2 entries > 2 x 3 / 4: grows
  EXPECT_EQ(map.BucketCount(), 4);
  EXPECT_EQ(WalkKeys(map), (std::vector<std::string>{"b", "a"}));
  map.Put("c", 3);  // 3 entries, not more than 4 x 3 / 4
  EXPECT_EQ(map.BucketCount(), 4);
  EXPECT_EQ(WalkKeys(map), (std::vector<std::string>{"b", "a", "c"}));
  // A chain of three counts as two collisions, one for each entry behind the first.
  EXPECT_EQ(map.CountCollisions(), 2);
}

TEST(HashMap, WalkGoesByBucketAndVisitsEveryEntryOnce) {
  HashMap<int> map(1, HashBytes, KeysAreEqual);
  std::vector<std::string> keys;
  for (int k = 0; k < 100; ++k) keys.push_back("key" + std::to_string(k));
  for (int k = 0; k < 100; ++k) map.Put(keys[k], k);
  EXPECT_EQ(map.Size(), 100);
  // 128 buckets take 96 entries, so the 97th put brings the map to 256.
  EXPECT_EQ(map.BucketCount(), 256);

  std::vector<std::string> walked = WalkKeys(map);
  ASSERT_EQ(walked.size(), 100u);
  // Bucket numbers may repeat along the walk, since entries can share a bucket, but must not fall.
  // The sorted comparison below then shows a key that was missed or visited twice.
  for (size_t k = 1; k < walked.size(); ++k) {
    EXPECT_LE(MixHashValue(HashBytes(walked[k - 1])) & 255u, MixHashValue(HashBytes(walked[k])) & 255u);
  }
  std::sort(walked.begin(), walked.end());
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(walked, keys);
}

TEST(HashMap, WalkStopsWhenTheCallbackSaysSo) {
  HashMap<int> map(8, HashBytes, KeysAreEqual);
  for (const char* key : {"x", "y", "z"}) map.Put(key, 0);
  int visits = 0;
  map.ForEach([&](const std::string&, int&) {
    ++visits;
    return false;
  });
  EXPECT_EQ(visits, 1);
}

TEST(HashMap, WalkSurvivesRemovalsByItsCallback) {
  std::vector<uint32_t> bucket_zero;
  for (uint32_t h = 0; bucket_zero.size() < 4; ++h) {
    if ((MixHashValue(h) & 7u) == 0) bucket_zero.push_back(h);
  }
  chosen_hashes = {{"a", bucket_zero[0]}, {"b", bucket_zero[1]}, {"c", bucket_zero[2]},
                   {"d", bucket_zero[3]}};
  // A capacity of 5 gives 8 buckets with a limit of 6, so the four puts cause no growth, which
  // would turn the chain round.
  HashMap<int> map(5, ChosenHash, KeysAreEqual);
  ASSERT_EQ(map.BucketCount(), 8);  // one chain: a, b, c, d
  for (const char* key : {"a", "b", "c", "d"}) map.Put(key, 0);

  // Removing the given entry, and an entry already visited, skips nothing.
  std::vector<std::string> visited;
  map.ForEach([&](const std::string& key, int&) {
    std::string name = key;  // the key goes with its entry
    visited.push_back(name);
    if (name == "b") map.Remove(name);
    if (name == "c") map.Remove("a");
    return true;
  });
  EXPECT_EQ(visited, (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(WalkKeys(map), (std::vector<std::string>{"c", "d"}));

  // Emptying the map entry by entry as it walks.
  map.ForEach([&](const std::string& key, int&) {
    // The copy is needed because key belongs to the entry being removed.
    map.Remove(std::string(key));
    return true;
  });
  EXPECT_EQ(map.Size(), 0);

  // Removing an entry not yet visited means it is not visited.
  for (const char* key : {"a", "b", "c", "d"}) map.Put(key, 0);
  visited.clear();
  map.ForEach([&](const std::string& key, int&) {
    visited.push_back(key);
    if (key == "a") map.Remove("c");
    return true;
  });
  EXPECT_EQ(visited, (std::vector<std::string>{"a", "b", "d"}));
}

TEST(HashMap, EntriesAddedDuringAWalkWaitForTheGrowth) {
  HashMap<int> map(1, HashBytes, KeysAreEqual);
  map.Put("seed", 0);
  map.ForEach([&](const std::string&, int&) {
    for (int k = 0; k < 10; ++k) map.Put("extra" + std::to_string(k), k);
    EXPECT_EQ(map.BucketCount(), 2);
    return false;
  });
  EXPECT_EQ(map.Size(), 11);
  EXPECT_EQ(map.BucketCount(), 16);  // the first size that holds 11 below three quarters
  for (int k = 0; k < 10; ++k) EXPECT_NE(map.Get("extra" + std::to_string(k)), nullptr);
}

TEST(HashMapDeathTest, MissingCallbackStopsTheProgram) {
  test::TempHome home;
  SetUpUserFolders();
  // The block runs in a child process, so the changed streams do not touch the other tests.
  // Standard output is joined to standard error, where the expected text is looked for, and
  // reading from the null device ends any wait for input at once.
  EXPECT_EXIT(
      {
        dup2(2, 1);
        std::freopen("/dev/null", "r", stdin);
        HashMap<int> map(10, nullptr, KeysAreEqual);
      },
      testing::ExitedWithCode(1), "hashmap: hashmapCreate");
}

}  // namespace
}  // namespace varn
