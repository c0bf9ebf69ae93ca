#pragma once

// The picture road behind KxDrawingSession::WritePicture.

#include <string>

#include "control/facade/DrawingSession.h"

class KxHeadlessControl;

// Empty on success; otherwise why nothing was written.
std::string KxWriteDrawingPicture(KxHeadlessControl& control, const std::string& path, const KxPictureRequest& request);
