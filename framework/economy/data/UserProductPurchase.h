#pragma once
// The player's purchases of limited products, as the game server lists them, and their server
// source: GET "api/v2/user/limitedproductpurchases" (not cached: every call is a request; 404 gives
// none).
#include <cstdint>
#include <memory>

#include "engine/async/Task.h"
#include "framework/content/core/ContentList.h"
#include "framework/core/api/BaseApiDataSource.h"

namespace Orvex::Economy {

struct UserProductPurchase {
  std::int64_t id = 0;
  std::int64_t productId = 0;
  std::int64_t createdTimestamp = 0;  // server clock
  bool operator==(const UserProductPurchase& other) const = default;
};
using UserProductPurchasePtr = std::shared_ptr<UserProductPurchase>;
using UserProductPurchaseList = Content::ContentList<UserProductPurchase>;

class IUserProductPurchaseDataSource {
 public:
  virtual ~IUserProductPurchaseDataSource() = default;
  virtual Engine::Task<UserProductPurchaseList> GetAllAsync() = 0;
};
class UserProductPurchaseDataSource : public Core::BaseApiDataSource, public IUserProductPurchaseDataSource {
 public:
  using Core::BaseApiDataSource::BaseApiDataSource;
  Engine::Task<UserProductPurchaseList> GetAllAsync() override;
};

}  // namespace Orvex::Economy

template <>
struct Engine::Json::Adapter<Orvex::Economy::UserProductPurchase> {
  static void Read(ObjectReader& object, Orvex::Economy::UserProductPurchase& out) {
    object.Read("id", out.id);
    object.Read("productId", out.productId);
    object.Read("createdTimestamp", out.createdTimestamp);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<Orvex::Economy::UserProductPurchase>>
    : Orvex::Content::SharedRecordAdapter<Orvex::Economy::UserProductPurchase> {};
