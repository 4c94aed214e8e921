#pragma once
// The overlays of the post-season-reset sequence.
//
//   PostSeasonResetOverlayDefinition        the gate, in an enclosing queue: due (it runs the nested
//       queue "season_reset", animated, and awaits its stacking) once the server time has reached the
//       remote reset time and a waiting user reward is one of the rewards tagged "Season:Reset"; it
//       always answers false itself, so it never queues a screen of its own and decides afresh at
//       every run. The remote text is a decimal count of Unix seconds; no variable (or no value)
//       counts as 0. Left open by design and settled here: a text that is no decimal integer (an
//       empty one included) is not due, and a warning is logged.
//   PostSeasonResetIntroOverlayDefinition,
//   PostSeasonResetInfoOverlayDefinition,
//   PostSeasonResetTierOverlayDefinition    the sequence's screens: due whenever their queue runs
//       (their restrictions are checked before).
// The screens they open are their deep links' (editor data). Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/content/rewards/RewardDataSources.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/navigation/OverlayDefinition.h"
#include "startup/liveops/RemoteConfigStringVariable.h"

namespace VNT::SeasonReset {

class PostSeasonResetOverlayDefinition : public Orvex::Presentation::OverlayDefinition {
 public:
  static constexpr const char* kQueue = "season_reset";
  static constexpr const char* kSeasonResetTag = "Season:Reset";

  // ---- Editor data -----------------------------------------------------------------------------
  std::shared_ptr<LiveOps::RemoteConfigStringVariable> _seasonResetTimeStampRemoteConfig;

  void Constructor(std::shared_ptr<Orvex::Content::IUserRewardDataSource> userRewardDataSource,
                   std::shared_ptr<Orvex::Presentation::IRouter> router,
                   std::shared_ptr<Orvex::Content::IRewardViewModelCollection> rewardViewModelCollection);
  Engine::Task<bool> ShouldShow() override;
  Engine::Task<bool> HasUnClaimedSeasonResetRewards();
  // "seasonResetTimeStampRemoteConfig": the name of a RemoteConfigStringVariable asset; absent: none.
  void Deserialize(const Engine::AssetReader& fields) override;

  // The reset time of a remote text: none (no value) is 0; a text that is no decimal 64-bit integer
  // gives none.
  static std::optional<std::int64_t> ReadResetTime(const std::string* text);

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

  std::shared_ptr<Orvex::Content::IUserRewardDataSource> _userRewardDataSource;
  std::shared_ptr<Orvex::Content::IRewardViewModelCollection> _rewardViewModelCollection;
  std::shared_ptr<Orvex::Presentation::IRouter> _router;

 private:
  Engine::Task<bool> Gate(std::int64_t resetTime);
};

class PostSeasonResetIntroOverlayDefinition : public Orvex::Presentation::OverlayDefinition {
 public:
  Engine::Task<bool> ShouldShow() override { return Engine::Task<bool>::FromResult(true); }
  void Deserialize(const Engine::AssetReader& fields) override;
};

class PostSeasonResetInfoOverlayDefinition : public Orvex::Presentation::OverlayDefinition {
 public:
  Engine::Task<bool> ShouldShow() override { return Engine::Task<bool>::FromResult(true); }
  void Deserialize(const Engine::AssetReader& fields) override;
};

class PostSeasonResetTierOverlayDefinition : public Orvex::Presentation::OverlayDefinition {
 public:
  Engine::Task<bool> ShouldShow() override { return Engine::Task<bool>::FromResult(true); }
  void Deserialize(const Engine::AssetReader& fields) override;
};

// Makes the four definitions loadable by their type names.
void RegisterPostSeasonResetOverlayAssetTypes();

}  // namespace VNT::SeasonReset
