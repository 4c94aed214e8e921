#pragma once
// The entity filter: a search over server entities by behaviour property (per property a set of
// accepted values or a value range), a price range and a result limit.
//
// EntityFilterViewModel is what a filter screen edits and binds; ToModel() turns it into the request
// model EntityFilter. A property's filter is the first entry of `filters` with its id; setting a
// property that has one replaces its value list and keeps its method and place, otherwise appends.
//
// A `Range` filter is made with two values, lower bound first. The readers of a range (the range
// getters, ToModel and the status texts) refuse a value list of fewer than two entries with
// ArgumentOutOfRangeException, as an index out of range does; they never read past the list.
//
// Main thread.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/content/presentation/entities/EntityIdentifiers.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/presentation/binding/IBindable.h"

namespace Orvex::Content {

// The request model.
struct EntityFilter {
  struct EntityPropertyContainsFilter {
    std::int64_t propertyId = 0;
    std::vector<std::string> values;  // the accepted values in decimal text
    bool operator==(const EntityPropertyContainsFilter&) const = default;
  };
  struct EntityPropertyRangeFilter {
    std::int64_t propertyId = 0;
    std::int64_t minValue = 0;
    std::int64_t maxValue = 0;
    bool operator==(const EntityPropertyRangeFilter&) const = default;
  };

  std::vector<EntityPropertyContainsFilter> containsFilters;
  std::vector<EntityPropertyRangeFilter> rangeFilters;
  std::int64_t minPrice = 0;
  std::int64_t maxPrice = std::numeric_limits<std::int64_t>::max();
  std::int64_t limit = 0;
};

enum class FilterMethod : std::int32_t { Unknown = 0, Range = 1, Contains = 2 };

using EntityValueRange = std::pair<std::int64_t, std::int64_t>;  // (min, max)

struct EntityFilterViewModel : Presentation::IBindable {
  struct EntityPropertyFilterViewModel {
    FilterMethod filterMethod = FilterMethod::Unknown;
    std::int64_t propertyId = 0;
    std::shared_ptr<std::vector<std::int64_t>> values;
  };
  using PropertyFilterPtr = std::shared_ptr<EntityPropertyFilterViewModel>;
  using ValueList = std::shared_ptr<std::vector<std::int64_t>>;

  // One per property, in the order properties were first set. A copy shares the list.
  std::shared_ptr<std::vector<PropertyFilterPtr>> filters = std::make_shared<std::vector<PropertyFilterPtr>>();
  PropertyFilterPtr priceFilter;  // a Range filter whose propertyId stays 0
  std::int64_t limit = 30;
  bool canSetPrice = true;

  bool operator==(const EntityFilterViewModel& other) const {
    return filters == other.filters && priceFilter == other.priceFilter && limit == other.limit &&
           canSetPrice == other.canSetPrice;
  }

  bool IsPriceSet() const { return priceFilter != nullptr; }
  // Nothing while `canSetPrice` is false; otherwise the price filter (made when absent) becomes the
  // Range [min, max].
  void SetPrice(EntityValueRange values);
  // (values[0], values[1]) of the price filter, or (0, 0) without one.
  EntityValueRange GetValueForPrice() const;
  void ClearPrice() { priceFilter = nullptr; }
  // Empties `filters`; the price filter stays.
  void ClearAll() { filters->clear(); }
  void ClearFilterForProperty(const std::vector<PropertyIdentifier>& propertyIdentifiers);
  bool IsPropertySet(const PropertyIdentifier& propertyIdentifier) const { return Find(propertyIdentifier) != nullptr; }
  bool IsAnyPropertySet() const { return !filters->empty() || priceFilter; }
  // Entries of `filters`, plus 1 for a price filter.
  std::int32_t GetAmountOfActiveProperties() const;
  // The first value; 0 without a filter, a value list or a value.
  std::int64_t GetValueForPropertyAsLong(const PropertyIdentifier& propertyIdentifier) const;
  // The filter's value list itself, or none.
  ValueList GetValueForPropertyAsList(const PropertyIdentifier& propertyIdentifier) const;
  // (values[0], values[1]) whatever the method, or (0, 0) without a filter.
  EntityValueRange GetValueForPropertyAsRange(const PropertyIdentifier& propertyIdentifier) const;
  FilterMethod GetPropertyFilterMethod(const PropertyIdentifier& propertyIdentifier) const;
  // The list form: method Contains for a new filter.
  void SetPropertyValues(const PropertyIdentifier& propertyIdentifier, ValueList values);
  // The pair form: the new list [min, max], method Range for a new filter.
  void SetPropertyValues(const PropertyIdentifier& propertyIdentifier, EntityValueRange values);
  EntityFilter ToModel() const;

  // The property's filter (the first with its id), or none.
  PropertyFilterPtr Find(const PropertyIdentifier& propertyIdentifier) const;
  // (values[0], values[1]) of a filter; ArgumentOutOfRangeException for fewer than two values.
  static EntityValueRange RangeOf(const EntityPropertyFilterViewModel& filter);

 private:
  void SetValues(const PropertyIdentifier& propertyIdentifier, FilterMethod method, ValueList values);
};
using EntityFilterViewModelPtr = std::shared_ptr<EntityFilterViewModel>;

// Designer data: per property, the properties that may not be set with it. No operation reads it
// yet. Data file: {"restrictions": [{"propertyIdentifier": {"identifier": 8},
// "disallowedPropertyIdentifiers": [{"identifier": 3}]}]}.
class EntityFilterRestrictionCollection : public Core::BaseConfigAsset {
 public:
  struct PropertyRestriction {
    PropertyIdentifier propertyIdentifier;
    std::vector<PropertyIdentifier> disallowedPropertyIdentifiers;
  };
  std::vector<PropertyRestriction> restrictions;

  void Deserialize(const Engine::AssetReader& fields) override;
};

// Display text of a property value or a price.
class EntityPropertyFormatter : public Core::BaseConfigAsset {
 public:
  virtual std::string Format(std::int64_t input) const = 0;
};

// The number's decimal text.
class DefaultFormatter : public EntityPropertyFormatter {
 public:
  std::string Format(std::int64_t input) const override { return std::to_string(input); }
};

}  // namespace Orvex::Content
