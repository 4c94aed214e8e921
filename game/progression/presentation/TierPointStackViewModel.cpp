/*
 * Turns tier-point stacks from the content data source into view models and fills a shared keyed
 * collection with them. The map handler awaits the cached list, moves to a worker to map and add
 * each stack, then returns to the main thread before finishing or reporting an error.
 */
#include "game/progression/presentation/TierPointStackViewModel.h"

#include <exception>
#include <string>

#include "engine/async/MainThread.h"
#include "engine/content/AssetReader.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/ui/components/UITextView.h"

namespace VNT::Progression {

void TierPointStackDefinition::Deserialize(const Engine::AssetReader& fields) { id = fields.GetLong("id"); }

TierPointStackViewModelPtr TierPointStackViewModelMapper::MapSingle(const std::shared_ptr<Orvex::Content::BaseTierPointStack>& stack) {
  if (!stack) return nullptr;
  auto model = std::make_shared<TierPointStackViewModel>();
  model->id = stack->id;
  model->stackSize = stack->points;
  return model;
}

// The result lines up index for index with the input: a null stack gives a null entry, so callers
// must check each one.
std::vector<TierPointStackViewModelPtr> TierPointStackViewModelMapper::MapMany(
    const std::vector<std::shared_ptr<Orvex::Content::BaseTierPointStack>>& stacks) {
  std::vector<TierPointStackViewModelPtr> models;
  models.reserve(stacks.size());
  for (const auto& stack : stacks) models.push_back(MapSingle(stack));
  return models;
}

// Refill is static and takes its pointers by value, so its coroutine frame keeps all three alive
// even if this handler is destroyed during an await.
Engine::Task<void> TierPointStackViewModelCollectionMapHandler::HandleAsync() { return Refill(_collection, _dataSource, _mapper); }

Engine::Task<void> TierPointStackViewModelCollectionMapHandler::Refill(
    std::shared_ptr<ITierPointStackViewModelCollection> collection, std::shared_ptr<Orvex::Content::IBaseTierPointStackDataSource> dataSource,
    std::shared_ptr<ITierPointStackViewModelMapper> mapper) {
  collection->Clear();
  const Orvex::Content::BaseTierPointStackList read = co_await dataSource->GetAllAsync();
  // A copy: the cached list is not walked on the worker.
  const std::vector<std::shared_ptr<Orvex::Content::BaseTierPointStack>> stacks =
      read ? *read : std::vector<std::shared_ptr<Orvex::Content::BaseTierPointStack>>();
  co_await Engine::SwitchToWorker();
  // C++ forbids co_await inside a catch block, so the exception is held here and rethrown after
  // the switch back to main. Stacks added before the failure stay in the collection.
  std::exception_ptr failure;
  try {
    for (const auto& stack : stacks)
      if (stack) collection->Add(stack->id, mapper->MapSingle(stack));
  } catch (...) {
    failure = std::current_exception();
  }
  co_await Engine::SwitchToMain();
  if (failure) std::rethrow_exception(failure);
}

void TierPointStackAmountTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<TierPointStackViewModel> model) {
  if (text && model) text->SetText(std::to_string(model->stackSize));
}

void RegisterTierPointStackAssetTypes() {
  Orvex::Core::ConfigAssetRegistry::RegisterType<TierPointStackDefinition>();
  Orvex::Core::ConfigAssetRegistry::RegisterType<TierPointStackDefinitionCollection>();
}

}  // namespace VNT::Progression
