/*
 * Turns pack content into what screens bind, and reads the pack definitions from asset fields.
 * Packs are mapped first, with their odds and definition; owned packs then find their content by
 * base id in the collection of mapped packs, so that collection has to be filled before they are
 * mapped.
 */
#include "framework/content/presentation/packs/PackPresentation.h"

#include "framework/content/presentation/core/DefinitionFields.h"

namespace Orvex::Content {

void PackDefinition::Deserialize(const Engine::AssetReader& fields) {
  id = fields.GetLong("id");
  background = ReadSprite(fields, "background");
  logo = ReadSprite(fields, "logo");
  localizedName = ReadLocalizedString(fields, "localizedName");
  metaData = ReadMetadata(fields, "metaData");
}

std::optional<PackViewModel::OddsViewModel> PackViewModel::GetOddsForProperty(std::int64_t propertyId) const {
  // A linear scan in content order, so the first duplicate wins: with property ids 3, 5, 5, asking
  // for 5 returns the second entry. The result is a copy whose maps are still shared.
  for (const auto& entry : odds)
    if (entry.propertyId == propertyId) return entry;
  return std::nullopt;
}

PackViewModelPtr PackViewModelMapper::MapSingle(const PackPtr& pack) {
  if (!pack) return nullptr;
  auto viewModel = std::make_shared<PackViewModel>();
  viewModel->id = pack->id;
  viewModel->type = pack->type;
  viewModel->tags = pack->tags;
  viewModel->odds.reserve(pack->odds.size());
  for (const auto& entry : pack->odds) {
    PackViewModel::OddsViewModel odds;
    odds.propertyId = entry.propertyId;
    // Aliasing pointers: the content's own maps, kept alive with their pack.
    odds.probabilities = std::shared_ptr<const std::map<std::int64_t, double>>(pack, &entry.probabilities);
    // The pointer counts as an owner of the pack but addresses a map inside one of its odds
    // entries. The pack's odds must therefore not be replaced or resized while a view model uses
    // them, since that could move or drop the map.
    odds.contents = std::shared_ptr<const std::map<std::int64_t, std::int32_t>>(pack, &entry.contents);
    viewModel->odds.push_back(std::move(odds));
  }
  viewModel->definition = _definitions ? _definitions->GetByIdOrFallback(pack->id) : nullptr;
  return viewModel;
}

std::vector<PackViewModelPtr> PackViewModelMapper::MapMany(const std::vector<PackPtr>& packs) {
  std::vector<PackViewModelPtr> out;
  out.reserve(packs.size());
  // A null pack yields a null element, so the output keeps the input's size and positions.
  for (const auto& pack : packs) out.push_back(MapSingle(pack));
  return out;
}

UserPackViewModelPtr UserPackViewModelMapper::MapSingle(const UserPackPtr& userPack) {
  if (!userPack) return nullptr;
  auto viewModel = std::make_shared<UserPackViewModel>();
  viewModel->id = userPack->id;
  // Looked up once, at mapping time; refilling the collection later does not change this pointer.
  viewModel->content = _collection ? _collection->GetByIdentifier(userPack->baseId) : nullptr;
  return viewModel;
}

std::vector<UserPackViewModelPtr> UserPackViewModelMapper::MapMany(const std::vector<UserPackPtr>& userPacks) {
  std::vector<UserPackViewModelPtr> out;
  out.reserve(userPacks.size());
  for (const auto& userPack : userPacks) out.push_back(MapSingle(userPack));
  return out;
}

}  // namespace Orvex::Content
