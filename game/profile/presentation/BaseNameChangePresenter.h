#pragma once
// BaseNameChangePresenter<T>: the presenter base of both renames (the user's here, the franchise's
// in the leagues). A rename costs one unit of a name-change currency that refills by itself; while
// its refill cycle runs the view reports its timer active and the derived presenter refuses the
// rename before any request.
//
//   LoadData(currency)  keeps the currency; the first time registers the view with the balances,
//                       as cycle listener and then as balance listener; then DidLoadData with the
//                       current name and the currency's balance
//   Unbind              removes the view as balance listener and then as cycle listener (when it
//                       was registered), then the base's unbind
//
// The store holds its listeners strongly, so an unbound screen is released only through Unbind.
// Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "startup/account/presentation/AccountSessionVariables.h"
#include "startup/IUser.h"
#include "game/profile/presentation/INameChangePresenter.h"
#include "framework/economy/presentation/BalanceViewModels.h"
#include "framework/presentation/presenters/Presenter.h"

namespace VNT::Profile {

using Account::IFranchise;
using Startup::IUser;

template <class T>
class BaseNameChangePresenter : public Orvex::Presentation::Presenter<INameChangeView>, public INameChangePresenter<T> {
 public:
  BaseNameChangePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                          std::shared_ptr<Orvex::Economy::IUserBalances> userBalances, std::shared_ptr<IFranchise> franchise,
                          std::shared_ptr<IUser> user)
      : Presenter(std::move(messageBus)),
        userBalances(std::move(userBalances)),
        franchise(std::move(franchise)),
        user(std::move(user)) {}

  void Bind(std::shared_ptr<INameChangeView> view) override { Presenter::Bind(std::move(view)); }

  void Unbind() override {
    if (hasListener) {
      if (auto view = _listeningView.lock()) {
        userBalances->RemoveBalanceListener(view, currencyId);
        userBalances->RemoveBalanceReplenishmentListener(view, currencyId);
      }
      _listeningView.reset();
      hasListener = false;
    }
    Presenter::Unbind();
  }

  void LoadData(std::int64_t currencyId) override {
    this->currencyId = currencyId;
    auto view = _view();
    if (!view) return;
    if (!hasListener) {
      userBalances->AddBalanceReplenishmentListener(view, currencyId);
      userBalances->AddBalanceListener(view, currencyId);
      _listeningView = view;
      hasListener = true;
    }
    view->DidLoadData(GetCurrentName(), userBalances->GetBalanceByCurrency(currencyId));
  }

 protected:
  virtual std::string GetCurrentName() = 0;
  bool IsGone() const { return _cancellationToken.IsCancellationRequested(); }

  std::shared_ptr<Orvex::Economy::IUserBalances> userBalances;
  std::shared_ptr<IFranchise> franchise;
  std::shared_ptr<IUser> user;
  std::int64_t currencyId = 0;
  bool hasListener = false;

 private:
  // The registered view, to remove it by identity even once the screen has let go of it.
  std::weak_ptr<INameChangeView> _listeningView;
};

}  // namespace VNT::Profile
