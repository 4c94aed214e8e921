#pragma once
// The season-reset tracker screen: the trackers of the current season with their next reward and
// levels reached, a column of step bars, the countdown to the reset, the projected balance of the
// reset's currency after the reset (explained in a tooltip) and a button to that currency's event
// shop. Tapping a tracker opens its reward-progress screen.
//
// Loading: the countdown at once; then the trackers and the balances together under the task
// policy. No trackers or no balances: DidLoadNoData. Otherwise the mapped trackers, then the
// projected balance = the balance of the screen's currency + what the current levels of all
// trackers pay in coin stacks (stack size x amount). An error in that step (a mapping error, no
// balance of the currency, a coin stack the collection lacks) is logged and fails the load: the
// lists show their empty state and the balance button stays busy. Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/content/coinstacks/presentation/CoinStackPresentation.h"
#include "framework/economy/logic/BalanceActions.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/presentation/navigation/BaseDeeplinkButton.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ViewController.h"
#include "framework/ui/components/UIButton.h"
#include "game/progression/season-reset/logic/SeasonResetTrackerActions.h"
#include "game/progression/season-reset/presentation/SeasonResetScreens.h"
#include "game/progression/season-reset/presentation/SeasonResetTrackerCollectionViews.h"
#include "game/progression/season-reset/presentation/SeasonResetTrackerMappers.h"
#include "game/progression/season-reset/presentation/SeasonResetTrackerRewardProgressScreen.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::SeasonReset {

class ISeasonResetTrackerView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadSeasonReset(SeasonResetViewModelPtr model) = 0;
  virtual void DidLoadTrackers(const SeasonResetTrackerViewModelList& trackers) = 0;
  virtual void DidLoadProjectedBalance(std::int64_t amount) = 0;
};

class ISeasonResetTrackerPresenter : public virtual Orvex::Presentation::IPresenter<ISeasonResetTrackerView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(std::int64_t currencyId) = 0;
  virtual void OpenRewardProgressWithKey(const std::string& key) = 0;
  virtual void DisplayBalanceTooltip(Orvex::UI::UIButton& target) = 0;
  virtual void OpenEventShop() = 0;
};

class SeasonResetTrackerPresenter final : public Orvex::Presentation::Presenter<ISeasonResetTrackerView>,
                                          public ISeasonResetTrackerPresenter {
 public:
  static constexpr const char* kTooltipTable = "SeasonResetTracker";
  static constexpr const char* kTooltipEntry = "SeasonResetTracker_Currency_Tooltip";

  using Dependencies =
      Orvex::Core::Deps<ISeasonResetTrackerGetAction, ISeasonResetTrackerViewModelMapper, ISeasonResetViewModelMapper,
                        Orvex::Economy::IBalanceGetAllAction, Orvex::Content::ICoinStackViewModelCollection, Orvex::Core::IMessageBus>;
  SeasonResetTrackerPresenter(std::shared_ptr<ISeasonResetTrackerGetAction> trackerGetAction,
                              std::shared_ptr<ISeasonResetTrackerViewModelMapper> trackerMapper,
                              std::shared_ptr<ISeasonResetViewModelMapper> seasonResetMapper,
                              std::shared_ptr<Orvex::Economy::IBalanceGetAllAction> balanceGetAllAction,
                              std::shared_ptr<Orvex::Content::ICoinStackViewModelCollection> coinStacks,
                              std::shared_ptr<Orvex::Core::IMessageBus> messageBus)
      : Presenter(std::move(messageBus)),
        _trackerGetAction(std::move(trackerGetAction)),
        _trackerMapper(std::move(trackerMapper)),
        _seasonResetMapper(std::move(seasonResetMapper)),
        _balanceGetAllAction(std::move(balanceGetAllAction)),
        _coinStacks(std::move(coinStacks)) {}

  void Bind(std::shared_ptr<ISeasonResetTrackerView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }

  Engine::Task<void> LoadDataAsync(std::int64_t currencyId) override;
  void OpenRewardProgressWithKey(const std::string& key) override;
  void DisplayBalanceTooltip(Orvex::UI::UIButton& target) override;
  void OpenEventShop() override;

  std::int64_t GetProjectedBalanceAmount() const { return _currentAmount + _amountAfterSeasonReset; }
  // The tooltip's text: the balance, what the reset pays and their sum.
  std::string GetTooltipText() const;

 private:
  void DidLoad(std::int64_t currencyId, const SeasonResetTrackerList& trackers, const Orvex::Economy::BalanceList& balances);

  std::shared_ptr<ISeasonResetTrackerGetAction> _trackerGetAction;
  std::shared_ptr<ISeasonResetTrackerViewModelMapper> _trackerMapper;
  std::shared_ptr<ISeasonResetViewModelMapper> _seasonResetMapper;
  std::shared_ptr<Orvex::Economy::IBalanceGetAllAction> _balanceGetAllAction;
  std::shared_ptr<Orvex::Content::ICoinStackViewModelCollection> _coinStacks;
  std::int64_t _currentAmount = 0;
  std::int64_t _amountAfterSeasonReset = 0;
};

class SeasonResetTrackerView : public Orvex::Presentation::BaseViewControllerView, public virtual ISeasonResetTrackerView {
 public:
  void DidLoadSeasonReset(SeasonResetViewModelPtr model) override;
  void DidLoadTrackers(const SeasonResetTrackerViewModelList& trackers) override;
  void DidLoadProjectedBalance(std::int64_t amount) override;
  void DidLoadNoData() override { ShowEmptyStates(); }
  void DidFailToLoadData() override { ShowEmptyStates(); }

  std::shared_ptr<SeasonResetTrackerCollectionView> seasonResetTrackerCollectionView;
  std::shared_ptr<SeasonResetTrackerStepCollectionView> seasonResetTrackerStepCollectionView;
  std::shared_ptr<Orvex::Presentation::BaseDeeplinkButton> eventShopDeeplinkButton;
  std::shared_ptr<UI::BaseButton> balanceButton;
  std::shared_ptr<Engine::CanvasGroup> _contextCanvasGroup;
  std::shared_ptr<SeasonResetBindableView> _seasonResetBindableView;

 protected:
  void Awake() override;

 private:
  void ShowEmptyStates();
};

class SeasonResetTrackerViewController final
    : public Orvex::Presentation::ViewController<SeasonResetTrackerView, ISeasonResetTrackerView, ISeasonResetTrackerPresenter> {
  using Base = Orvex::Presentation::ViewController<SeasonResetTrackerView, ISeasonResetTrackerView, ISeasonResetTrackerPresenter>;

 public:
  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;

  Orvex::Economy::CurrencyIdentifier _currency;

 private:
  Engine::Event<>::Token _eventShopToken = 0;
  Engine::Event<SeasonResetTrackerViewModelPtr, Orvex::CollectionView::IndexPath>::Token _selectToken = 0;
  Engine::Event<>::Token _balanceToken = 0;
};

}  // namespace VNT::SeasonReset
