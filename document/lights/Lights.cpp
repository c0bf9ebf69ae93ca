/*
 * Keeps a drawing's lights, saves and loads them, and turns them into OpenGL light state. Further
 * lights enter the table through Append, which hands over one reference each; RemoveAt and
 * RemoveAll give those back, while the default light is a plain member outside the table.
 * SetDocument reaches only the lights already present, so loading and adding set the document on
 * each new light themselves.
 */
#include "document/lights/Lights.h"

#include <vector>

#include "core/archive/Archive.h"
#include "core/object/ObjectRef.h"
#include "document/lights/LightRenderer.h"
#include "document/tables/TableArchive.h"

IMPLEMENT_DYNCREATE(CKxLights, CKxObject)

CKxLights::CKxLights() {
  // AddItem refuses a light marked this way, so the default light cannot also be put into a table.
  m_defaultLight.SetHeldByValue();
  m_defaultLight.SetEnabled(true);
}

CKxLights::~CKxLights() { RemoveAll(); }

// Takes the count up again from zero; deleting here would free storage that belongs to the
// document.
void CKxLights::OnFinalRelease() { ExternalAddRef(); }

void CKxLights::SerializeInternet(CKxArchive& archive) { Serialize(archive); }

void CKxLights::SerializeNative(CKxArchive& archive) { Serialize(archive); }

// Both archive forms end here and use each light's native record, so the collection does not call
// the light's SerializeInternet.
void CKxLights::Serialize(CKxArchive& archive) {
  if (archive.IsStoring()) {
    m_defaultLight.SerializeNative(archive);
    // The default light is not in the count: with two further lights this writes 2, and the
    // archive holds three records.
    archive << static_cast<LONG>(GetCount());
    for (CKxLight& light : m_lights.Entries()) light.SerializeNative(archive);
    return;
  }
  m_defaultLight.SerializeNative(archive);
  LONG count = 0;
  archive >> count;
  // The old lights go before the count is judged, so a count of zero or less leaves just the
  // default light.
  RemoveAll();
  if (count <= 0) return;
  // Checked before the first light is made, so a damaged, huge count does not start a long run of
  // allocations.
  KxCheckRecordsFit(archive, static_cast<ULONGLONG>(count), CKxLight::kRecordBytes);
  for (LONG i = 0; i < count; ++i) {
    KxObjectRef<CKxLight> light = KxMakeObject<CKxLight>();
    light->SerializeNative(archive);
    light->SetDocument(m_document);
    Append(light.release());
  }
}

void CKxLights::SetDocument(CQUARNDataBase* document) {
  m_document = document;
  m_defaultLight.SetDocument(document);
  for (CKxLight& light : m_lights.Entries()) light.SetDocument(document);
}

CKxLight* CKxLights::GetItem(int index) const { return m_lights.GetItem(index); }

CKxLight* CKxLights::FindName(const CString& name) {
  if (m_defaultLight.HasName(name)) return &m_defaultLight;
  return m_lights.FindName(name);
}

CKxLight* CKxLights::AddLight(CString& name) {
  if (!m_document) return nullptr;
  name.MakeUpper();
  // The search includes the default light, so asking for its name returns it and makes no second
  // light of that name.
  if (CKxLight* existing = FindName(name)) return existing;
  KxObjectRef<CKxLight> light = KxMakeObject<CKxLight>();
  if (!light->SetName(name)) return nullptr;
  light->SetDocument(m_document);
  // Taken before release empties the holder.
  CKxLight* added = light.get();
  Append(light.release());
  return added;
}

void CKxLights::Append(CKxLight* light) {
  // Given back when the list cannot grow.
  KxObjectRef<CKxLight> held(light);
  m_lights.Add(light);
  // The table owns the reference from here on; without this line held would give it back and leave
  // the table with a light it no longer keeps alive.
  held.release();
}

bool CKxLights::RemoveAt(int index) {
  // RemoveItem passes -1 for a light it did not find, which ends here as false.
  const POSITION position = index >= 0 ? m_lights.FindIndex(index) : nullptr;
  if (!position) return false;
  CKxObject* light = m_lights.GetAt(position);
  m_lights.RemoveAt(position);
  // Released only after it is unlinked, since this may destroy the light.
  light->ExternalRelease();
  return true;
}

void CKxLights::RemoveAll() { m_lights.ReleaseAll(); }

// Compares addresses, not names. Null and the default light both give -1, which keeps RemoveItem
// from removing the default light.
int CKxLights::IndexOf(const CKxLight* light) const {
  int index = 0;
  for (const CKxLight& member : m_lights.Entries()) {
    if (&member == light) return index;
    ++index;
  }
  return -1;
}

void CKxLights::MoveLight(CKxLight& light, bool toFront) { m_lights.ChangeOrder(&light, toFront ? 1 : 0); }

void CKxLights::ApplyToGL(KxLightRenderer& renderer) const {
  renderer.Enable(kxgl::kLighting);
  // Has OpenGL rescale normals to unit length, since a scaled model matrix would otherwise change
  // the brightness.
  renderer.Enable(kxgl::kNormalize);
  renderer.FrontFace(kxgl::kCw);
  renderer.Enable(kxgl::kColorMaterial);
  // Lets the current drawing colour drive the ambient and diffuse material, so lit figures keep
  // their own colours.
  renderer.ColorMaterial(kxgl::kFrontAndBack, kxgl::kAmbientAndDiffuse);
  const float modelAmbient[4] = {0.15f, 0.15f, 0.15f, 1.0f};
  renderer.LightModelfv(kxgl::kLightModelAmbient, modelAmbient);
  renderer.LightModelf(kxgl::kLightModelLocalViewer, 1.0f);
  renderer.LightModelf(kxgl::kLightModelTwoSide, 1.0f);
  // Light state lasts between calls, so lights left on by an earlier set-up are cleared first.
  for (int i = 0; i < kxgl::kLightCount; ++i) renderer.Disable(kxgl::kLight0 + static_cast<UINT>(i));

  m_defaultLight.SetUpLight(renderer, kxgl::kLight0);
  // GL_LIGHT0 is the default light's: seven numbers remain for the others.
  constexpr UINT kFurtherLights = kxgl::kLightCount - 1;
  std::vector<const CKxLight*> enabled;
  // Counts the lights looked at, not the enabled ones. With nine further lights of which the
  // first, third and ninth are enabled, the loop stops after seven; the first and third become
  // GL_LIGHT1 and GL_LIGHT2, and the ninth is not reached.
  UINT applied = 0;
  for (const CKxLight& light : m_lights.Entries()) {
    if (applied == kFurtherLights) break;
    renderer.Disable(kxgl::kLight0 + 1 + applied++);
    if (light.GetEnabledByte() == 1) enabled.push_back(&light);
  }
  for (std::size_t k = 0; k < enabled.size(); ++k)
    enabled[k]->SetUpLight(renderer, kxgl::kLight0 + 1 + static_cast<UINT>(k));
}
