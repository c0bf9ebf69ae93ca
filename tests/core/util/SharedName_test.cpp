#include "core/util/SharedName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

TEST(SharedName, APoolGivesEqualTextsOneTextAndOthersTheirOwn) {
  KxNamePool pool;
  const KxSharedName walls = pool.Share(u"WALLS");
  const KxSharedName again = pool.Share(CString(u"WALLS"));
  const KxSharedName lower = pool.Share(u"walls");  // names are taken exactly
  const KxSharedName empty = pool.Share(CString());
  EXPECT_TRUE(walls.SharesTextWith(again));
  EXPECT_FALSE(walls.SharesTextWith(lower));
  EXPECT_FALSE(walls.SharesTextWith(empty));
  EXPECT_TRUE(empty.SharesTextWith(pool.Share(u"")));
  EXPECT_EQ(CString(u"WALLS"), again.Get());
  EXPECT_EQ(CString(u"walls"), lower.Get());
  EXPECT_TRUE(empty.Get().IsEmpty());
}

TEST(SharedName, ANameOutlivesThePoolThatMadeIt) {
  std::optional<KxNamePool> pool(std::in_place);
  const KxSharedName kept = pool->Share(u"DOORS");
  pool.reset();
  EXPECT_EQ(CString(u"DOORS"), kept.Get());
  // Copies share the text; one made apart from any pool has a text of its own.
  const KxSharedName copy = kept;
  EXPECT_TRUE(copy.SharesTextWith(kept));
  EXPECT_FALSE(KxSharedName(u"DOORS").SharesTextWith(kept));
  EXPECT_TRUE(KxSharedName().Get().IsEmpty());
}

// The memos keyed by name pick a set from the text's address: a copy falls
// in its name's set, and names made one after another, whose texts lie a
// fixed step apart, spread over the sets instead of piling on a few.
TEST(SharedName, NamesMadeInARowSpreadOverAMemosSets) {
  constexpr std::size_t kSets = 16;
  KxNamePool pool;
  std::vector<KxSharedName> names;
  std::vector<std::size_t> sets;
  for (int i = 0; i < 32; ++i) {
    names.push_back(pool.Share(CString(std::u16string(u"LAYER") + static_cast<char16_t>(u'A' + i))));
    const std::size_t set = KxNameSetOf<kSets>(names.back());
    ASSERT_LT(set, kSets);
    EXPECT_EQ(set, KxNameSetOf<kSets>(KxSharedName(names.back())));
    sets.push_back(set);
  }
  std::sort(sets.begin(), sets.end());
  EXPECT_GE(std::unique(sets.begin(), sets.end()) - sets.begin(), 8);
}

// A lasting name (held, as the figures' default is, by a static) is shared
// by its copies, taken and let go of from two threads at once, and is the
// same text after all of them are gone.
TEST(SharedName, ALastingNameIsSharedByItsCopiesAndOutlivesThem) {
  static const KxSharedName lasting = KxSharedName::Lasting(CString(u"0"));
  const CString* text = &lasting.Get();
  const auto churn = [&] {
    for (int i = 0; i < 10000; ++i) {
      KxSharedName copy = lasting;
      KxSharedName moved = std::move(copy);
      EXPECT_TRUE(moved.SharesTextWith(lasting));
    }
  };
  std::thread other(churn);
  churn();
  other.join();
  {
    std::vector<KxSharedName> copies(3, lasting);
    KxSharedName assigned;
    assigned = copies.front();
    EXPECT_TRUE(assigned.SharesTextWith(lasting));
  }
  EXPECT_EQ(&lasting.Get(), text);
  EXPECT_EQ(lasting.Get(), CString(u"0"));
}

// Names of every length up to a few dozen characters, and names that differ
// in one character only (first, middle or last), are each their own; asked
// again after the pool has grown, each gives back the text made first.
TEST(SharedName, NamesOfEveryLengthAndOneCharacterApartStayApart) {
  KxNamePool pool;
  std::vector<std::pair<std::u16string, KxSharedName>> made;
  for (std::size_t length = 0; length <= 40; ++length) {
    const std::u16string base(length, u'L');
    std::vector<std::u16string> texts{base};
    for (const std::size_t at : {std::size_t{0}, length / 2, length - 1}) {
      if (length == 0) break;
      std::u16string other = base;
      other[at] = u'M';
      texts.push_back(other);
    }
    for (const std::u16string& text : texts) {
      const KxSharedName name = pool.ShareCharacters(text);
      if (std::none_of(made.begin(), made.end(), [&](const auto& entry) { return entry.first == text; })) {
        made.emplace_back(text, name);
      }
    }
  }
  for (const auto& [text, name] : made) {
    const KxSharedName again = pool.ShareCharacters(text);
    EXPECT_TRUE(again.SharesTextWith(name)) << made.size();
    EXPECT_EQ(again.Get().View(), text);
    for (const auto& [otherText, other] : made) {
      if (otherText != text) {
        EXPECT_FALSE(other.SharesTextWith(name));
      }
    }
  }
}

// A name read as the bytes a file holds (UTF-16LE, at any alignment) is the
// name the pool gives for its characters, whether it was met first as bytes
// or as characters, and past the number of names found by their bytes alone.
TEST(SharedName, NamesReadAsFileBytesAreThePoolsNames) {
  KxNamePool pool;
  std::vector<std::u16string> texts{u"", u"A", u"\u0141", u"\u4131", u"AB", u"BA"};
  for (std::size_t length = 3; length <= 40; ++length) {
    texts.emplace_back(length, u'L');
    texts.back()[length / 2] = static_cast<char16_t>(u'0' + length % 10);
  }
  for (int i = 0; i < 50; ++i) texts.push_back(u"LAYER" + std::u16string(1, static_cast<char16_t>(u'!' + i)));
  const auto bytesOf = [](const std::u16string& text) {
    std::vector<unsigned char> bytes{0x55};  // the name starts at an odd address
    for (const char16_t ch : text) {
      bytes.push_back(static_cast<unsigned char>(ch & 0xFF));
      bytes.push_back(static_cast<unsigned char>(ch >> 8));
    }
    return bytes;
  };
  std::vector<KxSharedName> names;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::vector<unsigned char> bytes = bytesOf(texts[i]);
    names.push_back(i % 2 == 0 ? pool.ShareLittleEndian(bytes.data() + 1, texts[i].size())
                               : pool.ShareCharacters(texts[i]));
  }
  for (int round = 0; round < 2; ++round) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const std::vector<unsigned char> bytes = bytesOf(texts[i]);
      const KxSharedName read = pool.ShareLittleEndian(bytes.data() + 1, texts[i].size());
      EXPECT_EQ(read.Get().View(), texts[i]) << i;
      EXPECT_TRUE(read.SharesTextWith(names[i])) << i;
      EXPECT_TRUE(pool.ShareCharacters(texts[i]).SharesTextWith(names[i])) << i;
    }
  }
}

}  // namespace
