#pragma once
// The triggered-offer popup: a full-screen controller created from a designer-set template and
// opened with the offer in its context:
//   "productid"           64-bit product id, or absent
//   "discountpercentage"  32-bit percentage, or absent
//   "message"             the text shown
// Its view raises onClose(bought) once: true after a successful purchase, false when the player
// closed it without one; the controller then leaves the navigation stack. Main thread.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "engine/ui/ComponentRef.h"
#include "framework/presentation/navigation/UIViewController.h"

namespace VNT::Shop {

class TriggeredOfferView : public Orvex::Presentation::UIViewController::View {
 public:
  Engine::Event<bool> onClose;

  // Ends the popup: raises onClose(bought) and removes the controller above it from its stack.
  // Only the first call counts.
  void Close(bool bought);

 private:
  bool _closed = false;
};

class TriggeredOfferViewController : public Orvex::Presentation::UIViewController {
 public:
  // Designer-set: the popup's view inside the template.
  Engine::ComponentRef<TriggeredOfferView> _view;

  TriggeredOfferView* view() const { return _view.get(); }

  // The context's entries, absent when missing or of another type.
  std::optional<std::int64_t> productId() const;
  std::optional<std::int32_t> discountPercentage() const;
  std::string message() const;

  // Removes this controller from its navigation stack, animated.
  void Dismiss();
};

}  // namespace VNT::Shop
