/*
 * Tests the registry calls over a store kept in a text file. The fixture points
 * QUARN_REGISTRY_FILE into a temporary folder and closes the store around each test, so nothing
 * held in memory passes between them. Many tests write through a key handle, close the store and
 * open the key again, which proves that the data came back from the file. Others write the file by
 * hand and read it through the API, or inspect its text after a write.
 */
#include "platform/win32/Registry.h"
#include "platform/win32/RegistryStore.h"

#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<BYTE>;

// Lays the text out as little-endian UTF-16, the byte form of registry strings: "A" becomes 41 00,
// followed by 00 00 when terminated. Leaving the terminator off gives a string value that ends
// without one.
Bytes StringBytes(std::u16string_view text, bool terminated = true) {
  Bytes data;
  for (const char16_t c : text) {
    data.push_back(static_cast<BYTE>(c & 0xFF));
    data.push_back(static_cast<BYTE>(c >> 8));
  }
  if (terminated) data.insert(data.end(), {0, 0});
  return data;
}

// Reads in binary so that bytes compare exactly. A file that cannot be opened reads as an empty
// string.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces the whole file and makes its folders first. The temporary stream closes at the end of
// the statement, so the content is complete before the next call looks at it.
void WriteFile(const fs::path& path, std::string_view text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Gives each test its own registry file, and helpers that hide the long argument lists of the API.
class RegistryTest : public testing::Test {
 protected:
  RegistryTest() {
    // The path is set before the store is closed, so whatever opens the store next already finds
    // the new file.
    environment_.Set("QUARN_REGISTRY_FILE", file_.string());
    quarn::registry::CloseStore();
  }
  // This body runs before the members are destroyed, so the store closes while the folder and the
  // variable are still in place.
  ~RegistryTest() override { quarn::registry::CloseStore(); }

  // Creates the key with its missing parents, or opens it if it exists. The check does not stop
  // the test, so after a failure the caller gets null. The caller closes the handle.
  HKEY Create(HKEY root, const char16_t* path, REGSAM access = KEY_ALL_ACCESS) {
    HKEY key = nullptr;
    DWORD disposition = 0;
    EXPECT_EQ(ERROR_SUCCESS, RegCreateKeyExW(root, path, 0, nullptr, 0, access, nullptr, &key, &disposition));
    return key;
  }

  // Returns the status unchecked, because several tests expect the write to fail. Empty data may
  // pass a null pointer with size 0, which has to be accepted.
  static LSTATUS Set(HKEY key, const char16_t* name, DWORD type, const Bytes& data) {
    return RegSetValueExW(key, name, 0, type, data.data(), static_cast<DWORD>(data.size()));
  }

  // The value's type and bytes through the size query and the read.
  static std::pair<DWORD, Bytes> Query(HKEY key, const char16_t* name) {
    DWORD size = 0;
    DWORD type = 0;
    EXPECT_EQ(ERROR_SUCCESS, RegQueryValueExW(key, name, nullptr, &type, nullptr, &size));
    // The buffer gets exactly the size reported by the first call, and the second call must report
    // that same size again. For an empty value the pointer may be null, which turns the read into
    // another size query.
    Bytes data(size);
    EXPECT_EQ(ERROR_SUCCESS, RegQueryValueExW(key, name, nullptr, &type, data.data(), &size));
    EXPECT_EQ(data.size(), size);
    return {type, data};
  }

  // The path below is built from this folder, so this member must be declared first. The fixture
  // leaves the folders config and quarn to be made by the first write.
  quarn::test::TempDir dir_;
  fs::path file_ = dir_ / "config" / "quarn" / "registry.ini";
  quarn::test::ScopedEnvironment environment_;
};

// One value to store and read back. The label becomes part of the test's name, so it must be
// unique and made of letters and digits.
struct StoredValue {
  const char* label;
  const char16_t* name;
  DWORD type;
  Bytes data;
};

// The parameter comes from WithParamInterface because the fixture already derives from
// testing::Test, and TestWithParam would add a second copy of that base.
class RegistryValueSurvives : public RegistryTest, public testing::WithParamInterface<StoredValue> {};

// Each value goes to the file and comes back, found under another spelling of
// its key and of its name.
TEST_P(RegistryValueSurvives, ClosingAndReopeningTheStore) {
  const auto& c = GetParam();
  HKEY key = Create(HKEY_CURRENT_USER, u"SOFTWARE\\Quarnel\\UserValues");
  ASSERT_EQ(ERROR_SUCCESS, Set(key, c.name, c.type, c.data));
  EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(key));
  // Without this the value could be answered from memory and the file would go untested.
  quarn::registry::CloseStore();

  HKEY reopened = nullptr;
  ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExW(HKEY_CURRENT_USER, u"software\\QUARNEL\\uservalues", 0, KEY_READ, &reopened));
  std::u16string otherCase(c.name);
  for (auto& ch : otherCase) {
    // Only ASCII letters change, so "CPass" is looked up as "CPASS" while other characters keep
    // their spelling.
    if (ch >= u'a' && ch <= u'z') ch = static_cast<char16_t>(ch - 0x20);
  }
  const auto [type, data] = Query(reopened, otherCase.c_str());
  EXPECT_EQ(c.type, type);
  EXPECT_EQ(c.data, data);
  RegCloseKey(reopened);
}

// Values must return byte for byte, also where quoted text alone cannot express them: a string
// without its terminator, a string of one single byte, or half of a surrogate pair, which has no
// valid UTF-8 form. The number rows include the largest dword and a qword with its top bit set.
INSTANTIATE_TEST_SUITE_P(
    Table, RegistryValueSurvives,
    testing::Values(StoredValue{"String", u"CPass", REG_SZ, StringBytes(u"dlgcancel")},
                    StoredValue{"EmptyString", u"DrawingConvertAppSavedDrawing", REG_SZ, StringBytes(u"")},
                    StoredValue{"StringNeedingEscapes", u"Path \"q\"", REG_SZ,
                                StringBytes(u"C:\\a\\\"b\"\n\t\r\u00E9\u20AC\U0001F600 end")},
                    StoredValue{"LoneSurrogate", u"odd", REG_SZ, StringBytes(std::u16string(u"a\xD800z"))},
                    StoredValue{"StringWithoutTerminator", u"raw", REG_SZ, StringBytes(u"abc", false)},
                    StoredValue{"OddStringBytes", u"odd", REG_SZ, Bytes{0x41}},
                    StoredValue{"Dword", u"PixelFormat", REG_DWORD, Bytes{7, 0, 0, 0}},
                    StoredValue{"DwordMax", u"PixelFormat2", REG_DWORD, Bytes{0xFF, 0xFF, 0xFF, 0xFF}},
                    StoredValue{"Qword", u"big", REG_QWORD, Bytes{1, 2, 3, 4, 5, 6, 7, 0x80}},
                    StoredValue{"Binary", u"blob", REG_BINARY, Bytes{0x00, 0xFF, 0x10, 0x0A, 0x22}},
                    StoredValue{"EmptyBinary", u"none", REG_BINARY, Bytes{}},
                    StoredValue{"MultiString", u"list", REG_MULTI_SZ, Bytes{'a', 0, 0, 0, 0, 0}},
                    StoredValue{"DefaultValue", u"", REG_SZ, StringBytes(u"C:\\quarn\\quarn.dll")}),
    [](const testing::TestParamInfo<StoredValue>& info) { return std::string(info.param.label); });

// A file text the store must reject, with a label that becomes part of the test's name.
struct DamagedFile {
  const char* label;
  std::string text;
};

class RegistryDamagedFile : public RegistryTest, public testing::WithParamInterface<DamagedFile> {};

TEST_P(RegistryDamagedFile, IsAnEmptyStoreAndIsKeptAsideOnTheFirstWrite) {
  WriteFile(file_, GetParam().text);
  HKEY key = nullptr;
  // Damage is not reported as an error of its own: the open fails just as it would on an empty
  // store.
  EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegOpenKeyExW(HKEY_CURRENT_USER, u"SOFTWARE", 0, KEY_READ, &key));
  EXPECT_EQ(nullptr, key);

  key = Create(HKEY_CURRENT_USER, u"SOFTWARE\\Quarnel\\OCX");
  // By now the store has been written, and the rejected text must survive beside it for a person
  // to recover.
  ASSERT_EQ(ERROR_SUCCESS, Set(key, u"PixelFormat", REG_DWORD, Bytes{3, 0, 0, 0}));
  RegCloseKey(key);
  fs::path aside = file_;
  // Appends to the full name, giving registry.ini.damaged and not a replaced extension.
  aside += ".damaged";
  EXPECT_EQ(GetParam().text, ReadFile(aside));
  // Reading the file afresh shows that the new one is well formed and is not taken for damaged
  // again.
  quarn::registry::CloseStore();
  key = nullptr;
  ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExW(HKEY_CURRENT_USER, u"SOFTWARE\\Quarnel\\OCX", 0, KEY_READ, &key));
  EXPECT_EQ((Bytes{3, 0, 0, 0}), Query(key, u"PixelFormat").second);
  RegCloseKey(key);
}

// A key line with 600 names below the root. Each name is valid by itself, so the depth is all that
// can be refused.
std::string DeepKeyLine() {
  std::string line = "quarn-registry 1\nkey \"HKEY_CURRENT_USER\"";
  for (int i = 0; i < 600; ++i) line += " \"k\"";
  return line + "\n";
}

INSTANTIATE_TEST_SUITE_P(
    Table, RegistryDamagedFile,
    testing::Values(
        DamagedFile{"Garbage", "\x01\x02 not a registry\n"}, DamagedFile{"Empty", ""},
        DamagedFile{"NoHeader", "key \"HKEY_CURRENT_USER\" \"SOFTWARE\"\n"},
        DamagedFile{"ValueBeforeKey", "quarn-registry 1\nvalue \"a\" dword 1\n"},
        DamagedFile{"UnclosedQuote", "quarn-registry 1\nkey \"HKEY_CURRENT_USER\" \"SOFT\n"},
        DamagedFile{"BadEscape", "quarn-registry 1\nkey \"HKEY_CURRENT_USER\" \"S\\q\"\n"},
        DamagedFile{"ShortUnicodeEscape", "quarn-registry 1\nkey \"HKEY_CURRENT_USER\" \"\\u12\"\n"},
        DamagedFile{"OddHex", "quarn-registry 1\nkey \"HKEY_CURRENT_USER\" \"S\"\nvalue \"b\" binary x0\n"},
        DamagedFile{"BadHexDigit", "quarn-registry 1\nkey \"HKEY_CURRENT_USER\" \"S\"\nvalue \"b\" binary xzz\n"},
        DamagedFile{"DwordTooBig", "quarn-registry 1\nkey \"HKEY_CURRENT_USER\" \"S\"\nvalue \"d\" dword 4294967296\n"},
        DamagedFile{"TrailingJunk", "quarn-registry 1\nkey \"HKEY_CURRENT_USER\" \"S\"\nvalue \"d\" dword 1 2\n"},
        DamagedFile{"UnknownForm", "quarn-registry 1\nkey \"HKEY_CURRENT_USER\" \"S\"\nvalue \"d\" float 1\n"},
        DamagedFile{"EmptyKeyName", "quarn-registry 1\nkey \"HKEY_CURRENT_USER\" \"\"\n"},
        DamagedFile{"InvalidUtf8", "quarn-registry 1\nkey \"HKEY_CURRENT_USER\" \"\xC3\"\n"},
        DamagedFile{"TooDeep", DeepKeyLine()}),
    [](const testing::TestParamInfo<DamagedFile>& info) { return std::string(info.param.label); });

TEST_F(RegistryTest, MissingFileIsAnEmptyStoreAndTheFirstWriteMakesItsFolders) {
  HKEY key = nullptr;
  EXPECT_EQ(ERROR_FILE_NOT_FOUND,
            RegOpenKeyExW(HKEY_CURRENT_USER, u"SOFTWARE\\Quarnel\\UserValues", 0, KEY_READ, &key));
  // A failed open is only a read and must not bring the file into being.
  EXPECT_FALSE(fs::exists(file_));
  key = Create(HKEY_CURRENT_USER, u"SOFTWARE\\Quarnel\\UserValues");
  // Creating a key is written at once, without waiting for a value or for the handle to be closed.
  EXPECT_TRUE(fs::exists(file_));
  // Only the owner may enter the new folder, as the registry can hold private settings.
  EXPECT_EQ(fs::perms::owner_all, fs::status(file_.parent_path()).permissions());
  RegCloseKey(key);
  // Only the store itself is left: the temporary files of the writes are gone.
  EXPECT_EQ(1, std::distance(fs::directory_iterator(file_.parent_path()), fs::directory_iterator()));
}

TEST_F(RegistryTest, NamesAreCaseInsensitiveAndKeepTheirFirstSpelling) {
  HKEY key = Create(HKEY_CURRENT_USER, u"Software\\Quarnel");
  DWORD disposition = 0;
  HKEY same = nullptr;
  ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(HKEY_CURRENT_USER, u"SOFTWARE\\QUARNEL", 0, nullptr, 0, KEY_ALL_ACCESS,
                                           nullptr, &same, &disposition));
  // Both handles now refer to one key, so what is set through one must be visible through the
  // other.
  EXPECT_EQ(REG_OPENED_EXISTING_KEY, disposition);

  ASSERT_EQ(ERROR_SUCCESS, Set(key, u"MixedName", REG_DWORD, Bytes{1, 0, 0, 0}));
  ASSERT_EQ(ERROR_SUCCESS, Set(same, u"MIXEDNAME", REG_DWORD, Bytes{2, 0, 0, 0}));
  // Case folding reaches beyond ASCII: the accented letters match in either case too.
  ASSERT_EQ(ERROR_SUCCESS, Set(same, u"\u00C9t\u00E9", REG_DWORD, Bytes{3, 0, 0, 0}));
  EXPECT_EQ((Bytes{3, 0, 0, 0}), Query(key, u"\u00E9T\u00C9").second);

  char16_t name[32];
  // On input the length is the buffer's capacity with the terminator, on output the name's length
  // without it. It therefore has to be reset before each call.
  DWORD length = 32;
  ASSERT_EQ(ERROR_SUCCESS, RegEnumValueW(key, 0, name, &length, nullptr, nullptr, nullptr, nullptr));
  // The second write replaced the data with 2 but kept the spelling of the first.
  EXPECT_EQ(u"MixedName", std::u16string(name, length));
  EXPECT_EQ((Bytes{2, 0, 0, 0}), Query(key, u"mixedname").second);
  length = 32;
  EXPECT_EQ(ERROR_SUCCESS, RegEnumValueW(key, 1, name, &length, nullptr, nullptr, nullptr, nullptr));
  length = 32;
  // The key holds two values, so index 2 is the first one past the end.
  EXPECT_EQ(ERROR_NO_MORE_ITEMS, RegEnumValueW(key, 2, name, &length, nullptr, nullptr, nullptr, nullptr));

  length = 32;
  ASSERT_EQ(ERROR_SUCCESS, RegEnumKeyExW(HKEY_CURRENT_USER, 0, name, &length, nullptr, nullptr, nullptr, nullptr));
  // The later SOFTWARE opened the existing key and did not rename it.
  EXPECT_EQ(u"Software", std::u16string(name, length));
  RegCloseKey(key);
  RegCloseKey(same);
}

TEST_F(RegistryTest, QueryFollowsTheSizeConventions) {
  HKEY key = Create(HKEY_CURRENT_USER, u"SOFTWARE\\Quarnel\\UserValues");
  // Nine characters and the terminator, two bytes each, make 20 bytes.
  const Bytes text = StringBytes(u"dlgcancel");
  ASSERT_EQ(ERROR_SUCCESS, Set(key, u"CPass", REG_SZ, text));

  DWORD size = 0;
  EXPECT_EQ(ERROR_SUCCESS, RegQueryValueExW(key, u"CPass", nullptr, nullptr, nullptr, &size));
  EXPECT_EQ(text.size(), size);

  // The filler shows that a buffer too small for the value is left untouched and does not receive
  // a cut-off piece.
  Bytes small(4, 0xEE);
  size = 4;
  EXPECT_EQ(ERROR_MORE_DATA, RegQueryValueExW(key, u"CPass", nullptr, nullptr, small.data(), &size));
  EXPECT_EQ(text.size(), size);  // the size needed
  EXPECT_EQ(Bytes(4, 0xEE), small);

  size = 0;
  DWORD type = 99;
  EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegQueryValueExW(key, u"Never", nullptr, &type, nullptr, &size));
  // A buffer without a size is refused, since its capacity is unknown.
  EXPECT_EQ(ERROR_INVALID_PARAMETER, RegQueryValueExW(key, u"CPass", nullptr, nullptr, small.data(), nullptr));
  RegCloseKey(key);
}

TEST_F(RegistryTest, EnumerationReportsShortNameBuffers) {
  HKEY key = Create(HKEY_CURRENT_USER, u"SOFTWARE\\Quarnel");
  ASSERT_EQ(ERROR_SUCCESS, Set(key, u"Four", REG_BINARY, Bytes{1, 2, 3}));
  char16_t name[8];
  DWORD length = 4;  // no room for the terminator
  EXPECT_EQ(ERROR_MORE_DATA, RegEnumValueW(key, 0, name, &length, nullptr, nullptr, nullptr, nullptr));
  // Five units hold "Four" and its terminator, so now the data is what does not fit: 3 bytes
  // against room for 2. The needed size and the type are still reported.
  length = 5;
  BYTE data[2];
  DWORD size = 2;
  DWORD type = 0;
  EXPECT_EQ(ERROR_MORE_DATA, RegEnumValueW(key, 0, name, &length, nullptr, &type, data, &size));
  EXPECT_EQ(3u, size);
  EXPECT_EQ(REG_BINARY, type);

  Create(HKEY_CURRENT_USER, u"SOFTWARE\\Quarnel\\b");
  Create(HKEY_CURRENT_USER, u"SOFTWARE\\Quarnel\\A");
  DWORD subkeys = 0;
  DWORD values = 0;
  ASSERT_EQ(ERROR_SUCCESS, RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values,
                                            nullptr, nullptr, nullptr, nullptr));
  EXPECT_EQ(2u, subkeys);
  EXPECT_EQ(1u, values);
  length = 8;
  ASSERT_EQ(ERROR_SUCCESS, RegEnumKeyExW(key, 0, name, &length, nullptr, nullptr, nullptr, nullptr));
  EXPECT_EQ(u"A", std::u16string(name, length));  // name order, not creation order
  RegCloseKey(key);
}

TEST_F(RegistryTest, DeletingValuesAndKeys) {
  HKEY key = Create(HKEY_CURRENT_USER, u"SOFTWARE\\Quarnel\\Doomed");
  ASSERT_EQ(ERROR_SUCCESS, Set(key, u"v", REG_DWORD, Bytes{1, 0, 0, 0}));
  EXPECT_EQ(ERROR_SUCCESS, RegDeleteValueW(key, u"V"));
  // The value is already gone, although it was deleted under another spelling.
  EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegDeleteValueW(key, u"v"));

  HKEY parent = nullptr;
  ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExW(HKEY_CURRENT_USER, u"SOFTWARE", 0, KEY_ALL_ACCESS, &parent));
  EXPECT_EQ(ERROR_ACCESS_DENIED, RegDeleteKeyW(parent, u"Quarnel"));  // it has a subkey
  // A path may lead through several keys and only the last one is deleted. This succeeds even
  // though a handle to that key is still open.
  EXPECT_EQ(ERROR_SUCCESS, RegDeleteKeyW(parent, u"quarnel\\doomed"));
  EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegDeleteKeyW(parent, u"Quarnel\\Doomed"));
  // An empty path would mean the root itself, which cannot be deleted.
  EXPECT_EQ(ERROR_INVALID_PARAMETER, RegDeleteKeyW(HKEY_CURRENT_USER, u""));

  // The handle outlives its key: every use now says so.
  EXPECT_EQ(ERROR_KEY_DELETED, Set(key, u"v", REG_DWORD, Bytes{1, 0, 0, 0}));
  DWORD size = 0;
  EXPECT_EQ(ERROR_KEY_DELETED, RegQueryValueExW(key, u"v", nullptr, nullptr, nullptr, &size));
  RegCloseKey(key);
  RegCloseKey(parent);
}

TEST_F(RegistryTest, HandlesAreCheckedForValidityAndAccess) {
  HKEY readOnly = nullptr;
  Create(HKEY_CURRENT_USER, u"SOFTWARE\\Quarnel");
  ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExW(HKEY_CURRENT_USER, u"SOFTWARE\\Quarnel", 0, KEY_READ, &readOnly));
  // Access belongs to the handle and not to the key: the same key is writable through a handle
  // opened with more rights.
  EXPECT_EQ(ERROR_ACCESS_DENIED, Set(readOnly, u"v", REG_DWORD, Bytes{1, 0, 0, 0}));
  HKEY child = nullptr;
  // The rights asked for the new key do not matter here. The parent handle must itself allow
  // subkeys to be created.
  EXPECT_EQ(ERROR_ACCESS_DENIED,
            RegCreateKeyExW(readOnly, u"New", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &child, nullptr));

  EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(readOnly));
  // No key is opened in between, so the old handle value cannot have been given to another key.
  EXPECT_EQ(ERROR_INVALID_HANDLE, RegCloseKey(readOnly));
  DWORD size = 0;
  EXPECT_EQ(ERROR_INVALID_HANDLE, RegQueryValueExW(readOnly, u"v", nullptr, nullptr, nullptr, &size));
  // A number that was never handed out is rejected by lookup and not followed as a pointer.
  EXPECT_EQ(ERROR_INVALID_HANDLE, RegCloseKey(reinterpret_cast<HKEY>(ULONG_PTR{0x12345})));
  EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(HKEY_CURRENT_USER));  // predefined keys stay usable
  // The doubled separator leaves an empty name in the middle, which is a malformed path and not
  // merely a missing key.
  EXPECT_EQ(ERROR_BAD_PATHNAME, RegOpenKeyExW(HKEY_CURRENT_USER, u"SOFTWARE\\\\Quarnel", 0, KEY_READ, &child));
}

TEST_F(RegistryTest, RootsAreSeparateTrees) {
  HKEY machine = Create(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Quarnel");
  ASSERT_EQ(ERROR_SUCCESS, Set(machine, u"where", REG_SZ, StringBytes(u"machine")));
  HKEY user = nullptr;
  EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegOpenKeyExW(HKEY_CURRENT_USER, u"SOFTWARE\\Quarnel", 0, KEY_READ, &user));
  // Rereading the file shows that the root is stored with the key and not only kept apart in
  // memory.
  quarn::registry::CloseStore();
  ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Quarnel", 0, KEY_READ, &user));
  EXPECT_EQ(StringBytes(u"machine"), Query(user, u"where").second);
  RegCloseKey(machine);
  RegCloseKey(user);
}

TEST_F(RegistryTest, ChangesOfTheFileByAnotherWriterAreSeen) {
  HKEY key = Create(HKEY_CURRENT_USER, u"SOFTWARE\\Quarnel");
  WriteFile(file_,
            "quarn-registry 1\nkey \"HKEY_CURRENT_USER\" \"SOFTWARE\" \"Quarnel\"\n"
            "value \"fromOutside\" dword 42\n");
  // The handle was opened before the file was replaced. The query must notice the new content and
  // find the key again by its path.
  EXPECT_EQ((Bytes{42, 0, 0, 0}), Query(key, u"FromOutside").second);
  RegCloseKey(key);
}

// A file written by hand, in each value form, reads as what it says.
TEST_F(RegistryTest, HandWrittenFileReadsValueByValue) {
  // Covers the decimal, hexadecimal and quoted forms, a value with an empty name, and a blank line
  // at the end, which is allowed. The form "hex 7" gives the type as a number, for types or bytes
  // that the named forms do not cover.
  WriteFile(file_,
            "quarn-registry 1\n"
            "key \"HKEY_CURRENT_USER\" \"SOFTWARE\" \"Quarnel\" \"UserValues\"\n"
            "value \"text\" sz \"a\\\\b \\\"q\\\" \\u0001\xC3\xA9\"\n"
            "value \"\" expand_sz \"%HOME%\"\n"
            "value \"n\" dword 4294967295\n"
            "value \"q\" qword 258\n"
            "value \"b\" binary x00ff\n"
            "value \"m\" hex 7 x6100\n"
            "\n");
  HKEY key = nullptr;
  ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExW(HKEY_CURRENT_USER, u"SOFTWARE\\Quarnel\\UserValues", 0, KEY_READ, &key));
  // Both the escape and the raw UTF-8 bytes C3 A9 are decoded, and the terminator that the file
  // does not show is added.
  EXPECT_EQ(std::make_pair(REG_SZ, StringBytes(u"a\\b \"q\" \u0001\u00E9")), Query(key, u"text"));
  // The variable reference comes back as written: a query does not expand it.
  EXPECT_EQ(std::make_pair(REG_EXPAND_SZ, StringBytes(u"%HOME%")), Query(key, u""));
  EXPECT_EQ(std::make_pair(REG_DWORD, Bytes{0xFF, 0xFF, 0xFF, 0xFF}), Query(key, u"n"));
  // 258 is 0x102, so the lowest byte 2 comes first, then 1.
  EXPECT_EQ(std::make_pair(REG_QWORD, Bytes{2, 1, 0, 0, 0, 0, 0, 0}), Query(key, u"q"));
  EXPECT_EQ(std::make_pair(REG_BINARY, Bytes{0x00, 0xFF}), Query(key, u"b"));
  EXPECT_EQ(std::make_pair(REG_MULTI_SZ, Bytes{0x61, 0x00}), Query(key, u"m"));
  RegCloseKey(key);
}

TEST_F(RegistryTest, FailedWriteLeavesTheStoreAsItWas) {
  HKEY key = Create(HKEY_CURRENT_USER, u"SOFTWARE\\Quarnel");
  ASSERT_EQ(ERROR_SUCCESS, Set(key, u"kept", REG_DWORD, Bytes{1, 0, 0, 0}));
  RegCloseKey(key);

  // A store whose folder cannot be made: a plain file stands where it should be.
  WriteFile(dir_ / "blocker", "x");
  // The store is not closed here, so it has to follow the changed path by itself.
  environment_.Set("QUARN_REGISTRY_FILE", (dir_ / "blocker" / "registry.ini").string());
  HKEY blocked = nullptr;
  EXPECT_EQ(ERROR_CANTWRITE,
            RegCreateKeyExW(HKEY_CURRENT_USER, u"SOFTWARE", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &blocked, nullptr));
  EXPECT_EQ(nullptr, blocked);
  // The key whose write failed must not linger in memory, or this open would find it.
  EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegOpenKeyExW(HKEY_CURRENT_USER, u"SOFTWARE", 0, KEY_READ, &blocked));

  // Going back to the first path must show its content undisturbed by the failure in between.
  environment_.Set("QUARN_REGISTRY_FILE", file_.string());
  ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExW(HKEY_CURRENT_USER, u"SOFTWARE\\Quarnel", 0, KEY_READ, &key));
  EXPECT_EQ((Bytes{1, 0, 0, 0}), Query(key, u"kept").second);
  RegCloseKey(key);
}

TEST_F(RegistryTest, OversizedInputIsRefused) {
  HKEY key = Create(HKEY_CURRENT_USER, u"SOFTWARE");
  // One byte more than 1 MiB.
  const Bytes huge((1u << 20) + 1, 0);
  EXPECT_EQ(ERROR_INVALID_PARAMETER, Set(key, u"huge", REG_BINARY, huge));
  // A null pointer is refused when the size says that there are bytes to read.
  EXPECT_EQ(ERROR_INVALID_PARAMETER, RegSetValueExW(key, u"null", 0, REG_BINARY, nullptr, 4));
  // Key names may have at most 255 characters on Windows, so this is the shortest one that is too
  // long.
  const std::u16string longName(256, u'k');
  HKEY child = nullptr;
  EXPECT_EQ(ERROR_INVALID_PARAMETER,
            RegCreateKeyExW(key, longName.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &child, nullptr));
  RegCloseKey(key);
}

}  // namespace

namespace {

// A key the platform answers is seen through every call, over what the file
// holds there, and never reaches the file.
TEST_F(RegistryTest, SystemKeysAreAnsweredButNeverWritten) {
  // The same key is first put into the file, so that the system's answer has something to hide.
  HKEY shadowed = Create(HKEY_LOCAL_MACHINE, u"SOFTWARE\\SystemAnswered");
  ASSERT_EQ(ERROR_SUCCESS, Set(shadowed, u"from file", REG_DWORD, Bytes{1, 0, 0, 0}));
  RegCloseKey(shadowed);
  int provided = 0;
  quarn::registry::Store::Instance().SetSystemKey({u"HKEY_LOCAL_MACHINE", u"SOFTWARE", u"SystemAnswered"}, [&] {
    // Counts the calls, to show at the end that the answer is built once and then kept.
    ++provided;
    quarn::registry::Key key;
    key.SetValue({u"answer", REG_DWORD, {42, 0, 0, 0}});
    return key;
  });
  HKEY key = nullptr;
  ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"software\\systemanswered", 0, KEY_READ, &key));
  EXPECT_EQ((std::pair<DWORD, Bytes>{REG_DWORD, Bytes{42, 0, 0, 0}}), Query(key, u"answer"));
  // The system key replaces the file's key as a whole. The two are not merged, so the value from
  // the file is out of sight.
  EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegQueryValueExW(key, u"from file", nullptr, nullptr, nullptr, nullptr));
  RegCloseKey(key);

  // Another change is written without the system's key, which stays answered.
  HKEY other = Create(HKEY_CURRENT_USER, u"SOFTWARE\\Other");
  ASSERT_EQ(ERROR_SUCCESS, Set(other, u"kept", REG_DWORD, Bytes{7, 0, 0, 0}));
  RegCloseKey(other);
  // Looks at the raw text, because a query could not tell where an answer came from. The key
  // written at the start is absent as well, since this write leaves out the whole path the system
  // answers.
  const std::string text = ReadFile(file_);
  EXPECT_NE(std::string::npos, text.find("kept"));
  EXPECT_EQ(std::string::npos, text.find("SystemAnswered"));
  EXPECT_EQ(std::string::npos, text.find("answer"));
  // The registration outlasts the closed store: the key is still answered, and without a second
  // call of the provider.
  quarn::registry::CloseStore();
  ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\SystemAnswered", 0, KEY_READ, &key));
  EXPECT_EQ(REG_DWORD, Query(key, u"answer").first);
  RegCloseKey(key);
  EXPECT_EQ(1, provided);
}

}  // namespace
