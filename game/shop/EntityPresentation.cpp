#include "game/shop/EntityPresentation.h"

#include <limits>

#include "framework/content/entities/EntityReference.h"

namespace VNT::Shop {

using Orvex::Content::VNTEntityType;

std::int32_t VNTEntityReferenceSorter::GetSortOrder(std::int64_t typeId) const {
  switch (static_cast<VNTEntityType>(static_cast<std::int32_t>(typeId))) {
    case VNTEntityType::Pack:
      return 1;
    case VNTEntityType::Player:
      return 2;
    case VNTEntityType::CoinStack:
    case VNTEntityType::TierPointStack:
    case VNTEntityType::Item:
    case VNTEntityType::Currency:
      return 3;
    default:
      return std::numeric_limits<std::int32_t>::max();
  }
}

bool VNTEntityReferenceTypeValidator::Exists(std::int64_t typeId) const {
  const auto id = static_cast<std::int32_t>(typeId);
  return (id >= 0 && id <= 12) || (id >= 15 && id <= 18);
}

void VNTEntitiesPresentationDependencyRegistrator::Register(Orvex::Core::DependencyContainer& registrator) {
  registrator.Register<Orvex::Content::IEntityReferenceSorter, VNTEntityReferenceSorter>(Orvex::Core::DependencyScope::Singleton);
  registrator.Register<Orvex::Content::IEntityReferenceTypeValidator, VNTEntityReferenceTypeValidator>(
      Orvex::Core::DependencyScope::Singleton);
}

}  // namespace VNT::Shop
