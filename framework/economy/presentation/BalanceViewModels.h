#pragma once
// The player's balances as screens read them: `BalanceViewModel` (a currency's amount with its
// running refill cycle), `IUserBalances`, the one application-wide store of them with listeners per
// currency, the mapper from the server records and the handler that fills the store when the
// application loads its data.
//
// After that load the store follows the economy's messages, not the cache (the presentation
// registration forwards them): BalanceChangedMessage → AddAmount(currency, after − before,
// after's highest); BalanceReplenishmentUpdatedMessage → AddOrUpdateBalanceReplenishment;
// BalanceReplenishmentDeletedMessage → DeleteBalanceReplenishment. A view model stays the same
// object for its balance between loads, so a screen may hold it and read its fields as they
// change.
//
// Notifying walks the currency's listener list by position, reading its length at every step, so
// a listener added to that currency during the walk is called in the same walk. Lists keep
// duplicates (one added twice is called twice) and hold their listeners strongly; a remove drops
// every occurrence. Main thread only; listeners run inside the operation that notifies them.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "framework/actions/ScriptableAction.h"
#include "framework/economy/logic/BalanceActions.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/presentation/binding/IBindable.h"
#include "framework/presentation/presenters/SessionVariable.h"

namespace Orvex::Economy {

struct BalanceViewModel : Presentation::IBindable {
  struct ReplenishmentViewModel {
    std::int64_t id = 0;  // what the claim names
    std::int64_t cycleStartTimestamp = 0;
    bool operator==(const ReplenishmentViewModel&) const = default;
  };

  std::int64_t id = 0;
  CurrencyViewModelPtr currency;
  std::int64_t amount = 0;
  std::int64_t highestAmount = 0;
  std::shared_ptr<ReplenishmentViewModel> replenishment;  // none: no running cycle

  BalanceViewModel() = default;
  BalanceViewModel(std::int64_t id, CurrencyViewModelPtr currency) : id(id), currency(std::move(currency)) {}

  // A refilling currency (per cycle > 0) below its ceiling with a cycle whose end lies strictly
  // before `timestamp`.
  bool HasPendingReplenishment(std::int64_t timestamp) const;
  // The cycle's end minus `timestamp` (negative once overdue); without a cycle the cycle duration.
  std::int64_t GetTimeUntilReplenishment(std::int64_t timestamp) const;

  // By value over all five fields (currency and cycle by their values).
  bool operator==(const BalanceViewModel& other) const;
};
using BalanceViewModelPtr = std::shared_ptr<BalanceViewModel>;
using BalanceViewModelList = std::shared_ptr<std::vector<BalanceViewModelPtr>>;

class IBalanceUpdateListener {
 public:
  virtual ~IBalanceUpdateListener() = default;
  // `amount`: the change just applied, 0 when the view model was added or replaced whole.
  virtual void OnUpdated(const BalanceViewModelPtr& viewModel, std::int64_t amount) = 0;
};
class IBalanceReplenishmentUpdateListener {
 public:
  virtual ~IBalanceReplenishmentUpdateListener() = default;
  virtual void OnUpdated(const BalanceViewModelPtr& viewModel) = 0;
};

// The list itself is `current()`, made empty at construction and changed in place, so `onUpdated`
// is not raised by these operations.
class IUserBalances : public Presentation::ISessionVariable<BalanceViewModelList> {
 public:
  virtual void AddBalanceListener(std::shared_ptr<IBalanceUpdateListener> listener, std::int64_t currencyId) = 0;
  virtual void RemoveBalanceListener(const std::shared_ptr<IBalanceUpdateListener>& listener, std::int64_t currencyId) = 0;
  virtual void AddBalanceReplenishmentListener(std::shared_ptr<IBalanceReplenishmentUpdateListener> listener,
                                               std::int64_t currencyId) = 0;
  virtual void RemoveBalanceReplenishmentListener(const std::shared_ptr<IBalanceReplenishmentUpdateListener>& listener,
                                                  std::int64_t currencyId) = 0;
  // Adds `amount` to the currency's view model and sets its highest amount; nothing (and nobody
  // told) for a currency the store does not hold.
  virtual void AddAmount(std::int64_t currencyId, std::int64_t amount, std::int64_t highestAmount) = 0;
  // The first view model of the currency, or none.
  virtual BalanceViewModelPtr GetBalanceByCurrency(std::int64_t currencyId) const = 0;
  // Appends, or replaces the view model of the same id; the currency's listeners hear (vm, 0).
  virtual void AddOrUpdateBalance(BalanceViewModelPtr viewModel) = 0;
  // A new cycle on the balance's view model (none: nothing); its cycle listeners hear of it.
  virtual void AddOrUpdateBalanceReplenishment(std::int64_t id, std::int64_t balanceId, std::int64_t cycleStartTimestamp) = 0;
  // Clears the balance's cycle (none: nothing); its cycle listeners hear of it.
  virtual void DeleteBalanceReplenishment(std::int64_t balanceId) = 0;
  // Drops the view models whose ids are not in `ids`, telling nobody (a new load's account).
  virtual void RetainBalances(const std::vector<std::int64_t>& ids) = 0;
};

class UserBalances final : public Presentation::SessionVariable<BalanceViewModelList>, public IUserBalances {
 public:
  UserBalances();

  const BalanceViewModelList& current() const override { return SessionVariable::current(); }
  void SetCurrent(BalanceViewModelList value) override { SessionVariable::SetCurrent(std::move(value)); }
  Engine::Event<>& onUpdated() override { return SessionVariable::onUpdated(); }
  void Reset() override { SessionVariable::Reset(); }

  void AddBalanceListener(std::shared_ptr<IBalanceUpdateListener> listener, std::int64_t currencyId) override;
  void RemoveBalanceListener(const std::shared_ptr<IBalanceUpdateListener>& listener, std::int64_t currencyId) override;
  void AddBalanceReplenishmentListener(std::shared_ptr<IBalanceReplenishmentUpdateListener> listener,
                                       std::int64_t currencyId) override;
  void RemoveBalanceReplenishmentListener(const std::shared_ptr<IBalanceReplenishmentUpdateListener>& listener,
                                          std::int64_t currencyId) override;
  void AddAmount(std::int64_t currencyId, std::int64_t amount, std::int64_t highestAmount) override;
  BalanceViewModelPtr GetBalanceByCurrency(std::int64_t currencyId) const override;
  void AddOrUpdateBalance(BalanceViewModelPtr viewModel) override;
  void AddOrUpdateBalanceReplenishment(std::int64_t id, std::int64_t balanceId, std::int64_t cycleStartTimestamp) override;
  void DeleteBalanceReplenishment(std::int64_t balanceId) override;
  void RetainBalances(const std::vector<std::int64_t>& ids) override;

 private:
  BalanceViewModelPtr FindById(std::int64_t balanceId) const;
  void NotifyBalance(const BalanceViewModelPtr& viewModel, std::int64_t amount);
  void NotifyReplenishment(const BalanceViewModelPtr& viewModel);

  std::map<std::int64_t, std::vector<std::shared_ptr<IBalanceUpdateListener>>> _balanceListeners;
  std::map<std::int64_t, std::vector<std::shared_ptr<IBalanceReplenishmentUpdateListener>>> _balanceReplenishmentListeners;
};

class IBalanceViewModelMapper {
 public:
  virtual ~IBalanceViewModelMapper() = default;
  // The currency from the currency collection (none when it does not hold it), amounts copied, the
  // cycle as a new view model when given.
  virtual BalanceViewModelPtr MapSingle(const BalancePtr& balance, const BalanceReplenishmentPtr& balanceReplenishment) = 0;
  // One per balance in order, each with the first cycle of its id.
  virtual std::vector<BalanceViewModelPtr> MapMany(const BalanceList& balances,
                                                   const BalanceReplenishmentList& balanceReplenishments) = 0;
};

class BalanceViewModelMapper final : public IBalanceViewModelMapper {
 public:
  using Dependencies = Core::Deps<ICurrencyViewModelCollection>;
  explicit BalanceViewModelMapper(std::shared_ptr<ICurrencyViewModelCollection> currencyViewModelCollection)
      : _currencyViewModelCollection(std::move(currencyViewModelCollection)) {}
  BalanceViewModelPtr MapSingle(const BalancePtr& balance, const BalanceReplenishmentPtr& balanceReplenishment) override;
  std::vector<BalanceViewModelPtr> MapMany(const BalanceList& balances, const BalanceReplenishmentList& balanceReplenishments) override;

 private:
  std::shared_ptr<ICurrencyViewModelCollection> _currencyViewModelCollection;
};

// A handler of the content preload group, after the currency map handler: the balances and cycles
// (together), each balance mapped with its first cycle and put into the store when its currency is
// known (others are left out).
//
// Mended: a later load (a restart, perhaps with another account) replaced view models by id and
// kept the rest, so the old account's balances stayed and GetBalanceByCurrency found them first;
// view models of balances the load no longer returns are dropped (no list: all of them).
class UserBalanceMapAction final : public Actions::IScriptableActionHandler<> {
 public:
  using Dependencies = Core::Deps<IUserBalances, IBalanceGetAllAction, IBalanceReplenishmentGetAllAction, IBalanceViewModelMapper>;
  UserBalanceMapAction(std::shared_ptr<IUserBalances> userBalances, std::shared_ptr<IBalanceGetAllAction> balanceGetAllAction,
                       std::shared_ptr<IBalanceReplenishmentGetAllAction> balanceReplenishmentGetAllAction,
                       std::shared_ptr<IBalanceViewModelMapper> mapper)
      : _userBalances(std::move(userBalances)),
        _balanceGetAllAction(std::move(balanceGetAllAction)),
        _balanceReplenishmentGetAllAction(std::move(balanceReplenishmentGetAllAction)),
        _mapper(std::move(mapper)) {}
  Engine::Task<void> HandleAsync() override;

 private:
  static Engine::Task<void> Map(std::shared_ptr<IUserBalances> userBalances, std::shared_ptr<IBalanceGetAllAction> balances,
                                std::shared_ptr<IBalanceReplenishmentGetAllAction> cycles,
                                std::shared_ptr<IBalanceViewModelMapper> mapper);
  std::shared_ptr<IUserBalances> _userBalances;
  std::shared_ptr<IBalanceGetAllAction> _balanceGetAllAction;
  std::shared_ptr<IBalanceReplenishmentGetAllAction> _balanceReplenishmentGetAllAction;
  std::shared_ptr<IBalanceViewModelMapper> _mapper;
};

}  // namespace Orvex::Economy
