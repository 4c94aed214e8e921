/*
 * Each Bind reads the filter view model, picks one of two localized strings or a plain count, and
 * passes the result to the text view. The model must be non-null and is only read. Property and
 * price bounds go through a formatter that is needed only once there is a bound to show, so the
 * "any" text and the value count bind without one.
 */
#include "framework/content/presentation/entities/EntityFilterBindings.h"

#include <span>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"

namespace Orvex::Content {

std::string EntityFilterPropertyStatusTextBinding::FormatValue(std::int64_t value) const {
  if (!_formatter) throw Engine::ArgumentNullException("_formatter");
  return _formatter->Format(value);
}

void EntityFilterPropertyStatusTextBinding::Bind(std::shared_ptr<UI::UITextView> view,
                                                 std::shared_ptr<EntityFilterViewModel> model) {
  auto filter = model->Find(_propertyIdentifier);
  if (!filter) {
    FormatString(*view, _anyFilterLocalizedString, {});
    return;
  }
  std::vector<Engine::FormatArg> arguments;
  switch (filter->filterMethod) {
    case FilterMethod::Contains:
      // Passes how many values are accepted, not which: {4, 7, 9} gives 3, and a missing list
      // gives 0.
      arguments.emplace_back(static_cast<std::int32_t>(filter->values ? filter->values->size() : 0));
      break;
    case FilterMethod::Range: {
      // Both bounds are turned into text before the view is touched, so an exception here leaves
      // its old text standing. With bounds (10, 50) and `_invertValues`, the 50 is formatted as
      // the first argument.
      const auto [lower, upper] = EntityFilterViewModel::RangeOf(*filter);
      std::string first = FormatValue(_invertValues ? upper : lower);
      std::string second = FormatValue(_invertValues ? lower : upper);
      arguments.emplace_back(std::move(first));
      arguments.emplace_back(std::move(second));
      break;
    }
    case FilterMethod::Unknown:
      break;
  }
  FormatString(*view, _filterLocalizedString, std::span<const Engine::FormatArg>(arguments));
}

void EntityFilterCountTextBinding::Bind(std::shared_ptr<UI::UITextView> view, std::shared_ptr<EntityFilterViewModel> model) {
  // Two property filters and a price give "(3)"; the inherited identifier, formatter and strings
  // play no part.
  view->SetText("(" + std::to_string(model->GetAmountOfActiveProperties()) + ")");
}

void EntityFilterPriceStatusTextBinding::Bind(std::shared_ptr<UI::UITextView> view,
                                              std::shared_ptr<EntityFilterViewModel> model) {
  if (!model->IsPriceSet()) {
    FormatString(*view, _anyFilterLocalizedString, {});
    return;
  }
  if (!_formatter) throw Engine::ArgumentNullException("_formatter");
  const auto [minPrice, maxPrice] = model->GetValueForPrice();
  const Engine::FormatArg arguments[] = {_formatter->Format(minPrice), _formatter->Format(maxPrice)};
  FormatString(*view, _filterLocalizedString, arguments);
}

}  // namespace Orvex::Content
