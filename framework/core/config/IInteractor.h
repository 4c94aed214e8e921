#pragma once
// Marker of logic interactors (objects that coordinate several actions for one feature).

namespace Orvex::Core {

class IInteractor {
 public:
  virtual ~IInteractor() = default;
};

}  // namespace Orvex::Core
