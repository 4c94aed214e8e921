// The content preload group's handlers of the framework and start-up, second part. Each Handler<> builds
// its map handler through the handler's constructor; with the presentation headers (and the
// actions' headers under them) that is heavy to compile, so the handlers are spread over two units.
#include "shell/bootstrap/VNTRegistratorsParts.h"
#include "framework/content/coinstacks/presentation/CoinStackPresentation.h"
#include "game/content/presentation/Events.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/content/settings/SettingViewModelCollectionMapHandler.h"
#include "framework/economy/presentation/BalanceViewModels.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "startup/modules/PreloadContributions.h"

namespace VNT::Shell::internal {

namespace Content = Orvex::Content;
namespace Economy = Orvex::Economy;

void ContributeOwnContentHandlersRest(Startup::PreloadContributions& preloads) {
  using Startup::ContentPreloadHandler;
  using Startup::Handler;
  preloads.contentHandlers.Add(ContentPreloadHandler::ProductViewModels, Handler<Economy::ProductViewModelCollectionMapHandler>())
      .Add(ContentPreloadHandler::RewardViewModels, Handler<Content::RewardViewModelCollectionMapHandler>())
      .Add(ContentPreloadHandler::SettingViewModels, Handler<Content::SettingViewModelCollectionMapHandler>())
      .Add(ContentPreloadHandler::EventViewModels, Handler<Content::EventViewModelCollectionMapHandler>())
      .Add(ContentPreloadHandler::CoinStackViewModels, Handler<Content::CoinStackViewModelCollectionMapHandler>())
      .Add(ContentPreloadHandler::UserBalances, Handler<Economy::UserBalanceMapAction>());
}

}  // namespace VNT::Shell::internal
