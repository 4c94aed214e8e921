#pragma once
// What screens bind of granted or contained entities: behaviours, entity references and owned
// entity references as view models.
//
// Equality is by value over every member in declaration order; `properties` compares by identity
// (the very same array) and `behaviour` / `entity` compare the view models they point at. `amount`
// takes part: two references that differ only in amount differ. Copies are shallow.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/presentation/binding/IBindable.h"

namespace Orvex::Content {

struct BehaviourViewModel : Presentation::IBindable {
  struct PropertyViewModel {
    std::int64_t id = 0;
    std::string name;
    std::string value;
    bool operator==(const PropertyViewModel& other) const = default;
  };
  using PropertyList = std::shared_ptr<std::vector<PropertyViewModel>>;

  std::int64_t id = 0;
  std::string name;
  PropertyList properties;

  // The shared behaviour view model with id 0, empty name and no properties.
  static const std::shared_ptr<const BehaviourViewModel>& none();

  bool operator==(const BehaviourViewModel& other) const {
    return id == other.id && name == other.name && properties == other.properties;
  }
  std::string ToString() const;
};
using BehaviourViewModelPtr = std::shared_ptr<BehaviourViewModel>;

struct EntityReferenceViewModel : Presentation::IBindable {
  std::int64_t id = 0;
  std::int32_t typeId = 0;
  std::string name;
  BehaviourViewModelPtr behaviour;  // none: the reference has no behaviour
  std::int64_t amount = 1;          // written by grouping rows

  bool operator==(const EntityReferenceViewModel& other) const;
  // "EntityReferenceViewModel { id = 21, typeId = 2, name = Coins, behaviour = , amount = 1 }"
  std::string ToString() const;
};
using EntityReferenceViewModelPtr = std::shared_ptr<EntityReferenceViewModel>;
// A mapped list; none where the input was none.
using EntityReferenceViewModelList = std::shared_ptr<std::vector<EntityReferenceViewModelPtr>>;

struct UserEntityReferenceViewModel : Presentation::IBindable {
  std::int64_t id = 0;  // the owned instance
  EntityReferenceViewModelPtr entity;

  bool operator==(const UserEntityReferenceViewModel& other) const;
  std::string ToString() const;
};
using UserEntityReferenceViewModelPtr = std::shared_ptr<UserEntityReferenceViewModel>;
using UserEntityReferenceViewModelList = std::shared_ptr<std::vector<UserEntityReferenceViewModelPtr>>;

}  // namespace Orvex::Content
