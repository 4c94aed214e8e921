#pragma once
// Reset by an editor build step; never at run time, and never registered.

namespace Orvex::Core {

class IConfigAssetResetOnBuild {
 public:
  virtual ~IConfigAssetResetOnBuild() = default;
  virtual void ResetOnBuild() = 0;
};

}  // namespace Orvex::Core
