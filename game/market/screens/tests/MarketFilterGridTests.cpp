// The market form of the player filter grid on a real navigation stack: its search reports the
// filter to the route's completion, opens the search list with {"filter"} and keeps the grid.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/tests/NavigationTestSupport.h"
#include "game/market/screens/list/MarketListScreen.h"

namespace VNT::Market {
namespace {

using Mode = Orvex::Presentation::UIViewControllerPresentationMode;

// Drives the grid's search button on a live navigation stack, with stub services in the container
// so that no market data is loaded. The fixture puts a Home screen at the bottom, and Open
// assembles the grid object by hand, gives it its route data and pushes it. The test then raises
// the button's click and reads the outcome in three places: the list that the completion fills,
// the names on the stack and the context of the top screen. The filter is followed by pointer from
// start to end, so a copy made on the way counts as a failure.
class RemoteVariables final : public Orvex::Core::IRemoteConfigCollection {
 public:
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  // Null for every name, so a read through this collection finds no value whatever it asks for.
  const void* FindValue(const std::string&, Engine::TypeId) override { return nullptr; }
};
class FilterPresenter final : public Players::IPlayerFilterPresenter {
 public:
  // The view is dropped and no call is made back to it, so this presenter never touches the filter
  // that the test compares later.
  void Bind(std::shared_ptr<Players::IPlayerFilterView>) override {}
  void Unbind() override {}
};

class MarketFilterGridTest : public Orvex::Presentation::Testing::NavigationFixture {
 protected:
  // Both services are registered before Start and before any screen exists, so whatever resolves
  // them later finds them. Home stays below the screens each round adds and removes, which gives
  // every round the same starting stack.
  MarketFilterGridTest() {
    auto& c = Orvex::Core::DependencyContainer::Instance();
    c.RegisterSingleton<Orvex::Core::IRemoteConfigCollection>(std::make_shared<RemoteVariables>());
    c.RegisterSingleton<Players::IPlayerFilterPresenter>(std::make_shared<FilterPresenter>());
    Start();
    stack->Add(Orvex::Presentation::Testing::MakeScreen("Home"), false, Mode::FullScreen);
    engine.RunFrames(3);
  }
  ~MarketFilterGridTest() override {
    // The test resets the object at the end of each round, so this runs only for a grid left
    // behind when a failed ASSERT ended the test early.
    if (object) Engine::DestroyImmediate(object.get());
  }

  std::shared_ptr<PlayerFilterGridMarketViewController> Open(Players::PlayerFilterViewModelPtr filter,
                                                             std::shared_ptr<UI::PlayerFilterCompletion> completion) {
    object = Engine::GameObject::Create("Grid");
    Engine::RectTransform::GetOrAdd(*object);
    // The object stays inactive until the view, the button, the link and the route data are set,
    // so that its components start with everything in place.
    object->SetActive(false);
    auto view = object->AddComponent<Players::PlayerFilterView>();
    auto searchObject = Engine::GameObject::Create("Search", object.get());
    Engine::RectTransform::GetOrAdd(*searchObject);
    search = searchObject->AddComponent<UI::BaseButton>();
    view->searchButton = search.get();
    auto grid = object->AddComponent<PlayerFilterGridMarketViewController>();
    grid->view = view;
    grid->_marketListDeeplinkDefinition = Definition("MarketList");
    auto route = std::make_shared<Orvex::Core::Dictionary>();
    route->Set("filter", Orvex::Core::Value(std::move(filter)));
    // Without a completion the key is left out altogether, not set to a null entry.
    if (completion) route->Set("completion", Orvex::Core::Value(std::move(completion)));
    grid->SetContext(route);
    object->SetActive(true);
    stack->Add(grid, false, Mode::FullScreen);
    engine.RunFrames(4);
    return grid;
  }

  std::shared_ptr<Engine::GameObject> object;
  std::shared_ptr<UI::BaseButton> search;
};

TEST_F(MarketFilterGridTest, SearchCompletesOpensTheSearchListWithTheFilterAndStays) {
  for (const bool withCompletion : {true, false}) {
    SCOPED_TRACE(withCompletion ? "with a completion" : "without one");
    std::vector<Players::PlayerFilterViewModelPtr> reported;
    // The callback writes to this round's local list by reference, so the grid that holds it has
    // to be gone before the round ends.
    auto completion = std::make_shared<UI::PlayerFilterCompletion>(
        [&](Players::PlayerFilterViewModelPtr filter) { reported.push_back(std::move(filter)); });
    auto filter = std::make_shared<Players::PlayerFilterViewModel>();
    auto grid = Open(filter, withCompletion ? completion : nullptr);
    search->onClick.Raise();
    engine.RunFrames(8);
    // The lists compare pointers: one click must report this very filter once, and a second report
    // or a copy would fail.
    EXPECT_EQ(reported, withCompletion ? std::vector<Players::PlayerFilterViewModelPtr>{filter}
                                       : std::vector<Players::PlayerFilterViewModelPtr>{});
    EXPECT_EQ(Names(), (Orvex::Presentation::Testing::Lines{"Home", "Grid", "MarketList"})) << "the grid stays under the search";
    const auto top = stack->allViewControllers().back();
    ASSERT_TRUE(top->context());
    EXPECT_EQ(top->context()->At("filter").As<Players::PlayerFilterViewModelPtr>(), filter);
    // The search list goes first and the grid after it, which leaves Home alone for the next
    // round. The grid's object is destroyed only after some frames, once it is off the stack.
    stack->Remove(top, false);
    stack->Remove(grid, false);
    engine.RunFrames(4);
    Engine::DestroyImmediate(object.get());
    object.reset();
  }
}

}  // namespace
}  // namespace VNT::Market
