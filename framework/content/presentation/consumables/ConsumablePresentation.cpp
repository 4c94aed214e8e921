/*
 * Loads consumable definitions from asset fields and maps content and owned consumables to view
 * models. Both mappers copy the plain fields and attach a definition found by content id, and
 * their MapMany methods pass each input through MapSingle.
 */
#include "framework/content/presentation/consumables/ConsumablePresentation.h"

#include "framework/content/presentation/core/DefinitionFields.h"

namespace Orvex::Content {

void ConsumableDefinition::Deserialize(const Engine::AssetReader& fields) {
  id = fields.GetLong("id");
  nameLocalizedString = ReadLocalizedString(fields, "nameLocalizedString");
  sprite = ReadSprite(fields, "sprite");
  metaData = ReadMetadata(fields, "metaData");
}

ConsumableViewModelPtr ConsumableViewModelMapper::MapSingle(const ConsumablePtr& input) {
  if (!input) return nullptr;
  auto viewModel = std::make_shared<ConsumableViewModel>();
  viewModel->id = input->id;
  viewModel->type = input->type;
  viewModel->value = input->value;
  viewModel->tags = input->tags;
  // Without a definition collection the definition stays null, which the name and sprite bindings
  // accept by leaving their component alone.
  viewModel->definition = _definitions ? _definitions->GetByIdOrFallback(input->id) : nullptr;
  return viewModel;
}

std::vector<ConsumableViewModelPtr> ConsumableViewModelMapper::MapMany(const std::vector<ConsumablePtr>& inputs) {
  std::vector<ConsumableViewModelPtr> out;
  out.reserve(inputs.size());
  // A null input becomes a null entry, so output and input match in length and order: {a, null, b}
  // gives three entries with null in the middle.
  for (const auto& input : inputs) out.push_back(MapSingle(input));
  return out;
}

UserConsumableViewModelPtr UserConsumableViewModelMapper::MapSingle(const UserConsumablePtr& input) {
  if (!input) return nullptr;
  auto viewModel = std::make_shared<UserConsumableViewModel>();
  viewModel->id = input->id;
  viewModel->baseId = input->baseId;
  viewModel->type = input->type;
  viewModel->value = input->value;
  // An owned consumable with id 900 and baseId 7 takes definition 7; its own id plays no part in
  // the lookup.
  viewModel->definition = _definitions ? _definitions->GetByIdOrFallback(input->baseId) : nullptr;
  return viewModel;
}

std::vector<UserConsumableViewModelPtr> UserConsumableViewModelMapper::MapMany(const std::vector<UserConsumablePtr>& inputs) {
  std::vector<UserConsumableViewModelPtr> out;
  out.reserve(inputs.size());
  for (const auto& input : inputs) out.push_back(MapSingle(input));
  return out;
}

}  // namespace Orvex::Content
