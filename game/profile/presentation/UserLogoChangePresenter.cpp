/*
 * Loads the owned logos into a sectioned picker and activates the chosen one. The id that grouping
 * stores in an entry is the one activation later expects, so the two halves depend on each other.
 * Both requests run through ExecuteAsync with a success and a failure callback.
 */
#include "game/profile/presentation/UserLogoChangePresenter.h"

#include <algorithm>

#include "framework/content/core/TagStringExtensions.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"

namespace VNT::Profile {

using Orvex::Content::CollectibleViewModelPtr;
using Orvex::Content::UserCollectibleList;

LogoGroups UserLogoChangePresenter::GroupOwnedLogos(const std::vector<CollectibleViewModelPtr>& logos,
                                                    const UserCollectibleList& owned) {
  // A vector searched by name, not a map, so that sections keep the order of first appearance.
  // Logos tagged B, untagged, B give B with two entries, then Free with one.
  LogoGroups groups;
  for (const auto& logo : logos) {
    if (!logo) continue;
    Orvex::Content::UserCollectiblePtr match;
    // A null owned list matches nothing, so the result is empty.
    if (owned)
      for (const auto& entry : *owned)
        if (entry && entry->baseId == logo->id) {
          match = entry;
          break;
        }
    if (!match) continue;  // only owned logos reach the picker
    const auto tags = Orvex::Content::TagStringExtensions::GetTags(logo->tags);
    const auto tag = tags.find(kGroupTag);
    const std::string section = tag != tags.end() ? tag->second : kFreeSection;
    auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == section; });
    if (group == groups.end()) group = groups.insert(groups.end(), {section, {}});
    // Stores the owned entry's id, not logo->id, because activation sends it as collectibleId.
    group->second.push_back(LogoEntry{logo, true, match->id});
  }
  return groups;
}

Engine::Task<void> UserLogoChangePresenter::LoadDataAsync() {
  // The callbacks capture a raw this, so the coroutine frame holds the presenter until the request
  // ends.
  auto keepAlive = Self();
  co_await ExecuteAsync(
      userCollectibleGetAllAllAction->ProcessAsync(static_cast<std::int32_t>(Orvex::Content::VNTCollectibleType::Logo)),
      [this](const UserCollectibleList& owned) {
        // The view is fetched after the answer arrives, as it may have been unbound during the
        // wait.
        auto view = _view();
        if (!view) return;
        auto logos = collectibleViewModelCollection->GetByType(static_cast<std::int32_t>(Orvex::Content::VNTCollectibleType::Logo));
        view->DidLoadData(user->current(), franchise->current(), GroupOwnedLogos(logos, owned));
      },
      [this](std::exception_ptr) {
        if (auto view = _view()) view->DidFailToLoadData();
      });
}

Engine::Task<void> UserLogoChangePresenter::ActivateConsumableAsync(std::int64_t styleId) {
  auto keepAlive = Self();
  Orvex::Content::UserActiveCollectibleSetByIdInput input;
  input.ownerId = franchise->current() ? franchise->current()->id : 0;
  input.collectibleId = styleId;
  co_await ExecuteAsync(
      activeCollectibleSetByIdAction->ProcessAsync(input),
      [this](const Orvex::Content::UserActiveCollectiblePtr&) {
        // This path uses no view, so the token is checked instead; otherwise a late answer would
        // still publish the removal.
        if (_cancellationToken.IsCancellationRequested()) return;
        Orvex::Presentation::RoutingRequestMessage message;
        message.builder = [](Orvex::Presentation::IRouter& router) { router.Remove<IUserLogoChangeView>(true); };
        _messageBus->Publish(message);
      },
      [this](std::exception_ptr) {
        if (auto view = _view()) view->DidFailToLoadData();
      });
}

}  // namespace VNT::Profile
