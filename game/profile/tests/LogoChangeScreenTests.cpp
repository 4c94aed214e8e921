// The logo change screen: its controller, view and sections over the real presenter, the real
// collectible actions against the stand-in's inventory, and a router that records what it is asked
// to remove.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/profile/screens/logo/FranchiseLogoChangeCollectionView.h"
#include "game/profile/screens/logo/FranchiseLogoChangeCollectionViewCell.h"
#include "game/profile/screens/logo/FranchiseLogoChangeHeaderCollectionViewCell.h"
#include "game/profile/screens/logo/FranchiseLogoChangeViewController.h"
#include "game/profile/screens/logo/UserLogoChangeView.h"
#include "game/profile/tests/LogoTestSupport.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "game/profile/bootstrap/ProfileScreensDependencyRegistrator.h"
#include "engine/base/Console.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Screen.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/content/tests/InventoryTestSupport.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"

namespace VNT::Profile::Testing {
namespace {

using Orvex::CollectionView::CollectionViewTestPeer;
using Orvex::CollectionView::UICollectionViewVerticalLayout;
using Orvex::CollectionView::UIScrollView;
using Orvex::Content::CollectibleViewModel;
using Orvex::Presentation::IRouter;
using Orvex::Presentation::UIViewController;
using Profile::LogoEntry;
using Profile::LogoGroups;
using Lines = std::vector<std::string>;

// Builds for itself the child objects and component pointers the base cell works with, after the
// base has woken. The tests read the same pointers to see the dimming, the bound user and the
// drawn logo.
class ItemCell : public FranchiseLogoChangeCollectionViewCell {
 protected:
  void Awake() override {
    FranchiseLogoChangeCollectionViewCell::Awake();
    GiveOwnStyle(*this);
    _canvasGroup = GetGameObject()->AddComponent<Engine::CanvasGroup>().get();
    auto user = Engine::GameObject::Create("User", GetGameObject());
    Engine::RectTransform::GetOrAdd(*user);
    _userBindableView = user->AddComponent<Account::UserBindableView>().get();
    auto logo = Engine::GameObject::Create("Logo", GetGameObject());
    Engine::RectTransform::GetOrAdd(*logo);
    _logoUiImageView = logo->AddComponent<Orvex::UI::UIImageView>().get();
  }
};

// Adds the title text the base header writes to; TitleOf reads it back.
class HeaderCell : public FranchiseLogoChangeHeaderCollectionViewCell {
 protected:
  void Awake() override {
    FranchiseLogoChangeHeaderCollectionViewCell::Awake();
    auto title = Engine::GameObject::Create("Title", GetGameObject());
    Engine::RectTransform::GetOrAdd(*title);
    _titleHeaderText = title->AddComponent<Orvex::UI::UITextView>().get();
  }
};

// Opens up the layout for the fixture and two views of the data: the sections now shown, which the
// filter changes, and the number of sections loaded, which it leaves alone. Comparing the two
// tells a filtered grid from one that lost its data.
class Logos : public FranchiseLogoChangeCollectionView {
 public:
  using FranchiseLogoChangeCollectionView::_layout;
  std::vector<std::string> Sections() const { return _sections; }
  std::size_t InitialSectionCount() const { return _initialDatasource->Count(); }
};

// Records each removal a routing request asks for, with whether it picks the logo screen.
class RecordingRouter final : public IRouter, public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage> {
 public:
  Lines removals;
  std::shared_ptr<UIViewController> logoScreen;
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& message) override {
    // The builder is run on this router during delivery, so a removal is recorded without waiting
    // for a frame.
    if (message.builder) message.builder(*this);
  }
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Orvex::Core::Dictionary>,
                 Completion) override {
    return *this;
  }
  IRouter& RouteToViewType(Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override { return *this; }
  IRouter& RemoveViewType(ViewTest isView, bool animated, Completion) override {
    // Asks the predicate about the real controller, which BuildScene stores in logoScreen; it must
    // be there before a request is delivered.
    removals.push_back(std::string("remove logo screen=") + (isView(*logoScreen) ? "1" : "0") + " animated=" + (animated ? "1" : "0"));
    return *this;
  }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, bool) override { return *this; }
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion,
                                                             Engine::CancellationToken) override {
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<UIViewController>>> GenerateOverlaysAsync(std::string_view,
                                                                                      Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<UIViewController>>>::FromResult(std::vector<std::shared_ptr<UIViewController>>{});
  }
};


// SetUp wires the whole screen but leaves it inactive. A test first adds logos and owned entries,
// then calls Open, because the screen loads when it starts; content added later would miss that
// load.
class LogoChangeScreenTest : public Orvex::Content::Testing::InventoryServerTest {
 protected:
  void SetUp() override {
    InventoryServerTest::SetUp();
    Engine::LocalizationSettings::Reset();
    // The section titles come from these tables, so they are loaded before a header can be shown.
    // The reset before it drops whatever tables were loaded earlier.
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::InitializationOperation();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // The container gets the very objects the fixture holds, so a test can change the current user
    // or add logos and the screen will see it.
    container.RegisterSingleton<Account::IUser>(user);
    container.RegisterSingleton<Account::IFranchise>(franchise);
    container.RegisterSingleton<Orvex::Content::ICollectibleViewModelCollection>(collection);
    ProfileScreensDependencyRegistrator().Register(container);
    Orvex::Core::MessageBus::Default()->Subscribe(router);

    auto coach = std::make_shared<Account::UserViewModel>();
    coach->id = 4021;
    coach->name = "Coach";
    // Logo 2 is the user's own at the start, so it is the expected selection wherever a test does
    // not set another.
    coach->logoId = 2;
    user->SetCurrent(coach);
    auto ownFranchise = std::make_shared<Account::FranchiseViewModel>();
    ownFranchise->id = 77;
    franchise->SetCurrent(ownFranchise);
    BuildScene();
  }
  // The screen is destroyed first, while the canvas, the tables and the base fixture's services
  // still exist. The check covers a SetUp that ended before the scene was built.
  void TearDown() override {
    if (screen) Engine::DestroyImmediate(screen.get());
    screen.reset();
    canvas.reset();
    Engine::Screen::Reset();
    Engine::LocalizationSettings::Reset();
    InventoryServerTest::TearDown();
  }

  // A 140 × 1000 scroll view with the logos (20 insets left and right: 100-wide squares), the
  // preview, confirm and the filter, under the screen's controller; nothing wakes yet.
  void BuildScene() {
    Engine::Screen::SetSize(600, 1000);
    canvas = Engine::GameObject::Create("Canvas");
    Engine::RectTransform::GetOrAdd(*canvas);
    canvas->AddComponent<Engine::Canvas>();
    templates = Engine::GameObject::Create("Templates", canvas.get());
    // The cell templates and the filter live under this inactive object, so they do not wake or
    // take part in the screen themselves.
    templates->SetActive(false);

    screen = Engine::GameObject::Create("UserLogoChange", canvas.get());
    Engine::RectTransform::GetOrAdd(*screen);
    // Stays inactive until Open, so that the components wake only after the fields below have been
    // filled in.
    screen->SetActive(false);
    auto scrollObject = Part("Scroll");
    auto& viewport = Engine::RectTransform::GetOrAdd(*scrollObject);
    // With both anchors on one point the size delta is the size itself, so the viewport is exactly
    // 140 by 1000 whatever the screen's size.
    viewport.SetAnchorMin({0, 0});
    viewport.SetAnchorMax({0, 0});
    viewport.SetPivot({0, 0});
    viewport.SetSizeDelta({140, 1000});
    auto scroll = scrollObject->AddComponent<UIScrollView>();
    // Without inertia, and with unrestricted movement, the scroll view itself does not shift the
    // content afterwards, so the position read by the scroll test is the one the grid set.
    scroll->inertia = false;
    scroll->movementType = Engine::ScrollRect::MovementType::Unrestricted;
    auto contentObject = Engine::GameObject::Create("Content", scrollObject.get());
    content = &Engine::RectTransform::GetOrAdd(*contentObject);
    // The content is as wide as the viewport and hangs from its top edge, so its anchored y is the
    // distance scrolled down.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0, 1});
    content->SetSizeDelta({0, 0});
    scroll->content = content;

    auto itemObject = Engine::GameObject::Create("Item", templates.get());
    Engine::RectTransform::GetOrAdd(*itemObject);
    auto item = itemObject->AddComponent<ItemCell>();
    item->_fallbackDefinition = std::make_shared<Content::FranchiseStyleDefinition>();
    // The name lets a test tell this sprite, shown until the real logo is loaded, from any other.
    item->_fallbackDefinition->largeSprite = Engine::Sprite::Create({.name = "fallback"});
    // An unusual value, so that a dimmed cell is recognised as having taken its alpha from here.
    item->_inactiveAlpha = 0.4f;
    auto headerObject = Engine::GameObject::Create("Header", templates.get());
    Engine::RectTransform::GetOrAdd(*headerObject);
    auto header = headerObject->AddComponent<HeaderCell>();
    // Six sections have a title of their own in the table, which may differ from the key:
    // "Season2025" reads "Season 2025". Any other key is shown as it is.
    header->_freeSectionLocalizdString = Engine::LocalizedString("FranchiseLogo", "LogoChange_Section_Free");
    header->_franchiseSectionLocalizdString = Engine::LocalizedString("FranchiseLogo", "LogoChange_Section_Franchise");
    header->_collectionbookSectionLocalizdString = Engine::LocalizedString("FranchiseLogo", "LogoChange_Section_CollectionBook");
    header->_Season2024SectionLocalizdString = Engine::LocalizedString("FranchiseLogo", "LogoChange_Section_Season2024");
    header->_Season2025SectionLocalizdString = Engine::LocalizedString("FranchiseLogo", "LogoChange_Section_Season2025");
    header->_Season2026SectionLocalizdString = Engine::LocalizedString("FranchiseLogo", "LogoChange_Section_Season2026");

    auto logosObject = Part("Logos");
    logos = logosObject->AddComponent<Logos>();
    logos->scrollView = scroll.get();
    auto layout = std::make_shared<UICollectionViewVerticalLayout>();
    layout->contentInsets.left = 20;
    layout->contentInsets.right = 20;
    logos->_layout = layout;
    // Above the 12 cells registered below (8 items and 4 headers), so the limit does not spread
    // their creation over several frames.
    logos->_initialCellsPerFrameInstantiateLimit = 100;
    // Registered under the base cell's type although the template is an ItemCell: the grid asks
    // for the base type, while CellAt casts the result back to the test's type.
    logos->Register<FranchiseLogoChangeCollectionViewCell>(item, 8);
    logos->Register<FranchiseLogoChangeHeaderCollectionViewCell>(header, 4);

    view = screen->AddComponent<UserLogoChangeView>();
    view->collectionView = logos.get();
    auto buttonObject = Part("Confirm");
    auto confirm = buttonObject->AddComponent<UI::BaseButton>();
    confirm->_styles = {{.color = UI::BaseButton::ButtonColor::Gray, .definition = std::make_shared<Orvex::UI::SpriteStyleDefinition>()},
                        {.color = UI::BaseButton::ButtonColor::Green, .definition = std::make_shared<Orvex::UI::SpriteStyleDefinition>()}};
    // Green is one of the two styles given above; a default colour outside that list would have no
    // definition here.
    confirm->_defaultColor = UI::BaseButton::ButtonColor::Green;
    view->confirmButton = confirm.get();
    // The filter's own list is the dropdown's business: here it only raises its value.
    filterObject = Engine::GameObject::Create("Filter", templates.get());
    // Under the inactive templates the dropdown does not wake; the tests use only its event, which
    // the view listens to.
    filter = filterObject->AddComponent<UI::LogoLocationFilterDropdown>();
    view->logoLocationFilterDropdown = filter.get();
    view->_userBindableView = Part("User")->AddComponent<Account::UserBindableView>().get();
    view->_franchiseBindableView = Part("Franchise")->AddComponent<Account::FranchiseBindableView>().get();

    screen->AddComponent<Engine::Canvas>();
    screen->AddComponent<Engine::CanvasGroup>();
    controller = screen->AddComponent<FranchiseLogoChangeViewController>();
    controller->view = view;
    // The router tries removal predicates on this controller, so it is set before any button can
    // be pressed.
    router->logoScreen = controller;
  }
  // Parts hang under the inactive screen and therefore wake together with it in Open.
  std::shared_ptr<Engine::GameObject> Part(const std::string& name) {
    auto object = Engine::GameObject::Create(name, screen.get());
    Engine::RectTransform::GetOrAdd(*object);
    return object;
  }

  void AddLogo(std::int64_t id, Orvex::Content::TagList tags = {}) {
    auto logo = std::make_shared<CollectibleViewModel>();
    logo->id = id;
    logo->type = 4;
    // Without a "CollectibleGroup" tag the logo ends up in the section Free.
    logo->tags = std::move(tags);
    collection->Add(id, logo);
  }
  // The account owns these collectibles (id, baseId), all logos, nothing active.
  void Own(const std::vector<std::tuple<int, int>>& owned) {
    // Keeps the account's other fields and replaces the two arrays whole. An entry {902, 2} means
    // that the account owns logo 2 under the id 902, and 902 is what an activation must send.
    nlohmann::json inventory = nlohmann::json::parse(server.Inventory("coach"));
    inventory["collectibles"] = nlohmann::json::array();
    for (const auto& [id, baseId] : owned) inventory["collectibles"].push_back({{"id", id}, {"baseId", baseId}, {"type", 4}});
    inventory["activecollectibles"] = nlohmann::json::array();
    server.SetInventory("coach", inventory.dump());
  }
  // Shows the screen: it wakes, loads when it starts, and the grid settles on the loaded data.
  void Open() {
    screen->SetActive(true);
    // The answer needs the pump and the screen needs frames, so the condition runs one frame each
    // time it is checked. It waits for at least one section: a test must own a logo the content
    // has, or Open runs into its time limit.
    ASSERT_TRUE(engine.PumpUntil([&] {
      engine.RunFrames(1);
      return logos->InitialSectionCount() > 0;
    })) << "the screen never got its logos";
    Settle();
  }
  void Settle() {
    // A reload just asked for may not have begun, and the grid would then look idle. Three frames
    // let it start, and only after that does waiting for the end mean something. A failed
    // assertion leaves this helper only, not the test that called it.
    engine.RunFrames(3);
    ASSERT_TRUE(engine.RunUntil([&] { return !CollectionViewTestPeer::Busy(*logos); }, 100));
    engine.RunFrames(2);
  }
  // Only rows in or near the viewport have a cell bound, so the path must be scrolled into view. A
  // missing cell or one of another type throws, since a reference has no empty value to return.
  // Fetch the cell again after a reload, which may bind another one.
  template <class TCell>
  TCell& CellAt(const IndexPath& path) {
    auto cell = std::dynamic_pointer_cast<TCell>(CollectionViewTestPeer::Bound(*logos, path));
    if (!cell) throw std::runtime_error("nothing bound there");
    return *cell;
  }
  // The number counts the sections shown now: with only Season2025 filtered in, its title is at 0
  // and not at 1.
  std::string TitleOf(int section) { return CellAt<HeaderCell>(Header(section))._titleHeaderText->text(); }
  // Reads the grid's data and not its cells, so rows outside the viewport are included. One line
  // per section, such as "Free: L1 L3".
  std::vector<std::string> ShownLogoIds() {
    std::vector<std::string> ids;
    for (std::size_t s = 0; s < logos->Sections().size(); ++s) {
      std::string line = logos->Sections()[s] + ":";
      for (const auto& entry : *logos->GetValuesInSection(static_cast<std::int32_t>(s))) line += " L" + std::to_string(entry.logo->id);
      ids.push_back(line);
    }
    return ids;
  }
  // One body for each activation request so far, in the order sent; back() is the latest.
  std::vector<nlohmann::json> ActivationBodies() {
    std::vector<nlohmann::json> bodies;
    for (const auto& request : server.RequestsTo("api/v2/user/activecollectibles")) bodies.push_back(nlohmann::json::parse(request.body));
    return bodies;
  }

  std::shared_ptr<Account::UserSessionVariable> user = std::make_shared<Account::UserSessionVariable>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<Orvex::Content::CollectibleViewModelCollection> collection =
      std::make_shared<Orvex::Content::CollectibleViewModelCollection>();
  std::shared_ptr<RecordingRouter> router = std::make_shared<RecordingRouter>();
  std::shared_ptr<Engine::GameObject> canvas, templates, screen, filterObject;
  // Not owned: it points into the scene and is good only as long as the screen exists.
  Engine::RectTransform* content = nullptr;
  std::shared_ptr<Logos> logos;
  std::shared_ptr<UserLogoChangeView> view;
  std::shared_ptr<UI::LogoLocationFilterDropdown> filter;
  std::shared_ptr<FranchiseLogoChangeViewController> controller;
};

TEST_F(LogoChangeScreenTest, SectionsComeInTheOrderOfFirstAppearanceAndTheFilterShowsOneByItsName) {
  AddLogo(1);  // no "CollectibleGroup": Free
  AddLogo(2, {"CollectibleGroup:Season2025"});
  AddLogo(3, {"Rarity:Gold"});
  AddLogo(4, {"CollectibleGroup:Season2025"});
  Own({{901, 1}, {902, 2}, {903, 3}, {904, 4}});
  Open();
  // L3 has a tag, but no group tag, so it joins L1 in Free. L4 joins L2 although L3 stands between
  // them: a section is placed by its first logo and collects the later ones.
  EXPECT_EQ(ShownLogoIds(), (Lines{"Free: L1 L3", "Season2025: L2 L4"}));
  EXPECT_EQ(TitleOf(0), "Free");
  EXPECT_EQ(TitleOf(1), "Season 2025");

  // Raised as the dropdown would raise it. The view must pass the value on to the grid, which then
  // reloads; hence the Settle after each change.
  filter->onValueChanged.Raise(4);
  Settle();
  EXPECT_EQ(logos->location(), 4);
  EXPECT_EQ(ShownLogoIds(), (Lines{"Season2025: L2 L4"}));
  EXPECT_EQ(TitleOf(0), "Season 2025");

  filter->onValueChanged.Raise(-1);
  Settle();
  EXPECT_EQ(ShownLogoIds(), (Lines{"Free: L1 L3", "Season2025: L2 L4"}));

  struct Case {
    std::int64_t value;
    Lines shown;
  };
  // 0 picks Free. 1 and 9 match no loaded section and must give an empty grid, not the full list.
  // The closing -1 shows that the grid recovers from being empty.
  for (const Case& c : {Case{0, {"Free: L1 L3"}}, Case{1, {}}, Case{9, {}}, Case{-1, {"Free: L1 L3", "Season2025: L2 L4"}}}) {
    filter->onValueChanged.Raise(c.value);
    Settle();
    EXPECT_EQ(ShownLogoIds(), c.shown) << "filter " << c.value;
  }
  EXPECT_EQ(logos->InitialSectionCount(), 2u) << "filtering never changes the loaded data";
  EXPECT_EQ(server.RequestsTo("api/v2/user/collectibles").size(), 1u) << "nor loads again";
}

TEST_F(LogoChangeScreenTest, ItemsAreSquaresOfTheInsetWidthAndHeadersAre70High) {
  AddLogo(1);
  AddLogo(2);
  Own({{901, 1}, {902, 2}});
  Open();
  const auto header = logos->GetRectForIndexPath(Header(0));
  // 140 less the insets of 20 and 20 leaves 100. An item takes that width as its height too, while
  // a header keeps its 70.
  EXPECT_FLOAT_EQ(header.width, 100);
  EXPECT_FLOAT_EQ(header.height, 70);
  for (int row : {0, 1}) {
    const auto item = logos->GetRectForIndexPath(Item(0, row));
    EXPECT_FLOAT_EQ(item.width, 100);
    EXPECT_FLOAT_EQ(item.height, 100);
  }
}

TEST_F(LogoChangeScreenTest, TheUsersLogoIsSelectedAndScrolledToTheMiddle) {
  // Twelve logos in each of two sections (2540 high); the user's is row 6 of the second.
  std::vector<std::tuple<int, int>> owned;
  for (int id = 1; id <= 24; ++id) {
    // Ids 1 to 12 go to Free and 13 to 24 to Franchise, so logo 19 is row 19 - 13 = 6 of section
    // 1. The height is 2 × 70 for headers and 24 × 100 for items, 2540 in all.
    AddLogo(id, {id > 12 ? "CollectibleGroup:Franchise" : "CollectibleGroup:Free"});
    owned.emplace_back(900 + id, id);
  }
  Own(owned);
  // Replaces the 2 from SetUp and has to come before Open, because the selection and the scroll
  // follow from the load.
  user->current()->logoId = 19;
  Open();
  // In this grid the selected style is the logo's id, not its position.
  EXPECT_EQ(logos->selectedCellStyleId(), 19);
  const auto rect = logos->GetRectForIndexPath(Item(1, 6));
  // Above the row lie two headers and 18 items, 1940, so its centre is 1990 down and rect.y is
  // -1990. Scrolled by 1490 it sits at -500, half of the viewport's 1000. The furthest scroll is
  // 2540 - 1000 = 1540, so the end of the list does not get in the way.
  EXPECT_NEAR(content->anchoredPosition().y + rect.y, -500, 0.5) << "its centre at the viewport's middle";
  auto& cell = CellAt<ItemCell>(Item(1, 6));
  EXPECT_EQ(StateOf(cell), "Selected");
  EXPECT_EQ(cell._userBindableView->model->logoId, 19) << "the cell's user draws the logo";
  EXPECT_EQ(SpriteName(cell._logoUiImageView->sprite()), "fallback") << "until the bindings load it";
  // The row just above is also in view and must not be marked as well.
  EXPECT_EQ(StateOf(CellAt<ItemCell>(Item(1, 5))), "Default");
}

TEST_F(LogoChangeScreenTest, GetSelectedIndexPathFindsTheFirstEntryOfTheLogoOrNone) {
  AddLogo(1);
  AddLogo(2);
  AddLogo(3);
  // The last argument is the owned id, which the search must not confuse with the logo's own id.
  const auto entry = [&](std::int64_t id, std::int64_t owned) { return LogoEntry{collection->GetByIdentifier(id), true, owned}; };
  const LogoGroups groups{{"Free", {entry(1, 901)}}, {"Franchise", {entry(3, 903), entry(2, 902), entry(2, 912)}}};
  EXPECT_EQ(UserLogoChangeView::GetSelectedIndexPath(groups, 1), Item(0, 0));
  // Logo 2 stands at rows 1 and 2 of the second section, as 902 and 912; the first of them wins.
  // Row 0 there is logo 3.
  EXPECT_EQ(UserLogoChangeView::GetSelectedIndexPath(groups, 2), Item(1, 1));
  EXPECT_EQ(UserLogoChangeView::GetSelectedIndexPath(groups, 7), IndexPath::empty);
  // No groups at all gives the same answer as an unknown logo, so callers have one case to check.
  EXPECT_EQ(UserLogoChangeView::GetSelectedIndexPath({}, 1), IndexPath::empty);
}

// Only owned logos come from the presenter; an entry the player does not own reaches the view
// from its own callers only, and stays inert.
TEST_F(LogoChangeScreenTest, ATapOnAnUncollectedLogoDoesNothingOnACollectedOneMovesTheSelectionAndEnablesConfirm) {
  AddLogo(1);
  AddLogo(2);
  AddLogo(3);
  // One owned logo is enough for Open to finish; the data it loads is replaced right after by a
  // direct call to the view.
  Own({{901, 1}});
  Open();
  // Shares the current user's object, so what the preview writes into it can be read here.
  const auto coach = user->current();
  view->DidLoadData(coach, franchise->current(),
                    {{"Free", {LogoEntry{collection->GetByIdentifier(1), true, 901}, LogoEntry{collection->GetByIdentifier(3), false, 3}}},
                     {"Franchise", {LogoEntry{collection->GetByIdentifier(2), true, 902}}}});
  Settle();
  // Switched off by hand, so that a tap which enables it can be told from a button that was
  // enabled all along.
  view->confirmButton->SetInteractable(false);
  EXPECT_FLOAT_EQ(CellAt<ItemCell>(Item(0, 1))._canvasGroup->alpha(), 0.4f) << "an uncollected logo is dimmed";
  EXPECT_FLOAT_EQ(CellAt<ItemCell>(Item(0, 0))._canvasGroup->alpha(), 1.0f);
  EXPECT_EQ(StateOf(CellAt<ItemCell>(Item(1, 0))), "Selected") << "the user's logo 2";

  Lines selects;
  // The first number is the owned id and the second the logo's id, so a tap on logo 1 owned as 901
  // gives "901/1 collected".
  logos->onSelect.Add([&](std::int64_t id, std::int64_t styleId, bool collected) {
    selects.push_back(std::to_string(id) + "/" + std::to_string(styleId) + (collected ? " collected" : ""));
  });
  Tap(*logos, Item(0, 1));
  Settle();
  EXPECT_TRUE(selects.empty());
  EXPECT_EQ(logos->selectedCellStyleId(), 2);
  EXPECT_FALSE(view->confirmButton->interactable());
  // 1 is the value before any pick, not an owned id from the data; the ignored tap must not have
  // put the entry's 3 there.
  EXPECT_EQ(view->GetSelectedUserConsumableId(), 1);
  EXPECT_EQ(coach->logoId, 2);

  Tap(*logos, Item(0, 0));
  // Checked without a Settle: the event, the user's logo and the button change during the tap
  // itself. Only the look of the cells waits for the reload.
  EXPECT_EQ(selects, (Lines{"901/1 collected"}));
  EXPECT_EQ(view->GetSelectedUserConsumableId(), 901);
  EXPECT_EQ(coach->logoId, 1) << "the preview writes into the current user";
  EXPECT_EQ(view->GetStyleId(), 1);
  EXPECT_EQ(view->_userBindableView->model, coach);
  EXPECT_TRUE(view->confirmButton->interactable());
  Settle();
  EXPECT_EQ(StateOf(CellAt<ItemCell>(Item(0, 0))), "Selected") << "the reload moved the selection";
  EXPECT_EQ(StateOf(CellAt<ItemCell>(Item(1, 0))), "Default");
}

TEST_F(LogoChangeScreenTest, ConfirmSendsTheSelectedOwnedIdOneWithoutAPickAndASuccessRemovesTheScreen) {
  AddLogo(1);
  AddLogo(2);
  Own({{901, 1}, {902, 2}});
  Open();
  // Without a pick: owned id 1, which the player does not own; the refusal keeps the screen.
  server.Script("POST", "api/v2/user/activecollectibles", {.status = 400, .body = R"({"code":"collectible-notowned"})", .times = 1});
  view->confirmButton->onClick.Raise();
  // Shows that the request has gone out, not that its answer is back.
  ASSERT_TRUE(engine.PumpUntil([&] { return ActivationBodies().size() == 1; }));
  // The condition is never met, so this simply pumps for 100 ms. That gives the refusal time to
  // arrive and a wrong removal time to be recorded.
  engine.PumpUntil([] { return false; }, std::chrono::milliseconds(100));
  EXPECT_EQ(ActivationBodies()[0], nlohmann::json::parse(R"({"collectibleId":1})"));
  EXPECT_TRUE(router->removals.empty());

  // Neither logo has a group, so both are in Free and row 1 is logo 2, owned as 902. The scripted
  // refusal was good for one request only, so this one is answered from the inventory.
  Tap(*logos, Item(0, 1));
  view->confirmButton->onClick.Raise();
  ASSERT_TRUE(engine.PumpUntil([&] { return !router->removals.empty(); }));
  EXPECT_EQ(ActivationBodies().back(), nlohmann::json::parse(R"({"collectibleId":902})"));
  EXPECT_EQ(router->removals, (Lines{"remove logo screen=1 animated=1"}));
}

TEST_F(LogoChangeScreenTest, ASectionKeyOutsideTheSixShowsItselfAsTitleAndIsLoggedOnce) {
  AddLogo(1, {"CollectibleGroup:Season2030"});
  AddLogo(2);
  Own({{901, 1}, {902, 2}});
  // Must exist before Open, since the error is logged when the unknown header is first shown.
  Engine::ConsoleCapture capture;
  Open();
  // The unknown key is not moved to the end or merged into Free; it keeps the place of its first
  // logo.
  EXPECT_EQ(ShownLogoIds(), (Lines{"Season2030: L1", "Free: L2"}));
  EXPECT_EQ(TitleOf(0), "Season2030");
  EXPECT_EQ(TitleOf(1), "Free");
  // The filter change and the reload below both show the header again, and still only one error
  // may be there at the end.
  filter->onValueChanged.Raise(-1);
  Settle();
  logos->ReloadData(false);
  Settle();
  const auto errors = capture.Texts(Engine::LogType::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Section is not valid."), std::string::npos);
  EXPECT_NE(errors[0].find("Season2030"), std::string::npos);
}

}  // namespace
}  // namespace VNT::Profile::Testing
