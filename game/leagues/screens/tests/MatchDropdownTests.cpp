// The match list's week picker: one entry per scheduled week in order, the week chosen before or
// after the entries arrive, a week without an entry, and the hidden picker of an empty or failed
// load.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "game/leagues/screens/presentation/MatchDropdown.h"

namespace VNT::Leagues {
namespace {

// The league's schedule as the interactor answers it; only the whole schedule is asked.
class ScheduleInteractor final : public IMatchInteractor {
 public:
  // Has to be set before MakeDropdown, because waking the picker already sends the request. It may
  // return null or throw; both are cases under test.
  std::function<LeagueMatchList()> answer;
  std::vector<std::int64_t> asked;

  Engine::Task<LeagueMatchList> GetAllMatchesAsync(std::int64_t leagueId, std::optional<std::int64_t> franchiseId,
                                                   std::optional<std::int32_t> week) override {
    // Noted before the answer is worked out, so a failing request counts as asked.
    asked.push_back(leagueId);
    // The picker lists the weeks of the whole league, so a filter by franchise or week would drop
    // entries.
    EXPECT_FALSE(franchiseId.has_value());
    EXPECT_FALSE(week.has_value());
    try {
      return Engine::Task<LeagueMatchList>::FromResult(answer());
    } catch (...) {
      // Turns a throwing script into a faulted task, the form in which a failed request reaches
      // the presenter.
      return Engine::Task<LeagueMatchList>::FromException(std::current_exception());
    }
  }
  Engine::Task<LeagueMatchParticipantsList> GetAllMatchesWithParticipantsAsync(std::int64_t, std::optional<std::int64_t>,
                                                                               std::optional<std::int32_t>) override {
    throw std::logic_error("not used");
  }
  Engine::Task<LeagueMatchParticipants> GetMatchWithParticipantsAsync(std::int64_t, std::int64_t, std::int32_t) override {
    throw std::logic_error("not used");
  }
  Engine::Task<LeagueMatchParticipants> GetUpcomingMatchAsync(std::int64_t, std::int64_t, std::int32_t) override {
    throw std::logic_error("not used");
  }
  Engine::Task<LeagueMatchParticipantsList> GetPlayOffsWithParticipantsAsync(std::int64_t) override { throw std::logic_error("not used"); }
  Engine::Task<LeagueMatchParticipants> GetLastMatchAsync(std::int64_t, std::int64_t) override { throw std::logic_error("not used"); }
};

// Two matches a week for the given weeks, out of order as a schedule may come.
LeagueMatchList Schedule(std::vector<std::int32_t> weeks) {
  // Keeps the order of the weeks passed in, and an empty argument gives an empty list, not null.
  auto list = std::make_shared<std::vector<LeagueMatchPtr>>();
  for (std::int32_t week : weeks)
    for (std::int32_t index = 1; index <= 2; ++index) {
      auto match = std::make_shared<LeagueMatch>();
      // Distinct because the index is just 1 or 2: week 12 gives 121 and 122. The pair per week is
      // what makes the picker merge matches into one entry.
      match->id = week * 10 + index;
      match->week = week;
      match->index = index;
      list->push_back(match);
    }
  return list;
}

// Makes an object with a RectTransform, at the top level when no parent is given.
std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent = nullptr) {
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// Opens the selection and the section names to the tests without changing how the picker works.
class ExposedMatchDropdown : public MatchDropdown {
 public:
  using MatchDropdown::_currentSelectedIndexPath;
  using MatchDropdown::_sections;
};

// The picker is created as a component and takes no constructor arguments, so its collaborators
// are registered in the container before any picker is made.
class MatchDropdownTest : public ::testing::Test {
 protected:
  MatchDropdownTest() {
    auto league = std::make_shared<LeagueViewModel>();
    league->id = 310;
    league->week = 5;
    session->SetCurrent(league);
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // The container is shared by the whole process. Clearing it here and in the destructor keeps
    // registrations from passing between tests.
    container.ClearAll();
    container.Register<Orvex::Core::IPlayerPrefWrapper, Orvex::Core::PlayerPrefWrapper>();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(bus);
    container.RegisterSingleton<Match::IMatchDropdownViewModelMapper>(std::make_shared<Match::MatchDropdownViewModelMapper>());
    container.RegisterSingleton<IMatchInteractor>(interactor);
    container.RegisterSingleton<ILeague>(session);
    container.Register<IMatchDropDownPresenter, MatchDropdownPresenter>(Orvex::Core::DependencyScope::PerResolve);
  }
  ~MatchDropdownTest() override { Orvex::Core::DependencyContainer::Instance().ClearAll(); }

  // Wires the picker while its object is inactive; activation then starts the load. As the
  // scripted answer is immediate, tests can check the entries as soon as this returns. A further
  // call replaces `object` and `root`, so these describe the latest picker.
  std::shared_ptr<ExposedMatchDropdown> MakeDropdown(std::function<void(ExposedMatchDropdown&)> beforeWake = {}) {
    object = Ui("MatchDropdown");
    object->SetActive(false);
    auto dropdown = object->AddComponent<ExposedMatchDropdown>();
    root = object->AddComponent<Engine::CanvasGroup>();
    dropdown->_rootCanvasGroup = root.get();
    auto scrollObject = Ui("List", object.get());
    auto scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
    scroll->content = Engine::RectTransform::Of(Ui("Content", scrollObject.get()).get());
    dropdown->scrollView = scroll.get();
    dropdown->onValueChanged.Add([this](std::int64_t value) { raised.push_back(value); });
    // Runs after wiring but before any entry exists, which is the moment to choose a week early or
    // to prepare the canvas group.
    if (beforeWake) beforeWake(*dropdown);
    object->SetActive(true);
    return dropdown;
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<LeagueSessionVariable> session = std::make_shared<LeagueSessionVariable>();
  std::shared_ptr<ScheduleInteractor> interactor = std::make_shared<ScheduleInteractor>();
  std::shared_ptr<Engine::GameObject> object;
  std::shared_ptr<Engine::CanvasGroup> root;
  // Gathers the changes of all pickers a test makes, so one emptiness check covers them together.
  std::vector<std::int64_t> raised;
};

TEST_F(MatchDropdownTest, OneEntryPerWeekInOrderFadingIn) {
  interactor->answer = [] {
    std::vector<std::int32_t> weeks;
    // Handed over from 22 down to 1, two matches each, so the 44 matches must be both merged and
    // sorted to give 22 ascending entries.
    for (std::int32_t week = 22; week >= 1; --week) weeks.push_back(week);
    return Schedule(weeks);
  };
  auto dropdown = MakeDropdown();
  EXPECT_EQ(interactor->asked, (std::vector<std::int64_t>{310}));
  ASSERT_TRUE(dropdown->isLoaded());
  ASSERT_EQ(dropdown->_sections, (std::vector<std::string>{"matches"}));
  std::vector<std::int64_t> values;
  for (const auto& entry : *dropdown->GetValuesInSection(0)) {
    values.push_back(entry.value);
    EXPECT_EQ(entry.icon, nullptr);
  }
  std::vector<std::int64_t> expected;
  for (std::int64_t week = 1; week <= 22; ++week) expected.push_back(week);
  EXPECT_EQ(values, expected);
  // Loaded doesn't yet mean visible: the fade starts at the wake and is complete after the 0.25
  // advanced below.
  EXPECT_LT(root->alpha(), 0.01f) << "fades in from hidden";
  engine.Advance(0.25);
  EXPECT_FLOAT_EQ(root->alpha(), 1);
}

TEST_F(MatchDropdownTest, AWeekChosenBeforeOrAfterTheEntriesNeverRaisesTheChange) {
  // The gaps make row and week differ. Week 9 is in row 5, not row 8, so a row worked out from the
  // week number would fail.
  interactor->answer = [] { return Schedule({1, 2, 3, 5, 8, 9, 12}); };
  auto early = MakeDropdown([](ExposedMatchDropdown& dropdown) { dropdown.SetSelectedValue(9); });
  EXPECT_EQ(early->_currentSelectedIndexPath.row, 5) << "remembered until the entries arrived";
  early->SetSelectedValue(3);
  EXPECT_EQ(early->_currentSelectedIndexPath.row, 2) << "after loading at once";
  // Week 4 falls between the entries 3 and 5; neither neighbour is taken in its place.
  early->SetSelectedValue(4);
  EXPECT_EQ(early->_currentSelectedIndexPath.row, 2) << "a week without an entry leaves the selection";
  // Choosing a week from code must stay silent, whether it is applied at once or held back until
  // the entries arrive.
  EXPECT_TRUE(raised.empty());

  // With no earlier selection to keep, an unknown week leaves the selection empty instead of
  // falling back to the first row.
  auto unmatched = MakeDropdown([](ExposedMatchDropdown& dropdown) { dropdown.SetSelectedValue(4); });
  EXPECT_EQ(unmatched->_currentSelectedIndexPath, Orvex::CollectionView::IndexPath::empty);
}

TEST_F(MatchDropdownTest, NoMatchesOrAFailureHideThePicker) {
  // An empty list, a null list and a failed request are different answers that must end in the
  // same hidden picker.
  const std::vector<std::pair<const char*, std::function<LeagueMatchList()>>> cases = {
      {"empty", [] { return Schedule({}); }},
      {"missing", [] { return LeagueMatchList(); }},
      {"failed", []() -> LeagueMatchList { throw std::runtime_error("offline"); }},
  };
  for (const auto& [name, answer] : cases) {
    SCOPED_TRACE(name);
    interactor->answer = answer;
    // Switched on beforehand so that the false expected below has to come from the picker itself.
    // `root` already belongs to the new picker when this runs.
    auto dropdown = MakeDropdown([this](ExposedMatchDropdown&) { root->SetInteractable(true); });
    EXPECT_FALSE(dropdown->isLoaded());
    EXPECT_FALSE(root->interactable());
    EXPECT_LT(root->alpha(), 0.01f);
  }
}

}  // namespace
}  // namespace VNT::Leagues
