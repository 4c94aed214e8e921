/*
 * Turns a product into what a shop tile shows: each Bind reads from the product and writes to the
 * one component it is given, so neither argument may be null. The helpers at the top absorb
 * missing data by answering with null, an empty list or zero, which lets a binding test one value
 * instead of a chain of pointers. Comparisons with a replaced product go through the promotion's
 * weak reference, locked anew in each Bind. Injected repositories and clocks may be absent, and
 * the bindings then fall back or leave the component alone. Bind keeps no result, so a change in
 * the product shows only after another Bind.
 */
#include "game/shop/presentation/ProductTileBindings.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/text/FormatArg.h"
#include "engine/text/TextFormat.h"
#include "engine/time/DeviceClock.h"
#include "framework/content/entities/EntityReference.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/content/VNTEntityType.h"
#include "game/shop/presentation/ProductBindingArithmetic.h"
#include "game/shop/presentation/ProductDefinitionIAPMetadata.h"
#include "game/shop/presentation/ProductDefinitionPromotionMetadata.h"
#include "game/shop/presentation/ProductDefinitionVisualDataMetadata.h"

namespace VNT::Shop {

namespace {

using Orvex::Content::EntityReferenceViewModelPtr;
using Orvex::Content::VNTEntityType;

// Null covers both a product without a definition and one whose bag lacks this kind of metadata,
// so callers need a single test.
template <class T>
std::shared_ptr<T> Metadata(const ProductViewModel& product) {
  return product.definition ? product.definition->metadata.GetMetadata<T>() : nullptr;
}
std::shared_ptr<ProductDefinitionPromotionMetadata> Promotion(const ProductViewModel& product) {
  return Metadata<ProductDefinitionPromotionMetadata>(product);
}
// The lock gives a strong reference that keeps the original alive while the caller compares
// against it. Null means no promotion, no original named, or an original that has since been
// released.
ProductPtr OriginalOf(const ProductViewModel& product) {
  auto promotion = Promotion(product);
  return promotion ? promotion->originalProduct.lock() : nullptr;
}

// The shared empty vector allows a reference to be returned even when the product has no entity
// list, so callers can loop without a test or a copy.
const std::vector<EntityReferenceViewModelPtr>& Entities(const ProductViewModel& product) {
  static const std::vector<EntityReferenceViewModelPtr> none;
  return product.entities ? *product.entities : none;
}
// An index out of range gives null: with two entities, 0 and 1 find an entry while -1 and 2 do
// not. An entry may itself be null, and callers treat that the same way.
EntityReferenceViewModelPtr EntityAt(const ProductViewModel& product, std::int32_t index) {
  const auto& entities = Entities(product);
  if (index < 0 || static_cast<std::size_t>(index) >= entities.size()) return nullptr;
  return entities[static_cast<std::size_t>(index)];
}
bool IsType(const EntityReferenceViewModelPtr& entity, VNTEntityType type) {
  return entity && entity->typeId == static_cast<std::int32_t>(type);
}
bool HasPack(const ProductViewModel& product) {
  const auto& entities = Entities(product);
  return std::any_of(entities.begin(), entities.end(), [](const auto& e) { return IsType(e, VNTEntityType::Pack); });
}

// The pointer leads into the product's own price list, so it must not outlive the product or a
// change to that list.
const ProductViewModel::PriceViewModel* PriceAt(const ProductViewModel& product, std::int32_t index) {
  if (!product.prices || index < 0 || static_cast<std::size_t>(index) >= product.prices->size()) return nullptr;
  return &(*product.prices)[static_cast<std::size_t>(index)];
}
// Without a currency definition the bare number is written: an amount of 250 reads "250".
std::string PriceText(const ProductViewModel::PriceViewModel& price, std::int64_t amount) {
  const std::string format = price.currency && price.currency->definition ? price.currency->definition->format : "{0}";
  return Engine::Format(format, {amount});
}

void Enable(Engine::CanvasGroup& group, bool enabled) {
  if (enabled) Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(group, false);
  else Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(group, false);
}
void Show(Orvex::UI::UITextView& text, bool shown) {
  if (auto* object = text.GetGameObject()) object->SetActive(shown);
}

// Each purchase record counts as one; no repository or no list counts as none.
std::int64_t PurchaseCount(Orvex::Economy::IUserProductPurchases* purchases, const ProductViewModel& product) {
  const auto list = purchases ? purchases->GetByProduct(product) : nullptr;
  return list ? static_cast<std::int64_t>(list->size()) : 0;
}
// A missing limit and a limit of 0 both mean unlimited. With a limit of 3, two purchases do not
// reach it and three do.
bool LimitReached(const ProductViewModel& product, std::int64_t purchases) {
  const auto& limit = product.settings.limit;
  return limit && *limit != 0 && purchases >= *limit;
}

}  // namespace

// ---- simple members ------------------------------------------------------------------------------

void ProductVirtualPriceTextBinding::Bind(TextPtr text, ProductPtr product) {
  // An index without a price leaves the text as it was.
  if (const auto* price = PriceAt(*product, _priceIndex)) text->SetText(PriceText(*price, price->amount));
}

void ProductExternalPurchasePriceTextBinding::Bind(TextPtr text, ProductPtr product) {
  // Visibility is written both ways, so a tile bound again to another product does not keep the
  // earlier state.
  Show(*text, product->hasExternalAppPurchase);
  if (product->hasExternalAppPurchase) text->SetText(_localizedString.GetLocalizedString());
}

void ProductIsBundleCanvasGroupBinding::Bind(GroupPtr group, ProductPtr product) {
  // Raw entries are counted, so two equal entities already make a bundle here, while
  // ProductEntityComponentBinding below counts them once.
  Enable(*group, Entities(*product).size() > 1);
}

void ProductNoPackCanvasGroupBinding::Bind(GroupPtr group, ProductPtr product) { Enable(*group, !HasPack(*product)); }

void ProductOddsButtonBinding::Bind(std::shared_ptr<Engine::Button> button, ProductPtr product) {
  if (auto* object = button->GetGameObject()) object->SetActive(HasPack(*product));
}

// Shows the component for slot _entityIndex only if the product has that many different entities.
// For A, A, B the distinct list is A, B: slots 0 and 1 are shown and slot 2 is hidden.
void ProductEntityComponentBinding::Bind(std::shared_ptr<Orvex::UI::UIView> view, ProductPtr product) {
  std::vector<EntityReferenceViewModelPtr> distinct;
  for (const auto& entity : Entities(*product)) {
    const bool seen = std::any_of(distinct.begin(), distinct.end(), [&](const auto& other) {
      // The first comparison also matches two null entries; the second matches separate objects of
      // equal value.
      return other == entity || (other && entity && *other == *entity);
    });
    if (!seen) distinct.push_back(entity);
  }
  if (auto* object = view->GetGameObject())
    object->SetActive(_entityIndex >= 0 && static_cast<std::size_t>(_entityIndex) < distinct.size());
}

void ProductEntityRawAmountTextBinding::Bind(TextPtr text, ProductPtr product) {
  const auto entity = EntityAt(*product, _entityIndex);
  if (!entity) return;
  // Only the listed type ids have their amount written; for others the text stays as it is.
  switch (entity->typeId) {
    case 1: case 3: case 5: case 6: case 7: case 8: case 9:
      text->SetText(Engine::Format("{0:N0}", {entity->amount}));
      break;
    default:
      break;
  }
}

void ProductHasPromotionUrlCanvasGroupBinding::Bind(GroupPtr group, ProductPtr product) {
  const auto promotion = Promotion(*product);
  Enable(*group, promotion && !promotion->promotionUrl.empty());
}

void ProductHasPurchaseLimitCanvasGroupBinding::Bind(GroupPtr group, ProductPtr product) {
  // This applies the same rule as LimitReached: a limit of 0 counts as having none.
  Enable(*group, product->settings.limit && *product->settings.limit != 0);
}

void ProductHeaderCanvasGroupBinding::Bind(GroupPtr group, ProductPtr product) {
  const auto p = Promotion(*product);
  // An amount of at least 1 shows the header even when neither flag is set; the header text
  // binding below then leaves its string alone.
  SetAlpha(*group, p && (p->isBestBuy || p->isMostPopular || p->maxAvailableAmount >= 1));
}

void ProductHeaderLocalizedTextBinding::Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text, ProductPtr product) {
  const auto p = Promotion(*product);
  if (!p) return;
  // Best buy wins when both flags are set.
  if (p->isBestBuy) text->SetStringReference(_productBestBuyLocalizedString);
  else if (p->isMostPopular) text->SetStringReference(_productMostPopularLocalizedString);
}

void ProductLimitedAvailableCanvasGroupBinding::Bind(GroupPtr group, ProductPtr product) {
  const auto p = Promotion(*product);
  // One non-zero end is enough here, whereas the timer bindings below need both: with only an end
  // time this group shows and the timer text is hidden.
  SetAlpha(*group, p && (p->endTimestamp != 0 || p->startTimestamp != 0));
}

void ProductMinRatingGuaranteeCanvasGroupBinding::Bind(GroupPtr group, ProductPtr product) {
  const auto p = Promotion(*product);
  SetAlpha(*group, p && p->hasMinimumRatingGuarantee);
}

void ProductDiscountedCanvasGroupBinding::Bind(GroupPtr group, ProductPtr product) {
  const auto p = Promotion(*product);
  // The lock tests that the original still exists; once it is released there is nothing to compare
  // with and the badge goes.
  SetAlpha(*group, p && p->originalProduct.lock() && p->discountType != DiscountType::None);
}

void ProductDiscountDescriptionTextBinding::Bind(TextPtr text, ProductPtr product) {
  const auto p = Promotion(*product);
  if (!p || !p->originalProduct.lock()) return;
  if (p->discountType == DiscountType::PercentageValue) text->SetText(_valueDescriptionLocalizedString.GetLocalizedString());
  else if (p->discountType == DiscountType::PercentageDiscount)
    text->SetText(_discountDescriptionLocalizedString.GetLocalizedString());
}

void ProductNotInPurchasePeriodCanvasGroupBinding::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  // The base class registers its own injection methods first, so that its dependencies are
  // supplied beside the clock added here. The other overrides in this file follow the same
  // pattern.
  ProductCanvasGroup::CollectInjectionMethods(methods);
  methods.Add(&ProductNotInPurchasePeriodCanvasGroupBinding::Constructor);
}
void ProductNotInPurchasePeriodCanvasGroupBinding::Bind(GroupPtr group, ProductPtr product) {
  // Without a clock only a product without schedules is known to be inside its window.
  const bool active = _serverDateTime ? product->settings.IsActive(*_serverDateTime) : !product->settings.hasSchedule();
  // The group is on while the product's schedule is active and off outside it.
  Enable(*group, active);
}

void ProductTemporaryTimerTextCanvasGroupBinding::Bind(GroupPtr group, ProductPtr product) {
  // Outside play mode the component keeps the state it has in the editor.
  if (!Engine::Application::isPlaying()) return;
  const auto p = Promotion(*product);
  // A product without a promotion also switches the group on; the timer text binding below hides
  // its own text in that case.
  Enable(*group, !p || (p->startTimestamp != 0 && p->endTimestamp != 0));
}

void ProductTemporaryTimerTextBinding::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  TimerTextBinding::CollectInjectionMethods(methods);
  methods.Add(&ProductTemporaryTimerTextBinding::Constructor);
}
void ProductTemporaryTimerTextBinding::Bind(TextPtr text, ProductPtr product) {
  if (!Engine::Application::isPlaying()) return;
  const auto p = Promotion(*product);
  // The clock is part of the condition, so the subtraction below can use it without another test.
  const bool shown = p && p->startTimestamp != 0 && p->endTimestamp != 0 && _serverDateTime;
  Show(*text, shown);
  if (!shown) return;
  // Subtracting as unsigned numbers avoids signed overflow, and the cast then keeps the low 32
  // bits. An end at 1,000,090 and a clock at 1,000,000 give 90; ten seconds past the end gives
  // -10.
  const auto seconds = static_cast<std::int32_t>(static_cast<std::uint64_t>(p->endTimestamp) -
                                                 static_cast<std::uint64_t>(_serverDateTime->GetCurrentTimestamp()));
  text->SetText(FormatTimer(seconds));
}

// ---- discount and original prices ----------------------------------------------------------------

void ProductDiscountedValueTextBinding::Bind(TextPtr text, ProductPtr product) {
  const auto p = Promotion(*product);
  const auto original = p ? p->originalProduct.lock() : nullptr;
  if (!original) return;
  // A discount compares what the two products cost, while a value bonus compares how much of the
  // first entity they contain.
  if (p->discountType == DiscountType::PercentageDiscount) {
    const auto originalPromotion = Promotion(*original);
    float current = 0, before = 0;
    // Store prices are compared only when both products are sold through the store. In a mixed
    // pair both sides use their first virtual price, and if either has none the text stays.
    if (!p->isIAP || !originalPromotion || !originalPromotion->isIAP) {
      const auto* price = PriceAt(*product, 0);
      const auto* originalPrice = PriceAt(*original, 0);
      if (!price || !originalPrice) return;
      current = static_cast<float>(price->amount);
      before = static_cast<float>(originalPrice->amount);
    } else {
      const auto store = Metadata<ProductDefinitionIAPMetadata>(*product);
      const auto originalStore = Metadata<ProductDefinitionIAPMetadata>(*original);
      if (!store || !originalStore) return;
      current = static_cast<float>(store->iapData.localizedPrice);
      before = static_cast<float>(originalStore->iapData.localizedPrice);
    }
    // A price of 75 against 100 gives "-25%". An original price of 0 has no percentage and leaves
    // the text unchanged.
    if (const auto r = DiscountPercentage(current, before)) text->SetText(Engine::Format("-{0}%", {*r}));
  } else if (p->discountType == DiscountType::PercentageValue) {
    const auto entity = EntityAt(*product, 0);
    const auto originalEntity = EntityAt(*original, 0);
    if (!entity || !originalEntity) return;
    // An amount of 1500 against 1000 gives "+50%".
    if (const auto r = ValuePercentage(static_cast<float>(entity->amount), static_cast<float>(originalEntity->amount)))
      text->SetText(Engine::Format("+{0}%", {*r}));
  }
}

void ProductOriginalVirtualPriceTextBinding::Bind(TextPtr text, ProductPtr product) {
  const auto original = OriginalOf(*product);
  if (!original) {
    Show(*text, false);
    return;
  }
  // This return also ensures that the product has a price list, which the loop below dereferences
  // without a test.
  if (!PriceAt(*product, _priceIndex)) return;
  const auto* originalPrice = PriceAt(*original, _priceIndex);
  const ProductViewModel::PriceViewModel* same = nullptr;
  // Prices are matched by currency id, not by position, since the two products may list their
  // currencies in a different order.
  if (originalPrice && originalPrice->currency) {
    for (const auto& price : *product->prices)
      if (price.currency && price.currency->id == originalPrice->currency->id) {
        same = &price;
        break;
      }
  }
  // With an original price of 500 and 400 now in the same currency, the 500 is shown. Equal
  // amounts, or a product no longer sold in that currency, hide the text.
  const bool shown = same && same->amount != originalPrice->amount;
  Show(*text, shown);
  if (shown) text->SetText(PriceText(*originalPrice, originalPrice->amount));
}

void ProductOriginalIAPPriceTextBinding::Bind(TextPtr text, ProductPtr product) {
  const auto store = Metadata<ProductDefinitionIAPMetadata>(*product);
  const auto original = OriginalOf(*product);
  const auto originalStore = original ? Metadata<ProductDefinitionIAPMetadata>(*original) : nullptr;
  // The displayed strings are compared, not the numbers, so the original appears only when the
  // player would see a different price.
  const bool shown = store && originalStore && originalStore->isIAP &&
                     originalStore->iapData.localizedPriceString != store->iapData.localizedPriceString;
  Show(*text, shown);
  if (shown) text->SetText(originalStore->iapData.localizedPriceString);
}

void ProductEntityOriginalNameTextBinding::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  ProductText::CollectInjectionMethods(methods);
  methods.Add(&ProductEntityOriginalNameTextBinding::Constructor);
}
void ProductEntityOriginalNameTextBinding::Bind(TextPtr text, ProductPtr product) {
  const auto original = OriginalOf(*product);
  // With no original, entity is null too, and that keeps the next line from dereferencing
  // original.
  const auto entity = original ? EntityAt(*product, _entityIndex) : nullptr;
  const auto originalEntity = entity ? EntityAt(*original, _entityIndex) : nullptr;
  // A pack is shown even at an equal amount, because its name may be what differs; other types
  // need a different amount. Currency at 1000 against 1200 is shown, 1000 against 1000 is not. An
  // original amount of 0 is always hidden.
  const bool shown = originalEntity && originalEntity->amount != 0 &&
                     (IsType(originalEntity, VNTEntityType::Pack) || originalEntity->amount != entity->amount);
  Show(*text, shown);
  if (!shown) return;
  if (IsType(originalEntity, VNTEntityType::Currency)) {
    if (auto currency = _currencies ? _currencies->GetByIdOrFallback(originalEntity->id) : nullptr)
      text->SetText(currency->writtenFormat.GetLocalizedString({originalEntity->amount}));
  } else if (IsType(originalEntity, VNTEntityType::Pack)) {
    const auto pack = _packs ? _packs->GetByIdOrFallback(originalEntity->id) : nullptr;
    // An unknown pack still gets its count, followed by an empty name.
    const std::string name = pack ? pack->localizedName.GetLocalizedString() : std::string();
    text->SetText(Engine::Format("{0}x {1}", {originalEntity->amount, name}));
  }
}

// ---- purchase limits -----------------------------------------------------------------------------

void ProductPurchaseLimitAmountTextBinding::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  ProductText::CollectInjectionMethods(methods);
  methods.Add(&ProductPurchaseLimitAmountTextBinding::Constructor);
}
void ProductPurchaseLimitAmountTextBinding::Bind(TextPtr text, ProductPtr product) {
  const auto& limit = product->settings.limit;
  // A limit of 0 leaves the text alone, but a missing limit goes on and passes a null argument to
  // the localized string.
  if (limit && *limit == 0) return;
  // The limit is widened to 64 bits to match the count. A limit of 5 with 2 purchases leaves 3.
  const Engine::FormatArg left =
      limit ? Engine::FormatArg(static_cast<std::int64_t>(*limit) - PurchaseCount(_purchases.get(), *product))
            : Engine::FormatArg(nullptr);
  FormatString(*text, _purchaseLimitNotReachedLocalizedString, std::span(&left, 1));
}

void ProductPurchaseLimitNotReachedCanvasGroupBinding::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  ProductCanvasGroup::CollectInjectionMethods(methods);
  methods.Add(&ProductPurchaseLimitNotReachedCanvasGroupBinding::Constructor);
}
void ProductPurchaseLimitNotReachedCanvasGroupBinding::Bind(GroupPtr group, ProductPtr product) {
  const auto purchases = PurchaseCount(_purchases.get(), *product);
  // The test for one purchase matters only with a negative limit, since reaching a positive one
  // already takes at least one purchase.
  Enable(*group, !(purchases >= 1 && LimitReached(*product, purchases)));
}

void ProductPurchaseLimitReachedCanvasGroupBinding::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  ProductCanvasGroup::CollectInjectionMethods(methods);
  methods.Add(&ProductPurchaseLimitReachedCanvasGroupBinding::Constructor);
}
void ProductPurchaseLimitReachedCanvasGroupBinding::Bind(GroupPtr group, ProductPtr product) {
  // Without a purchase repository the count is 0, so a positive limit never reads as reached.
  Enable(*group, LimitReached(*product, PurchaseCount(_purchases.get(), *product)));
}

// ---- guarantee and availability ------------------------------------------------------------------

void ProductMinRatingGuaranteeTextBinding::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  ProductText::CollectInjectionMethods(methods);
  methods.Add(&ProductMinRatingGuaranteeTextBinding::Constructor);
}
void ProductMinRatingGuaranteeTextBinding::Bind(TextPtr text, ProductPtr product) {
  if (!Engine::Application::isPlaying()) return;
  const auto p = Promotion(*product);
  if (!p || !p->hasMinimumRatingGuarantee) return;
  const auto& entities = Entities(*product);
  // Only the first pack counts, so a bundle of several packs takes its guarantee from that one.
  const auto packEntity =
      std::find_if(entities.begin(), entities.end(), [](const auto& e) { return IsType(e, VNTEntityType::Pack); });
  if (packEntity == entities.end()) return;
  const auto pack = _packs ? _packs->GetByIdentifier((*packEntity)->id) : nullptr;
  // With no pack, no rating odds or no table, this empty map is used instead, and GuaranteedRating
  // answers with its default of 65.
  std::map<std::int64_t, double> none;
  std::optional<Orvex::Content::PackViewModel::OddsViewModel> odds;
  if (pack) odds = pack->GetOddsForProperty(Orvex::Content::PropertyIdentifierConstants::Rating);
  const Engine::FormatArg rating = GuaranteedRating(odds && odds->probabilities ? *odds->probabilities : none);
  FormatString(*text, _minRatingGuaranteeLocalizedString, std::span(&rating, 1));
}

void ProductAmountAvailableTimerTextBinding::Bind(TextPtr text, ProductPtr product) {
  if (!Engine::Application::isPlaying()) return;
  const auto p = Promotion(*product);
  // An amount of 0 means the promotion shows no countdown of pieces, so the text is left alone.
  if (!p || p->maxAvailableAmount == 0) return;
  // The device clock: the count is a show of scarcity, not of purchases.
  const std::int64_t now = Engine::DeviceClock::UtcNow().UnixMicroseconds() / 1'000'000;
  // The count falls slowly at first and faster towards the end. Halfway through a window with 40
  // pieces, the square root of 1 - 0.25 is 0.866, and 0.866 times 40 is cut to 34.
  const std::int32_t amount = AvailableAmount(p->startTimestamp, p->endTimestamp, p->maxAvailableAmount, now);
  text->SetText(_amountAvailableLocalizedString.GetLocalizedString({Engine::FormatArg(AvailableAmountText(amount))}));
}

// ---- sprites -------------------------------------------------------------------------------------

void ProductSpriteBinding::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  SpriteBinding::CollectInjectionMethods(methods);
  methods.Add(&ProductSpriteBinding::Constructor);
}
void ProductSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> image, ProductPtr product) {
  const auto visual = Metadata<ProductDefinitionVisualDataMetadata>(*product);
  if (!visual) return;
  switch (type) {
    case Type::Sprite: {
      // The remote picture wins only once it is downloaded; until then the tile falls back to the
      // local choices below.
      if (!visual->remoteTextureUrl.empty() && visual->cachedRemoteSprite) {
        image->SetSprite(visual->cachedRemoteSprite);
        // The colour is reset because an earlier bind without a picture may have left the image
        // transparent.
        image->SetColor(Engine::Color{1, 1, 1, 1});
        return;
      }
      const auto first = EntityAt(*product, 0);
      if (!first) return;
      std::shared_ptr<Engine::Sprite> sprite = visual->sprite;
      // The designer's picture comes first; a currency's large icon stands in only when that is
      // missing and the first entity is a currency.
      if (!sprite && IsType(first, VNTEntityType::Currency) && _currencies) {
        if (auto currency = _currencies->GetByIdOrFallback(first->id)) sprite = currency->largeIcon;
      }
      image->SetSprite(sprite);
      // With no picture at all the image becomes fully transparent, so no blank area is drawn in
      // its place.
      image->SetColor(sprite ? Engine::Color{1, 1, 1, 1} : Engine::Color{0, 0, 0, 0});
      return;
    }
    // Both sizes use the same background sprite, and a product without a colour style clears it.
    case Type::BackgroundSmall:
    case Type::BackgroundLarge:
      image->SetSprite(visual->colorDefinition ? visual->colorDefinition->backgroundSprite : nullptr);
      return;
    default:
      return;
  }
}

}  // namespace VNT::Shop
