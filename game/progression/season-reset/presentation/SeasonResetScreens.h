#pragma once
// The season reset's countdown and its three small screens.
//
// The moment of the reset is the remote variable "SeasonReset.Timer" (Unix seconds on the server
// clock, as text). Missing or empty reads as 0; so does a value that is no whole number, which is
// logged: it used to throw inside the tracker screen's first step, outside its task policy, and
// leave the screen busy for ever.
//
// The explanation screen shows its editor-set product and the countdown; the information screen
// and tile show only what is laid out in the editor.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/economy/presentation/EconomyBindableViews.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ViewController.h"
#include "framework/presentation/tiles/TileViewController.h"
#include "framework/presentation/tiles/TileViewControllerView.h"
#include "game/ui/timer/VNTTimerTextBinding.h"
#include "game/ui/timer/VNTTimerTextBindingWrapper.h"

namespace VNT::SeasonReset {

struct SeasonResetViewModel : Orvex::Presentation::IBindable {
  std::int64_t startTimestamp = 0;
  std::int32_t GetTimeRemainingUntilStart(std::int64_t timestamp) const {
    return static_cast<std::int32_t>(startTimestamp - timestamp);
  }
};
using SeasonResetViewModelPtr = std::shared_ptr<SeasonResetViewModel>;

class ISeasonResetViewModelMapper {
 public:
  virtual ~ISeasonResetViewModelMapper() = default;
  virtual SeasonResetViewModelPtr MapSingle() = 0;
};

class SeasonResetViewModelMapper final : public ISeasonResetViewModelMapper {
 public:
  static constexpr const char* kTimerVariable = "SeasonReset.Timer";
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IRemoteConfigCollection>;
  explicit SeasonResetViewModelMapper(std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfig)
      : _remoteConfig(std::move(remoteConfig)) {}
  SeasonResetViewModelPtr MapSingle() override;

  // The start of a variable's text: decimal digits with optional sign and surrounding white space;
  // none for anything else (also outside 64 bits).
  static std::optional<std::int64_t> ParseTimestamp(const std::string& text);

 private:
  std::shared_ptr<Orvex::Core::IRemoteConfigCollection> _remoteConfig;
};

class SeasonResetBindableView : public Orvex::Presentation::BaseBindableView<SeasonResetViewModel> {};

// The seconds left until the reset, in the kit's timer format, against the server clock.
class SeasonResetStartTimerTextBinding : public UI::VNTTimerTextBinding<SeasonResetViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<SeasonResetViewModel> model) override;
};
class SeasonResetTimerTextBindingWrapper : public UI::VNTTimerTextBindingWrapper<SeasonResetViewModel> {};

// ---- Explanation screen ------------------------------------------------------------------------

class ISeasonResetTrackerExplanationView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(SeasonResetViewModelPtr model) = 0;
};

class ISeasonResetTrackerExplanationPresenter : public virtual Orvex::Presentation::IPresenter<ISeasonResetTrackerExplanationView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
};

class SeasonResetTrackerExplanationPresenter final : public Orvex::Presentation::Presenter<ISeasonResetTrackerExplanationView>,
                                                     public ISeasonResetTrackerExplanationPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<ISeasonResetViewModelMapper, Orvex::Core::IMessageBus>;
  SeasonResetTrackerExplanationPresenter(std::shared_ptr<ISeasonResetViewModelMapper> mapper,
                                         std::shared_ptr<Orvex::Core::IMessageBus> messageBus)
      : Presenter(std::move(messageBus)), _mapper(std::move(mapper)) {}
  void Bind(std::shared_ptr<ISeasonResetTrackerExplanationView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }
  Engine::Task<void> LoadDataAsync() override;

 private:
  std::shared_ptr<ISeasonResetViewModelMapper> _mapper;
};

class SeasonResetTrackerExplanationView : public Orvex::Presentation::BaseViewControllerView,
                                          public virtual ISeasonResetTrackerExplanationView {
 public:
  // The product the id resolves to (none when the lookup fails), then the countdown.
  void DidLoadData(SeasonResetViewModelPtr model) override;
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}

  std::shared_ptr<SeasonResetBindableView> _seasonResetBindableView;
  std::shared_ptr<Orvex::Economy::ProductBindableView> _productBindableView;
  Orvex::Economy::ProductIdentifier _productIdentifier;
};

class SeasonResetTrackerExplanationViewController final
    : public Orvex::Presentation::ViewController<SeasonResetTrackerExplanationView, ISeasonResetTrackerExplanationView,
                                                 ISeasonResetTrackerExplanationPresenter> {
  using Base = Orvex::Presentation::ViewController<SeasonResetTrackerExplanationView, ISeasonResetTrackerExplanationView,
                                                   ISeasonResetTrackerExplanationPresenter>;

 public:
  void ViewDidLoad() override {
    Base::ViewDidLoad();
    if (_presenter) _presenter->LoadDataAsync().Forget();
  }
};

// ---- Information screen and tile ---------------------------------------------------------------

class ISeasonResetInformationView : public virtual Orvex::Presentation::IView {};
class ISeasonResetInformationTileView : public virtual Orvex::Presentation::IView {};

namespace Presentation {
class ISeasonResetInformationPresenter : public virtual Orvex::Presentation::IPresenter<ISeasonResetInformationView> {};
class ISeasonResetInformationTilePresenter : public virtual Orvex::Presentation::IPresenter<ISeasonResetInformationTileView> {};
}  // namespace Presentation

namespace Presenters {
class SeasonResetInformationPresenter final : public Orvex::Presentation::Presenter<ISeasonResetInformationView>,
                                              public Presentation::ISeasonResetInformationPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus>;
  explicit SeasonResetInformationPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus) : Presenter(std::move(messageBus)) {}
  void Bind(std::shared_ptr<ISeasonResetInformationView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }
};
class SeasonResetInformationTilePresenter final : public Orvex::Presentation::Presenter<ISeasonResetInformationTileView>,
                                                  public Presentation::ISeasonResetInformationTilePresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus>;
  explicit SeasonResetInformationTilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus)
      : Presenter(std::move(messageBus)) {}
  void Bind(std::shared_ptr<ISeasonResetInformationTileView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }
};
}  // namespace Presenters

class SeasonResetInformationView : public Orvex::Presentation::BaseViewControllerView, public virtual ISeasonResetInformationView {};
class SeasonResetInformationTileView : public Orvex::Presentation::TileViewControllerView,
                                       public virtual ISeasonResetInformationTileView {};

class SeasonResetInformationViewController final
    : public Orvex::Presentation::ViewController<SeasonResetInformationView, ISeasonResetInformationView,
                                                 Presentation::ISeasonResetInformationPresenter> {};
class SeasonResetInformationTileViewController final
    : public Orvex::Presentation::TileViewController<SeasonResetInformationTileView, ISeasonResetInformationTileView,
                                                     Presentation::ISeasonResetInformationTilePresenter> {};

}  // namespace VNT::SeasonReset
