// The assign views of both sets on a real collection view: which cell shows an entry, the roster
// locks and their toasts, swipes, the non-sellable player, the description count, the stat
// difference of a drawn card, the video slot and the experience view's appear handshake.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/anim/AnimationSequenceController.h"
#include "engine/anim/testing/SequenceControllerStub.h"
#include "engine/text/FormatArg.h"
#include "engine/text/LocalizedString.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"
#include "framework/content/coinstacks/presentation/CoinStackPresentation.h"
#include "framework/content/presentation/entities/EntityViewModels.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "framework/ui/contracts/IToastView.h"
#include "game/packs/experience/presentation/PackExperienceAssignScreen.h"
#include "game/packs/presentation/PackAssignScreen.h"
#include "game/packs/presentation/PackRewardedVideo.h"
#include "game/packs/presentation/PackScreenTemplates.h"

namespace VNT::Packs {
namespace {

using Orvex::CollectionView::IndexPath;
using Orvex::Content::VNTEntityType;
using Destination = PackAssignDestination;
using Lines = std::vector<std::string>;
using Position = Players::Player::Position;
using Kind = PackAssignCellKind;

// The flag in the first table turns only a coin stack into a video cell: a pack with the flag set
// stays generic. The number 99 checks that an unlisted type falls through to the generic cell. The
// sets differ on purpose in the rows: an item has its own cell only in the plain set, and a
// consumable is an entity reference only in the experience.
TEST(PackAssignCellChoice, EachSetPicksTheCellOfTheEntrysType) {
  struct Row {
    VNTEntityType type;
    bool videoStack;
    Kind experience;
  };
  const std::vector<Row> experience = {
      {VNTEntityType::Player, false, Kind::Player},           {VNTEntityType::CoinStack, true, Kind::Video},
      {VNTEntityType::CoinStack, false, Kind::EntityReference}, {VNTEntityType::TierPointStack, false, Kind::EntityReference},
      {VNTEntityType::Currency, false, Kind::EntityReference},  {VNTEntityType::Consumable, false, Kind::EntityReference},
      {VNTEntityType::Collectible, false, Kind::EntityReference}, {VNTEntityType::DraftPack, false, Kind::Generic},
      {VNTEntityType::QuickMatch, false, Kind::Generic},       {VNTEntityType::Item, false, Kind::Generic},
      {VNTEntityType::Pack, true, Kind::Generic},              {static_cast<VNTEntityType>(99), false, Kind::Generic},
  };
  for (const auto& row : experience) {
    EXPECT_EQ(ChooseExperienceAssignCell(row.type, row.videoStack), row.experience) << static_cast<int>(row.type);
  }
  const std::vector<std::pair<VNTEntityType, Kind>> plain = {
      {VNTEntityType::CoinStack, Kind::Currency}, {VNTEntityType::Currency, Kind::Currency}, {VNTEntityType::Player, Kind::Player},
      {VNTEntityType::Item, Kind::Item},          {VNTEntityType::Pack, Kind::Generic},      {VNTEntityType::Consumable, Kind::Generic},
      {VNTEntityType::TierPointStack, Kind::Generic}, {static_cast<VNTEntityType>(0), Kind::Generic},
  };
  for (const auto& [type, kind] : plain) EXPECT_EQ(ChoosePlainAssignCell(type), kind) << static_cast<int>(type);
}

// The offers map a content id, written as text, to a product id. For 700 the key is the text 700,
// its value 483 is then looked up among the products, and only a hit in both steps gives a
// product. The value may be a number or text that reads as one.
TEST(PackRewardedVideoLookup, AnOfferNeedsTheKeyAnIntegerAndAKnownProduct) {
  Orvex::Economy::ProductViewModelCollection products;
  auto video = std::make_shared<Orvex::Economy::ProductViewModel>();
  video->id = 483;
  products.Add(483, video);
  struct Row {
    const char* what;
    Orvex::Core::Value value;
    std::int64_t productId;
    bool offered;
  };
  const std::vector<Row> rows = {
      {"the pack's content id", Orvex::Core::Value(483), 700, true},
      {"another pack", Orvex::Core::Value(483), 13, false},
      {"numeric text", Orvex::Core::Value(std::string("483")), 700, true},
      {"a text that is no number", Orvex::Core::Value(std::string("video")), 700, false},
      {"an unknown product", Orvex::Core::Value(484), 700, false},
      {"null", Orvex::Core::Value(), 700, false},
  };
  for (const auto& row : rows) {
    Orvex::Core::Dictionary offers;
    offers.Set("700", row.value);
    auto found = FindPackRewardedVideoProduct(&offers, row.productId, &products);
    // A missing offer gives null, which is unequal to the product, so one comparison serves both
    // the offered and the refused rows.
    EXPECT_EQ(found == video, row.offered) << row.what;
  }
  // No offers at all is a valid input and gives no product.
  EXPECT_EQ(FindPackRewardedVideoProduct(nullptr, 700, &products), nullptr);
}

// Each toast as "<id> <priority> <table>/<entry>": the text is read by running its builder.
class Toasts final : public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayToastMessage> {
 public:
  Lines heard;
  void OnMessage(const Orvex::Presentation::DisplayToastMessage& message) override {
    // A toast view that keeps only the body text. The setters return the view itself because a
    // builder chains its calls; titles, icons and the dismiss time are dropped, so a test on this
    // recorder says nothing about them.
    struct Text final : Orvex::Presentation::IToastView {
      std::string text;
      IToastView& SetRawTitle(const std::string&) override { return *this; }
      IToastView& SetRawText(const std::string& raw) override {
        text = raw;
        return *this;
      }
      IToastView& SetTitle(const Engine::LocalizedString&, const std::vector<Engine::FormatArg>&) override { return *this; }
      IToastView& SetText(const Engine::LocalizedString& localized, const std::vector<Engine::FormatArg>& arguments) override {
        // Localized text is kept as table and entry name and not as the translated sentence, so
        // the expectations hold whichever locale is loaded. Arguments are noted too, which makes
        // an unexpected one break the comparison.
        text = localized.TableReference() + "/" + localized.TableEntryReference() + (arguments.empty() ? "" : " with arguments");
        return *this;
      }
      IToastView& SetRawIcon(std::shared_ptr<Engine::Texture2D>) override { return *this; }
      IToastView& SetIcon(std::shared_ptr<Engine::Sprite>) override { return *this; }
      IToastView& SetAutoDismissAfter(float) override { return *this; }
    } view;
    if (message.builder) message.builder(view);
    // Without a builder the text stays empty. Every priority other than High is written as Low.
    heard.push_back(message.id + (message.priority == Orvex::Presentation::OverlayPriority::High ? " High " : " Low ") + view.text);
  }
};

// A remote configuration with a single variable, the offers dictionary. Tests fill it through the
// shared pointer, and a lookup sees the current contents because it is given the member and not a
// copy.
class OfferConfig final : public Orvex::Core::IRemoteConfigCollection {
 public:
  std::shared_ptr<Orvex::Core::Dictionary> offers = std::make_shared<Orvex::Core::Dictionary>();
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  const void* FindValue(const std::string& name, Engine::TypeId type) override {
    // Name and type must both match. The result is an untyped pointer to the shared pointer
    // member, so handing it out for another requested type would make the caller read it as
    // something it is not.
    if (name == kPackRewardedVideoVariable && type == Engine::TypeOf<std::shared_ptr<Orvex::Core::Dictionary>>()) return &offers;
    return nullptr;
  }
};

// Lifts members of the base class to public access so that MakeList can fill in the cells and the
// layout directly. It adds no behaviour, so the list under test is the real one.
class ExperienceList final : public PackExperienceAssignCollectionView {
 public:
  using PackExperienceAssignCollectionView::_cells;
  using PackExperienceAssignCollectionView::_layout;
  using PackExperienceAssignCollectionView::contentTransform;
  using PackExperienceAssignCollectionView::visibleIndexPaths;
};
// The same opening for the plain set, whose list has its own base class and its own entry type.
class PlainList final : public PackAssignCollectionView {
 public:
  using PackAssignCollectionView::_cells;
  using PackAssignCollectionView::_layout;
  using PackAssignCollectionView::contentTransform;
  using PackAssignCollectionView::visibleIndexPaths;
};

// Lets the tests name a cell by its row alone, both for fetching it and for passing a path to a
// view callback.
IndexPath CellPath(int row) { return IndexPath{0, row, row, Orvex::CollectionView::UICollectionViewCellType::Cell}; }

// The rating goes into the first of the four values, the one the stat difference is computed from.
// The upgrade flag is set by hand and not derived from ratings, so a test can combine them freely.
// A behaviour of 0 leaves the pointer null; any other id attaches one, which the swipe test uses
// for a player that cannot be sold.
Players::UserPlayerViewModelPtr Drawn(std::int64_t id, Position position, std::int32_t rating, bool upgrade = false,
                                      std::int64_t behaviour = 0) {
  auto player = std::make_shared<Players::UserPlayerViewModel>(Players::UserPlayer::Location::Unassigned, false);
  player->id = id;
  auto content = std::make_shared<Players::PlayerViewModel>();
  content->position = position;
  content->ratings = {rating, 0, 0, 0};
  player->content = content;
  player->isUpgrade = upgrade;
  if (behaviour) {
    player->behaviour = std::make_shared<Orvex::Content::BehaviourViewModel>();
    player->behaviour->id = behaviour;
  }
  return player;
}

template <class TEntry>
std::shared_ptr<TEntry> Entry(VNTEntityType type, std::int64_t entityId, Players::UserPlayerViewModelPtr player = nullptr) {
  auto entry = std::make_shared<TEntry>();
  entry->entityType = type;
  auto granted = std::make_shared<Orvex::Content::UserEntityReferenceViewModel>();
  granted->entity = std::make_shared<Orvex::Content::EntityReferenceViewModel>();
  granted->entity->id = entityId;
  granted->entity->typeId = static_cast<std::int32_t>(type);
  // The two entry types spell this member differently, with a small and a capital first letter.
  // The check picks the spelling that exists and discards the other branch at compile time, which
  // is why one helper can build entries for both sets.
  if constexpr (requires { entry->viewModel; }) entry->viewModel = granted;
  else entry->ViewModel = granted;
  entry->userPlayerViewModel = std::move(player);
  // Each entry gets the price 120, even the one that cannot be sold, so a dash on that card must
  // come from the player and not from a missing price.
  entry->quickSellPrice = 120;
  return entry;
}

class AssignViewsTest : public Orvex::CollectionView::Testing::CollectionViewFixture {
 protected:
  // Lists and cells are created by the engine without constructor arguments, so what they look up
  // is registered in the container before a test builds its first list.
  AssignViewsTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(bus);
    auto stacks = std::make_shared<Orvex::Content::CoinStackViewModelCollection>();
    // Stack 5 pays in currency 4 and stack 6 in currency 1. An entry names only its stack, so
    // telling a video stack from an ordinary one takes this extra step through the collection.
    for (auto [id, currencyId] : {std::pair<std::int64_t, std::int64_t>{5, 4}, {6, 1}}) {
      auto stack = std::make_shared<Orvex::Content::CoinStackViewModel>();
      stack->id = id;
      stack->currency = std::make_shared<Orvex::Economy::CurrencyViewModel>();
      stack->currency->id = currencyId;
      stacks->Add(id, stack);
    }
    container.RegisterSingleton<Orvex::Content::ICoinStackViewModelCollection>(stacks);
    auto products = std::make_shared<Orvex::Economy::ProductViewModelCollection>();
    video = std::make_shared<Orvex::Economy::ProductViewModel>();
    video->id = 483;
    Orvex::Economy::ProductViewModel::PriceViewModel price;
    // The price id differs from the product id 483, so the watched line in the plain test shows
    // that each number arrives in its own place.
    price.id = 7483;
    video->prices = std::make_shared<std::vector<Orvex::Economy::ProductViewModel::PriceViewModel>>(1, price);
    products->Add(483, video);
    container.RegisterSingleton<Orvex::Economy::IProductViewModelCollection>(products);
    container.RegisterSingleton<Orvex::Core::IRemoteConfigCollection>(config);
    // The one offer: pack content 700 leads to product 483. Any other id, such as 13, has none.
    config->offers->Set("700", Orvex::Core::Value(483));
    bus->Subscribe(toasts);
  }
  // The body runs before the members are destroyed, so the toast recorder is still alive when it
  // is taken off the bus. Clearing the container keeps these registrations out of the next test.
  ~AssignViewsTest() override {
    bus->Unsubscribe(toasts.get());
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }

  // Builds a button as a child of the given object. The result is a raw pointer, so the object
  // tree has to keep the button alive and the pointer must not be used after the tree is
  // destroyed.
  template <class TButton>
  TButton* Button(Engine::GameObject* parent, const char* name) {
    auto object = Engine::GameObject::Create(name, parent);
    Engine::RectTransform::GetOrAdd(*object);
    auto button = object->AddComponent<TButton>();
    button->_rootCanvasGroup = object->AddComponent<Engine::CanvasGroup>().get();
    // Only the plain button type gets a content group and styles. Busy reads that group's alpha,
    // so it works on these buttons alone.
    if constexpr (std::is_same_v<TButton, UI::BaseButton>) {
      button->_contentCanvasGroup = Part<Engine::CanvasGroup>(object.get(), "Content");
      for (auto color : {UI::BaseButton::ButtonColor::Gray, UI::BaseButton::ButtonColor::LightBlue, UI::BaseButton::ButtonColor::Orange})
        button->_styles.push_back({.color = color, .definition = nullptr});
    }
    return button.get();
  }
  // Adds a named child with one component, under the same ownership as Button: the parent's tree
  // holds it and the caller only borrows the pointer.
  template <class TComponent>
  TComponent* Part(Engine::GameObject* parent, const char* name) {
    auto object = Engine::GameObject::Create(name, parent);
    Engine::RectTransform::GetOrAdd(*object);
    return object->AddComponent<TComponent>().get();
  }
  // Assembles a player cell by hand for either set. The four buttons cover the two steps between
  // neighbouring destinations in both directions, roster and collection, collection and quick
  // sale; there is none straight from roster to quick sale.
  template <class TCell, class TButton>
  std::shared_ptr<TCell> PlayerTemplate() {
    auto object = Engine::GameObject::Create("PlayerCell", templates.get());
    Engine::RectTransform::GetOrAdd(*object);
    auto cell = object->AddComponent<TCell>();
    cell->_rosterToCollectionButton = Button<TButton>(object.get(), "RosterToCollection");
    cell->_collectionToRosterButton = Button<TButton>(object.get(), "CollectionToRoster");
    cell->_quickSellToCollectionButton = Button<TButton>(object.get(), "QuickSellToCollection");
    cell->_collectionToQuickSellButton = Button<TButton>(object.get(), "CollectionToQuickSell");
    cell->_quickSellValueTextView = Part<Orvex::UI::UITextView>(object.get(), "Price");
    auto* indicator = Part<Players::PlayerMainStatDifferenceIndicator>(object.get(), "Difference");
    indicator->_substituteDifferenceValueTextView = Part<Orvex::UI::UITextView>(object.get(), "Delta");
    indicator->toSubstituteUserPlayerBindableView = Part<Players::UserPlayerBindableView>(object.get(), "Drawn");
    indicator->fromSubstituteUserPlayerBindableView = Part<Players::UserPlayerBindableView>(object.get(), "Owned");
    // Both rectangles are taken from the objects of the two cards, so the scales checked later are
    // those of the cards themselves.
    indicator->_toSubstitutePlayerRectTransform = Engine::RectTransform::Of(indicator->toSubstituteUserPlayerBindableView->GetGameObject());
    indicator->_fromSubstitutePlayerRectTransform = Engine::RectTransform::Of(indicator->fromSubstituteUserPlayerBindableView->GetGameObject());
    // Any scale other than 1 would do, as long as the smaller card can be told from the full one.
    indicator->_downgradeScale = Engine::Vector3(0.7f, 0.7f, 0.7f);
    cell->_mainStatDifferenceIndicator = indicator;
    return cell;
  }
  template <class TCell>
  std::shared_ptr<TCell> Template(const char* name) {
    auto object = Engine::GameObject::Create(name, templates.get());
    Engine::RectTransform::GetOrAdd(*object);
    return object->AddComponent<TCell>();
  }
  // Serves the video cell of the experience and the currency cell of the plain set alike, because
  // both name these four members the same.
  template <class TCell>
  std::shared_ptr<TCell> VideoTemplate(const char* name) {
    auto cell = Template<TCell>(name);
    auto* object = cell->GetGameObject();
    cell->_playerCardCanvasGroup = Part<Engine::CanvasGroup>(object, "Card");
    cell->_videoImage = Part<Orvex::UI::UIImageView>(object, "VideoImage");
    cell->_videoButton = Button<UI::BaseButton>(object, "Watch");
    cell->userPlayerBindableView = Part<Players::UserPlayerBindableView>(object, "Revealed");
    return cell;
  }

  // Hangs the list's object under the canvas and wires it while it is inactive, so it first runs
  // with its scroll view, layout and cell templates set. The object is remembered in viewObject,
  // and a test that builds several lists destroys the previous one first.
  template <class TList>
  std::shared_ptr<TList> MakeList(const std::vector<std::shared_ptr<Orvex::CollectionView::UICollectionViewCell<>>>& cells) {
    viewObject = Engine::GameObject::Create("Assign", canvas.get());
    Engine::RectTransform::GetOrAdd(*viewObject);
    viewObject->SetActive(false);
    auto list = viewObject->AddComponent<TList>();
    list->scrollView = scroll.get();
    list->_layout = std::make_shared<Orvex::CollectionView::UICollectionViewHorizontalLayout>();
    list->_cellWidth = 100;
    for (const auto& cell : cells) list->_cells.push_back({.template_ = cell, .initialBufferCapacity = 4});
    viewObject->SetActive(true);
    engine.RunFrames(3);
    return list;
  }
 public:
  // Reloading takes several frames, so the call returns only after the list has reported it,
  // giving up after 400. The listener refers to a local counter and is therefore removed before
  // that counter goes out of scope. The method is public because CheckLocks, a free function,
  // calls it.
  template <class TList>
  void Show(TList& list) {
    int reloads = 0;
    auto token = list.OnDidReloadData.Add([&] { ++reloads; });
    list.ReloadData(false);
    ASSERT_TRUE(engine.RunUntil([&] { return reloads > 0; }, 400));
    list.OnDidReloadData.Remove(token);
  }
 protected:
  // Fetches a cell by row and expected type. Callers check the result before using it.
  template <class TCell, class TList>
  std::shared_ptr<TCell> CellAt(TList& list, int row) {
    return list.template Dequeue<TCell>(CellPath(row));
  }

  // The busy indicator hides the button's content.
  static bool Busy(const UI::BaseButton& button) { return button._contentCanvasGroup->alpha() == 0.0f; }

  std::shared_ptr<Orvex::Core::IMessageBus> bus = Orvex::Core::MessageBus::Default();
  std::shared_ptr<Toasts> toasts = std::make_shared<Toasts>();
  std::shared_ptr<OfferConfig> config = std::make_shared<OfferConfig>();
  Orvex::Economy::ProductViewModelPtr video;
};

// Two drawn players of one position, run through both sets: a roster move locks the position.
template <class TEntry, class TList, class TCell, class TButton>
void CheckLocks(AssignViewsTest& test, TList& list, const std::string& prefix, bool secondIsUpgrade, Toasts& toasts) {
  // The first player is an upgrade in every run. Only the second one's flag varies, and it decides
  // which of the two refusal toasts is expected.
  auto first = Entry<TEntry>(VNTEntityType::Player, 3008, Drawn(1, Position::WR, 84, true));
  auto second = Entry<TEntry>(VNTEntityType::Player, 3011, Drawn(2, Position::WR, 82, secondIsUpgrade));
  list.SetDataSource(std::make_shared<std::vector<std::shared_ptr<TEntry>>>(std::vector<std::shared_ptr<TEntry>>{first, second}));
  test.Show(list);
  // Counting starts after the list has been shown, so only changes of destination are counted and
  // not the initial load.
  int updates = 0;
  list.onDataSourceUpdated.Add([&updates] { ++updates; });
  auto cellA = list.template Dequeue<TCell>(CellPath(0));
  auto cellB = list.template Dequeue<TCell>(CellPath(1));
  ASSERT_TRUE(cellA && cellB);
  EXPECT_TRUE(list.lockedPositions().empty()) << "nothing locked before the first change";
  // The colour reflects the lock alone: the second player's button is light blue here even in the
  // run where he is no upgrade.
  EXPECT_EQ(cellB->rosterButtonColor(), TButton::ButtonColor::LightBlue);

  cellA->_collectionToRosterButton->onClick.Raise();
  EXPECT_EQ(first->destination, Destination::Roster);
  EXPECT_EQ(list.lockedPositions(), (std::vector<Position>{Position::WR}));
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(cellB->rosterButtonColor(), TButton::ButtonColor::Gray) << "the second WR cannot follow";

  // A refused press is still answered with a toast. The destination stays at collection and the
  // update count stays at 1, so the view is not told of a change that did not happen.
  cellB->_collectionToRosterButton->onClick.Raise();
  EXPECT_EQ(second->destination, Destination::Collection);
  // The id starts with the cell type's name, which differs between the sets, while the text entry
  // is shared. For a plain cell and no upgrade it begins with
  // PackAssignPlayerCollectionViewCell.NotAnUpgrade.
  EXPECT_EQ(toasts.heard, (Lines{prefix + (secondIsUpgrade ? ".PositionAlreadySubstituted High Pack_Assign/Assign_Item_Toast_PositionAlreadySubstituted"
                                                           : ".NotAnUpgrade High Pack_Assign/Assign_Item_Toast_NotAnUpgrade")}));
  EXPECT_EQ(updates, 1);

  cellA->_rosterToCollectionButton->onClick.Raise();
  EXPECT_EQ(first->destination, Destination::Collection);
  EXPECT_TRUE(list.lockedPositions().empty());
  EXPECT_EQ(cellB->rosterButtonColor(), TButton::ButtonColor::LightBlue) << "moving the first back frees the position";
  // The same press that was refused now succeeds, also for the player who is no upgrade. The
  // upgrade flag therefore never blocks the move itself; it only chooses the reason given while
  // the position is locked.
  cellB->_collectionToRosterButton->onClick.Raise();
  EXPECT_EQ(second->destination, Destination::Roster);
}

TEST_F(AssignViewsTest, ARosterMoveLocksThePositionForTheOtherDrawnPlayerInBothSets) {
  for (bool upgrade : {true, false}) {
    SCOPED_TRACE(upgrade ? "an upgrade" : "not an upgrade");
    // CheckLocks compares the complete list of toasts, so those of the previous run have to go
    // first.
    toasts->heard.clear();
    auto experience = MakeList<ExperienceList>(
        {PlayerTemplate<PackExperienceAssignPlayerCollectionViewCell, Orvex::UI::OrvexButton>(),
         Template<PackExperienceAssignGenericCollectionViewCell>("Generic")});
    CheckLocks<PackExperienceAssignViewModel, ExperienceList, PackExperienceAssignPlayerCollectionViewCell, Orvex::UI::OrvexButton>(
        *this, *experience, "PackExperienceAssignPlayerCollectionViewCell", upgrade, *toasts);
    // The next MakeList puts a new object into viewObject, so the old list is removed while it can
    // still be reached.
    Engine::DestroyImmediate(viewObject.get());

    toasts->heard.clear();
    auto plain = MakeList<PlainList>({PlayerTemplate<PackAssignPlayerCollectionViewCell, UI::BaseButton>(),
                                      Template<PackAssignGenericCollectionViewCell>("Generic")});
    CheckLocks<PackAssignViewModel, PlainList, PackAssignPlayerCollectionViewCell, UI::BaseButton>(
        *this, *plain, "PackAssignPlayerCollectionViewCell", upgrade, *toasts);
    Engine::DestroyImmediate(viewObject.get());
  }
}

TEST_F(AssignViewsTest, SwipesStepThroughTheDestinationsAndANonSellablePlayerCannotBeSold) {
  auto list = MakeList<ExperienceList>({PlayerTemplate<PackExperienceAssignPlayerCollectionViewCell, Orvex::UI::OrvexButton>()});
  auto sellable = Entry<PackExperienceAssignViewModel>(VNTEntityType::Player, 3008, Drawn(1, Position::QB, 70));
  // The last argument attaches a behaviour, which makes this player non-sellable. He plays another
  // position than the first, so no roster lock gets in the way of his swipe.
  auto kept = Entry<PackExperienceAssignViewModel>(VNTEntityType::Player, 3011, Drawn(2, Position::RB, 70, false, 1));
  list->SetDataSource(std::make_shared<PackExperienceAssignCollectionView::ItemList>(PackExperienceAssignViewModelList{sellable, kept}));
  Show(*list);
  auto cell = CellAt<PackExperienceAssignPlayerCollectionViewCell>(*list, 0);
  auto unsellable = CellAt<PackExperienceAssignPlayerCollectionViewCell>(*list, 1);
  ASSERT_TRUE(cell && unsellable);
  EXPECT_EQ(cell->_quickSellValueTextView->text(), "120");
  EXPECT_TRUE(cell->_collectionToQuickSellButton->interactable());

  struct Step {
    bool down;
    Destination expected;
  };
  // Both players start in the collection, the middle of three stops. Up leads to the roster and a
  // second up stays there; three times down gives collection, quick sale and again quick sale; the
  // last up returns to the collection.
  const std::vector<Step> steps = {{false, Destination::Roster}, {false, Destination::Roster}, {true, Destination::Collection},
                                   {true, Destination::QuickSell}, {true, Destination::QuickSell}, {false, Destination::Collection}};
  for (const auto& step : steps) {
    if (step.down) cell->HandleOnSwipeDown();
    else cell->HandleOnSwipeUp();
    EXPECT_EQ(sellable->destination, step.expected);
  }
  EXPECT_TRUE(toasts->heard.empty()) << "clamped swipes change and publish nothing";

  EXPECT_EQ(unsellable->_quickSellValueTextView->text(), "-");
  EXPECT_FALSE(unsellable->_collectionToQuickSellButton->interactable());
  // From the collection a swipe down would land on the quick sale. For this player it is dropped
  // as a whole, so he does not move at all, while the way up to the roster stays open.
  unsellable->HandleOnSwipeDown();
  EXPECT_EQ(kept->destination, Destination::Collection) << "a swipe onto the quick sale is ignored";
  unsellable->HandleOnSwipeUp();
  EXPECT_EQ(kept->destination, Destination::Roster);
}

TEST_F(AssignViewsTest, TheCardShowsItsDifferenceAgainstTheSubstitute) {
  auto list = MakeList<ExperienceList>({PlayerTemplate<PackExperienceAssignPlayerCollectionViewCell, Orvex::UI::OrvexButton>()});
  struct Row {
    std::int32_t drawn, owned;
    bool upgrade;
    const char* text;
    bool drawnScaled;
  };
  // The first row is 84 against 79, so +5 and the owned card shrinks. The second is 75 against 81,
  // so -6 and the drawn card shrinks. With 80 on both sides the text is +0 in the neutral colour,
  // yet the owned card is still the smaller one.
  const std::vector<Row> rows = {{84, 79, true, "+5", false}, {75, 81, false, "-6", true}, {80, 80, false, "+0", false}};
  PackExperienceAssignViewModelList entries;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    auto player = Drawn(static_cast<std::int64_t>(i + 1), Position::QB, rows[i].drawn, rows[i].upgrade);
    // The owned player is attached to the drawn one as his substitute, with ids from 10 upward so
    // that the two groups never share one.
    player->substituteUserPlayer = Drawn(static_cast<std::int64_t>(i + 10), Position::QB, rows[i].owned);
    entries.push_back(Entry<PackExperienceAssignViewModel>(VNTEntityType::Player, 3001, player));
  }
  list->SetDataSource(std::make_shared<PackExperienceAssignCollectionView::ItemList>(entries));
  Show(*list);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].text);
    auto cell = CellAt<PackExperienceAssignPlayerCollectionViewCell>(*list, static_cast<int>(i));
    ASSERT_TRUE(cell);
    auto& indicator = *cell->_mainStatDifferenceIndicator.get();
    EXPECT_EQ(indicator._substituteDifferenceValueTextView->text(), rows[i].text);
    // Equality is tested first. The equal row also has drawnScaled false and would otherwise be
    // expected in the upgrade colour.
    const auto expected = rows[i].drawn == rows[i].owned ? indicator._neutralColor
                          : rows[i].drawnScaled          ? indicator._downgradeColor
                                                         : indicator._upgradeColor;
    EXPECT_EQ(indicator._substituteDifferenceValueTextView->color(), expected);
    const Engine::Vector3 full(1, 1, 1);
    // In each row exactly one of the two cards is scaled down, so both are checked to catch a cell
    // that shrinks both or neither.
    EXPECT_EQ(indicator._toSubstitutePlayerRectTransform->localScale(), rows[i].drawnScaled ? indicator._downgradeScale : full);
    EXPECT_EQ(indicator._fromSubstitutePlayerRectTransform->localScale(), rows[i].drawnScaled ? full : indicator._downgradeScale);
  }
}

TEST_F(AssignViewsTest, TheDescriptionCountsThePlayersBoundForTheCollection) {
  auto viewRoot = Engine::GameObject::Create("View", canvas.get());
  Engine::RectTransform::GetOrAdd(*viewRoot);
  viewRoot->SetActive(false);
  auto view = viewRoot->AddComponent<PackExperienceAssignView>();
  view->_collectionDescriptionTextView = Part<Orvex::UI::UITextView>(viewRoot.get(), "Description");
  // Localization state is shared, so it is reset before loading. The test's own table is added
  // next and the locale chosen last, once the texts for it are in place.
  Engine::LocalizationSettings::Reset();
  Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
  auto table = std::make_shared<Engine::StringTable>("AssignTest", "en");
  // The entry consists of the placeholder alone, so the description shows the bare count and the
  // test does not depend on a translated sentence.
  table->AddEntry("Description", "{0}");
  Engine::LocalizationSettings::StringDatabase().AddTable(table);
  Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
  view->_collectionDescriptionLocalizedString = Engine::LocalizedString("AssignTest", "Description");
  auto list = MakeList<ExperienceList>({PlayerTemplate<PackExperienceAssignPlayerCollectionViewCell, Orvex::UI::OrvexButton>(),
                                        Template<PackExperienceAssignEntityReferenceCollectionViewCell>("Entity")});
  view->_collectionView = list;
  viewRoot->SetActive(true);
  // Connects the view to the list's update event. Without it the text would be set on loading but
  // would not follow the later changes of destination.
  view->AddListeners();
  PackExperienceAssignViewModelList entries = {
      Entry<PackExperienceAssignViewModel>(VNTEntityType::Player, 1, Drawn(1, Position::QB, 70)),
      Entry<PackExperienceAssignViewModel>(VNTEntityType::Player, 2, Drawn(2, Position::RB, 70)),
      Entry<PackExperienceAssignViewModel>(VNTEntityType::CoinStack, 6),
      Entry<PackExperienceAssignViewModel>(VNTEntityType::Player, 3, Drawn(3, Position::WR, 70)),
  };
  // Four entries go in and 3 comes out: the coin stack is not a player and is left out of the
  // count.
  view->DidLoadData(entries);
  EXPECT_EQ(view->_collectionDescriptionTextView->text(), "3");
  // The cells come into being over the next frames, so they can only be fetched after these have
  // run.
  engine.RunFrames(3);
  auto first = CellAt<PackExperienceAssignPlayerCollectionViewCell>(*list, 0);
  auto last = CellAt<PackExperienceAssignPlayerCollectionViewCell>(*list, 3);
  ASSERT_TRUE(first && last);
  // Leaving the collection lowers the count in either direction: 3 becomes 2 by the move to the
  // roster and 1 by the quick sale.
  first->SetDestination(Destination::Roster);
  EXPECT_EQ(view->_collectionDescriptionTextView->text(), "2");
  last->SetDestination(Destination::QuickSell);
  EXPECT_EQ(view->_collectionDescriptionTextView->text(), "1");
  view->RemoveListeners();
}

TEST_F(AssignViewsTest, TheExperienceVideoSlotRevealsTheExtraPlayerAndAFailureReloads) {
  auto list = MakeList<ExperienceList>({PlayerTemplate<PackExperienceAssignPlayerCollectionViewCell, Orvex::UI::OrvexButton>(),
                                        VideoTemplate<PackExperienceAssignVideoCollectionViewCell>("Video"),
                                        Template<PackExperienceAssignEntityReferenceCollectionViewCell>("Entity")});
  // Names currency 4 as the video currency. Stack 5 pays in it and stack 6 in currency 1, so only
  // the second row of the list becomes a video slot.
  list->_videoCurrencyIdentifier.identifier = 4;
  auto slot = Entry<PackExperienceAssignViewModel>(VNTEntityType::CoinStack, 5);
  auto other = Entry<PackExperienceAssignViewModel>(VNTEntityType::CoinStack, 6);
  list->SetDataSource(std::make_shared<PackExperienceAssignCollectionView::ItemList>(PackExperienceAssignViewModelList{other, slot}));
  Show(*list);
  EXPECT_EQ(list->CellKindOf(slot), Kind::Video) << "a stack of the video currency";
  EXPECT_EQ(list->CellKindOf(other), Kind::EntityReference);
  // With the identifier changed to 1 the other stack becomes the video slot, which proves that the
  // choice follows the currency and not the row. It is set back before the cells are used.
  list->_videoCurrencyIdentifier.identifier = 1;
  EXPECT_EQ(list->CellKindOf(other), Kind::Video);
  list->_videoCurrencyIdentifier.identifier = 4;

  Lines watched;
  list->onWatchVideo.Add([&watched](PackExperienceAssignViewModelPtr model, IndexPath path) {
    watched.push_back(std::to_string(model->viewModel->entity->id) + " at " + std::to_string(path.row));
  });
  auto cell = CellAt<PackExperienceAssignVideoCollectionViewCell>(*list, 1);
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->_playerCardCanvasGroup->alpha(), 0.0f);
  EXPECT_FALSE(Busy(*cell->_videoButton.get()));
  // The click only raises the list's event with the entry and its path. Nobody answers it here, so
  // the button stays busy until the view is told the outcome.
  cell->_videoButton->onClick.Raise();
  EXPECT_EQ(watched, (Lines{"5 at 1"}));
  EXPECT_TRUE(Busy(*cell->_videoButton.get())) << "busy while the video runs";

  auto viewRoot = Engine::GameObject::Create("View", canvas.get());
  Engine::RectTransform::GetOrAdd(*viewRoot);
  auto view = viewRoot->AddComponent<PackExperienceAssignView>();
  view->_collectionView = list;
  auto extra = Entry<PackExperienceAssignViewModel>(VNTEntityType::Player, 3020, Drawn(9, Position::OT, 72));
  // The path says which slot to fill. The cell on screen is revealed first, with its card visible
  // and the video image fully transparent, and the extra player's entry replaces the coin stack in
  // the data.
  view->DidWatchVideo(extra, CellPath(1));
  EXPECT_EQ(cell->_playerCardCanvasGroup->alpha(), 1.0f);
  EXPECT_FALSE(cell->_videoButton->interactable());
  EXPECT_EQ(cell->_videoImage->color(), Engine::Color(0, 0, 0, 0));
  EXPECT_EQ(cell->userPlayerBindableView->model, extra->userPlayerViewModel);
  EXPECT_EQ(list->GetDataSource()[1], extra) << "the new entry takes the slot's row";
  // The swap of the cell follows some frames after the change of data. Until then the old video
  // cell shows the player, which is why the checks above could still use it.
  engine.RunFrames(2);
  EXPECT_TRUE(CellAt<PackExperienceAssignPlayerCollectionViewCell>(*list, 1)) << "shown by a player cell now";

  // The reload is noticed through the list's own event. Its listener refers to the local counter
  // and is removed before the test ends.
  int reloads = 0;
  auto token = list->OnDidReloadData.Add([&reloads] { ++reloads; });
  view->DidFailToWatchVideo();
  EXPECT_TRUE(engine.RunUntil([&] { return reloads > 0; }, 50)) << "a failed video reloads the whole list";
  list->OnDidReloadData.Remove(token);
}

TEST_F(AssignViewsTest, ThePlainCurrencyCellOffersTheVideoProductOfThePacksContentId) {
  auto makeList = [this] {
    return MakeList<PlainList>({VideoTemplate<PackAssignCurrencyCollectionViewCell>("Currency"),
                                Template<PackAssignGenericCollectionViewCell>("Generic")});
  };
  struct Case {
    std::int64_t productId;
    bool offered;
  };
  // Both cases show the same currency entry and differ only in the product id given to the list:
  // 700 has an offer in the configuration and 13 has none.
  for (const auto& c : std::vector<Case>{{700, true}, {13, false}}) {
    SCOPED_TRACE(c.productId);
    auto list = makeList();
    // The product id travels with the entries, because a cell needs it to look up the offer and an
    // entry does not carry it.
    list->SetDataSource(PackAssignViewModelList{Entry<PackAssignViewModel>(VNTEntityType::Currency, 1)}, c.productId);
    Show(*list);
    auto cell = CellAt<PackAssignCurrencyCollectionViewCell>(*list, 0);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->videoProduct() == video, c.offered);
    Lines watched;
    list->onWatchVideo.Add([&watched](Orvex::Economy::ProductViewModelPtr product, IndexPath path, std::int64_t priceId,
                                      std::shared_ptr<Orvex::Core::Dictionary> context) {
      watched.push_back(std::to_string(product->id) + " at " + std::to_string(path.row) + " price " + std::to_string(priceId) +
                        (context && context->ContainsKey("origin") ? " from origin" : ""));
    });
    EXPECT_FALSE(Busy(*cell->_videoButton.get()));
    // With an offer the event carries the product, the row, the id of its price and a context with
    // the origin. Without one the same click raises nothing and the button must not turn busy,
    // since no answer would ever come to release it.
    cell->_videoButton->onClick.Raise();
    EXPECT_EQ(watched, c.offered ? Lines{"483 at 0 price 7483 from origin"} : Lines{}) << "a plain item raises nothing";
    EXPECT_EQ(Busy(*cell->_videoButton.get()), c.offered);
    // The second case builds a list of its own, so this one is removed first.
    Engine::DestroyImmediate(viewObject.get());
  }
}

TEST_F(AssignViewsTest, TheExperienceViewAppearsThenTakesInput) {
  auto viewRoot = Engine::GameObject::Create("View", canvas.get());
  Engine::RectTransform::GetOrAdd(*viewRoot);
  viewRoot->SetActive(false);
  auto view = viewRoot->AddComponent<PackExperienceAssignView>();
  view->_canvasGroup = viewRoot->AddComponent<Engine::CanvasGroup>();
  view->_toolBarCanvasGroup = Part<Engine::CanvasGroup>(viewRoot.get(), "Toolbar");
  // Button gives back a raw pointer, while the view's field takes a shared one, so the shared
  // pointer is obtained from the component itself.
  view->_continueButton = Button<UI::BaseButton>(viewRoot.get(), "Continue")->SharedAs<UI::BaseButton>();
  // A stub in place of the real animation. It still needs frames to finish, which lets the test
  // see the state before and after its end.
  view->_appearSequence = std::make_shared<Engine::Testing::SequenceControllerStub>();
  viewRoot->SetActive(true);
  // Switching the view on leaves it closed to input, so nothing can be pressed while the list is
  // still appearing.
  EXPECT_FALSE(view->_canvasGroup->interactable());
  EXPECT_FALSE(view->_toolBarCanvasGroup->interactable()) << "the toolbar starts off";
  int appeared = 0;
  view->onCompleteAppearCollectionView.Add([&appeared] { ++appeared; });
  // The appearance has two steps: WillAppear starts the sequence, whose end raises the event once,
  // and only DidAppear opens the view to input.
  view->WillAppear();
  EXPECT_TRUE(view->sequence());
  EXPECT_EQ(appeared, 0) << "raised at the sequence's end";
  engine.RunFrames(3);
  EXPECT_EQ(appeared, 1);
  view->DidAppear();
  EXPECT_TRUE(view->_canvasGroup->interactable());

  view->_continueButton->ShowIndicator();
  // Makes sure the indicator is really showing; without this the check after the declined dialog
  // could pass on a button that was never busy.
  ASSERT_TRUE(Busy(*view->_continueButton));
  view->DidNotConfirmQuickSellDialog();
  EXPECT_FALSE(Busy(*view->_continueButton)) << "a declined quick sale hides the continue indicator";
}

// The experience's assign cells are copies of its template's, as the list's pools make them: a
// copied video cell reveals and appears through the sequences of its own tree, and the template
// keeps its own.
TEST_F(AssignViewsTest, TheExperienceTemplatesVideoCellCopiesPlayTheirOwnSequences) {
  // Builds the real template and not the hand-made cells of the other tests, because the subject
  // here is how its sequences are wired.
  auto screen = MakePackExperienceTemplate();
  auto list = screen->GetComponentInChildren<PackExperienceAssignCollectionView>(true);
  ASSERT_TRUE(list);
  std::shared_ptr<PackExperienceAssignVideoCollectionViewCell> original;
  // The screen can hold more than one video cell, so the search is limited to the object named
  // CellTemplates. Returning true ends the walk once the cell is found.
  screen->VisitDepthFirst(true, [&original](Engine::GameObject& object) {
    if (object.Name() == "CellTemplates") original = object.GetComponentInChildren<PackExperienceAssignVideoCollectionViewCell>(true);
    return original != nullptr;
  });
  ASSERT_TRUE(original);
  // The copy goes under the list's object. A reference that still pointed into the template would
  // make the copy play an animation on the wrong cell.
  auto copyObject = Engine::Instantiate(*original->GetGameObject(), list->GetGameObject());
  auto copy = copyObject->GetComponent<PackExperienceAssignVideoCollectionViewCell>();
  ASSERT_TRUE(copy);
  using Member = PackAssignSequencer PackExperienceAssignVideoCollectionViewCell::*;
  const struct {
    const char* what;
    Member member;
    const char* part;
  } cases[] = {
      {"reveal", &PackExperienceAssignVideoCollectionViewCell::_revealSequence, "RevealSequence"},
      {"appear", &PackExperienceAssignVideoCollectionViewCell::_appearSequence, "AppearSequence"},
  };
  // A sequence is held through an interface that does not tell where it lives. The cast finds the
  // engine component behind it and so its object; an empty or different sequence gives null, which
  // the checks below report.
  const auto objectOf = [](const PackAssignSequencer& sequence) -> Engine::GameObject* {
    auto* controller = dynamic_cast<Engine::AnimationSequenceController*>(sequence.get());
    return controller ? controller->GetGameObject() : nullptr;
  };
  for (const auto& c : cases) {
    auto* own = objectOf((*copy).*c.member);
    ASSERT_NE(own, nullptr) << c.what;
    EXPECT_EQ(own->Name(), c.part) << c.what;
    // The name alone would not settle it, since the template's part has the same one. Being inside
    // the copied tree is what shows that the reference was redirected.
    EXPECT_TRUE(own->IsChildOf(copyObject.get())) << c.what;
    // The reverse check: copying must leave the template's references in its own tree, as further
    // copies are made from it.
    auto* kept = objectOf((*original).*c.member);
    ASSERT_NE(kept, nullptr) << c.what;
    EXPECT_TRUE(kept->IsChildOf(original->GetGameObject())) << c.what;
  }
  Engine::DestroyImmediate(copyObject.get());
  Engine::DestroyImmediate(screen.get());
}

}  // namespace
}  // namespace VNT::Packs
