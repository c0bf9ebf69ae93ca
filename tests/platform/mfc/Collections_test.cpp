/*
 * Checks the position-based lists, growable arrays and hash maps, mainly for what stays valid
 * while a container changes. List contents are walked by POSITION and compared with plain vectors
 * of ids. The object lists and maps store bare pointers, so items are declared before the
 * containers and outlive them. Misuse is collected in tables of lambdas that run one at a time,
 * and the container is looked at again afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "platform/mfc/Array.h"
#include "platform/mfc/Exception.h"
#include "platform/mfc/List.h"
#include "platform/mfc/Map.h"
#include "platform/mfc/ObList.h"
#include "platform/mfc/PtrList.h"
#include "platform/mfc/StringArray.h"
#include "platform/mfc/StringMap.h"

namespace {

class Item : public CObject {
 public:
  explicit Item(int id) : id(id) {}
  int id;
};

// GetNext returns the object at pos and moves pos on, leaving it null after the last node, so an
// empty list gives an empty vector. The cast relies on the tests putting nothing but Item objects
// into these lists.
std::vector<int> Forward(const CObList& list) {
  std::vector<int> ids;
  for (POSITION pos = list.GetHeadPosition(); pos;) ids.push_back(static_cast<Item*>(list.GetNext(pos))->id);
  return ids;
}

// Follows the links from tail to head. A wrong back link would go unnoticed in Forward, so tests
// that insert in the middle need both walks.
std::vector<int> Backward(const CObList& list) {
  std::vector<int> ids;
  for (POSITION pos = list.GetTailPosition(); pos;) ids.push_back(static_cast<Item*>(list.GetPrev(pos))->id);
  return ids;
}

TEST(ObList, BuildsAndWalksInBothDirections) {
  Item a(1), b(2), c(3), d(4);
  CObList list;
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.GetHeadPosition(), nullptr);
  // Kept so that c can go in the middle later: the list grows as {2}, {1, 2}, {1, 2, 4}, then {1,
  // 2, 3, 4}.
  const POSITION pb = list.AddTail(&b);
  list.AddHead(&a);
  list.AddTail(&d);
  list.InsertAfter(pb, &c);
  EXPECT_EQ(Forward(list), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(Backward(list), (std::vector<int>{4, 3, 2, 1}));
  EXPECT_EQ(list.GetCount(), 4);
  EXPECT_EQ(list.GetHead(), &a);
  EXPECT_EQ(list.GetTail(), &d);
  EXPECT_TRUE(list.IsKindOf(RUNTIME_CLASS(CObList)));
  EXPECT_TRUE(list.IsKindOf(RUNTIME_CLASS(CObject)));
}

TEST(ObList, InsertsAroundNullPositionAtTheEnds) {
  Item a(1), b(2), c(3);
  CObList list;
  list.AddTail(&b);
  // Before null means at the head and after null means at the tail: {2} becomes {1, 2}, then {1,
  // 2, 3}.
  list.InsertBefore(nullptr, &a);
  list.InsertAfter(nullptr, &c);
  EXPECT_EQ(Forward(list), (std::vector<int>{1, 2, 3}));
  // Inserting before the real head or after the real tail has to move the list's own ends as well.
  // The same pointer may be stored more than once.
  list.InsertBefore(list.GetHeadPosition(), &c);
  list.InsertAfter(list.GetTailPosition(), &a);
  EXPECT_EQ(Forward(list), (std::vector<int>{3, 1, 2, 3, 1}));
}

TEST(ObList, FindStartsAfterTheGivenPositionAndFindIndexStaysInside) {
  Item a(1), b(2);
  CObList list;
  const POSITION first = list.AddTail(&a);
  list.AddTail(&b);
  const POSITION second = list.AddTail(&a);
  EXPECT_EQ(list.Find(&a), first);
  // The given position is itself left out of the search. In {a, b, a}, starting from the first a
  // finds the second, and starting from there finds nothing, so a caller can loop by passing the
  // last result back in.
  EXPECT_EQ(list.Find(&a, first), second);
  EXPECT_EQ(list.Find(&a, second), nullptr);
  EXPECT_EQ(list.Find(nullptr), nullptr);
  EXPECT_EQ(list.FindIndex(0), first);
  EXPECT_EQ(list.FindIndex(2), second);
  // With three nodes the indexes 0 to 2 are valid. Others give null here, whereas a bad position
  // raises.
  EXPECT_EQ(list.FindIndex(3), nullptr);
  EXPECT_EQ(list.FindIndex(-1), nullptr);
}

TEST(ObList, PositionsStayValidAcrossBlocks) {
  // Block size 2: many blocks, nodes of old blocks reused after removals.
  std::vector<Item> items;
  // The vector is filled before an address is taken, because growing it moves its elements.
  for (int i = 0; i < 50; ++i) items.emplace_back(i);
  CObList list(2);
  std::vector<POSITION> positions;
  for (Item& item : items) positions.push_back(list.AddTail(&item));
  // Frees the 25 nodes at even indexes. The ten AddHead calls that follow can reuse them, which
  // must not disturb the odd positions still held.
  for (std::size_t i = 0; i < positions.size(); i += 2) list.RemoveAt(positions[i]);
  for (int i = 0; i < 10; ++i) list.AddHead(&items[static_cast<std::size_t>(i)]);
  for (std::size_t i = 1; i < positions.size(); i += 2) {
    EXPECT_EQ(static_cast<Item*>(list.GetAt(positions[i]))->id, static_cast<int>(i));
  }
  // 50 added, 25 removed, 10 added again: 35.
  EXPECT_EQ(list.GetCount(), 35);
  EXPECT_EQ(Forward(list).size(), 35u);
}

TEST(ObList, ALongListKeepsItsOrderPastTheLargestBlock) {
  // Blocks double from 2 nodes up to the largest block and stay there.
  constexpr int kCount = 3 * 4096;
  std::vector<Item> items;
  for (int i = 0; i < kCount; ++i) items.emplace_back(i);
  CObList list(2);
  std::vector<POSITION> positions;
  for (Item& item : items) positions.push_back(list.AddTail(&item));
  // Removes items 1, 4, 7 and so on, which is 4096 of the 12288, leaving gaps throughout the
  // blocks.
  for (int i = 1; i < kCount; i += 3) list.RemoveAt(positions[static_cast<std::size_t>(i)]);
  std::vector<int> expected;
  for (int i = 0; i < kCount; ++i) {
    if (i % 3 != 1) expected.push_back(i);
  }
  EXPECT_EQ(Forward(list), expected);
  // Item 1 was removed, so its position is refused although the node's memory still belongs to the
  // list.
  EXPECT_THROW(list.GetAt(positions[1]), CInvalidArgException);
  // Freed nodes are taken again before new blocks are made.
  for (int i = 1; i < kCount; i += 3) list.AddTail(&items[static_cast<std::size_t>(i)]);
  EXPECT_EQ(list.GetCount(), kCount);
  // The last index that leaves 1 when divided by 3 is 12286, which is kCount - 2.
  EXPECT_EQ(static_cast<Item*>(list.GetTail())->id, kCount - 2);
}

// The nodes move with their blocks: the target walks them in order and owns
// their positions, the source is empty and usable, nothing is copied.
TEST(ObList, MoveAllToHandsTheNodesOver) {
  constexpr int kCount = 3 * 4096;
  std::vector<Item> items;
  for (int i = 0; i < kCount; ++i) items.emplace_back(i);
  CObList source(2);
  for (Item& item : items) source.AddTail(&item);
  source.RemoveHead();  // a free node travels too
  // The position of item 1, since item 0 was just removed. It is taken from the source and used on
  // the target after the move.
  const POSITION second = source.GetHeadPosition();
  CObList target(1);
  source.MoveAllTo(target);
  EXPECT_TRUE(source.IsEmpty());
  EXPECT_EQ(source.GetHeadPosition(), nullptr);
  // The source handed out this position itself, but the node now belongs to the target, so the
  // source must refuse it.
  EXPECT_THROW(source.GetAt(second), CInvalidArgException);
  EXPECT_EQ(static_cast<Item*>(target.GetAt(second))->id, 1);
  EXPECT_EQ(target.GetCount(), kCount - 1);
  std::vector<int> expected;
  for (int i = 1; i < kCount; ++i) expected.push_back(i);
  EXPECT_EQ(Forward(target), expected);
  target.AddHead(&items[0]);  // the freed node is taken again
  EXPECT_EQ(static_cast<Item*>(target.GetHead())->id, 0);
  // The source gave its blocks away and has to make new ones here.
  source.AddTail(&items[5]);
  source.AddTail(&items[6]);
  EXPECT_EQ(Forward(source), (std::vector<int>{5, 6}));
}

TEST(ObList, RefusesNullForeignAndRemovedPositions) {
  Item a(1);
  CObList list;
  CObList other;
  const POSITION mine = list.AddTail(&a);
  const POSITION theirs = other.AddTail(&a);
  const POSITION removed = list.AddTail(&a);
  list.RemoveAt(removed);
  // GetNext and GetPrev advance the position they are given, so they need a variable rather than a
  // literal null.
  POSITION null = nullptr;
  // Covers three kinds of bad position: null, one from another list, and one whose node was
  // removed. Wrapping the calls in lambdas delays them until the loop runs them.
  const std::vector<std::function<void()>> misuses = {
      [&] { list.GetAt(nullptr); },   [&] { list.SetAt(nullptr, &a); }, [&] { list.RemoveAt(nullptr); },
      [&] { list.GetNext(null); },    [&] { list.GetPrev(null); },      [&] { list.GetAt(theirs); },
      [&] { list.RemoveAt(theirs); }, [&] { list.GetAt(removed); },     [&] { list.InsertAfter(removed, &a); },
      [&] { list.Find(&a, theirs); },
  };
  for (std::size_t i = 0; i < misuses.size(); ++i) {
    EXPECT_THROW(misuses[i](), CInvalidArgException) << "misuse " << i;
  }
  // The refused calls must have changed neither list: one node remains in each.
  EXPECT_EQ(list.GetAt(mine), &a);
  EXPECT_EQ(list.GetCount(), 1);
  EXPECT_EQ(other.GetCount(), 1);
}

// A position is followed only when it is the start of a node in use: an
// address inside a node, past the nodes made so far or in front of the
// first block is refused before anything is read there.
TEST(ObList, RefusesPositionsThatAreNoNodeOfItsBlocks) {
  Item a(1);
  CObList list(4);
  const POSITION first = list.AddTail(&a);
  const POSITION second = list.AddTail(&a);
  // Moves a position by a number of bytes, which gives addresses the list did not hand out.
  const auto at = [](POSITION position, std::ptrdiff_t offset) {
    return reinterpret_cast<POSITION>(reinterpret_cast<std::uintptr_t>(position) + offset);
  };
  // The size of one node in bytes, since the first two nodes lie next to each other in the same
  // block.
  const std::ptrdiff_t node = reinterpret_cast<std::uintptr_t>(second) - reinterpret_cast<std::uintptr_t>(first);
  ASSERT_GT(node, 0);  // one block, in order
  // With the block's nodes numbered 0 to 3, first is 0 and second is 1. The cases are two
  // addresses inside node 0, the unused node 2, number 4 just past the block, one node in front of
  // it, and a small address far from it.
  for (const POSITION position : {at(first, 8), at(second, -8), at(second, node), at(second, 3 * node),
                                  at(first, -node), reinterpret_cast<POSITION>(std::uintptr_t{8})}) {
    EXPECT_THROW(list.GetAt(position), CInvalidArgException);
  }
  EXPECT_EQ(list.GetAt(first), &a);
  EXPECT_EQ(list.GetAt(second), &a);
  // The node past the second becomes a position once it is used.
  EXPECT_EQ(list.AddTail(&a), at(second, node));
}

TEST(ObList, EmptyListEndsRaise) {
  CObList list;
  EXPECT_THROW(list.GetHead(), CInvalidArgException);
  EXPECT_THROW(list.GetTail(), CInvalidArgException);
  EXPECT_THROW(list.RemoveHead(), CInvalidArgException);
  EXPECT_THROW(list.RemoveTail(), CInvalidArgException);
}

TEST(ObList, AppendingAListToItselfCopiesItOnce) {
  Item a(1), b(2);
  CObList list;
  list.AddTail(&a);
  list.AddTail(&b);
  // A CObList pointer selects the overload that appends the other list's elements, not the one
  // that stores a single object. The end must be fixed before copying, or the walk would keep
  // meeting the nodes it just added.
  list.AddTail(&list);
  EXPECT_EQ(Forward(list), (std::vector<int>{1, 2, 1, 2}));
  // Keeps the order of the added elements. Pushing them to the head one by one from the front
  // would give 2, 1, 2, 1 first.
  list.AddHead(&list);
  EXPECT_EQ(Forward(list), (std::vector<int>{1, 2, 1, 2, 1, 2, 1, 2}));
  list.RemoveAll();
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.GetTailPosition(), nullptr);
  list.AddTail(&b);  // usable again after its blocks were given back
  EXPECT_EQ(Forward(list), (std::vector<int>{2}));
}

TEST(List, HoldsValuesAndMovesThemOut) {
  CList<CString, const CString&> names(2);
  names.AddTail(CString(u"b"));
  names.AddHead(CString(u"a"));
  names.AddTail(CString(u"c"));
  // Finds by value: the argument is a new string equal to the stored one.
  const POSITION b = names.Find(CString(u"b"));
  ASSERT_NE(b, nullptr);
  names.SetAt(b, CString(u"B"));
  EXPECT_EQ(names.GetAt(b), u"B");
  EXPECT_EQ(names.RemoveHead(), u"a");
  EXPECT_EQ(names.RemoveTail(), u"c");
  EXPECT_EQ(names.GetCount(), 1);
  EXPECT_EQ(names.GetHead(), u"B");
}

TEST(PtrList, KeepsPointers) {
  int x = 0;
  CPtrList list;
  list.AddTail(&x);
  EXPECT_EQ(list.GetHead(), &x);
}

TEST(Array, GrowsInsertsAndRemoves) {
  CArray<int, int> values;
  values.SetSize(3);
  EXPECT_EQ(values[0] + values[1] + values[2], 0);  // zero-initialised
  values.SetAt(1, 5);
  // Add returns the index of the new element: the size was 3, so 3.
  EXPECT_EQ(values.Add(7), 3);
  // {0, 5, 0, 7} gets two nines at index 1, which shifts 5, 0 and 7 up by two.
  values.InsertAt(1, 9, 2);
  EXPECT_EQ(std::vector<int>(values.begin(), values.end()), (std::vector<int>{0, 9, 9, 5, 0, 7}));
  values.RemoveAt(1, 3);
  EXPECT_EQ(std::vector<int>(values.begin(), values.end()), (std::vector<int>{0, 0, 7}));
  values.InsertAt(5, 1);  // past the end: grows first
  EXPECT_EQ(std::vector<int>(values.begin(), values.end()), (std::vector<int>{0, 0, 7, 0, 0, 1}));
  values.SetAtGrow(7, 2);
  // Writing index 7 of a six-element array grows it to 8 and leaves a zero at index 6.
  EXPECT_EQ(values.GetSize(), 8);
  EXPECT_EQ(values.GetUpperBound(), 7);
  values.RemoveAll();
  EXPECT_TRUE(values.IsEmpty());
  EXPECT_EQ(values.GetData(), nullptr);
}

TEST(Array, RefusesOutOfRangeIndexesAndSizes) {
  CArray<int, int> values;
  values.SetSize(2);
  // A const reference selects the const overloads, which check their indexes too.
  const CArray<int, int>& view = values;
  // The size is 2, so index 2 is already outside. RemoveAt(1, 2) starts inside but would end past
  // the last element. InsertAt accepts an index beyond the end, so only a negative index or count
  // is refused. The cast on the null pointer picks the overload that takes an array.
  const std::vector<std::function<void()>> misuses = {
      [&] { values.GetAt(2); },
      [&] { view.GetAt(-1); },
      [&] { values[2]; },
      [&] { view[-1]; },
      [&] { values.ElementAt(5); },
      [&] { values.SetAt(2, 0); },
      [&] { values.RemoveAt(2); },
      [&] { values.RemoveAt(1, 2); },
      [&] { values.RemoveAt(0, -1); },
      [&] { values.RemoveAt(-1); },
      [&] { values.SetSize(-1); },
      [&] { values.InsertAt(-1, 0); },
      [&] { values.InsertAt(0, 0, -1); },
      [&] { values.SetAtGrow(-1, 0); },
      [&] { values.InsertAt(0, static_cast<const CArray<int, int>*>(nullptr)); },
  };
  for (std::size_t i = 0; i < misuses.size(); ++i) {
    EXPECT_THROW(misuses[i](), CInvalidArgException) << "misuse " << i;
  }
  EXPECT_EQ(values.GetSize(), 2);
  // The size is positive and so not a bad argument, but that many ints exceed what memory can
  // address, hence the other exception type.
  EXPECT_THROW(values.SetSize(INTPTR_MAX), CMemoryException);
}

TEST(Array, AddsItsOwnElementsSafely) {
  CStringArray names;
  names.Add(u"first element, long enough to live on the heap");
  for (int i = 0; i < 20; ++i) names.Add(names[0]);  // reallocates while the argument is an element
  names.SetAtGrow(100, names[0]);
  // The insertion shifts the very element it copies from, so the value has to be secured first.
  // Afterwards the old index 100 is 101 and the old 0 is 1.
  names.InsertAt(0, names[100]);
  EXPECT_EQ(names[101], names[1]);
  EXPECT_EQ(names[0], u"first element, long enough to live on the heap");
  const INT_PTR before = names.GetSize();
  // Append returns the index of the first element added, which equals the old size. Appending to
  // itself must use the size from before the call: 102 elements become 204.
  EXPECT_EQ(names.Append(names), before);
  EXPECT_EQ(names.GetSize(), 2 * before);
  EXPECT_EQ(names[before], names[0]);
}

TEST(Array, CopiesAreIndependentValues) {
  CDWordArray a;
  a.Add(1);
  a.Add(2);
  CDWordArray b = a;
  b[0] = 10;
  CDWordArray c;
  // Copy replaces the contents of c with the current values of b, so c[0] is 10 while a[0] is
  // still 1.
  c.Copy(b);
  c.Add(3);
  EXPECT_EQ(a[0], 1u);
  EXPECT_EQ(b.GetSize(), 2);
  EXPECT_EQ(c.GetSize(), 3);
  EXPECT_EQ(c[0], 10u);
  CArray<int, int> other;
  other.InsertAt(0, 4);
  CArray<int, int> self;
  self.Add(1);
  // Inserts the array into itself: {1} becomes {1, 1}, and the other array then puts 4 in front.
  self.InsertAt(1, &self);
  self.InsertAt(0, &other);
  EXPECT_EQ(std::vector<int>(self.begin(), self.end()), (std::vector<int>{4, 1, 1}));
}

TEST(Map, StoresLooksUpAndRemoves) {
  CMap<int, int, CString, const CString&> map;
  CString value;
  EXPECT_FALSE(map.Lookup(1, value));
  EXPECT_EQ(map.GetStartPosition(), nullptr);
  map.SetAt(1, CString(u"one"));
  map[2] = u"two";
  // Overwrites the value of an existing key, so the count stays at 2.
  map.SetAt(1, CString(u"uno"));
  EXPECT_EQ(map.GetCount(), 2);
  EXPECT_TRUE(map.Lookup(1, value));
  EXPECT_EQ(value, u"uno");
  // Reading through operator[] changes the map, so Lookup is the way to ask for a key without
  // adding it.
  EXPECT_EQ(map[3], u"");  // operator[] adds an empty value
  EXPECT_EQ(map.GetCount(), 3);
  EXPECT_TRUE(map.RemoveKey(2));
  EXPECT_FALSE(map.RemoveKey(2));
  EXPECT_FALSE(map.Lookup(2, value));
  map.RemoveAll();
  EXPECT_TRUE(map.IsEmpty());
  EXPECT_FALSE(map.RemoveKey(1));
}

TEST(Map, IterationVisitsEveryKeyOnceThroughGrowth) {
  CMap<int, int, int, int> map(3);
  for (int i = 0; i < 1000; ++i) map[i * 7] = i;
  EXPECT_GT(map.GetHashTableSize(), 17u);
  // Counts the visits per key, so that a skipped key shows in the size and a repeated one in its
  // count.
  std::map<int, int> seen;
  int key = 0;
  int value = 0;
  for (POSITION pos = map.GetStartPosition(); pos;) {
    map.GetNextAssoc(pos, key, value);
    EXPECT_EQ(key, value * 7);
    ++seen[key];
  }
  EXPECT_EQ(seen.size(), 1000u);
  for (const auto& [k, count] : seen) EXPECT_EQ(count, 1) << k;
}

TEST(Map, RemovingTheKeyJustVisitedKeepsTheWalkGoing) {
  CMap<int, int, int, int> map;
  map.InitHashTable(5);
  for (int i = 0; i < 40; ++i) map[i] = i;
  int visited = 0;
  int key = 0;
  int value = 0;
  for (POSITION pos = map.GetStartPosition(); pos;) {
    map.GetNextAssoc(pos, key, value);
    // GetNextAssoc has already moved pos past this entry, so removing it leaves the walk intact.
    // The 20 even keys go, yet 40 are visited.
    if (key % 2 == 0) {
      EXPECT_TRUE(map.RemoveKey(key));
    }
    ++visited;
  }
  EXPECT_EQ(visited, 40);
  EXPECT_EQ(map.GetCount(), 20);
  POSITION null = nullptr;
  // A null position marks the end of a walk and cannot be advanced.
  EXPECT_THROW(map.GetNextAssoc(null, key, value), CInvalidArgException);
}

TEST(Map, InitHashTableRedistributesExistingKeys) {
  CMap<int, int, int, int> map;
  for (int i = 0; i < 10; ++i) map[i] = -i;
  // A key's bucket depends on the table size, so existing entries must be placed anew or Lookup
  // would miss them.
  map.InitHashTable(101);
  EXPECT_EQ(map.GetHashTableSize(), 101u);
  for (int i = 0; i < 10; ++i) {
    // Starts at 1, which no key stores (the values run from 0 down to -9), so a Lookup that left
    // it untouched would be caught.
    int value = 1;
    EXPECT_TRUE(map.Lookup(i, value));
    EXPECT_EQ(value, -i);
  }
}

TEST(StringMap, KeysMatchExactlyWithCase) {
  Item block(1);
  CMapStringToOb names(10);
  names.SetAt(u"Door", &block);
  CObject* found = nullptr;
  EXPECT_TRUE(names.Lookup(CString(u"Door"), found));
  EXPECT_EQ(found, &block);
  EXPECT_FALSE(names.Lookup(u"door", found));
  names.SetAt(nullptr, &block);  // null text is the empty key
  EXPECT_TRUE(names.Lookup(u"", found));
  CString key;
  // A set, because the order of a walk through a hash map is not something to rely on.
  std::set<CString> keys;
  for (POSITION pos = names.GetStartPosition(); pos;) {
    names.GetNextAssoc(pos, key, found);
    keys.insert(key);
  }
  EXPECT_EQ(keys, (std::set<CString>{CString(u""), CString(u"Door")}));

  CMapStringToString texts;
  texts[u"k"] = u"v";
  CString text;
  EXPECT_TRUE(texts.Lookup(u"k", text));
  EXPECT_EQ(text, u"v");
  CMapStringToPtr pointers;
  // Stores the address of text, not its contents, so the lookup must return that same address.
  pointers.SetAt(u"p", &text);
  void* pointer = nullptr;
  EXPECT_TRUE(pointers.Lookup(u"p", pointer));
  EXPECT_EQ(pointer, &text);
}

}  // namespace
