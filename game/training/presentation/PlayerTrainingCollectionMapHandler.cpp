#include "game/training/presentation/PlayerTrainingCollectionMapHandler.h"

#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

#include "engine/async/MainThread.h"

namespace VNT::Training {

namespace {

// Everything by value: a run does not depend on the handler outliving its waits. Only the view
// models are built on the worker; the collection is filled back on the main thread, where the
// tiles and a restart's content group read it, so no reader meets it half filled.
Engine::Task<void> Refill(std::shared_ptr<IPlayerTrainingViewModelCollection> collection, std::shared_ptr<IPlayerTrainingViewModelMapper> mapper,
                          std::shared_ptr<Orvex::Content::IBasePlayerTrainingGetAllAction> trainings) {
  collection->Clear();
  const Orvex::Content::BasePlayerTrainingList types = co_await trainings->ProcessAsync();
  co_await Engine::SwitchToWorker();
  std::exception_ptr failure;
  PlayerTrainingViewModelPtr fallback;
  std::vector<std::pair<std::int64_t, PlayerTrainingViewModelPtr>> models;
  try {
    fallback = mapper->MapSingle(std::make_shared<Orvex::Content::BasePlayerTraining>());
    if (types)
      for (const auto& type : *types)
        if (type) models.emplace_back(type->id, mapper->MapSingle(type));
  } catch (...) {
    failure = std::current_exception();
  }
  co_await Engine::SwitchToMain();
  if (failure) std::rethrow_exception(failure);
  collection->SetFallback(std::move(fallback));
  for (auto& [id, model] : models) collection->Add(id, std::move(model));
}

}  // namespace

Engine::Task<void> PlayerTrainingCollectionMapHandler::HandleAsync() { return Refill(_collection, _mapper, _trainings); }

}  // namespace VNT::Training
