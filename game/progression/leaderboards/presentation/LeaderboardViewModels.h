#pragma once
// What the leaderboard screens bind: the designers' leaderboard definitions (keyed by leaderboard
// id), one row's view model and the mapper that makes rows of server entries.
//
// Row mapping: id, rank and score from the entry's score line; isOwnLeaderboardEntry when the
// entry's user is the current user; the tier definition whose [minPoints, maxPoints) holds the
// franchise's tier points (none outside every range); franchise and user through their mappers; the
// definition of the leaderboard id. MapMany keeps the order and, like the entry source, leaves out
// (logged) an entry without its score line, which has nothing to show. Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/text/LocalizedString.h"
#include "engine/ui/Sprite.h"
#include "framework/content/core/ContentDefinitionCollection.h"
#include "framework/content/presentation/core/GettableDefinitionCollection.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/presentation/binding/IBindable.h"
#include "game/content/presentation/Tiers.h"
#include "game/progression/leaderboards/data/LeaderboardModels.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "startup/account/presentation/AccountViewModelMappers.h"
#include "startup/account/presentation/AccountViewModels.h"
#include "startup/account/presentation/UserViewModel.h"

namespace VNT::Leaderboards {

class LeaderboardDefinition : public Orvex::Core::BaseConfigAsset, public Orvex::Presentation::IBindable {
 public:
  std::int64_t id = 0;
  Engine::LocalizedString nameLocalizedString;
  std::shared_ptr<Engine::Sprite> scoreIcon;

  void Deserialize(const Engine::AssetReader& fields) override;
};
using LeaderboardDefinitionPtr = std::shared_ptr<LeaderboardDefinition>;

class ILeaderboardDefinitionCollection : public virtual Orvex::Content::IContentCollectionGettable<LeaderboardDefinition> {};
inline std::int64_t LeaderboardDefinitionId(const LeaderboardDefinition& definition) { return definition.id; }
class LeaderboardDefinitionCollection
    : public Orvex::Content::GettableDefinitionCollection<LeaderboardDefinition, ILeaderboardDefinitionCollection, &LeaderboardDefinitionId> {
 public:
  using Interfaces = Orvex::Core::Deps<ILeaderboardDefinitionCollection>;
};

struct LeaderboardEntryViewModel : Orvex::Presentation::IBindable {
  std::int64_t id = 0;
  std::int32_t rank = 0;
  double score = 0;
  bool isOwnLeaderboardEntry = false;
  Orvex::Content::TierDefinitionPtr tierDefinition;
  LeaderboardDefinitionPtr leaderboardDefinition;
  std::shared_ptr<Account::FranchiseViewModel> franchise;
  std::shared_ptr<Account::UserViewModel> user;
};
using LeaderboardEntryViewModelPtr = std::shared_ptr<LeaderboardEntryViewModel>;
using LeaderboardEntryViewModelList = std::vector<LeaderboardEntryViewModelPtr>;

class ILeaderboardEntryViewModelMapper {
 public:
  virtual ~ILeaderboardEntryViewModelMapper() = default;
  // None for no entry or an entry without its score line.
  virtual LeaderboardEntryViewModelPtr MapSingle(const LeaderboardEntryPtr& leaderboardEntry, std::int64_t id) = 0;
  virtual LeaderboardEntryViewModelList MapMany(const LeaderboardEntryList& leaderboardEntries, std::int64_t id) = 0;
};

class LeaderboardEntryViewModelMapper final : public ILeaderboardEntryViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Content::ITierCollection, ILeaderboardDefinitionCollection, Account::IUser,
                                         Account::IFranchiseViewModelMapper, Account::IUserViewModelMapper>;
  LeaderboardEntryViewModelMapper(std::shared_ptr<Orvex::Content::ITierCollection> tiers,
                                  std::shared_ptr<ILeaderboardDefinitionCollection> definitions, std::shared_ptr<Account::IUser> user,
                                  std::shared_ptr<Account::IFranchiseViewModelMapper> franchiseMapper,
                                  std::shared_ptr<Account::IUserViewModelMapper> userMapper)
      : _tiers(std::move(tiers)),
        _definitions(std::move(definitions)),
        _user(std::move(user)),
        _franchiseMapper(std::move(franchiseMapper)),
        _userMapper(std::move(userMapper)) {}

  LeaderboardEntryViewModelPtr MapSingle(const LeaderboardEntryPtr& leaderboardEntry, std::int64_t id) override;
  LeaderboardEntryViewModelList MapMany(const LeaderboardEntryList& leaderboardEntries, std::int64_t id) override;

 private:
  std::shared_ptr<Orvex::Content::ITierCollection> _tiers;
  std::shared_ptr<ILeaderboardDefinitionCollection> _definitions;
  std::shared_ptr<Account::IUser> _user;
  std::shared_ptr<Account::IFranchiseViewModelMapper> _franchiseMapper;
  std::shared_ptr<Account::IUserViewModelMapper> _userMapper;
};

}  // namespace VNT::Leaderboards
