#pragma once
// The dialog offered once the weekend league's qualification points suffice: register buys the
// registration product with the button's price, applies the first grant to the franchise (owner
// and subject), and the weekend-league SeasonJoinedMessage then routes, forced, to the register
// screen and removes the dialog (animated), in that order; other modes' joins change nothing.
// Decline removes the dialog with no call. The view's failure and no-data hooks close the dialog
// the way decline does.
//
// Beyond the plain road: a purchase granting nothing, and an apply that joined no weekend-league
// season (a ticket of another mode or type), close the dialog by that decline path, logged, where
// the buttons would otherwise stay busy for good. Main thread only.
#include <cstdint>
#include <memory>

#include "engine/async/Task.h"
#include "engine/ui/ComponentRef.h"
#include "framework/content/consumables/ConsumableActions.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/economy/logic/ProductActions.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/screens/BaseOverlayViewController.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/ui/contracts/IView.h"
#include "game/modes/logic/ModesMessages.h"
#include "game/shop/presentation/ShopButtons.h"
#include "game/ui/buttons/BaseButton.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Modes {

class IWeekendLeagueQualificationThresholdReachedView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidStartRegistration() = 0;
};

class IWeekendLeagueQualificationThresholdReachedDialogPresenter
    : public virtual Orvex::Presentation::IPresenter<IWeekendLeagueQualificationThresholdReachedView> {
 public:
  virtual Engine::Task<void> RegisterAsync(std::int64_t productId, std::int64_t priceId) = 0;
  virtual void Decline() = 0;
};

class WeekendLeagueQualificationThresholdReachedDialogPresenter final
    : public Orvex::Presentation::Presenter<IWeekendLeagueQualificationThresholdReachedView>,
      public IWeekendLeagueQualificationThresholdReachedDialogPresenter,
      public Orvex::Core::ISubscriber<SeasonJoinedMessage> {
 public:
  using Dependencies = Orvex::Core::Deps<Account::IFranchise, Orvex::Core::IMessageBus, Orvex::Economy::IProductVirtualPurchaseAction,
                                         Orvex::Content::IUserConsumableApplyByIdAction>;
  WeekendLeagueQualificationThresholdReachedDialogPresenter(
      std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
      std::shared_ptr<Orvex::Economy::IProductVirtualPurchaseAction> productVirtualPurchaseAction,
      std::shared_ptr<Orvex::Content::IUserConsumableApplyByIdAction> userConsumableApplyByIdAction)
      : Presenter(messageBus),
        _productVirtualPurchaseAction(std::move(productVirtualPurchaseAction)),
        _userConsumableApplyByIdAction(std::move(userConsumableApplyByIdAction)),
        _messageBus(std::move(messageBus)),
        _franchise(std::move(franchise)) {}

  Engine::Task<void> RegisterAsync(std::int64_t productId, std::int64_t priceId) override;
  void Decline() override;
  void OnMessage(const SeasonJoinedMessage& message) override;

 private:
  std::shared_ptr<Orvex::Economy::IProductVirtualPurchaseAction> _productVirtualPurchaseAction;
  std::shared_ptr<Orvex::Content::IUserConsumableApplyByIdAction> _userConsumableApplyByIdAction;
  std::shared_ptr<Orvex::Core::IMessageBus> _messageBus;
  std::shared_ptr<Account::IFranchise> _franchise;
  bool _joined = false;  // a weekend-league join arrived during the running registration
};

class WeekendLeagueQualificationThresholdReachedView : public Orvex::Presentation::BaseViewControllerView,
                                                       public virtual IWeekendLeagueQualificationThresholdReachedView {
 public:
  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Shop::ProductButton> registerButton;
  Engine::ComponentRef<UI::BaseButton> declineButton;

  void DidStartRegistration() override;
  // Both close the dialog exactly as a tap on decline would.
  void DidLoadNoData() override;
  void DidFailToLoadData() override;
};

class WeekendLeagueQualificationThresholdReachedViewController final
    : public Orvex::Presentation::BaseOverlayViewController<WeekendLeagueQualificationThresholdReachedView,
                                                           IWeekendLeagueQualificationThresholdReachedView,
                                                           IWeekendLeagueQualificationThresholdReachedDialogPresenter> {
 public:
  void AddListeners() override;
  void RemoveListeners() override;
  void HandleOnRegisterPressed(std::int64_t productId, std::int64_t priceId);
  void HandleOnDeclinePressed();

 private:
  Engine::Event<std::int64_t, std::int64_t>::Token _registerToken = 0;
  Engine::Event<>::Token _declineToken = 0;
};

}  // namespace VNT::Modes
