/*
 * Declares two pairs of view and presenter contracts with the presenters that implement them. Work
 * starts from two sides, a view calling a load or a claim and the message bus calling OnMessage,
 * and both end in the view's callbacks. The returned tasks carry no result and only mark the end
 * of the work. A view must be bound to receive anything, because results that arrive without one
 * are dropped.
 */
#pragma once
// The presenters behind the balance displays.
//
//   BalancePresenter              one currency's balance with its running refill cycle: a load
//                                 (empty list: DidLoadNoData; the currency missing: nothing), then on
//                                 each BalanceChangedMessage of that currency the same read again as
//                                 DidUpdateBalance (no context). Failures: DidFailToLoadData.
//   BalanceReplenishmentPresenter every balance (an empty list is a failure), reloaded on every
//                                 BalanceChangedMessage; ReplenishBalanceAsync claims a due refill on
//                                 the server, one claim per currency at a time (a second one while the
//                                 first runs returns at once); a failed claim clears the view model's
//                                 cycle before DidFailToReplenishBalance.
//
// Both are made per resolve (every view its own). Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "framework/economy/logic/BalanceActions.h"
#include "framework/economy/logic/BalanceReplenishmentReplenishAction.h"
#include "framework/economy/logic/EconomyMessages.h"
#include "framework/economy/presentation/BalanceViewModels.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/ui/contracts/IView.h"

namespace VNT::Shop {

// Separates the answer to a load from a later change, so a view can treat the two differently. The
// no-data and load-failure callbacks are inherited through IView.
class IBalanceView : public virtual Orvex::Presentation::IView {
 public:
  // BalancePresenter calls this with a non-null model only.
  virtual void DidLoadBalance(Orvex::Economy::BalanceViewModelPtr value) = 0;
  // Implementations must accept a null context, which is what BalancePresenter passes.
  virtual void DidUpdateBalance(Orvex::Economy::BalanceViewModelPtr newBalance,
                                std::shared_ptr<Orvex::Core::Dictionary> context) = 0;
};

class IBalancePresenter : public virtual Orvex::Presentation::IPresenter<IBalanceView> {
 public:
  // Also chooses the currency that later change messages are matched against, so another call
  // moves the presenter to another currency.
  virtual Engine::Task<void> LoadDataAsync(std::int64_t currencyId) = 0;
};

// Follows one currency at a time and holds no balance itself: each load or change reads the lists
// again and passes the mapped result on.
class BalancePresenter final : public Orvex::Presentation::Presenter<IBalanceView>,
                               public IBalancePresenter,
                               public Orvex::Core::ISubscriber<Orvex::Economy::BalanceChangedMessage> {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Orvex::Economy::IBalanceGetAllAction,
                                         Orvex::Economy::IBalanceReplenishmentGetAllAction, Orvex::Economy::IBalanceViewModelMapper>;
  // The parameters repeat Dependencies type for type and in the same order; keep the two in step
  // when adding one. Only the bus goes to the base.
  BalancePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                   std::shared_ptr<Orvex::Economy::IBalanceGetAllAction> balanceGetAllAction,
                   std::shared_ptr<Orvex::Economy::IBalanceReplenishmentGetAllAction> balanceReplenishmentGetAllAction,
                   std::shared_ptr<Orvex::Economy::IBalanceViewModelMapper> mapper)
      : Presenter(std::move(messageBus)),
        _balanceGetAllAction(std::move(balanceGetAllAction)),
        _balanceReplenishmentGetAllAction(std::move(balanceReplenishmentGetAllAction)),
        _mapper(std::move(mapper)) {}

  Engine::Task<void> LoadDataAsync(std::int64_t currencyId) override;
  void OnMessage(const Orvex::Economy::BalanceChangedMessage& message) override;

  // Forwards to the Presenter base, so a bind through the interface and one on the class run the
  // same code.
  void Bind(std::shared_ptr<IBalanceView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }

 private:
  // Takes no currency and relies on the one stored by an earlier load.
  Engine::Task<void> UpdateAsync();
  // The tracked currency's balance with its first cycle, mapped; none when the list lacks it.
  Orvex::Economy::BalanceViewModelPtr Tracked(const Orvex::Economy::BalanceList& balances,
                                              const Orvex::Economy::BalanceReplenishmentList& cycles);

  std::shared_ptr<Orvex::Economy::IBalanceGetAllAction> _balanceGetAllAction;
  std::shared_ptr<Orvex::Economy::IBalanceReplenishmentGetAllAction> _balanceReplenishmentGetAllAction;
  std::shared_ptr<Orvex::Economy::IBalanceViewModelMapper> _mapper;
  // 0 until the first load.
  std::int64_t _trackingCurrencyId = 0;
};

// Callbacks for a view of all balances: a load delivers the whole list, a claim just the one
// balance it changed.
class IBalanceReplenishmentView : public virtual Orvex::Presentation::IView {
 public:
  // Comes again after balance changes, even while a claim is running, so the view should replace
  // its list and not append to it.
  virtual void DidLoadData(std::vector<Orvex::Economy::BalanceViewModelPtr> balances) = 0;
  // The model is mapped from the claim's result; match it to a shown entry by currency, not by
  // pointer.
  virtual void DidReplenishBalance(Orvex::Economy::BalanceViewModelPtr balance) = 0;
  // Names no balance. The model passed to the claim can be recognised by its cleared
  // replenishment.
  virtual void DidFailToReplenishBalance() = 0;
};

class IBalanceReplenishmentPresenter : public virtual Orvex::Presentation::IPresenter<IBalanceReplenishmentView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
  // When a claim for the same currency is already running, this call leads to neither claim
  // callback; the view hears only of the first one.
  virtual Engine::Task<void> ReplenishBalanceAsync(Orvex::Economy::BalanceViewModelPtr balance) = 0;
};

// Needs no load before it reacts to messages: each one starts a full read, even with no view
// bound, and the result is then dropped. Running claims are the only state it changes after
// construction, apart from the bound view.
class BalanceReplenishmentPresenter final : public Orvex::Presentation::Presenter<IBalanceReplenishmentView>,
                                            public IBalanceReplenishmentPresenter,
                                            public Orvex::Core::ISubscriber<Orvex::Economy::BalanceChangedMessage> {
 public:
  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, Orvex::Economy::IBalanceReplenishmentReplenishAction,
                        Orvex::Economy::IBalanceGetAllAction, Orvex::Economy::IBalanceReplenishmentGetAllAction,
                        Orvex::Economy::IBalanceViewModelMapper>;
  BalanceReplenishmentPresenter(
      std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
      std::shared_ptr<Orvex::Economy::IBalanceReplenishmentReplenishAction> balanceReplenishmentReplenishAction,
      std::shared_ptr<Orvex::Economy::IBalanceGetAllAction> balanceGetAllAction,
      std::shared_ptr<Orvex::Economy::IBalanceReplenishmentGetAllAction> balanceReplenishmentGetAllAction,
      std::shared_ptr<Orvex::Economy::IBalanceViewModelMapper> mapper)
      : Presenter(std::move(messageBus)),
        _balanceReplenishmentReplenishAction(std::move(balanceReplenishmentReplenishAction)),
        _balanceGetAllAction(std::move(balanceGetAllAction)),
        _balanceReplenishmentGetAllAction(std::move(balanceReplenishmentGetAllAction)),
        _mapper(std::move(mapper)) {}

  Engine::Task<void> LoadDataAsync() override;
  Engine::Task<void> ReplenishBalanceAsync(Orvex::Economy::BalanceViewModelPtr balance) override;
  void OnMessage(const Orvex::Economy::BalanceChangedMessage& message) override;

  void Bind(std::shared_ptr<IBalanceReplenishmentView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }

 private:
  static std::int64_t CurrencyOf(const Orvex::Economy::BalanceViewModelPtr& balance);
  // Must run on both outcomes of a claim; an entry left behind would block that currency for as
  // long as this presenter lives.
  void ForgetClaim(std::int64_t currencyId);

  std::shared_ptr<Orvex::Economy::IBalanceReplenishmentReplenishAction> _balanceReplenishmentReplenishAction;
  std::shared_ptr<Orvex::Economy::IBalanceGetAllAction> _balanceGetAllAction;
  std::shared_ptr<Orvex::Economy::IBalanceReplenishmentGetAllAction> _balanceReplenishmentGetAllAction;
  std::shared_ptr<Orvex::Economy::IBalanceViewModelMapper> _mapper;
  // Claims in flight, at most one per currency. The entries keep their view models alive until the
  // claim ends. The list belongs to this presenter alone, so it does not hold back claims made
  // through another one.
  std::vector<Orvex::Economy::BalanceViewModelPtr> _refreshingBalances;
};

}  // namespace VNT::Shop
