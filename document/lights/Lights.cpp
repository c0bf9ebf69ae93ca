#include "document/lights/Lights.h"

#include <algorithm>

#include "core/archive/Archive.h"
#include "document/lights/LightRenderer.h"
#include "document/tables/TableArchive.h"

IMPLEMENT_DYNCREATE(CKxLights, CKxObject)

CKxLights::CKxLights() {
  m_defaultLight.SetHeldByValue();
  m_defaultLight.SetEnabled(true);
}

CKxLights::~CKxLights() { RemoveAll(); }

void CKxLights::OnFinalRelease() { ExternalAddRef(); }

void CKxLights::SerializeInternet(CKxArchive& archive) { Serialize(archive); }

void CKxLights::SerializeNative(CKxArchive& archive) { Serialize(archive); }

void CKxLights::Serialize(CKxArchive& archive) {
  if (archive.IsStoring()) {
    m_defaultLight.SerializeNative(archive);
    archive << static_cast<LONG>(m_lights.size());
    for (CKxLight* light : m_lights) light->SerializeNative(archive);
    return;
  }
  m_defaultLight.SerializeNative(archive);
  LONG count = 0;
  archive >> count;
  RemoveAll();
  if (count <= 0) return;
  KxCheckRecordsFit(archive, static_cast<ULONGLONG>(count), CKxLight::kRecordBytes);
  m_lights.reserve(static_cast<std::size_t>(count));
  for (LONG i = 0; i < count; ++i) {
    CKxLight* light = new CKxLight;
    try {
      light->SerializeNative(archive);
    } catch (...) {
      light->ExternalRelease();
      throw;
    }
    light->SetDocument(m_document);
    m_lights.push_back(light);
  }
}

void CKxLights::SetDocument(CQUARNDataBase* document) {
  m_document = document;
  m_defaultLight.SetDocument(document);
  for (CKxLight* light : m_lights) light->SetDocument(document);
}

CKxLight* CKxLights::GetItem(int index) const {
  if (index < 0 || index >= GetCount()) return nullptr;
  return m_lights[static_cast<std::size_t>(index)];
}

CKxLight* CKxLights::FindName(const CString& name) {
  if (m_defaultLight.HasName(name)) return &m_defaultLight;
  const auto found = std::find_if(m_lights.begin(), m_lights.end(),
                                  [&](const CKxLight* light) { return light->HasName(name); });
  return found == m_lights.end() ? nullptr : *found;
}

CKxLight* CKxLights::AddLight(CString& name) {
  if (!m_document) return nullptr;
  name.MakeUpper();
  if (CKxLight* existing = FindName(name)) return existing;
  CKxLight* light = new CKxLight;
  if (!light->SetName(name)) {
    light->ExternalRelease();
    return nullptr;
  }
  light->SetDocument(m_document);
  Append(light);
  return light;
}

void CKxLights::Append(CKxLight* light) {
  try {
    m_lights.push_back(light);
  } catch (...) {
    light->ExternalRelease();
    throw;
  }
}

bool CKxLights::RemoveAt(int index) {
  if (index < 0 || index >= GetCount()) return false;
  CKxLight* light = m_lights[static_cast<std::size_t>(index)];
  m_lights.erase(m_lights.begin() + index);
  light->ExternalRelease();
  return true;
}

void CKxLights::RemoveAll() {
  std::vector<CKxLight*> lights;
  lights.swap(m_lights);
  for (CKxLight* light : lights) light->ExternalRelease();
}

int CKxLights::IndexOf(const CKxLight* light) const {
  const auto found = std::find(m_lights.begin(), m_lights.end(), light);
  return found == m_lights.end() ? -1 : static_cast<int>(found - m_lights.begin());
}

void CKxLights::ApplyToGL(KxLightRenderer& renderer) const {
  renderer.Enable(kxgl::kLighting);
  renderer.Enable(kxgl::kNormalize);
  renderer.FrontFace(kxgl::kCw);
  renderer.Enable(kxgl::kColorMaterial);
  renderer.ColorMaterial(kxgl::kFrontAndBack, kxgl::kAmbientAndDiffuse);
  const float modelAmbient[4] = {0.15f, 0.15f, 0.15f, 1.0f};
  renderer.LightModelfv(kxgl::kLightModelAmbient, modelAmbient);
  renderer.LightModelf(kxgl::kLightModelLocalViewer, 1.0f);
  renderer.LightModelf(kxgl::kLightModelTwoSide, 1.0f);
  for (int i = 0; i < kxgl::kLightCount; ++i) renderer.Disable(kxgl::kLight0 + static_cast<UINT>(i));

  m_defaultLight.SetUpLight(renderer, kxgl::kLight0);
  // GL_LIGHT0 is the default light's: seven numbers remain for the others.
  const std::size_t applied = std::min<std::size_t>(m_lights.size(), kxgl::kLightCount - 1);
  std::vector<const CKxLight*> enabled;
  for (std::size_t i = 0; i < applied; ++i) {
    renderer.Disable(kxgl::kLight0 + 1 + static_cast<UINT>(i));
    if (m_lights[i]->GetEnabledByte() == 1) enabled.push_back(m_lights[i]);
  }
  for (std::size_t k = 0; k < enabled.size(); ++k)
    enabled[k]->SetUpLight(renderer, kxgl::kLight0 + 1 + static_cast<UINT>(k));
}
