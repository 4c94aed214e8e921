// The challenge view models and their mappers: the requirement sections, the mapping of challenge
// missions with their saved squads and groups, the queries over a group, and the content preload's
// refill of the challenge collection from the stand-in.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/MainThread.h"
#include "game/missions/challenges/presentation/UserChallengeViewModel.h"
#include "game/missions/challenges/presentation/tests/ChallengePresentationTestSupport.h"

namespace VNT::Missions {
namespace {

using Group = Challenge::GroupRule;
using Arithmetic = Challenge::ArithmeticRule;
using Rule = Challenge::Rule;

// Builds one definition per id plus a separate fallback object, so a test can tell by pointer
// whether a lookup found its own definition or fell back.
std::shared_ptr<ChallengeDefinitionCollection> Definitions(std::vector<std::int64_t> ids) {
  auto collection = std::make_shared<ChallengeDefinitionCollection>();
  collection->_fallbackDefinition = std::make_shared<ChallengeDefinition>();
  for (auto id : ids) {
    auto definition = std::make_shared<ChallengeDefinition>();
    definition->id = id;
    collection->definitions().push_back(definition);
  }
  return collection;
}

// Rule ids are the group id times ten plus the index, and the value is the index: GroupOf(34, 3)
// yields rules 340, 341 and 342 with values 0, 1 and 2. Ids stay distinct between neighbouring
// groups up to ten rules each.
Group GroupOf(std::int64_t id, int ruleCount) {
  Group group{.id = id, .entityCount = 2, .equivalentOperator = EquivalentOperator::GreaterEqual,
              .rules = std::make_shared<std::vector<Rule>>()};
  for (int i = 0; i < ruleCount; ++i)
    group.rules->push_back(Rule{.id = id * 10 + i, .propertyId = 4, .equivalentOperator = EquivalentOperator::Equal, .value = i});
  return group;
}

TEST(ChallengeViewModelMapperTest, RulesAreCopiedAndSortedIntoTheRequirementSections) {
  auto challenge = std::make_shared<Challenge>();
  challenge->id = 57;
  challenge->entityCount = 11;
  challenge->arithmeticRules = std::make_shared<std::vector<Arithmetic>>(std::vector<Arithmetic>{
      {.id = 1, .propertyId = 4, .arithmeticOperator = ArithmeticOperator::Average, .equivalentOperator = EquivalentOperator::GreaterEqual, .value = 80},
      {.id = 2, .propertyId = 5, .arithmeticOperator = ArithmeticOperator::Sum, .equivalentOperator = EquivalentOperator::Smaller, .value = 9}});
  // The groups have 2, 1, 0 and 3 rules, deliberately not in order of size, so the section checks
  // below depend on each group's rule count and not just on its position.
  challenge->groupRules = std::make_shared<std::vector<Group>>(
      std::vector<Group>{GroupOf(31, 2), GroupOf(32, 1), GroupOf(33, 0), GroupOf(34, 3)});
  auto definitions = Definitions({57});
  ChallengeViewModelMapper mapper(definitions);
  auto model = mapper.MapSingle(challenge);

  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->id, 57);
  EXPECT_EQ(model->entityCount, 11);
  // Pointer equality: the model refers to the collection's own definition object, not to a copy.
  EXPECT_EQ(model->definition, definitions->GetById(57));
  ASSERT_EQ(model->arithmeticRules->size(), 2u);
  const auto& a1 = (*model->arithmeticRules)[0];
  const auto& a2 = (*model->arithmeticRules)[1];
  ChallengeViewModel::ArithmeticRuleViewModel expectedA1;
  expectedA1.id = 1;
  expectedA1.propertyId = 4;
  expectedA1.arithmeticOperator = ArithmeticOperator::Average;
  expectedA1.equivalentOperator = EquivalentOperator::GreaterEqual;
  expectedA1.value = 80;
  // Compares the pointed-to records, so every field that takes part in equality must have been
  // copied from the content rule.
  EXPECT_EQ(*a1, expectedA1);
  ASSERT_EQ(model->groupRules->size(), 4u);
  const auto& g1 = (*model->groupRules)[0];
  const auto& g2 = (*model->groupRules)[1];
  const auto& g4 = (*model->groupRules)[3];
  // GroupOf gives its rules no group id, so the mapper has to supply it from the enclosing group.
  // The loop also passes over the group without rules, which is still present in groupRules.
  for (const auto& group : *model->groupRules) {
    EXPECT_EQ(group->entityCount, 2);
    for (const auto& rule : *group->rules) EXPECT_EQ(rule->groupId, group->id) << "rule " << rule->id;
  }
  ChallengeViewModel::RuleViewModel expectedRule;
  // This is the last rule of group 34: 34 * 10 + 2 gives 342, and its value is the index 2.
  expectedRule.id = 342;
  expectedRule.groupId = 34;
  expectedRule.propertyId = 4;
  expectedRule.equivalentOperator = EquivalentOperator::Equal;
  expectedRule.value = 2;
  EXPECT_EQ(*(*g4->rules)[2], expectedRule);

  using Row = std::shared_ptr<IChallengeRule>;
  // Both helpers reduce rows to raw interface pointers, so sections are compared by identity and
  // order. A mapper that put copies into the sections would fail even with equal contents.
  auto rows = [](std::initializer_list<const IChallengeRule*> list) { return std::vector<const IChallengeRule*>(list); };
  auto raw = [](const std::vector<Row>& list) {
    std::vector<const IChallengeRule*> out;
    for (const auto& row : list) out.push_back(row.get());
    return out;
  };
  const auto& sections = *model->allRules;
  ASSERT_EQ(sections.size(), 5u);  // the rule-less group is in none
  // The challenge model is itself a rule row and stands alone in section 0.
  EXPECT_EQ(raw(sections.at(0)), rows({model.get()}));
  EXPECT_EQ(raw(sections.at(1)), rows({a1.get(), a2.get()}));
  // Section 2 collects the groups with a single rule; of the four groups only 32 qualifies.
  EXPECT_EQ(raw(sections.at(2)), rows({g2.get()}));
  // A group with several rules gets a section in which the group itself is repeated once per rule:
  // group 31 appears twice here and group 34 three times in the next section.
  EXPECT_EQ(raw(sections.at(3)), rows({g1.get(), g1.get()}));
  EXPECT_EQ(raw(sections.at(4)), rows({g4.get(), g4.get(), g4.get()}));

  // Another challenge: no definition of its own, no rule arrays in the content.
  auto bare = std::make_shared<Challenge>();
  bare->id = 58;
  auto other = mapper.MapSingle(bare);
  EXPECT_EQ(other->definition, definitions->GetFallback());
  EXPECT_TRUE(other->groupRules->empty());
  // The first three sections exist even with nothing to show in the arithmetic and single-rule
  // ones. Code may read indexes 0 to 2 without checking, but later ones depend on the groups.
  ASSERT_EQ(other->allRules->size(), 3u);
  EXPECT_EQ(other->allRules->at(0).size(), 1u);
  EXPECT_TRUE(other->allRules->at(1).empty());
  EXPECT_TRUE(other->allRules->at(2).empty());
  EXPECT_EQ(mapper.MapMany({challenge, bare}).size(), 2u);
}

TEST(ChallengeViewModelTest, RecordsCompareByValueAndTheirArraysByIdentity) {
  ChallengeViewModel model;
  model.id = 5;
  // The copy shares the original's array pointers, which is why it compares equal until one of
  // them is replaced.
  auto copy = model;
  EXPECT_EQ(copy, model);
  copy.groupRules = std::make_shared<std::vector<ChallengeViewModel::GroupRuleViewModelPtr>>();  // equal content, another array
  EXPECT_FALSE(copy == model);
  ChallengeViewModel::GroupRuleViewModel group;
  auto sameRules = group;
  EXPECT_EQ(sameRules, group);
  // The same identity rule holds one level down: a group whose rules point to a different vector
  // is unequal, whatever that vector contains.
  sameRules.rules = std::make_shared<std::vector<ChallengeViewModel::RuleViewModelPtr>>();
  EXPECT_FALSE(sameRules == group);

  UserChallengeViewModel user;
  user.mission = std::make_shared<UserMissionViewModel>();
  // Here the challenge is compared by value, unlike the rule arrays: two separately allocated but
  // equal challenges leave the user records equal.
  user.challenge = std::make_shared<ChallengeViewModel>(model);
  auto userCopy = user;
  userCopy.challenge = std::make_shared<ChallengeViewModel>(model);  // an equal challenge held apart
  EXPECT_EQ(userCopy, user);
  userCopy.hasProgress = true;
  EXPECT_FALSE(userCopy == user);
}

TEST(ChallengeIdFromProgressKeyTest, OnlyATrailingNumberNamesAChallenge) {
  struct Case {
    std::string key;
    std::optional<std::int64_t> id;
  };
  // The number must fill everything after the last underscore, or the whole key if there is none,
  // as with "77". A minus sign is accepted, while a leading space, a trailing letter or a lone
  // plus sign is rejected. The twenty-digit case exceeds the 64-bit range and yields no id instead
  // of a wrapped or clamped one.
  const Case cases[] = {
      {"sbc_weekly_4403", 4403}, {"challenge_123", 123}, {"77", 77},   {"a_b_-3", -3},
      {"sbc_weekly", std::nullopt}, {"sbc_", std::nullopt},  {"", std::nullopt}, {"sbc_12x", std::nullopt},
      {"sbc_ 12", std::nullopt},    {"sbc_99999999999999999999", std::nullopt},  {"sbc_+", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ChallengeIdFromProgressKey(c.key), c.id) << c.key;
}

class UserChallengeMappingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only these three ids can be resolved. A key naming another number, such as 999, gets no
    // challenge, since no fallback is set on the collection.
    for (std::int64_t id : {4403, 4410, 4411}) {
      auto challenge = std::make_shared<ChallengeViewModel>();
      challenge->id = id;
      challenges->Add(id, challenge);
    }
  }

  // Two ids matter here: userMissionId identifies the player's record, while contentId identifies
  // the mission itself. A member's groupMissionId refers to the group's contentId, and the default
  // 0 means it belongs to no group.
  static UserMissionViewModelPtr MissionOf(std::int64_t userMissionId, std::int64_t contentId, std::string key,
                                           bool isGroup = false, std::int64_t groupMissionId = 0) {
    auto content = std::make_shared<MissionViewModel>();
    content->id = contentId;
    content->progressKey = std::move(key);
    content->isGroup = isGroup;
    content->groupMissionId = groupMissionId;
    content->threshold = 1;
    auto mission = std::make_shared<UserMissionViewModel>();
    mission->id = userMissionId;
    mission->baseId = contentId;
    mission->content = content;
    return mission;
  }
  static UserChallengeProgressPtr Progress(std::int64_t challengeId, std::vector<ChallengeSlot> slots) {
    return std::make_shared<UserChallengeProgress>(UserChallengeProgress{challengeId, std::move(slots)});
  }

  // Must stay declared before the mapper, whose initialiser uses it. SetUp adds the challenges
  // after the mapper is built, which works because both hold the same collection.
  std::shared_ptr<ChallengeViewModelCollection> challenges = std::make_shared<ChallengeViewModelCollection>();
  UserChallengeViewModelMapper mapper{challenges};
};

TEST_F(UserChallengeMappingTest, TheKeyNamesTheChallengeAndTheSavedSquadFillsTheProgress) {
  struct Case {
    const char* name;
    UserMissionViewModelPtr mission;
    std::vector<UserChallengeProgressPtr> progresses;
    std::int64_t challenge;  // 0: none
    bool hasProgress;
    std::size_t placed;
  };
  // Several rows keep a saved squad that must be ignored. The group mission has a key and squad
  // for 4410 but gets neither, and the squad for 999 is dropped because that challenge cannot be
  // resolved. The placed-card row lists another challenge's squad first, so the match has to go by
  // id, not by position.
  const std::vector<Case> cases = {
      {"no saved squad", MissionOf(1, 501, "sbc_weekly_4403"), {}, 4403, false, 0},
      {"a squad of another challenge", MissionOf(1, 501, "sbc_weekly_4403"), {Progress(4410, {{1, 310, 4410, 3}})}, 4403, false, 0},
      {"one placed card", MissionOf(1, 501, "sbc_4410"), {Progress(4411, {}), Progress(4410, {{1, 310, 4410, 3}})}, 4410, true, 1},
      {"an emptied squad", MissionOf(1, 501, "sbc_4410"), {Progress(4410, {})}, 4410, false, 0},
      {"a group mission", MissionOf(1, 501, "sbc_4410", true), {Progress(4410, {{1, 310, 4410, 3}})}, 0, false, 0},
      {"an unknown challenge", MissionOf(1, 501, "sbc_999"), {Progress(999, {{1, 310, 4410, 3}})}, 0, false, 0},
      {"a key without a number", MissionOf(1, 501, "sbc_weekly"), {}, 0, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto record = mapper.MapSingle(c.mission, c.progresses);
    ASSERT_NE(record, nullptr);
    // The record keeps the mission pointer it was given, so later changes to that mission show
    // through the record.
    EXPECT_EQ(record->mission, c.mission);
    EXPECT_EQ(record->challenge ? record->challenge->id : 0, c.challenge);
    EXPECT_EQ(record->hasProgress, c.hasProgress);
    EXPECT_EQ(record->progress.size(), c.placed);
    EXPECT_TRUE(record->challenges.empty());
  }

  // The slot fields are slot number, user entity id, entity id and type id, as the checks below
  // read them back. The 4410 inside the first slot is an entity id that only happens to equal the
  // challenge's id.
  auto record = mapper.MapSingle(MissionOf(1, 501, "sbc_4410"), {Progress(4410, {{1, 310, 4410, 3}, {0, 311, 4420, 3}})});
  ASSERT_EQ(record->progress.size(), 2u);
  const auto& [slot, placed] = record->progress[0];
  EXPECT_EQ(slot, 1);
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->id, 310);
  ASSERT_NE(placed->entity, nullptr);
  EXPECT_EQ(placed->entity->id, 4410);
  EXPECT_EQ(placed->entity->typeId, 3);
  // A saved slot carries nothing but ids, so the placed entity has an empty name and no behaviour.
  // Code that needs those has to get them elsewhere.
  EXPECT_EQ(placed->entity->name, "");
  EXPECT_EQ(placed->entity->behaviour, nullptr);
  EXPECT_EQ(record->progress[1].first, 0);  // the squad's order, not the slot order

  // Yields one reference per placed card in the same order as progress: 310 from slot 1 comes
  // before 311 from slot 0.
  auto references = record->GetSelectedUserEntityReferences();
  ASSERT_EQ(references.size(), 2u);
  EXPECT_EQ(references[0]->id, 310);
  EXPECT_EQ(references[0]->entity->id, 4410);
  EXPECT_EQ(references[0]->entity->typeId, 3);
  EXPECT_EQ(references[0]->entity->behaviour, nullptr);
  EXPECT_EQ(references[1]->id, 311);
}

TEST_F(UserChallengeMappingTest, MembersJoinTheirGroupAndTheGroupAnswersForThem) {
  auto g = MissionOf(10, 600, "sbc_group", true);
  auto s1 = MissionOf(11, 601, "sbc_4403", false, 600);
  auto s2 = MissionOf(12, 602, "sbc_4410", false, 600);
  // Points at group 999, which is not among the missions, so this record is still produced but
  // joins no group.
  auto s3 = MissionOf(13, 603, "sbc_4411", false, 999);
  auto records = mapper.MapMany({g, s1, s2, s3}, {});
  ASSERT_EQ(records.size(), 4u);
  // MapMany returns one record per mission in input order; joining a group does not remove a
  // member from the result.
  for (std::size_t i = 0; i < records.size(); ++i) EXPECT_EQ(records[i]->mission, (std::vector{g, s1, s2, s3})[i]);
  const auto& group = records[0];
  EXPECT_EQ(group->challenge, nullptr);
  // Compares shared pointers: the group holds the same member records that the list returns, so a
  // change to a member is visible from both.
  EXPECT_EQ(group->challenges, (std::vector{records[1], records[2]}));
  EXPECT_TRUE(records[3]->challenges.empty());

  // Members come first and the group itself last, and the mission list keeps that order. A record
  // without members tracks only itself.
  EXPECT_EQ(group->GetTrackedChallenges(), (std::vector{records[1], records[2], group}));
  EXPECT_EQ(group->GetTrackedMissions(), (std::vector{s1, s2, g}));
  EXPECT_EQ(records[1]->GetTrackedChallenges(), (std::vector{records[1]}));
  // A member offered twice (an equal record) is tracked once.
  group->challenges.push_back(std::make_shared<UserChallengeViewModel>(*records[2]));
  EXPECT_EQ(group->GetTrackedChallenges(), (std::vector{records[1], records[2], group}));
  EXPECT_EQ(group->GetTrackedMissions(), (std::vector{s1, s2, g}));

  // ContainsMission takes user mission ids, not content ids: 10 is the group's own mission and 12
  // a member's. 13 is false because that mission belongs to another group.
  EXPECT_TRUE(group->ContainsMission(10));
  EXPECT_TRUE(group->ContainsMission(12));
  EXPECT_FALSE(group->ContainsMission(13));
  // The group has no challenge of its own, so 4410 is found through its second member. The lookup
  // goes downwards only: the first member does not see its sibling's challenge.
  EXPECT_TRUE(group->ContainsChallenge(4410));
  EXPECT_FALSE(group->ContainsChallenge(4411));
  EXPECT_FALSE(records[1]->ContainsChallenge(4410));

  // Locked while a locking mission is unclaimed.
  EXPECT_FALSE(records[1]->IsLocked());
  auto locking = MissionOf(20, 620, "wins");
  // s1 is the object records[1] holds, so the lock takes effect without mapping again. The locking
  // mission starts with no claimed timestamp, which counts as unclaimed, and setting one lifts the
  // lock.
  s1->lockedByMissions->push_back(locking);
  EXPECT_TRUE(records[1]->IsLocked());
  locking->claimedTimestamp = 4'000;
  EXPECT_FALSE(records[1]->IsLocked());
}

// Records the threads the collection is cleared and filled on.
class ThreadRecordingCollection final : public IChallengeViewModelCollection {
 public:
  // Setting the fallback and the reads are forwarded without being recorded, so the call log holds
  // only clears and adds.
  void SetFallback(ViewModelPtr viewModel) override { inner.SetFallback(std::move(viewModel)); }
  void Add(const std::int64_t& id, ViewModelPtr viewModel) override {
    Record("add");
    inner.Add(id, std::move(viewModel));
  }
  ViewModelPtr GetByIdentifier(const std::int64_t& id) const override { return inner.GetByIdentifier(id); }
  void Clear() override {
    Record("clear");
    inner.Clear();
  }
  const Items& ViewModels() const override { return inner.ViewModels(); }

  // Called from the main thread and from a worker, so the lock protects the log. The thread is
  // checked inside the call itself, which makes each entry name the thread that the collection was
  // really touched on.
  void Record(const char* what) {
    std::lock_guard lock(mutex);
    calls.push_back(std::string(what) + (Engine::MainThread::IsCurrent() ? " main" : " worker"));
  }
  // Public so that a test can seed entries directly, without leaving an "add" in the log.
  ChallengeViewModelCollection inner;
  std::mutex mutex;
  std::vector<std::string> calls;
};

class ChallengePreloadTest : public Testing::ChallengePresentationTest {
 protected:
  // The base SetUp runs first. The definitions registered after it know only 71, so that any other
  // challenge id is mapped with the fallback definition.
  void SetUp() override {
    ChallengePresentationTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<IChallengeDefinitionCollection>(Definitions({71}));
  }
  // Awaits the handler and notes where its completion arrives.
  static Engine::Task<void> RunNoting(std::shared_ptr<ChallengeViewModelCollectionMapHandler> handler, bool* completedOnMain) {
    // The handler is taken by value, so the coroutine keeps it alive while suspended. The flag is
    // a plain pointer and must outlive the task; the test reads it only after Run has returned.
    co_await handler->HandleAsync();
    *completedOnMain = Engine::MainThread::IsCurrent();
  }
};

TEST_F(ChallengePreloadTest, TheCollectionIsClearedOnTheMainThreadAndFilledOnAWorker) {
  // Challenge 71 comes twice with different entity counts, and 72 has no rule arrays, so one
  // answer covers both duplicate ids and absent fields.
  ServeChallenges(R"([{"id": 71, "entityCount": 3, "groupRules": [], "arithmeticRules": []},
                      {"id": 72, "entityCount": 5}, {"id": 71, "entityCount": 9}])");
  auto collection = std::make_shared<ThreadRecordingCollection>();
  collection->inner.Add(5, std::make_shared<ChallengeViewModel>());  // from an earlier run
  auto handler = std::make_shared<ChallengeViewModelCollectionMapHandler>(collection, Get<IChallengeGetAllAction>(),
                                                                         Get<IChallengeViewModelMapper>());
  bool completedOnMain = false;
  Run(RunNoting(handler, &completedOnMain));
  EXPECT_TRUE(completedOnMain);
  // The stale entry was seeded through inner and so is not logged. All three answers reach Add,
  // the duplicate included: dropping the second 71 is the collection's work, not the handler's,
  // and leaves two models.
  EXPECT_EQ(collection->calls, (std::vector<std::string>{"clear main", "add worker", "add worker", "add worker"}));
  ASSERT_EQ(collection->ViewModels().size(), 2u);
  EXPECT_EQ(collection->GetByIdentifier(71)->entityCount, 3);  // the first of an id stays
  EXPECT_EQ(collection->GetByIdentifier(71)->definition->id, 71);
  EXPECT_EQ(collection->GetByIdentifier(72)->definition, Get<IChallengeDefinitionCollection>()->GetFallback());
  EXPECT_EQ(collection->GetByIdentifier(5), nullptr);  // no fallback in the challenge collection
}

TEST_F(ChallengePreloadTest, AFailingReadFailsTheHandlerAfterClearing) {
  server.Route("GET", "api/v2/content/challenges",
               [](const VNT::Tools::RecordedRequest&) { return VNT::Tools::ScriptedAnswer{.status = 500, .body = "{}"}; });
  auto collection = Get<IChallengeViewModelCollection>();
  // Without this entry the collection would be empty from the start, and the final check could not
  // show that the clear ran before the read failed.
  collection->Add(5, std::make_shared<ChallengeViewModel>());
  // The handler is a temporary that lives until the end of this full expression, so it is still
  // there while Await runs its task.
  auto task = Await(ChallengeViewModelCollectionMapHandler(collection, Get<IChallengeGetAllAction>(), Get<IChallengeViewModelMapper>())
                        .HandleAsync());
  // The server's 500 ends up as a fault on the returned task, so a caller has to look at the task
  // to learn that the refill failed. The earlier contents are not restored.
  EXPECT_TRUE(task.IsFaulted());
  EXPECT_TRUE(collection->ViewModels().empty());
}

}  // namespace
}  // namespace VNT::Missions
