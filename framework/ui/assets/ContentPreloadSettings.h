#pragma once
// Designer data naming content keys to preload. Nothing in the client reads it yet; it exists so
// that data files naming the type load.
#include <string>
#include <vector>

#include "framework/core/config/BaseConfigAsset.h"

namespace Orvex::UI {

class ContentPreloadSettings : public Core::BaseConfigAsset {
 public:
  std::vector<std::string> preloadKeys;
};

}  // namespace Orvex::UI
