// The path metadata, the node view model and the mapper that lays a path out into lanes.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/content/AssetReader.h"
#include "framework/content/presentation/core/DefinitionFields.h"
#include "game/missions/path/UserMissionPathNodes.h"

namespace VNT::Missions::Path {
namespace {

using Meta = MissionCollectionPathMetadataPtr;

// Serves both as a trail entry and as the root. The root is written with mission id 0, and its
// child nodes form the main lane; the children of an entry are its branches.
Meta Node(std::int64_t missionId, std::vector<Meta> branches = {}) {
  auto node = std::make_shared<MissionCollectionPathMetadata>();
  node->missionIdentifier.identifier = missionId;
  node->nodes = std::move(branches);
  return node;
}

// A branch carries only a direction and its nodes. It has no mission of its own and so gives no
// cell; its first node hangs on the entry that holds the branch.
Meta Branch(Direction direction, std::vector<Meta> nodes) {
  auto branch = std::make_shared<MissionCollectionPathMetadata>();
  branch->direction = direction;
  branch->nodes = std::move(nodes);
  return branch;
}

// Missions named by id: M0..M4 are 10..14, B0, B1 are 20, 21, T0..T3 are 30..33.
const std::map<std::int64_t, std::string> kNames = {{10, "M0"}, {11, "M1"}, {12, "M2"}, {13, "M3"}, {14, "M4"}, {20, "B0"},
                                                    {21, "B1"}, {30, "T0"}, {31, "T1"}, {32, "T2"}, {33, "T3"}};

// A collection with the eleven missions of kNames, whether or not the trail uses them. A null root
// leaves the definition in place but without path metadata, which is one of the cases that must
// lay out nothing.
struct PathFixture {
  MissionCollectionViewModelPtr collection = std::make_shared<MissionCollectionViewModel>();
  std::vector<MissionViewModelPtr> missions;
  std::vector<UserMissionViewModelPtr> userMissions;

  explicit PathFixture(const Meta& root) {
    collection->id = 7;
    collection->collectionGroupId = 3;
    collection->definition = std::make_shared<MissionCollectionDefinition>();
    if (root) collection->definition->metadata.AddMetadata(root);
    for (const auto& [id, name] : kNames) {
      auto mission = std::make_shared<MissionViewModel>();
      mission->id = id;
      mission->collection = collection;
      mission->threshold = 5;
      missions.push_back(mission);
    }
  }

  MissionViewModelPtr Mission(std::int64_t id) const {
    for (const auto& mission : missions)
      if (mission->id == id) return mission;
    // An id outside kNames, such as 99, has no mission.
    return nullptr;
  }

  // The list keeps the order of the calls, which matters when a mission is owned twice. The
  // mission has to be one of kNames, otherwise the user mission is left without content.
  UserMissionViewModelPtr Own(std::int64_t missionId, std::int64_t userMissionId) {
    auto user = std::make_shared<UserMissionViewModel>();
    user->id = userMissionId;
    user->baseId = missionId;
    user->content = Mission(missionId);
    userMissions.push_back(user);
    return user;
  }

  // Maps the present state with a new mapper, so user missions have to be added before the call.
  UserMissionPathLanesPtr Map() { return UserMissionPathNodeViewModelMapper().MapSingle(collection, missions, userMissions); }
};

// An empty slot is "-", a mission not in the table is "?". The user mission's content is asked
// first, so a wrongly attached user mission shows up under the wrong name; the node's own id is
// used only when there is no content.
std::string Name(const UserMissionPathNodeViewModelPtr& node) {
  if (!node) return "-";
  const auto found = kNames.find(node->userMission && node->userMission->content ? node->userMission->content->id : node->MissionId());
  return found == kNames.end() ? "?" : found->second;
}

// One name per column, with gaps kept, so a position in the result is a column of the lane.
std::vector<std::string> Names(const PathLane& lane) {
  std::vector<std::string> names;
  for (const auto& entry : lane) names.push_back(Name(entry));
  return names;
}

// Five main-lane entries. M2, in column 2, carries a Bottom branch of two and a Top branch of one;
// M4, in column 4, a Top branch of three. The Top lane thus needs a gap in column 3 and runs past
// the end of the main lane.
Meta IssueTrail() {
  return Node(0, {Node(10), Node(11),
                  Node(12, {Branch(Direction::Bottom, {Node(20), Node(21)}), Branch(Direction::Top, {Node(30)})}), Node(13),
                  Node(14, {Branch(Direction::Top, {Node(31), Node(32), Node(33)})})});
}

TEST(UserMissionPathNodeMapperTest, BranchesStartInTheColumnOfTheirMainLaneNodeAndEveryLaneIsEvenedOut) {
  PathFixture path(IssueTrail());
  // The user mission ids are 100 plus the mission id, for example 112 for M2, which lets the loop
  // below compute the expected id.
  for (std::int64_t id : {10, 11, 12, 20}) path.Own(id, 100 + id);
  const auto lanes = path.Map();

  // The lanes iterate as Bottom, Middle, Top.
  std::vector<Direction> order;
  for (const auto& [direction, lane] : lanes->lanes()) order.push_back(direction);
  EXPECT_EQ(order, (std::vector<Direction>{Direction::Bottom, Direction::Middle, Direction::Top}));
  using Names_ = std::vector<std::string>;
  // The longest lane sets the length: T1 to T3 start in M4's column 4 and end in column 6, so
  // every lane is filled up to 7 slots. The main lane gets two empty slots at its end, and Bottom
  // three after B1.
  EXPECT_EQ(Names(lanes->at(Direction::Middle)), (Names_{"M0", "M1", "M2", "M3", "M4", "-", "-"}));
  EXPECT_EQ(Names(lanes->at(Direction::Top)), (Names_{"-", "-", "T0", "-", "T1", "T2", "T3"}));
  EXPECT_EQ(Names(lanes->at(Direction::Bottom)), (Names_{"-", "-", "B0", "B1", "-", "-", "-"}));

  // First and last are counted within a branch, not within a lane: T0 is both, though T1 follows
  // on the same lane, and M4 is last although two empty slots come after it. The parent is the
  // previous node of the branch, or the main-lane node for the first one.
  struct Expected {
    Direction lane;
    std::size_t column;
    std::string parent;
    bool isFirst;
    bool isLast;
    bool owned;
  };
  const std::map<std::string, Expected> expected = {
      {"M0", {Direction::Middle, 0, "-", true, false, true}},  {"M1", {Direction::Middle, 1, "M0", false, false, true}},
      {"M2", {Direction::Middle, 2, "M1", false, false, true}}, {"M3", {Direction::Middle, 3, "M2", false, false, false}},
      {"M4", {Direction::Middle, 4, "M3", false, true, false}}, {"B0", {Direction::Bottom, 2, "M2", true, false, true}},
      {"B1", {Direction::Bottom, 3, "B0", false, true, false}}, {"T0", {Direction::Top, 2, "M2", true, true, false}},
      {"T1", {Direction::Top, 4, "M4", true, false, false}},    {"T2", {Direction::Top, 5, "T1", false, false, false}},
      {"T3", {Direction::Top, 6, "T2", false, true, false}},
  };
  for (const auto& [name, want] : expected) {
    const auto& node = lanes->at(want.lane).at(want.column);
    // An empty slot here ends the test before it is read through.
    ASSERT_NE(node, nullptr) << name;
    EXPECT_EQ(Name(node), name);
    EXPECT_EQ(node->direction, want.lane) << name;
    EXPECT_EQ(Name(node->parent), want.parent) << name;
    EXPECT_EQ(node->isFirst, want.isFirst) << name;
    EXPECT_EQ(node->isLast, want.isLast) << name;
    // IsEmpty means that the player does not own the node's mission; it does not mean an empty
    // slot, which is a null entry.
    EXPECT_EQ(node->IsEmpty(), !want.owned) << name;
    ASSERT_NE(node->userMission, nullptr) << name;
    if (want.owned) {
      EXPECT_EQ(node->userMission->id, 100 + node->MissionId()) << name;
    } else {
      // An unowned node still has a user mission: a placeholder with id 0 whose content is the
      // node's mission, so views can read it like an owned one.
      EXPECT_EQ(node->userMission->id, 0) << name;
      EXPECT_EQ(node->userMission->content, node->mission) << name;
    }
  }
  // A parent is the very node in the lanes, not a look-alike.
  EXPECT_EQ(lanes->at(Direction::Bottom)[3]->parent, lanes->at(Direction::Bottom)[2]);
  EXPECT_EQ(lanes->at(Direction::Top)[2]->parent, lanes->at(Direction::Middle)[2]);
}

TEST(UserMissionPathNodeMapperTest, ASecondBranchOnABusyLaneFollowsTheEarlierBranchAndTheFirstUserMissionWins) {
  // M1 starts a Top branch of three; M2 starts another Top branch while the first still runs.
  PathFixture path(Node(0, {Node(10), Node(11, {Branch(Direction::Top, {Node(30), Node(31), Node(32)})}),
                            Node(12, {Branch(Direction::Top, {Node(33)})})}));
  // Two user missions for M2; the one added first, 501, has to be the one on the node.
  const auto first = path.Own(12, 501);
  path.Own(12, 502);
  const auto lanes = path.Map();
  using Names_ = std::vector<std::string>;
  // The first branch fills columns 1 to 3. M2's branch would start in column 2, which is taken, so
  // T3 moves to the next free column, 4, and the other lanes are evened out to 5.
  EXPECT_EQ(Names(lanes->at(Direction::Top)), (Names_{"-", "T0", "T1", "T2", "T3"}));
  EXPECT_EQ(Names(lanes->at(Direction::Middle)), (Names_{"M0", "M1", "M2", "-", "-"}));
  // The displaced branch hangs on the node before it in its lane, T2, and not on M2, the entry
  // that holds it in the metadata.
  EXPECT_EQ(Name(lanes->at(Direction::Top)[4]->parent), "T2");
  EXPECT_EQ(lanes->at(Direction::Middle)[2]->userMission, first);
}

// The trail names mission 99, which the content does not have. The entry keeps its column instead
// of being dropped, so the columns after it would not shift.
TEST(UserMissionPathNodeMapperTest, AMissionMissingFromTheContentGivesANodeWithoutMission) {
  PathFixture path(Node(0, {Node(10), Node(99)}));
  const auto lanes = path.Map();
  const auto& missing = lanes->at(Direction::Middle).at(1);
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->mission, nullptr);
  // Even without a mission the node has its placeholder, so code reading the user mission needs no
  // null check for this case.
  ASSERT_NE(missing->userMission, nullptr);
  EXPECT_EQ(missing->userMission->id, 0);
  EXPECT_TRUE(missing->IsEmpty());
  // The side lanes have no nodes, yet they are as long as the main lane.
  EXPECT_EQ(lanes->at(Direction::Top).size(), 2u);
}

// Three ways to have no trail: a definition without path metadata, no definition, and no
// collection. Each gives an empty lanes object, never a null one, as the results are used
// directly.
TEST(UserMissionPathNodeMapperTest, APathWithoutPathMetadataLaysOutNothing) {
  PathFixture withoutMetadata(nullptr);
  // Owning a mission does not create a node; only the path metadata does.
  withoutMetadata.Own(10, 1);
  EXPECT_TRUE(withoutMetadata.Map()->IsEmpty());

  PathFixture withoutDefinition(IssueTrail());
  withoutDefinition.collection->definition = nullptr;
  EXPECT_TRUE(withoutDefinition.Map()->IsEmpty());
  EXPECT_TRUE(UserMissionPathNodeViewModelMapper().MapSingle(nullptr, {}, {})->IsEmpty());
}

TEST(UserMissionPathNodeViewModelTest, EqualityIsByValueWithTheProductIdentifierByIdentityAndParentsRecursively) {
  PathFixture path(IssueTrail());
  path.Own(10, 110);
  const auto lanes = path.Map();
  // M1, which is not owned and has a placeholder; its parent M0 is owned as 110. That gives one
  // node with both kinds of user mission to compare.
  const auto node = lanes->at(Direction::Middle)[1];
  node->productIdentifier = std::make_shared<Orvex::Economy::ProductIdentifier>();

  // The copy shares the identifier pointer, so all parts match although the node is another
  // object.
  EXPECT_TRUE(Equal(node, std::make_shared<UserMissionPathNodeViewModel>(*node)));
  auto sameIdOtherObject = std::make_shared<UserMissionPathNodeViewModel>(*node);
  // Both identifiers hold the same default value; the difference in objects alone makes the nodes
  // unequal.
  sameIdOtherObject->productIdentifier = std::make_shared<Orvex::Economy::ProductIdentifier>();
  EXPECT_FALSE(Equal(node, sameIdOtherObject));

  // A copy, so the progress of the parent in the lanes stays as it was for the comparisons that
  // follow.
  auto progressed = std::make_shared<UserMissionViewModel>(*node->parent->userMission);
  progressed->progress = 3;
  // The two nodes differ only one level up, in the parent's progress, which is enough to make them
  // unequal.
  EXPECT_FALSE(Equal(node, WithParent(*node, WithUserMission(*node->parent, progressed))));
  // Unlike the product identifier, a parent is compared by value: a copied parent still counts as
  // the same.
  EXPECT_TRUE(Equal(node, WithParent(*node, std::make_shared<UserMissionPathNodeViewModel>(*node->parent))));
  // Both are placeholders with id 0, but this one has no content while the node's own points to
  // M1.
  EXPECT_FALSE(Equal(node, WithUserMission(*node, UserMissionViewModel::CreateEmpty(0, nullptr))));
  EXPECT_FALSE(Equal(node, nullptr));
  EXPECT_TRUE(Equal(nullptr, nullptr));
}

TEST(MissionPathMetadataFileTest, ThePathAndItsStyleReadFromADataFileAndBrokenTreesAreRefused) {
  // The type names in the data are looked up among the registered types, so this has to come
  // before the first read.
  RegisterMissionPathAssetTypes();
  const auto read = [](const std::string& json) {
    return Orvex::Content::ReadMetadata(Engine::AssetReader::Parse(json, "path.json"), "metadata");
  };
  const auto bag = read(R"({"metadata": [
      {"type": "MissionCollectionPathMetadata", "nodes": [
        {"missionIdentifier": 10},
        {"missionIdentifier": 11, "productIdentifier": 4, "nodes": [
          {"direction": 2, "nodes": [{"missionIdentifier": 20, "productIdentifier": 0}]}]}]},
      {"type": "MissionCollectionPathStyleMetaData", "frame": {"default": "frame_on", "locked": "frame_off"}, "buyFrame": "buy"}]})");
  const auto root = bag.GetMetadata<MissionCollectionPathMetadata>();
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(root->nodes.size(), 2u);
  // A missing key gives a null identifier, whereas the explicit 0 further down gives an identifier
  // object holding 0. The reader keeps the two apart.
  EXPECT_EQ(root->nodes[0]->productIdentifier, nullptr);
  ASSERT_NE(root->nodes[1]->productIdentifier, nullptr);
  EXPECT_EQ(root->nodes[1]->productIdentifier->identifier, 4);
  ASSERT_EQ(root->nodes[1]->nodes.size(), 1u);
  const auto& branch = *root->nodes[1]->nodes[0];
  // Direction 2 in the data is Bottom.
  EXPECT_EQ(branch.direction, Direction::Bottom);
  ASSERT_EQ(branch.nodes.size(), 1u);
  EXPECT_EQ(branch.nodes[0]->missionIdentifier.identifier, 20);
  ASSERT_NE(branch.nodes[0]->productIdentifier, nullptr);
  EXPECT_EQ(branch.nodes[0]->productIdentifier->identifier, 0);

  const auto style = bag.GetMetadata<MissionCollectionPathStyleMetaData>();
  ASSERT_NE(style, nullptr);
  EXPECT_NE(style->frame.defaultSprite, nullptr);
  EXPECT_NE(style->frame.locked, nullptr);
  // Sprites that the data does not name stay null, both a single one within a given part and all
  // those of a part that is left out, like the vertical line. Code using the style has to expect
  // that.
  EXPECT_EQ(style->frame.claim, nullptr);
  EXPECT_EQ(style->verticalLine.locked, nullptr);
  EXPECT_NE(style->buyFrame, nullptr);

  std::string deep = R"({"missionIdentifier": 1})";
  // Wraps the leaf forty times, which gives 41 nested nodes. Each is valid by itself, so only the
  // depth can be the reason for the refusal.
  for (int i = 0; i < 40; ++i) deep = R"({"missionIdentifier": 1, "nodes": [)" + deep + "]}";
  // Directions 3 and -1 lie just outside the range on either side. The first two entries are made
  // std::string explicitly because the elements of the braced list must all have the same type,
  // and the third is already one.
  for (const std::string& broken : {std::string(R"({"metadata": [{"type": "MissionCollectionPathMetadata", "nodes": [{"direction": 3}]}]})"),
                                    std::string(R"({"metadata": [{"type": "MissionCollectionPathMetadata", "nodes": [{"direction": -1}]}]})"),
                                    R"({"metadata": [{"type": "MissionCollectionPathMetadata", "nodes": [)" + deep + "]}]}"}) {
    // The message is cut to 120 characters, since the deeply nested text would flood the output.
    EXPECT_THROW(read(broken), Engine::FormatException) << broken.substr(0, 120);
  }
}

}  // namespace
}  // namespace VNT::Missions::Path
