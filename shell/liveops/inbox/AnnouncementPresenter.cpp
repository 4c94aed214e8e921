/*
 * Stands between the inbox view and the services: each tap becomes an action run through
 * ExecuteAsync, whose callbacks update the message and then tell the view. The view models are
 * shared with the view, so `isRead` is set before the view is called and the redraw picks it up. A
 * claim takes two actions in turn, the purchase and then the mark-as-read, with `_claiming`
 * holding the message's id throughout. Links, rewards and toasts leave as messages on the bus.
 */
#include "shell/liveops/inbox/AnnouncementPresenter.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "startup/OrvexSettings.h"
#include "engine/base/Exceptions.h"
#include "engine/core/ExternalBrowser.h"
#include "engine/text/LocalizedString.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "game/progression/presentation/RoutingRewardRequestMessage.h"

namespace VNT::LiveOps {

using Orvex::Content::UserEntityReferenceList;

namespace {

// The task policy's call as a task without a value (the policy keeps the presenter alive while it
// waits; no callback lives in this frame).
template <class T>
Engine::Task<void> Settled(Engine::Task<T> task) {
  // Awaiting drops the value, while an exception still reaches whoever awaits the returned task.
  co_await task;
}

// The call-to-action's follow-up, once the inbox is gone: the message is marked read at the service
// (not through the task policy) and its view model follows.
Engine::Task<void> OpenAfterRemoval(std::shared_ptr<IAnnouncementOpenAction> openAction, AnnouncementViewModelPtr announcement) {
  // Both pointers are taken by value, so the coroutine's frame keeps them alive across this wait.
  // If the call throws, the line below is skipped and the message stays unread.
  co_await openAction->ProcessAsync(announcement->id);
  announcement->isRead = true;
}

}  // namespace

AnnouncementPresenter::AnnouncementPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                             std::shared_ptr<Account::IFranchise> franchise,
                                             std::shared_ptr<Orvex::Economy::IProductVirtualPurchaseAction> productVirtualPurchaseAction,
                                             std::shared_ptr<IAnnouncementGetAllAction> announcementGetAllAction,
                                             std::shared_ptr<IAnnouncementMarkAsReadAction> announcementMarkAsReadAction,
                                             std::shared_ptr<IAnnouncementOpenAction> announcementOpenAction,
                                             std::shared_ptr<IAnnouncementViewModelMapper> mapper)
    : Presenter(std::move(messageBus)),
      _franchise(std::move(franchise)),
      _productVirtualPurchaseAction(std::move(productVirtualPurchaseAction)),
      _announcementGetAllAction(std::move(announcementGetAllAction)),
      _announcementMarkAsReadAction(std::move(announcementMarkAsReadAction)),
      _announcementOpenAction(std::move(announcementOpenAction)),
      _mapper(std::move(mapper)) {}

std::optional<std::string> AnnouncementPresenter::GetActionLink(const AnnouncementViewModel& announcement, std::int32_t index) {
  const auto& message = announcement.cleverTapInboxMessage;
  // Each level may be absent, so the checks run from the outermost inwards and stop before a null
  // is dereferenced.
  if (!message || !message->Message || !message->Message->Content || message->Message->Content->empty()) return std::nullopt;
  const auto& item = message->Message->Content->front();
  // A negative index is refused here, before the cast to size_t below would turn it into a huge
  // number. With two links, index 1 yields the second and index 2 yields none.
  if (!item || !item->Action || !item->Action->Links || index < 0) return std::nullopt;
  const auto& links = *item->Action->Links;
  if (static_cast<std::size_t>(index) >= links.size()) return std::nullopt;
  const auto& url = links[static_cast<std::size_t>(index)].Url;
  if (!url || !url->Android || !url->Android->Text) return std::nullopt;
  return *url->Android->Text;
}

Engine::Task<void> AnnouncementPresenter::LoadDataAsync() {
  return Settled(ExecuteAsync(
      _announcementGetAllAction->ProcessAsync(),
      [this](const AnnouncementList& announcements) {
        // Asked for when the answer arrives rather than before the call, since the view may be
        // gone by then.
        auto view = _view();
        if (!view) return;
        if (IsDataEmpty(announcements)) view->DidLoadNoData();
        else view->DidLoadData(_mapper->MapMany(announcements));
      },
      [this](std::exception_ptr) {
        if (auto view = _view()) view->DidLoadNoData();
      }));
}

Engine::Task<void> AnnouncementPresenter::DidTapOpenAsync(AnnouncementViewModelPtr announcement) {
  // A null message is a quiet no-op here, whereas DidTapLinkAsync fails its task for one.
  if (!announcement) return Engine::CompletedTask();
  // For a message with a product, `isRead` doubles as "already claimed": BuyProductVirtualAsync
  // answers a read message with the toast. Marking it read on opening would therefore block its
  // claim, so it is shown without the service call.
  if (announcement->product || announcement->isRead) {
    if (auto view = _view()) view->DidOpen(announcement);
    return Engine::CompletedTask();
  }
  return Settled(ExecuteAsync(
      _announcementMarkAsReadAction->ProcessAsync(std::vector<std::string>{announcement->id}),
      [this, announcement](const bool& isRead) {
        // The service's answer is stored, not a plain true, and before DidOpen, which redraws the
        // rows and the pane from this same object.
        announcement->isRead = isRead;
        if (auto view = _view()) view->DidOpen(announcement);
      },
      [this](std::exception_ptr) {
        if (auto view = _view()) view->DidFailToLoadData();
      }));
}

Engine::Task<void> AnnouncementPresenter::DidTapLinkAsync(AnnouncementViewModelPtr announcement, std::int32_t eventDataIndex) {
  if (!announcement) return Engine::Task<void>::FromException(Engine::ArgumentNullException("announcement"));
  std::optional<std::string> url = GetActionLink(*announcement, eventDataIndex);
  if (!url)
    return Engine::Task<void>::FromException(Engine::InvalidOperationException(
        "The message " + announcement->id + " has no action link at position " + std::to_string(eventDataIndex) + "."));
  // The link comes from the marketing service: only the router's checked routes (https in the
  // system browser, the app's own scheme in the app) may follow it.
  Orvex::Presentation::RoutingRequestMessage message;
  // The lambda owns its copy of the address, so it does not depend on the local `url` still
  // existing when the router is handed over.
  message.builder = [url = *url](Orvex::Presentation::IRouter& router) { router.Route(url); };
  _messageBus->Publish(message);
  return Engine::CompletedTask();
}

Engine::Task<void> AnnouncementPresenter::DidTapDeepLinkAsync(AnnouncementViewModelPtr announcement) {
  // DidTapLinkAsync is no coroutine and returns a task that has already finished, so its outcome
  // can be tested at once without awaiting. It also fails for a null message, which is why the
  // code below can use `announcement` unchecked.
  auto routed = DidTapLinkAsync(announcement, 0);
  if (!routed.IsCompletedSuccessfully()) return routed;  // no link: nothing routed, nothing marked
  Orvex::Presentation::RoutingRequestMessage message;
  // Captures the action and the message but not `this`: the follow-up runs once the inbox has been
  // removed, when this presenter may no longer exist.
  message.builder = [openAction = _announcementOpenAction, announcement](Orvex::Presentation::IRouter& router) {
    router.Remove<IAnnouncementView>(true, [openAction, announcement] { OpenAfterRemoval(openAction, announcement).Forget(); });
  };
  _messageBus->Publish(message);
  return Engine::CompletedTask();
}

Engine::Task<void> AnnouncementPresenter::BuyProductVirtualAsync(AnnouncementViewModelPtr announcement,
                                                                 std::shared_ptr<Orvex::Core::Dictionary>) {
  if (!announcement) return Engine::CompletedTask();
  // Tested ahead of the product and price, so a read message gets the toast even if it has nothing
  // to sell.
  if (announcement->isRead) {
    ShowClaimedToast();
    return Engine::CompletedTask();
  }
  const auto& product = announcement->product;
  // A missing service and a missing current franchise both end up as null, so the single check
  // below covers the two cases.
  const auto franchise = _franchise ? _franchise->current() : nullptr;
  // Without a price (or, outside the main menu, without a franchise to own the grants) there is
  // nothing the server could sell.
  if (!product || !product->prices || product->prices->empty() || !franchise) {
    if (auto view = _view()) view->DidFailToBuyProduct(announcement);
    return Engine::CompletedTask();
  }
  // The button stays tappable while the purchase runs: a second tap must not buy again.
  if (!_claiming.insert(announcement->id).second) return Engine::CompletedTask();
  // From here on the id is in `_claiming`, and each outcome has to erase it or the message could
  // not be claimed again from this screen. That happens in the failure callback below and in both
  // callbacks of HandleReceivedEntities.
  Orvex::Economy::ProductVirtualPurchaseInput input;
  input.ownerId = franchise->id;
  input.productId = product->id;
  // front() relies on the check for an empty price list above; with several prices, the first is
  // the one used.
  input.priceId = product->prices->front().id;
  return Settled(ExecuteAsync(
      _productVirtualPurchaseAction->ProcessAsync(input),
      [this, announcement](const UserEntityReferenceList& entityReferences) {
        // Not awaited, so the purchase's task may finish before the message is marked read. The id
        // stays in `_claiming` meanwhile, which keeps further taps out during the second step too.
        HandleReceivedEntities(announcement, entityReferences).Forget();
      },
      [this, announcement](std::exception_ptr) {
        // Erased before the view is told, so the user can try the purchase again.
        _claiming.erase(announcement->id);
        if (auto view = _view()) view->DidFailToBuyProduct(announcement);
      }));
}

// Second half of a claim, entered after the purchase succeeded. The references are taken by value
// and captured again, because they are needed after the mark-as-read answer, when the purchase
// callback's argument may be gone.
Engine::Task<void> AnnouncementPresenter::HandleReceivedEntities(AnnouncementViewModelPtr announcement,
                                                                 UserEntityReferenceList entityReferences) {
  return Settled(ExecuteAsync(
      _announcementMarkAsReadAction->ProcessAsync(std::vector<std::string>{announcement->id}),
      [this, announcement, entityReferences](const bool& isRead) {
        _claiming.erase(announcement->id);
        // The list may be absent as well as empty; both count as a failed purchase, and no reward
        // is published.
        if (!entityReferences || entityReferences->empty()) {
          if (auto view = _view()) view->DidFailToBuyProduct(announcement);
          return;
        }
        Progression::RoutingRewardRequestMessage reward;
        reward.entityReferences = entityReferences;
        _messageBus->Publish(reward);
        // Set before the view calls, since the pane picks the claim button's colour from it: true
        // turns the button gray.
        announcement->isRead = isRead;
        if (auto view = _view()) {
          // DidOpen also reloads the rows, which DidBuyProduct does not; without it the list would
          // keep showing the old read mark.
          view->DidOpen(announcement);
          view->DidBuyProduct(announcement);
        }
      },
      [this, announcement](std::exception_ptr) {
        _claiming.erase(announcement->id);
        if (auto view = _view()) view->DidFailToLoadData();
      }));
}

void AnnouncementPresenter::ShowClaimedToast() {
  Orvex::Presentation::DisplayToastMessage message;
  message.id = kClaimedToastId;
  message.priority = Orvex::Presentation::OverlayPriority::High;
  // The text is set by the builder, once a toast view is there to receive it.
  message.builder = [](Orvex::Presentation::IToastView& toast) {
    toast.SetText(Engine::LocalizedString(kStringTable, kClaimedToastKey), {});
  };
  _messageBus->Publish(message);
}

// These three addresses come from the app's settings rather than from a message, and go straight
// to the browser without a routing request.
void AnnouncementPresenter::DidTapInstagram() { Engine::ExternalBrowser::OpenURL(Startup::OrvexSettings::instance()->instagramURL); }
void AnnouncementPresenter::DidTapReddit() { Engine::ExternalBrowser::OpenURL(Startup::OrvexSettings::instance()->redditURL); }
void AnnouncementPresenter::DidTapDiscord() { Engine::ExternalBrowser::OpenURL(Startup::OrvexSettings::instance()->discordURL); }

}  // namespace VNT::LiveOps
