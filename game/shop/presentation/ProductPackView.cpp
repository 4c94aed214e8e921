/*
 * Fills the pack tiles, pack rows and promotion alert that product displays are built from. The
 * amount badge and the row's content are hidden in Awake and appear only when an amount or a list
 * of products is set, so unfilled placeholders do not show. A row first filters its products down
 * to packs and then gives each one to the tile at the same position. The promotion button only
 * composes a message with its texts copied in and publishes it on the bus.
 */
#include "game/shop/presentation/ProductPackView.h"

#include <string>

#include "engine/core/ExternalBrowser.h"
#include "engine/core/GameObject.h"
#include "engine/text/DateFormat.h"
#include "engine/text/FormatArg.h"
#include "engine/text/LocalizedString.h"
#include "framework/content/entities/EntityReference.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/content/VNTEntityType.h"
#include "game/shop/presentation/ProductDefinitionPromotionMetadata.h"

namespace VNT::Shop {

namespace CanvasGroups = Orvex::UI::CanvasGroupExtensions;

void ProductPackView::Awake() {
  UIView::Awake();
  Orvex::Core::InjectionUtils::HandleConstructorInjection(*this);
  if (auto* group = _amountContainerCanvasGroup.get()) CanvasGroups::DisableCanvasGroup(*group, false);
}

void ProductPackView::SetAmount(std::int64_t value) {
  // The amount is kept even when the badge is switched off, so amount() still reports it.
  _amount = value;
  auto* group = _amountContainerCanvasGroup.get();
  if (!_shouldShowAmount) {
    if (group) CanvasGroups::DisableCanvasGroup(*group, false);
    return;
  }
  if (auto* text = _amountTextView.get()) text->SetText("x" + std::to_string(value));
  // Amounts of 1 or less hide the badge although its text was just written; 2 shows "x2".
  if (group) CanvasGroups::SetCanvasGroupEnabled(*group, value > 1, false);
}

void ProductPackContainerView::Configure(Orvex::Economy::ProductViewModelPtr model, std::int32_t amount) {
  if (auto* bindable = _bindableView.get()) bindable->Bind(model);
  if (auto* pack = _productPackView.get()) pack->SetAmount(amount);
}

void ProductPackGroupView::Awake() {
  UIView::Awake();
  if (auto* content = _contentCanvasGroup.get()) CanvasGroups::DisableCanvasGroup(*content, false);
}

// Each product counts once, so no badge appears. Repeats are not merged: the same pack given twice
// takes two tiles.
void ProductPackGroupView::Configure(const std::vector<Orvex::Economy::ProductViewModelPtr>& models) {
  std::vector<PackAmount> pairs;
  pairs.reserve(models.size());
  for (const auto& model : models) pairs.emplace_back(model, 1);
  Configure(pairs);
}

void ProductPackGroupView::Configure(const std::vector<PackAmount>& models) {
  if (auto* content = _contentCanvasGroup.get()) CanvasGroups::EnableCanvasGroup(*content, false);
  // The list is rebuilt on each call, so a second Configure replaces the first.
  _packs.clear();
  for (const auto& pair : models) {
    const auto& product = pair.first;
    // The order matters, as each test guards the access made by the next one.
    if (!product || !product->entities || product->entities->empty() || !product->entities->front()) continue;
    // Only the first entity decides: a bundle with currency first and a pack second is left out.
    if (product->entities->front()->typeId != static_cast<std::int32_t>(Orvex::Content::VNTEntityType::Pack)) continue;
    _packs.push_back(pair);
  }
  // The loop runs over the tiles, not the packs, so leftovers from an earlier call are hidden.
  // With 3 packs and 5 tiles the last two go off; with 7 packs and 5 tiles the last two packs stay
  // in packs() without a tile.
  for (std::size_t i = 0; i < _views.size(); ++i) {
    auto* view = _views[i].get();
    if (!view) continue;
    const bool shown = i < _packs.size();
    view->GetGameObject()->SetActive(shown);
    if (!shown) continue;
    if (i < _bindableViews.size())
      if (auto* bindable = _bindableViews[i].get()) bindable->Bind(_packs[i].first);
    view->SetProduct(_packs[i].first);
    view->SetAmount(_packs[i].second);
  }
}

void ProductPromotionView::Awake() {
  UIView::Awake();
  Orvex::Core::InjectionUtils::HandleConstructorInjection(*this);
  if (auto* button = _openAlertButton.get()) {
    _clickToken = button->onClick.Add([this] { OpenAlert(); });
    // The button is remembered so that OnDestroy takes the handler off the same one, even if the
    // editor field has been changed since.
    _listenedButton = button;
  }
}

void ProductPromotionView::OnDestroy() {
  if (auto* button = _listenedButton.get()) button->onClick.Remove(_clickToken);
  _listenedButton = nullptr;
  UIView::OnDestroy();
}

void ProductPromotionView::OpenAlert() {
  if (!_product || !_product->definition || !_messageBus) return;
  const auto promotion = _product->definition->metadata.GetMetadata<ProductDefinitionPromotionMetadata>();
  if (!promotion) return;
  const auto culture = Engine::Culture::Current();
  // Formatting in UTC keeps the day independent of the device's time zone: a window ending at
  // 23:30 UTC names the same day everywhere.
  const auto date = [&culture](std::int64_t timestamp) {
    return Engine::FormatDate(Engine::DateTime::FromUnixSeconds(timestamp, Engine::DateTimeKind::Utc), "M", culture);
  };
  const std::string start = date(promotion->startTimestamp);
  const std::string end = date(promotion->endTimestamp);
  const std::string url = promotion->promotionUrl;
  // The builder captures finished strings by value, so it can run after this method has returned
  // and whatever has happened to the product.
  Orvex::Presentation::DisplayAlertMessage message;
  message.builder = [start, end, url](Orvex::Presentation::IAlertView& alert) {
    using Color = Orvex::Presentation::AlertViewButtonColor;
    alert.SetTitle(Engine::LocalizedString("Packs", "PromotionInformation_Title"), {})
        .AddText(Engine::LocalizedString("Packs", "PromotionInformation_Message"), 36.0f,
                 {Engine::FormatArg(start), Engine::FormatArg(end), Engine::FormatArg(end)})
        .AddButton(Color::Blue, Engine::LocalizedString("Packs", "PromotionInformation_OpenLink"),
                   [url](Orvex::Presentation::IAlertView& shown, auto) {
                     // The address comes from remote configuration: the system browser opens https
                     // addresses only and logs anything else.
                     Engine::ExternalBrowser::OpenURL(url);
                     shown.Dismiss({});
                   })
        .AddButton(Color::Red, Engine::LocalizedString("Packs", "PromotionInformation_Cancel"),
                   [](Orvex::Presentation::IAlertView& shown, auto) { shown.Dismiss({}); });
  };
  _messageBus->Publish(message);
}

void RewardViewList::Bind(const Orvex::Economy::ProductViewModelPtr& product) {
  if (auto* group = _canvasGroup.get()) CanvasGroups::SetCanvasGroupEnabled(*group, product != nullptr, false);
}

}  // namespace VNT::Shop
