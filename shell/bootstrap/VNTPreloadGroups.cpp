/*
 * Builds the shared content, user and franchise preload groups. Entries from the framework,
 * start-up and the modules are first gathered in one PreloadContributions; each group is then
 * created from its members, and the content and user groups get their handlers appended
 * afterwards. Groups that modules own come last.
 */
#include "shell/bootstrap/VNTRegistrators.h"

#include "shell/bootstrap/VNTRegistratorsParts.h"
#include "startup/account/logic/AccountGroups.h"
#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/content/core/ContentPreloadGroupAction.h"
#include "startup/modules/GameModule.h"
#include "startup/modules/PreloadContributions.h"

namespace VNT::Shell::internal {

namespace Actions = Orvex::Actions;
namespace Content = Orvex::Content;

namespace {

template <class TGroup, class TInterface>
void AppendHandlers(const std::vector<Startup::GroupHandler>& handlers) {
  // The group is registered under its interface, but the handler list belongs to the concrete
  // class, hence the cast. The group must already be created, and the container must keep handing
  // out this same instance, or the appended handlers would be lost.
  auto group = std::dynamic_pointer_cast<TGroup>(Get<TInterface>());
  if (!group) throw Engine::InvalidCastException("The preload group is not a " + Engine::TypeName<TGroup>() + ".");
  for (const auto& handler : handlers) group->handlers.push_back(handler);
}

}  // namespace

void RegisterPreloadGroups(Actions::IOrvexScriptableActionHandlerRegistrator* self) {
  const auto modules = Modules();
  Startup::PreloadContributions preloads;
  ContributeOwnContentMembers(preloads);
  ContributeOwnContentHandlers(preloads);
  ContributeOwnContentHandlersRest(preloads);
  ContributeOwnUserMembers(preloads);
  ContributeOwnUserHandlers(preloads);
  // Modules must contribute before the first Build() below, or their entries would miss the
  // groups.
  for (const auto& module : modules) module->ContributePreloads(preloads);

  // Each shared group: its members in slot order (they start together), then its handlers in slot order.
  Actions::CreateActionGroup<Content::IContentPreloadGroup, Content::ContentPreloadGroupAction>(self, preloads.contentMembers.Build());
  AppendHandlers<Content::ContentPreloadGroupAction, Content::IContentPreloadGroup>(preloads.contentHandlers.Build());
  Actions::CreateActionGroup<Account::IUserPreloadGroup, Account::UserPreloadGroupAction>(self, preloads.userMembers.Build());
  AppendHandlers<Account::UserPreloadGroupAction, Account::IUserPreloadGroup>(preloads.userHandlers.Build());
  Actions::CreateActionGroup<Account::IFranchisePreloadGroup, Account::FranchisePreloadGroupAction, std::int64_t>(
      self, preloads.franchiseMembers.Build());

  for (const auto& module : modules) module->RegisterPreloadGroups(self);
}

}  // namespace VNT::Shell::internal
