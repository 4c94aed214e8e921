#pragma once
// The inbox screen's view: the list of messages, the detail pane and three community buttons.
//
//   DidLoadData(list)   the list takes the messages as its one section and opens row 0, so the
//                       newest message is selected and opened at once
//   DidLoadNoData()     the list's empty state (animated); the pane shows no message
//   DidOpen(m)          every row reloaded without animation (highlight and read marks follow),
//                       then the pane shows m
//   DidFailToOpen()     the pane shows no message
//   DidBuyProduct(m), DidFailToBuyProduct(m)   the pane shows m again
//   DidFailToLoadData() nothing visible
// Main thread.
#include <memory>
#include <vector>

#include "shell/liveops/inbox/AnnouncementCollectionView.h"
#include "shell/liveops/inbox/AnnouncementSelectedView.h"
#include "shell/liveops/inbox/IAnnouncementView.h"
#include "engine/ui/ComponentRef.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/ui/components/UIButton.h"

namespace VNT::LiveOps {

class AnnouncementView : public Orvex::Presentation::BaseViewControllerView, public IAnnouncementView {
 public:
  void DidLoadData(std::vector<AnnouncementViewModelPtr> announcements) override;
  void DidLoadNoData() override;
  void DidFailToLoadData() override {}
  void DidOpen(AnnouncementViewModelPtr announcement) override;
  void DidFailToOpen() override;
  void DidBuyProduct(AnnouncementViewModelPtr announcement) override;
  void DidFailToBuyProduct(AnnouncementViewModelPtr announcement) override;

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UIButton> discordButton;
  Engine::ComponentRef<Orvex::UI::UIButton> redditButton;
  Engine::ComponentRef<Orvex::UI::UIButton> instagramButton;
  Engine::ComponentRef<AnnouncementCollectionView> collectionView;
  Engine::ComponentRef<AnnouncementSelectedView> announcementSelectedView;
};

// Makes AnnouncementView routable as IAnnouncementView (its deep-link definition, the router's
// removal by view type).
void RegisterAnnouncementViewType();

}  // namespace VNT::LiveOps
