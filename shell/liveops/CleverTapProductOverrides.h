#pragma once
// The product settings the marketing service delivers inside the remote "Event" and "Shop"
// dictionaries, and how they are laid onto the shop's product view models. The marketing bridge
// (CleverTapApplicationStateListener) runs these when the service's variables change.
//
//   GatherProductOverrides   (product id, entry) pairs: every event shop's "products" in event
//                            order until the first shop without one, then every shop section's
//                            "products" in section order. A malformed event or section ends the
//                            gathering of its kind with one exception line ("Failed to parse
//                            clevertap data: …" / "Failed to parse leanplum data: …"); pairs
//                            gathered before it stay. Never throws.
//   ParsePromotionData       the promotion metadata from an entry (created when missing); an entry
//                            with none of the promotion keys leaves its fields as they were; a
//                            failure half-way keeps what was set, clears `hasPromotion` and is logged.
//   ParseVisualData          the visual metadata: a non-empty "remoteTextureUrl" and the store style
//                            named by a non-empty "color"; other entries leave the fields alone.
//
// Readers take integers and timestamps with the dictionary extensions' rules (the key, then in
// lower case; empty texts count as absent; numbers and numeric texts converted). Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/foundation/Value.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/economy/presentation/StoreDefinitions.h"

namespace VNT::LiveOps {

// One product's remote settings: its id and its entry (none when the entry is null).
struct ProductOverride {
  std::int64_t productId = 0;
  std::shared_ptr<Orvex::Core::Dictionary> data;
};

// `events` and `shop` may be none (nothing gathered from that kind).
std::vector<ProductOverride> GatherProductOverrides(const std::shared_ptr<Orvex::Core::Dictionary>& events,
                                                    const std::shared_ptr<Orvex::Core::Dictionary>& shop);

// InvalidOperationException when the product has no definition to hold the metadata.
void ParsePromotionData(Orvex::Economy::ProductViewModel& product, const Orvex::Core::Dictionary& data,
                        Orvex::Economy::IProductViewModelCollection& products, Orvex::Core::IPlayerPrefWrapper& prefs);

// `styles` may be none: a "color" then sets no style. InvalidOperationException when the product has
// no definition.
void ParseVisualData(Orvex::Economy::ProductViewModel& product, const Orvex::Core::Dictionary& data,
                     Orvex::Economy::StoreStyleDefinitionCollection* styles);

}  // namespace VNT::LiveOps
