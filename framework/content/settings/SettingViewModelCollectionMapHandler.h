/*
 * Joins the settings' get-all action, mapper and collection through the common map handler base,
 * to which this class adds only the choice of key.
 */
#pragma once
// Refills the settings collection at load, keyed by each setting's name (the first of a name
// stays).
#include <memory>
#include <string>

#include "framework/content/core/ViewModelCollectionMapHandler.h"
#include "framework/content/settings/BaseSettingActions.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/content/settings/SettingViewModelMapper.h"

namespace Orvex::Content {

class SettingViewModelCollectionMapHandler
    : public ViewModelCollectionMapHandler<std::string, BaseSetting, SettingViewModel> {
 public:
  using Dependencies = Core::Deps<ISettingViewModelCollection, IBaseSettingGetAllAction, ISettingViewModelMapper>;
  // The source is the get-all action rather than the data source, so settings left out by the
  // segmentation do not reach the collection from here.
  SettingViewModelCollectionMapHandler(std::shared_ptr<ISettingViewModelCollection> collection,
                                       std::shared_ptr<IBaseSettingGetAllAction> getAllAction,
                                       std::shared_ptr<ISettingViewModelMapper> mapper)
      : ViewModelCollectionMapHandler(std::move(collection), std::move(getAllAction), std::move(mapper), &NameOf) {}

 private:
  // Returns a copy, so the key does not depend on the record's lifetime. The name is used
  // unchanged: "MaxFriends" and "maxfriends" are different keys.
  static std::string NameOf(const BaseSetting& setting) { return setting.name; }
};

}  // namespace Orvex::Content
