#pragma once
// TimerTextBindingWrapper<TViewModel>: the binding component of a countdown text. It re-binds the
// last model it was given once per new server second, so the text counts down by itself:
//
//   Awake       resolves ITimestampTicker from the global container and registers with it in mode
//               `Always` (ticks in every state of the application, also while its screen is
//               hidden or inactive)
//   Bind(m)     forwards m to the asset (BaseComponentBindingWrapper), then remembers it; a later
//               Bind replaces it. The pair form is the base's and leaves the remembered model.
//   Tick        binds the remembered model again through the virtual Bind (none: nothing)
//   OnDestroy   the component's destroy handling, then unregisters from the ticker (when it woke)
//
// The ticker holds its listeners, so a registered component lives until it is destroyed. Ticks
// follow the ticker's registration order. Main thread.
#include <cstdint>
#include <memory>

#include "framework/core/container/DependencyContainer.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/presentation/binding/BaseComponentBindingWrapper.h"
#include "framework/presentation/binding/wrappers/TimerTextBinding.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class TimerTextBindingWrapper
    : public BaseComponentBindingWrapper<TViewModel, TimerTextBinding<TViewModel>, UI::UITextView>,
      public Core::ITimestampTickListener {
  using Base = BaseComponentBindingWrapper<TViewModel, TimerTextBinding<TViewModel>, UI::UITextView>;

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
  void Awake() override {
    Base::Awake();
    _timestampTicker = Core::DependencyContainer::Instance().template Resolve<Core::ITimestampTicker>();
    _timestampTicker->AddListener(Core::TimestampTickerUpdateMode::Always, AsListener());
  }
  void OnDestroy() override {
    Base::OnDestroy();
    if (_timestampTicker) _timestampTicker->RemoveListener(AsListener());
  }

 private:
  std::shared_ptr<Core::ITimestampTickListener> AsListener() {
    return std::shared_ptr<Core::ITimestampTickListener>(this->shared_from_this(),
                                                         static_cast<Core::ITimestampTickListener*>(this));
  }

  std::shared_ptr<TViewModel> _model;
  std::shared_ptr<Core::ITimestampTicker> _timestampTicker;
};

}  // namespace Orvex::Presentation
