#pragma once
// The map-handler family: a handler of the content preload group that refills one kind's keyed
// view-model collection from the kind's get-all action.
//
//   1. Clear() the collection;
//   2. await the get-all action's ProcessAsync() (its validators, segmentation and handlers apply);
//   3. on a worker thread, for each record in list order, Add(identifier, mapper.MapSingle(record))
//      (a second record under an identifier already present is dropped; null records are passed
//      over);
//   4. back on the main thread.
// A get-all result that is none leaves the collection empty. A mapping that fails ends the walk
// (the collection stays partly filled) and its failure reaches the group on the main thread. The
// worker step touches only the mapper and the collection, which nothing else reads while the group
// runs.
//
// A kind's handler derives from this and names the identifier (the content id, or for settings
// the name):
//
//   class CoinStackViewModelCollectionMapHandler
//       : public ViewModelCollectionMapHandler<std::int64_t, CoinStack, CoinStackViewModel> { ... };
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/async/MainThread.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/content/core/ContentList.h"
#include "framework/content/core/IContentViewModelMapper.h"
#include "framework/content/core/IViewModelCollection.h"

namespace Orvex::Content {

template <class TIdentifier, class TRecord, class TViewModel>
class ViewModelCollectionMapHandler : public Actions::IScriptableActionHandler<> {
 public:
  using Collection = IViewModelCollection<TIdentifier, TViewModel>;
  using GetAllAction = Actions::IScriptableActionOutput<ContentList<TRecord>>;
  using Mapper = IContentViewModelMapper<TRecord, TViewModel>;
  using IdentifierOf = TIdentifier (*)(const TRecord&);

  ViewModelCollectionMapHandler(std::shared_ptr<Collection> collection, std::shared_ptr<GetAllAction> getAllAction,
                                std::shared_ptr<Mapper> mapper, IdentifierOf identifierOf)
      : _collection(std::move(collection)),
        _getAllAction(std::move(getAllAction)),
        _mapper(std::move(mapper)),
        _identifierOf(identifierOf) {}

  Engine::Task<void> HandleAsync() override { return Refill(_collection, _getAllAction, _mapper, _identifierOf); }

 protected:
  std::shared_ptr<Collection> _collection;
  std::shared_ptr<GetAllAction> _getAllAction;
  std::shared_ptr<Mapper> _mapper;
  IdentifierOf _identifierOf;

 private:
  // Everything by value: the run does not depend on the handler outliving its waits.
  static Engine::Task<void> Refill(std::shared_ptr<Collection> collection, std::shared_ptr<GetAllAction> getAllAction,
                                   std::shared_ptr<Mapper> mapper, IdentifierOf identifierOf) {
    collection->Clear();
    ContentList<TRecord> records = co_await getAllAction->ProcessAsync();
    if (!records) co_return;
    co_await Engine::SwitchToWorker();
    std::exception_ptr failure;
    try {
      for (const auto& record : *records)
        if (record) collection->Add(identifierOf(*record), mapper->MapSingle(record));
    } catch (...) {
      failure = std::current_exception();
    }
    co_await Engine::SwitchToMain();
    if (failure) std::rethrow_exception(failure);
  }
};

}  // namespace Orvex::Content
