/*
 * Does the work of the tile base that needs none of its template parameters: hiding and fading the
 * content group, and publishing the disk-space toast. Both content functions do nothing for a null
 * group, so a tile without one can still load and download.
 */
#include "startup/screens/RemoteContentTileViewController.h"

#include "engine/text/LocalizedString.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::Startup::internal {

namespace Fades = Orvex::UI::CanvasGroupExtensions;

void HideRemoteContent(Engine::CanvasGroup* content) {
  if (content) Fades::DisableCanvasGroup(*content, false);
}

void FadeInRemoteContent(Engine::CanvasGroup* content) {
  if (content) Fades::EnableCanvasGroup(*content, true, Fades::kDefaultDuration, Engine::Ease::InOutSine, 0);
}

void PublishDownloadDiskSpaceToast(Orvex::Core::IMessageBus& messageBus) {
  Orvex::Presentation::DisplayToastMessage message;  // a new GUID as id, priority Low
  // Captures nothing, so it can run after the tile that asked for it is gone.
  message.builder = [](Orvex::Presentation::IToastView& toast) {
    toast.SetText(Engine::LocalizedString("ContentDownload", "DownloadDiskSpace"), {});
  };
  messageBus.Publish(message);
}

}  // namespace VNT::Startup::internal
