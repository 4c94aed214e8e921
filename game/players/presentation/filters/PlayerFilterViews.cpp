/*
 * Implements clearing for the filter screens and the whole price edit. Bind copies the filter's
 * two price bounds into `_data` and shows them in the inputs; while the listeners are attached,
 * each text change is parsed straight back into `_data`. The filter itself changes only in
 * ClearFilter and ApplyFilter, so typing alone has no effect on it.
 */
#include "game/players/presentation/filters/PlayerFilterViews.h"

#include "engine/base/Exceptions.h"
#include "game/ui/kit/KitUtilities.h"

namespace VNT::Players {

void BasePlayerFilterView::ClearFilter() {
  // The virtual Bind reaches the concrete view, so its edit and controls reload from the emptied
  // property. With no filter it still runs, and the price view then shows two empty inputs.
  if (_filter) _filter->ClearFilterForProperty(_filterProperty());
  Bind(_filter);
}

std::optional<std::int64_t> PlayerFilterPriceText::Parse(const std::string& text) {
  if (text.empty()) return std::nullopt;
  try {
    return UI::BaseInputViewExtensions::ParsePrice(text);
  } catch (const Engine::FormatException&) {
    return std::nullopt;
  } catch (const Engine::OverflowException&) {
    // A number too large to hold gives no bound, the same as unreadable text.
    return std::nullopt;
  }
}

namespace {
// An absent price becomes an empty text, which Parse reads back as no value, so showing a bound
// does not invent one.
void ShowPrice(Orvex::UI::BaseInputView* input, const std::optional<std::int64_t>& price) {
  if (input != nullptr) input->SetText(price ? std::to_string(*price) : std::string());
}
}  // namespace

void PlayerFilterPriceView::Bind(PlayerFilterViewModelPtr filter) {
  BasePlayerFilterView::Bind(std::move(filter));
  _data = _filter && _filter->IsFilterSet(Property::Price) ? PlayerFilterRange<std::int64_t>{_filter->minPrice, _filter->maxPrice}
                                                           : PlayerFilterRange<std::int64_t>{};
  // Copies: writing a text runs the change handlers, which write `_data` again.
  const auto shown = _data;
  ShowPrice(_minPriceInput.get(), shown.min);
  ShowPrice(_maxPriceInput.get(), shown.max);
}

void PlayerFilterPriceView::ApplyFilter() {
  if (!_filter) return;
  // Each bound is written on its own: a filter of 100 to 900 with an edit of 500 and an emptied
  // maximum becomes 500 to 900.
  if (_data.min) _filter->minPrice = _data.min;
  if (_data.max) _filter->maxPrice = _data.max;
}

void PlayerFilterPriceView::AddListeners() {
  BasePlayerFilterViewT::AddListeners();
  std::weak_ptr<PlayerFilterPriceView> weak = SharedAs<PlayerFilterPriceView>();
  // A token of 0 means not attached, so a repeated call does not subscribe twice.
  if (auto* input = _minPriceInput.get(); input && _minToken == 0)
    _minToken = input->onValueChanged.Add([weak](const std::string& text) {
      if (auto self = weak.lock()) self->HandleOnMinPriceChanged(text);
    });
  if (auto* input = _maxPriceInput.get(); input && _maxToken == 0)
    _maxToken = input->onValueChanged.Add([weak](const std::string& text) {
      if (auto self = weak.lock()) self->HandleOnMaxPriceChanged(text);
    });
}

void PlayerFilterPriceView::RemoveListeners() {
  BasePlayerFilterViewT::RemoveListeners();
  if (auto* input = _minPriceInput.get(); input && _minToken != 0) input->onValueChanged.Remove(_minToken);
  if (auto* input = _maxPriceInput.get(); input && _maxToken != 0) input->onValueChanged.Remove(_maxToken);
  // Back to 0, so that the next AddListeners attaches again.
  _minToken = _maxToken = 0;
}

void PlayerFilterPriceView::HandleOnMinPriceChanged(const std::string& text) { _data.min = PlayerFilterPriceText::Parse(text); }
void PlayerFilterPriceView::HandleOnMaxPriceChanged(const std::string& text) { _data.max = PlayerFilterPriceText::Parse(text); }

}  // namespace VNT::Players
