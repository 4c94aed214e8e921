// The route check: the main router, holding the links the packs' and the shop's module entries
// added, is asked for every view type the packs' and the shop's presenters and the reward router
// route to; each must put a screen of that type, made from the module's template, on the stack
// with its data loaded (its presenter asked to load what the route carried). A view type without a
// link fails by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Console.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/content/AssetRegistry.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"
#include "framework/content/coinstacks/presentation/CoinStackPresentation.h"
#include "framework/content/presentation/packs/PackPresentation.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/foundation/Value.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/presentation/navigation/ContentRestrictionHandler.h"
#include "framework/presentation/navigation/DeeplinkCollection.h"
#include "framework/presentation/navigation/Router.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/tabbar/UITabBarButton.h"
#include "framework/ui/time/TimeTextFormatter.h"
#include "game/packs/bootstrap/PacksModule.h"
#include "game/packs/experience/presentation/PackExperienceAssignScreen.h"
#include "game/packs/experience/presentation/PackExperiencePresenter.h"
#include "game/packs/experience/presentation/PackExperienceReveal.h"
#include "game/packs/experience/presentation/PackExperienceScreen.h"
#include "game/packs/experience/tests/PackExperienceFakes.h"
#include "game/packs/presentation/BaseRewardOverlayViewController.h"
#include "game/packs/presentation/DraftScreen.h"
#include "game/packs/presentation/PackAssign.h"
#include "game/packs/presentation/PackOpen.h"
#include "game/packs/presentation/PackOpenSelect.h"
#include "game/packs/presentation/PackOpenSelectScreen.h"
#include "game/leagues/screens/presentation/LeagueSeasonEndPresenters.h"
#include "game/leagues/screens/presentation/LeagueSeasonEndViews.h"
#include "game/modes/quickgame/QuickGameSmallScreens.h"
#include "game/packs/presentation/QuickGameSeasonRewardClaimViewController.h"
#include "game/packs/presentation/ProductTrackScreen.h"
#include "game/packs/presentation/RewardClaimScreens.h"
#include "game/players/presentation/PlayerViewModel.h"
#include "game/shop/bootstrap/ShopModule.h"
#include "game/shop/presentation/BalancePresenters.h"
#include "game/shop/presentation/EntityReferenceClaim.h"
#include "game/shop/presentation/EventShopPresenter.h"
#include "game/shop/presentation/EventShopView.h"
#include "game/shop/presentation/ExternalPurchaseRedirect.h"
#include "game/shop/presentation/ProductTrackPresenter.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/buttons/INotEnoughCurrencyView.h"
#include "game/ui/templates/ScreenLinks.h"

namespace VNT::Packs {
namespace {

namespace Content = Orvex::Content;
using Lines = std::vector<std::string>;

// Presenters that only say what they were asked to load; the draft's also hands its view a round.
struct Loads {
  // Shared by the recording presenters, which append to it when asked to load or claim. A test
  // clears it before the step it checks, so comparing the whole list catches a missing line as
  // well as an extra one.
  Lines lines;
};

// Supplies the Bind and Unbind half of a fake presenter. The base is virtual so that a presenter
// interface which derives virtually from the same IPresenter<TView> shares it, and the two
// overrides here then serve that interface too.
template <class TView>
struct Quiet : virtual Orvex::Presentation::IPresenter<TView> {
  // The view is held by a shared pointer, so it stays alive until Unbind drops it. Fakes that hand
  // data back test `view` first, since a load may come without a bound view.
  void Bind(std::shared_ptr<TView> bound) override { view = std::move(bound); }
  void Unbind() override { view.reset(); }
  std::shared_ptr<TView> view;
};

struct OpenPresenter final : IPackOpenPresenter, Quiet<IPackOpenView> {
  explicit OpenPresenter(Loads& loads) : loads(loads) {}
  Engine::Task<void> LoadDataAsync(std::int64_t itemId, std::int64_t entityId) override {
    // Writes both ids into one line: a route carrying item 603 and product 17 gives "pack 603
    // product 17", so swapped or lost parameters show up in the comparison.
    loads.lines.push_back("pack " + std::to_string(itemId) + " product " + std::to_string(entityId));
    return Engine::CompletedTask();
  }
  void Continue(std::vector<Content::UserEntityReferenceViewModelPtr>, PackOpenCompletion) override {}
  Loads& loads;
};
struct AssignPresenter final : IPackAssignPresenter, Quiet<IPackAssignView> {
  explicit AssignPresenter(Loads& loads) : loads(loads) {}
  Engine::Task<void> LoadDataAsync(std::vector<Content::UserEntityReferenceViewModelPtr> models, std::int64_t productId) override {
    // Notes the number of models, not their content, so a list of null entries will do for a
    // caller. Two entries without a product id in the route give "assign 2 product 0".
    loads.lines.push_back("assign " + std::to_string(models.size()) + " product " + std::to_string(productId));
    return Engine::CompletedTask();
  }
  Engine::Task<void> ProcessAsync(PackAssignViewModelList, std::shared_ptr<Orvex::Core::Dictionary>) override {
    return Engine::CompletedTask();
  }
  Engine::Task<void> WatchVideoAsync(Orvex::Economy::ProductViewModelPtr, Orvex::CollectionView::IndexPath, std::int64_t,
                                     std::shared_ptr<Orvex::Core::Dictionary>) override {
    return Engine::CompletedTask();
  }
  Loads& loads;
};
struct ClaimPresenter final : Shop::IEntityReferenceClaimPresenter, Quiet<Shop::IEntityReferenceClaimView> {
  explicit ClaimPresenter(Loads& loads) : loads(loads) {}
  Engine::Task<void> LoadDataAsync(Content::UserEntityReferenceList references) override {
    // A null list is written as 0, the same as an empty one; the route check sends one reference
    // and expects "claim 1".
    loads.lines.push_back("claim " + std::to_string(references ? references->size() : 0));
    return Engine::CompletedTask();
  }
  Loads& loads;
};
struct SelectPresenter final : IPackOpenSelectPresenter, Quiet<IPackOpenSelectView> {
  explicit SelectPresenter(Loads& loads) : loads(loads) {}
  Engine::Task<void> LoadDataAsync(std::vector<Content::UserPackViewModelPtr> packs) override {
    // The count has to be read before the next statement moves `packs` into the view. Without a
    // bound view the line is still noted and the list is dropped.
    loads.lines.push_back("choose from " + std::to_string(packs.size()));
    if (view) view->DidLoadData(std::move(packs));
    return Engine::CompletedTask();
  }
  void OpenPack(Content::UserPackViewModelPtr) override {}
  Loads& loads;
};
struct DraftPresenter final : IDraftPresenter, Quiet<IDraftView> {
  explicit DraftPresenter(Loads& loads) : loads(loads) {}
  // Stands in for one pack per draft round: the packs are counted as rounds and the completion is
  // ignored. The round it hands over has the same three options whatever the packs hold.
  Engine::Task<void> LoadDataAsync(std::vector<Content::UserPackViewModelPtr> packs, Completion) override {
    loads.lines.push_back("draft " + std::to_string(packs.size()) + " rounds");
    DraftPickOptionViewModelList options;
    for (const char* name : {"Avery Abbott", "Blake Brown", "Casey Clark"}) {
      auto content = std::make_shared<Players::PlayerViewModel>();
      content->fullName = name;
      auto option = std::make_shared<DraftPickOptionViewModel>();
      // Ids follow the position, counted from one: the list is empty for the first name, so the
      // three options get 1, 2 and 3. The id must be set before the push, which changes the size.
      option->optionId = static_cast<std::int64_t>(options.size()) + 1;
      option->userPlayer = std::make_shared<Players::UserPlayerViewModel>(Players::UserPlayer::Location::Unassigned, false);
      option->userPlayer->content = content;
      options.push_back(option);
    }
    // Passes a round index counted from zero and the number of rounds. With two packs that is 0
    // and 2, which the draft screen shows as "Round 1 of 2".
    if (view) view->DidLoadRound(0, static_cast<std::int32_t>(packs.size()), options);
    return Engine::CompletedTask();
  }
  Engine::Task<void> DraftPlayerAsync(std::int64_t) override { return Engine::CompletedTask(); }
  Engine::Task<void> NextRoundAsync() override { return Engine::CompletedTask(); }
  Loads& loads;
};
struct BalancePresenter final : Shop::IBalancePresenter, Quiet<Shop::IBalanceView> {
  explicit BalancePresenter(Loads& loads) : loads(loads) {}
  Engine::Task<void> LoadDataAsync(std::int64_t currencyId) override {
    loads.lines.push_back("balance of " + std::to_string(currencyId));
    return Engine::CompletedTask();
  }
  Loads& loads;
};

struct TrackPresenter final : Shop::IProductTrackPresenter, Quiet<Shop::IProductTrackView> {
  explicit TrackPresenter(Loads& loads) : loads(loads) {}
  Engine::Task<void> LoadDataAsync(std::int64_t currencyId) override {
    loads.lines.push_back("track of " + std::to_string(currencyId));
    return Engine::CompletedTask();
  }
  Engine::Task<void> PurchaseProductAsync(std::int64_t, std::int64_t, std::int64_t, Shop::ProductTrackContext) override {
    return Engine::CompletedTask();
  }
  Engine::Task<void> BuyProductIAPAsync(Orvex::Economy::ProductViewModelPtr, Shop::ProductTrackContext) override {
    return Engine::CompletedTask();
  }
  Loads& loads;
};

// The experience's: a pack drew one player, who the reveal step walks out; or, with `real` set, the
// experience's own presenter.
struct ExperiencePresenter final : IPackExperiencePresenter, Quiet<IPackExperienceView> {
  // Takes the bus because without `real` this presenter has to announce the drawn player itself.
  // It must be the bus the reveal presenter was built on, or the walk-out would not hear of the
  // player.
  ExperiencePresenter(Loads& loads, std::shared_ptr<Orvex::Core::IMessageBus> bus) : loads(loads), bus(std::move(bus)) {}
  // The real presenter gets its copy of the pointer first, because the call to Quiet moves `bound`
  // away. Both then hold the same view until Unbind releases it from both.
  void Bind(std::shared_ptr<IPackExperienceView> bound) override {
    if (real) real->Bind(bound);
    Quiet::Bind(std::move(bound));
  }
  void Unbind() override {
    if (real) real->Unbind();
    Quiet::Unbind();
  }
  Engine::Task<void> LoadDataAsync(Content::UserEntityReferencePtr reference) override {
    // The line is noted before the choice between the two modes, so the route check reads the same
    // whether `real` is set or not. The id is read here because the next line may move the
    // reference on; a null reference is written as 0.
    loads.lines.push_back("experience of " + std::to_string(reference ? reference->id : 0));
    if (real) return real->LoadDataAsync(std::move(reference));
    auto content = std::make_shared<Players::PlayerViewModel>();
    content->fullName = "Avery Abbott";
    PackExperienceEntitiesReceivedMessage drawn;
    // One player, unassigned, with just a name as content. Publishing the message takes the place
    // of the real presenter's work, and the reveal step picks the player up from the bus.
    drawn.players = {std::make_shared<Players::UserPlayerViewModel>(Players::UserPlayer::Location::Unassigned, false)};
    drawn.players.front()->content = content;
    bus->Publish(drawn);
    return Engine::CompletedTask();
  }
  // Without `real` a skip does nothing, as this fake keeps no state to move on. A test of the skip
  // button has to set `real`.
  void SkipState() override {
    if (real) real->SkipState();
  }
  Loads& loads;
  std::shared_ptr<Orvex::Core::IMessageBus> bus;
  // Null unless a test sets it. It has to be set before the route, since Bind and LoadDataAsync
  // look at it while the screen opens; setting it later would leave the real presenter without its
  // view.
  std::shared_ptr<PackExperiencePresenter> real;
};
// Keeps no record, because the assign step is opened inside the experience screen and is not
// routed to on its own. Its actions complete at once without doing anything.
struct ExperienceAssignPresenter final : IPackExperienceAssignPresenter, Quiet<IPackExperienceAssignView> {
  Engine::Task<void> ProcessAsync(PackExperienceAssignViewModelList, std::shared_ptr<Orvex::Core::Dictionary>) override {
    return Engine::CompletedTask();
  }
  Engine::Task<void> WatchVideoAsync(PackExperienceAssignViewModelPtr, Orvex::CollectionView::IndexPath) override {
    return Engine::CompletedTask();
  }
  void DidAppear() override {}
};

struct EventShopPresenter final : Shop::IEventShopPresenter, Quiet<Shop::IEventShopView> {
  explicit EventShopPresenter(Loads& loads) : loads(loads) {}
  Engine::Task<void> LoadDataAsync(std::int64_t currencyId) override {
    loads.lines.push_back("event shop of " + std::to_string(currencyId));
    // Hands over a model when a test has set one. The route check leaves it null, so there the
    // screen opens with the load noted and no products.
    if (view && model) view->DidLoadData(model);
    return Engine::CompletedTask();
  }
  std::shared_ptr<Shop::EventShopViewModel> model;
  Engine::Task<void> BuyProductVirtualAsync(Orvex::Economy::ProductViewModelPtr, std::int64_t, Shop::EventShopContext) override {
    return Engine::CompletedTask();
  }
  void HandleDeeplink(std::int32_t) override {}
  Loads& loads;
};

struct ReturnPresenter final : Shop::IExternalPurchaseRedirectPresenter, Quiet<Shop::IExternalPurchaseRedirectView> {
  explicit ReturnPresenter(Loads& loads) : loads(loads) {}
  Engine::Task<void> LoadDataAsync(std::string paymentId) override {
    loads.lines.push_back("payment " + paymentId);
    return Engine::CompletedTask();
  }
  void Reload() override {}
  Loads& loads;
};

// The league claim's: the waiting rewards, then the season's result; a claim says what it sends.
// A claim screen's presenter: notes its load as `line` and each claim, and hands its view `rewards`.
template <class TPresenter, class TView>
struct RecordingClaimPresenter : TPresenter, Quiet<TView> {
  // Keeps the pointer to `line`, not a copy of the text, so the caller must pass something that
  // outlives the presenter; both subclasses pass string literals.
  RecordingClaimPresenter(Loads& loads, const char* line) : loads(loads), line(line) {}
  Engine::Task<void> LoadDataAsync() override {
    loads.lines.push_back(line);
    // The view comes from a base that depends on a template parameter, so it has to be named
    // through `this`. The rewards go to the view first and the hook runs after them, which lets a
    // subclass add data to a view that already has its rewards.
    if (this->view) {
      this->view->DidLoadRewards(rewards);
      DidLoadRewards();
    }
    return Engine::CompletedTask();
  }
  // The filter is ignored: a filtered load notes the same line and hands over the same rewards as
  // a plain one.
  Engine::Task<void> LoadDataFilteredAsync(std::shared_ptr<Content::TagFilter>) override { return LoadDataAsync(); }
  Engine::Task<void> ClaimRewardsAsync(Progression::UserRewardsById claimed) override {
    std::string ids;
    // Appends the map's keys, not the ids inside the reward models. A claim of the entry under 721
    // becomes "claim 721", and a claim of an empty map is just "claim".
    for (const auto& [id, models] : claimed) ids += " " + std::to_string(id);
    loads.lines.push_back("claim" + ids);
    return Engine::CompletedTask();
  }
  // Called from LoadDataAsync inside its test for a bound view, so an override may use `view`
  // without testing it again. The default adds nothing.
  virtual void DidLoadRewards() {}
  Loads& loads;
  const char* line;
  Progression::UserRewardsById rewards;
};

// The league's claim also hands its view the season's result.
struct LeagueClaimPresenter final : RecordingClaimPresenter<Leagues::ILeagueRewardClaimPresenter, Leagues::ILeagueRewardClaimView> {
  explicit LeagueClaimPresenter(Loads& loads) : RecordingClaimPresenter(loads, "league rewards") {}
  // `result` is passed on as it is, null included: in the route check no test data is set, so the
  // view gets an empty reward map and then a null result.
  void DidLoadRewards() override { view->DidLoadData(result); }
  Leagues::LeagueResultViewModelPtr result;
};

struct SeasonClaimPresenter final
    : RecordingClaimPresenter<Modes::IQuickGameSeasonRewardClaimPresenter, Modes::IQuickGameSeasonRewardClaimView> {
  explicit SeasonClaimPresenter(Loads& loads) : RecordingClaimPresenter(loads, "season rewards") {}
};

// Drops its listeners, so no tick reaches a screen through it. What the screens show then depends
// on the frames and time a test runs itself, not on a clock.
class NoTicks final : public Orvex::Core::ITimestampTicker {
 public:
  void AddListener(Orvex::Core::TimestampTickerUpdateMode, std::shared_ptr<Orvex::Core::ITimestampTickListener>) override {}
  void RemoveListener(const std::shared_ptr<Orvex::Core::ITimestampTickListener>&) override {}
};

// An unopened pack whose content is named by the entry `name` of the table "Content".
Content::UserPackViewModelPtr OwnedPack(std::int64_t id, const char* name = "Pack_DraftPack") {
  auto definition = std::make_shared<Content::PackDefinition>();
  definition->localizedName = Engine::LocalizedString("Content", name);
  auto content = std::make_shared<Content::PackViewModel>();
  content->id = id + 1000;
  content->definition = definition;
  auto pack = std::make_shared<Content::UserPackViewModel>();
  pack->id = id;
  pack->content = content;
  return pack;
}

// Builds the parameters of a route that carries a single entry. The dictionary is new for each
// call, so cases cannot change one another's parameters; a route with two entries has to fill its
// own.
std::shared_ptr<Orvex::Core::Dictionary> With(const char* key, Orvex::Core::Value value) {
  auto parameters = std::make_shared<Orvex::Core::Dictionary>();
  parameters->Set(key, std::move(value));
  return parameters;
}

// Builds the navigation stack and the router on the canvas of the base fixture, with recording
// presenters behind the screens. The members a test may want to fill, such as `rewards` or
// `eventShop`, are already registered when its body starts, so it sets their data and then calls
// Route.
class StoreRouteCheckTest : public Orvex::CollectionView::Testing::CollectionViewFixture {
 protected:
  StoreRouteCheckTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // The container is one instance shared by the whole process, so what an earlier test
    // registered has to go before this one adds its own.
    container.ClearAll();
    auto bus = std::make_shared<Orvex::Core::MessageBus>();
    // This one bus is also handed to the overview's, the experience's and the reveal's presenters
    // below. They work together through its messages, so a second bus would cut them off from each
    // other.
    container.RegisterSingleton<Orvex::Core::IMessageBus>(bus);
    container.RegisterSingleton<Orvex::Core::ITimestampTicker>(std::make_shared<NoTicks>());
    container.RegisterSingleton<Orvex::Presentation::IContentRestrictionHandler>(
        std::make_shared<Orvex::Presentation::ContentRestrictionHandler>());
    container.Register<Orvex::Core::IPlayerPrefWrapper, Orvex::Core::PlayerPrefWrapper>();
    container.RegisterSingleton<Players::IPlayerViewModelCollection>(std::make_shared<Players::PlayerViewModelCollection>());
    container.RegisterSingleton<Content::IPackViewModelCollection>(std::make_shared<Content::PackViewModelCollection>());
    container.RegisterSingleton<Orvex::UI::ITimeTextFormatter>(std::make_shared<Orvex::UI::TimeTextFormatter>());
    container.RegisterSingleton<IPackOpenPresenter>(std::make_shared<OpenPresenter>(loads));
    container.RegisterSingleton<IPackAssignPresenter>(std::make_shared<AssignPresenter>(loads));
    container.RegisterSingleton<Shop::IEntityReferenceClaimPresenter>(std::make_shared<ClaimPresenter>(loads));
    container.RegisterSingleton<IPackOpenSelectPresenter>(std::make_shared<SelectPresenter>(loads));
    container.RegisterSingleton<IDraftPresenter>(std::make_shared<DraftPresenter>(loads));
    container.RegisterSingleton<Shop::IBalancePresenter>(std::make_shared<BalancePresenter>(loads));
    container.RegisterSingleton<Shop::IProductTrackPresenter>(std::make_shared<TrackPresenter>(loads));
    container.RegisterSingleton<Shop::IExternalPurchaseRedirectPresenter>(std::make_shared<ReturnPresenter>(loads));
    // Registered from members, not made on the spot like the fakes above, because tests fill their
    // model, rewards or result through those members before the route. The screen resolves the
    // same object.
    container.RegisterSingleton<Shop::IEventShopPresenter>(eventShop);
    container.RegisterSingleton<Leagues::ILeagueRewardClaimPresenter>(leagueClaim);
    container.RegisterSingleton<Modes::IQuickGameSeasonRewardClaimPresenter>(seasonClaim);
    // The overview's own presenter over a catalogue the cases fill, for a player in tier 2.
    container.RegisterSingleton<Progression::IRewardOverviewPresenter>(
        std::make_shared<Progression::RewardOverviewPresenter>(bus, rewards));
    auto tier = std::make_shared<Content::Tier>();
    auto current = std::make_shared<Content::TierViewModel>();
    current->level = 2;
    tier->SetCurrent(current);
    container.RegisterSingleton<Content::ITier>(tier);
    // Made here and not beside its declaration, since it needs the bus, which exists from the
    // constructor's body on. The member keeps it reachable so that a test can set `real`.
    experience = std::make_shared<ExperiencePresenter>(loads, bus);
    container.RegisterSingleton<IPackExperiencePresenter>(experience);
    container.RegisterSingleton<IPackExperienceRevealPresenter>(std::make_shared<PackExperienceRevealPresenter>(bus));
    container.RegisterSingleton<IPackExperienceAssignPresenter>(std::make_shared<ExperienceAssignPresenter>());
    // No walk-out thresholds: every player walks out on the none template.
    container.RegisterSingleton<Content::ISettingViewModelCollection>(std::make_shared<Content::SettingViewModelCollection>());
    container.RegisterSingleton<Content::ICoinStackViewModelCollection>(std::make_shared<Content::CoinStackViewModelCollection>());
    // The order matters: old tables go first, then the tables are loaded, and the locale is looked
    // up among the loaded ones last. The texts the tests expect, such as "Draft Pack", are those
    // of the "en" locale.
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
    // The added links live outside the fixture and would pile up from test to test. They are
    // cleared before the modules add theirs, so the router below gets just the links of this run.
    VNT::UI::Templates::ClearMainLinks();
    // What the start-up does with the module entries.
    Shop::ShopModule shop;
    shop.RegisterPresentation(container);
    shop.RegisterTemplates();
    PacksModule packs;
    packs.RegisterAssetTypes();
    packs.RegisterTemplates();

    auto navigationObject = Engine::GameObject::Create("Navigation", canvas.get());
    // Kept inactive until SetTemplate has given the controller its view, so it does not become
    // active without its parts. The router's object below is treated the same way.
    navigationObject->SetActive(false);
    auto view = Engine::RectTransform::GetOrAdd(*Engine::GameObject::Create("View", navigationObject.get())).SharedAs<Engine::RectTransform>();
    // The screens fill the canvas, as on the phone.
    for (auto* rect : {&Engine::RectTransform::GetOrAdd(*navigationObject), view.get()}) {
      // Anchors at (0, 0) and (1, 1) with no extra size stretch a rectangle over its whole parent.
      // Both levels need it: the view fills the navigation object, and that fills the canvas.
      rect->SetAnchorMin({0, 0});
      rect->SetAnchorMax({1, 1});
      rect->SetSizeDelta({0, 0});
    }
    navigation = navigationObject->AddComponent<Orvex::Presentation::UINavigationController>();
    navigation->SetTemplate(view, nullptr, {}, true);
    navigationObject->SetActive(true);
    auto routerObject = Engine::GameObject::Create("Router", canvas.get());
    routerObject->SetActive(false);
    router = routerObject->AddComponent<Orvex::Presentation::Router>();
    auto links = std::make_shared<Orvex::Presentation::DeeplinkCollection>();
    // Copies the links added so far, so both RegisterTemplates calls must have run by now. A link
    // a module adds after this line would not be in the router's collection, and Route would
    // report its view type as missing.
    for (const auto& link : VNT::UI::Templates::AddedMainLinks()) links->GetAll().push_back(link);
    router->SetParts(links, {}, navigation);
    routerObject->SetActive(true);
    // One frame runs after both objects were activated, so a test's first route does not fall into
    // the frame in which they came up.
    engine.RunFrames(1);
  }
  ~StoreRouteCheckTest() override {
    // The canvas goes first, with the screens on it, while the container, links, assets and texts
    // they may still use on their way out are there. Clearing those first would take them from
    // under screens that are still alive.
    Engine::DestroyImmediate(canvas.get());
    VNT::UI::Templates::ClearMainLinks();
    Engine::AssetRegistry::Clear();
    Engine::LocalizationSettings::Reset();
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }

  // Routes to `type` with `parameters`; the top screen's object once the stack has settled, when
  // it carries a view of `type`.
  Engine::GameObject* Route(Engine::TypeId type, std::shared_ptr<Orvex::Core::Dictionary> parameters) {
    // Reports the missing link by the type's name and returns null without routing. The failure
    // itself does not end the test; the caller's ASSERT_TRUE on the returned object does.
    if (!router->HasRouteToViewType(type)) {
      ADD_FAILURE() << "no route to " << type->FullName();
      return nullptr;
    }
    // The size has to be taken before routing, because the push may finish some frames later and
    // growth of the stack is the sign that it has happened.
    const auto before = navigation->allViewControllers().size();
    router->RouteToViewType(type, std::move(parameters), {});
    // Waits for the push but gives up at a limit of 100, so a route that opens nothing ends in the
    // type check below and not in an endless wait. The ten further frames let the new screen
    // settle.
    engine.RunUntil([&] { return navigation->allViewControllers().size() > before; }, 100);
    engine.RunFrames(10);
    auto top = navigation->topViewController();
    auto* object = top ? top->GetGameObject() : nullptr;
    // The asked type is usually an interface while the components are concrete views, so the test
    // goes by assignability and not by equal types. One fitting component on the screen's own
    // object is enough; its children are not searched.
    bool typed = false;
    if (object)
      for (const auto& component : object->Components())
        typed = typed || Orvex::Presentation::ViewTypeRegistry::IsAssignableFrom(type, Engine::TypeOfDynamic(*component));
    // When nothing was pushed, the screen from before is still on top, and the message names it,
    // or "none" for an empty stack. A screen of the wrong type is returned as null, so callers
    // need no check of their own.
    EXPECT_TRUE(typed) << "the top screen is " << (object ? object->Name() : std::string("none")) << ", not a " << type->FullName();
    return typed ? object : nullptr;
  }

  // The texts shown under `object`, in hierarchy order.
  static Lines Shown(Engine::GameObject& object) {
    Lines texts;
    for (const auto& text : object.GetComponentsInChildren<Orvex::UI::UITextView>(false))
      if (!text->text().empty()) texts.push_back(text->text());
    return texts;
  }

  // Declared ahead of the presenters below, which take a reference to it in their initialisers.
  // Members are destroyed in reverse order, so it also outlives the fixture's hold on them.
  Loads loads;
  // The same collection sits behind the overview's presenter. Rewards have to be added before the
  // route, because the presenter builds the overview from the catalogue as the screen opens.
  std::shared_ptr<Content::RewardViewModelCollection> rewards = std::make_shared<Content::RewardViewModelCollection>();
  std::shared_ptr<LeagueClaimPresenter> leagueClaim = std::make_shared<LeagueClaimPresenter>(loads);
  std::shared_ptr<SeasonClaimPresenter> seasonClaim = std::make_shared<SeasonClaimPresenter>(loads);
  std::shared_ptr<EventShopPresenter> eventShop = std::make_shared<EventShopPresenter>(loads);
  std::shared_ptr<ExperiencePresenter> experience;
  std::shared_ptr<Orvex::Presentation::UINavigationController> navigation;
  std::shared_ptr<Orvex::Presentation::Router> router;
};

TEST_F(StoreRouteCheckTest, EveryViewTypeThePacksAndTheShopRouteToOpensItsScreenWithItsDataLoaded) {
  // Two null entries: the recording presenter reads the size of the list and nothing in it.
  auto entities = std::make_shared<std::vector<Content::UserEntityReferenceViewModelPtr>>(2);
  auto references = std::make_shared<std::vector<std::shared_ptr<Content::UserEntityReference>>>(
      std::vector<std::shared_ptr<Content::UserEntityReference>>{std::make_shared<Content::UserEntityReference>()});
  // This reference serves two cases: inside its list for the items' claim, which counts it, and by
  // itself for the pack experience, which notes its id 604.
  references->front()->id = 604;
  auto packs = std::make_shared<std::vector<Content::UserPackViewModelPtr>>(
      std::vector<Content::UserPackViewModelPtr>{OwnedPack(601), OwnedPack(602)});
  auto currency = std::make_shared<Orvex::Economy::CurrencyViewModel>();
  currency->id = 2;
  auto pack = std::make_shared<Orvex::Core::Dictionary>();
  // The integer type of a parameter is spelled out in each case: 64 bits here and for the event
  // shop's currency, 32 bits for the product track's currency and the match mode.
  pack->Set(RewardOverlayKeys::kItemId, Orvex::Core::Value(std::int64_t{603}));
  pack->Set(RewardOverlayKeys::kProductId, Orvex::Core::Value(std::int64_t{17}));
  // One row of the check: `screen` labels a failure, `type` and `parameters` go into Route, and
  // `loaded` is the one line the load must leave. A null `loaded` means that no line may appear.
  struct Case {
    const char* screen;
    Engine::TypeId type;
    std::shared_ptr<Orvex::Core::Dictionary> parameters;
    const char* loaded;
  };
  // The pack choice and the draft get the same key and the same two packs, so the view type alone
  // decides between them; their different lines, "choose from 2" and "draft 2 rounds", show which
  // presenter was asked.
  const Case cases[] = {
      {"the plain pack screen", Engine::TypeOf<IPackOpenView>(), pack, "pack 603 product 17"},
      {"the assign screen", Engine::TypeOf<IPackAssignView>(), With(RewardOverlayKeys::kEntities, Orvex::Core::Value(entities)),
       "assign 2 product 0"},
      {"the items' claim screen", Engine::TypeOf<Shop::IEntityReferenceClaimView>(),
       With(Shop::EntityReferenceClaimKeys::kEntityReferences, Orvex::Core::Value(references)), "claim 1"},
      {"the pack choice", Engine::TypeOf<IPackOpenSelectView>(), With(RewardOverlayKeys::kUserPackViewModel, Orvex::Core::Value(packs)),
       "choose from 2"},
      {"the draft", Engine::TypeOf<IDraftView>(), With(RewardOverlayKeys::kUserPackViewModel, Orvex::Core::Value(packs)),
       "draft 2 rounds"},
      {"the not-enough-currency screen", Engine::TypeOf<UI::INotEnoughCurrencyView>(),
       With(UI::kNotEnoughCurrencyKey, Orvex::Core::Value(currency)), "balance of 2"},
      {"the product track", Engine::TypeOf<Shop::IProductTrackView>(),
       With(ProductTrackViewController::kCurrencyIdentifier, Orvex::Core::Value(std::int32_t{22})), "track of 22"},
      {"the web shop's return screen", Engine::TypeOf<Shop::IExternalPurchaseRedirectView>(),
       With(Shop::ExternalPurchaseRedirectKeys::kInvoiceId, Orvex::Core::Value(std::string("inv-5521"))), "payment inv-5521"},
      {"the event shop", Engine::TypeOf<Shop::IEventShopView>(), With("CurrencyIdentifier", Orvex::Core::Value(std::int64_t{22})),
       "event shop of 22"},
      {"the pack experience", Engine::TypeOf<IPackExperienceView>(), With("UserEntityReference", Orvex::Core::Value(references->front())),
       "experience of 604"},
      {"the league's reward claim", Engine::TypeOf<Leagues::ILeagueRewardClaimView>(), nullptr, "league rewards"},
      {"the quick game's season reward claim", Engine::TypeOf<Modes::IQuickGameSeasonRewardClaimView>(), nullptr, "season rewards"},
      // Its own presenter builds it from the (here empty) catalogue at once: nothing to report.
      {"the reward overview", Engine::TypeOf<Progression::IRewardOverviewView>(), With("MatchMode", Orvex::Core::Value(std::int32_t{1})),
       nullptr},
  };
  // Nothing is closed between the cases, so each screen opens on top of the ones before it and
  // Route can rely on the stack growing. A screen that does not open ends the test here, while a
  // wrong line is noted and the loop goes on.
  for (const auto& route : cases) {
    SCOPED_TRACE(route.screen);
    // Cleared before the route, so the comparison covers this screen's load alone. A screen that
    // loaded twice would leave two lines and fail as well.
    loads.lines.clear();
    ASSERT_TRUE(Route(route.type, route.parameters));
    EXPECT_EQ(loads.lines, route.loaded ? Lines{route.loaded} : Lines{});
  }
}

// A reward of the catalogue granting one entity named `entity`.
void AddReward(Content::RewardViewModelCollection& rewards, std::int64_t id, Content::TagList tags, const char* entity) {
  auto reward = std::make_shared<Content::RewardViewModel>();
  reward->id = id;
  reward->tags = std::move(tags);
  auto granted = std::make_shared<Content::EntityReferenceViewModel>();
  granted->typeId = 15;
  granted->name = entity;
  reward->entities = std::make_shared<std::vector<Content::EntityReferenceViewModelPtr>>(std::vector<Content::EntityReferenceViewModelPtr>{granted});
  rewards.Add(id, reward);
}

// What the overview's list shows from its top down (released cells wait parked far outside it):
// a header's title, a row's entity names.
Lines ShownInList(Engine::GameObject& screen) {
  Lines shown;
  // A screen without a list, scroll view or content gives an empty result, just as a list without
  // cells does.
  auto list = screen.GetComponentInChildren<RewardOverviewCollectionView>(true);
  auto* content = list && list->scrollView ? list->scrollView->content.get() : nullptr;
  if (!content) return shown;
  std::vector<Engine::GameObject*> cells;
  // Keeps the active cells whose x is above -10000. The position has to be tested too, since a
  // parked cell may still be active and carry the text of its last use.
  for (const auto& child : content->GetGameObject()->Children())
    if (child->ActiveSelf() && Engine::RectTransform::Of(child.get())->anchoredPosition().x > -10000) cells.push_back(child.get());
  // The children's order need not be the order on screen, as cells are reused, so they are sorted
  // by height. Y grows upwards: a cell at 0 comes before one at -80. The sort is stable, so cells
  // at equal height keep their hierarchy order.
  std::stable_sort(cells.begin(), cells.end(), [](Engine::GameObject* a, Engine::GameObject* b) {
    return Engine::RectTransform::Of(a)->anchoredPosition().y > Engine::RectTransform::Of(b)->anchoredPosition().y;
  });
  for (auto* cell : cells)
    for (const auto& text : cell->GetComponentsInChildren<Orvex::UI::UITextView>(false))
      if (!text->text().empty()) shown.push_back(text->text());
  return shown;
}

TEST_F(StoreRouteCheckTest, TheRewardOverviewOpensOnTheTabItsCallerNamesAndListsThatGroupsRewardsByTier) {
  // Reward 31 has the same match mode as 37 to 39 but belongs to another tab: its "Match:Result"
  // puts it under tab 0, their "League:Rank" under tab 1. The mode tag alone does not decide the
  // group.
  AddReward(*rewards, 31, {"MatchMode:1", "Match:Result", "TierLevel:1"}, "Win ticket");
  AddReward(*rewards, 37, {"MatchMode:1", "League:Rank", "TierLevel:1"}, "Gold pack");
  AddReward(*rewards, 38, {"MatchMode:1", "League:Rank", "TierLevel:2"}, "Silver pack");
  AddReward(*rewards, 39, {"MatchMode:1", "League:Rank", "TierLevel:3"}, "Bronze pack");
  AddReward(*rewards, 40, {"MatchMode:2", "Season:Points", "TierLevel:3"}, "Coins");
  // The league grid names mode 1: the league's ranks, the lowest tier first.
  auto* screen = Route(Engine::TypeOf<Progression::IRewardOverviewView>(), With("MatchMode", Orvex::Core::Value(std::int32_t{1})));
  ASSERT_TRUE(screen);
  engine.RunFrames(3);
  auto view = screen->GetComponent<RewardOverviewView>();
  ASSERT_TRUE(view && view->_tabBarView);
  // Mode 1 selects tab 1, and the list then holds the three league rewards without "Win ticket" or
  // "Coins". They were added from tier 1 to 3 and are listed from 3 to 1, so the order comes from
  // the overview and not from the catalogue.
  EXPECT_EQ(view->_tabBarView->selectedTab(), 1);
  EXPECT_EQ(ShownInList(*screen), (Lines{"Tier 3", "Bronze pack", "Tier 2", "Silver pack", "Tier 1", "Gold pack"}));
  // The order of the two taps matters: tab 2 comes last, and the check after the loop expects its
  // "Tier 3" and "Coins" to be still in the list.
  for (const auto& [tab, shown] : std::vector<std::pair<int, Lines>>{{0, {"Tier 1", "Win ticket"}}, {2, {"Tier 3", "Coins"}}}) {
    SCOPED_TRACE(tab);
    view->_tabBarView->GetTabAtIndex<Orvex::UI::UITabBarButton>(tab)->onClick.Raise();
    engine.RunFrames(3);
    EXPECT_EQ(ShownInList(*screen), shown);
  }
  // A group without rewards (the weekend league's here) keeps the list it had.
  view->_tabBarView->GetTabAtIndex<Orvex::UI::UITabBarButton>(3)->onClick.Raise();
  engine.RunFrames(3);
  EXPECT_EQ(ShownInList(*screen), (Lines{"Tier 3", "Coins"}));
}

TEST_F(StoreRouteCheckTest, TheLeagueClaimShowsTheWaitingRewardsAndTheSeasonsResultAndClaimsThem) {
  auto reward = std::make_shared<Content::UserRewardViewModel>();
  reward->id = 721;
  reward->content = std::make_shared<Content::RewardViewModel>();
  reward->content->result = 3;
  auto coins = std::make_shared<Content::EntityReferenceViewModel>();
  coins->typeId = 15;
  coins->name = "CoinStackLarge";
  reward->content->entities =
      std::make_shared<std::vector<Content::EntityReferenceViewModelPtr>>(std::vector<Content::EntityReferenceViewModelPtr>{coins});
  // Set before the route, since the presenter hands over the rewards while the screen opens. The
  // key 721 is what the recorded claim will show, and it matches the reward's own id.
  leagueClaim->rewards = Progression::UserRewardsById{{721, {reward}}};
  leagueClaim->result = std::make_shared<Leagues::LeagueResultViewModel>();
  leagueClaim->result->wins = 9;
  leagueClaim->result->losses = 4;
  leagueClaim->result->rank = 3;
  auto* screen = Route(Engine::TypeOf<Leagues::ILeagueRewardClaimView>(), nullptr);
  ASSERT_TRUE(screen);
  auto view = screen->GetComponent<Leagues::LeagueRewardClaimView>();
  ASSERT_TRUE(view && view->_canvasGroup && view->claimButton);
  const Lines shown = Shown(*screen);
  for (const char* text : {"Season rewards", "CoinStackLarge", "(9 \u2022 4)", "Claim"})
    EXPECT_NE(std::find(shown.begin(), shown.end(), text), shown.end()) << text << " is not shown";
  // Runs time on so that the fade can end; the check wants an alpha of exactly 1, which a fade
  // still under way would not give.
  engine.Advance(2);
  EXPECT_EQ(view->_canvasGroup->alpha(), 1) << "the appear sequence did not fade the result in";
  // The list still holds "league rewards" from the opening, so it is cleared to leave the claim as
  // the single line expected after the tap.
  loads.lines.clear();
  view->claimButton->onClick.Raise();
  engine.RunFrames(2);
  EXPECT_EQ(loads.lines, (Lines{"claim 721"}));
}

// The season claim counts the points up to the first reward's result, bar and "{0}/{1}" together;
// only then does its claim come in, and a tap claims the waiting rewards.
TEST_F(StoreRouteCheckTest, TheQuickGameSeasonClaimCountsUpToTheFirstRewardsPointsBeforeItsClaimComesIn) {
  auto reward = std::make_shared<Content::UserRewardViewModel>();
  reward->id = 731;
  reward->content = std::make_shared<Content::RewardViewModel>();
  // This result is the goal of the count: the bar ends at 6 and the text at "6/6".
  reward->content->result = 6;
  auto ticket = std::make_shared<Content::EntityReferenceViewModel>();
  ticket->typeId = 15;
  ticket->name = "FixtureTicket";
  reward->content->entities =
      std::make_shared<std::vector<Content::EntityReferenceViewModelPtr>>(std::vector<Content::EntityReferenceViewModelPtr>{ticket});
  seasonClaim->rewards = Progression::UserRewardsById{{731, {reward}}};
  auto* screen = Route(Engine::TypeOf<Modes::IQuickGameSeasonRewardClaimView>(), nullptr);
  ASSERT_TRUE(screen);
  auto view = screen->GetComponent<QuickGameSeasonRewardClaimView>();
  ASSERT_TRUE(view && view->_canvasGroup && view->claimButton && view->_amountTextView && view->_uiStackedProgressBar);
  // Route has already run its settling frames by now, so this also needs the count to last longer
  // than those frames. Running more time before this line could let the claim come in and fail the
  // check.
  EXPECT_LT(view->_canvasGroup->alpha(), 1) << "the claim is in before the count has ended";
  // The reward and the button are found here although their group has not faded in, because Shown
  // goes by active objects and their text and not by alpha.
  const Lines shown = Shown(*screen);
  for (const char* text : {"Quick game season rewards", "FixtureTicket", "Claim"})
    EXPECT_NE(std::find(shown.begin(), shown.end(), text), shown.end()) << text << " is not shown";
  engine.Advance(2);
  // Text and bar are checked separately, as they are two components that have to arrive at the
  // same value. GetValue(0) reads the first part of the stacked bar.
  EXPECT_EQ(view->_amountTextView->text(), "6/6");
  EXPECT_EQ(view->_uiStackedProgressBar->GetValue(0), 6);
  EXPECT_EQ(view->_canvasGroup->alpha(), 1) << "the claim did not come in once the count ended";
  loads.lines.clear();
  view->claimButton->onClick.Raise();
  engine.RunFrames(2);
  EXPECT_EQ(loads.lines, (Lines{"claim 731"}));
}

// A malformed reward fails the whole build: the overview opens with its list empty, the log names
// the bad value, and the screen closes as usual.
TEST_F(StoreRouteCheckTest, AMalformedRewardLeavesTheOverviewEmptyWithItsErrorLoggedAndItStillCloses) {
  // A well-formed reward goes in beside the malformed one. It would be listed if the overview
  // merely skipped the bad entry, so the empty list shows that the build stops as a whole.
  AddReward(*rewards, 37, {"MatchMode:1", "League:Rank", "TierLevel:1"}, "Gold pack");
  AddReward(*rewards, 47, {"MatchMode:3", "TierLevel:three"}, "Coins");
  // Over the screen it was opened from (the stack keeps its first screen).
  ASSERT_TRUE(Route(Engine::TypeOf<Shop::IProductTrackView>(), nullptr));
  // The capture must exist before the overview is routed to, because the error is logged while
  // that screen opens and builds its list.
  Engine::ConsoleCapture console;
  auto* screen = Route(Engine::TypeOf<Progression::IRewardOverviewView>(), nullptr);
  ASSERT_TRUE(screen);
  engine.RunFrames(3);
  EXPECT_EQ(ShownInList(*screen), Lines{});
  const auto failures = console.Texts(Engine::LogType::Exception);
  // Other exceptions in the log are allowed; one that names both the tag and its bad value is
  // enough.
  EXPECT_TRUE(std::any_of(failures.begin(), failures.end(), [](const std::string& text) {
    return text.find("\"TierLevel\" \"three\"") != std::string::npos;
  })) << "the log does not name the malformed tier level";
  auto close = screen->GetComponentInChildren<VNT::UI::BaseButton>(true);
  // The search returns the first button it finds under the screen, so the name is checked before
  // the tap to make sure that it is the close button.
  ASSERT_TRUE(close && close->GetGameObject()->Name() == "Close");
  const auto before = navigation->allViewControllers().size();
  close->onClick.Raise();
  // Closing takes some frames, so the test waits for the stack to shrink, up to the limit. The
  // comparison after it then demands exactly one screen less, which also catches a tap that closes
  // two.
  engine.RunUntil([&] { return navigation->allViewControllers().size() < before; }, 100);
  EXPECT_EQ(navigation->allViewControllers().size(), before - 1) << "the close button left the overview open";
}

TEST_F(StoreRouteCheckTest, TheDraftShowsTheRoundsOptionsOnItsCardsAndThePackChoiceANamedCellPerPack) {
  // The first pack takes the default name entry and the second its own, so the two cells of the
  // pack choice can be told apart by their text.
  auto packs = std::make_shared<std::vector<Content::UserPackViewModelPtr>>(
      std::vector<Content::UserPackViewModelPtr>{OwnedPack(601), OwnedPack(602, "Pack_PlayerDraftPack")});
  auto* draft = Route(Engine::TypeOf<IDraftView>(), With(RewardOverlayKeys::kUserPackViewModel, Orvex::Core::Value(packs)));
  ASSERT_TRUE(draft);
  engine.Advance(1);
  const Lines shown = Shown(*draft);
  for (const char* name : {"Avery Abbott", "Blake Brown", "Casey Clark", "Round 1 of 2"})
    EXPECT_NE(std::find(shown.begin(), shown.end(), name), shown.end()) << name << " is not shown";
  // Mended: the roster lay over the option cards from the start and took their taps; it shows
  // (and takes touches) only between its show and hide buttons.
  {
    auto views = draft->GetComponentsInChildren<DraftView>(true);
    // Exactly one view is required, which also makes the access to the first element below valid.
    ASSERT_EQ(views.size(), 1u);
    auto& view = *views[0];
    ASSERT_TRUE(view._rosterCollectionView && view._showRosterButton && view._hideRosterButton);
    auto* roster = view._rosterCollectionView->GetGameObject()->GetComponent<Engine::CanvasGroup>().get();
    ASSERT_TRUE(roster) << "the roster has no group to hide it";
    // Reads alpha and touch blocking as a pair, since they have to change together: a roster that
    // is invisible but still blocks raycasts would go on taking the cards' taps.
    auto reads = [roster] { return std::pair{roster->alpha(), roster->blocksRaycasts()}; };
    EXPECT_EQ(reads(), (std::pair{0.0f, false})) << "hidden at first";
    view._showRosterButton->onClick.Raise();
    // The alpha is compared with exactly 1 and later exactly 0, so time is run on after each tap
    // for a fade to reach its end.
    engine.Advance(1);
    EXPECT_EQ(reads(), (std::pair{1.0f, true})) << "shown";
    view._hideRosterButton->onClick.Raise();
    engine.Advance(1);
    EXPECT_EQ(reads(), (std::pair{0.0f, false})) << "hidden again";
  }

  // Opens on top of the draft, which stays in the stack. The cells are looked for under the
  // returned screen alone, so the draft's texts cannot get into the list.
  auto* choice = Route(Engine::TypeOf<IPackOpenSelectView>(), With(RewardOverlayKeys::kUserPackViewModel, Orvex::Core::Value(packs)));
  ASSERT_TRUE(choice);
  engine.RunFrames(5);
  // The cells in use; released ones wait parked far outside the list with what they showed.
  Lines names;
  for (const auto& cell : choice->GetComponentsInChildren<PackOpenSelectCollectionViewCell>(false))
    if (Engine::RectTransform::Of(cell->GetGameObject())->anchoredPosition().x > -10000)
      for (const auto& text : Shown(*cell->GetGameObject())) names.push_back(text);
  // A comparison of the whole list: one cell per pack in the order given, with the localized name
  // as its only text.
  EXPECT_EQ(names, (Lines{"Draft Pack", "Player Draft Pack"})) << "a cell per unopened pack, named";
}

TEST_F(StoreRouteCheckTest, ThePackExperienceWalksTheDrawnPlayerOutOverItsRevealAndHoldsTheAssignStep) {
  auto reference = std::make_shared<Content::UserEntityReference>();
  reference->id = 605;
  // The local variable hides the fixture's presenter of the same name. `real` is left unset here,
  // so the fake announces the one drawn player, "Avery Abbott", while the screen loads.
  auto* experience = Route(Engine::TypeOf<IPackExperienceView>(), With("UserEntityReference", Orvex::Core::Value(reference)));
  ASSERT_TRUE(experience);
  auto reveal = experience->GetComponentInChildren<PackExperienceRevealView>(true);
  ASSERT_TRUE(reveal);
  // The walk-out is not part of the finished screen; it is made when the drawn player arrives over
  // the bus. It is null when the message did not reach the reveal step.
  auto* walkOut = reveal->walkOutView();
  ASSERT_TRUE(walkOut) << "no walk-out was made for the drawn player";
  EXPECT_EQ(walkOut->GetGameObject()->Parent(), reveal->_backgroundContainerRectTransform->GetGameObject()) << "over the background";
  EXPECT_EQ(Shown(*walkOut->GetGameObject()), (Lines{"Avery Abbott"}));
  auto assign = experience->GetComponentInChildren<PackExperienceAssignView>(true);
  ASSERT_TRUE(assign);
  EXPECT_TRUE(assign->continueButton());
  EXPECT_TRUE(assign->collectionView());
}

TEST_F(StoreRouteCheckTest, TheExperiencesSkipButtonShowsWhileTheWalkOutPlaysAndEndsTheRevealIntoTheAssignStep) {
  auto owned = std::make_shared<Testing::OwnedPlayers>();
  // The ids 501 and 3004 come back in the granted reference below. They have to agree, so that the
  // player the presenter is given is the one the reference grants.
  owned->answer = {Testing::Owned(501, 3004, 84)};
  // The bus is resolved from the container and not made new, since the reveal presenter listens on
  // that one. This has to happen before the route, because the fake passes Bind and the load on to
  // `real` while the screen opens.
  experience->real = std::make_shared<PackExperiencePresenter>(
      Orvex::Core::DependencyContainer::Instance().Resolve<Orvex::Core::IMessageBus>(), nullptr, owned,
      std::make_shared<Testing::CardMapper>(), std::make_shared<Testing::ReferenceMapper>(),
      std::make_shared<Account::FranchiseSessionVariable>(), nullptr);
  auto granted = std::make_shared<Content::UserEntityReference>();
  granted->id = 501;
  granted->entity = std::make_shared<Content::EntityReference>();
  granted->entity->id = 3004;
  granted->entity->typeId = 3;  // a granted player: nothing to open
  auto* screen = Route(Engine::TypeOf<IPackExperienceView>(), With("UserEntityReference", Orvex::Core::Value(granted)));
  ASSERT_TRUE(screen);
  // Far enough for the reveal to start but not so far that the walk-out has ended; the state check
  // below depends on landing between the two.
  engine.Advance(0.5);
  auto view = screen->GetComponent<PackExperienceView>();
  ASSERT_TRUE(view);
  // Fatal, because the checks of the skip button mean nothing unless the walk-out is playing.
  ASSERT_EQ(experience->real->currentState(), PackExperienceState::RevealStarted) << "the walk-out did not start";
  auto* skip = view->skipButton->GetGameObject();
  EXPECT_TRUE(skip->ActiveInHierarchy()) << "no skip while the walk-out plays";
  EXPECT_EQ(view->_assignViewControllerCanvasGroup->alpha(), 0) << "the assign step shows during the reveal";

  view->skipButton->onClick.Raise();
  engine.RunFrames(2);
  // The skip completes the reveal but does not bring in the assign step: the reveal's group stays
  // at alpha 1 and the assign's at 0. Whoever changes this flow must keep the state and the two
  // groups apart.
  EXPECT_EQ(experience->real->currentState(), PackExperienceState::RevealCompleted);
  EXPECT_FALSE(skip->ActiveInHierarchy());
  EXPECT_EQ(view->_assignViewControllerCanvasGroup->alpha(), 0) << "the assign step waits for its own request";
  EXPECT_EQ(view->_revealViewControllerCanvasGroup->alpha(), 1);
}

// An event product granting `typeId` first, for `amount` of the event currency 22 (no definition: plain numbers).
Orvex::Economy::ProductViewModelPtr EventProduct(std::int64_t id, std::int32_t typeId, std::int64_t amount) {
  auto currency = std::make_shared<Orvex::Economy::CurrencyViewModel>();
  currency->id = 22;
  auto product = std::make_shared<Orvex::Economy::ProductViewModel>();
  product->id = id;
  product->prices = std::make_shared<std::vector<Orvex::Economy::ProductViewModel::PriceViewModel>>(
      std::vector<Orvex::Economy::ProductViewModel::PriceViewModel>{{.id = id * 10, .amount = amount, .currency = currency}});
  auto entity = std::make_shared<Content::EntityReferenceViewModel>();
  entity->typeId = typeId;
  product->entities = std::make_shared<std::vector<Content::EntityReferenceViewModelPtr>>(std::vector<Content::EntityReferenceViewModelPtr>{entity});
  return product;
}

TEST_F(StoreRouteCheckTest, TheEventShopPutsPacksInItsLargeRowTheRestInItsGridEachWithItsPrice) {
  eventShop->model = std::make_shared<Shop::EventShopViewModel>();
  // The type id of a product's first entity decides its row: type 1 goes into the large row, types
  // 8 and 15 into the grid. The model has to be set before the route, as the presenter hands it
  // over while the shop opens.
  eventShop->model->products = {EventProduct(1, 1, 1500), EventProduct(2, 8, 40), EventProduct(3, 15, 12)};
  auto* shop = Route(Engine::TypeOf<Shop::IEventShopView>(), With("CurrencyIdentifier", Orvex::Core::Value(std::int64_t{22})));
  ASSERT_TRUE(shop);
  engine.RunFrames(2);
  auto view = shop->GetComponent<Shop::EventShopView>();
  ASSERT_TRUE(view);
  // Gathers the texts of one row's cells and checks on the way that each cell is active. The
  // cells' own texts are compared in full, so a cell that showed anything besides its price would
  // fail.
  auto pricesOf = [](bool large, const Shop::EventShopView& shown) {
    Lines prices;
    for (auto* cell : shown.cells(large)) {
      EXPECT_TRUE(cell->GetGameObject()->ActiveInHierarchy());
      for (const auto& text : Shown(*cell->GetGameObject())) prices.push_back(text);
    }
    return prices;
  };
  EXPECT_EQ(pricesOf(true, *view), (Lines{"1500"}));
  // The grid keeps the model's order, 40 before 12, and does not sort by price.
  EXPECT_EQ(pricesOf(false, *view), (Lines{"40", "12"}));
  for (auto* shortcut : view->buttons()) EXPECT_TRUE(shortcut) << "a shortcut button is missing";
}

}  // namespace
}  // namespace VNT::Packs
