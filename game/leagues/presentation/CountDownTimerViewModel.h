#pragma once
// A league countdown as screens show it (the next simulation, the first match's simulation, the
// next match), and the view the league countdown presenter answers. The presenter and the mapper
// that builds these from the server's countdowns are in CountDownTimerPresenter.h.
#include <cstdint>
#include <memory>

#include "framework/presentation/binding/IBindable.h"
#include "framework/ui/contracts/IView.h"

namespace VNT::Leagues {

struct CountDownTimerViewModel : Orvex::Presentation::IBindable {
  std::int64_t id = 0;
  std::int64_t startTimestamp = 0;
  std::int64_t endTimestamp = 0;

  // `endTimestamp` minus the server clock's now, cut to 32 bits: 0 or negative once it has passed.
  std::int32_t GetTimeRemaining() const;
};
using CountDownTimerViewModelPtr = std::shared_ptr<CountDownTimerViewModel>;

class ICountDownTimerView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(CountDownTimerViewModelPtr countDownTimerViewModel) = 0;
};

}  // namespace VNT::Leagues
