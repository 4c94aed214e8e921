#pragma once
// The player's purchases of limited products while the application runs, and how many of them count
// now. The server's list is loaded at every load of the player's data (the user preload group's
// `UserProductPurchasesMapAction` replaces the store's content); purchases made afterwards are
// added as the purchase messages arrive (the presentation registration does that).
//
//   GetByProduct(product)
//     no purchase of the product      the one shared empty collection
//     a schedule missing (either)     the product's whole stored list
//     both schedules                  a new list of the purchases made in the current window:
//                                     from the start schedule's latest occurrence within the past
//                                     year to the end schedule's next occurrence, both included,
//                                     evaluated in UTC on the server clock
// The count limits compare is that collection's size, so it falls back to zero when a new window
// begins. Nothing is removed when a window ends; the window is applied at every read.
//
// Mended: a start schedule with no occurrence within the past year (or an end schedule that never
// comes again) has no current window; the product counts nothing instead of failing its reader.
// A not-found answer gives the map action no list: it clears the store as for an empty list.
//
// Listeners are told, in order (empty slots skipped, one added twice told twice), of the product's
// whole stored list after each added purchase. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "framework/actions/ScriptableAction.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/logic/UserProductPurchaseActions.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"

namespace Orvex::Economy {

struct UserProductPurchaseViewModel {
  ProductViewModelPtr product;
  std::int64_t createdTimestamp = 0;
  bool operator==(const UserProductPurchaseViewModel& other) const;
};
using UserProductPurchaseViewModelPtr = std::shared_ptr<UserProductPurchaseViewModel>;
using UserProductPurchaseViewModels = std::shared_ptr<const std::vector<UserProductPurchaseViewModelPtr>>;

class IUserProductPurchaseListener {
 public:
  virtual ~IUserProductPurchaseListener() = default;
  virtual void OnUpdated(std::int64_t productId, const UserProductPurchaseViewModels& purchases) = 0;
};

class IUserProductPurchaseViewModelMapper {
 public:
  virtual ~IUserProductPurchaseViewModelMapper() = default;
  // The product collection's entry of the product id (its fallback when it holds none).
  virtual UserProductPurchaseViewModelPtr MapSingle(const UserProductPurchasePtr& purchase) = 0;
  virtual std::vector<UserProductPurchaseViewModelPtr> MapMany(const UserProductPurchaseList& purchases) = 0;
};

class UserProductPurchaseViewModelMapper final : public IUserProductPurchaseViewModelMapper {
 public:
  using Dependencies = Core::Deps<IProductViewModelCollection>;
  explicit UserProductPurchaseViewModelMapper(std::shared_ptr<IProductViewModelCollection> products) : _products(std::move(products)) {}
  UserProductPurchaseViewModelPtr MapSingle(const UserProductPurchasePtr& purchase) override;
  std::vector<UserProductPurchaseViewModelPtr> MapMany(const UserProductPurchaseList& purchases) override;

 private:
  std::shared_ptr<IProductViewModelCollection> _products;
};

class IUserProductPurchases {
 public:
  virtual ~IUserProductPurchases() = default;
  virtual void AddListener(std::shared_ptr<IUserProductPurchaseListener> listener) = 0;
  // Its first occurrence.
  virtual void RemoveListener(const std::shared_ptr<IUserProductPurchaseListener>& listener) = 0;
  // Filed under its product's id (a purchase without a product is passed over).
  virtual void AddPurchase(UserProductPurchaseViewModelPtr purchase) = 0;
  // Forgets every purchase, telling nobody; listeners stay.
  virtual void Clear() = 0;
  virtual UserProductPurchaseViewModels GetByProduct(const ProductViewModel& product) = 0;
};

class UserProductPurchases final : public IUserProductPurchases {
 public:
  using Dependencies = Core::Deps<Core::IServerDateTime>;
  explicit UserProductPurchases(std::shared_ptr<Core::IServerDateTime> serverDateTime) : _serverDateTime(std::move(serverDateTime)) {}

  void AddListener(std::shared_ptr<IUserProductPurchaseListener> listener) override;
  void RemoveListener(const std::shared_ptr<IUserProductPurchaseListener>& listener) override;
  void AddPurchase(UserProductPurchaseViewModelPtr purchase) override;
  void Clear() override { _trackedPurchases.clear(); }
  UserProductPurchaseViewModels GetByProduct(const ProductViewModel& product) override;

 private:
  std::shared_ptr<Core::IServerDateTime> _serverDateTime;
  std::vector<std::shared_ptr<IUserProductPurchaseListener>> _listeners;
  std::map<std::int64_t, std::shared_ptr<std::vector<UserProductPurchaseViewModelPtr>>> _trackedPurchases;
  const UserProductPurchaseViewModels _emptyResult = std::make_shared<const std::vector<UserProductPurchaseViewModelPtr>>();
};

// A handler of the user preload group: the server's list (a request of its own), then Clear() and
// every purchase added in list order. A failed request leaves the store as it was.
class UserProductPurchasesMapAction final : public Actions::IScriptableActionHandler<> {
 public:
  using Dependencies = Core::Deps<IUserProductPurchases, IUserProductPurchaseGetAllAction, IUserProductPurchaseViewModelMapper>;
  UserProductPurchasesMapAction(std::shared_ptr<IUserProductPurchases> userProductPurchases,
                                std::shared_ptr<IUserProductPurchaseGetAllAction> getAllAction,
                                std::shared_ptr<IUserProductPurchaseViewModelMapper> mapper)
      : _userProductPurchases(std::move(userProductPurchases)), _getAllAction(std::move(getAllAction)), _mapper(std::move(mapper)) {}
  Engine::Task<void> HandleAsync() override;

 private:
  static Engine::Task<void> Reload(std::shared_ptr<IUserProductPurchases> store,
                                   std::shared_ptr<IUserProductPurchaseGetAllAction> getAllAction,
                                   std::shared_ptr<IUserProductPurchaseViewModelMapper> mapper);
  std::shared_ptr<IUserProductPurchases> _userProductPurchases;
  std::shared_ptr<IUserProductPurchaseGetAllAction> _getAllAction;
  std::shared_ptr<IUserProductPurchaseViewModelMapper> _mapper;
};

}  // namespace Orvex::Economy
