/*
 * Copies one inbox view model into the text, button, picture and canvas-group components of a row
 * or detail pane. Each Bind is a one-way write made at the moment of the call: a null model leaves
 * the component as it was, and a later change to the model shows only after another Bind. The tag,
 * the call-to-action text and the call-to-action button look their keys up in the model's data
 * through FindAnnouncementData.
 */
#include "startup/liveops/presentation/AnnouncementBindings.h"

#include "engine/core/GameObject.h"
#include "engine/time/TimeSpan.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::LiveOps {

namespace {

// `format` must contain "{0}": without it find returns npos and replace throws std::out_of_range.
// Only the first occurrence is filled in.
std::string WithCount(std::string_view format, std::int64_t count) {
  std::string text(format);
  text.replace(text.find("{0}"), 3, std::to_string(count));
  return text;
}

}  // namespace

std::string AnnouncementAgeText(Engine::DateTime deliveryDate, Engine::DateTime now) {
  // A microsecond is ten 100-nanosecond ticks, hence the factor. The units are then tried from the
  // largest down, so a span of 49 hours gives "2 Days ago", 90 minutes "1 Hours ago" and 30
  // seconds "0 Minutes ago".
  const Engine::TimeSpan span((now.UnixMicroseconds() - deliveryDate.UnixMicroseconds()) * 10);
  if (span.Days() != 0) return WithCount("{0} Days ago", span.Days());
  if (span.Hours() != 0) return WithCount("{0} Hours ago", span.Hours());
  return WithCount("{0} Minutes ago", span.Minutes());
}

void AnnouncementTitleTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                        std::shared_ptr<AnnouncementViewModel> model) {
  if (model) text->SetText(model->title);
}

void AnnouncementSubTitleTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                           std::shared_ptr<AnnouncementViewModel> model) {
  if (model) text->SetText(model->subTitle);
}

void AnnouncementTagTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                      std::shared_ptr<AnnouncementViewModel> model) {
  if (!model) return;
  const auto* tag = FindAnnouncementData(model->data.get(), AnnouncementKeys::kTag);
  text->SetText(tag ? tag->ToString() : std::string("News"));
}

void AnnouncementCTATextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                      std::shared_ptr<AnnouncementViewModel> model) {
  if (!model) return;
  // Without the key the earlier text stays in place; AnnouncementCTAButtonBinding tests the same
  // key and deactivates its object then.
  if (const auto* cta = FindAnnouncementData(model->data.get(), AnnouncementKeys::kCta)) text->SetText(cta->ToString());
}

void AnnouncementDeliveryDateTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                               std::shared_ptr<AnnouncementViewModel> model) {
  // `deliveryDate` is UTC, so it has to be compared with the UTC clock, not local time. The text
  // does not age by itself between two binds.
  if (!model || !model->deliveryDate) return;
  text->SetText(AnnouncementAgeText(*model->deliveryDate, Engine::DeviceClock::UtcNow()));
}

void AnnouncementCTAButtonBinding::Bind(std::shared_ptr<Engine::Button> button,
                                        std::shared_ptr<AnnouncementViewModel> model) {
  if (!model) return;
  if (auto* object = button->GetGameObject())
    object->SetActive(FindAnnouncementData(model->data.get(), AnnouncementKeys::kCta) != nullptr);
}

void AnnouncementProductLocalizedTextBinding::Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text,
                                                   std::shared_ptr<AnnouncementViewModel> model) {
  if (model) text->SetStringReference(model->isRead ? _claimedLocalizedString : _claimLocalizedString);
}

void AnnouncementRemoteSpriteBinding::Bind(std::shared_ptr<Orvex::Services::RemoteImageView> image,
                                           std::shared_ptr<AnnouncementViewModel> model) {
  if (!model) return;
  // The callback holds the view weakly, so a pending load does not keep a closed view alive. The
  // aspect ratio is applied there because the picture is not yet known when Bind returns.
  std::weak_ptr<Orvex::Services::RemoteImageView> shown = image;
  image->Bind(model->imageUrl, nullptr, [shown] {
    if (auto view = shown.lock()) Orvex::Services::ApplySpriteAspectRatio(*view);
  }).Forget();
}

void AnnouncementIsReadCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group,
                                                std::shared_ptr<AnnouncementViewModel> model) {
  if (!model) return;
  // Both states are written, so a component that showed a read message is enabled again when it is
  // bound to an unread one.
  if (model->isRead) {
    Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(*group, false);
  } else {
    Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(*group, false);
  }
}

}  // namespace VNT::LiveOps
