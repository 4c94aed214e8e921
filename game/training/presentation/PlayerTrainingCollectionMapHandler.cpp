#include "game/training/presentation/PlayerTrainingCollectionMapHandler.h"

#include <exception>

#include "engine/async/MainThread.h"

namespace VNT::Training {

namespace {

// Everything by value: a run does not depend on the handler outliving its waits.
Engine::Task<void> Refill(std::shared_ptr<IPlayerTrainingViewModelCollection> collection, std::shared_ptr<IPlayerTrainingViewModelMapper> mapper,
                          std::shared_ptr<Orvex::Content::IBasePlayerTrainingGetAllAction> trainings) {
  collection->Clear();
  const Orvex::Content::BasePlayerTrainingList types = co_await trainings->ProcessAsync();
  co_await Engine::SwitchToWorker();
  std::exception_ptr failure;
  try {
    collection->SetFallback(mapper->MapSingle(std::make_shared<Orvex::Content::BasePlayerTraining>()));
    if (types)
      for (const auto& type : *types)
        if (type) collection->Add(type->id, mapper->MapSingle(type));
  } catch (...) {
    failure = std::current_exception();
  }
  co_await Engine::SwitchToMain();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace

Engine::Task<void> PlayerTrainingCollectionMapHandler::HandleAsync() { return Refill(_collection, _mapper, _trainings); }

}  // namespace VNT::Training
