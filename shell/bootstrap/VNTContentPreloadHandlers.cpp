// The content preload group's handlers of the framework and start-up, first part. Each Handler<> builds
// its map handler through the handler's constructor; with the presentation headers (and the
// actions' headers under them) that is heavy to compile, so the handlers are spread over two units.
#include "shell/bootstrap/VNTRegistratorsParts.h"
#include "framework/content/presentation/collectibles/CollectiblePresentation.h"
#include "framework/content/presentation/consumables/ConsumablePresentation.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "framework/content/presentation/packs/PackPresentation.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "startup/modules/PreloadContributions.h"

namespace VNT::Shell::internal {

namespace Content = Orvex::Content;
namespace Economy = Orvex::Economy;

void ContributeOwnContentHandlers(Startup::PreloadContributions& preloads) {
  using Startup::ContentPreloadHandler;
  using Startup::Handler;
  preloads.contentHandlers.Add(ContentPreloadHandler::CurrencyViewModels, Handler<Economy::CurrencyViewModelCollectionMapHandler>())
      .Add(ContentPreloadHandler::CollectibleViewModels, Handler<Content::CollectibleViewModelCollectionMapHandler>())
      .Add(ContentPreloadHandler::ConsumableViewModels, Handler<Content::ConsumableViewModelCollectionMapHandler>())
      .Add(ContentPreloadHandler::BehaviourViewModels, Handler<Content::BehaviourViewModelCollectionMapHandler>())
      .Add(ContentPreloadHandler::PackViewModels, Handler<Content::PackViewModelCollectionMapHandler>());
}

}  // namespace VNT::Shell::internal
