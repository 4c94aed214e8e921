/*
 * Translates links, definitions and view types into calls on the navigation controller. Text links
 * are sorted by scheme, and only the app's own reach RouteDeepLink; routes by definition or type
 * meet in OpenForced. Both paths consume the one-shot force flag around their Open call. Removal
 * and replacement pick screens from the current stack with a caller's test, while overlay requests
 * are passed to the collection with the matching identifier. SetParts has to come before Awake and
 * before any route, since the controller is used without a check.
 */
#include "framework/presentation/navigation/Router.h"

#include <charconv>

#include "engine/base/Console.h"
#include "engine/base/Exceptions.h"
#include "engine/core/ExternalBrowser.h"
#include "framework/core/text/UriExtensions.h"
#include "framework/presentation/navigation/DeepLinkUri.h"
#include "framework/presentation/navigation/DeeplinkForceRouteMetadata.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/presenters/DeepLinkActivatedMessage.h"
#include "framework/presentation/presenters/DeepLinkMainTabMessage.h"

namespace Orvex::Presentation {

namespace {

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && ToLowerInvariant(text.substr(0, prefix.size())) == prefix;
}

bool IsForced(const UIDeepLinkDefinition& definition) {
  return definition.metadata.Contains<DeeplinkForceRouteMetadata>();
}

// "2" → 2; anything but an optionally signed whole number in range is refused.
bool ParseInt32(std::string_view text, std::int32_t& value) {
  // std::from_chars accepts a minus but no plus, so a leading plus is cut off first. "+5" gives 5
  // and "-3" gives -3; "5a" stops before the end, "+" leaves nothing and "99999999999" is out of
  // range, so these are refused.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

}  // namespace

void Router::SetParts(std::shared_ptr<DeeplinkCollection> deeplinkCollection,
                      std::vector<std::shared_ptr<OverlayCollection>> overlayCollections,
                      std::shared_ptr<UINavigationController> navigationController) {
  _deeplinkCollection = std::move(deeplinkCollection);
  _overlayCollections = std::move(overlayCollections);
  _navigationController = std::move(navigationController);
}

void Router::Awake() {
  UI::BaseComponent::Awake();
  for (const auto& collection : _overlayCollections)
    if (collection) collection->Init();
}

void Router::Constructor(std::shared_ptr<Core::IMessageBus> messageBus) {
  _messageBus = std::move(messageBus);
  _messageBus->Subscribe(SharedAs<Router>());
}

void Router::OnMessage(const RoutingRequestMessage& message) {
  if (message.builder) message.builder(*this);
}

// The flag waits for the next route that reaches OpenForced or the Open in RouteDeepLink. After
// Force(), a RouteToViewType for an unknown type opens nothing, so the route after it is the
// forced one.
IRouter& Router::Force() {
  _isNextRouteInvokeForced = true;
  return *this;
}

IRouter& Router::Route(std::string_view url) {
  if (StartsWithIgnoreCase(url, "https://")) {
    // Only a plain web address leaves the client; the text itself is handed on unchanged.
    if (const auto refusal = Engine::ExternalBrowser::WhyRefused(url))
      Engine::Console::LogError("Link not opened, " + *refusal + ": \"" + std::string(url) + "\"", this);
    else
      Engine::ExternalBrowser::OpenURL(std::string(url));
    return *this;
  }
  // The colon belongs to the prefix, so with the scheme "vnt" a link starting "VNT:" passes and
  // one starting "vntx:" does not.
  if (!StartsWithIgnoreCase(url, ToLowerInvariant(appScheme) + ":")) {
    Engine::Console::LogError("Link dropped, its scheme is neither https nor the app's: \"" + std::string(url) + "\"",
                              this);
    return *this;
  }
  try {
    RouteDeepLink(url);
  } catch (const Engine::FormatException& failure) {
    Engine::Console::LogError(std::string("Deep link dropped: ") + failure.what(), this);
  }
  return *this;
}

void Router::RouteDeepLink(std::string_view url) {
  // Query values are lowered along with the rest, so "Id=AbC" arrives as "id=abc". Keys and the
  // authority can therefore be compared with lower-case literals.
  const std::string lowered = ToLowerInvariant(url);
  const auto uri = DeepLinkUri::Parse(lowered);
  auto parameters = std::make_shared<Core::Dictionary>(Core::Extensions::UriExtensions::DecodeQueryParameters(lowered));

  // This authority never reaches the definition lookup: without "tab" it does nothing, and with
  // one it only publishes. The force flag stays as it was.
  if (uri.authority == "main") {
    const Core::Value* tab = parameters->Find("tab");
    if (!tab) return;
    DeepLinkMainTabMessage message;
    if (!ParseInt32(tab->StringView(), message.tab))
      throw Engine::FormatException("The \"tab\" of \"" + lowered + "\" is no whole number.");
    _messageBus->Publish(message);
    return;
  }

  auto definition = _deeplinkCollection ? _deeplinkCollection->GetByUrl(uri.BaseUrl()) : nullptr;
  if (!definition) return;
  _isNextRouteInvokeForced = _isNextRouteInvokeForced || IsForced(*definition);
  DeepLinkActivatedMessage activated;
  activated.Uri = lowered;
  activated.Parameters = *parameters;
  // Published ahead of Open, so the message goes out even if the controller then declines to open
  // the screen.
  _messageBus->Publish(activated);
  _navigationController->Open(definition, parameters, true, {}, _isNextRouteInvokeForced);
  _isNextRouteInvokeForced = false;
}

IRouter& Router::Route(std::shared_ptr<UIDeepLinkDefinition> deepLinkDefinition,
                       std::shared_ptr<Core::Dictionary> parameters, Completion completion) {
  // Checked before OpenForced, which dereferences the definition; a refused call leaves the force
  // flag unchanged.
  if (!deepLinkDefinition) throw Engine::ArgumentNullException("deepLinkDefinition");
  OpenForced(deepLinkDefinition, std::move(parameters), std::move(completion));
  return *this;
}

void Router::OpenForced(const std::shared_ptr<UIDeepLinkDefinition>& definition,
                        std::shared_ptr<Core::Dictionary> parameters, Completion completion) {
  // Either source is enough: after Force(), an unmarked definition gives true || false, so Open
  // gets true and the flag then falls back to false for the next route.
  _isNextRouteInvokeForced = _isNextRouteInvokeForced || IsForced(*definition);
  _navigationController->Open(definition, std::move(parameters), true, std::move(completion), _isNextRouteInvokeForced);
  _isNextRouteInvokeForced = false;
}

IRouter& Router::RouteToViewType(Engine::TypeId viewType, std::shared_ptr<Core::Dictionary> parameters,
                                 Completion completion) {
  auto definition = _deeplinkCollection ? _deeplinkCollection->GetByType(viewType) : nullptr;
  // An unknown type drops `completion` without calling it; callers that wait on it ask
  // CanRouteToViewType first.
  if (definition) OpenForced(definition, std::move(parameters), std::move(completion));
  return *this;
}

bool Router::HasRouteToViewType(Engine::TypeId viewType) const {
  return _deeplinkCollection && _deeplinkCollection->GetByType(viewType) != nullptr;
}

bool CanRouteToViewType(const IRouter& router, Engine::TypeId viewType) {
  // IRouter does not declare this ability, so it is looked up at run time on the concrete object.
  // A router lacking the interface counts as able to route.
  const auto* availability = dynamic_cast<const IRouteAvailability*>(&router);
  return !availability || availability->HasRouteToViewType(viewType);
}

IRouter& Router::RemoveViewType(ViewTest isView, bool animated, Completion completion) {
  // Matches are gathered before the first removal, because removing changes the stack being
  // walked. `completion` is handed to each removal, so two matches pass it twice and no match
  // means it is not called.
  std::vector<std::shared_ptr<UIViewController>> matching;
  for (const auto& screen : _navigationController->allViewControllers())
    if (screen && isView(*screen)) matching.push_back(screen);
  for (const auto& screen : matching) _navigationController->Remove(screen, animated, completion);
  return *this;
}

IRouter& Router::ReplaceViewType(ViewTest isFromView, Engine::TypeId toViewType,
                                 std::shared_ptr<Core::Dictionary> parameters, bool animated) {
  auto definition = _deeplinkCollection ? _deeplinkCollection->GetByType(toViewType) : nullptr;
  // Looked up before the stack is searched, so an unknown target type leaves the old screen in
  // place.
  if (!definition) return *this;
  std::shared_ptr<UIViewController> from;
  for (const auto& screen : _navigationController->allViewControllers())
    if (screen && isFromView(*screen)) {
      // The first match wins. New screens are appended, so with several matches this is the one
      // nearest the bottom.
      from = screen;
      break;
    }
  if (!from) {
    // With nothing to replace, the target is opened on its own, forced whatever the flag says.
    _navigationController->Open(definition, std::move(parameters), true, {}, true);
    return *this;
  }
  // Held weakly so that the callback does not keep the controller alive; if it is gone, the new
  // screen is not put on a stack.
  std::weak_ptr<UINavigationController> stack = _navigationController;
  definition->CreateViewController(
      [stack, from, parameters, animated](std::shared_ptr<UIViewController> screen) {
        // The context is set before Replace, so the screen has its data when the transition
        // starts.
        screen->SetContext(parameters);
        if (auto navigation = stack.lock()) navigation->Replace(from, screen, animated);
      },
      parameters);
  return *this;
}

std::shared_ptr<OverlayCollection> Router::FindCollection(std::string_view identifier) const {
  for (const auto& collection : _overlayCollections)
    if (collection && collection->identifier == identifier) return collection;
  throw Engine::InvalidOperationException("No overlay collection has the identifier '" + std::string(identifier) + "'.");
}

// The unnamed flag is the interface's `animated`, which has no effect here: the collection sets
// the stack without animation.
Engine::Task<std::int32_t> Router::GenerateAndProcessOverlaysAsync(std::string_view identifier, bool,
                                                                   Completion onGenerated, Completion onQueueCompleted,
                                                                   Engine::CancellationToken cancellationToken) {
  // FindCollection throws for an unknown identifier. Turning that into a failed task means the
  // caller meets every failure in one place, when awaiting. `identifier` is read before the
  // return, so its text need not outlive the call.
  try {
    return FindCollection(identifier)
        ->GenerateAndProcessOverlaysAsync(_navigationController, std::move(onGenerated), std::move(onQueueCompleted),
                                          cancellationToken);
  } catch (...) {
    return Engine::Task<std::int32_t>::FromException(std::current_exception());
  }
}

Engine::Task<std::vector<std::shared_ptr<UIViewController>>> Router::GenerateOverlaysAsync(
    std::string_view identifier, Engine::CancellationToken cancellationToken) {
  try {
    return FindCollection(identifier)->GenerateOverlaysAsync(cancellationToken);
  } catch (...) {
    return Engine::Task<std::vector<std::shared_ptr<UIViewController>>>::FromException(std::current_exception());
  }
}

}  // namespace Orvex::Presentation
