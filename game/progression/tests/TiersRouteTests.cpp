// The tier overview behind the main router: the link the progression module's templates add routes
// the tier overview's view type to a screen made from its template, which asks its presenter once
// and shows the ladder as a carousel opened on the next tier, with the balance of the event currency
// whose shop its event shop button opens.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/reader/ScreenReader.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/economy/presentation/BalanceViewModels.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/presentation/navigation/ContentRestrictionHandler.h"
#include "framework/presentation/navigation/UIViewController.h"
#include "game/progression/presentation/TierOverview.h"
#include "game/progression/presentation/templates/TierOverviewTemplate.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/tests/MainRouterTestSupport.h"

namespace VNT::Progression {
namespace {

namespace Content = Orvex::Content;
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kEventCurrency = 21;

// Answers with the ladder of five tiers, 900 current and 1,500 highest tier points (tier 3 current,
// tier 2 next), as the mapper would have flagged them.
struct LadderPresenter final : Content::ITierOverviewPresenter {
  void Bind(std::shared_ptr<Content::ITierOverviewView> bound) override { view = std::move(bound); }
  void Unbind() override { view.reset(); }
  Engine::Task<void> LoadDataAsync() override {
    ++loads;
    Content::TierViewModelList tiers;
    const std::int32_t bounds[] = {0, 100, 300, 700, 1500, kMax};
    for (std::int32_t level = 5; level >= 1; --level) {
      auto tier = std::make_shared<Content::TierViewModel>();
      tier->id = 100 + level, tier->level = level;
      tier->minPoints = bounds[5 - level], tier->maxPoints = bounds[6 - level];
      tier->isUnlocked = tier->minPoints <= 1500;
      tier->isCurrent = tier->minPoints <= 900 && 900 < tier->maxPoints;
      tier->isNext = level == 2;
      tiers.push_back(tier);
    }
    if (view) view->DidLoadData(tiers, 900);
    return Engine::CompletedTask();
  }
  std::shared_ptr<Content::ITierOverviewView> view;
  int loads = 0;
};

class TierOverviewRouteTest : public Orvex::CollectionView::Testing::CollectionViewFixture {
 protected:
  TierOverviewRouteTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.ClearAll();
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
    container.RegisterSingleton<Orvex::Core::IMessageBus>(std::make_shared<Orvex::Core::MessageBus>());
    container.RegisterSingleton<Orvex::Presentation::IContentRestrictionHandler>(
        std::make_shared<Orvex::Presentation::ContentRestrictionHandler>());
    container.RegisterSingleton<Content::ITierOverviewPresenter>(presenter);
    // The event currency and its balance, 640 (the tier points are spent as it).
    auto currencies = std::make_shared<Orvex::Economy::CurrencyViewModelCollection>();
    auto currency = std::make_shared<Orvex::Economy::CurrencyViewModel>();
    currency->id = kEventCurrency;
    currencies->Add(kEventCurrency, currency);
    container.RegisterSingleton<Orvex::Economy::ICurrencyViewModelCollection>(currencies);
    auto balances = std::make_shared<Orvex::Economy::UserBalances>();
    auto balance = std::make_shared<Orvex::Economy::BalanceViewModel>();
    balance->id = 121, balance->currency = currency, balance->amount = 640;
    balances->AddOrUpdateBalance(balance);
    container.RegisterSingleton<Orvex::Economy::IUserBalances>(balances);
    VNT::UI::Templates::ClearMainLinks();
    // What the progression module's entry does for the view and its templates (the view types are
    // process-wide: run apart, as CTest runs each case).
    RegisterTierOverviewViewTypes();
    RegisterProgressionTemplates();

    auto stack = VNT::UI::Templates::Testing::MakeMainRouterStack(*canvas);
    navigation = stack.navigation;
    router = stack.router;
    engine.RunFrames(1);
  }
  ~TierOverviewRouteTest() override {
    Engine::DestroyImmediate(canvas.get());
    VNT::UI::Templates::ClearMainLinks();
    Engine::AssetRegistry::Clear();
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::LocalizationSettings::Reset();
  }

  std::string Show() {
    auto top = navigation->topViewController();
    if (!top || !top->GetGameObject()) return "no screen";
    return Engine::Reader::ToText(Engine::Reader::Read({{.name = "", .root = top->GetGameObject()->SharedAs<Engine::GameObject>()}}));
  }

  std::shared_ptr<LadderPresenter> presenter = std::make_shared<LadderPresenter>();
  std::shared_ptr<Orvex::Presentation::UINavigationController> navigation;
  std::shared_ptr<Orvex::Presentation::Router> router;
};

TEST_F(TierOverviewRouteTest, TheTierOverviewOpensFromItsViewTypeOnTheNextTier) {
  ASSERT_TRUE(router->HasRouteToViewType(Engine::TypeOf<Content::ITierOverviewView>())) << "no link for the tier overview";
  const auto before = navigation->allViewControllers().size();
  router->RouteToViewType(Engine::TypeOf<Content::ITierOverviewView>(), nullptr, {});
  ASSERT_TRUE(engine.RunUntil([&] { return navigation->allViewControllers().size() > before; }, 100));
  engine.RunFrames(20);
  auto top = navigation->topViewController();
  ASSERT_TRUE(top && top->GetGameObject()->GetComponent<TierOverviewView>()) << Show();
  EXPECT_EQ(presenter->loads, 1) << "asked once, when it loads";

  auto* view = top->GetGameObject()->GetComponent<TierOverviewView>().get();
  ASSERT_EQ(view->tiers().size(), 5u);
  auto* list = view->overviewCollectionView.get();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->tierPoints(), 900);
  // Only the next tier's page is in view: tier 2, current (its tooltip with the points) and reached
  // (its reward earned), with its bounds.
  const std::string text = Show();
  for (const char* line : {"text Level \"2\"", "text MinPoints \" 700\"", "text MaxPoints \" 1500\"", "text Points \"900\"",
                           "text Subtitle \"Reward earned\"", "text Title \"Season tiers\""})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  for (const char* level : {"text Level \"1\"", "text Level \"3\"", "text Level \"4\"", "text Level \"5\""})
    EXPECT_EQ(text.find(level), std::string::npos) << level << " is out of view\n" << text;
  EXPECT_NE(text.find("All rewards"), std::string::npos) << text;
  EXPECT_NE(text.find("Event shop"), std::string::npos) << text;
  // The balance shown is the event currency's, and the event shop button opens that currency's shop.
  EXPECT_NE(text.find("text Amount \"640\""), std::string::npos) << text;
  const auto& shop = view->_eventShopDeeplinkButton->data();
  ASSERT_TRUE(shop && shop->Find("CurrencyIdentifier"));
  EXPECT_EQ(shop->At("CurrencyIdentifier").As<std::int64_t>(), kEventCurrency);

  EXPECT_TRUE(top->respondsToBackButton) << "the back key closes it";
}

// A press on the event shop button opens the screen its link names, with the balance's currency:
// the button, not only its link, is what a player taps.
TEST_F(TierOverviewRouteTest, ThePressedEventShopButtonOpensTheEventShopOfTheBalancesCurrency) {
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>("EventShop", [] {
    auto object = Engine::GameObject::Create("EventShop");
    object->SetActive(false);
    Engine::RectTransform::GetOrAdd(*object);
    object->AddComponent<Orvex::Presentation::UIViewController>();
    object->SetActive(true);
    return object;
  });
  router->RouteToViewType(Engine::TypeOf<Content::ITierOverviewView>(), nullptr, {});
  ASSERT_TRUE(engine.RunUntil([&] { return navigation->topViewController() &&
                                           navigation->topViewController()->GetGameObject()->GetComponent<TierOverviewView>(); }, 100));
  engine.RunFrames(20);
  auto* view = navigation->topViewController()->GetGameObject()->GetComponent<TierOverviewView>().get();
  auto button = view->_eventShopDeeplinkButton->GetGameObject()->GetComponent<Engine::Button>();
  ASSERT_TRUE(button);
  const auto before = navigation->allViewControllers().size();
  button->onClick.Raise();
  ASSERT_TRUE(engine.RunUntil([&] { return navigation->allViewControllers().size() > before; }, 100)) << "the press opened nothing";
  auto top = navigation->topViewController();
  ASSERT_TRUE(top && top->GetGameObject()->Name() == "EventShop") << Show();
  ASSERT_TRUE(top->context() && top->context()->Find("CurrencyIdentifier"));
  EXPECT_EQ(top->context()->At("CurrencyIdentifier").As<std::int64_t>(), kEventCurrency);
}

}  // namespace
}  // namespace VNT::Progression
