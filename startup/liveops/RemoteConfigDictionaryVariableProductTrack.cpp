/*
 * Builds the default product tracks from runs of consecutive product ids. Track expands the runs
 * into numbered product entries and wraps them in the track's own settings;
 * CreateDefaultDictionary files each track under its key. The tracks themselves are all enabled,
 * while a product's state comes from its run.
 */
#include "startup/liveops/RemoteConfigDictionaryVariableProductTrack.h"

#include <cstdint>
#include <string>

#include "startup/liveops/DefaultDictionaryEntries.h"

namespace VNT::LiveOps {

namespace {

using Orvex::Core::Dictionary;
using Orvex::Core::Value;

// Product ids from first to last, both included, that share one enabled state. A single id is a
// run whose two ends are equal.
struct Run {
  std::int32_t first;
  std::int32_t last;
  bool isEnabled;
};

std::shared_ptr<Dictionary> Track(std::int64_t currency, std::initializer_list<Run> runs) {
  auto products = std::make_shared<Dictionary>();
  // Counted on across the runs, not restarted for each: in track "22", ids 1161 to 1167 get 0 to 6
  // and 1694 goes on with 7. Disabled products use up priorities too.
  std::int32_t position = 0;
  for (const Run& run : runs) {
    for (std::int32_t id = run.first; id <= run.last; ++id) {
      // The id is the key and Add refuses a repeated one, so the runs of one track must not
      // overlap.
      products->Add(std::to_string(id), Value(internal::MakeDictionary({{"isEnabled", Value(run.isEnabled)},
                                                                        {"priority", Value(position++)},
                                                                        {"baseId", Value(0)},
                                                                        {"remoteTextureUrl", Value("")},
                                                                        {"description", Value("product")}})));
    }
  }
  auto track = internal::MakeDictionary({{"isEnabled", Value(true)},
                                         {"currency", Value(currency)},
                                         {"mode", Value("")},
                                         {"startTimestamp", Value(0)},
                                         {"endTimestamp", Value(0)},
                                         {"style", Value("default")},
                                         {"name", Value("")},
                                         {"description", Value("")},
                                         {"promoImage", Value("")},
                                         {"products", Value(products)}});
  return internal::MakeDictionary({{"ProductTrack", Value(track)}});
}

}  // namespace

std::shared_ptr<Dictionary> RemoteConfigDictionaryVariableProductTrack::CreateDefaultDictionary() {
  // The key and the currency passed to Track are independent: neither is derived from the other,
  // so a new row has to state both.
  return internal::MakeDictionary({
      {"22", Value(Track(22, {{1161, 1167, true}, {1694, 1721, false}}))},
      {"23", Value(Track(23, {{1168, 1181, true}}))},
      {"28", Value(Track(23, {{1313, 1320, true}}))},  // keyed 28, of currency 23
      {"30", Value(Track(30, {{1338, 1345, true}}))},
      {"33", Value(Track(33, {{1621, 1630, true}}))},
      {"34", Value(Track(34, {{1636, 1645, true}}))},
  });
}

}  // namespace VNT::LiveOps
