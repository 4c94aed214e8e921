/*
 * Hooks the collection book into the start-up by supplying its preload work, its config asset
 * types and its screen. Each override only registers types or handlers; the loading and mapping
 * are done later by the classes named here.
 */
#include "game/progression/collection-book/bootstrap/ScrapbookModule.h"

#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "game/progression/collection-book/logic/ScrapbookActions.h"
#include "game/progression/collection-book/presentation/ScrapbookScreen.h"
#include "game/progression/collection-book/presentation/ScrapbookTemplates.h"
#include "game/progression/collection-book/presentation/ScrapbookViewModels.h"
#include "game/progression/collection-book/presentation/UserScrapbookCollectionMapHandler.h"
#include "startup/modules/PreloadContributions.h"

namespace VNT::Progression {

void ScrapbookModule::ContributePreloads(Startup::PreloadContributions& preloads) {
  preloads.contentMembers.Add(Startup::ContentPreloadMember::BaseCollectibleGroupGetAll,
                              Startup::Member<IBaseCollectibleGroupGetAllAction>());
  // Goes into the handler list under its own slot, apart from the group get-all action, which is a
  // member.
  preloads.contentHandlers.Add(Startup::ContentPreloadHandler::UserScrapbook, Startup::Handler<UserScrapbookCollectionMapHandler>());
}

void ScrapbookModule::RegisterAssetTypes() {
  // The collection and the single group are separate asset types, so each needs its own
  // registration.
  Orvex::Core::ConfigAssetRegistry::RegisterType<ScrapbookGroupDefinition>();
  Orvex::Core::ConfigAssetRegistry::RegisterType<ScrapbookGroupCollectionDefinition>();
}

void ScrapbookModule::RegisterTemplates() {
  // The book screen's routed view type, its templates and its link.
  Orvex::Presentation::ViewTypeRegistry::Register<ScrapbookView, IScrapbookView>();
  RegisterScrapbookTemplates();
}

}  // namespace VNT::Progression
