/*
 * Builds the nested default for one group of community missions with four products, around an
 * image address read from the asset. The base class's Deserialize calls DeserializeOwnFields
 * before it may ask for a default, so _promoImageUrl has been read by the time
 * CreateDefaultDictionary copies it into the tree.
 */
#include "startup/liveops/RemoteConfigDictionaryVariableCommunityMissions.h"

#include <cstdint>
#include <string>

#include "startup/liveops/DefaultDictionaryEntries.h"
#include "startup/liveops/RemoteImageAddress.h"

namespace VNT::LiveOps {

using Orvex::Core::Dictionary;
using Orvex::Core::Value;

void RemoteConfigDictionaryVariableCommunityMissions::DeserializeOwnFields(const Engine::AssetReader& fields) {
  _promoImageUrl = internal::ReadImageAddressSetting(fields, "_promoImageUrl", _promoImageUrl);
}

std::shared_ptr<Dictionary> RemoteConfigDictionaryVariableCommunityMissions::CreateDefaultDictionary() {
  auto products = std::make_shared<Dictionary>();
  // Priorities follow the order of the ids: "1470" gets 0 and "1473" gets 3, so reordering or
  // inserting ids renumbers the products.
  std::int32_t position = 0;
  for (const char* id : {"1470", "1471", "1472", "1473"}) {
    products->Add(id, Value(internal::MakeDictionary({{"isEnabled", Value(true)},
                                                      {"priority", Value(position++)},
                                                      {"remoteTextureUrl", Value("")},
                                                      {"description", Value("product")},
                                                      {"threshold", Value(0)}})));
  }
  // The cast on "currency" fixes its kind: a bare 22 would be held as Int32, like "progress" and
  // the timestamps beside it.
  auto missions = internal::MakeDictionary({{"isEnabled", Value(false)},
                                            {"currency", Value(std::int64_t{22})},
                                            {"progress", Value(0)},
                                            {"startTimestamp", Value(1)},
                                            {"claimTimestamp", Value(2)},
                                            {"endTimestamp", Value(3)},
                                            {"style", Value("")},
                                            {"name", Value("")},
                                            {"description", Value("")},
                                            {"promoImage", Value(_promoImageUrl)},
                                            {"products", Value(products)}});
  return internal::MakeDictionary({{"1", Value(internal::MakeDictionary({{"communityMissions", Value(missions)}}))}});
}

}  // namespace VNT::LiveOps
