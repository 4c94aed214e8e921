#pragma once
// The content preload group's training-type handler: rebuilds the training-type view-model
// collection from the content's training types, in the order received, with the view model of an
// empty type (every field 0) as its fallback. No types: the collection stays empty, its fallback
// set. Cleared on the main thread; the view models are built on a worker and the collection is
// filled back on the main thread (its readers are all there). A failed mapping leaves it empty.
#include <memory>

#include "framework/actions/ScriptableAction.h"
#include "game/content/GameContentActions.h"
#include "game/training/presentation/PlayerTrainingViewModels.h"

namespace VNT::Training {

class PlayerTrainingCollectionMapHandler final : public Orvex::Actions::IScriptableActionHandler<void> {
 public:
  using Dependencies = Orvex::Core::Deps<IPlayerTrainingViewModelCollection, IPlayerTrainingViewModelMapper, Orvex::Content::IBasePlayerTrainingGetAllAction>;
  PlayerTrainingCollectionMapHandler(std::shared_ptr<IPlayerTrainingViewModelCollection> collection,
                                     std::shared_ptr<IPlayerTrainingViewModelMapper> mapper,
                                     std::shared_ptr<Orvex::Content::IBasePlayerTrainingGetAllAction> trainings)
      : _collection(std::move(collection)), _mapper(std::move(mapper)), _trainings(std::move(trainings)) {}

  Engine::Task<void> HandleAsync() override;

 private:
  std::shared_ptr<IPlayerTrainingViewModelCollection> _collection;
  std::shared_ptr<IPlayerTrainingViewModelMapper> _mapper;
  std::shared_ptr<Orvex::Content::IBasePlayerTrainingGetAllAction> _trainings;
};

}  // namespace VNT::Training
