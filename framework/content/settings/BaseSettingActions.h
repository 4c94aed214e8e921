#pragma once
// The settings' actions.
//
//   IBaseSettingGetAllAction   the player's settings: the cached list filtered by the segmentation
//                              current at the call (content key "settings")
//   IBaseSettingGetAction      by name: the first setting of that list whose name equals the input
//                              exactly (ordinal, case-sensitive), or none; no request of its own
//
// BaseSettingCollection::GetByKey (BaseSettingCollection.h) is the other lookup by name; it ignores
// case. Both case rules are kept as they are.
#include <memory>
#include <string>

#include "framework/actions/ScriptableAction.h"
#include "framework/content/segmentation/BaseSegmentedGetAllAction.h"
#include "framework/content/settings/BaseSettingDataSource.h"

namespace Orvex::Content {

class IBaseSettingGetAllAction : public virtual Actions::IScriptableActionOutput<BaseSettingList> {};

class BaseSettingGetAllAction : public BaseSegmentedGetAllAction<BaseSettingList, BaseSettingPtr>,
                                public IBaseSettingGetAllAction {
 public:
  using Dependencies = Core::Deps<ISegmentationResultGetAction, IBaseSettingDataSource>;
  BaseSettingGetAllAction(std::shared_ptr<ISegmentationResultGetAction> segmentationResultGetAction,
                          std::shared_ptr<IBaseSettingDataSource> dataSource)
      : BaseSegmentedGetAllAction(std::move(segmentationResultGetAction)), _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<BaseSettingList> GenerateOutputAsync() override;

 private:
  static Engine::Task<BaseSettingList> LoadSegmented(std::shared_ptr<ISegmentationResultGetAction> segmentation,
                                                     std::shared_ptr<IBaseSettingDataSource> dataSource);

  std::shared_ptr<IBaseSettingDataSource> _dataSource;
};

class IBaseSettingGetAction : public virtual Actions::IScriptableActionInputOutput<std::string, BaseSettingPtr> {};

class BaseSettingGetAction : public Actions::ScriptableActionInputOutput<std::string, BaseSettingPtr>,
                             public IBaseSettingGetAction {
 public:
  using Dependencies = Core::Deps<IBaseSettingGetAllAction>;
  explicit BaseSettingGetAction(std::shared_ptr<IBaseSettingGetAllAction> getAllAction)
      : _getAllAction(std::move(getAllAction)) {}

 protected:
  Engine::Task<BaseSettingPtr> GenerateOutputAsync(std::string name) override;

 private:
  std::shared_ptr<IBaseSettingGetAllAction> _getAllAction;
};

}  // namespace Orvex::Content
