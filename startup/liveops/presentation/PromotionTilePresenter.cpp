/*
 * Turns the remote "Promotions" dictionary into sorted banners for the tile, and turns a tap into
 * a marketing event, an in-game route or a browser page. LoadData runs read, map, sort and view in
 * that order, so a failure in an earlier step leaves the view untouched. DidTapPromotion works
 * only from the view model it is given and does not look at the loaded list.
 */
#include "startup/liveops/presentation/PromotionTilePresenter.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/base/Exceptions.h"
#include "engine/core/ExternalBrowser.h"
#include "engine/platform/CleverTap.h"
#include "framework/core/foundation/IDictionaryExtensions.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"

namespace VNT::LiveOps {

using Orvex::Core::Dictionary;
using Orvex::Core::Value;
namespace Extensions = Orvex::Core::Extensions;

namespace {

// Stands in for a missing number. As a priority it sorts last, and as an end it lies beyond what a
// 32-bit clock value can reach. It differs from 0, which PromotionViewModel reads as "not set".
constexpr std::int64_t kAbsent = std::numeric_limits<std::int64_t>::max();
constexpr std::string_view kInGameScheme = "vnt://";

std::string TextOf(const Dictionary& entry, std::string_view key) {
  const Value* value = entry.Find(key);
  return value ? value->ToString() : std::string();
}

// The text form parsed as a 64-bit integer, so "12" and 12 read alike and 2.5 is no integer.
std::int64_t LongOf(const Dictionary& entry, std::string_view key) {
  const std::string text = TextOf(entry, key);
  if (text.empty()) return kAbsent;
  return Extensions::internal::ConvertToInteger<std::int64_t>(Value(text));
}

bool EnabledOf(const Dictionary& entry) {
  std::string text = TextOf(entry, "isEnabled");
  // ASCII folding: a culture's lower-casing (a Turkish dotless i) must not turn "TRUE" off.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  // Any other text, such as "1" or that of a missing key, counts as disabled.
  return text == "true";
}

}  // namespace

std::vector<PromotionTuple> PromotionTilePresenter::ReadPromotions(const Dictionary& promotions) {
  std::vector<PromotionTuple> read;
  read.reserve(promotions.Count());
  for (const auto& [name, value] : promotions) {
    const auto entry = value.As<std::shared_ptr<Dictionary>>();
    if (!entry) throw Engine::InvalidCastException("The \"Promotions\" entry \"" + name + "\" is no dictionary.");
    // The order must match PromotionTuple: the four texts share a type, as do the three integers,
    // so a swap would still compile. "url" fills the image address.
    read.emplace_back(TextOf(*entry, "tag"), TextOf(*entry, "url"), TextOf(*entry, "deeplink"), TextOf(*entry, "messageId"),
                      LongOf(*entry, "priority"), EnabledOf(*entry), LongOf(*entry, "startTimestamp"),
                      LongOf(*entry, "endTimestamp"));
  }
  return read;
}

bool PromotionTilePresenter::IsMarketingMessageId(std::string_view messageId) {
  std::int32_t id = 0;
  // `id` is compared only after a successful parse: "49" passes, "50" and "abc" do not.
  return Extensions::StringExtensions::TryParseNumericString(messageId, id) && id <= kHighestMarketingMessageId;
}

void PromotionTilePresenter::LoadData() {
  const auto promotions = remoteConfigCollection->GetValue<std::shared_ptr<Dictionary>>(kVariableName);
  if (!promotions) throw Engine::InvalidOperationException("The remote variable \"Promotions\" holds no dictionary.");
  auto models = promotionViewModelMapper->MapMany(ReadPromotions(*promotions));
  // A stable sort keeps banners of equal priority in dictionary order. The comparison dereferences
  // both pointers, so the mapper must not return null entries.
  std::stable_sort(models.begin(), models.end(),
                   [](const PromotionViewModelPtr& a, const PromotionViewModelPtr& b) { return a->priority < b->priority; });
  // The view is looked up last, so a faulty configuration throws even while no view is bound.
  if (auto view = _view()) view->DidLoadData(std::move(models));
}

void PromotionTilePresenter::DidTapPromotion(PromotionViewModelPtr promotion) {
  if (!promotion) return;
  // The message id is tested before the link: a banner with id "12" and a deep link records
  // "tile_12_trigger" and opens nothing. The return also applies when CleverTap is not installed.
  if (IsMarketingMessageId(promotion->messageId)) {
    if (auto marketing = Engine::CleverTap().Installed()) marketing->RecordEvent("tile_" + promotion->messageId + "_trigger");
    return;
  }
  if (promotion->deeplink.empty()) return;
  if (promotion->deeplink.starts_with(kInGameScheme)) {
    Orvex::Presentation::RoutingRequestMessage message;
    // The link is copied into the builder, which therefore does not depend on the promotion
    // staying alive.
    message.builder = [link = promotion->deeplink](Orvex::Presentation::IRouter& router) { router.Route(link); };
    _messageBus->Publish(message);
    return;
  }
  // Remote configuration may hold any address: the browser opens https ones only and logs the rest.
  Engine::ExternalBrowser::OpenURL(promotion->deeplink);
}

}  // namespace VNT::LiveOps
