// The marketing bridge's remote changes (variables changed: product settings, the change message,
// the product images) and its in-app templates (the live-ops popups and the triggered offer).
#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "shell/liveops/CleverTapApplicationStateListener.h"
#include "shell/liveops/CleverTapProductOverrides.h"
#include "shell/liveops/popups/LiveOpsCenterPopupView.h"
#include "shell/liveops/popups/LiveOpsCenterPopupViewController.h"
#include "shell/liveops/popups/LiveOpsPlayersPopupView.h"
#include "shell/liveops/popups/LiveOpsPlayersPopupViewController.h"
#include "shell/liveops/popups/LiveOpsPopupTemplates.h"
#include "startup/liveops/RemoteConfigCollection.h"
#include "engine/async/WeakGuard.h"
#include "engine/async/WhenAll.h"
#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"
#include "engine/net/HTTPRequest.h"
#include "engine/ui/Sprite.h"
#include "framework/core/api/RequestFactory.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/config/RemoteConfigChangedMessage.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/foundation/Log.h"
#include "framework/presentation/navigation/UIDeepLinkDefinition.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "game/shop/presentation/ProductDefinitionVisualDataMetadata.h"
#include "game/shop/presentation/TriggeredOfferTemplate.h"
#include "game/shop/presentation/TriggeredOfferViewController.h"
#include "game/ui/liveops/LiveOpsBackgroundSource.h"

namespace VNT::LiveOps {

namespace {

using Orvex::Core::Log;
using Orvex::Core::LogChannel;
using Orvex::Presentation::UINavigationController;
using Orvex::Presentation::UIViewController;

// OnTemplatePresented compares the context's template name with these three by exact match, so the
// spelling must stay as it is. A context with another name shows nothing here but is still
// reported as presented.
constexpr const char* kPlayersPopupTemplate = "VNTEventPlayersPopupTemplate";
constexpr const char* kCenterPopupTemplate = "VNTCenterPopupTemplate";
constexpr const char* kTriggeredOfferTemplate = "VNTTriggeredOfferTemplate";

// Rethrowing is how the text is read out of an exception_ptr. The pointer must not be null; the
// one caller passes a pointer it has filled in a catch block.
std::string MessageOf(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown failure";
  }
}

// Product images come from the marketing service, so from outside: only https is fetched (plain
// http on loopback alone, as everywhere in the client); anything else fails before a connection.
void RequireImageAddress(const std::string& address) {
  const Engine::Uri uri = Engine::Uri::Parse(address);
  // The throw lands inside DownloadTextureAsync's try, so a refused address is logged with the
  // products it affects and the other downloads carry on.
  if (uri.scheme != "https" && !uri.IsLoopback()) {
    throw Engine::ArgumentException("Images must be downloaded over https: " + address, "remoteTextureUrl");
  }
}

// Lists at most five products, so an image shared by many keeps the log line short: with seven
// products five are listed, and the caller's count still says 7. A missing product or definition
// is written as id 0.
std::string SampleOf(const std::vector<Orvex::Economy::ProductViewModelPtr>& products) {
  std::string sample;
  const std::size_t count = std::min<std::size_t>(products.size(), 5);
  for (std::size_t i = 0; i < count; ++i) {
    const auto& product = products[i];
    if (i > 0) sample += ", ";
    sample += "productId=" + std::to_string(product ? product->id : 0) +
              ", definitionId=" + std::to_string(product && product->definition ? product->definition->id : 0);
  }
  return sample;
}

}  // namespace

// The steps that span waits or frames; each holds the listener weakly across them.
struct CleverTapTemplateOperations {
  using Listener = CleverTapApplicationStateListener;

  // Runs in a fixed order: refresh the remote values, apply them to the products, tell the
  // subscribers, then fetch images. The inner block ends before the wait, so `self` is not held
  // while the downloads run.
  static Engine::Task<void> HandleVariablesChangedAsync(Engine::WeakGuard<Listener> guard) {
    std::vector<Engine::Task<void>> downloads;
    {
      auto self = guard.Lock();
      if (!self) co_return;
      // This comes before the loading check, so the collection is refreshed even when the rest is
      // skipped. ApplyProductOverrides reads "Event" and "Shop" from it further down.
      if (self->_remoteConfigCollection) self->_remoteConfigCollection->OnVariablesChanged();
      // The fetch at did load data brings the values again once the products are mapped.
      if (self->_isLoadingData) co_return;
      // Must come before the message is published: a subscriber that reads a product in response
      // then finds the new settings. The call also fills _cachedSprites, which the loop below
      // walks.
      ApplyProductOverrides(*self);
      Orvex::Core::MessageBus::Default()->Publish(Orvex::Core::RemoteConfigChangedMessage{});
      for (const auto& [address, products] : self->_cachedSprites) {
        // The address is recorded before its download starts, so a second change arriving while
        // the first image is still on its way does not request it again. Two products with the
        // same image lead to one download.
        if (!self->_downloadedTextureUrls.insert(address).second) continue;
        downloads.push_back(DownloadTextureAsync(guard, address, self->_requestFactory));
      }
    }
    // Each download catches and logs its own failure, so one bad image does not end the wait for
    // the others.
    co_await Engine::WhenAll(std::move(downloads));
  }

  // Copies remote settings onto the products already mapped. Without a product collection it does
  // nothing; without a config collection both dictionaries go to GatherProductOverrides as null.
  static void ApplyProductOverrides(Listener& self) {
    if (!self._productViewModelCollection) return;
    std::shared_ptr<Orvex::Core::Dictionary> events;
    std::shared_ptr<Orvex::Core::Dictionary> shop;
    if (self._remoteConfigCollection) {
      events = self._remoteConfigCollection->GetValue<std::shared_ptr<Orvex::Core::Dictionary>>("Event");
      shop = self._remoteConfigCollection->GetValue<std::shared_ptr<Orvex::Core::Dictionary>>("Shop");
    }
    auto& products = *self._productViewModelCollection;
    for (const ProductOverride& entry : GatherProductOverrides(events, shop)) {
      auto product = products.GetByIdentifier(entry.productId);
      // The remote values may name a product this collection does not hold; that entry is skipped
      // and the rest still apply.
      if (!product) continue;
      if (!entry.data) {
        // A null entry carries no settings; the other products and the change message still count.
        Log::Error(LogChannel::Data, "CleverTap product " + std::to_string(entry.productId) +
                                         " has no settings (null entry); it keeps its metadata.");
        continue;
      }
      // Needs _playerPrefWrapper to be set. It is resolved when the user is loaded, as the product
      // collection checked at the top is.
      ParsePromotionData(*product, *entry.data, products, *self._playerPrefWrapper);
      ParseVisualData(*product, *entry.data, self._storeStyleDefinitionCollection.get());
      // The image address is read back from the product's metadata, so this has to follow
      // ParseVisualData. Products without visual metadata or with an empty address never reach the
      // download list.
      auto visual = product->definition->metadata.GetMetadata<Shop::ProductDefinitionVisualDataMetadata>();
      if (visual && !visual->remoteTextureUrl.empty()) self._cachedSprites[visual->remoteTextureUrl].push_back(product);
    }
  }

  // The address and the request factory are taken by value because the coroutine outlives the
  // caller's loop. The listener itself is needed only once the texture has arrived.
  static Engine::Task<void> DownloadTextureAsync(Engine::WeakGuard<Listener> guard, std::string address,
                                                 std::shared_ptr<Orvex::Core::IRequestFactory> requestFactory) {
    std::exception_ptr failure;
    try {
      RequireImageAddress(address);
      if (!requestFactory) throw Engine::InvalidOperationException("No request factory to download images with.");
      // A plain GET of the address: no game-server headers go to an image host.
      auto request = requestFactory->CreateRequest(address, "", Engine::HTTPMethods::Get, nullptr);
      auto texture = co_await requestFactory->GetAsTexture2DAsync(request);
      // An empty result ends the download quietly: no sprite is set and nothing is logged, unlike
      // an exception.
      if (!texture) co_return;
      // The listener may have been destroyed during the request, so it is locked again here and
      // not carried across the wait.
      auto self = guard.Lock();
      if (!self) co_return;
      // The sprite covers the whole texture and pivots at its centre: a 512 by 256 image gives the
      // rect {0, 0, 512, 256} and a pivot halfway along each side.
      auto sprite = Engine::Sprite::Create({.texture = texture,
                                            .rect = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
                                            .pivot = {0.5f, 0.5f},
                                            .pixelsPerUnit = 100});
      // The product list is looked up after the wait, not passed in, so products mapped to this
      // address while the image was loading get the sprite too. They all share the one sprite.
      const auto listed = self->_cachedSprites.find(address);
      if (listed == self->_cachedSprites.end()) co_return;
      for (const auto& product : listed->second) {
        if (!product || !product->definition) continue;
        product->definition->metadata.GetOrCreateMetadata<Shop::ProductDefinitionVisualDataMetadata>()->cachedRemoteSprite = sprite;
      }
    } catch (...) {
      failure = std::current_exception();
    }
    if (!failure) co_return;
    std::vector<Orvex::Economy::ProductViewModelPtr> affected;
    // If the listener is gone the list stays empty, and the failure is still logged, with a count
    // of 0 and an empty sample.
    if (auto self = guard.Lock()) {
      const auto found = self->_cachedSprites.find(address);
      if (found != self->_cachedSprites.end()) affected = found->second;
    }
    Log::Error(LogChannel::Networking,
               "CleverTap texture download failed with unexpected exception. RemoteTextureUrl: " + address +
                   " | AffectedProductCount: " + std::to_string(affected.size()) +
                   " | AffectedProductsSample: " + SampleOf(affected) + " | Error: " + MessageOf(failure));
    Log::Exception(failure);
  }

  // Confirm: the template's action at the end of this frame, the popup's removal at the end of the next.
  static Engine::Task<void> ConfirmAsync(Engine::CleverTapTemplateContextPtr context,
                                         std::weak_ptr<UINavigationController> navigation,
                                         std::weak_ptr<UIViewController> controller) {
    // The coroutine holds the context by shared pointer, so the action can still be triggered
    // after the wait even if the popup has gone by then.
    co_await Engine::WaitForEndOfFrame();
    context->TriggerAction("ConfirmButtonAction");
    co_await Engine::NextFrame();
    co_await Engine::WaitForEndOfFrame();
    auto stack = navigation.lock();
    auto screen = controller.lock();
    // Both pointers are locked only now, since the popup may have been closed during the waits.
    // The isNullOrDestroyed check covers a controller that is still referenced although its engine
    // object has been destroyed.
    if (stack && screen && !screen->isNullOrDestroyed()) stack->Remove(screen, true);
  }

  // The returned function is handed to the controller's own view. It holds the controller and
  // navigation weakly, as a strong pointer there could make the popup keep itself alive; the
  // context is held strongly because the action needs it.
  static std::function<void()> ConfirmAction(const Engine::CleverTapTemplateContextPtr& context,
                                             const std::shared_ptr<UINavigationController>& navigation,
                                             const std::shared_ptr<UIViewController>& controller) {
    return [context, navigation = std::weak_ptr<UINavigationController>(navigation),
            controller = std::weak_ptr<UIViewController>(controller)] {
      ConfirmAsync(context, navigation, controller).Forget();
    };
  }

  // A popup's background file is the template's, so from outside: it is read only from the folder
  // the service downloads template files into.
  static void LimitTemplateFilesToServiceFolder(const Listener& self) {
    // Prefers the service the notifications are attached to and falls back to the installed one.
    // The folder is set through a static call, so it is shared by the popups, and it must be set
    // before WithBackground passes a file.
    const auto service = self._service ? self._service : Engine::CleverTap().Installed();
    UI::LiveOpsBackgroundSource::SetMarketingAssetFolder(service ? service->TemplateFileFolder() : std::string());
  }

  static std::function<void()> DismissHandler(const Engine::CleverTapTemplateContextPtr& context) {
    return [context] { context->SetDismissed(); };
  }

  // Fills the popup from the template's values and adds it to the navigation stack last, once its
  // view is complete. A missing link or a wrong screen throws, and OnTemplatePresented then ends
  // before it calls SetPresented.
  static void ShowPlayersPopup(Listener& self, const Engine::CleverTapTemplateContextPtr& context) {
    auto navigation = Orvex::Core::DependencyContainer::Instance().Resolve<UINavigationController>();
    LimitTemplateFilesToServiceFolder(self);
    const auto definition = self._liveOpsPlayersViewControllerDeepLinkDefinition;
    if (!definition) throw Engine::InvalidOperationException("No deep link for the players popup.");
    // The callback captures local variables by reference, so it has to run before this method
    // returns. A link that created its controller later would need captures by value.
    definition->CreateViewController(
        [&](std::shared_ptr<UIViewController> created) {
          auto controller = std::dynamic_pointer_cast<LiveOpsPlayersPopupViewController>(created);
          if (!controller || !controller->view) throw Engine::InvalidCastException("The players popup's deep link made another screen.");
          controller->WithDismissHandler(DismissHandler(context));
          controller->view->WithTitle(context->GetString("Title"))
              .WithSubtitle(context->GetString("SubTitle"))
              .WithPlayers(context->GetString("EventPlayers"), context->GetInt("EventRarity").value_or(0),
                           context->GetInt("EventWave").value_or(0))
              .WithConfirmButtonText(context->GetString("ConfirmButtonText"))
              .WithConfirmButtonAction(ConfirmAction(context, navigation, controller))
              .WithBackground(context->GetFile("BackgroundImage"));
          navigation->Add(controller, false, definition->presentationMode);
        },
        nullptr);
  }

  // Takes the same path as ShowPlayersPopup, with the same exceptions and the same by-reference
  // callback, but reads only the button's colour and text and the background.
  static void ShowCenterPopup(Listener& self, const Engine::CleverTapTemplateContextPtr& context) {
    auto navigation = Orvex::Core::DependencyContainer::Instance().Resolve<UINavigationController>();
    LimitTemplateFilesToServiceFolder(self);
    const auto definition = self._liveOpsCenterPopupViewDeepLinkDefinition;
    if (!definition) throw Engine::InvalidOperationException("No deep link for the centre popup.");
    definition->CreateViewController(
        [&](std::shared_ptr<UIViewController> created) {
          auto controller = std::dynamic_pointer_cast<LiveOpsCenterPopupViewController>(created);
          if (!controller || !controller->view) throw Engine::InvalidCastException("The centre popup's deep link made another screen.");
          controller->WithDismissHandler(DismissHandler(context));
          controller->view->WithConfirmButtonColor(context->GetString("ConfirmButtonColor"))
              .WithConfirmButtonText(context->GetString("ConfirmButtonText"))
              .WithConfirmButtonAction(ConfirmAction(context, navigation, controller))
              .WithBackground(context->GetFile("BackgroundImage"));
          navigation->Add(controller, false, definition->presentationMode);
        },
        nullptr);
  }

  // False when there is no popup to show it with: the caller keeps the context for a later showing,
  // as the service counts the template presented either way.
  static bool ShowTriggeredOffer(Listener& self, const Engine::CleverTapTemplateContextPtr& context) {
    const auto& original = self._triggeredOfferViewController;
    if (!original || !original->GetGameObject()) {
      Log::Error(LogChannel::UI, "No triggered-offer popup template; the offer waits for the next main menu.");
      return false;
    }
    auto navigation = Orvex::Core::DependencyContainer::Instance().Resolve<UINavigationController>();
    // Each offer gets its own copy, so closing one popup leaves the template usable for the next.
    // The controller is therefore taken from the copy, not from the original.
    auto object = Engine::Instantiate(*original->GetGameObject());
    auto controller = object->GetComponent<Shop::TriggeredOfferViewController>();
    if (!controller) {
      // The offer will be tried again at a later main menu, so the useless copy is destroyed here;
      // otherwise every attempt would leave one behind.
      Engine::DestroyImmediate(object.get());
      Log::Error(LogChannel::UI, "The triggered-offer template holds no triggered-offer popup; the offer waits for the next main menu.");
      return false;
    }

    auto data = std::make_shared<Orvex::Core::Dictionary>();
    const auto productId = context->GetLong("ProductId");
    const auto discount = context->GetInt("DiscountPercentage");
    // A missing number is passed as an empty value, not as 0, so the popup can tell the two apart.
    // With product 42 and no discount the data holds productid 42 and an empty discountpercentage.
    // The keys here are lower case, unlike the template's own names.
    data->Add("productid", productId ? Orvex::Core::Value(*productId) : Orvex::Core::Value());
    data->Add("discountpercentage", discount ? Orvex::Core::Value(*discount) : Orvex::Core::Value());
    // The service gives empty text for a missing message; the offer then shows its fallback.
    const std::string message = context->GetString("Message");
    data->Add("message", message.empty() ? Orvex::Core::Value() : Orvex::Core::Value(message));
    controller->SetContext(data);
    // A template kept asleep makes sleeping copies: the copy wakes here, once it has its context
    // (else it stayed asleep on the stack, never loading or taking a touch).
    object->SetActive(true);
    navigation->Add(controller, true, Orvex::Presentation::UIViewControllerPresentationMode::FullScreen);
    if (auto* view = controller->view()) {
      // The handler keeps the context alive until the popup closes and reports the outcome: a
      // purchase triggers "Confirm Action", anything else "Decline Action". These names differ
      // from the live-ops popups' "ConfirmButtonAction".
      view->onClose.Add([context](bool bought) { context->TriggerAction(bought ? "Confirm Action" : "Decline Action"); });
    }
    return true;
  }
};

// Starts the work detached and returns at once. The weak guard lets the listener be destroyed
// while images are still loading.
void CleverTapApplicationStateListener::OnVariablesChanged() {
  CleverTapTemplateOperations::HandleVariablesChangedAsync(Engine::WeakGuard<CleverTapApplicationStateListener>(this)).Forget();
}

void CleverTapApplicationStateListener::OnTemplatePresented(const Engine::CleverTapTemplateContextPtr& context) {
  if (!context) return;
  const std::string& name = context->TemplateName();
  if (name == kPlayersPopupTemplate) {
    CleverTapTemplateOperations::ShowPlayersPopup(*this, context);
  } else if (name == kCenterPopupTemplate) {
    CleverTapTemplateOperations::ShowCenterPopup(*this, context);
  } else if (name == kTriggeredOfferTemplate) {
    // The order of the two tests matters: outside the main menu the offer is not even tried and
    // goes straight to the queue. In the main menu it is queued only if showing it failed.
    if (!IsInMainMenu() || !CleverTapTemplateOperations::ShowTriggeredOffer(*this, context)) {
      _triggeredOfferQueue.push_back(context);
    }
  }
  // Reached for a queued offer as well, so the service hears "presented" before the player has
  // seen it.
  context->SetPresented();
}

// Only reports the dismissal to the service; it takes no popup off the screen and leaves the offer
// queue as it is.
void CleverTapApplicationStateListener::OnTemplateClosed(const Engine::CleverTapTemplateContextPtr& context) {
  if (context) context->SetDismissed();
}

void GiveTriggeredOfferTemplate(CleverTapApplicationStateListener& listener) {
  auto popup = Shop::MakeTriggeredOfferTemplate();
  // The parent ties the popup object to the listener's object, since the local pointer ends with
  // this function and the listener's field refers to the controller component.
  popup->SetParent(listener.GetGameObject());
  listener._triggeredOfferViewController = popup->GetComponent<Shop::TriggeredOfferViewController>();
}

// Must run before the first popup template arrives: without these links ShowCenterPopup and
// ShowPlayersPopup throw.
void GiveLiveOpsPopupLinks(CleverTapApplicationStateListener& listener) {
  listener._liveOpsCenterPopupViewDeepLinkDefinition = MakeLiveOpsCenterPopupLink();
  listener._liveOpsPlayersViewControllerDeepLinkDefinition = MakeLiveOpsPlayersPopupLink();
}

void CleverTapApplicationStateListener::ProcessTriggeredOfferQueue() {
  if (_triggeredOfferQueue.empty()) return;
  auto context = std::move(_triggeredOfferQueue.front());
  _triggeredOfferQueue.pop_front();
  // An offer that could not be shown goes back to the front, which keeps the order: with A and B
  // waiting, a failed A leaves A, B, and a shown A leaves only B for the next call.
  if (!CleverTapTemplateOperations::ShowTriggeredOffer(*this, context)) _triggeredOfferQueue.push_front(std::move(context));
}

}  // namespace VNT::LiveOps
