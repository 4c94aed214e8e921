#pragma once
// One row of the inbox list.
//   Configure(m, path, selected, animate)   the styled cell's configuration, `_bindableView` bound
//                                           with the message, SetStyle(selected), the marquee
//                                           started again
//   SetStyle(selected)                      style state Highlighted when selected, else Default
// Main thread.
#include <memory>

#include "shell/liveops/inbox/IAnnouncementView.h"
#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/ui/text/UITextViewAutoScrollText.h"

namespace VNT::LiveOps {

class AnnouncementCollectionViewCell : public Orvex::CollectionView::BaseCollectionViewCell<AnnouncementViewModelPtr> {
 public:
  using BaseCollectionViewCell::Configure;
  void Configure(AnnouncementViewModelPtr announcement, Orvex::CollectionView::IndexPath indexPath, bool selected,
                 bool shouldAnimateAppear);
  void SetStyle(bool selected);

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<AnnouncementBindableView> _bindableView;
  Engine::ComponentRef<Orvex::UI::UITextViewAutoScrollText> _autoScrollText;
};

}  // namespace VNT::LiveOps
