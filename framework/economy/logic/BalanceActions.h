#pragma once
// The balance actions. Every confirmed change of a balance reaches the client through
// `IBalanceAssignAction` (currency, signed amount): it changes the cached balance in place (capped
// by the settings' `maxAmount` when above 0, debits included; no lower bound; `highestAmount` only
// rises), writes "Balance" back with its lifetime kept, and when the currency refills (cycle
// duration and ceiling both set) refreshes the balance's cycle on falling below the ceiling or
// drops it on reaching it. Its output is (copy before, the cached balance after); the handler the
// module registration attaches publishes `BalanceChangedMessage` from it.
//
// A failing cycle refresh does not fail the assignment: the balance has already changed, so the
// failure is logged and the assignment finishes (and is announced) as every other does. A currency
// the player holds no balance of is an InvalidOperationException with nothing changed.
#include <cstdint>
#include <memory>

#include "framework/actions/ScriptableAction.h"
#include "framework/content/segmentation/BaseSegmentedGetAllAction.h"
#include "framework/core/storage/ICache.h"
#include "framework/economy/data/EconomyDataSources.h"

namespace Orvex::Economy {

struct BalanceAssignInput {
  std::int64_t currencyId = 0;
  std::int64_t amount = 0;
};
struct BalanceAssignResult {
  BalancePtr before;
  BalancePtr after;
};

class IBalanceGetAllAction : public virtual Actions::IScriptableActionOutput<BalanceList> {};
class IBalanceReplenishmentGetAllAction : public virtual Actions::IScriptableActionOutput<BalanceReplenishmentList> {};
class IBalanceReplenishmentRefreshByBalanceAction
    : public virtual Actions::IScriptableActionInputOutput<std::int64_t, BalanceReplenishmentPtr> {};
class IBalanceReplenishmentDeleteByBalanceAction : public virtual Actions::IScriptableActionInputOutput<std::int64_t, std::int64_t> {};
class ICurrencyGetAllAction : public virtual Actions::IScriptableActionOutput<CurrencyList> {};
class ICurrencySettingsGetAllAction : public virtual Actions::IScriptableActionOutput<CurrencySettingsList> {};
class ICurrencySettingsGetByCurrencyAction
    : public virtual Actions::IScriptableActionInputOutput<std::int64_t, CurrencySettingsPtr> {};
class IBalanceAssignAction : public virtual Actions::IScriptableActionInputOutput<BalanceAssignInput, BalanceAssignResult> {};

class BalanceGetAllAction : public Actions::ScriptableActionOutput<BalanceList>, public IBalanceGetAllAction {
 public:
  using Dependencies = Core::Deps<IBalanceDataSource>;
  explicit BalanceGetAllAction(std::shared_ptr<IBalanceDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<BalanceList> GenerateOutputAsync() override { return _dataSource->GetAllAsync(); }

 private:
  std::shared_ptr<IBalanceDataSource> _dataSource;
};

// The cycles as a new array (none stays none).
class BalanceReplenishmentGetAllAction : public Actions::ScriptableActionOutput<BalanceReplenishmentList>,
                                         public IBalanceReplenishmentGetAllAction {
 public:
  using Dependencies = Core::Deps<IBalanceReplenishmentDataSource>;
  explicit BalanceReplenishmentGetAllAction(std::shared_ptr<IBalanceReplenishmentDataSource> dataSource)
      : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<BalanceReplenishmentList> GenerateOutputAsync() override;

 private:
  std::shared_ptr<IBalanceReplenishmentDataSource> _dataSource;
};

class BalanceReplenishmentRefreshByBalanceAction : public Actions::ScriptableActionInputOutput<std::int64_t, BalanceReplenishmentPtr>,
                                                   public IBalanceReplenishmentRefreshByBalanceAction {
 public:
  using Dependencies = Core::Deps<IBalanceReplenishmentDataSource>;
  explicit BalanceReplenishmentRefreshByBalanceAction(std::shared_ptr<IBalanceReplenishmentDataSource> dataSource)
      : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<BalanceReplenishmentPtr> GenerateOutputAsync(std::int64_t balanceId) override {
    return _dataSource->RefreshByBalanceAsync(balanceId);
  }

 private:
  std::shared_ptr<IBalanceReplenishmentDataSource> _dataSource;
};

// Local only (the server ends cycles by itself): drops the balance's cycles from the cached list,
// keeping its lifetime, and answers the balance id.
class BalanceReplenishmentDeleteByBalanceAction : public Actions::ScriptableActionInputOutput<std::int64_t, std::int64_t>,
                                                  public IBalanceReplenishmentDeleteByBalanceAction {
 public:
  using Dependencies = Core::Deps<Core::ICache>;
  explicit BalanceReplenishmentDeleteByBalanceAction(std::shared_ptr<Core::ICache> cache) : _cache(std::move(cache)) {}

 protected:
  Engine::Task<std::int64_t> GenerateOutputAsync(std::int64_t balanceId) override;

 private:
  std::shared_ptr<Core::ICache> _cache;
};

class CurrencyGetAllAction : public Actions::ScriptableActionOutput<CurrencyList>, public ICurrencyGetAllAction {
 public:
  using Dependencies = Core::Deps<ICurrencyDataSource>;
  explicit CurrencyGetAllAction(std::shared_ptr<ICurrencyDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<CurrencyList> GenerateOutputAsync() override { return _dataSource->GetAllAsync(); }

 private:
  std::shared_ptr<ICurrencyDataSource> _dataSource;
};

// The settings the segmentation lists under "currencysettings" (all of them when it lists none).
class CurrencySettingsGetAllAction
    : public Content::BaseSegmentedGetAllAction<CurrencySettingsList, std::shared_ptr<CurrencySettings>>,
      public ICurrencySettingsGetAllAction {
 public:
  using Dependencies = Core::Deps<Content::ISegmentationResultGetAction, ICurrencySettingsDataSource>;
  CurrencySettingsGetAllAction(std::shared_ptr<Content::ISegmentationResultGetAction> segmentation,
                               std::shared_ptr<ICurrencySettingsDataSource> dataSource)
      : BaseSegmentedGetAllAction(std::move(segmentation)), _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<CurrencySettingsList> GenerateOutputAsync() override;

 private:
  static Engine::Task<CurrencySettingsList> LoadSegmented(std::shared_ptr<Content::ISegmentationResultGetAction> segmentation,
                                                          std::shared_ptr<ICurrencySettingsDataSource> dataSource);
  std::shared_ptr<ICurrencySettingsDataSource> _dataSource;
};

// The first applying record of the currency, else `CurrencySettings::empty()`.
class CurrencySettingsGetByCurrencyAction : public Actions::ScriptableActionInputOutput<std::int64_t, CurrencySettingsPtr>,
                                            public ICurrencySettingsGetByCurrencyAction {
 public:
  using Dependencies = Core::Deps<ICurrencySettingsGetAllAction>;
  explicit CurrencySettingsGetByCurrencyAction(std::shared_ptr<ICurrencySettingsGetAllAction> getAllAction)
      : _getAllAction(std::move(getAllAction)) {}

 protected:
  Engine::Task<CurrencySettingsPtr> GenerateOutputAsync(std::int64_t currencyId) override;

 private:
  std::shared_ptr<ICurrencySettingsGetAllAction> _getAllAction;
};

class BalanceAssignAction : public Actions::ScriptableActionInputOutput<BalanceAssignInput, BalanceAssignResult>,
                            public IBalanceAssignAction {
 public:
  using Dependencies = Core::Deps<Core::ICache, IBalanceGetAllAction, IBalanceReplenishmentRefreshByBalanceAction,
                                  IBalanceReplenishmentDeleteByBalanceAction, ICurrencySettingsGetByCurrencyAction>;
  BalanceAssignAction(std::shared_ptr<Core::ICache> cache, std::shared_ptr<IBalanceGetAllAction> balanceGetAllAction,
                      std::shared_ptr<IBalanceReplenishmentRefreshByBalanceAction> refreshAction,
                      std::shared_ptr<IBalanceReplenishmentDeleteByBalanceAction> deleteAction,
                      std::shared_ptr<ICurrencySettingsGetByCurrencyAction> settingsAction)
      : _cache(std::move(cache)),
        _balanceGetAllAction(std::move(balanceGetAllAction)),
        _refreshAction(std::move(refreshAction)),
        _deleteAction(std::move(deleteAction)),
        _settingsAction(std::move(settingsAction)) {}

 protected:
  Engine::Task<BalanceAssignResult> GenerateOutputAsync(BalanceAssignInput input) override;

 private:
  struct Collaborators {
    std::shared_ptr<Core::ICache> cache;
    std::shared_ptr<IBalanceGetAllAction> balances;
    std::shared_ptr<IBalanceReplenishmentRefreshByBalanceAction> refresh;
    std::shared_ptr<IBalanceReplenishmentDeleteByBalanceAction> remove;
    std::shared_ptr<ICurrencySettingsGetByCurrencyAction> settings;
  };
  static Engine::Task<BalanceAssignResult> Assign(Collaborators with, BalanceAssignInput input);

  std::shared_ptr<Core::ICache> _cache;
  std::shared_ptr<IBalanceGetAllAction> _balanceGetAllAction;
  std::shared_ptr<IBalanceReplenishmentRefreshByBalanceAction> _refreshAction;
  std::shared_ptr<IBalanceReplenishmentDeleteByBalanceAction> _deleteAction;
  std::shared_ptr<ICurrencySettingsGetByCurrencyAction> _settingsAction;
};

}  // namespace Orvex::Economy
