#pragma once
// The user preload group's first handler: fills the tier session (ITier) with every tier, mapped
// with the current franchise's tier points and highest tier points, the current tier being the one
// holding the points. The tiers are the content group's (cached) read. Without a current franchise
// the points count as 0. Main thread.
#include <memory>

#include "engine/async/Task.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/core/container/ServiceInstance.h"

namespace Orvex::Content {
class IBaseTierGetAllAction;
class ITier;
class ITierViewModelMapper;
}  // namespace Orvex::Content
namespace VNT::Account {
class IFranchise;
}

namespace VNT::Progression {

class TierMapAction final : public Orvex::Actions::IScriptableActionHandler<void> {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Content::IBaseTierGetAllAction, Orvex::Content::ITierViewModelMapper,
                                         Orvex::Content::ITier, Account::IFranchise>;
  TierMapAction(std::shared_ptr<Orvex::Content::IBaseTierGetAllAction> tiers,
                std::shared_ptr<Orvex::Content::ITierViewModelMapper> mapper, std::shared_ptr<Orvex::Content::ITier> tier,
                std::shared_ptr<Account::IFranchise> franchise)
      : _tiers(std::move(tiers)), _mapper(std::move(mapper)), _tier(std::move(tier)), _franchise(std::move(franchise)) {}
  Engine::Task<void> HandleAsync() override;

 private:
  std::shared_ptr<Orvex::Content::IBaseTierGetAllAction> _tiers;
  std::shared_ptr<Orvex::Content::ITierViewModelMapper> _mapper;
  std::shared_ptr<Orvex::Content::ITier> _tier;
  std::shared_ptr<Account::IFranchise> _franchise;
};

}  // namespace VNT::Progression
