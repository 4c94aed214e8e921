// The player picker through a recording view, against the stand-in's owned cards and the real
// validation over the squad stored in the real preferences file.
#include <gtest/gtest.h>

#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "game/missions/challenges/presentation/ChallengePlayerSelectPresenter.h"
#include "game/missions/challenges/presentation/tests/ChallengePresentationTestSupport.h"
#include "game/players/logic/UserPlayerMessages.h"
#include "game/players/presentation/PlayerViewModel.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Missions {
namespace {

using Players::UserPlayerViewModelPtr;
using Strings = std::vector<std::string>;

// The view and the bus listeners write to one log, so a single expectation checks both what was
// said and in which order. The view only borrows the fixture's vector and doesn't own it.
class RecordingPickerView final : public IChallengePlayerSelectView {
 public:
  explicit RecordingPickerView(Strings* log) : log_(log) {}
  // Tests set this between loads. Setting it reports nothing by itself; it counts when the
  // presenter next asks through ShouldOnlyShowNonSellable.
  bool onlyNonSellable = false;
  void DidLoadNoData() override { log_->push_back("view: no data"); }
  void DidFailToLoadData() override { log_->push_back("view: failed to load"); }
  bool ShouldOnlyShowNonSellable() override { return onlyNonSellable; }
  void SetSelectedPlayer(UserPlayerViewModelPtr player) override { log_->push_back("view: selected " + std::to_string(player->id)); }
  void DidLoadData(std::vector<UserPlayerViewModelPtr> players) override {
    std::string ids;
    // Ids are joined in the order received, so expectations check the sorting too. An empty vector
    // still logs "view: list []", which keeps it apart from "view: no data".
    for (const auto& player : players) ids += (ids.empty() ? "" : ",") + std::to_string(player->id);
    log_->push_back("view: list [" + ids + "]");
  }

 private:
  Strings* log_;
};

class ChallengePlayerSelectPresenterTest : public Testing::ChallengePresentationTest {
 protected:
  // The base registrations come first, then the ones added here, and the presenter is resolved
  // last, once all it may ask for is in the container.
  void SetUp() override {
    ChallengePresentationTest::SetUp();
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::Content::IBehaviourViewModelCollection>(
        std::make_shared<Orvex::Content::BehaviourViewModelCollection>());
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Account::IFranchise>(std::make_shared<Account::FranchiseSessionVariable>());
    auto franchise = std::make_shared<Account::FranchiseViewModel>();
    // The same number that ServeCards writes as franchiseId on each owned card; the two must stay
    // equal.
    franchise->id = 42;
    Get<Account::IFranchise>()->SetCurrent(franchise);
    // Every card judged qualifies for group 7, whose judgement lists the squad as it was checked.
    ServeChallenges(R"([{"id": 4401, "name": "Squad", "entityCount": 3, "arithmeticRules": [],
                         "groupRules": [{"id": 7, "entityCount": 0, "equivalentOperator": 4,
                                         "rules": [{"id": 71, "propertyId": 4, "equivalentOperator": 4, "value": 0}]}]}])");
    // Writes each judged entity as owned id/content id/type, so 5104/304/3 is owned card 5104 of
    // content card 304. A result without group 7 gives an empty text instead of failing inside the
    // listener.
    Listen<UserChallengeValidationMessage>("judged", [](const UserChallengeValidationMessage& m) {
      std::string ids;
      auto group = m.validationResult.areGroupRulesValid.find(7);
      if (group != m.validationResult.areGroupRulesValid.end())
        for (const auto& entity : group->second.entities)
          ids += (ids.empty() ? "" : ",") + std::to_string(entity->id) + "/" + std::to_string(entity->entity->id) + "/" +
                 std::to_string(entity->entity->typeId);
      return ids;
    });
    presenter = Get<IChallengePlayerSelectPresenter>();
    presenter->Bind(view);
  }
  // Unbinding comes before the base teardown, so the presenter lets go of the view while the
  // fixture's services still stand.
  void TearDown() override {
    presenter->Unbind();
    ChallengePresentationTest::TearDown();
  }

  // The franchise's cards: four in the collection (5103 non-sellable), and one rated 99 on the
  // roster, on the market (non-sellable) and unassigned each.
  void ServeFranchise() {
    // A field left out takes the row's default: behaviour 0 is sellable and location 2 is the
    // collection. The three cards outside the collection have the top rating on purpose: if one
    // slipped through, it would lead a best-first list.
    ServeCards({{.owned = 5101, .card = 301, .rating = 60},
                {.owned = 5102, .card = 302, .rating = 65},
                {.owned = 5103, .card = 303, .rating = 70, .behaviour = 1},
                {.owned = 5104, .card = 304, .rating = 88},
                {.owned = 5105, .card = 305, .rating = 99, .location = 1},
                {.owned = 5106, .card = 306, .rating = 99, .behaviour = 1, .location = 3},
                {.owned = 5107, .card = 307, .rating = 99, .location = 4}});
    // The ratings repeat those of the rows above and must change together with them.
    for (auto [card, rating] : {std::pair<std::int64_t, std::int32_t>{301, 60}, {302, 65}, {303, 70}, {304, 88}, {305, 99}, {306, 99}, {307, 99}})
      Card(card, rating);
  }
  void Card(std::int64_t id, std::int32_t rating) {
    auto card = std::make_shared<Players::PlayerViewModel>();
    card->id = id;
    card->position = Players::Player::Position::QB;
    card->ratings = {rating, 50, 50, 50};
    // The cast is unchecked, so it holds only while the container's collection is a
    // PlayerViewModelCollection.
    std::static_pointer_cast<Players::PlayerViewModelCollection>(Get<Players::IPlayerViewModelCollection>())->Add(id, card);
  }
  // The squad of slots 0: 5101 and 1: 5102, stored and in the model.
  UserChallengeViewModelPtr StoredSquad() {
    // Each stored slot reads slot:owned id:content id:type, with commas between slots, so
    // "1:5102:302:3" puts owned card 5102 in slot 1. The model built below must say the same as
    // this string.
    prefs->SetString("challenge_4401_progress", "0:5101:301:3,1:5102:302:3");
    auto model = std::make_shared<UserChallengeViewModel>();
    model->challenge = std::make_shared<ChallengeViewModel>();
    model->challenge->id = 4401;
    // Three slots with two filled leave slot 2 as the empty one the tests load.
    model->challenge->entityCount = 3;
    for (auto [index, owned, card] : {std::tuple<std::int32_t, std::int64_t, std::int64_t>{0, 5101, 301}, {1, 5102, 302}}) {
      auto entry = std::make_shared<Orvex::Content::UserEntityReferenceViewModel>();
      entry->id = owned;
      entry->entity = std::make_shared<Orvex::Content::EntityReferenceViewModel>();
      entry->entity->id = card;
      entry->entity->typeId = 3;
      model->progress.emplace_back(index, entry);
    }
    return model;
  }
  // Pumps the engine in 300 ms rounds until a round adds no log line. The predicate is never true,
  // so a round isn't cut short, and starting from SIZE_MAX forces at least one round on an empty
  // log. If the first round adds two lines and the second none, it stops after two. Work that
  // stays silent for longer than a round is missed.
  void Settle() {
    for (std::size_t seen = SIZE_MAX; seen != log.size();) {
      seen = log.size();
      engine.PumpUntil([] { return false; }, std::chrono::milliseconds(300));
    }
  }
  // The log is cleared first, so what a test reads afterwards comes from this load alone.
  void Load(const UserChallengeViewModelPtr& model, std::int32_t slot, Players::PlayerFilterViewModelPtr filter = nullptr) {
    log.clear();
    Await(presenter->LoadDataAsync(model, slot, std::move(filter)));
    Settle();
  }

  std::shared_ptr<RecordingPickerView> view = std::make_shared<RecordingPickerView>(&log);
  std::shared_ptr<IChallengePlayerSelectPresenter> presenter;
};

TEST_F(ChallengePlayerSelectPresenterTest, ListsTheFreeCollectionCardsBestFirstAndMarksTheSlotsCard) {
  ServeFranchise();
  auto model = StoredSquad();
  // 5101 sits in slot 0 and 5102 in slot 1, so neither is listed; 5102 is reported as the
  // selection instead. That leaves 5104 (88) ahead of 5103 (70).
  Load(model, 1);
  EXPECT_EQ(log, (Strings{"view: selected 5102", "view: list [5104,5103]"}));

  // The toggle: only the non-sellable collection cards (5102 is not one, so nothing is marked).
  view->onlyNonSellable = true;
  Load(model, 1);
  EXPECT_EQ(log, (Strings{"view: list [5103]"}));

  // A slot with nothing stored marks nothing.
  view->onlyNonSellable = false;
  // The list is the same as for slot 1, because cards of the squad stay out of it whichever slot
  // is being filled.
  Load(model, 2);
  EXPECT_EQ(log, (Strings{"view: list [5104,5103]"}));
}

TEST_F(ChallengePlayerSelectPresenterTest, NoCardsAtAllIsNoData) {
  ServeCards({});
  Load(StoredSquad(), 1);
  EXPECT_EQ(log, (Strings{"view: no data"}));
}

TEST_F(ChallengePlayerSelectPresenterTest, AllFilteredOutIsAnEmptyList) {
  auto model = StoredSquad();
  // The franchise owns cards here, but on the roster and the market, so the answer is an empty
  // list and not "no data". The stored 5102 isn't among them, so nothing is marked either.
  ServeCards({{.owned = 5105, .card = 305, .rating = 99, .location = 1}, {.owned = 5106, .card = 306, .rating = 99, .location = 3}});
  Load(model, 1);
  EXPECT_EQ(log, (Strings{"view: list []"}));
}

TEST_F(ChallengePlayerSelectPresenterTest, APreviewJudgesTheSquadWithTheCandidateInPlaceOfTheSlotsCard) {
  ServeFranchise();
  auto model = StoredSquad();
  // ValidateAsync takes no slot: the preview replaces the card of the slot given to the latest
  // load, so each change of slot below needs its own Load.
  Load(model, 1);
  log.clear();
  Await(presenter->ValidateAsync(model, 5104, 304, 3));
  EXPECT_EQ(log, (Strings{"judged:5101/301/3,5104/304/3"})) << "the published result is the overlay's; the picker's view hears nothing";

  // The slot's own card again: the squad unchanged.
  log.clear();
  // 5104 from the preview before is gone, so each preview starts from the squad itself and not
  // from the last overlay.
  Await(presenter->ValidateAsync(model, 5102, 302, 3));
  EXPECT_EQ(log, (Strings{"judged:5101/301/3,5102/302/3"}));

  // An empty slot: the candidate joins, nothing leaves.
  Load(model, 2);
  log.clear();
  Await(presenter->ValidateAsync(model, 5104, 304, 3));
  EXPECT_EQ(log, (Strings{"judged:5101/301/3,5102/302/3,5104/304/3"}));

  // The slot's card left out of the list by the toggle: not marked, but the candidate still takes
  // its place in the preview.
  view->onlyNonSellable = true;
  Load(model, 1);
  EXPECT_EQ(log, (Strings{"view: list [5103]"}));
  log.clear();
  Await(presenter->ValidateAsync(model, 5103, 303, 3));
  EXPECT_EQ(log, (Strings{"judged:5101/301/3,5103/303/3"}));
  view->onlyNonSellable = false;

  // A challenge the content lacks fails the judgement.
  model->challenge->id = 4499;
  log.clear();
  // The failure goes to the view, and no "judged" line appears because no result is published.
  Await(presenter->ValidateAsync(model, 5104, 304, 3));
  EXPECT_EQ(log, (Strings{"view: failed to load"}));
}

TEST_F(ChallengePlayerSelectPresenterTest, AnOwnedPlayerMessageReloadsWithTheKeptFilterAndTheToggleReadAgain) {
  ServeFranchise();
  auto model = StoredSquad();
  auto filter = std::make_shared<Players::PlayerFilterViewModel>();
  // The range 80 to 99 keeps 5104 (88) and drops 5103 (70).
  filter->minPrimaryRating = 80;
  filter->maxPrimaryRating = 99;
  Load(model, 2, filter);
  EXPECT_EQ(log, (Strings{"view: list [5104]"}));

  log.clear();
  // Changed without a new Load, so only the message can bring it into effect. A reload that kept
  // the old toggle would list 5104, and one that lost the filter would list 5103; only both
  // together give an empty list.
  view->onlyNonSellable = true;
  Players::UserPlayerModifiedMessage modified;
  modified.userPlayer = std::make_shared<Players::UserPlayer>();
  modified.userPlayer->id = 5104;
  Orvex::Core::MessageBus::Default()->Publish(modified);
  // Publishing hands back no task to await, so the reload it sets off is waited for by pumping.
  Settle();
  EXPECT_EQ(log, (Strings{"view: list []"})) << "5103 is non-sellable but below the kept filter";
}

}  // namespace
}  // namespace VNT::Missions
