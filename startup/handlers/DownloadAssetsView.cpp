/*
 * Drives a progress panel through the three listener calls, showing and hiding it by alpha alone,
 * so the object itself stays active.
 */
#include "startup/handlers/DownloadAssetsView.h"

#include "engine/text/TextFormat.h"

namespace VNT::Startup {

void DownloadAssetsView::Awake() { SetOpacity(0); }

// The size is ignored here because each SetProgress call brings it again.
void DownloadAssetsView::BeginDownload(float) { SetOpacity(1); }

void DownloadAssetsView::SetProgress(float progress, float downloadedSizeInMb, float maxSizeInMb) {
  // A progress of 0.25 sets the bar to 25.
  if (auto* bar = _uiProgressBar.get()) bar->SetValue(progress * 100, false, false);
  if (auto* text = _downloadSizeText.get())
    text->SetText(Engine::Format("{0}/{1} MB", {Engine::FormatArg(downloadedSizeInMb), Engine::FormatArg(maxSizeInMb)},
                                 Engine::Culture::Current()));
}

void DownloadAssetsView::FinishDownload() { SetOpacity(0); }

void DownloadAssetsView::SetOpacity(float alpha) {
  if (auto* group = _canvasGroup.get()) group->SetAlpha(alpha);
}

}  // namespace VNT::Startup
