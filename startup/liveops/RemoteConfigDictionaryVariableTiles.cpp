/*
 * Builds the promotion tiles' default dictionary from two asset settings, a tile count and one
 * image address shared by the tiles. DeserializeOwnFields fills both members and
 * CreateDefaultDictionary reads them, so a dictionary built earlier reflects the members' previous
 * values.
 */
#include "startup/liveops/RemoteConfigDictionaryVariableTiles.h"

#include <string>

#include "startup/liveops/DefaultDictionaryEntries.h"
#include "startup/liveops/RemoteImageAddress.h"
#include "engine/content/AssetReader.h"

namespace VNT::LiveOps {

using Orvex::Core::Dictionary;
using Orvex::Core::Value;

void RemoteConfigDictionaryVariableTiles::DeserializeOwnFields(const Engine::AssetReader& fields) {
  _amount = fields.GetInt("_amount", _amount);
  // A rejected address throws out of the load here, after _amount has already been replaced.
  _imageUrl = internal::ReadImageAddressSetting(fields, "_imageUrl", _imageUrl);
}

std::shared_ptr<Dictionary> RemoteConfigDictionaryVariableTiles::CreateDefaultDictionary() {
  auto tiles = std::make_shared<Dictionary>();
  // A zero or negative _amount skips the loop, so callers get an empty dictionary and not a null
  // pointer.
  for (std::int32_t i = 0; i < _amount; ++i) {
    // Keys count from 0 but priorities from 1: with _amount 2 the entries are "0" with priority 1
    // and "1" with priority 2.
    tiles->Add(std::to_string(i), Value(internal::MakeDictionary({{"title", Value("title")},
                                                                  {"url", Value(_imageUrl)},
                                                                  {"tag", Value("")},
                                                                  {"deeplink", Value("vnt://shop")},
                                                                  {"messageId", Value("")},
                                                                  {"isEnabled", Value(false)},
                                                                  {"startTimestamp", Value(0)},
                                                                  {"endTimestamp", Value(0)},
                                                                  {"priority", Value(i + 1)}})));
  }
  return tiles;
}

}  // namespace VNT::LiveOps
