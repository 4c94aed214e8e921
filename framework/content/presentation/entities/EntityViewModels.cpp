/*
 * Compares and prints the entity view models. Equality and printing both walk the chain from owned
 * reference to reference to behaviour. Equality follows the pointers by value, so two separately
 * built chains can be equal, while printing leaves a missing link blank.
 */
#include "framework/content/presentation/entities/EntityViewModels.h"

#include <string>

namespace Orvex::Content {

namespace {
template <class T>
bool PointeeEquals(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
  // Reached with at least one side null, so the pointers match only if both are null: a missing
  // behaviour differs from a present one, even one with default values.
  if (!a || !b) return a == b;
  return *a == *b;
}
}  // namespace

const std::shared_ptr<const BehaviourViewModel>& BehaviourViewModel::none() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const auto instance = std::make_shared<const BehaviourViewModel>();
  return instance;
}

std::string BehaviourViewModel::ToString() const {
  // A set property array prints only a marker, even when it has no items.
  return "BehaviourViewModel { id = " + std::to_string(id) + ", name = " + name +
         ", properties = " + (properties ? "PropertyViewModel[]" : "") + " }";
}

bool EntityReferenceViewModel::operator==(const EntityReferenceViewModel& other) const {
  return id == other.id && typeId == other.typeId && name == other.name && PointeeEquals(behaviour, other.behaviour) &&
         amount == other.amount;
}

std::string EntityReferenceViewModel::ToString() const {
  return "EntityReferenceViewModel { id = " + std::to_string(id) + ", typeId = " + std::to_string(typeId) +
         ", name = " + name + ", behaviour = " + (behaviour ? behaviour->ToString() : "") +
         ", amount = " + std::to_string(amount) + " }";
}

bool UserEntityReferenceViewModel::operator==(const UserEntityReferenceViewModel& other) const {
  return id == other.id && PointeeEquals(entity, other.entity);
}

std::string UserEntityReferenceViewModel::ToString() const {
  return "UserEntityReferenceViewModel { id = " + std::to_string(id) + ", entity = " + (entity ? entity->ToString() : "") +
         " }";
}

}  // namespace Orvex::Content
