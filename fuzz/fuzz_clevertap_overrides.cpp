// What the marketing bridge reads of the marketing service: (1) the remote "Event" and "Shop"
// dictionaries through the gathering of product settings and their parsing onto product view
// models, and (2) in-app templates with missing or odd arguments through the template handler.
//
// Input: when the whole text is a JSON object, its "Event" and "Shop" members (as stored, any kind)
// are gathered and every gathered product parsed. Otherwise the text is a template, one line each:
// the first line its name, then "<kind><key>=<value>" with kind s (text), f (file), i (32-bit), l
// (64-bit) — numbers that do not read are left out, as a template without that argument.
//
// Promises: gathering never throws; parsing a product never throws (a failure clears
// `hasPromotion`), and a promotion with a positive start has an end; the template handlers never
// throw whatever the arguments, a template is marked presented exactly once, a triggered offer is
// answered once as it closes, and the popups' template files are read only from the service's
// folder (the image source sees web addresses only).
#include <cctype>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "shell/liveops/CleverTapApplicationStateListener.h"
#include "shell/liveops/CleverTapProductOverrides.h"
#include "startup/liveops/NestedDictionaryConverter.h"
#include "engine/base/Console.h"
#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/platform/FakeCleverTap.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "fuzz/FuzzSupport.h"
#include "shell/liveops/popups/LiveOpsCenterPopupView.h"
#include "shell/liveops/popups/LiveOpsCenterPopupViewController.h"
#include "shell/liveops/popups/LiveOpsPlayersPopupView.h"
#include "shell/liveops/popups/LiveOpsPlayersPopupViewController.h"
#include "engine/content/AssetRegistry.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "framework/services/IRemoteTextureDataSource.h"
#include "framework/ui/components/UIRawImageView.h"
#include "framework/ui/components/UITextView.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"
#include "game/shop/presentation/ProductDefinitionPromotionMetadata.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/shop/presentation/TriggeredOfferViewController.h"
#include "game/ui/liveops/LiveOpsBackgroundSource.h"

namespace {

// The popup's card reads, answering no cards.
class NoPlayerCards final : public VNT::Players::IPlayerGetAllAction {
 public:
  Engine::Task<VNT::Players::PlayerList> ProcessAsync() override { return Engine::Task<VNT::Players::PlayerList>::FromResult(VNT::Players::PlayerList{}); }
};
class NoOwnedPlayerCards final : public VNT::Players::IUserPlayerGetAllWithContentAction {
 public:
  Engine::Task<VNT::Players::UserPlayerWithContentList> ProcessAsync() override {
    return Engine::Task<VNT::Players::UserPlayerWithContentList>::FromResult(VNT::Players::UserPlayerWithContentList{});
  }
};

using Orvex::Core::Dictionary;
using Orvex::Core::Value;

// The client's image download, as far as the popups reach it: records the addresses, gives nothing.
class RecordingSource : public Orvex::Services::IRemoteTextureDataSource {
 public:
  Engine::Task<std::shared_ptr<Orvex::Services::RefSprite>> GetSpriteReferenceAsync(std::string) override {
    co_return nullptr;
  }
  Engine::Task<std::shared_ptr<Engine::Texture2D>> GetTexture2DAsync(std::string url) override {
    // Schemes are case-insensitive: "Https://…" is an https address too.
    std::string scheme = url.substr(0, url.find(':') == std::string::npos ? 0 : url.find(':') + 3);
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    FUZZ_CHECK(scheme == "https://" || scheme == "http://");
    co_return nullptr;
  }
};

template <class TController>
class Popup : public TController {
 public:
  void Supply(std::shared_ptr<Engine::Canvas> canvas, std::shared_ptr<Engine::CanvasGroup> group) {
    this->_rootCanvas = std::move(canvas);
    this->_rootCanvasGroup = std::move(group);
  }
};

template <class T>
std::shared_ptr<T> Child(Engine::GameObject& parent, const char* name) {
  auto object = Engine::GameObject::Create(name, &parent);
  Engine::RectTransform::GetOrAdd(*object);
  return object->AddComponent<T>();
}

// A popup screen over its view, the way the designers' templates hold one.
template <class TController, class TView>
std::shared_ptr<Engine::GameObject> MakePopup(const char* name, void (*fill)(TView&)) {
  auto object = Engine::GameObject::Create(name);
  object->SetActive(false);
  Engine::RectTransform::GetOrAdd(*object);
  auto canvas = object->AddComponent<Engine::Canvas>();
  auto group = object->AddComponent<Engine::CanvasGroup>();
  auto view = Child<TView>(*object, "View");
  view->_contentCanvasGroup = Child<Engine::CanvasGroup>(*view->GetGameObject(), "Content").get();
  view->_backgroundImageView = Child<Orvex::UI::UIRawImageView>(*view->GetGameObject(), "Background").get();
  view->_ctaTextView = Child<Orvex::UI::UITextView>(*view->GetGameObject(), "CtaText").get();
  fill(*view);
  auto controller = object->template AddComponent<Popup<TController>>();
  controller->Supply(canvas, group);
  controller->view = view;
  object->SetActive(true);
  return object;
}

std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> PopupLink(const std::string& key,
                                                                   std::function<std::shared_ptr<Engine::GameObject>()> make) {
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(key, std::move(make));
  auto definition = std::make_shared<Orvex::Presentation::DeeplinkDefinition>();
  definition->viewControllerTemplate = key;
  definition->presentationMode = Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext;
  return definition;
}

struct World {
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Core::PlayerPrefWrapper> prefs = std::make_shared<Orvex::Core::PlayerPrefWrapper>();
  std::shared_ptr<Orvex::Economy::ProductViewModelCollection> products =
      std::make_shared<Orvex::Economy::ProductViewModelCollection>();
  std::shared_ptr<Orvex::Economy::StoreStyleDefinitionCollection> styles =
      std::make_shared<Orvex::Economy::StoreStyleDefinitionCollection>();
  std::shared_ptr<Engine::FakeCleverTap> service = std::make_shared<Engine::FakeCleverTap>();
  std::shared_ptr<Orvex::Presentation::UINavigationController> stack;
  std::shared_ptr<VNT::LiveOps::CleverTapApplicationStateListener> listener;
};

World* g_world = nullptr;

std::shared_ptr<Dictionary> Member(const Dictionary& root, const char* name) {
  const Value* value = root.Find(name);
  return value && value->Kind() == Orvex::Core::ValueKind::Dictionary ? value->As<std::shared_ptr<Dictionary>>() : nullptr;
}

void FuzzOverrides(const Dictionary& root) {
  auto& world = *g_world;
  std::vector<VNT::LiveOps::ProductOverride> overrides;
  Fuzz::Run("Gather", [&] { overrides = VNT::LiveOps::GatherProductOverrides(Member(root, "Event"), Member(root, "Shop")); });
  world.products->Clear();
  for (const auto& entry : overrides) {
    if (!entry.data) continue;
    auto product = world.products->GetByIdentifier(entry.productId);
    if (!product) {
      product = std::make_shared<Orvex::Economy::ProductViewModel>();
      product->id = entry.productId;
      product->definition = std::make_shared<Orvex::Economy::ProductDefinition>();
      world.products->Add(entry.productId, product);
    }
    Fuzz::Run("Parse", [&] {
      VNT::LiveOps::ParsePromotionData(*product, *entry.data, *world.products, *world.prefs);
      VNT::LiveOps::ParseVisualData(*product, *entry.data, world.styles.get());
    });
    auto promotion = product->definition->metadata.GetMetadata<VNT::Shop::ProductDefinitionPromotionMetadata>();
    FUZZ_CHECK(promotion != nullptr);
    FUZZ_CHECK(!promotion->hasPromotion || promotion->startTimestamp <= 0 || promotion->endTimestamp != 0);
  }
}

template <class T>
bool ReadNumber(std::string_view text, T& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size();
}

std::shared_ptr<Engine::FakeCleverTapTemplateContext> ReadTemplate(std::string_view input) {
  const std::size_t firstEnd = input.find('\n');
  auto context = std::make_shared<Engine::FakeCleverTapTemplateContext>(std::string(input.substr(0, firstEnd)));
  std::size_t at = firstEnd == std::string_view::npos ? input.size() : firstEnd + 1;
  while (at < input.size()) {
    std::size_t end = input.find('\n', at);
    if (end == std::string_view::npos) end = input.size();
    const std::string_view line = input.substr(at, end - at);
    at = end + 1;
    const std::size_t equals = line.find('=');
    if (line.size() < 2 || equals == std::string_view::npos || equals < 1) continue;
    const std::string key(line.substr(1, equals - 1));
    const std::string_view value = line.substr(equals + 1);
    switch (line[0]) {
      case 's': context->strings[key] = std::string(value); break;
      case 'f': context->files[key] = std::string(value); break;
      case 'i': {
        std::int32_t number = 0;
        if (ReadNumber(value, number)) context->ints[key] = number;
        break;
      }
      case 'l': {
        std::int64_t number = 0;
        if (ReadNumber(value, number)) context->longs[key] = number;
        break;
      }
      default: break;
    }
  }
  return context;
}

void FuzzTemplate(std::string_view input) {
  auto& world = *g_world;
  auto context = ReadTemplate(input);
  // Half the templates arrive while the main menu runs (a triggered offer is then shown at once).
  if (input.size() % 2 == 0) world.listener->OnApplicationMainMenuStarted();
  else world.listener->OnApplicationMainMenuPaused();
  Fuzz::Run("TemplatePresented", [&] { world.service->PresentTemplate(context); });
  FUZZ_CHECK(context->presentedCount == 1);
  Fuzz::Run("ProcessTriggeredOfferQueue", [&] { world.listener->ProcessTriggeredOfferQueue(); });
  FUZZ_CHECK(VNT::UI::LiveOpsBackgroundSource::MarketingAssetFolder().empty() ||
             VNT::UI::LiveOpsBackgroundSource::MarketingAssetFolder() == world.service->TemplateFileFolder());
  world.engine.RunFrames(2);
  // The popups leave again (their confirm, or a failed background, may have removed them already).
  for (const auto& screen : Orvex::Presentation::UINavigationController::ViewControllerList(world.stack->allViewControllers())) {
    if (std::dynamic_pointer_cast<VNT::LiveOps::LiveOpsCenterPopupViewController>(screen) ||
        std::dynamic_pointer_cast<VNT::LiveOps::LiveOpsPlayersPopupViewController>(screen))
      world.stack->Remove(screen, false);
  }
  world.engine.RunUntil([&] { return !world.stack->isRoutineActive(); }, 240);
  // Every triggered offer the template opened is answered once, as its popup closes.
  while (auto offer = std::dynamic_pointer_cast<VNT::Shop::TriggeredOfferViewController>(world.stack->topViewController())) {
    const std::size_t before = context->triggeredActions.size();
    FUZZ_CHECK(offer->view() != nullptr);
    offer->view()->Close(false);
    FUZZ_CHECK(context->triggeredActions.size() == before + 1 && context->triggeredActions.back() == "Decline Action");
    world.engine.RunUntil([&] { return !world.stack->isRoutineActive(); }, 240);
    if (world.stack->topViewController() == offer) break;
  }
  Fuzz::Run("TemplateClosed", [&] { world.service->CloseTemplate(context); });
  FUZZ_CHECK(context->dismissedCount >= 1);
  world.service->ClearCalls();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // One engine for the process, never torn down: at exit the engine's own statics may already be gone.
  g_world = new World();
  auto& world = *g_world;
  auto& container = Orvex::Core::DependencyContainer::Instance();
  container.RegisterSingleton<Orvex::Core::IPlayerPrefWrapper>(world.prefs);
  container.RegisterSingleton<Orvex::Economy::IProductViewModelCollection>(world.products);

  auto nav = Engine::GameObject::Create("Nav");
  nav->SetActive(false);
  Engine::RectTransform::GetOrAdd(*nav);
  auto viewObject = Engine::GameObject::Create("View", nav.get());
  world.stack = nav->AddComponent<Orvex::Presentation::UINavigationController>();
  world.stack->SetTemplate(Engine::RectTransform::GetOrAdd(*viewObject).SharedAs<Engine::RectTransform>(), nullptr, {}, true);
  nav->SetActive(true);
  container.RegisterSingleton<Orvex::Presentation::UINavigationController>(world.stack);

  const auto folder = std::filesystem::path(world.engine.PersistentPath()) / "templates";
  std::filesystem::create_directories(folder);
  world.service->SetTemplateFileFolder(folder.string());
  Engine::CleverTap().Install(world.service);

  container.RegisterSingleton<Orvex::Services::IRemoteTextureDataSource>(std::make_shared<RecordingSource>());
  container.RegisterSingleton<VNT::Players::IPlayerGetAllAction>(std::make_shared<NoPlayerCards>());
  container.RegisterSingleton<VNT::Players::IUserPlayerGetAllWithContentAction>(
      std::make_shared<NoOwnedPlayerCards>());
  container.RegisterSingleton<VNT::Players::IUserPlayerViewModelMapper>(std::make_shared<VNT::Players::UserPlayerViewModelMapper>(nullptr, nullptr, nullptr));
  // A root screen: the stack keeps its last one, the popups open over it.
  auto root = Engine::GameObject::Create("Root");
  Engine::RectTransform::GetOrAdd(*root);
  auto rootScreen = root->AddComponent<Popup<Orvex::Presentation::UIViewController>>();
  rootScreen->Supply(root->AddComponent<Engine::Canvas>(), root->AddComponent<Engine::CanvasGroup>());
  world.stack->Add(rootScreen, false, Orvex::Presentation::UIViewControllerPresentationMode::FullScreen);

  auto offer = Engine::GameObject::Create("TriggeredOffer");
  offer->SetActive(false);
  Engine::RectTransform::GetOrAdd(*offer);
  offer->AddComponent<Engine::Canvas>();
  offer->AddComponent<Engine::CanvasGroup>();
  auto offerView = Engine::GameObject::Create("View", offer.get());
  Engine::RectTransform::GetOrAdd(*offerView);
  auto controller = offer->AddComponent<VNT::Shop::TriggeredOfferViewController>();
  controller->_view = offerView->AddComponent<VNT::Shop::TriggeredOfferView>().get();

  world.listener = Engine::GameObject::Create("clevertap")->AddComponent<VNT::LiveOps::CleverTapApplicationStateListener>();
  world.listener->_triggeredOfferViewController = controller;
  world.listener->_liveOpsCenterPopupViewDeepLinkDefinition = PopupLink("CenterPopup", [] {
    return MakePopup<VNT::LiveOps::LiveOpsCenterPopupViewController, VNT::LiveOps::LiveOpsCenterPopupView>(
        "CenterPopup", [](VNT::LiveOps::LiveOpsCenterPopupView& view) {
          view._ctaButton = Child<VNT::UI::BaseButton>(*view.GetGameObject(), "Cta").get();
        });
  });
  world.listener->_liveOpsPlayersViewControllerDeepLinkDefinition = PopupLink("PlayersPopup", [] {
    return MakePopup<VNT::LiveOps::LiveOpsPlayersPopupViewController, VNT::LiveOps::LiveOpsPlayersPopupView>(
        "PlayersPopup", [](VNT::LiveOps::LiveOpsPlayersPopupView& view) {
          view._titleTextView = Child<Orvex::UI::UITextView>(*view.GetGameObject(), "Title").get();
          view._subtitleTextView = Child<Orvex::UI::UITextView>(*view.GetGameObject(), "Subtitle").get();
          view._ctaButton = Child<Orvex::UI::UIButton>(*view.GetGameObject(), "Cta").get();
        });
  });
  // The template handlers as the service calls them once the user is loaded.
  world.service->TemplatePresented().Add([](const Engine::CleverTapTemplateContextPtr& context) {
    g_world->listener->OnTemplatePresented(context);
  });
  world.service->TemplateClosed().Add([](const Engine::CleverTapTemplateContextPtr& context) {
    g_world->listener->OnTemplateClosed(context);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string input(reinterpret_cast<const char*>(bytes), size);
  Engine::ConsoleCapture console;  // logged parse failures are expected; keep them quiet
  std::shared_ptr<Dictionary> root;
  try {
    root = VNT::LiveOps::NestedDictionaryConverter::ReadDictionary(input);
  } catch (const Engine::Exception&) {
    root = nullptr;
  }
  if (root) {
    FuzzOverrides(*root);
  } else {
    FuzzTemplate(input);
  }
  return 0;
}
