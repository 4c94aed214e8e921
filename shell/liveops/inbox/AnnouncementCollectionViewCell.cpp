/*
 * Fills one inbox row from its message and restarts its scrolling text.
 */
#include "shell/liveops/inbox/AnnouncementCollectionViewCell.h"

namespace VNT::LiveOps {

void AnnouncementCollectionViewCell::Configure(AnnouncementViewModelPtr announcement, Orvex::CollectionView::IndexPath indexPath,
                                               bool selected, bool shouldAnimateAppear) {
  // The base is given the message first, because the Bind call below may leave `announcement`
  // empty.
  BaseCollectionViewCell::Configure(announcement, indexPath, shouldAnimateAppear);
  if (auto* bindable = _bindableView.get()) bindable->Bind(std::move(announcement));
  SetStyle(selected);
  if (auto* marquee = _autoScrollText.get()) {
    // Stopped first so that a cell reused for another message starts its scroll afresh.
    marquee->Stop();
    marquee->Play();
  }
}

void AnnouncementCollectionViewCell::SetStyle(bool selected) {
  ApplyStyles(selected ? Orvex::UI::StyleBootstrap::State::Highlighted : Orvex::UI::StyleBootstrap::State::Default);
}

}  // namespace VNT::LiveOps
