#pragma once
// TimestampTickBindingWrapper<TViewModel, TWrapper, TComponent, Mode>: a binding component that
// binds the last model it was given again once per new server second, so a countdown, a timer bar
// or a time-dependent visibility follows the clock without anyone binding it again:
//
//   Awake       the component's wake; resolves ITimestampTicker from the global container and
//               registers with it in `Mode` (`Always`: every second, in every state of the
//               application; `MainMenu`: only while the main menu runs)
//   Bind(m)     forwards m to the asset (BaseComponentBindingWrapper), then remembers it; a later
//               Bind replaces it. The pair form is the base's and leaves the remembered model.
//   Tick        binds the remembered model again through the virtual Bind (none yet: nothing)
//   OnDestroy   the component's destroy handling, then unregisters from the ticker (when it woke)
//
// The ticker holds its listeners (the component itself, through an aliasing pointer), so a
// registered component lives until it is destroyed. Feature wrappers fix the four parameters and
// add nothing. Main thread.
#include <cstdint>
#include <memory>

#include "framework/core/container/DependencyContainer.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/presentation/binding/BaseComponentBindingWrapper.h"

namespace Orvex::Presentation {

template <Bindable TViewModel, class TWrapper, class TComponent, Core::TimestampTickerUpdateMode Mode>
class TimestampTickBindingWrapper : public BaseComponentBindingWrapper<TViewModel, TWrapper, TComponent>,
                                    public Core::ITimestampTickListener {
  using Base = BaseComponentBindingWrapper<TViewModel, TWrapper, TComponent>;

 public:
  using Base::Bind;
  void Bind(std::shared_ptr<TViewModel> model) override {
    Base::Bind(model);
    _model = std::move(model);
  }

  void Tick(std::int64_t timestamp) override {
    if (_model) Bind(_model);
  }

 protected:
  TimestampTickBindingWrapper() = default;

  void Awake() override {
    Base::Awake();
    _timestampTicker = Core::DependencyContainer::Instance().template Resolve<Core::ITimestampTicker>();
    _timestampTicker->AddListener(Mode, AsListener());
  }
  void OnDestroy() override {
    Base::OnDestroy();
    if (_timestampTicker) _timestampTicker->RemoveListener(AsListener());
  }

  std::shared_ptr<TViewModel> _model;
  std::shared_ptr<Core::ITimestampTicker> _timestampTicker;

 private:
  std::shared_ptr<Core::ITimestampTickListener> AsListener() {
    return std::shared_ptr<Core::ITimestampTickListener>(this->shared_from_this(),
                                                         static_cast<Core::ITimestampTickListener*>(this));
  }
};

}  // namespace Orvex::Presentation
