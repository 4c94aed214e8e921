// The dashboard's play-off tiles: the play-off tile's status by week, seed and elimination with the
// stage it is styled by, the seed-one tile's projected divisional match, and their failures.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/leagues/screens/presentation/PlayOffTiles.h"
#include "game/leagues/screens/tests/LeagueScreenTestDoubles.h"

namespace VNT::Leagues {
namespace {

using Strings = std::vector<std::string>;
// The session franchise, the franchise list and the own standing share this id, which is how the
// presenters can tell the player's own side from the others.
constexpr std::int64_t kOwn = 42;

using StandingsGet = Testing::Scripted<IStandingGetAllAction, std::int64_t, StandingList>;
using FranchisesGet = Testing::Scripted<IFranchiseGetAllInLeagueAction, std::int64_t, Account::FranchiseList>;
using UsersGet = Testing::Scripted<IUserGetAllInLeagueAction, std::int64_t, Account::UserList>;
using FormatGet = Testing::Scripted<IFranchiseFormatGetAllInLeagueByFranchiseAction, LeagueFranchiseInput, FranchiseFormatPtr>;

// Answers the upcoming match from a script. The other requests throw, so a tile that asked for one
// of them would fail its test instead of working on made-up data.
class UpcomingInteractor final : public IMatchInteractor {
 public:
  // Must be assigned before a load, since calling an empty std::function throws
  // std::bad_function_call. It is looked up on each request, so a test can swap the answer between
  // two loads.
  std::function<LeagueMatchParticipants()> upcoming;
  Engine::Task<LeagueMatchList> GetAllMatchesAsync(std::int64_t, std::optional<std::int64_t>, std::optional<std::int32_t>) override {
    throw std::logic_error("not used");
  }
  Engine::Task<LeagueMatchParticipantsList> GetAllMatchesWithParticipantsAsync(std::int64_t, std::optional<std::int64_t>,
                                                                               std::optional<std::int32_t>) override {
    throw std::logic_error("not used");
  }
  Engine::Task<LeagueMatchParticipants> GetMatchWithParticipantsAsync(std::int64_t, std::int64_t, std::int32_t) override {
    throw std::logic_error("not used");
  }
  Engine::Task<LeagueMatchParticipants> GetUpcomingMatchAsync(std::int64_t, std::int64_t, std::int32_t) override {
    // The script runs during the call itself, so an exception thrown by it would leave this method
    // before there is a task to carry it.
    return Engine::Task<LeagueMatchParticipants>::FromResult(upcoming());
  }
  Engine::Task<LeagueMatchParticipantsList> GetPlayOffsWithParticipantsAsync(std::int64_t) override { throw std::logic_error("not used"); }
  Engine::Task<LeagueMatchParticipants> GetLastMatchAsync(std::int64_t, std::int64_t) override { throw std::logic_error("not used"); }
};

// With no parent the object is created as a root. The rect transform is added at once, before the
// callers attach UI components to it.
std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent = nullptr) {
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// Creates a named child and hands back just the component. The local handle to the child is
// dropped on return, so a test that needs the child goes through the component's GetGameObject.
template <class T>
std::shared_ptr<T> Part(Engine::GameObject& parent, const std::string& name) {
  return Ui(name, &parent)->AddComponent<T>();
}

// The red channel alone tells the styles apart, so a test can identify the applied style by
// comparing one float.
std::shared_ptr<Orvex::UI::TextColorStyleDefinition> Colour(float red) {
  auto colour = std::make_shared<Orvex::UI::TextColorStyleDefinition>();
  colour->color = Engine::Color{red, 0, 0, 1};
  return colour;
}

// Wires a real tile to a real presenter over scripted requests. A test sets ownSeed, eliminated or
// withOwnStanding and then calls Load; the scripts read those fields when the request is made, so
// no rewiring is needed between loads.
class PlayOffTileTest : public ::testing::Test {
 protected:
  PlayOffTileTest() {
    auto own = std::make_shared<Account::FranchiseViewModel>();
    own->id = kOwn;
    franchise->SetCurrent(own);
    // Captures the fixture rather than the values, so a change to ownSeed or withOwnStanding shows
    // up in the next load.
    standings->answer = [this](std::int64_t) {
      auto list = std::make_shared<std::vector<StandingPtr>>();
      // Franchise 15 holds seed 1 and the own franchise holds ownSeed. Standing ids are ten times
      // the franchise id, 150 and 420, so mixing up the two kinds of id cannot pass unnoticed.
      for (auto [id, seed] : {std::pair<std::int64_t, std::int32_t>{15, 1}, {kOwn, ownSeed}}) {
        // Leaves a list that still holds franchise 15, so the missing own standing is tested apart
        // from an empty list.
        if (id == kOwn && !withOwnStanding) continue;
        auto standing = std::make_shared<Standing>();
        standing->id = id * 10, standing->franchiseId = id, standing->seed = seed, standing->conferenceId = 2;
        list->push_back(standing);
      }
      return list;
    };
    // Franchise 15 has a standing but no entry here, so the load has to cope with a standing whose
    // franchise is not in the list.
    franchises->answer = [](std::int64_t) {
      auto list = std::make_shared<std::vector<Account::FranchisePtr>>();
      auto own = std::make_shared<Account::Franchise>();
      own->id = kOwn;
      list->push_back(own);
      return list;
    };
    // An empty list is a successful answer: the status must come out right without any user
    // records.
    users->answer = [](std::int64_t) { return std::make_shared<std::vector<Account::UserPtr>>(); };
    // Conference 2 is what the tests later look for in the style model, which shows that it
    // travelled from this answer to the view.
    format->answer = [this](const LeagueFranchiseInput&) {
      auto entry = std::make_shared<FranchiseFormat>();
      entry->conferenceId = 2;
      entry->isEliminated = eliminated;
      return entry;
    };

    object = Ui("PlayOffTile");
    // Kept inactive while the references are assigned and activated afterwards, so that the tile
    // wakes with its fields already in place.
    object->SetActive(false);
    tile = object->AddComponent<MatchPlayOffTileView>();
    image = Part<Orvex::UI::UIImageView>(*object, "Status");
    text = Part<Orvex::UI::UITextView>(*object, "StatusText");
    // Sits on the same object as the text view, so the localized string and the colour are checked
    // on one label.
    status = text->GetGameObject()->AddComponent<Orvex::UI::LocalizeStringEvent>();
    style = Part<MatchPlayOffBindableView>(*object, "Style");
    // The tile gets plain pointers from here on; the fixture's shared pointers keep the components
    // alive for as long as the tile may use them.
    tile->_statusImageView = image.get();
    tile->_statusTextView = text.get();
    tile->_statusLocalizeStringEvent = status.get();
    tile->_matchPlayOffBindableView = style.get();
    // Four separate sprites, because the tests recognise the chosen one by pointer and not by
    // content.
    for (auto* sprite : {&tile->_competingStatusSprite, &tile->_dangerZoneStatusSprite, &tile->_eliminatedStatusSprite,
                         &tile->_winnerStatusSprite})
      *sprite = Engine::Sprite::Create({});
    // These reds are the values in the colour column of the status table: 0.2 competing, 0.4
    // eliminated, 0.6 winner. There is no colour for the danger zone, which is expected in the
    // winner colour.
    tile->_competingTextColor = Colour(0.2f);
    tile->_eliminatedTextColor = Colour(0.4f);
    tile->_winnerTextColor = Colour(0.6f);
    tile->_competingLocalizedString = Engine::LocalizedString("League", "competing");
    tile->_eliminatedLocalizedString = Engine::LocalizedString("League", "eliminated");
    tile->_winnerLocalizedString = Engine::LocalizedString("League", "winner");
    tile->_playOffEligibleLocalizedString = Engine::LocalizedString("League", "eligible");
    tile->_dangerZoneLocalizedString = Engine::LocalizedString("League", "danger");
    tile->_playoffIneligibleLocalizedString = Engine::LocalizedString("League", "ineligible");
    tile->_weekZeroLocalizedString = Engine::LocalizedString("League", "weekzero");
    object->SetActive(true);
    // Built after the sessions and scripts, which it takes as shared pointers. The user session
    // stays empty, as no case here depends on the signed-in user.
    presenter = std::make_shared<MatchPlayOffTilePresenter>(bus, std::make_shared<StandingViewModelMapper>(
                                                                     std::make_shared<Account::FranchiseViewModelMapper>(franchise),
                                                                     std::make_shared<Account::UserViewModelMapper>(
                                                                         std::make_shared<Account::UserSessionVariable>())),
                                                            league, franchise, standings, franchises, format, users);
    // Binding comes after activation, so the presenter never talks to a tile that has not been
    // woken.
    presenter->Bind(tile);
  }
  // A destructor body runs before the members are released, so the object tree is torn down while
  // the engine and the components it points to still exist.
  ~PlayOffTileTest() override { Engine::DestroyImmediate(object.get()); }

  // Puts a new league view model into the session, then pumps the engine until the load has
  // finished. The week has to be in the session before LoadDataAsync starts. Callers set the
  // scripts' inputs first and can check the view as soon as this returns.
  void Load(std::int32_t week) {
    auto current = std::make_shared<LeagueViewModel>();
    current->id = 310;
    current->week = week;
    current->franchiseCount = 32;
    league->SetCurrent(current);
    auto task = presenter->LoadDataAsync();
    EXPECT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }));
  }

  // Declared first, so it is constructed before the other members and destroyed after them; engine
  // objects and tasks need it to be running.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<LeagueSessionVariable> league = std::make_shared<LeagueSessionVariable>();
  std::shared_ptr<StandingsGet> standings = std::make_shared<StandingsGet>();
  std::shared_ptr<FranchisesGet> franchises = std::make_shared<FranchisesGet>();
  std::shared_ptr<UsersGet> users = std::make_shared<UsersGet>();
  std::shared_ptr<FormatGet> format = std::make_shared<FormatGet>();
  std::shared_ptr<MatchPlayOffTilePresenter> presenter;
  std::shared_ptr<Engine::GameObject> object;
  std::shared_ptr<MatchPlayOffTileView> tile;
  std::shared_ptr<Orvex::UI::UIImageView> image;
  std::shared_ptr<Orvex::UI::UITextView> text;
  std::shared_ptr<Orvex::UI::LocalizeStringEvent> status;
  std::shared_ptr<MatchPlayOffBindableView> style;
  // Defaults for a load that succeeds: seed 3, not eliminated, own standing present. GoogleTest
  // builds a new fixture for each test, so changes do not carry over.
  std::int32_t ownSeed = 3;
  bool eliminated = false;
  bool withOwnStanding = true;
};

// Runs the rows through one presenter and one tile, so each row also shows that nothing of the
// previous status lingers.
TEST_F(PlayOffTileTest, TheStatusFollowsTheSeedInTheSeasonAndTheBracketAfter) {
  struct Case {
    const char* name;
    std::int32_t week, seed;
    bool eliminated;
    // A member pointer names the field and is resolved against the tile at the check, so the table
    // need not copy the sprites.
    std::shared_ptr<Engine::Sprite> MatchPlayOffTileView::*sprite;  // null: the image is left as it was
    std::string text;
    float colour;
    // The week the bracket is styled by. In these rows it is 19 for any week up to 19 and the
    // league's own week after that: week 10 gives 19, week 23 gives 23.
    std::int32_t styleWeek;
  };
  // Before week 19 the seed decides: 1 is eligible, 6 and 7 are in danger, 8 is ineligible and
  // borrows the eliminated sprite though the flag is false. Week 1 overrides that, as seed 9 reads
  // "weekzero" and not "ineligible". From week 19 the seed no longer matters: seed 9 is competing,
  // the flag gives eliminated at week 20, and week 23 without it gives the winner.
  const Case cases[] = {
      {"week 18, seed 6", 18, 6, false, &MatchPlayOffTileView::_dangerZoneStatusSprite, "danger", 0.6f, 19},
      {"week 18, seed 7", 18, 7, false, &MatchPlayOffTileView::_dangerZoneStatusSprite, "danger", 0.6f, 19},
      {"week 10, seed 8", 10, 8, false, &MatchPlayOffTileView::_eliminatedStatusSprite, "ineligible", 0.4f, 19},
      {"week 18, seed 1", 18, 1, false, nullptr, "eligible", 0.2f, 19},
      {"week 1, seed 9", 1, 9, false, &MatchPlayOffTileView::_competingStatusSprite, "weekzero", 0.2f, 19},
      {"week 19", 19, 9, false, &MatchPlayOffTileView::_competingStatusSprite, "competing", 0.2f, 19},
      {"week 20, eliminated", 20, 2, true, &MatchPlayOffTileView::_eliminatedStatusSprite, "eliminated", 0.4f, 20},
      {"week 23", 23, 2, false, &MatchPlayOffTileView::_winnerStatusSprite, "winner", 0.6f, 23},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new sprite for each row. The seed 1 row expects it to survive the load, which would prove
    // nothing if the image still held the previous row's sprite.
    const auto before = Engine::Sprite::Create({});
    image->SetSprite(before);
    // Set before Load, because the scripted answers read both fields while the load runs.
    ownSeed = c.seed, eliminated = c.eliminated;
    Load(c.week);
    EXPECT_EQ(image->sprite(), c.sprite ? (*tile).*(c.sprite) : before);
    EXPECT_EQ(status->StringReference().TableEntryReference(), c.text);
    EXPECT_FLOAT_EQ(text->color().r, c.colour);
    // Stops the test here on a missing model, before the next lines dereference it.
    ASSERT_TRUE(style->model);
    EXPECT_EQ(style->model->week, c.styleWeek);
    EXPECT_EQ(style->model->conferenceId, 2);
  }
}

// Both failures must reach the view as a failed load and not as "no data", which is a separate
// callback.
TEST_F(PlayOffTileTest, WithoutTheOwnStandingOrOnAFailedRequestTheTileFails) {
  // Stands in for the tile behind the same interface and notes which callback arrived, in order.
  struct Recording final : IMatchPlayOffTileView {
    Strings calls;
    void DidLoadNoData() override { calls.push_back("no data"); }
    void DidFailToLoadData() override { calls.push_back("failed"); }
    void DidLoadData(std::shared_ptr<Match::MatchPlayOffViewModel>, std::shared_ptr<Account::FranchiseViewModel>, StandingViewModelPtr,
                     std::int32_t, bool, bool, bool) override {
      calls.push_back("data");
    }
  };
  auto recording = std::make_shared<Recording>();
  presenter->Bind(recording);  // in place of the tile
  // The standings request itself succeeds here and returns franchise 15 alone.
  withOwnStanding = false;
  Load(10);
  // Restored so that the second failure can come from the users request alone.
  withOwnStanding = true;
  // The return type is spelled out because a lambda that just throws would be deduced as void and
  // could not be stored as this answer.
  users->answer = [](std::int64_t) -> Account::UserList { throw std::runtime_error("offline"); };
  Load(10);
  // Two loads, two entries: one callback for each load, with no data call slipping in before the
  // failure.
  EXPECT_EQ(recording->calls, (Strings{"failed", "failed"}));
}

// Builds its own wiring, since this tile has another presenter and another view than the
// fixture's. It first loads a projected match through the real tile, then rebinds a recorder and
// loads an empty one.
TEST(PlayOffSeedOneTileTest, ShowsTheProjectedDivisionalMatchStyledAsTheWildCardWeek) {
  Engine::Testing::EngineHarness engine;
  auto bus = std::make_shared<Orvex::Core::MessageBus>();
  auto franchise = std::make_shared<Account::FranchiseSessionVariable>();
  auto own = std::make_shared<Account::FranchiseViewModel>();
  own->id = kOwn;
  franchise->SetCurrent(own);
  auto league = std::make_shared<LeagueSessionVariable>();
  auto current = std::make_shared<LeagueViewModel>();
  // The league is in week 19 while the projected match below is played in week 20; the difference
  // lets the style check tell which of the two weeks was used.
  current->id = 310, current->week = 19, current->franchiseCount = 32;
  league->SetCurrent(current);
  auto interactor = std::make_shared<UpcomingInteractor>();
  auto format = std::make_shared<FormatGet>();
  format->answer = [](const LeagueFranchiseInput&) {
    auto entry = std::make_shared<FranchiseFormat>();
    entry->conferenceId = 2;
    return entry;
  };
  auto userMapper = std::make_shared<Account::UserViewModelMapper>(std::make_shared<Account::UserSessionVariable>());
  auto franchiseMapper = std::make_shared<Account::FranchiseViewModelMapper>(franchise);
  // The same franchise and user mappers also go into the standing mapper, so both routes map
  // against one session.
  auto mapper = std::make_shared<Match::MatchViewModelMapper>(franchise, franchiseMapper, userMapper,
                                                              std::make_shared<StandingViewModelMapper>(franchiseMapper, userMapper));
  auto presenter = std::make_shared<MatchPlayOffsSeedOneTilePresenter>(bus, league, franchise, interactor, format, mapper);

  auto object = Ui("SeedOneTile");
  object->SetActive(false);
  auto tile = object->AddComponent<MatchPlayOffsSeedOneTileView>();
  auto content = Part<Engine::CanvasGroup>(*object, "Content");
  auto home = Part<Account::FranchiseBindableView>(*object, "Home");
  auto style = Part<MatchPlayOffBindableView>(*object, "Style");
  auto match = Part<Match::MatchBindableView>(*object, "Match");
  tile->_contentCanvasGroup = content.get();
  tile->_homeFranchiseBindableView = home.get();
  tile->_matchPlayOffBindableView = style.get();
  tile->_matchBindableView = match.get();
  // Records the strength requests as text, so the test can check who was asked for and how often.
  auto strengths = std::make_shared<Testing::StrengthLoads>();
  // The container is reached through a shared instance, so registrations from another test could
  // still be in it. It is emptied here and again at the end, and the double is registered before
  // the strength panel is made and the tile wakes.
  Orvex::Core::DependencyContainer::Instance().ClearAll();
  Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Players::IUserStrengthPresenter>(strengths);
  auto homeStrength = Testing::StrengthPanel(*object, "HomeStrength");
  tile->_homeStrengthViewController = homeStrength.get();
  object->SetActive(true);
  presenter->Bind(tile);

  // Just the match and its home side are filled in. The away side is left out, so the tile has to
  // show a projection without an opponent.
  interactor->upcoming = [] {
    auto record = std::make_shared<LeagueMatch>();
    record->id = 2003, record->week = 20, record->index = 3, record->homeFranchiseId = kOwn;
    LeagueMatchParticipants row;
    row.match = record;
    row.homeFranchise = std::make_shared<Account::Franchise>();
    row.homeFranchise->id = kOwn;
    return row;
  };
  auto task = presenter->LoadDataAsync();
  // The load spans asynchronous steps, so the engine is pumped until the task reports completion;
  // before that the bound models may still be unset.
  EXPECT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }));
  ASSERT_TRUE(match->model);
  EXPECT_EQ(match->model->id, 2003);
  ASSERT_TRUE(home->model);
  EXPECT_EQ(home->model->id, kOwn);
  ASSERT_TRUE(style->model);
  // 19 is the league's week, not the 20 of the match record.
  EXPECT_EQ(style->model->week, 19);
  EXPECT_EQ(style->model->conferenceId, 2);
  // Compares pointers: the strength panel must receive the very view model that the home view
  // shows.
  EXPECT_EQ(homeStrength->franchise(), home->model) << "the home side's strength";
  // Exactly one request, "franchise 42", so binding the tile does not load the strength twice.
  EXPECT_EQ(strengths->loads, (Strings{"franchise " + std::to_string(kOwn)}));
  // The content may still be fading in when the task completes, so the engine runs on until the
  // alpha reaches 1.
  EXPECT_TRUE(engine.RunUntil([&] { return content->alpha() == 1.0f; }, 200));

  // A franchise without a projected match: the empty record cannot be shown.
  struct Recording final : IMatchPlayOffsSeedOneTileView {
    Strings calls;
    void DidLoadNoData() override { calls.push_back("no data"); }
    void DidFailToLoadData() override { calls.push_back("failed"); }
    void DidLoadData(Match::MatchViewModelPtr, std::shared_ptr<Match::MatchPlayOffViewModel>) override { calls.push_back("data"); }
  };
  auto recording = std::make_shared<Recording>();
  presenter->Bind(recording);  // in place of the tile
  // Every request succeeds here, but the row carries neither a match nor a home franchise. The
  // load must end in "failed", not in "no data".
  interactor->upcoming = [] { return LeagueMatchParticipants{}; };
  task = presenter->LoadDataAsync();
  EXPECT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }));
  EXPECT_EQ(recording->calls, (Strings{"failed"}));
  // Destroyed while the engine and the local components still exist, and before the container is
  // emptied of the strength presenter.
  Engine::DestroyImmediate(object.get());
  Orvex::Core::DependencyContainer::Instance().ClearAll();
}

}  // namespace
}  // namespace VNT::Leagues
