/*
 * Loads collectible definitions from asset fields and maps content and owned collectibles to the
 * view models screens bind to. A content collectible is joined to its definition by id; an owned
 * one is joined to an already mapped content view model by `baseId`. The lookups by type scan the
 * whole collection and return an empty list when nothing matches.
 */
#include "framework/content/presentation/collectibles/CollectiblePresentation.h"

#include "framework/content/presentation/core/DefinitionFields.h"

namespace Orvex::Content {

void CollectibleDefinition::Deserialize(const Engine::AssetReader& fields) {
  // The definition collection is keyed by this id, and the mapper looks it up with the content
  // collectible's id, so the two must agree.
  id = fields.GetLong("id");
  type = fields.GetInt("type");
  nameLocalizedString = ReadLocalizedString(fields, "nameLocalizedString");
  sprite = ReadSprite(fields, "sprite");
  metaData = ReadMetadata(fields, "metaData");
}

std::vector<CollectibleDefinitionPtr> CollectibleDefinitionCollection::GetByType(std::int32_t type) {
  std::vector<CollectibleDefinitionPtr> out;
  for (const auto& definition : definitions())
    if (definition && definition->type == type) out.push_back(definition);
  return out;
}

bool UserCollectibleViewModel::operator==(const UserCollectibleViewModel& other) const {
  if (id != other.id) return false;
  // With either side missing, the pointers are compared: two missing contents are equal, one
  // missing is not. This also keeps the next line from dereferencing null.
  if (!content || !other.content) return content == other.content;
  return *content == *other.content;
}

std::vector<CollectibleViewModelPtr> CollectibleViewModelCollection::GetByType(std::int32_t type) const {
  std::vector<CollectibleViewModelPtr> out;
  for (const auto& viewModel : _items)
    if (viewModel && viewModel->type == type) out.push_back(viewModel);
  return out;
}

CollectibleViewModelPtr CollectibleViewModelMapper::MapSingle(const CollectiblePtr& input) {
  if (!input) return nullptr;
  auto viewModel = std::make_shared<CollectibleViewModel>();
  viewModel->id = input->id;
  viewModel->type = input->type;
  viewModel->tags = input->tags;
  viewModel->definition = _definitions ? _definitions->GetByIdOrFallback(input->id) : nullptr;
  return viewModel;
}

std::vector<CollectibleViewModelPtr> CollectibleViewModelMapper::MapMany(const std::vector<CollectiblePtr>& inputs) {
  std::vector<CollectibleViewModelPtr> out;
  out.reserve(inputs.size());
  // A null input adds a null entry, so results keep the positions and count of the inputs.
  for (const auto& input : inputs) out.push_back(MapSingle(input));
  return out;
}

UserCollectibleViewModelPtr UserCollectibleViewModelMapper::MapSingle(const UserCollectiblePtr& collectible) {
  if (!collectible) return nullptr;
  auto viewModel = std::make_shared<UserCollectibleViewModel>();
  viewModel->id = collectible->id;
  // An owned collectible with id 501 and `baseId` 7 keeps 501 as its id and gets the entry for 7
  // as content. The lookup happens only here, so one mapped before the collection is filled stays
  // without content.
  viewModel->content = _collection ? _collection->GetByIdentifier(collectible->baseId) : nullptr;
  return viewModel;
}

std::vector<UserCollectibleViewModelPtr> UserCollectibleViewModelMapper::MapMany(
    const std::vector<UserCollectiblePtr>& collectibles) {
  std::vector<UserCollectibleViewModelPtr> out;
  out.reserve(collectibles.size());
  for (const auto& collectible : collectibles) out.push_back(MapSingle(collectible));
  return out;
}

}  // namespace Orvex::Content
