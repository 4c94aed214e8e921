// The user preload group's handlers of the framework and start-up.
#include "shell/bootstrap/VNTRegistratorsParts.h"
#include "startup/handlers/UserCountryCodeActionHandler.h"
#include "framework/economy/presentation/UserProductPurchases.h"
#include "startup/modules/PreloadContributions.h"

namespace VNT::Shell::internal {

namespace Economy = Orvex::Economy;

void ContributeOwnUserHandlers(Startup::PreloadContributions& preloads) {
  using Startup::Handler;
  using Startup::UserPreloadHandler;
  // The tier session's map action (the content presentation's) joins first when it is built.
  preloads.userHandlers.Add(UserPreloadHandler::CountryCode, Handler<Startup::UserCountryCodeActionHandler>())
      .Add(UserPreloadHandler::UserProductPurchases, Handler<Economy::UserProductPurchasesMapAction>());
}

}  // namespace VNT::Shell::internal
