#pragma once
// Inspector attributes: the annotations with which the framework's configuration assets and
// components tell the editor how to draw and check their fields. They hold only what their
// constructors are given; the editor that reads them is not part of the client, and nothing at run
// time changes because of them.
//
//   inline const GroupAttribute kRewardsGroup{"Rewards", 1};
//   inline const ShowWhen kOnlyForBundles{"kind", ProductKind::Bundle};
//
// Types named by an attribute are engine type identities (Engine::TypeOf<T>()); nullptr is "none".
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/TypeName.h"
#include "framework/core/foundation/Value.h"

namespace Orvex::Core {

// Marker of the framework's inspector attributes.
class IAttribute {
 public:
  virtual ~IAttribute() = default;
};

// The base of attributes that replace how the editor draws one field.
class FieldDrawerAttribute {
 public:
  virtual ~FieldDrawerAttribute() = default;
};

// Pick the field's asset from a drop-down, only assets of `forcedAssetType` when one is given.
class AssetDropdownAttribute : public FieldDrawerAttribute, public IAttribute {
 public:
  AssetDropdownAttribute() = default;
  explicit AssetDropdownAttribute(Engine::TypeId forcedAssetType) : forcedAssetType(forcedAssetType) {}
  const Engine::TypeId forcedAssetType = nullptr;
};

// The text field holds the path of an asset of `assetType`.
class AssetPathAttribute : public FieldDrawerAttribute {
 public:
  explicit AssetPathAttribute(Engine::TypeId assetType) : assetType(assetType) {}
  const Engine::TypeId assetType;
};

// The text field holds a folder path.
class FolderPathAttribute : public FieldDrawerAttribute {};

// Pick the value from the engine's sorting layers.
class SortingLayerAttribute : public FieldDrawerAttribute, public IAttribute {};

// The referenced object must carry a component of `RequiredType` or of a type derived from it.
class RequireComponentInheritingFromAttribute : public FieldDrawerAttribute {
 public:
  explicit RequireComponentInheritingFromAttribute(Engine::TypeId requiredType) : RequiredType(requiredType) {}
  const Engine::TypeId RequiredType;
};

// A button titled `title` that runs the annotated method.
class ButtonAttribute : public IAttribute {
 public:
  explicit ButtonAttribute(std::string title) : title(std::move(title)) {}
  const std::string title;
};

// Groups the field under a titled section at nesting `depth`.
class GroupAttribute : public IAttribute {
 public:
  explicit GroupAttribute(std::string title, std::int32_t depth = 0) : title(std::move(title)), depth(depth) {}
  const std::string title;
  const std::int32_t depth;
};

// Shows the field on the named tab.
class TabAttribute : public IAttribute {
 public:
  explicit TabAttribute(std::string tab) : tab(std::move(tab)) {}
  const std::string tab;
};

// The tabs of the annotated class, in order.
class TabGroupAttribute : public IAttribute {
 public:
  explicit TabGroupAttribute(std::vector<std::string> tabs) : tabs(std::move(tabs)) {}
  const std::vector<std::string> tabs;
};

// The field is shown read-only.
class ImmutableAttribute : public IAttribute {};

// A description shown with the object.
class ObjectDescriptionAttribute : public IAttribute {
 public:
  explicit ObjectDescriptionAttribute(std::string description) : description(std::move(description)) {}
  const std::string description;
};

// The field must be set.
class RequiredAttribute : public IAttribute {};

// (The enumeration's name is spelled as the editor's data spells it.)
enum class ComparisionOperator : std::int32_t { And = 0, Or = 1 };

// Shows or hides a field depending on other fields of the same object: `fields` compared with
// `rawValues` (absent when none were given), combined by `comparisonOperator`. How the editor
// evaluates the condition is the editor's.
class ConditionalVisibilityAttribute : public IAttribute {
 public:
  // Whether the field is shown while the condition holds.
  virtual bool shouldShow() const = 0;

  const std::vector<std::string> fields;
  const std::optional<std::vector<Value>> rawValues;
  const ComparisionOperator comparisonOperator;

 protected:
  ConditionalVisibilityAttribute(std::vector<std::string> fields, std::optional<std::vector<Value>> rawValues,
                                 ComparisionOperator comparisonOperator)
      : fields(std::move(fields)), rawValues(std::move(rawValues)), comparisonOperator(comparisonOperator) {}
};

class ShowWhen : public ConditionalVisibilityAttribute {
 public:
  explicit ShowWhen(std::string field)
      : ConditionalVisibilityAttribute({std::move(field)}, std::nullopt, ComparisionOperator::And) {}
  ShowWhen(std::string field, Value rawValue)
      : ConditionalVisibilityAttribute({std::move(field)}, std::vector<Value>{std::move(rawValue)},
                                       ComparisionOperator::And) {}
  explicit ShowWhen(std::vector<std::string> fields)
      : ConditionalVisibilityAttribute(std::move(fields), std::nullopt, ComparisionOperator::And) {}
  ShowWhen(ComparisionOperator comparisonOperator, std::vector<std::string> fields)
      : ConditionalVisibilityAttribute(std::move(fields), std::nullopt, comparisonOperator) {}
  ShowWhen(std::vector<std::string> fields, std::vector<Value> rawValues,
           ComparisionOperator comparisonOperator = ComparisionOperator::And)
      : ConditionalVisibilityAttribute(std::move(fields), std::move(rawValues), comparisonOperator) {}

  bool shouldShow() const override { return true; }
};

class HideWhen : public ConditionalVisibilityAttribute {
 public:
  explicit HideWhen(std::string field)
      : ConditionalVisibilityAttribute({std::move(field)}, std::nullopt, ComparisionOperator::And) {}
  HideWhen(std::string field, Value rawValue)
      : ConditionalVisibilityAttribute({std::move(field)}, std::vector<Value>{std::move(rawValue)},
                                       ComparisionOperator::And) {}
  explicit HideWhen(std::vector<std::string> fields)
      : ConditionalVisibilityAttribute(std::move(fields), std::nullopt, ComparisionOperator::And) {}
  HideWhen(ComparisionOperator comparisonOperator, std::vector<std::string> fields)
      : ConditionalVisibilityAttribute(std::move(fields), std::nullopt, comparisonOperator) {}
  // Lists of values always combine with And.
  HideWhen(std::vector<std::string> fields, std::vector<Value> rawValues)
      : ConditionalVisibilityAttribute(std::move(fields), std::move(rawValues), ComparisionOperator::And) {}

  bool shouldShow() const override { return false; }
};

// Names, for the editor, the metadata type that the annotated class provides.
class OrvexMetadataProviderAttribute {
 public:
  explicit OrvexMetadataProviderAttribute(Engine::TypeId type) : type_(type) {}
  virtual ~OrvexMetadataProviderAttribute() = default;
  Engine::TypeId type() const noexcept { return type_; }

 private:
  Engine::TypeId type_;
};

}  // namespace Orvex::Core
