#pragma once
// An overlay screen tells whoever listens (the overlay queue) that it is finished: `onFinalize` is
// raised once when the navigation stack disposes of the screen. Handlers run in the order added;
// adding one twice runs it twice; removing takes out one occurrence (by identity). Adding and
// removing replace the list as a whole, so a raise in progress keeps the list it started with.
#include <functional>
#include <memory>

namespace Orvex::Presentation {

using FinalizeHandler = std::shared_ptr<const std::function<void()>>;

class IOverlay {
 public:
  virtual ~IOverlay() = default;
  virtual void AddOnFinalize(FinalizeHandler handler) = 0;
  virtual void RemoveOnFinalize(const FinalizeHandler& handler) = 0;
};

inline FinalizeHandler MakeFinalizeHandler(std::function<void()> handler) {
  return std::make_shared<const std::function<void()>>(std::move(handler));
}

}  // namespace Orvex::Presentation
