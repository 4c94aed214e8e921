#pragma once
// The views that bind the mission view models.
//
//   MissionBindableView            an entity slot's mission view (bound from a mission reference or
//                                  id, looked up in the mission view-model collection); after the
//                                  base binding of a mission it binds its optional rewards view with
//                                  the mission's entities
//   UserMissionBindableView        after the base binding of a present user mission, its optional
//                                  mission view with the content
//   MissionCollectionBindableView  the base binding only
// Main thread.
#include <memory>

#include "framework/content/presentation/entities/BaseEntityReferenceBindableView.h"
#include "framework/content/presentation/entities/EntityReferenceBindableViews.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "game/missions/presentation/MissionViewModelCollections.h"

namespace VNT::Missions {

class MissionBindableView : public Orvex::Content::BaseEntityReferenceBindableView<MissionViewModel, IMissionViewModelCollection> {
 public:
  using BaseEntityReferenceBindableView::Bind;
  std::shared_ptr<Orvex::Content::EntityReferencesBindableView> _entityReferencesBindableView;  // optional

  void Bind(std::shared_ptr<MissionViewModel> viewModel) override;
};

class UserMissionBindableView : public Orvex::Presentation::BaseBindableView<UserMissionViewModel> {
 public:
  using BaseBindableView::Bind;
  std::shared_ptr<MissionBindableView> _missionBindableView;  // optional

  void Bind(std::shared_ptr<UserMissionViewModel> viewModel) override;
};

class MissionCollectionBindableView : public Orvex::Presentation::BaseBindableView<MissionCollectionViewModel> {};

}  // namespace VNT::Missions
