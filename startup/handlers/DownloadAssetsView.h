#pragma once
// The progress panel of a remote-content download: hidden when it wakes, shown at the start, the
// bar at progress × 100 (at once, no value-changed callback) and the size text "{0}/{1} MB" (whole
// megabytes as the download manager passes them, general number format) on each report, hidden at
// the end. Every opacity change is immediate. The bar is expected to run from 0 to 100.
#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/assets/IDownloadListener.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/progress/UIProgressBar.h"

namespace VNT::Startup {

class DownloadAssetsView : public Engine::Component, public Orvex::UI::IDownloadListener {
 public:
  void BeginDownload(float maxSizeInMb) override;
  void SetProgress(float progress, float downloadedSizeInMb, float maxSizeInMb) override;
  void FinishDownload() override;

  // Editor data.
  Engine::ComponentRef<Orvex::UI::UIProgressBar> _uiProgressBar;
  Engine::ComponentRef<Orvex::UI::UITextView> _downloadSizeText;
  Engine::ComponentRef<Engine::CanvasGroup> _canvasGroup;

 protected:
  void Awake() override;

 private:
  void SetOpacity(float alpha);
};

}  // namespace VNT::Startup
