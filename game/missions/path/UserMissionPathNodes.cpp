/*
 * Turns the designer's path tree and the player's missions into three lanes of nodes, and reads
 * that tree and its sprites from asset fields. MapSingle is the way in: CreatePath walks the tree
 * and appends nodes lane by lane, calling itself for branches, then FillDataSource evens out the
 * lengths. The lanes object is the working state of the whole walk, since its current lengths and
 * last entries decide columns and parents, so padding has to come last. The With... helpers make
 * changed copies of nodes, and Equal compares them by value.
 */
#include "game/missions/path/UserMissionPathNodes.h"

#include <algorithm>
#include <string>

#include "engine/base/Exceptions.h"
#include "framework/content/presentation/core/DefinitionFields.h"

namespace VNT::Missions::Path {

// The product identifier is compared by address, so two nodes match there when they come from the
// same metadata entry or are copies of one another; equal numbers in separate objects do not
// count. Comparing parents leads back here, so a call can climb the whole parent chain.
bool UserMissionPathNodeViewModel::operator==(const UserMissionPathNodeViewModel& other) const noexcept {
  return direction == other.direction && productIdentifier == other.productIdentifier && Path::Equal(parent, other.parent) &&
         MissionId() == other.MissionId() && Missions::Equal(userMission, other.userMission) && isFirst == other.isFirst &&
         isLast == other.isLast;
}

bool Equal(const UserMissionPathNodeViewModelPtr& a, const UserMissionPathNodeViewModelPtr& b) noexcept {
  // Two empty slots are equal, an empty slot and a node are not. After this line both pointers can
  // be dereferenced.
  if (!a || !b) return !a && !b;
  // The address test comes first and stops the climb as soon as both chains share a parent.
  return a == b || *a == *b;
}

// The copy is shallow: parent, mission and product identifier stay shared with the old node. Nodes
// that have the old one as parent still point to it until they are given the copy through
// WithParent.
UserMissionPathNodeViewModelPtr WithUserMission(const UserMissionPathNodeViewModel& node, UserMissionViewModelPtr userMission) {
  auto copy = std::make_shared<UserMissionPathNodeViewModel>(node);
  copy->userMission = std::move(userMission);
  return copy;
}

UserMissionPathNodeViewModelPtr WithParent(const UserMissionPathNodeViewModel& node, UserMissionPathNodeViewModelPtr parent) {
  auto copy = std::make_shared<UserMissionPathNodeViewModel>(node);
  copy->parent = std::move(parent);
  return copy;
}

// All three keys exist from the start, so a lookup never inserts, and a lane reference stays good
// while another lane is looked up. The order is set here by hand and differs from the enum's
// values, where Middle is 0.
UserMissionPathLanes::UserMissionPathLanes()
    : _lanes{{Direction::Bottom, {}}, {Direction::Middle, {}}, {Direction::Top, {}}} {}

PathLane& UserMissionPathLanes::operator[](Direction direction) {
  for (auto& [key, lane] : _lanes)
    if (key == direction) return lane;
  // Reached when the value is none of the three enumerators, as a cast from an unchecked integer
  // could give.
  throw Engine::ArgumentOutOfRangeException("Direction");
}

const PathLane& UserMissionPathLanes::at(Direction direction) const {
  for (const auto& [key, lane] : _lanes)
    if (key == direction) return lane;
  throw Engine::ArgumentOutOfRangeException("Direction");
}

bool UserMissionPathLanes::IsEmpty() const noexcept {
  // Counts slots, not nodes: a lane holding just nullptr is not empty. After FillDataSource the
  // lanes are therefore either all empty or all filled to the same length.
  return std::all_of(_lanes.begin(), _lanes.end(), [](const auto& entry) { return entry.second.empty(); });
}

UserMissionPathLanesPtr UserMissionPathNodeViewModelMapper::MapSingle(const MissionCollectionViewModelPtr& collection,
                                                                      const std::vector<MissionViewModelPtr>& missions,
                                                                      const std::vector<UserMissionViewModelPtr>& userMissions) {
  auto lanes = std::make_shared<UserMissionPathLanes>();
  // A path collection without path metadata is not laid out: three empty lanes.
  if (!collection || !collection->definition) return lanes;
  const auto root = collection->definition->metadata.GetMetadata<MissionCollectionPathMetadata>();
  if (!root) return lanes;
  // The main lane starts without a parent, so its first node gets none.
  CreatePath(*lanes, missions, userMissions, nullptr, *root, Direction::Middle);
  // Must follow the whole walk: CreatePath reads a lane's length and last entry, and padding added
  // earlier would shift later nodes and hide their parents.
  FillDataSource(*lanes);
  return lanes;
}

// Appends one list of the tree to `lane` and descends into branches as it meets them. Example:
// main nodes A, B, C, where B has a Top branch X, Y. B is at i = 1, so Top first gets one empty
// slot, then X with parent B and Y with parent X. Top is [empty, X, Y] and Middle [A, B, C], which
// puts X in B's column.
void UserMissionPathNodeViewModelMapper::CreatePath(UserMissionPathLanes& lanes, const std::vector<MissionViewModelPtr>& missions,
                                                    const std::vector<UserMissionViewModelPtr>& userMissions,
                                                    const UserMissionPathNodeViewModelPtr& parent,
                                                    const MissionCollectionPathMetadata& list, Direction lane) {
  const std::size_t count = list.nodes.size();
  for (std::size_t i = 0; i < count; ++i) {
    const auto& entry = list.nodes[i];
    if (!entry) continue;  // a reference the editor lost
    const std::int64_t missionId = entry->missionIdentifier.identifier;
    MissionViewModelPtr mission;
    // The first match wins. Without a match `mission` stays null and the node is still laid out,
    // with MissionId() 0.
    for (const auto& candidate : missions)
      if (candidate && candidate->id == missionId) {
        mission = candidate;
        break;
      }
    UserMissionViewModelPtr userMission;
    for (const auto& candidate : userMissions)
      if (candidate && candidate->content && candidate->content->id == missionId) {
        userMission = candidate;
        break;
      }
    // The id 0 is what makes the node's IsEmpty() true, so an unowned mission shows as locked
    // instead of leaving a gap.
    if (!userMission) userMission = UserMissionViewModel::CreateEmpty(0, mission);

    auto& target = lanes[lane];
    UserMissionPathNodeViewModelPtr nodeParent = parent;
    // The lane's own last node takes precedence over the passed parent, which counts when the lane
    // is empty or ends in an empty slot, as at the start of a padded branch.
    if (!target.empty() && target.back()) nodeParent = target.back();
    // First and last refer to the position in this list, so a branch has its own pair. With three
    // entries i = 0 is first and i = 2 is last; a single entry is both.
    target.push_back(CreateViewModel(lane, *entry, std::move(nodeParent), mission, userMission, i == 0, i + 1 == count));

    if (entry->nodes.empty()) continue;
    // Branches hang from the main lane's current last entry, also when they start at a branch node.
    const auto& middle = lanes[Direction::Middle];
    // Held as a copy because the recursion takes it by reference: should the middle lane grow
    // meanwhile, a reference to its element would dangle.
    const UserMissionPathNodeViewModelPtr branchParent = middle.empty() ? nullptr : middle.back();
    for (const auto& branch : entry->nodes) {
      if (!branch) continue;
      // Padding brings the lane up to the start node's index in the current list. A lane already
      // that long gets no padding, and the branch is appended behind what it holds.
      auto& branchLane = lanes[branch->direction];
      while (branchLane.size() < i) branchLane.push_back(nullptr);
      CreatePath(lanes, missions, userMissions, branchParent, *branch, branch->direction);
    }
  }
}

UserMissionPathNodeViewModelPtr UserMissionPathNodeViewModelMapper::CreateViewModel(Direction direction,
                                                                                    const MissionCollectionPathMetadata& entry,
                                                                                    UserMissionPathNodeViewModelPtr parent,
                                                                                    MissionViewModelPtr mission,
                                                                                    UserMissionViewModelPtr userMission, bool isFirst,
                                                                                    bool isLast) {
  auto node = std::make_shared<UserMissionPathNodeViewModel>();
  // The lane the node was put in, not the entry's own `direction`, which matters for entries that
  // stand for a branch.
  node->direction = direction;
  // Shares the metadata's object, which keeps nodes from two mappings of the same definition equal
  // in operator==.
  node->productIdentifier = entry.productIdentifier;
  node->parent = std::move(parent);
  node->mission = std::move(mission);
  node->userMission = std::move(userMission);
  node->isFirst = isFirst;
  node->isLast = isLast;
  return node;
}

// Two passes, since the longest lane must be known before any is padded. Lengths 0, 3 and 2 all
// become 3; three empty lanes stay empty.
void UserMissionPathNodeViewModelMapper::FillDataSource(UserMissionPathLanes& lanes) {
  std::size_t longest = 0;
  for (const auto& [direction, lane] : lanes.lanes()) longest = std::max(longest, lane.size());
  for (auto& [direction, lane] : lanes.lanes())
    while (lane.size() < longest) lane.push_back(nullptr);
}

namespace {

// Deep enough for any designed trail; a deeper tree is a broken file, not a stack overflow.
constexpr int kMaxPathDepth = 16;

Direction ReadDirection(const Engine::AssetReader& fields) {
  const std::int32_t value = fields.GetInt("direction");
  // Checked before the cast, so that a wrong number is reported with its asset instead of
  // surfacing later as a failed lane lookup.
  if (value < 0 || value > 2)
    throw Engine::FormatException("Asset " + fields.Origin() + ": direction " + std::to_string(value) + " is no lane.");
  return static_cast<Direction>(value);
}

// Depth counts tree levels, not columns: the root is 0, main lane nodes 1, a branch entry 2, its
// nodes 3. Each further branching thus costs two levels. Depth 16 is still read, 17 throws.
MissionCollectionPathMetadataPtr ReadPathNode(const Engine::AssetReader& fields, int depth) {
  if (depth > kMaxPathDepth) throw Engine::FormatException("Asset " + fields.Origin() + ": the path nests too deep.");
  auto node = std::make_shared<MissionCollectionPathMetadata>();
  // An absent field leaves the pointer null; HasProduct() treats that and an id of 0 alike.
  if (fields.Has("productIdentifier")) {
    node->productIdentifier = std::make_shared<Orvex::Economy::ProductIdentifier>();
    node->productIdentifier->identifier = fields.GetLong("productIdentifier");
  }
  node->missionIdentifier.identifier = fields.GetLong("missionIdentifier");
  node->direction = ReadDirection(fields);
  for (const auto& child : fields.GetObjectList("nodes")) node->nodes.push_back(ReadPathNode(child, depth + 1));
  return node;
}

SpriteData ReadSpriteData(const Engine::AssetReader& fields, const std::string& field) {
  SpriteData data;
  // A missing group is allowed and gives four null sprites.
  if (!fields.Has(field)) return data;
  const auto sprites = fields.GetObject(field);
  data.defaultSprite = Orvex::Content::ReadSprite(sprites, "default");
  data.locked = Orvex::Content::ReadSprite(sprites, "locked");
  data.claim = Orvex::Content::ReadSprite(sprites, "claim");
  data.completed = Orvex::Content::ReadSprite(sprites, "completed");
  return data;
}

std::shared_ptr<Orvex::Core::IOrvexMetadata> ReadStyle(const Engine::AssetReader& fields) {
  auto style = std::make_shared<MissionCollectionPathStyleMetaData>();
  style->frame = ReadSpriteData(fields, "frame");
  style->horizontalLine = ReadSpriteData(fields, "horizontalLine");
  style->verticalLine = ReadSpriteData(fields, "verticalLine");
  style->buyFrame = Orvex::Content::ReadSprite(fields, "buyFrame");
  return style;
}

}  // namespace

void RegisterMissionPathAssetTypes() {
  // The lambda supplies the starting depth, which the registered reader signature has no room for.
  Orvex::Content::RegisterMetadataType("MissionCollectionPathMetadata",
                                       [](const Engine::AssetReader& fields) { return ReadPathNode(fields, 0); });
  Orvex::Content::RegisterMetadataType("MissionCollectionPathStyleMetaData", &ReadStyle);
}

}  // namespace VNT::Missions::Path
