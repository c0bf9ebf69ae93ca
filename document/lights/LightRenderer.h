#pragma once

// What the lights ask of the 3D back end. The render layer implements it over
// its table of OpenGL entry points; an implementation skips every call whose
// entry point the back end lacks.

#include "platform/win32/Types.h"

// The OpenGL enumerants the light set-up passes.
namespace kxgl {
inline constexpr UINT kCw = 0x0900;
inline constexpr UINT kFrontAndBack = 0x0408;
inline constexpr UINT kLighting = 0x0B50;
inline constexpr UINT kLightModelLocalViewer = 0x0B51;
inline constexpr UINT kLightModelTwoSide = 0x0B52;
inline constexpr UINT kLightModelAmbient = 0x0B53;
inline constexpr UINT kColorMaterial = 0x0B57;
inline constexpr UINT kNormalize = 0x0BA1;
inline constexpr UINT kAmbient = 0x1200;
inline constexpr UINT kDiffuse = 0x1201;
inline constexpr UINT kSpecular = 0x1202;
inline constexpr UINT kPosition = 0x1203;
inline constexpr UINT kSpotDirection = 0x1204;
inline constexpr UINT kSpotExponent = 0x1205;
inline constexpr UINT kSpotCutoff = 0x1206;
inline constexpr UINT kConstantAttenuation = 0x1207;
inline constexpr UINT kLinearAttenuation = 0x1208;
inline constexpr UINT kQuadraticAttenuation = 0x1209;
inline constexpr UINT kAmbientAndDiffuse = 0x1602;
inline constexpr UINT kLight0 = 0x4000;
inline constexpr int kLightCount = 8;
}  // namespace kxgl

class KxLightRenderer {
 public:
  virtual void Enable(UINT capability) = 0;
  virtual void Disable(UINT capability) = 0;
  virtual void FrontFace(UINT mode) = 0;
  virtual void ColorMaterial(UINT face, UINT mode) = 0;
  virtual void LightModelfv(UINT name, const float* values) = 0;
  virtual void LightModelf(UINT name, float value) = 0;
  virtual void Lightfv(UINT light, UINT name, const float* values) = 0;
  virtual void Lightf(UINT light, UINT name, float value) = 0;

 protected:
  KxLightRenderer() = default;
  KxLightRenderer(const KxLightRenderer&) = default;
  KxLightRenderer& operator=(const KxLightRenderer&) = default;
  ~KxLightRenderer() = default;
};
