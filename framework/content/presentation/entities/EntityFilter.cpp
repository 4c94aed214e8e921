/*
 * Keeps the editable state of an entity filter and converts it to the EntityFilter model. Property
 * filters sit in one list, found by property id through Find, while the price has its own separate
 * filter. Both value lists and ranges are stored as lists of integers, and ToModel splits them by
 * filter method into the model's contains and range filters. The restriction collection at the end
 * only loads its entries from an asset.
 */
#include "framework/content/presentation/entities/EntityFilter.h"

#include <algorithm>

#include "engine/base/Exceptions.h"
#include "engine/content/AssetReader.h"

namespace Orvex::Content {

namespace {
// Stores a range in the same list form as other values: minimum at index 0, maximum at index 1,
// where RangeOf reads them back.
std::shared_ptr<std::vector<std::int64_t>> Pair(EntityValueRange values) {
  return std::make_shared<std::vector<std::int64_t>>(std::vector<std::int64_t>{values.first, values.second});
}
}  // namespace

// Values after the second are ignored, so {10, 50, 90} reads as 10 to 50. An absent filter is the
// caller's case to handle before calling this.
EntityValueRange EntityFilterViewModel::RangeOf(const EntityPropertyFilterViewModel& filter) {
  // A range is two values; fewer is refused rather than read past the list.
  if (!filter.values || filter.values->size() < 2)
    throw Engine::ArgumentOutOfRangeException(
        "index", {}, "Index was out of range. Must be non-negative and less than the size of the collection.");
  return {(*filter.values)[0], (*filter.values)[1]};
}

void EntityFilterViewModel::SetPrice(EntityValueRange values) {
  // When the price is locked the call is silently ignored and an existing price filter keeps its
  // values.
  if (!canSetPrice) return;
  if (!priceFilter) priceFilter = std::make_shared<EntityPropertyFilterViewModel>();
  priceFilter->filterMethod = FilterMethod::Range;
  priceFilter->values = Pair(values);
}

EntityValueRange EntityFilterViewModel::GetValueForPrice() const {
  // An unset price and a price set to 0 to 0 both read as {0, 0}, so the result alone does not
  // tell them apart.
  if (!priceFilter) return {0, 0};
  return RangeOf(*priceFilter);
}

// Drops the list entries whose property id matches one of those given. The price filter is not in
// the list and stays, and an empty argument removes nothing.
void EntityFilterViewModel::ClearFilterForProperty(const std::vector<PropertyIdentifier>& propertyIdentifiers) {
  std::erase_if(*filters, [&](const PropertyFilterPtr& filter) {
    return filter && std::any_of(propertyIdentifiers.begin(), propertyIdentifiers.end(),
                                 [&](const PropertyIdentifier& id) { return id.identifier == filter->propertyId; });
  });
}

std::int32_t EntityFilterViewModel::GetAmountOfActiveProperties() const {
  // Three property filters plus a price count as 4. Entries count whatever their values or method,
  // including ones ToModel leaves out.
  return static_cast<std::int32_t>(filters->size()) + (priceFilter ? 1 : 0);
}

// Returns the stored filter itself, not a copy, which is what lets SetValues change it in place.
// The first match wins.
EntityFilterViewModel::PropertyFilterPtr EntityFilterViewModel::Find(const PropertyIdentifier& propertyIdentifier) const {
  for (const auto& filter : *filters)
    if (filter && filter->propertyId == propertyIdentifier.identifier) return filter;
  return nullptr;
}

std::int64_t EntityFilterViewModel::GetValueForPropertyAsLong(const PropertyIdentifier& propertyIdentifier) const {
  auto filter = Find(propertyIdentifier);
  // A missing filter and a stored 0 give the same result. For a range of 10 to 50 this returns 10,
  // the first value.
  if (!filter || !filter->values || filter->values->empty()) return 0;
  return filter->values->front();
}

EntityFilterViewModel::ValueList EntityFilterViewModel::GetValueForPropertyAsList(
    const PropertyIdentifier& propertyIdentifier) const {
  auto filter = Find(propertyIdentifier);
  // Hands out the filter's own list, so a caller that edits it also edits the filter. Null means
  // no such filter, or one without a list.
  return filter ? filter->values : nullptr;
}

EntityValueRange EntityFilterViewModel::GetValueForPropertyAsRange(const PropertyIdentifier& propertyIdentifier) const {
  auto filter = Find(propertyIdentifier);
  if (!filter) return {0, 0};
  return RangeOf(*filter);
}

FilterMethod EntityFilterViewModel::GetPropertyFilterMethod(const PropertyIdentifier& propertyIdentifier) const {
  auto filter = Find(propertyIdentifier);
  return filter ? filter->filterMethod : FilterMethod::Unknown;
}

void EntityFilterViewModel::SetPropertyValues(const PropertyIdentifier& propertyIdentifier, ValueList values) {
  SetValues(propertyIdentifier, FilterMethod::Contains, std::move(values));
}

void EntityFilterViewModel::SetPropertyValues(const PropertyIdentifier& propertyIdentifier, EntityValueRange values) {
  SetValues(propertyIdentifier, FilterMethod::Range, Pair(values));
}

void EntityFilterViewModel::SetValues(const PropertyIdentifier& propertyIdentifier, FilterMethod method, ValueList values) {
  // Looking for an existing entry first keeps one filter per property: a second entry for the same
  // id would be unreachable through Find.
  if (auto filter = Find(propertyIdentifier)) {
    filter->values = std::move(values);
    return;
  }
  auto filter = std::make_shared<EntityPropertyFilterViewModel>();
  filter->filterMethod = method;
  filter->propertyId = propertyIdentifier.identifier;
  filter->values = std::move(values);
  filters->push_back(std::move(filter));
}

// A contains filter on property 4 with {1, 2} yields the strings "1" and "2"; a range on property
// 9 with {10, 50} yields {9, 10, 50}. Filters with another method are left out. A range or price
// with fewer than two values throws, so no partial model is returned.
EntityFilter EntityFilterViewModel::ToModel() const {
  EntityFilter model;
  for (const auto& filter : *filters) {
    if (!filter) continue;
    if (filter->filterMethod == FilterMethod::Contains) {
      EntityFilter::EntityPropertyContainsFilter contains;
      contains.propertyId = filter->propertyId;
      // A null list still produces a contains filter, with no values in it.
      if (filter->values)
        for (std::int64_t value : *filter->values) contains.values.push_back(std::to_string(value));
      model.containsFilters.push_back(std::move(contains));
    } else if (filter->filterMethod == FilterMethod::Range) {
      const auto [minValue, maxValue] = RangeOf(*filter);
      model.rangeFilters.push_back({filter->propertyId, minValue, maxValue});
    }
  }
  // Without a price filter the model's price bounds keep their defaults.
  if (priceFilter) {
    const auto [minPrice, maxPrice] = RangeOf(*priceFilter);
    model.minPrice = minPrice;
    model.maxPrice = maxPrice;
  }
  model.limit = limit;
  return model;
}

void EntityFilterRestrictionCollection::Deserialize(const Engine::AssetReader& fields) {
  // Cleared first so that reading the asset again replaces the restrictions instead of appending
  // to them.
  restrictions.clear();
  for (const auto& entry : fields.GetObjectList("restrictions")) {
    PropertyRestriction restriction;
    restriction.propertyIdentifier = entry.GetObject("propertyIdentifier").GetLong("identifier");
    for (const auto& disallowed : entry.GetObjectList("disallowedPropertyIdentifiers"))
      restriction.disallowedPropertyIdentifiers.emplace_back(disallowed.GetLong("identifier"));
    restrictions.push_back(std::move(restriction));
  }
}

}  // namespace Orvex::Content
