#pragma once
// The section clips of a layout or a paper-space viewport. Drawing and picking
// ask it whether a point is visible; the 3D back end gets its enabled planes.
// At most six enabled clips take effect, the first six in list order.
//
// A plain reference-counted automation object like its clips: born with one
// reference; it holds one reference on each clip.

#include <vector>

#include "core/automation/CountedObject.h"
#include "core/geometry/Matrix.h"
#include "core/geometry/Point3d.h"
#include "core/section/SectionClip.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"
#include "typelib/generated/section.h"

class CKxArchive;

// The 3D back end's translate, clip-plane and enable entries; a missing (null)
// entry skips its calls.
struct KxClipPlaneEntries {
  void (*translated)(double x, double y, double z) = nullptr;
  void (*clipPlane)(UINT plane, const double* equation) = nullptr;
  void (*enable)(UINT capability) = nullptr;
};

inline constexpr int kKxMaxActiveSectionClips = 6;
inline constexpr UINT kKxGlClipPlane0 = 0x3000;

class CkxSectionClips final : public KxCountedObject<kxSectionClips> {
 public:
  CkxSectionClips() = default;
  CkxSectionClips(const CkxSectionClips&) = delete;
  CkxSectionClips& operator=(const CkxSectionClips&) = delete;

  int GetCount() const { return static_cast<int>(m_clips.size()); }
  // No reference added; null outside 0 .. count - 1.
  CkxSectionClip* GetAt(int index) const;
  // Appends clip with a reference of the collection's own.
  void Append(CkxSectionClip* clip);
  // Drops the collection's reference; false when clip is not a member.
  bool Remove(const CkxSectionClip* clip);
  void RemoveAllClips();
  // First clip of that name, ignoring case; no reference added.
  CkxSectionClip* FindByName(const CString& name) const;

  // True when no enabled clip among the first six cuts point away; the point
  // goes through matrix first when one is given.
  bool IsPointVisible(const KxPoint3d& point, const KxMatrix* matrix = nullptr) const;
  // Enabled clips, at most 6.
  int CountEnabled() const;
  // Sets clip planes first, first + 1, ... up to 5 from the enabled clips in
  // order; returns the next free plane index.
  int ApplyGLClipPlanes(int first, const KxClipPlaneEntries& entries) const;

  // The count (u32), then every clip's record. Loading appends the clips read
  // to those already held, and only once the whole record has been read.
  void Serialize(CKxArchive& archive);

  // --- kxSectionClips ---
  // Index min(Index, Count - 1); null below 0.
  HRESULT get_Item(LONG index, kxSectionClip** item) override;
  HRESULT get__NewEnum(IUnknown** enumerator) override;
  HRESULT get_Count(LONG* count) override;
  // With calculateNormal set, direction is a second point of the normal.
  HRESULT Add(BSTR name, kxxyz* originPoint, kxxyz* direction, LONG calculateNormal, kxSectionClip** clip) override;
  HRESULT FindName(BSTR name, kxSectionClip** clip) override;
  // *retvalue is false in every case.
  HRESULT AddItem(IDispatch* object, VARIANT_BOOL* retvalue) override;
  HRESULT RemoveItem(IDispatch* object, VARIANT_BOOL* retvalue) override;
  HRESULT RemoveAll() override;

 private:
  ~CkxSectionClips() override;

  std::vector<CkxSectionClip*> m_clips;  // one reference each
};

// Whether a layout's or viewport's record holds its section clips: files whose
// code-page marker is 'S' (83) hold them only from version (major, minor) on
// (4.2 for layouts, 4.3 for viewports); both directions ask the same.
bool KxRecordHoldsSectionClips(const CKxArchive& archive, int major, int minor);
