#include "platform/gdi/font/FontCatalog.h"

#include "platform/win32/Utf.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <compare>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

namespace {

struct Substitute {
  std::u16string_view name;  // the face a drawing names
  std::u16string_view face;  // the free face with the same metrics
  std::u16string_view boldName;
  std::u16string_view boldFace;
};

// Each entry also says how the bold style's full name reads, so that the
// registry lists "<name> Bold (TrueType)" beside "<name> (TrueType)".
constexpr std::array kSubstitutes{
    Substitute{u"Arial", u"Liberation Sans", u"Arial Bold", u"Liberation Sans Bold"},
    Substitute{u"Times New Roman", u"Liberation Serif", u"Times New Roman Bold", u"Liberation Serif Bold"},
    Substitute{u"Courier New", u"Liberation Mono", u"Courier New Bold", u"Liberation Mono Bold"},
};

// What an unknown or empty face name falls back to.
constexpr std::u16string_view kDefaultFace = u"Arial";

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct FontSetDeleter {
  void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
struct ObjectSetDeleter {
  void operator()(FcObjectSet* s) const { FcObjectSetDestroy(s); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// fontconfig's configuration is loaded once and kept for the process.
std::mutex& Lock() {
  static std::mutex lock;
  return lock;
}

bool Ready() {
  static const bool ready = FcInit() == FcTrue;
  return ready;
}

std::string StringOf(FcPattern* p, const char* object) {
  FcChar8* value = nullptr;
  if (FcPatternGetString(p, object, 0, &value) != FcResultMatch || value == nullptr) return {};
  return reinterpret_cast<const char*>(value);
}

int IntOf(FcPattern* p, const char* object, int fallback) {
  int value = fallback;
  FcPatternGetInteger(p, object, 0, &value);
  return value;
}

// fontconfig's weight scale from the platform's 100..900.
int FcWeightOf(int weight) {
  if (weight <= 0) weight = 400;
  return FcWeightFromOpenType(std::clamp(weight, 1, 1000));
}

std::optional<KxFontFile> Match(const std::u16string& face, int weight, bool italic) {
  Pattern pattern(FcPatternCreate());
  const std::string family = quarn::utf::ToUtf8(face);
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeightOf(weight));
  FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern.get(), FC_OUTLINE, FcTrue);
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
  if (!match) return std::nullopt;
  // fontconfig answers every request with something; only the family asked
  // for counts, so that an unknown name falls back to the default face.
  if (!KxSameFaceName(quarn::utf::ToUtf16(StringOf(match.get(), FC_FAMILY)), face)) return std::nullopt;
  KxFontFile file{StringOf(match.get(), FC_FILE), IntOf(match.get(), FC_INDEX, 0)};
  if (file.path.empty()) return std::nullopt;
  return file;
}

// A request as KxFindFontFile is given it; names keep their case, so a
// name asked for in two spellings is matched once for each.
struct MatchKey {
  std::u16string face;
  int weight;
  bool italic;
  auto operator<=>(const MatchKey&) const = default;
};

struct FaceEntry {
  std::u16string family;
  std::u16string fullName;
  std::string file;
  int weight;
  int slant;
};

// Every TrueType outline face fontconfig knows; none when it cannot start.
std::vector<FaceEntry> ListFaces() {
  const std::lock_guard guard(Lock());
  if (!Ready()) return {};
  Pattern pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FONTFORMAT, reinterpret_cast<const FcChar8*>("TrueType"));
  std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(
      FcObjectSetBuild(FC_FAMILY, FC_FULLNAME, FC_FILE, FC_WEIGHT, FC_SLANT, nullptr));
  std::unique_ptr<FcFontSet, FontSetDeleter> set(FcFontList(nullptr, pattern.get(), objects.get()));
  std::vector<FaceEntry> faces;
  if (!set) return faces;
  for (int i = 0; i < set->nfont; ++i) {
    FcPattern* p = set->fonts[i];
    FaceEntry entry{quarn::utf::ToUtf16(StringOf(p, FC_FAMILY)), quarn::utf::ToUtf16(StringOf(p, FC_FULLNAME)),
                    StringOf(p, FC_FILE), IntOf(p, FC_WEIGHT, FC_WEIGHT_REGULAR), IntOf(p, FC_SLANT, 0)};
    if (entry.family.empty() || entry.file.empty()) continue;
    if (entry.fullName.empty()) entry.fullName = entry.family;
    faces.push_back(std::move(entry));
  }
  std::sort(faces.begin(), faces.end(), [](const FaceEntry& a, const FaceEntry& b) {
    return std::tie(a.file, a.family) < std::tie(b.file, b.family);
  });
  return faces;
}

// How far a face is from the upright regular style.
int DistanceFromRegular(const FaceEntry& f) {
  return std::abs(f.weight - FC_WEIGHT_REGULAR) + (f.slant != FC_SLANT_ROMAN ? 1000 : 0);
}

}  // namespace

bool KxSameFaceName(std::u16string_view a, std::u16string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char16_t x, char16_t y) {
    auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; };
    return lower(x) == lower(y);
  });
}

std::u16string KxSubstituteFace(std::u16string_view face) {
  for (const Substitute& s : kSubstitutes)
    if (KxSameFaceName(s.name, face)) return std::u16string(s.face);
  return std::u16string(face);
}

std::optional<KxFontFile> KxFindFontFile(std::u16string_view face, int weight, bool italic) {
  const std::lock_guard guard(Lock());
  if (!Ready()) return std::nullopt;
  // fontconfig's match costs as much as opening the face, and a drawing asks
  // for the same few names again and again: each answer is kept, up to a
  // bound past which the names a drawing could fill it with start afresh.
  static std::map<MatchKey, std::optional<KxFontFile>> matched;
  constexpr std::size_t kMaxMatches = 256;
  MatchKey key{std::u16string(face), weight, italic};
  if (const auto found = matched.find(key); found != matched.end()) return found->second;
  std::optional<KxFontFile> file;
  if (!face.empty()) file = Match(KxSubstituteFace(face), weight, italic);
  if (!file) file = Match(KxSubstituteFace(kDefaultFace), weight, italic);
  if (matched.size() >= kMaxMatches) matched.clear();
  matched.emplace(std::move(key), file);
  return file;
}

std::vector<KxInstalledFamily> KxInstalledFamilies() {
  const std::vector<FaceEntry> faces = ListFaces();
  std::map<std::u16string, const FaceEntry*> regular;  // family -> its most regular face
  for (const FaceEntry& f : faces) {
    const FaceEntry*& best = regular[f.family];
    if (best == nullptr || DistanceFromRegular(f) < DistanceFromRegular(*best)) best = &f;
  }
  std::vector<KxInstalledFamily> families;
  for (const auto& [family, face] : regular) families.push_back({family, face->fullName, 0, face->file});
  for (const Substitute& s : kSubstitutes) {
    const auto target = std::find_if(families.begin(), families.end(),
                                     [&](const KxInstalledFamily& f) { return KxSameFaceName(f.face, s.face); });
    const bool taken = std::any_of(families.begin(), families.end(),
                                   [&](const KxInstalledFamily& f) { return KxSameFaceName(f.face, s.name); });
    if (target != families.end() && !taken)
      families.push_back({std::u16string(s.name), std::u16string(s.name), 0, target->regularFile});
  }
  std::sort(families.begin(), families.end(),
            [](const KxInstalledFamily& a, const KxInstalledFamily& b) { return a.face < b.face; });
  return families;
}

std::vector<KxInstalledFace> KxInstalledFaces() {
  const std::vector<FaceEntry> faces = ListFaces();
  std::vector<KxInstalledFace> out;
  for (const FaceEntry& f : faces) out.push_back({f.fullName, f.file});
  for (const Substitute& s : kSubstitutes) {
    for (const FaceEntry& f : faces) {
      if (KxSameFaceName(f.fullName, s.face)) out.push_back({std::u16string(s.name), f.file});
      if (KxSameFaceName(f.fullName, s.boldFace)) out.push_back({std::u16string(s.boldName), f.file});
    }
  }
  return out;
}
