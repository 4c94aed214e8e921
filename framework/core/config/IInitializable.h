#pragma once
// Step 5 of start-up (see IOrvexInitializer.h): called on start-up configuration assets once every
// registration is done. Assets are never registered under this interface.

namespace Orvex::Core {

class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

}  // namespace Orvex::Core
