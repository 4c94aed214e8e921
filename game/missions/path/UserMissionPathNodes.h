#pragma once
// The mission path: a collection of type Path drawn as a trail of three lanes, the main lane in the
// middle and branches above and below that start from its nodes. The trail's shape is designer data
// (MissionCollectionPathMetadata, a tree in the collection definition's metadata bag); the mapper
// lays the user's missions out into three equally long lanes of columns.
//
// Tree levels: the root's `nodes` are the main lane; a node's `nodes` are its branches, each giving
// its lane in `direction` and its nodes in its own `nodes` (which may branch again). The root's and
// a branch entry's own identifiers are not read.
//
// Lanes: keys in the order Bottom, Middle, Top (tie-breaks of the presenter and the screen follow
// it); an entry is a node or an empty slot (nullptr). Nodes are never changed in place: a change
// puts a copy into the same position, so the screen, which shares the lanes, reads the new node.
//
// Data files: {"type": "MissionCollectionPathMetadata", "nodes": [{"missionIdentifier": id,
// "productIdentifier": id (absent: none), "direction": 0|1|2, "nodes": [...]}]} and
// {"type": "MissionCollectionPathStyleMetaData", "frame": {"default": sprite, "locked": sprite,
// "claim": sprite, "completed": sprite}, "horizontalLine": {...}, "verticalLine": {...},
// "buyFrame": sprite}.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/ui/Sprite.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/presentation/binding/IBindable.h"
#include "game/missions/presentation/MissionDefinitions.h"
#include "game/missions/presentation/UserMissionViewModel.h"

namespace VNT::Missions::Path {

enum class Direction : std::int32_t { Middle = 0, Top = 1, Bottom = 2 };

class MissionCollectionPathMetadata : public IMissionCollectionMetadata {
 public:
  std::shared_ptr<Orvex::Economy::ProductIdentifier> productIdentifier;  // none: no product here
  MissionIdentifier missionIdentifier;
  Direction direction = Direction::Middle;
  std::vector<std::shared_ptr<MissionCollectionPathMetadata>> nodes;
};
using MissionCollectionPathMetadataPtr = std::shared_ptr<MissionCollectionPathMetadata>;

// Four looks of a node part by its state.
struct SpriteData {
  std::shared_ptr<Engine::Sprite> defaultSprite;  // "default": in progress
  std::shared_ptr<Engine::Sprite> locked;
  std::shared_ptr<Engine::Sprite> claim;          // claimable
  std::shared_ptr<Engine::Sprite> completed;
};

class MissionCollectionPathStyleMetaData : public IMissionCollectionMetadata {
 public:
  SpriteData frame;
  SpriteData horizontalLine;
  SpriteData verticalLine;
  std::shared_ptr<Engine::Sprite> buyFrame;
};

struct UserMissionPathNodeViewModel;
using UserMissionPathNodeViewModelPtr = std::shared_ptr<UserMissionPathNodeViewModel>;

struct UserMissionPathNodeViewModel : Orvex::Presentation::IBindable {
  Direction direction = Direction::Middle;
  std::shared_ptr<Orvex::Economy::ProductIdentifier> productIdentifier;
  UserMissionPathNodeViewModelPtr parent;  // none for the first node of the main lane
  MissionViewModelPtr mission;             // none when the content lacks it
  UserMissionViewModelPtr userMission;     // a placeholder with id 0 when the player does not own it
  bool isFirst = false;
  bool isLast = false;

  // The player does not own the node's mission yet: the screens call the node locked.
  bool IsEmpty() const noexcept { return !userMission || userMission->id == 0; }
  // A product of its own: an identifier with an id other than 0.
  bool HasProduct() const noexcept { return productIdentifier && productIdentifier->identifier != 0; }
  std::int64_t MissionId() const noexcept { return mission ? mission->id : 0; }

  // Value equality over the seven members: the same product identifier object, equal parents
  // (recursively), the same mission id, fully equal user missions.
  bool operator==(const UserMissionPathNodeViewModel& other) const noexcept;
};

bool Equal(const UserMissionPathNodeViewModelPtr& a, const UserMissionPathNodeViewModelPtr& b) noexcept;

// A copy of `node` with one member changed (record copies take every member).
UserMissionPathNodeViewModelPtr WithUserMission(const UserMissionPathNodeViewModel& node, UserMissionViewModelPtr userMission);
UserMissionPathNodeViewModelPtr WithParent(const UserMissionPathNodeViewModel& node, UserMissionPathNodeViewModelPtr parent);

using PathLane = std::vector<UserMissionPathNodeViewModelPtr>;  // nullptr: an empty slot

// The three lanes, enumerated in the order Bottom, Middle, Top.
class UserMissionPathLanes {
 public:
  UserMissionPathLanes();
  PathLane& operator[](Direction direction);
  const PathLane& at(Direction direction) const;
  // Bottom, Middle, Top.
  const std::vector<std::pair<Direction, PathLane>>& lanes() const noexcept { return _lanes; }
  std::vector<std::pair<Direction, PathLane>>& lanes() noexcept { return _lanes; }
  // Whether every lane is empty (a path without metadata lays nothing out).
  bool IsEmpty() const noexcept;

 private:
  std::vector<std::pair<Direction, PathLane>> _lanes;
};
using UserMissionPathLanesPtr = std::shared_ptr<UserMissionPathLanes>;

class IUserMissionPathNodeViewModelMapper {
 public:
  virtual ~IUserMissionPathNodeViewModelMapper() = default;
  virtual UserMissionPathLanesPtr MapSingle(const MissionCollectionViewModelPtr& collection,
                                            const std::vector<MissionViewModelPtr>& missions,
                                            const std::vector<UserMissionViewModelPtr>& userMissions) = 0;
};

class UserMissionPathNodeViewModelMapper final : public IUserMissionPathNodeViewModelMapper {
 public:
  // A collection without a definition or without path metadata gives three empty lanes.
  UserMissionPathLanesPtr MapSingle(const MissionCollectionViewModelPtr& collection, const std::vector<MissionViewModelPtr>& missions,
                                    const std::vector<UserMissionViewModelPtr>& userMissions) override;
  UserMissionPathNodeViewModelPtr CreateEmptyViewModel() { return nullptr; }

 private:
  void CreatePath(UserMissionPathLanes& lanes, const std::vector<MissionViewModelPtr>& missions,
                  const std::vector<UserMissionViewModelPtr>& userMissions, const UserMissionPathNodeViewModelPtr& parent,
                  const MissionCollectionPathMetadata& list, Direction lane);
  static UserMissionPathNodeViewModelPtr CreateViewModel(Direction direction, const MissionCollectionPathMetadata& entry,
                                                         UserMissionPathNodeViewModelPtr parent, MissionViewModelPtr mission,
                                                         UserMissionViewModelPtr userMission, bool isFirst, bool isLast);
  static void FillDataSource(UserMissionPathLanes& lanes);
};

// Makes "MissionCollectionPathMetadata" and "MissionCollectionPathStyleMetaData" readable in
// metadata lists (again on later calls, changing nothing).
void RegisterMissionPathAssetTypes();

}  // namespace VNT::Missions::Path
