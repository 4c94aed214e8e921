#pragma once
// VNTTimerTextBinding<TViewModel>: the game kit's binding asset base of countdown texts (training
// sessions, market listings, rewards, missions, seasons, leagues, event shops, friend requests).
// A concrete binding overrides Bind, computes the seconds remaining from its model against the
// clock and calls FormatTimer; the format, icon, final-day text and unit limit are the asset's
// (VNTTimerTextFormat.h). Its component VNTTimerTextBindingWrapper binds it again every second.
//
//   class SessionTimeLeftBinding : public VNTTimerTextBinding<SessionViewModel> {
//     void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<SessionViewModel> m) override {
//       FormatTimer(*text, m->GetTimeRemaining());
//     }
//   };
//
// Abstract. Main thread.
#include <memory>
#include <string>

#include "framework/presentation/binding/BaseBinding.h"
#include "framework/ui/components/UITextView.h"
#include "game/ui/timer/VNTTimerTextFormat.h"

namespace VNT::UI {

template <Orvex::Presentation::Bindable TViewModel>
class VNTTimerTextBinding : public Orvex::Presentation::BaseBinding<Orvex::UI::UITextView, TViewModel>,
                            public internal::VNTTimerTextFormat {
 protected:
  VNTTimerTextBinding() = default;
  explicit VNTTimerTextBinding(std::string name)
      : Orvex::Presentation::BaseBinding<Orvex::UI::UITextView, TViewModel>(std::move(name)) {}
};

}  // namespace VNT::UI
