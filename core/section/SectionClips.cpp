/*
 * Keeps an ordered list of clips and serves three uses from it: the point test, the clip planes of
 * a GL back end and the automation collection. Order matters, because only the first six enabled
 * clips count and a name lookup returns the first match. Every list entry owns one reference,
 * whether it came from Append, Add, AddItem or loading, and removal or the destructor gives it
 * back. Nothing rejects duplicates: a clip listed twice holds two references.
 */
#include "core/section/SectionClips.h"

#include <algorithm>
#include <utility>

#include "core/archive/Archive.h"
#include "core/geometry/RenderGeometry.h"
#include "core/geometry/Tolerance.h"
#include "core/section/ClipPoints.h"
#include "core/variant/EnumVariant.h"
#include "platform/com/Bstr.h"
#include "platform/com/ComRef.h"
#include "platform/com/SafeArray.h"
#include "platform/com/Variant.h"
#include "platform/mfc/ArchiveException.h"

namespace {

// The shortest clip record: a one-byte name length, the enabled word and six
// doubles. A count that the rest of the input cannot hold is a cut-off record.
constexpr ULONGLONG kMinClipRecordBytes = 1 + 4 + 6 * 8;

// Gives two results. The return value is the clip if it is one of this module's; asked holds the
// reference QueryInterface added, even when the cast then fails. The caller must release or keep
// asked whenever it is not null.
CkxSectionClip* AsOurClip(IDispatch* object, kxSectionClip** asked) {
  *asked = nullptr;
  if (object == nullptr) return nullptr;
  if (FAILED(object->QueryInterface(IID_kxSectionClip, reinterpret_cast<void**>(asked))) || *asked == nullptr) {
    return nullptr;
  }
  // Only this module's clips carry the fields the collection works with.
  return dynamic_cast<CkxSectionClip*>(*asked);
}

}  // namespace

CkxSectionClips::~CkxSectionClips() { RemoveAllClips(); }

CkxSectionClip* CkxSectionClips::GetAt(int index) const {
  if (index < 0 || index >= GetCount()) return nullptr;
  return m_clips[static_cast<std::size_t>(index)];
}

void CkxSectionClips::Append(CkxSectionClip* clip) {
  if (clip == nullptr) return;
  // Growing the list may throw, so it comes before AddRef: a failure then leaves no reference
  // without an entry.
  m_clips.reserve(m_clips.size() + 1);
  clip->AddRef();
  m_clips.push_back(clip);
}

bool CkxSectionClips::Remove(const CkxSectionClip* clip) {
  // Takes out the first matching entry only; a clip appended twice stays listed once and lives on
  // through that entry's reference.
  const auto it = std::find(m_clips.begin(), m_clips.end(), clip);
  if (it == m_clips.end()) return false;
  CkxSectionClip* member = *it;
  m_clips.erase(it);
  // May destroy the clip, so the entry is erased beforehand and clip must not be used afterwards
  // unless the caller holds a reference.
  member->Release();
  return true;
}

void CkxSectionClips::RemoveAllClips() {
  // The list is emptied before the first release, so no released clip can be reached through the
  // collection.
  std::vector<CkxSectionClip*> clips = std::exchange(m_clips, {});
  for (CkxSectionClip* clip : clips) clip->Release();
}

CkxSectionClip* CkxSectionClips::FindByName(const CString& name) const {
  for (CkxSectionClip* clip : m_clips) {
    if (clip->GetName().CompareNoCase(name) == 0) return clip;
  }
  return nullptr;
}

bool CkxSectionClips::IsPointVisible(const KxPoint3d& point, const KxMatrix* matrix) const {
  int tested = 0;
  for (const CkxSectionClip* clip : m_clips) {
    if (tested == kKxMaxActiveSectionClips) break;
    // Disabled clips do not use up the limit: of eight clips with the first and third disabled,
    // the other six are all tested.
    if (!clip->IsEnabled()) continue;
    ++tested;
    // Each clip starts from the untransformed point; carrying p over would apply matrix once more
    // per clip.
    KxPoint3d p = point;
    if (matrix != nullptr) KxgeoRenderGeometry::TransformPoint(*matrix, p, p);
    if (!clip->IsPointVisible(p)) return false;
  }
  return true;
}

int CkxSectionClips::CountEnabled() const {
  const auto enabled =
      std::count_if(m_clips.begin(), m_clips.end(), [](const CkxSectionClip* c) { return c->IsEnabled(); });
  return static_cast<int>(std::min<std::ptrdiff_t>(enabled, kKxMaxActiveSectionClips));
}

int CkxSectionClips::ApplyGLClipPlanes(int first, const KxClipPlaneEntries& entries) const {
  int plane = first;
  for (const CkxSectionClip* clip : m_clips) {
    // The limit is on the plane index, not on the clips set here: with first = 4 and three enabled
    // clips, planes 4 and 5 are set and 6 is returned.
    if (plane > kKxMaxActiveSectionClips - 1) break;
    if (!clip->IsEnabled()) continue;
    const KxPoint3d& origin = clip->GetOrigin();
    const KxVector& direction = clip->GetDirection();
    // The constant term is 0, so the plane passes through the local zero point. GL transforms a
    // plane by the model-view matrix current at the call, so the translation before it moves the
    // plane to the clip's origin.
    const double equation[4] = {direction.x, direction.y, direction.z, 0.0};
    const UINT id = kKxGlClipPlane0 + static_cast<UINT>(plane);
    if (entries.translated != nullptr) entries.translated(origin.x, origin.y, origin.z);
    if (entries.clipPlane != nullptr) entries.clipPlane(id, equation);
    if (entries.enable != nullptr) entries.enable(id);
    // Undoes the shift, so the next clip's translation does not add to this one.
    if (entries.translated != nullptr) entries.translated(-origin.x, -origin.y, -origin.z);
    ++plane;
  }
  return plane;
}

void CkxSectionClips::Serialize(CKxArchive& archive) {
  if (archive.IsStoring()) {
    archive << static_cast<DWORD>(m_clips.size());
    for (CkxSectionClip* clip : m_clips) clip->Serialize(archive);
    return;
  }
  LONG count = 0;
  archive >> count;
  // A count of 0, or one that reads as negative, adds nothing and leaves the clips already held.
  if (count < 1) return;
  // The shortest record is 1 + 4 + 48 = 53 bytes, so 100 remaining bytes allow a count of 1 at
  // most. Checking before the reserve keeps a damaged count from asking for a huge allocation.
  if (static_cast<ULONGLONG>(count) > archive.GetRemainingBytes() / kMinClipRecordBytes) {
    AfxThrowArchiveException(CArchiveException::endOfFile, archive.m_strFileName);
  }
  // Held here until all are read: a load failing half-way releases them.
  std::vector<KxComRef<CkxSectionClip>> loaded;
  loaded.reserve(static_cast<std::size_t>(count));
  for (LONG i = 0; i < count; ++i) {
    // The origin and direction are placeholders that Serialize replaces; the reference the clip is
    // born with belongs to the KxComRef until Detach.
    loaded.push_back(KxComRef<CkxSectionClip>::Attach(new CkxSectionClip(KxPoint3d{}, KxVector{0.0, 0.0, 1.0})));
    loaded.back()->Serialize(archive);
  }
  // Room first: the references pass over without a failure between them.
  m_clips.reserve(m_clips.size() + loaded.size());
  for (KxComRef<CkxSectionClip>& clip : loaded) m_clips.push_back(clip.Detach());
}

bool KxRecordHoldsSectionClips(const CKxArchive& archive, int major, int minor) {
  return archive.GetCodePage() != 'S' || archive.IsAtLeast(major, minor);
}

// --- kxSectionClips ------------------------------------------------------------

HRESULT CkxSectionClips::get_Item(LONG index, kxSectionClip** item) {
  if (item == nullptr) return E_POINTER;
  *item = nullptr;
  // With three clips, index 7 gives the last one and -1 gives null. In an empty collection last is
  // -1, so every index ends in a null item with S_OK.
  const LONG last = GetCount() - 1;
  if (CkxSectionClip* clip = GetAt(static_cast<int>(std::min(index, last)))) {
    clip->AddRef();
    *item = clip;
  }
  return S_OK;
}

HRESULT CkxSectionClips::get__NewEnum(IUnknown** enumerator) {
  return KxEnumerate(
      static_cast<ULONG>(m_clips.size()),
      [&](ULONG i, CVariant& item) {
        item = CVariant(static_cast<IDispatch*>(static_cast<kxSectionClip*>(m_clips[i])));
        return S_OK;
      },
      enumerator);
}

HRESULT CkxSectionClips::get_Count(LONG* count) {
  if (count == nullptr) return E_POINTER;
  *count = GetCount();
  return S_OK;
}

HRESULT CkxSectionClips::Add(BSTR name, kxxyz* originPoint, kxxyz* direction, LONG calculateNormal,
                             kxSectionClip** clip) {
  if (clip == nullptr) return E_POINTER;
  *clip = nullptr;
  KxPoint3d origin{0.0, 0.0, 0.0};
  KxVector normal{0.0, 0.0, 1.0};
  // A null argument keeps the default set above, while an invalid one ends the call with S_OK and
  // a null clip.
  if (KxReadXyzArgument(originPoint, origin) == KxXyzArgument::invalid) return S_OK;
  if (KxReadXyzArgument(direction, normal) == KxXyzArgument::invalid) return S_OK;
  if (calculateNormal != 0) {
    // With origin (1, 1, 0) and second point (1, 1, 5) the difference is (0, 0, 5), its length 5
    // and the normal (0, 0, 1).
    normal = KxVector{normal.x - origin.x, normal.y - origin.y, normal.z - origin.z};
    const double length = KxDistance3d(KxPoint3d{}, normal);
    // Points that coincide within the tolerance give no direction, so no clip is made and the
    // division is not reached.
    if (KxIsEqual(length, 0.0, 1e-6)) return S_OK;
    normal = KxVector{normal.x / length, normal.y / length, normal.z / length};
  }
  auto* created = new CkxSectionClip(origin, normal);
  created->SetName(CString(std::u16string_view(name ? name : u"", SysStringLen(name))));
  m_clips.reserve(m_clips.size() + 1);
  m_clips.push_back(created);  // the collection's reference
  created->AddRef();           // and the caller's
  *clip = created;
  return S_OK;
}

HRESULT CkxSectionClips::FindName(BSTR name, kxSectionClip** clip) {
  if (clip == nullptr) return E_POINTER;
  *clip = nullptr;
  if (CkxSectionClip* found = FindByName(CString(std::u16string_view(name ? name : u"", SysStringLen(name))))) {
    found->AddRef();
    *clip = found;
  }
  return S_OK;
}

HRESULT CkxSectionClips::AddItem(IDispatch* object, VARIANT_BOOL* retvalue) {
  if (retvalue == nullptr) return E_POINTER;
  *retvalue = VARIANT_FALSE;
  kxSectionClip* asked = nullptr;
  CkxSectionClip* clip = AsOurClip(object, &asked);
  if (clip != nullptr) {
    m_clips.reserve(m_clips.size() + 1);
    m_clips.push_back(clip);  // takes over the reference QueryInterface added
  } else if (asked != nullptr) {
    // The object answers to the interface but is not this module's clip: it is not added, and the
    // reference just obtained goes back.
    asked->Release();
  }
  return S_OK;
}

HRESULT CkxSectionClips::RemoveItem(IDispatch* object, VARIANT_BOOL* retvalue) {
  if (retvalue == nullptr) return E_POINTER;
  *retvalue = VARIANT_FALSE;
  kxSectionClip* asked = nullptr;
  CkxSectionClip* clip = AsOurClip(object, &asked);
  if (clip != nullptr) Remove(clip);
  // Remove dropped the list's reference; this one came from QueryInterface and kept the clip alive
  // during the removal.
  if (asked != nullptr) asked->Release();
  return S_OK;
}

HRESULT CkxSectionClips::RemoveAll() {
  RemoveAllClips();
  return S_OK;
}
