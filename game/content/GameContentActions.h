#pragma once
// The actions of the game's content.
//
//   IBaseEventGetAllAction              the events (the data source's list)
//   IBaseEventScheduleGetAllAction      the event windows (the data source's list)
//   IBaseEventWithScheduleGetAllAction  both, the two requests started together; a member of the
//                                       content preload group, where it fills both cache entries
//   IBasePlayerTrainingGetAllAction     the trainings the segmentation leaves the player
//                                       ("playertrainings"; none listed keeps all), a new array
//   IBaseQuickSellPriceGetAllAction     the quick-sell rows as a new array
//   IBaseQuickSellPriceGetAction        the row GetByTypeRarityAndRating picks, or none
//   IBaseTierGetAllAction               the tiers as a new array
//
// Tier-point stacks have no action here: season progression reads their data source itself.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "framework/actions/ScriptableAction.h"
#include "framework/content/segmentation/BaseSegmentedGetAllAction.h"
#include "game/content/GameContentDataSources.h"

namespace Orvex::Content {

struct BaseEventWithSchedules {
  BaseEventList events;
  BaseEventScheduleList schedules;
};

struct BaseQuickSellPriceQuery {
  VNTEntityType entityType = VNTEntityType::Unknown;
  Rarity rarity = Rarity::Unknown;
  std::int32_t rating = 0;
};

class BaseQuickSellPriceCollection {
 public:
  // The best-rated row of `entityType` and `rarity` whose `rating` the given rating reaches; among
  // rows of one rating the earliest in the list. None when no row qualifies. Null rows are passed over.
  static BaseQuickSellPricePtr GetByTypeRarityAndRating(const std::vector<BaseQuickSellPricePtr>& prices,
                                                        VNTEntityType entityType, Rarity rarity, std::int32_t rating);
};

class IBaseEventGetAllAction : public virtual Actions::IScriptableActionOutput<BaseEventList> {};
class IBaseEventScheduleGetAllAction : public virtual Actions::IScriptableActionOutput<BaseEventScheduleList> {};
class IBaseEventWithScheduleGetAllAction : public virtual Actions::IScriptableActionOutput<BaseEventWithSchedules> {};
class IBasePlayerTrainingGetAllAction : public virtual Actions::IScriptableActionOutput<BasePlayerTrainingList> {};
class IBaseQuickSellPriceGetAllAction : public virtual Actions::IScriptableActionOutput<BaseQuickSellPriceList> {};
class IBaseQuickSellPriceGetAction
    : public virtual Actions::IScriptableActionInputOutput<BaseQuickSellPriceQuery, BaseQuickSellPricePtr> {};
class IBaseTierGetAllAction : public virtual Actions::IScriptableActionOutput<BaseTierList> {};

namespace internal {
// A get-all action handing out its data source's list, as cached (`copy` false) or as a new array.
template <class TRecord, class TInterface, class TDataSource, bool copy>
class GameContentGetAllAction : public Actions::ScriptableActionOutput<ContentList<TRecord>>, public TInterface {
 public:
  using Dependencies = Core::Deps<TDataSource>;
  explicit GameContentGetAllAction(std::shared_ptr<TDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<ContentList<TRecord>> GenerateOutputAsync() override {
    if constexpr (copy) return Copy(_dataSource);
    else return _dataSource->GetAllAsync();
  }

 private:
  static Engine::Task<ContentList<TRecord>> Copy(std::shared_ptr<TDataSource> dataSource) {
    ContentList<TRecord> list = co_await dataSource->GetAllAsync();
    if (!list) co_return nullptr;
    co_return std::make_shared<std::vector<std::shared_ptr<TRecord>>>(*list);
  }

  std::shared_ptr<TDataSource> _dataSource;
};
}  // namespace internal

class BaseEventGetAllAction final
    : public internal::GameContentGetAllAction<BaseEvent, IBaseEventGetAllAction, IBaseEventDataSource, false> {
 public:
  using GameContentGetAllAction::GameContentGetAllAction;
};
class BaseEventScheduleGetAllAction final
    : public internal::GameContentGetAllAction<BaseEventSchedule, IBaseEventScheduleGetAllAction,
                                               IBaseEventScheduleDataSource, false> {
 public:
  using GameContentGetAllAction::GameContentGetAllAction;
};
class BaseQuickSellPriceGetAllAction final
    : public internal::GameContentGetAllAction<BaseQuickSellPrice, IBaseQuickSellPriceGetAllAction,
                                               IBaseQuickSellPriceDataSource, true> {
 public:
  using GameContentGetAllAction::GameContentGetAllAction;
};
class BaseTierGetAllAction final
    : public internal::GameContentGetAllAction<BaseTier, IBaseTierGetAllAction, IBaseTierDataSource, true> {
 public:
  using GameContentGetAllAction::GameContentGetAllAction;
};

class BaseEventWithScheduleGetAllAction final : public Actions::ScriptableActionOutput<BaseEventWithSchedules>,
                                                public IBaseEventWithScheduleGetAllAction {
 public:
  using Dependencies = Core::Deps<IBaseEventGetAllAction, IBaseEventScheduleGetAllAction>;
  BaseEventWithScheduleGetAllAction(std::shared_ptr<IBaseEventGetAllAction> events,
                                    std::shared_ptr<IBaseEventScheduleGetAllAction> schedules)
      : _events(std::move(events)), _schedules(std::move(schedules)) {}

 protected:
  Engine::Task<BaseEventWithSchedules> GenerateOutputAsync() override;

 private:
  std::shared_ptr<IBaseEventGetAllAction> _events;
  std::shared_ptr<IBaseEventScheduleGetAllAction> _schedules;
};

class BasePlayerTrainingGetAllAction final
    : public BaseSegmentedGetAllAction<BasePlayerTrainingList, std::shared_ptr<BasePlayerTraining>>,
      public IBasePlayerTrainingGetAllAction {
 public:
  using Dependencies = Core::Deps<ISegmentationResultGetAction, IBasePlayerTrainingDataSource>;
  BasePlayerTrainingGetAllAction(std::shared_ptr<ISegmentationResultGetAction> segmentation,
                                 std::shared_ptr<IBasePlayerTrainingDataSource> dataSource)
      : BaseSegmentedGetAllAction(std::move(segmentation)), _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<BasePlayerTrainingList> GenerateOutputAsync() override;

 private:
  static Engine::Task<BasePlayerTrainingList> LoadSegmented(std::shared_ptr<ISegmentationResultGetAction> segmentation,
                                                            std::shared_ptr<IBasePlayerTrainingDataSource> dataSource);
  std::shared_ptr<IBasePlayerTrainingDataSource> _dataSource;
};

class BaseQuickSellPriceGetAction final
    : public Actions::ScriptableActionInputOutput<BaseQuickSellPriceQuery, BaseQuickSellPricePtr>,
      public IBaseQuickSellPriceGetAction {
 public:
  using Dependencies = Core::Deps<IBaseQuickSellPriceDataSource>;
  explicit BaseQuickSellPriceGetAction(std::shared_ptr<IBaseQuickSellPriceDataSource> dataSource)
      : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<BaseQuickSellPricePtr> GenerateOutputAsync(BaseQuickSellPriceQuery query) override;

 private:
  std::shared_ptr<IBaseQuickSellPriceDataSource> _dataSource;
};

}  // namespace Orvex::Content
