#pragma once
// The player's view of each product track: `UserProductTrackViewModel` (the content track, the
// balance of its currency and one state per entry), the mapper with the rules, `IUserProductTracks`
// (the application-wide store of user tracks with listeners per track id) and the map action.
//
// The mapper keeps nothing: each MapSingle reads the purchases, the balance and the server clock at
// that moment. With T the entries whose product has a counted purchase, D the whole days since the
// track's start (toward zero) and C the cycle index (`Cycle` with `BuyBack`: whole days since the
// start; otherwise T), entry i is:
//   Cycle, not Signup     current: i = C, unbought, amount > 0     missed: i < C, unbought
//   Cycle, Signup         current: the first unbought entry while amount > 0
//                         missed: unbought, after the current one and before C
//   Purchase, not Signup  current: i = C (bought or not)           missed: never
//   Purchase, Signup      current: the first unbought entry up to C
//                         missed: unbought, after the current one and up to C
//   other unlock modes    no current, no missed, no cycle flags
// `BuyBack`/`BuyForward` also flag every non-current entry up to D missed (purchasable when unbought).
// The unlock time, one for the track: the running refill cycle's end; else the next daily moment of
// the currency's `scheduleOffset`; else now plus the cycle duration.
//
// A track with entries needs no balance: without one (no currency, or none held) the amount counts
// as 0 and the unlock time comes from the track currency's settings.
//
// The store's list is `current()`, made empty at construction: `Add` appends silently, `Update`
// replaces a track of the same id and tells that id's listeners (held strongly, in the order added,
// duplicates kept). Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "framework/actions/ScriptableAction.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/presentation/BalanceViewModels.h"
#include "framework/economy/presentation/ProductTrackViewModels.h"
#include "framework/economy/presentation/UserProductPurchases.h"
#include "framework/presentation/presenters/SessionVariable.h"

namespace Orvex::Economy {

struct UserProductTrackViewModel : Presentation::IBindable {
  struct EntryViewModel : Presentation::IBindable {
    bool isMissed = false;
    bool isCurrentPurchasable = false;
    bool isPurchasable = false;
    bool isCurrentCycle = false;
    bool isNextCycle = false;
    bool doesSupportMissedBehaviour = false;
    bool isPurchased = false;
    std::int64_t unlockTimestamp = 0;
    bool isFirst = false;
    bool isLast = false;
    ProductTrackViewModel::EntryPtr content;

    bool operator==(const EntryViewModel& other) const;
  };
  using EntryPtr = std::shared_ptr<EntryViewModel>;

  ProductTrackViewModelPtr content;
  BalanceViewModelPtr balance;  // none: no currency, or no balance of it
  std::vector<EntryPtr> entries;

  // Equal when the content tracks' ids are.
  bool operator==(const UserProductTrackViewModel& other) const;
};
using UserProductTrackViewModelPtr = std::shared_ptr<UserProductTrackViewModel>;
using UserProductTrackList = std::shared_ptr<std::vector<UserProductTrackViewModelPtr>>;

class IUserProductTrackUpdateListener {
 public:
  virtual ~IUserProductTrackUpdateListener() = default;
  virtual void OnTrackUpdated(const UserProductTrackViewModelPtr& viewModel) = 0;
};

class IUserProductTracks : public Presentation::ISessionVariable<UserProductTrackList> {
 public:
  virtual void AddTrackListener(std::shared_ptr<IUserProductTrackUpdateListener> listener, std::int64_t trackId) = 0;
  // Every occurrence; nothing for a track without listeners.
  virtual void RemoveTrackListener(const std::shared_ptr<IUserProductTrackUpdateListener>& listener, std::int64_t trackId) = 0;
  // The first user track of that content id, or none.
  virtual UserProductTrackViewModelPtr GetByTrackId(std::int64_t trackId) const = 0;
  virtual void Add(UserProductTrackViewModelPtr viewModel) = 0;
  // Replaces the first user track of the same content id and tells its listeners; nothing when absent.
  virtual void Update(UserProductTrackViewModelPtr viewModel) = 0;
};

class UserProductTracks final : public Presentation::SessionVariable<UserProductTrackList>, public IUserProductTracks {
 public:
  UserProductTracks();
  const UserProductTrackList& current() const override { return SessionVariable::current(); }
  void SetCurrent(UserProductTrackList value) override { SessionVariable::SetCurrent(std::move(value)); }
  Engine::Event<>& onUpdated() override { return SessionVariable::onUpdated(); }
  void Reset() override { SessionVariable::Reset(); }

  void AddTrackListener(std::shared_ptr<IUserProductTrackUpdateListener> listener, std::int64_t trackId) override;
  void RemoveTrackListener(const std::shared_ptr<IUserProductTrackUpdateListener>& listener, std::int64_t trackId) override;
  UserProductTrackViewModelPtr GetByTrackId(std::int64_t trackId) const override;
  void Add(UserProductTrackViewModelPtr viewModel) override;
  void Update(UserProductTrackViewModelPtr viewModel) override;

 private:
  std::map<std::int64_t, std::vector<std::shared_ptr<IUserProductTrackUpdateListener>>> _trackListeners;
};

class IUserProductTrackViewModelMapper {
 public:
  virtual ~IUserProductTrackViewModelMapper() = default;
  virtual UserProductTrackViewModelPtr MapSingle(const ProductTrackViewModelPtr& track) = 0;
  virtual std::vector<UserProductTrackViewModelPtr> MapMany(const std::vector<ProductTrackViewModelPtr>& tracks) = 0;
};

class UserProductTrackViewModelMapper final : public IUserProductTrackViewModelMapper {
 public:
  using Dependencies = Core::Deps<IUserProductPurchases, IUserBalances, Core::IServerDateTime>;
  UserProductTrackViewModelMapper(std::shared_ptr<IUserProductPurchases> userProductPurchases,
                                  std::shared_ptr<IUserBalances> userBalances,
                                  std::shared_ptr<Core::IServerDateTime> serverDateTime)
      : _userProductPurchases(std::move(userProductPurchases)),
        _userBalances(std::move(userBalances)),
        _serverDateTime(std::move(serverDateTime)) {}
  UserProductTrackViewModelPtr MapSingle(const ProductTrackViewModelPtr& track) override;
  std::vector<UserProductTrackViewModelPtr> MapMany(const std::vector<ProductTrackViewModelPtr>& tracks) override;

 private:
  std::int64_t UnlockTimestamp(const ProductTrackViewModel& track, const BalanceViewModelPtr& balance) const;
  std::shared_ptr<IUserProductPurchases> _userProductPurchases;
  std::shared_ptr<IUserBalances> _userBalances;
  std::shared_ptr<Core::IServerDateTime> _serverDateTime;
};

// The player's creation time in Unix seconds, which `Signup` tracks count from. Nothing in the
// framework implements it: whoever attaches the map action supplies one.
class IUserCreatedTimestampProvider {
 public:
  virtual ~IUserCreatedTimestampProvider() = default;
  virtual std::int64_t Provide() = 0;
};

// Maps every track of the collection, in its order, and adds the user tracks to the store without
// clearing it. A `Signup` track's window moves onto the player's: start = the creation time, end =
// start + the record's length, written on the collection's own view model so every reader sees it.
// Mended: the length is the content record's, not the view model's current end, so a second run
// over the same collection does not push the window further. Attached to no preload group.
class UserProductTrackMapAction final : public Actions::IScriptableActionHandler<> {
 public:
  using Dependencies = Core::Deps<IUserProductTracks, IProductTrackViewModelCollection, IBalanceReplenishmentGetAllAction,
                                  IUserProductTrackViewModelMapper, IUserCreatedTimestampProvider>;
  UserProductTrackMapAction(std::shared_ptr<IUserProductTracks> userProductTracks,
                            std::shared_ptr<IProductTrackViewModelCollection> productTrackViewModelCollection,
                            std::shared_ptr<IBalanceReplenishmentGetAllAction> /*received and not kept*/,
                            std::shared_ptr<IUserProductTrackViewModelMapper> mapper,
                            std::shared_ptr<IUserCreatedTimestampProvider> userCreatedTimestampProvider)
      : _userProductTracks(std::move(userProductTracks)),
        _productTrackViewModelCollection(std::move(productTrackViewModelCollection)),
        _mapper(std::move(mapper)),
        _userCreatedTimestampProvider(std::move(userCreatedTimestampProvider)) {}
  Engine::Task<void> HandleAsync() override;

 private:
  std::shared_ptr<IUserProductTracks> _userProductTracks;
  std::shared_ptr<IProductTrackViewModelCollection> _productTrackViewModelCollection;
  std::shared_ptr<IUserProductTrackViewModelMapper> _mapper;
  std::shared_ptr<IUserCreatedTimestampProvider> _userCreatedTimestampProvider;
};

}  // namespace Orvex::Economy
