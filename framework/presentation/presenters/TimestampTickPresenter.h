#pragma once
// TimestampTickPresenter<TView>: a presenter that works once per second of the server clock while
// it is bound (countdowns and timers on screens and tiles).
//
//   class TimerPresenter : public TimestampTickPresenter<ITimerView> {
//    public:
//     using Dependencies = Deps<IMessageBus, ITimestampTicker, IServerDateTime>;
//     using TimestampTickPresenter::TimestampTickPresenter;
//     void Bind(std::shared_ptr<ITimerView> view) override { TimestampTickPresenter::Bind(view); SetTickingEnabled(true); }
//    protected:
//     void HandleOnTick(int64_t timestamp) override { if (auto v = _view()) v->ShowRemaining(_end - timestamp); }
//   };
//
// Bind registers the presenter with the ticker in mode `Always` (ticks in every state of the
// application, not only in the main menu); Unbind removes it. Ticks reach HandleOnTick only while
// `_isTicking`. SetTickingEnabled(true) also runs HandleOnTick at once with the server clock's
// current second, bound or not; switching off calls nothing. The ticking flag is independent of
// binding: it survives Unbind and a later Bind. The ticker holds its listeners, so a bound
// presenter lives at least until Unbind. Main thread.
#include <cstdint>
#include <memory>

#include "framework/core/time/ServerDateTime.h"
#include "framework/presentation/presenters/Presenter.h"

namespace Orvex::Presentation {

template <class TView>
class TimestampTickPresenter : public Presenter<TView>, public Core::ITimestampTickListener {
 public:
  TimestampTickPresenter(std::shared_ptr<Core::IMessageBus> messageBus,
                         std::shared_ptr<Core::ITimestampTicker> timestampTicker,
                         std::shared_ptr<Core::IServerDateTime> serverDateTime)
      : Presenter<TView>(std::move(messageBus)),
        _timestampTicker(std::move(timestampTicker)),
        _serverDateTime(std::move(serverDateTime)) {}

  void Bind(std::shared_ptr<TView> view) override {
    Presenter<TView>::Bind(std::move(view));
    if (auto listener = AsListener()) _timestampTicker->AddListener(Core::TimestampTickerUpdateMode::Always, listener);
  }

  void Unbind() override {
    Presenter<TView>::Unbind();
    if (auto listener = AsListener()) _timestampTicker->RemoveListener(listener);
  }

  void Tick(int64_t timestamp) final {
    if (_isTicking) HandleOnTick(timestamp);
  }

  void SetTickingEnabled(bool isEnabled) {
    _isTicking = isEnabled;
    if (isEnabled) HandleOnTick(_serverDateTime->GetCurrentTimestamp());
  }

 protected:
  virtual void HandleOnTick(int64_t timestamp) = 0;

  bool isTicking() const noexcept { return _isTicking; }

  const std::shared_ptr<Core::ITimestampTicker> _timestampTicker;
  const std::shared_ptr<Core::IServerDateTime> _serverDateTime;

 private:
  std::shared_ptr<Core::ITimestampTickListener> AsListener() {
    auto self = this->Self();
    if (!self) return nullptr;
    return std::shared_ptr<Core::ITimestampTickListener>(self, static_cast<Core::ITimestampTickListener*>(this));
  }

  bool _isTicking = false;
};

}  // namespace Orvex::Presentation
