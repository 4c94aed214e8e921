// The franchise picker: the league's franchises as entries, the value chosen before or after they
// arrive, a franchise outside the league, and the hidden picker of an empty or failed load.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "game/leagues/screens/presentation/FranchiseDropdown.h"

namespace VNT::Leagues {
namespace {

// Runs the franchise dropdown with its real presenter and mapper, while the league's franchise
// list comes from a scripted action. The fixture puts all of them into the process-wide container,
// and MakeDropdown wires an inactive object whose activation starts the load. The scripted action
// notes the league id and hands back a finished task, so a test can inspect the dropdown as soon
// as MakeDropdown returns. A test therefore has to set the answer before it makes a dropdown;
// engine time needs advancing just for the fade.
class ScriptedFranchisesInLeague final : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, Account::FranchiseList>,
                                         public IFranchiseGetAllInLeagueAction {
 public:
  std::function<Account::FranchiseList()> answer;
  // League ids in call order, noted before the answer runs, so a failing load is counted too.
  std::vector<std::int64_t> asked;

 protected:
  Engine::Task<Account::FranchiseList> GenerateOutputAsync(std::int64_t leagueId) override {
    asked.push_back(leagueId);
    try {
      return Engine::Task<Account::FranchiseList>::FromResult(answer());
    } catch (...) {
      // A throw from the answer becomes a failed task instead of escaping into the caller, which
      // is how a test scripts a failed load.
      return Engine::Task<Account::FranchiseList>::FromException(std::current_exception());
    }
  }
};

// Keeps the rows' order. No rows give a list that is empty but not null; the null list is a
// separate case in the last test.
Account::FranchiseList Franchises(std::vector<std::pair<std::int64_t, std::string>> rows) {
  auto list = std::make_shared<std::vector<Account::FranchisePtr>>();
  for (auto& [id, name] : rows) {
    auto franchise = std::make_shared<Account::Franchise>();
    franchise->id = id;
    franchise->name = name;
    list->push_back(franchise);
  }
  return list;
}

std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent = nullptr) {
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// Makes two inherited members public for the expectations and changes no behaviour.
class ExposedFranchiseDropdown : public FranchiseDropdown {
 public:
  using FranchiseDropdown::_currentSelectedIndexPath;
  using FranchiseDropdown::_sections;
};

class FranchiseDropdownTest : public ::testing::Test {
 protected:
  FranchiseDropdownTest() {
    auto league = std::make_shared<LeagueViewModel>();
    league->id = 310;
    session->SetCurrent(league);
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // The container outlives a test, so it is emptied before the registrations as well as in the
    // destructor.
    container.ClearAll();
    container.Register<Orvex::Core::IPlayerPrefWrapper, Orvex::Core::PlayerPrefWrapper>();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(bus);
    container.RegisterSingleton<IFranchiseDropdownViewModelMapper>(std::make_shared<FranchiseDropdownViewModelMapper>());
    container.RegisterSingleton<IFranchiseGetAllInLeagueAction>(action);
    container.RegisterSingleton<ILeague>(session);
    container.Register<IFranchiseDropDownPresenter, FranchiseDropdownPresenter>(Orvex::Core::DependencyScope::PerResolve);
  }
  ~FranchiseDropdownTest() override { Orvex::Core::DependencyContainer::Instance().ClearAll(); }

  std::shared_ptr<ExposedFranchiseDropdown> MakeDropdown(std::function<void(ExposedFranchiseDropdown&)> beforeWake = {}) {
    object = Ui("FranchiseDropdown");
    // Inactive while it is wired: the load must not start before the canvas group, scroll view and
    // listener are in place.
    object->SetActive(false);
    auto dropdown = object->AddComponent<ExposedFranchiseDropdown>();
    root = object->AddComponent<Engine::CanvasGroup>();
    dropdown->_rootCanvasGroup = root.get();
    auto scrollObject = Ui("List", object.get());
    auto scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
    scroll->content = Engine::RectTransform::Of(Ui("Content", scrollObject.get()).get());
    dropdown->scrollView = scroll.get();
    // Attached before the hook and the activation, so a change raised during either would be
    // recorded.
    dropdown->onValueChanged.Add([this](std::int64_t value) { raised.push_back(value); });
    // The hook runs on a wired but still sleeping dropdown; `root` is already set, so a hook may
    // use it.
    if (beforeWake) beforeWake(*dropdown);
    object->SetActive(true);
    return dropdown;
  }

  static std::int32_t SelectedRow(const ExposedFranchiseDropdown& dropdown) { return dropdown._currentSelectedIndexPath.row; }

  // Declared first and so destroyed last, after the UI objects below.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<LeagueSessionVariable> session = std::make_shared<LeagueSessionVariable>();
  std::shared_ptr<ScriptedFranchisesInLeague> action = std::make_shared<ScriptedFranchisesInLeague>();
  std::shared_ptr<Engine::GameObject> object;
  std::shared_ptr<Engine::CanvasGroup> root;
  std::vector<std::int64_t> raised;
};

TEST_F(FranchiseDropdownTest, ListsTheLeaguesFranchisesInOrderAndFadesIn) {
  // Sorted neither by id (12, 57, 3) nor by name, so a sorted list would fail the comparison.
  action->answer = [] { return Franchises({{12, "Harbor Hawks"}, {57, "Mesa Rams"}, {3, "Coast Bears"}}); };
  auto dropdown = MakeDropdown();
  EXPECT_EQ(action->asked, (std::vector<std::int64_t>{310}));
  ASSERT_TRUE(dropdown->isLoaded());
  ASSERT_EQ(dropdown->_sections, (std::vector<std::string>{"franchises"}));
  std::vector<std::pair<std::int64_t, std::string>> rows;
  for (const auto& entry : *dropdown->GetValuesInSection(0)) {
    rows.emplace_back(entry.value, entry.title);
    EXPECT_EQ(entry.icon, nullptr);
  }
  EXPECT_EQ(rows, (std::vector<std::pair<std::int64_t, std::string>>{{12, "Harbor Hawks"}, {57, "Mesa Rams"}, {3, "Coast Bears"}}));
  EXPECT_LT(root->alpha(), 0.01f) << "fades in from hidden";
  engine.Advance(0.1);
  EXPECT_GT(root->alpha(), 0.2f);
  EXPECT_LT(root->alpha(), 0.8f);
  // 0.25 s have passed in total, by which time the fade must have ended.
  engine.Advance(0.15);
  EXPECT_FLOAT_EQ(root->alpha(), 1);
  EXPECT_TRUE(root->interactable());
}

TEST_F(FranchiseDropdownTest, SelectedValueBeforeOrAfterTheEntriesNeverRaisesTheChange) {
  action->answer = [] { return Franchises({{12, "Harbor Hawks"}, {57, "Mesa Rams"}, {3, "Coast Bears"}}); };
  // Selected before activation, when there are no entries yet; 57 is the second franchise, hence
  // row 1.
  auto early = MakeDropdown([](ExposedFranchiseDropdown& dropdown) { dropdown.SetSelectedValue(57); });
  EXPECT_EQ(SelectedRow(*early), 1) << "remembered until the entries arrived";

  early->SetSelectedValue(3);
  EXPECT_EQ(SelectedRow(*early), 2) << "after loading it selects at once";
  early->SetSelectedValue(999);
  EXPECT_EQ(SelectedRow(*early), 2) << "a franchise outside the league leaves the selection";
  // Covers all three calls, including the selection applied on load.
  EXPECT_TRUE(raised.empty());
}

TEST_F(FranchiseDropdownTest, AValueOutsideTheLeagueBeforeLoadingSelectsNothing) {
  action->answer = [] { return Franchises({{12, "Harbor Hawks"}}); };
  // With no earlier selection to keep, the unknown id has to leave the empty index path.
  auto dropdown = MakeDropdown([](ExposedFranchiseDropdown& d) { d.SetSelectedValue(999); });
  EXPECT_TRUE(dropdown->isLoaded());
  EXPECT_EQ(dropdown->_currentSelectedIndexPath, Orvex::CollectionView::IndexPath::empty);
}

TEST_F(FranchiseDropdownTest, NoFranchisesOrAFailureHideThePicker) {
  // An empty list, a null list and an exception must all end in the same hidden picker.
  const std::vector<std::pair<const char*, std::function<Account::FranchiseList()>>> cases = {
      {"empty", [] { return Franchises({}); }},
      {"missing", [] { return Account::FranchiseList(); }},
      {"failed", []() -> Account::FranchiseList { throw std::runtime_error("offline"); }},
  };
  for (const auto& [name, answer] : cases) {
    SCOPED_TRACE(name);
    action->answer = answer;
    // Switched on beforehand, so the false expected below must come from the load and not from the
    // initial state.
    auto dropdown = MakeDropdown([this](ExposedFranchiseDropdown&) { root->SetInteractable(true); });
    // The action is shared by the three passes and its list grows, so the last id belongs to this
    // pass.
    EXPECT_EQ(action->asked.back(), 310);
    EXPECT_FALSE(dropdown->isLoaded());
    EXPECT_FALSE(root->interactable());
    EXPECT_LT(root->alpha(), 0.01f);
  }
}

}  // namespace
}  // namespace VNT::Leagues
