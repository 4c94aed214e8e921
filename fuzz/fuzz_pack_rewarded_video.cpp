// The plain assign step's rewarded-video lookup over arbitrary "PackRewardedVideo" values: the bytes
// build a dictionary of any keys (often the decimal text of the pack's content id) and any values
// (numbers of every width, numeric and other texts, booleans, null, nested dictionaries), and a
// content id; the products known are a few ids and a fallback of another id.
//
// Promises: the lookup never throws; it answers a product only when the dictionary holds the id's
// key and that product is a known one of the very id the value names (never the fallback); without
// the key it answers none, so the item shows as a plain item.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <memory>
#include <string>

#include "framework/core/foundation/Value.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "game/packs/presentation/PackRewardedVideo.h"

namespace {

using Orvex::Core::Dictionary;
using Orvex::Core::Value;

Value MakeValue(FuzzedDataProvider& data, std::int64_t productId, int depth) {
  switch (data.ConsumeIntegralInRange(0, depth < 2 ? 9 : 8)) {
    case 0: return Value();
    case 1: return Value(data.ConsumeIntegral<std::int32_t>());
    case 2: return Value(data.ConsumeIntegral<std::int64_t>());
    case 3: return Value(data.ConsumeFloatingPoint<double>());
    case 4: return Value(data.ConsumeBool());
    case 5: return Value(std::to_string(data.ConsumeIntegralInRange<std::int64_t>(0, 600)));
    case 6: return Value(data.ConsumeRandomLengthString(16));
    case 7: return Value(static_cast<std::int32_t>(data.ConsumeIntegralInRange(0, 600)));
    case 8: return Value(data.ConsumeFloatingPoint<float>());
    default: {
      auto nested = std::make_shared<Dictionary>();
      const int entries = data.ConsumeIntegralInRange(0, 3);
      for (int i = 0; i < entries && data.remaining_bytes() > 0; ++i)
        nested->Set(std::to_string(productId), MakeValue(data, productId, depth + 1));
      return Value(nested);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  static const auto products = [] {
    auto collection = std::make_shared<Orvex::Economy::ProductViewModelCollection>();
    for (std::int64_t id : {1, 13, 483, 484, 600}) {
      auto product = std::make_shared<Orvex::Economy::ProductViewModel>();
      product->id = id;
      collection->Add(id, product);
    }
    auto fallback = std::make_shared<Orvex::Economy::ProductViewModel>();
    fallback->id = 999;
    collection->SetFallback(fallback);
    return collection;
  }();

  const std::int64_t productId = data.ConsumeBool() ? data.ConsumeIntegralInRange<std::int64_t>(0, 20) : data.ConsumeIntegral<std::int64_t>();
  Dictionary offers;
  const int entries = data.ConsumeIntegralInRange(0, 6);
  for (int i = 0; i < entries && data.remaining_bytes() > 0; ++i) {
    const std::string key = data.ConsumeBool() ? std::to_string(productId) : data.ConsumeRandomLengthString(8);
    offers.Set(key, MakeValue(data, productId, 0));
  }

  Orvex::Economy::ProductViewModelPtr found;
  try {
    found = VNT::Packs::FindPackRewardedVideoProduct(&offers, productId, products.get());
  } catch (...) {
    __builtin_trap();
  }
  if (!found) return 0;
  if (!offers.ContainsKey(std::to_string(productId))) __builtin_trap();
  if (found->id == 999) __builtin_trap();
  if (products->GetByIdentifier(found->id) != found) __builtin_trap();
  return 0;
}
