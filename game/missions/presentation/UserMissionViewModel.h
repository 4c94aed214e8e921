#pragma once
// The three mission view models every mission and challenge screen binds, and the two serialized
// identifiers designer assets point at missions and collections with.
//
//   MissionCollectionViewModel  a collection: id, name, type (a VNTMissionCollectionType number),
//                               tags, its designer definition (or the fallback, or none)
//   MissionViewModel            a mission: its collection's view model (none when that collection
//                               is not in the collection view-model collection), group, threshold,
//                               tracker key, rewards (an empty list, never none), tags, definition
//   UserMissionViewModel        the player's mission: window, claim time, content, progress and the
//                               user missions that lock it
//
// Equality: collection and mission view models compare and hash by `id` alone, like their records;
// user mission view models by value over their members, the content by mission id and the lock
// list by identity (a copy shares its source's list and equals it; an equal list built apart does
// not). Nothing equals a missing view model.
//
// Derived states of a user mission, read afresh each time: completed when progress reaches the
// content's threshold, claimable when completed and not claimed, claimed when claimedTimestamp is
// set. A user mission without content (its mission is not in the content) is neither completed nor
// claimable.
//
// The window (IsActiveAndAvailable, Unix seconds of the server clock): no start and no end: always;
// a start and no end: after the start; otherwise strictly between start and end.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/content/core/BaseSerializableIdentifier.h"
#include "framework/content/core/ITaggable.h"
#include "framework/content/presentation/entities/EntityViewModels.h"
#include "framework/presentation/binding/IBindable.h"

namespace VNT::Missions {

class MissionDefinition;
class MissionCollectionDefinition;
class IMissionViewModelCollection;
class IMissionCollectionViewModelCollection;

struct MissionCollectionViewModel : Orvex::Presentation::IBindable, Orvex::Content::ITaggable {
  std::int64_t id = 0;
  std::string name{};
  std::int32_t collectionGroupId = 0;
  Orvex::Content::TagList tags{};
  std::shared_ptr<MissionCollectionDefinition> definition;

  const Orvex::Content::TagList& Tags() const override { return tags; }
  bool operator==(const MissionCollectionViewModel& other) const noexcept { return id == other.id; }
};
using MissionCollectionViewModelPtr = std::shared_ptr<MissionCollectionViewModel>;

struct MissionViewModel : Orvex::Presentation::IBindable, Orvex::Content::ITaggable {
  std::int64_t id = 0;
  MissionCollectionViewModelPtr collection;
  std::int64_t groupMissionId = 0;  // only a value above 0 names a group mission
  bool isGroup = false;
  std::int32_t threshold = 0;
  bool isRepeatable = false;
  std::string progressKey{};
  Orvex::Content::EntityReferenceViewModelList entities = std::make_shared<std::vector<Orvex::Content::EntityReferenceViewModelPtr>>();
  Orvex::Content::TagList tags{};
  std::shared_ptr<MissionDefinition> definition;

  const Orvex::Content::TagList& Tags() const override { return tags; }
  bool operator==(const MissionViewModel& other) const noexcept { return id == other.id; }
};
using MissionViewModelPtr = std::shared_ptr<MissionViewModel>;

struct UserMissionViewModel;
using UserMissionViewModelPtr = std::shared_ptr<UserMissionViewModel>;
using UserMissionViewModelLocks = std::shared_ptr<std::vector<UserMissionViewModelPtr>>;

struct UserMissionViewModel : Orvex::Presentation::IBindable {
  std::int64_t id = 0;  // 0: a placeholder of a mission the player does not own
  std::int64_t baseId = 0;
  std::int64_t startTimestamp = 0;
  std::int64_t endTimestamp = 0;
  std::int64_t claimedTimestamp = 0;
  MissionViewModelPtr content;
  std::int64_t progress = 0;
  UserMissionViewModelLocks lockedByMissions = std::make_shared<std::vector<UserMissionViewModelPtr>>();

  bool isCompleted() const noexcept { return content && progress >= content->threshold; }
  bool isClaimable() const noexcept { return isCompleted() && claimedTimestamp == 0; }
  bool isClaimed() const noexcept { return claimedTimestamp != 0; }

  bool IsActiveAndAvailable(std::int64_t now) const noexcept;

  // A placeholder for a mission the player does not own: id 0, no window, no progress, no locks.
  static UserMissionViewModelPtr CreateEmpty(std::int64_t baseId, MissionViewModelPtr content);

  bool operator==(const UserMissionViewModel& other) const noexcept;
};

// Both compare missing view models too: equal only when both are missing.
bool Equal(const MissionViewModelPtr& a, const MissionViewModelPtr& b) noexcept;
bool Equal(const MissionCollectionViewModelPtr& a, const MissionCollectionViewModelPtr& b) noexcept;
bool Equal(const UserMissionViewModelPtr& a, const UserMissionViewModelPtr& b) noexcept;

// A mission or collection named by content id in a designer asset; GetData() looks it up in the
// registered view-model collection (none when anything on the way fails).
class MissionIdentifier
    : public Orvex::Content::BaseSerializableIdentifier<std::int64_t, MissionViewModel, IMissionViewModelCollection> {};
class MissionCollectionIdentifier
    : public Orvex::Content::BaseSerializableIdentifier<std::int64_t, MissionCollectionViewModel, IMissionCollectionViewModelCollection> {};

}  // namespace VNT::Missions

template <>
struct std::hash<VNT::Missions::MissionCollectionViewModel> {
  size_t operator()(const VNT::Missions::MissionCollectionViewModel& m) const noexcept { return std::hash<std::int64_t>()(m.id); }
};
template <>
struct std::hash<VNT::Missions::MissionViewModel> {
  size_t operator()(const VNT::Missions::MissionViewModel& m) const noexcept { return std::hash<std::int64_t>()(m.id); }
};
template <>
struct std::hash<VNT::Missions::UserMissionViewModel> {
  size_t operator()(const VNT::Missions::UserMissionViewModel& m) const noexcept;
};
