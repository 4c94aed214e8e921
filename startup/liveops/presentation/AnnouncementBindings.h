#pragma once
// The binding assets that write an inbox message into the rows and the detail pane of the inbox.
//
// Data keys are read as written, then lower-cased ("tag", "cta"). The age text, for a message with
// a delivery date (without one the text stays as it is), by the span from the delivery to the
// device's UTC now: its whole days when that part is not 0 ("{0} Days ago"), else its hours when
// not 0 ("{0} Hours ago"), else its whole minutes ("{0} Minutes ago"); fixed texts, not localized.
// The remote pictures go through RemoteImageView, whose client loads https addresses only (plain
// http on loopback alone). Main thread only.
#include <memory>
#include <string>

#include "startup/liveops/presentation/AnnouncementViewModel.h"
#include "engine/text/LocalizedString.h"
#include "framework/presentation/binding/wrappers/ButtonBinding.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBinding.h"
#include "framework/presentation/binding/wrappers/LocalizedTextBinding.h"
#include "framework/presentation/binding/wrappers/TextBinding.h"
#include "framework/services/memory/presentation/RemoteSpriteBinding.h"

namespace VNT::LiveOps {

// The age text of a message delivered at `deliveryDate` as seen at `now`.
std::string AnnouncementAgeText(Engine::DateTime deliveryDate, Engine::DateTime now);

class AnnouncementTitleTextBinding final : public Orvex::Presentation::TextBinding<AnnouncementViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<AnnouncementViewModel> model) override;
};

class AnnouncementSubTitleTextBinding final : public Orvex::Presentation::TextBinding<AnnouncementViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<AnnouncementViewModel> model) override;
};

// The data's "tag"; "News" without the key or without data.
class AnnouncementTagTextBinding final : public Orvex::Presentation::TextBinding<AnnouncementViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<AnnouncementViewModel> model) override;
};

// The data's "cta"; nothing is written without the key.
class AnnouncementCTATextBinding final : public Orvex::Presentation::TextBinding<AnnouncementViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<AnnouncementViewModel> model) override;
};

class AnnouncementDeliveryDateTextBinding final : public Orvex::Presentation::TextBinding<AnnouncementViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<AnnouncementViewModel> model) override;
};

// The button's object is active exactly when the data holds "cta".
class AnnouncementCTAButtonBinding final : public Orvex::Presentation::ButtonBinding<AnnouncementViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::Button> button, std::shared_ptr<AnnouncementViewModel> model) override;
};

// `_claimedLocalizedString` for a read message, `_claimLocalizedString` for an unread one.
class AnnouncementProductLocalizedTextBinding final
    : public Orvex::Presentation::LocalizedTextBinding<AnnouncementViewModel> {
 public:
  Engine::LocalizedString _claimedLocalizedString;
  Engine::LocalizedString _claimLocalizedString;

  void Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text, std::shared_ptr<AnnouncementViewModel> model) override;
};

// Loads `imageUrl` without placeholder; once shown, the picture's aspect ratio goes to the fitter.
class AnnouncementRemoteSpriteBinding final : public Orvex::Services::RemoteSpriteBinding<AnnouncementViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::Services::RemoteImageView> image, std::shared_ptr<AnnouncementViewModel> model) override;
};

// Enabled while unread, disabled once read, at once.
class AnnouncementIsReadCanvasGroupBinding final : public Orvex::Presentation::CanvasGroupBinding<AnnouncementViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<AnnouncementViewModel> model) override;
};

}  // namespace VNT::LiveOps
