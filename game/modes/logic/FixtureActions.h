#pragma once
// The pending-fixture actions: the fixtures of a mode while its season runs, of all season modes,
// their opponents, the choice of one fixture, and new opponents after a rewarded video.
//
//   IFixtureGetPendingAction         (franchise, mode) → the pending fixtures, or none without a
//                                    season or outside it (start ≤ now ≤ end on the server clock,
//                                    both bounds included, unlike Season::IsActive); no request then
//   IFixtureGetAllPendingAction      franchise → one entry per season mode, quick game first, read
//                                    together; an entry is none where its mode answered none
//   IFixtureGetPendingOpponentAction (franchise, mode) → (fixture id, opponent's user, franchise) per
//                                    pending fixture in their order, the look-ups together; no season
//                                    check; no pending list (404) gives an empty list. The opponent is
//                                    the away side when the session's franchise plays at home, else
//                                    the home side (also when it plays neither)
//   BaseFixtureChoosePendingAction   (franchise, mode, fixture) → the chosen fixture; the cache is
//                                    the deriving action's business
//   IFixtureRefreshByVideoAction     the video purchase of the opponent-replacement product, its first
//                                    granted consumable (entity type 15) applied to the fixture (the
//                                    type-7 handler drops the pending list), then the pending
//                                    fixtures read anew. No consumable among the grants fails with
//                                    InvalidOperationException before any apply; a refused video,
//                                    purchase or apply fails it and the cached list stays.
//
// Every failure passes to the caller; nothing is caught. Main thread; the coroutines hold what they
// use by value.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "framework/actions/ScriptableAction.h"
#include "framework/content/consumables/ConsumableActions.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/ads/ProductVideoPurchaseAction.h"
#include "game/modes/data/ISeasonModeDataSources.h"
#include "game/modes/logic/SeasonActions.h"
#include "startup/account/data/Franchise.h"
#include "startup/account/data/User.h"

namespace VNT::Account {
class IFranchise;
class IUserGetByFranchiseAction;
class IFranchiseGetByIdAction;
}  // namespace VNT::Account

namespace VNT::Modes {

// (franchise id, mode)
using FixtureGetPendingInput = std::tuple<std::int64_t, MatchMode>;
// (franchise id, mode, fixture id)
using FixtureChoosePendingInput = std::tuple<std::int64_t, MatchMode, std::int64_t>;

struct PendingOpponent {
  std::int64_t fixtureId = 0;
  Account::UserPtr user;
  Account::FranchisePtr franchise;
};

struct FixtureRefreshByVideoInput {
  std::int64_t franchiseId = 0;
  std::int64_t productId = 0;
  std::int64_t priceId = 0;
  std::string placement;
  MatchMode matchMode = MatchMode::Unknown;
  std::int64_t fixtureId = 0;
};

class IFixtureGetPendingAction : public virtual IScriptableActionInputOutput<FixtureGetPendingInput, FixtureList> {};
class IFixtureGetAllPendingAction : public virtual IScriptableActionInputOutput<std::int64_t, std::vector<FixtureList>> {};
class IFixtureGetPendingOpponentAction
    : public virtual IScriptableActionInputOutput<FixtureGetPendingInput, std::vector<PendingOpponent>> {};
class IBaseFixtureChoosePendingAction : public virtual IScriptableActionInputOutput<FixtureChoosePendingInput, FixturePtr> {};
class IFixtureRefreshByVideoAction : public virtual IScriptableActionInputOutput<FixtureRefreshByVideoInput, FixtureList> {};

class FixtureGetPendingAction final : public ScriptableActionInputOutput<FixtureGetPendingInput, FixtureList>,
                                      public IFixtureGetPendingAction {
 public:
  using Dependencies = Orvex::Core::Deps<IFixtureDataSource, ISeasonGetAction, Orvex::Core::IServerDateTime>;
  FixtureGetPendingAction(std::shared_ptr<IFixtureDataSource> dataSource, std::shared_ptr<ISeasonGetAction> seasonGetAction,
                          std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime)
      : _dataSource(std::move(dataSource)), _seasonGetAction(std::move(seasonGetAction)), _serverDateTime(std::move(serverDateTime)) {}

 protected:
  Engine::Task<FixtureList> GenerateOutputAsync(FixtureGetPendingInput input) override;

 private:
  std::shared_ptr<IFixtureDataSource> _dataSource;
  std::shared_ptr<ISeasonGetAction> _seasonGetAction;
  std::shared_ptr<Orvex::Core::IServerDateTime> _serverDateTime;
};

class FixtureGetAllPendingAction final : public ScriptableActionInputOutput<std::int64_t, std::vector<FixtureList>>,
                                         public IFixtureGetAllPendingAction {
 public:
  using Dependencies = Orvex::Core::Deps<IFixtureGetPendingAction>;
  explicit FixtureGetAllPendingAction(std::shared_ptr<IFixtureGetPendingAction> fixtureGetPendingAction)
      : _fixtureGetPendingAction(std::move(fixtureGetPendingAction)) {}

 protected:
  Engine::Task<std::vector<FixtureList>> GenerateOutputAsync(std::int64_t franchiseId) override;

 private:
  std::shared_ptr<IFixtureGetPendingAction> _fixtureGetPendingAction;
};

class FixtureGetPendingOpponentAction final : public ScriptableActionInputOutput<FixtureGetPendingInput, std::vector<PendingOpponent>>,
                                              public IFixtureGetPendingOpponentAction {
 public:
  using Dependencies =
      Orvex::Core::Deps<IFixtureDataSource, Account::IFranchise, Account::IUserGetByFranchiseAction, Account::IFranchiseGetByIdAction>;
  FixtureGetPendingOpponentAction(std::shared_ptr<IFixtureDataSource> dataSource, std::shared_ptr<Account::IFranchise> franchise,
                                  std::shared_ptr<Account::IUserGetByFranchiseAction> userGetByFranchiseAction,
                                  std::shared_ptr<Account::IFranchiseGetByIdAction> franchiseGetByIdAction)
      : _with{std::move(dataSource), std::move(franchise), std::move(userGetByFranchiseAction), std::move(franchiseGetByIdAction)} {}

  struct Collaborators {
    std::shared_ptr<IFixtureDataSource> dataSource;
    std::shared_ptr<Account::IFranchise> franchise;
    std::shared_ptr<Account::IUserGetByFranchiseAction> userGetByFranchiseAction;
    std::shared_ptr<Account::IFranchiseGetByIdAction> franchiseGetByIdAction;
  };

 protected:
  Engine::Task<std::vector<PendingOpponent>> GenerateOutputAsync(FixtureGetPendingInput input) override;

 private:
  Collaborators _with;
};

// Derived by the mode that chooses (the quick game), which keeps its own cache and message.
class BaseFixtureChoosePendingAction : public ScriptableActionInputOutput<FixtureChoosePendingInput, FixturePtr>,
                                       public IBaseFixtureChoosePendingAction {
 public:
  using Dependencies = Orvex::Core::Deps<IFixtureDataSource>;

 protected:
  explicit BaseFixtureChoosePendingAction(std::shared_ptr<IFixtureDataSource> dataSource) : _dataSource(std::move(dataSource)) {}
  Engine::Task<FixturePtr> GenerateOutputAsync(FixtureChoosePendingInput input) override;

  std::shared_ptr<IFixtureDataSource> _dataSource;
};

class FixtureRefreshByVideoAction final : public ScriptableActionInputOutput<FixtureRefreshByVideoInput, FixtureList>,
                                          public IFixtureRefreshByVideoAction {
 public:
  using Dependencies = Orvex::Core::Deps<IFixtureDataSource, Orvex::Economy::IProductVideoPurchaseAction,
                                         Orvex::Content::IUserConsumableApplyByIdAction>;
  FixtureRefreshByVideoAction(std::shared_ptr<IFixtureDataSource> dataSource,
                              std::shared_ptr<Orvex::Economy::IProductVideoPurchaseAction> productVideoPurchaseAction,
                              std::shared_ptr<Orvex::Content::IUserConsumableApplyByIdAction> userConsumableApplyByIdAction)
      : _with{std::move(dataSource), std::move(productVideoPurchaseAction), std::move(userConsumableApplyByIdAction)} {}

  struct Collaborators {
    std::shared_ptr<IFixtureDataSource> dataSource;
    std::shared_ptr<Orvex::Economy::IProductVideoPurchaseAction> productVideoPurchaseAction;
    std::shared_ptr<Orvex::Content::IUserConsumableApplyByIdAction> userConsumableApplyByIdAction;
  };

 protected:
  Engine::Task<FixtureList> GenerateOutputAsync(FixtureRefreshByVideoInput input) override;

 private:
  Collaborators _with;
};

}  // namespace VNT::Modes
