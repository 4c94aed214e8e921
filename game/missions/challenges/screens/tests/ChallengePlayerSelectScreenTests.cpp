// The player picker screen: its route parameters, the shared toggle, what each appearance and tap
// asks of the presenter, the hand-back to the solve screen, against a recording presenter; and its
// list on a real collection view with the picker's own cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Toggle.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"
#include "game/missions/challenges/screens/ChallengePlayerSelectScreen.h"
#include "game/missions/challenges/screens/tests/ChallengeScreensTestSupport.h"

namespace VNT::Missions {
namespace {

// Writes the controller's requests down as short strings and answers at once, so a test can check
// them right after the action without running frames.
class RecordingPickerPresenter final : public IChallengePlayerSelectPresenter {
 public:
  std::vector<std::string> calls;
  std::vector<Players::PlayerFilterViewModelPtr> filters;
  // The filter is shared and its price flag changes again later, so the value seen during the load
  // is copied here. Reading it from the stored filter afterwards would give the later value.
  std::vector<bool> priceAvailableAtLoad;
  void Bind(std::shared_ptr<IChallengePlayerSelectView>) override {}
  void Unbind() override {}
  Engine::Task<void> LoadDataAsync(UserChallengeViewModelPtr model, std::int32_t slotIndex, Players::PlayerFilterViewModelPtr filter) override {
    // A missing model is written as id 0, so a load without a challenge is still recorded.
    calls.push_back("load " + std::to_string(model ? model->challenge->id : 0) + " " + std::to_string(slotIndex));
    // The flag has to be read before the next statement moves the filter away, which leaves the
    // parameter null.
    priceAvailableAtLoad.push_back(filter->isPriceAvailable);
    filters.push_back(std::move(filter));
    return Engine::CompletedTask();
  }
  Engine::Task<void> ValidateAsync(UserChallengeViewModelPtr model, std::int64_t owned, std::int64_t entity, std::int32_t type) override {
    // The order is challenge id, owned card id, base player id and type, as in "validate 61 5104
    // 901 3".
    calls.push_back("validate " + std::to_string(model->challenge->id) + " " + std::to_string(owned) + " " + std::to_string(entity) + " " +
                    std::to_string(type));
    return Engine::CompletedTask();
  }
};

class ChallengePlayerSelectScreenTest : public Testing::ChallengeScreenTest {
 protected:
  void SetUp() override {
    ChallengeScreenTest::SetUp();
    // The flag is static and outlives a picker by design, so it is cleared both before and after a
    // test to keep one case from restricting the next.
    ChallengePlayerSelectView::shouldOnlyShowNonSellable = false;
    // Registered before a picker is opened, since the controller gets its presenter from the
    // container.
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<IChallengePlayerSelectPresenter>(presenter);
  }
  void TearDown() override {
    ChallengePlayerSelectView::shouldOnlyShowNonSellable = false;
    ChallengeScreenTest::TearDown();
  }
  // A picker screen under its own object: view parts, the route parameters, then awake.
  std::shared_ptr<ChallengePlayerSelectViewController> Open(std::shared_ptr<Orvex::Core::Dictionary> context) {
    auto object = Part("Picker", root.get());
    // The object is inactive while its parts are added. Activating it earlier would wake the
    // controller without its view or route parameters.
    object->SetActive(false);
    auto view = object->AddComponent<ChallengePlayerSelectView>();
    view->selectPlayerButton = Button("Select", object.get()).get();
    view->toMarketButton = Part("Market", object.get())->AddComponent<ChallengeMarketDeeplinkButton>().get();
    view->showOnlyNonSellableToggle = Part("Toggle", object.get())->AddComponent<Engine::Toggle>().get();
    view->_selectedPlayerCanvasGroup = Part("Chosen", object.get())->AddComponent<Engine::CanvasGroup>().get();
    view->_emptyPlayerCanvasGroup = Part("Empty", object.get())->AddComponent<Engine::CanvasGroup>().get();
    auto controller = object->AddComponent<ChallengePlayerSelectViewController>();
    controller->view = view;
    // The parameters must be in place before the activation below, because waking is when the
    // screen starts to use them.
    controller->SetContext(std::move(context));
    object->SetActive(true);
    // Keeps a handle to the picker's object so that a test can destroy one picker and open another
    // under the same root.
    objects.push_back(object);
    return controller;
  }
  // Builds a complete set of route parameters, with slot 2 and the fixture's own model and filter.
  // A test can overwrite single keys before opening.
  std::shared_ptr<Orvex::Core::Dictionary> Parameters() {
    auto context = std::make_shared<Orvex::Core::Dictionary>();
    context->Set("challenge", Orvex::Core::Value(model));
    context->Set("index", Orvex::Core::Value(std::int32_t{2}));
    context->Set("filter", Orvex::Core::Value(filter));
    // Each hand-back adds one entry holding the cards it delivered, so the number of calls and the
    // number of cards per call can be checked apart. The callback captures the fixture and must
    // not outlive it.
    context->Set("completion", Orvex::Core::Value(std::make_shared<ChallengePlayerSelectCompletion>(
                                   [this](const std::vector<Players::UserPlayerViewModelPtr>& p) { completed.push_back(p); })));
    return context;
  }
  // Takes the owned id and the base id separately, so that a swap of the two would show in the
  // recorded validation.
  static Players::UserPlayerViewModelPtr Player(std::int64_t id, std::int64_t baseId) {
    auto p = std::make_shared<Players::UserPlayerViewModel>();
    p->id = id;
    p->baseId = baseId;
    return p;
  }

  std::shared_ptr<RecordingPickerPresenter> presenter = std::make_shared<RecordingPickerPresenter>();
  UserChallengeViewModelPtr model = Challenge(61);
  // A single shared instance, which lets the tests compare pointers and see that the picker passes
  // on the routed filter and not a copy.
  Players::PlayerFilterViewModelPtr filter = std::make_shared<Players::PlayerFilterViewModel>();
  std::vector<std::vector<Players::UserPlayerViewModelPtr>> completed;
  std::vector<std::shared_ptr<Engine::GameObject>> objects;
};

// Only the challenge is given here, so the index, filter and completion must come from their
// defaults.
TEST_F(ChallengePlayerSelectScreenTest, AbsentIndexAndFilterReadAsZeroAndAFreshDefault) {
  root->SetActive(true);
  auto context = std::make_shared<Orvex::Core::Dictionary>();
  context->Set("challenge", Orvex::Core::Value(model));
  auto picker = Open(context);
  EXPECT_EQ(picker->index(), 0);
  // Without a routed filter each read creates a new one, so a change made to the result of one
  // read isn't seen by the next.
  auto first = picker->filter();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, picker->filter()) << "a new filter on every read";
  EXPECT_EQ(picker->completion(), nullptr);
  auto routed = Open(Parameters());
  EXPECT_EQ(routed->index(), 2);
  EXPECT_EQ(routed->filter(), filter);
}

TEST_F(ChallengePlayerSelectScreenTest, WakeAppearanceTapAndSelect) {
  root->SetActive(true);
  // Set before the picker opens, because the toggle takes its first value from the flag on waking.
  ChallengePlayerSelectView::shouldOnlyShowNonSellable = true;
  auto picker = Open(Parameters());
  auto& view = *picker->view;
  EXPECT_TRUE(view.showOnlyNonSellableToggle->isOn());
  EXPECT_TRUE(presenter->calls.empty()) << "the toggle took the flag without its event";
  EXPECT_FLOAT_EQ(view._emptyPlayerCanvasGroup->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(view._selectedPlayerCanvasGroup->alpha(), 0.0f);
  EXPECT_FALSE(view.selectPlayerButton->interactable());

  // Appearing on top: the price availability off before the load; the market gets the filter.
  filter->isPriceAvailable = true;
  // The filter arrives with prices on and the load must see them off. The same instance goes to
  // the market button, whose opening event turns them on again.
  picker->ViewWillAppear(false);
  EXPECT_EQ(presenter->calls, (std::vector<std::string>{"load 61 2"}));
  EXPECT_EQ(presenter->priceAvailableAtLoad, (std::vector<bool>{false}));
  EXPECT_EQ(presenter->filters.back(), filter);
  EXPECT_EQ(view.toMarketButton->data()->At("filter").As<Players::PlayerFilterViewModelPtr>(), filter);
  view.toMarketButton->onWillOpen.Raise();
  EXPECT_TRUE(filter->isPriceAvailable) << "the market opens with prices";

  // A tapped card: a preview validation of the slot, then the chosen panel.
  picker->HandlePlayerSelected(Player(5104, 901));
  // The owned id 5104 comes before the base id 901. The call goes straight to the controller, so
  // no list has stored a selection.
  EXPECT_EQ(presenter->calls.back(), "validate 61 5104 901 3");
  EXPECT_TRUE(view.selectPlayerButton->interactable());
  EXPECT_FLOAT_EQ(view._selectedPlayerCanvasGroup->alpha(), 1.0f);

  // Select without a card tapped in the list: no completion.
  picker->HandleSelect();
  EXPECT_TRUE(completed.empty());
}

TEST_F(ChallengePlayerSelectScreenTest, SelectHandsBackTheTappedCardAlone) {
  root->SetActive(true);
  auto picker = Open(Parameters());
  auto listObject = Part("List", root.get());
  listObject->SetActive(false);  // no layout here: the list as a component only
  // The list is attached after the picker has woken and stays inactive. It serves only as the
  // place where the selection is kept.
  auto list = listObject->AddComponent<ChallengePlayerSelectCollectionView>();
  picker->view->_collectionView = list.get();
  // Writes the selection directly, which takes the place of a tap.
  list->selectedUserPlayer = Player(5103, 900);
  picker->HandleSelect();
  // One call with one card: the completion takes a list, but the picker fills it with the
  // selection only.
  ASSERT_EQ(completed.size(), 1u);
  ASSERT_EQ(completed[0].size(), 1u);
  EXPECT_EQ(completed[0][0]->id, 5103);
  EXPECT_FALSE(list->IsDisabled(completed[0][0]));
  EXPECT_FALSE(list->SectionHasHeader(0));
}

TEST_F(ChallengePlayerSelectScreenTest, TheToggleOutlivesThePickerAndRestrictsTheNextOne) {
  root->SetActive(true);
  auto first = Open(Parameters());
  // Switching the toggle writes the static flag and asks for a new load, which is the only call
  // expected since the picker never appeared.
  first->view->showOnlyNonSellableToggle->SetIsOn(true);
  EXPECT_TRUE(ChallengePlayerSelectView::shouldOnlyShowNonSellable);
  EXPECT_EQ(presenter->calls, (std::vector<std::string>{"load 61 2"})) << "the toggle reloads";
  // The first picker is destroyed before the second opens, so the restricted state can only come
  // from the static flag.
  Engine::DestroyImmediate(objects.back().get());
  objects.pop_back();
  auto context = Parameters();
  // Another slot shows that the restriction isn't tied to the one it was set on.
  context->Set("index", Orvex::Core::Value(std::int32_t{4}));
  auto second = Open(context);
  EXPECT_TRUE(second->view->showOnlyNonSellableToggle->isOn());
  EXPECT_TRUE(second->view->ShouldOnlyShowNonSellable()) << "the presenter's read of the toggle restricts the list";
}

// Runs the list with real layout and cells, from the presenter's order through the drawn cards to
// a tap and the hand-back.
TEST_F(ChallengePlayerSelectScreenTest, TheListShowsThePresentersOrderByPositionInThePickersOwnCells) {
  Engine::Screen::SetSize(600, 1000);
  root->AddComponent<Engine::Canvas>();
  root->SetActive(true);
  auto picker = Open(Parameters());
  auto listRoot = Part("ListRoot", root.get());
  // The list wakes only after its scroll view, layout and templates are set, at the activation
  // further down.
  listRoot->SetActive(false);
  auto scrollObject = Part("Scroll", listRoot.get());
  auto& viewport = *Engine::RectTransform::Of(scrollObject.get());
  // With both anchors on one corner the viewport has a fixed size of 600 by 1000, whatever its
  // parent measures.
  viewport.SetAnchorMin({0, 0});
  viewport.SetAnchorMax({0, 0});
  viewport.SetPivot({0, 0});
  viewport.SetSizeDelta({600, 1000});
  auto scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->inertia = false;
  auto content = Part("Content", scrollObject.get());
  auto& contentRect = *Engine::RectTransform::Of(content.get());
  contentRect.SetAnchorMin({0, 1});
  contentRect.SetAnchorMax({1, 1});
  contentRect.SetPivot({0, 1});
  scroll->content = &contentRect;
  auto list = Part("List", listRoot.get())->AddComponent<ChallengePlayerSelectCollectionView>();
  list->scrollView = scroll.get();
  list->SetLayoutEngine(std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>());
  // Far above the three cards used, so the per-frame limit can't hold back a cell.
  list->_initialCellsPerFrameInstantiateLimit = 100;
  auto templates = Part("Templates", listRoot.get());
  templates->SetActive(false);
  auto card = Part("Card", templates.get())->AddComponent<ChallengePlayerSelectCollectionViewCell>();
  card->userPlayerBindableView = Part("Bindable", card->GetGameObject())->AddComponent<Players::UserPlayerBindableView>().get();
  list->Register<ChallengePlayerSelectCollectionViewCell>(card, 4);
  // A header template is registered as well, so finding no headers later is the list's own choice
  // and not the lack of a template.
  list->Register<VNT::UI::PlayerCardCollectionViewHeader>(Part("Header", templates.get())->AddComponent<VNT::UI::PlayerCardCollectionViewHeader>(), 2);
  picker->view->_collectionView = list.get();
  // The controller listens to the list it had when it woke.
  picker->RemoveListeners();
  // Adding the listeners again after removing them connects the new list without attaching the
  // other ones twice.
  picker->AddListeners();
  listRoot->SetActive(true);
  engine.RunFrames(3);

  using Position = Players::Player::Position;
  // The content id equals the base id, 800 above the owned id, so 5102 has 5902 as its base
  // player.
  const auto at = [](std::int64_t id, Position position) {
    auto player = Player(id, id + 800);
    player->content = std::make_shared<Players::PlayerViewModel>();
    player->content->id = id + 800;
    player->content->position = position;
    return player;
  };
  // WR comes first, then QB, then WR again. That gives two sections, with 5101 and 5103 in the
  // first and 5102 in the second.
  picker->view->DidLoadData({at(5101, Position::WR), at(5102, Position::QB), at(5103, Position::WR)});
  // Runs frames until the list reports that it is no longer busy, then two more before the cells
  // are read.
  const auto settle = [&] {
    ASSERT_TRUE(engine.PumpUntil([&] {
      engine.RunFrames(1);
      return !Orvex::CollectionView::CollectionViewTestPeer::Busy(*list);
    }));
    engine.RunFrames(2);
  };
  settle();
  EXPECT_EQ(list->sections(), (std::vector<Position>{Position::WR, Position::QB})) << "positions in the order the list first names them";
  std::vector<std::int64_t> bound;
  for (const auto& path : Orvex::CollectionView::CollectionViewTestPeer::BoundPaths(*list)) {
    EXPECT_EQ(path.type, Orvex::CollectionView::UICollectionViewCellType::Cell) << "no headers";
    auto cell = std::dynamic_pointer_cast<ChallengePlayerSelectCollectionViewCell>(Orvex::CollectionView::CollectionViewTestPeer::Bound(*list, path));
    ASSERT_NE(cell, nullptr) << "the picker's own cell";
    // The cell must hold the same model object that the list returns for its path, which catches a
    // cell bound to the wrong row.
    EXPECT_EQ(cell->userPlayerBindableView->model, list->GetValue(path));
    bound.push_back(cell->userPlayerBindableView->model->id);
  }
  // By section the ids would come as 5101, 5103, 5102. Sorting them keeps this check on which
  // cards are drawn and independent of the order of the paths.
  std::sort(bound.begin(), bound.end());
  EXPECT_EQ(bound, (std::vector<std::int64_t>{5101, 5102, 5103}));

  // A tapped card is kept by the list and reaches the presenter as a preview of the slot.
  const Orvex::CollectionView::IndexPath second{.section = 1, .row = 0, .index = 0, .type = Orvex::CollectionView::UICollectionViewCellType::Cell};
  // Section 1, row 0 is the only QB card, 5102.
  auto tapped = Orvex::CollectionView::CollectionViewTestPeer::Bound(*list, second);
  ASSERT_NE(tapped, nullptr);
  list->DidSelectItem(*tapped, second);
  ASSERT_NE(list->selectedUserPlayer, nullptr);
  EXPECT_EQ(list->selectedUserPlayer->id, 5102);
  // The base id is 5102 + 800 = 5902. This call passes through the list's selection event, so it
  // also proves that the listeners were attached to the new list.
  EXPECT_EQ(presenter->calls.back(), "validate 61 5102 5902 3");
  // Here the list has kept the tapped card, so selecting does hand it back.
  picker->HandleSelect();
  ASSERT_EQ(completed.size(), 1u);
  EXPECT_EQ(completed[0][0]->id, 5102);
  // The screen size was changed by this test alone, so it is put back here.
  Engine::Screen::Reset();
}

}  // namespace
}  // namespace VNT::Missions
