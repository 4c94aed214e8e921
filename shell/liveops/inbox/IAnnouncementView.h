#pragma once
// The inbox screen's view as its presenter drives it (AnnouncementPresenter.h), after the two
// operations of IView:
//   DidLoadData(list)              the messages, newest first: the list shows them and opens the first
//   DidOpen(message)               the rows reloaded, the detail pane shows the message
//   DidFailToOpen()                the detail pane cleared
//   DidBuyProduct(message)         the claim went through: the pane shows the message again
//   DidFailToBuyProduct(message)   the claim failed or granted nothing: the pane shows it again
// Main thread.
#include <memory>
#include <vector>

#include "startup/liveops/presentation/AnnouncementBindableView.h"
#include "framework/ui/contracts/IView.h"

namespace VNT::LiveOps {

class IAnnouncementView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(std::vector<AnnouncementViewModelPtr> announcements) = 0;
  virtual void DidOpen(AnnouncementViewModelPtr announcement) = 0;
  virtual void DidFailToOpen() = 0;
  virtual void DidBuyProduct(AnnouncementViewModelPtr announcement) = 0;
  virtual void DidFailToBuyProduct(AnnouncementViewModelPtr announcement) = 0;
};

}  // namespace VNT::LiveOps
