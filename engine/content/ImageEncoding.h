#pragma once
// Encoding a texture's pixels into an image file's bytes.
//
//   std::string bytes = EncodeToJPG(texture);        // baseline JPEG, no alpha, quality 75
#include <string>

#include "engine/content/Texture2D.h"

namespace Engine {

// The engine's default JPEG quality.
inline constexpr int kDefaultJpegQuality = 75;

// The pixels as baseline JPEG at `quality` 1–100 (clamped). InvalidOperationException for a
// destroyed texture or one without pixels.
std::string EncodeToJPG(const Texture2D& texture, int quality = kDefaultJpegQuality);

}  // namespace Engine
