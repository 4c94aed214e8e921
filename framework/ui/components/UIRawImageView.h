#pragma once
// The framework's raw-texture image: the toolkit's raw image under a framework name.
#include "engine/ui/RawImage.h"

namespace Orvex::UI {

class UIRawImageView : public Engine::RawImage {};

}  // namespace Orvex::UI
