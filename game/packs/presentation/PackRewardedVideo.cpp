#include "game/packs/presentation/PackRewardedVideo.h"

#include <exception>
#include <string>

#include "framework/core/foundation/IDictionaryExtensions.h"

namespace VNT::Packs {

Orvex::Economy::ProductViewModelPtr FindPackRewardedVideoProduct(const Orvex::Core::Dictionary* offers, std::int64_t productId,
                                                                 const Orvex::Economy::IProductViewModelCollection* products) {
  if (!offers || !products) return nullptr;
  const std::string key = std::to_string(productId);
  if (!offers->ContainsKey(key)) return nullptr;
  std::int64_t videoProductId = 0;
  try {
    videoProductId = Orvex::Core::Extensions::GetLongValue(*offers, key, 0);
  } catch (const std::exception&) {
    return nullptr;  // remote data that is no integer offers nothing
  }
  auto product = products->GetByIdentifier(videoProductId);
  // A collection's fallback is no offer of this id.
  if (!product || product->id != videoProductId) return nullptr;
  return product;
}

}  // namespace VNT::Packs
