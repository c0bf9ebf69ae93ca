/*
 * Checks FlatHashMap and FlatHashSet, first with small tests of single rules and then against
 * std::unordered_map. The random test makes the same inserts and erases on both containers,
 * compares every answer and size on the way, then looks up the keys and empties the table. A last
 * test stores many addresses and running numbers. The keys inserted here are never zero, since
 * zero is the one key a table does not hold.
 */
#include "platform/win32/FlatHashMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using quarn::FlatHashMap;
using quarn::FlatHashSet;

// Insert and Erase report whether they changed the table, so repeating either gives false. Only
// InsertOrAssign replaces a held value: 70 survives the second Insert and then becomes 72.
TEST(FlatHashMap, InsertFindEraseOfOneKey) {
  FlatHashMap<long, int> map;
  EXPECT_EQ(nullptr, map.Find(7));
  EXPECT_TRUE(map.Insert(7, 70));
  EXPECT_FALSE(map.Insert(7, 71));  // the held value stays
  ASSERT_NE(nullptr, map.Find(7));
  EXPECT_EQ(70, *map.Find(7));
  map.InsertOrAssign(7, 72);
  EXPECT_EQ(72, *map.Find(7));
  EXPECT_EQ(1u, map.Size());
  EXPECT_TRUE(map.Erase(7));
  EXPECT_FALSE(map.Erase(7));
  EXPECT_FALSE(map.Contains(7));
  EXPECT_TRUE(map.IsEmpty());
}

// Looking up or erasing the zero key is allowed and gives false, both in an empty table and in one
// with entries, and the erase leaves the other keys in place.
TEST(FlatHashMap, TheZeroKeyIsNeverThere) {
  FlatHashSet<const void*> set;
  EXPECT_FALSE(set.Contains(nullptr));
  int object = 0;
  set.Insert(&object);
  EXPECT_FALSE(set.Contains(nullptr));
  EXPECT_FALSE(set.Erase(nullptr));
  EXPECT_TRUE(set.Contains(&object));
}

TEST(FlatHashMap, ForEachVisitsEveryEntryOnce) {
  FlatHashMap<int, int> map;
  for (int key = 1; key <= 100; ++key) map.Insert(key, key * 10);
  // Removes the odd keys, so the 50 even ones remain with gaps between them for ForEach to pass
  // over.
  for (int key = 1; key <= 100; key += 2) map.Erase(key);
  std::unordered_map<int, int> seen;
  // emplace fails for a key already seen, which catches an entry visited twice; the size check
  // below catches one left out.
  map.ForEach([&](int key, int value) { EXPECT_TRUE(seen.emplace(key, value).second) << key; });
  ASSERT_EQ(50u, seen.size());
  for (const auto& [key, value] : seen) {
    EXPECT_EQ(0, key % 2);
    EXPECT_EQ(key * 10, value);
  }
}

// Puts a key beside a FlatHashNoValue. Only an empty type can share the key's storage through
// no_unique_address; any data member would make Probe larger than a pointer.
TEST(FlatHashMap, ASetTakesOnlyTheRoomOfItsKeys) {
  struct Probe {
    const void* key;
    [[no_unique_address]] quarn::FlatHashNoValue value;
  };
  EXPECT_EQ(sizeof(const void*), sizeof(Probe));
}

TEST(FlatHashMap, MoveLeavesTheSourceEmpty) {
  FlatHashMap<int, int> map;
  map.Insert(1, 10);
  FlatHashMap<int, int> moved(std::move(map));
  EXPECT_EQ(10, *moved.Find(1));
  EXPECT_EQ(0u, map.Size());  // NOLINT(bugprone-use-after-move): a moved-from table is empty
  EXPECT_FALSE(map.Contains(1));
}

// Random inserts and erases checked against the standard map: runs that wrap
// around the end of the table, backward shifts after erases, growth and the
// shrinking of a table that empties all happen along the way.
struct RandomCase {
  const char* name;
  std::uint64_t keyRange;  // small ranges give long runs of neighbouring keys
  int operations;
  // The share of operations that insert; the others erase. With 55, draws of 0 to 54 insert and 55
  // to 99 erase.
  int insertPercent;
};

template <class Hash>
void ExpectAnswersAsTheStandardMap(const RandomCase& c) {
  // A fixed seed makes every run repeat the same operations, so a failure can be reproduced.
  std::mt19937_64 random(12345);
  FlatHashMap<std::uint64_t, std::uint64_t, Hash> map;
  std::unordered_map<std::uint64_t, std::uint64_t> expected;
  for (int i = 0; i < c.operations; ++i) {
    // Gives keys from 1 to keyRange and so leaves out zero. Even the WideKeys range, two below
    // 2^64, cannot wrap: its largest remainder plus 1 is still below 2^64.
    const std::uint64_t key = 1 + random() % c.keyRange;
    if (static_cast<int>(random() % 100) < c.insertPercent) {
      // emplace keeps the old value of a key it already holds, the same rule as Insert, so both
      // sides go on holding the i of the first insert.
      const bool fresh = expected.emplace(key, i).second;
      ASSERT_EQ(fresh, map.Insert(key, i)) << "insert " << key;
    } else {
      ASSERT_EQ(expected.erase(key) == 1, map.Erase(key)) << "erase " << key;
    }
    ASSERT_EQ(expected.size(), map.Size());
  }
  // Also asks for keys that should be absent. The limit of 10000 keeps this loop finite in
  // practice for WideKeys; the loop after it covers the held keys beyond the limit.
  for (std::uint64_t key = 1; key <= std::min<std::uint64_t>(c.keyRange, 10000); ++key) {
    const auto found = expected.find(key);
    const std::uint64_t* held = map.Find(key);
    ASSERT_EQ(found != expected.end(), held != nullptr) << key;
    if (held) {
      EXPECT_EQ(found->second, *held);
    }
  }
  for (const auto& [key, value] : expected) ASSERT_EQ(value, *map.Find(key));
  // Emptying the table key by key keeps every other key findable.
  std::vector<std::uint64_t> keys;
  for (const auto& entry : expected) keys.push_back(entry.first);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    ASSERT_TRUE(map.Erase(keys[i]));
    // keys.back() is erased last, so it has to stay findable through every removal before its own.
    // The last round skips the check because that key has just gone.
    if (i + 1 < keys.size()) {
      ASSERT_TRUE(map.Contains(keys.back()));
    }
  }
  EXPECT_TRUE(map.IsEmpty());
}

class FlatHashMapRandom : public ::testing::TestWithParam<RandomCase> {};

TEST_P(FlatHashMapRandom, ScatteredAnswersAsTheStandardMap) {
  ExpectAnswersAsTheStandardMap<quarn::FlatHashScatter>(GetParam());
}

// The range and the insert share together set how full the table gets: 64 keys are soon nearly all
// drawn, while WideKeys hardly ever draws a key twice, so its erases mostly miss.
INSTANTIATE_TEST_SUITE_P(Cases, FlatHashMapRandom,
                         ::testing::Values(RandomCase{"DenseKeys", 64, 20000, 55},
                                           RandomCase{"GrowingThenShrinking", 5000, 60000, 60},
                                           RandomCase{"MostlyErases", 300, 20000, 35},
                                           RandomCase{"WideKeys", ~std::uint64_t{0} - 1, 20000, 70}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FlatHashMap, AlignedAddressesAndRunningIdsAreAllKept) {
  // The registries' keys: addresses 16 bytes apart and ids counting up.
  std::vector<std::uint64_t> storage(2 * 100000);
  FlatHashSet<const void*> addresses;
  FlatHashMap<long, const void*> ids;
  // Each entry takes two 8-byte elements, which puts the addresses 16 bytes apart. The ids start
  // at i + 1 to keep clear of zero.
  for (std::size_t i = 0; i < 100000; ++i) {
    ASSERT_TRUE(addresses.Insert(&storage[2 * i]));
    ASSERT_TRUE(ids.Insert(static_cast<long>(i + 1), &storage[2 * i]));
  }
  for (std::size_t i = 0; i < 100000; ++i) {
    ASSERT_TRUE(addresses.Contains(&storage[2 * i]));
    // The element between two stored addresses was never inserted, so a near neighbour must not be
    // taken for a match.
    ASSERT_FALSE(addresses.Contains(&storage[2 * i + 1]));
    ASSERT_EQ(&storage[2 * i], *ids.Find(static_cast<long>(i + 1)));
  }
}

}  // namespace
