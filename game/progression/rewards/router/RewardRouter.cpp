/*
 * Turns requests to show granted rewards into coroutines that open one screen at a time and wait
 * for its callback. OnMessage starts HandleRequest or, while _isHandling is set, queues the
 * request; HandleEntityReferencesRouting sorts and groups the references and awaits a handler for
 * each group. A screen gets a callback in its parameters, and calling it completes the task its
 * handler waits on. Exceptions climb through the awaits to HandleRequest or RouteQueued, which log
 * them and still call the callbacks. _isHandling must be cleared before CheckQueue runs, because a
 * queued batch sets it again.
 */
#include "game/progression/rewards/router/RewardRouter.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "engine/base/Exceptions.h"
#include "engine/text/LocalizedString.h"
#include "framework/core/foundation/Log.h"
#include "framework/presentation/navigation/RouteAvailability.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "game/missions/presentation/MissionViewModelCollections.h"
#include "game/packs/experience/presentation/PackExperiencePresenter.h"
#include "game/packs/presentation/DraftPicks.h"
#include "game/packs/presentation/PackOpenSelect.h"
#include "game/packs/presentation/PlayerReveal.h"
#include "game/progression/rewards/RewardMessages.h"
#include "game/shop/presentation/BalanceAnimateMessage.h"
#include "game/shop/presentation/EntityReferenceClaim.h"

namespace VNT::Progression {

namespace {

using Orvex::Content::VNTEntityType;
using Orvex::Core::Value;
using Completion = std::shared_ptr<std::function<void()>>;

// Lower ranks are shown first. Types not listed, packs and players among them, get 0, so an
// unknown typeId such as 99 sorts among the packs and is then passed over by the default case of
// HandleEntityReferences.
int OrderRank(std::int32_t typeId) {
  switch (static_cast<VNTEntityType>(typeId)) {
    case VNTEntityType::Item:
    case VNTEntityType::Consumable:
    case VNTEntityType::Collectible: return 1;
    case VNTEntityType::CoinStack:
    case VNTEntityType::TierPointStack:
    case VNTEntityType::Currency: return 2;
    case VNTEntityType::Missions:
    case VNTEntityType::MissionCollection: return 3;
    default: return 0;
  }
}

// A reference without an entity yields 0. OnMessage drops only null references, so one with a null
// entity can get this far.
std::int32_t TypeOf(const Orvex::Content::UserEntityReferencePtr& reference) {
  return reference && reference->entity ? reference->entity->typeId : 0;
}
// The id of the content, whereas reference->id names the user's own copy: for owned pack 2 of
// content 500 this gives 500.
std::int64_t ContentIdOf(const Orvex::Content::UserEntityReferencePtr& reference) {
  return reference && reference->entity ? reference->entity->id : 0;
}

// "onComplete" as the screens read it: sets the source; a second call changes nothing.
Completion CompleteOnce(Engine::TaskCompletionSource<> source) {
  return std::make_shared<std::function<void()>>([source] { source.TrySetResult(); });
}

void LogFailure(const std::string& what) {
  Orvex::Core::Log::Error(Orvex::Core::LogChannel::UI, "RewardRouter - " + what);
}

// A screen without a route opens nothing and never calls "onComplete": the request fails at once
// (and so ends) instead of waiting for ever.
template <class TView>
void RequireRoute(const Orvex::Presentation::IRouter& router) {
  if (!Orvex::Presentation::CanRouteToViewType(router, Engine::TypeOf<TView>()))
    throw Engine::InvalidOperationException("no route to " + Engine::TypeOf<TView>()->ShortName());
}

}  // namespace

void RewardRouter::Constructor(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Orvex::Presentation::IRouter> router,
                               std::shared_ptr<Orvex::Content::IUserPackGetAllAction> userPackGetAllAction,
                               std::shared_ptr<Orvex::Content::IUserPackViewModelMapper> userPackViewModelMapper,
                               std::shared_ptr<Orvex::Content::IPackViewModelCollection> packViewModelCollection,
                               std::shared_ptr<Missions::IMissionCollectionViewModelCollection> missionCollectionViewModelCollection,
                               std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfigCollection) {
  _messageBus = std::move(messageBus);
  _router = std::move(router);
  _userPackGetAllAction = std::move(userPackGetAllAction);
  _userPackViewModelMapper = std::move(userPackViewModelMapper);
  _packViewModelCollection = std::move(packViewModelCollection);
  _missionCollectionViewModelCollection = std::move(missionCollectionViewModelCollection);
  _remoteConfigCollection = std::move(remoteConfigCollection);
  if (_messageBus) {
    // The router has two ISubscriber bases, so the casts choose which one is subscribed. Without a
    // bus no request arrives by message.
    _messageBus->Subscribe(std::static_pointer_cast<Orvex::Core::ISubscriber<RoutingRewardRequestMessage>>(Self()));
    _messageBus->Subscribe(std::static_pointer_cast<Orvex::Core::ISubscriber<TierChangedMessage>>(Self()));
  }
}

void RewardRouter::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  BaseComponent::CollectInjectionMethods(methods);
  methods.Add(&RewardRouter::Constructor);
}

void RewardRouter::OnMessage(const RoutingRewardRequestMessage& message) {
  References references;
  // Null entries are left out here, so the handlers can use reference->id and references.front()
  // without a check. A null list counts as empty and still leads to a started message, a stopped
  // message and onComplete.
  if (message.entityReferences)
    for (const auto& reference : *message.entityReferences)
      if (reference) references.push_back(reference);
  if (_isHandling) {
    _queue.insert(_queue.end(), references.begin(), references.end());
    if (message.onComplete) _queuedCompletions.push_back(message.onComplete);
    return;
  }
  // Passing Self() puts a shared pointer into the coroutine's frame, so the router lives until the
  // request has ended. Nothing awaits the forgotten task, which is why HandleRequest catches what
  // the routing throws.
  HandleRequest(Self(), std::move(references), message.onComplete, message.context).Forget();
}

void RewardRouter::OnMessage(const TierChangedMessage&) {
  if (_router) _router->GenerateAndProcessOverlaysAsync("tier", true, {}, {}).Forget();
}

Engine::Task<void> RewardRouter::HandleRequest(std::shared_ptr<RewardRouter> self, References references,
                                               std::function<void()> onComplete, Context context) {
  self->_messageBus->Publish(RewardHandlingStartedMessage{});
  std::string failure;
  try {
    co_await self->HandleEntityReferencesRouting(std::move(references), std::move(context));
  } catch (const std::exception& error) {
    failure = error.what();
    // An empty text means success below, so an exception with an empty what() gets a text here;
    // otherwise it would go unlogged.
    if (failure.empty()) failure = "failed";
  } catch (...) {
    failure = "failed";
  }
  // A failed route still ends the request, so the menu resumes and the caller's screen closes.
  if (!failure.empty()) LogFailure("presenting granted items failed: " + failure);
  // On the busy path with nothing queued this is the second stopped message, after the one from
  // CheckQueue. If CheckQueue started a queued batch instead, this one goes out while that batch
  // is being presented.
  self->_messageBus->Publish(RewardHandlingStoppedMessage{});
  if (onComplete) onComplete();
}

// Presents one batch, either a fresh request or the merged queue. Empty batches and lone packs
// leave before _isHandling is set, so they neither hold up later requests nor run CheckQueue.
Engine::Task<void> RewardRouter::HandleEntityReferencesRouting(References references, Context context) {
  if (references.empty()) co_return;
  if (references.size() == 1 && TypeOf(references.front()) == static_cast<std::int32_t>(VNTEntityType::Pack)) {
    co_await OpenSinglePack(std::move(references));
    co_return;
  }
  auto keepAlive = Self();
  _isHandling = true;
  // Stable, so equal ranks keep the request's order. Currency 10, Pack 11, Item 12, Consumable 13,
  // Item 14 becomes 11, 12, 13, 14, 10, and the grouping below then puts Item {12, 14} ahead of
  // Consumable {13}.
  std::stable_sort(references.begin(), references.end(),
                   [](const auto& a, const auto& b) { return OrderRank(TypeOf(a)) < OrderRank(TypeOf(b)); });
  // A searched vector keeps the groups in order of first appearance; a map keyed by type would
  // reorder them by type id and undo the ranking.
  std::vector<std::pair<std::int32_t, References>> groups;
  for (const auto& reference : references) {
    const std::int32_t type = TypeOf(reference);
    auto group = std::find_if(groups.begin(), groups.end(), [type](const auto& g) { return g.first == type; });
    if (group == groups.end()) groups.emplace_back(type, References{reference});
    else group->second.push_back(reference);
  }
  std::exception_ptr failure;
  try {
    // A group that throws ends the loop, so the groups after it are skipped. `context` is copied
    // into each call and not moved, because more than one balance group may need it.
    for (auto& group : groups) co_await HandleEntityReferences(static_cast<VNTEntityType>(group.first), std::move(group.second), context);
  } catch (...) {
    failure = std::current_exception();
  }
  // Idle again even after a failed group: otherwise every later grant would only be queued.
  _isHandling = false;
  CheckQueue();
  if (failure) std::rethrow_exception(failure);
}

// Cases that open screens finish only after the callbacks. The balance and mission cases wait for
// nothing, so the group after them starts straight away. Types without a case do nothing.
Engine::Task<void> RewardRouter::HandleEntityReferences(VNTEntityType entityType, References references, Context context) {
  switch (entityType) {
    case VNTEntityType::Pack: co_await OpenPacks(std::move(references)); break;
    case VNTEntityType::Player: co_await OpenPlayer(std::move(references)); break;
    case VNTEntityType::Item:
    case VNTEntityType::Consumable:
    case VNTEntityType::Collectible: co_await OpenItems(std::move(references)); break;
    case VNTEntityType::CoinStack:
    case VNTEntityType::TierPointStack:
    case VNTEntityType::Currency: {
      Shop::BalanceAnimateMessage message;
      message.context = std::move(context);
      _messageBus->Publish(message);
      break;
    }
    case VNTEntityType::Missions: co_await HandleMission(std::move(references)); break;
    case VNTEntityType::MissionCollection: co_await HandleMissionCollection(std::move(references)); break;
    default: break;
  }
}

bool RewardRouter::PackExperienceEnabled() const {
  // Asked anew for each screen, so a changed flag takes effect with the next one. Without a config
  // collection the experience is off.
  return _remoteConfigCollection && _remoteConfigCollection->GetValue<bool>(Packs::VNTPacksPresentationConstants::packExperienceEnabled);
}

// Chooses the screen by the type of the pack's content, looked up by content id. A pack that the
// collection doesn't hold, or a missing collection, counts as Unknown.
Engine::Task<void> RewardRouter::OpenSinglePack(References references) {
  auto keepAlive = Self();
  // Only the screen holds the source: when it goes without calling back, this wait is abandoned
  // instead of keeping the router alive.
  Engine::TaskCompletionSource<> completion;
  // Taken before the source is moved into the screen's callback, after which the local source is
  // no longer usable.
  const Engine::Task<void> done = completion.Task();
  const auto reference = references.front();
  const auto pack = _packViewModelCollection ? _packViewModelCollection->GetByIdentifier(ContentIdOf(reference)) : nullptr;
  const auto type = pack ? pack->type : Orvex::Content::Pack::Type::Unknown;
  switch (type) {
    case Orvex::Content::Pack::Type::Default: {
      auto parameters = std::make_shared<Orvex::Core::Dictionary>();
      if (PackExperienceEnabled()) {
        RequireRoute<Packs::IPackExperienceView>(*_router);
        parameters->Set("UserEntityReference", Value(reference));
        parameters->Set("onComplete", Value(CompleteOnce(std::move(completion))));
        _router->Route<Packs::IPackExperienceView>(std::move(parameters));
      } else {
        RequireRoute<Packs::IPackOpenView>(*_router);
        parameters->Set("itemId", Value(ContentIdOf(reference)));
        parameters->Set("productId", Value(reference->id));
        parameters->Set("onComplete", Value(CompleteOnce(std::move(completion))));
        _router->Route<Packs::IPackOpenView>(std::move(parameters));
      }
      break;
    }
    case Orvex::Content::Pack::Type::Pick: co_await OpenDraftPack(reference, std::move(completion)); break;
    case Orvex::Content::Pack::Type::Unknown:
      // No screen opens for it, so nothing would ever end the request.
      LogFailure("pack " + std::to_string(ContentIdOf(reference)) + " has no known type; nothing to open");
      co_return;
    default:
      throw Engine::ArgumentOutOfRangeException("type", std::to_string(static_cast<int>(type)));
  }
  co_await done;
}

// Finds the one owned pack whose id equals the reference's own id, not its content id, and opens
// the draft with a list of just that pack. None or two matches throw. It returns once the draft is
// routed; the wait for its end is in OpenSinglePack.
Engine::Task<void> RewardRouter::OpenDraftPack(Orvex::Content::UserEntityReferencePtr entityReference,
                                               Engine::TaskCompletionSource<> completion) {
  auto keepAlive = Self();
  RequireRoute<Packs::IDraftView>(*_router);
  const Orvex::Content::UserPackList owned = co_await _userPackGetAllAction->ProcessAsync();
  Orvex::Content::UserPackPtr match;
  if (owned)
    for (const auto& pack : *owned) {
      if (!pack || pack->id != entityReference->id) continue;
      if (match) throw std::runtime_error("RewardRouter - more than one owned pack " + std::to_string(pack->id));
      match = pack;
    }
  if (!match) throw std::runtime_error("RewardRouter - draft pack " + std::to_string(entityReference->id) + " is not owned");
  auto models = std::make_shared<std::vector<Orvex::Content::UserPackViewModelPtr>>();
  models->push_back(_userPackViewModelMapper->MapSingle(match));
  auto parameters = std::make_shared<Orvex::Core::Dictionary>();
  parameters->Set("UserPackViewModel", Value(Packs::UserPackViewModelList(models)));
  parameters->Set("onComplete", Value(CompleteOnce(std::move(completion))));
  _router->Route<Packs::IDraftView>(std::move(parameters));
  _router->Remove<Packs::IPackOpenView>(true);
}

// The references only trigger the list, which is built from the owned packs. For owned packs 1 to
// 4 with base ids 13612, 500, 13612 and 501 it offers 2 and 4, whatever the request named.
Engine::Task<void> RewardRouter::OpenPacks(References) {
  auto keepAlive = Self();
  RequireRoute<Packs::IPackOpenSelectView>(*_router);
  Engine::TaskCompletionSource<> completion;
  const Engine::Task<void> done = completion.Task();
  const Orvex::Content::UserPackList owned = co_await _userPackGetAllAction->ProcessAsync();
  {
    std::vector<Orvex::Content::UserPackPtr> offered;
    if (owned)
      for (const auto& pack : *owned)
        if (pack && pack->baseId != kRewardPackId) offered.push_back(pack);
    auto models = std::make_shared<std::vector<Orvex::Content::UserPackViewModelPtr>>(_userPackViewModelMapper->MapMany(offered));
    auto parameters = std::make_shared<Orvex::Core::Dictionary>();
    parameters->Set("UserPackViewModel", Value(Packs::UserPackViewModelList(models)));
    parameters->Set("onComplete", Value(CompleteOnce(std::move(completion))));
    _router->Force().Route<Packs::IPackOpenSelectView>(std::move(parameters));
  }
  co_await done;
}

Engine::Task<void> RewardRouter::OpenPlayer(References references) {
  auto keepAlive = Self();
  Engine::TaskCompletionSource<> completion;
  const Engine::Task<void> done = completion.Task();
  {
    auto parameters = std::make_shared<Orvex::Core::Dictionary>();
    parameters->Set("UserEntityReference", Value(references.front()));
    parameters->Set("onComplete", Value(CompleteOnce(std::move(completion))));
    if (PackExperienceEnabled()) {
      RequireRoute<Packs::IPackExperienceView>(*_router);
      _router->Force().Route<Packs::IPackExperienceView>(std::move(parameters));
    } else {
      RequireRoute<Packs::IPlayerRevealView>(*_router);
      parameters->Set("productId", Value(std::int64_t{0}));
      _router->Force().Route<Packs::IPlayerRevealView>(std::move(parameters));
    }
  }
  co_await done;
}

Engine::Task<void> RewardRouter::OpenItems(References references) { return ClaimItems(std::move(references)); }

// Groups by content id in order of first appearance. Items 55, 56 and 55 give one screen with both
// references to 55, then one for 56.
Engine::Task<void> RewardRouter::ClaimItems(References references) {
  auto keepAlive = Self();
  RequireRoute<Shop::IEntityReferenceClaimView>(*_router);
  std::vector<std::pair<std::int64_t, References>> groups;
  for (const auto& reference : references) {
    const std::int64_t id = ContentIdOf(reference);
    auto group = std::find_if(groups.begin(), groups.end(), [id](const auto& g) { return g.first == id; });
    if (group == groups.end()) groups.emplace_back(id, References{reference});
    else group->second.push_back(reference);
  }
  for (auto& group : groups) {
    Engine::Task<void> done;
    {
      // Each screen needs its own source, since a source completes only once. `done` is declared
      // outside the block because the wait comes after the block has ended.
      Engine::TaskCompletionSource<> completion;
      done = completion.Task();
      auto list = std::make_shared<std::vector<Orvex::Content::UserEntityReferencePtr>>(std::move(group.second));
      auto parameters = std::make_shared<Orvex::Core::Dictionary>();
      parameters->Set(Shop::EntityReferenceClaimKeys::kEntityReferences, Value(Orvex::Content::UserEntityReferenceList(list)));
      parameters->Set("onComplete", Value(CompleteOnce(std::move(completion))));
      _router->Force().Route<Shop::IEntityReferenceClaimView>(std::move(parameters));
    }
    co_await done;
  }
}

// Finishes at once: Missions references open no screen, yet they still go through the busy path as
// a group.
Engine::Task<void> RewardRouter::HandleMission(References) { co_return; }

// The toast goes out even when the collection or its definition isn't found; the name is then
// empty.
Engine::Task<void> RewardRouter::HandleMissionCollection(References references) {
  const auto collection = _missionCollectionViewModelCollection
                              ? _missionCollectionViewModelCollection->GetByIdentifier(ContentIdOf(references.front()))
                              : nullptr;
  const std::string name = collection && collection->definition ? collection->definition->nameLocalizedSting.GetLocalizedString() : std::string();
  Orvex::Presentation::DisplayToastMessage toast;
  // The name is captured by value, as the builder may run after this coroutine has ended.
  toast.builder = [name](Orvex::Presentation::IToastView& view) {
    view.SetText(Engine::LocalizedString("Missions", "Toast_Unlocked"), {Engine::FormatArg(name)});
  };
  _messageBus->Publish(toast);
  co_return;
}

// Runs once the router is idle. Both lists are swapped out first, so requests that arrive while
// the batch or a callback runs go into empty lists and nothing is handled twice.
void RewardRouter::CheckQueue() {
  References references;
  references.swap(_queue);
  std::vector<std::function<void()>> completions;
  completions.swap(_queuedCompletions);
  // Callbacks can be waiting without any references, when the queued requests had none. They are
  // called here, after the stopped message.
  if (references.empty()) {
    _messageBus->Publish(RewardHandlingStoppedMessage{});
    for (const auto& completion : completions) completion();
    return;
  }
  RouteQueued(Self(), std::move(references), std::move(completions)).Forget();
}

// Sends the merged queue through the same routing as a fresh request, but without a started
// message. The callbacks are called after a failure too, so the requests in the batch still end.
Engine::Task<void> RewardRouter::RouteQueued(std::shared_ptr<RewardRouter> self, References references,
                                             std::vector<std::function<void()>> completions) {
  try {
    co_await self->HandleEntityReferencesRouting(std::move(references), nullptr);
  } catch (const std::exception& error) {
    LogFailure(std::string("presenting queued granted items failed: ") + error.what());
  } catch (...) {
    LogFailure("presenting queued granted items failed");
  }
  for (const auto& completion : completions) completion();
}

}  // namespace VNT::Progression
