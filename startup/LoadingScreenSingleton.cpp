/*
 * Shows and hides a cover by its alpha alone and moves it between two sorting layers; an unset
 * canvas or group is skipped.
 */
#include "startup/LoadingScreenSingleton.h"

namespace VNT::Startup {

void LoadingScreenSingleton::Show(Layer layer) {
  // Sorting is changed before the alpha, so the cover is already in its place when it turns
  // opaque.
  if (layer == Layer::Foreground) SendToFront();
  else if (layer == Layer::Background) SendToBack();
  if (_canvasGroup) _canvasGroup->SetAlpha(1.0f);
}

void LoadingScreenSingleton::SendToFront() {
  if (!_canvas) return;
  _canvas->SetOverrideSorting(true);
  _canvas->SetSortingLayerID(_foregroundLayer);
  _canvas->SetSortingOrder(100);
}

void LoadingScreenSingleton::SendToBack() {
  if (!_canvas) return;
  _canvas->SetOverrideSorting(false);
  _canvas->SetSortingLayerID(_backgroundLayer);
  _canvas->SetSortingOrder(1);
}

void LoadingScreenSingleton::Hide() {
  if (_canvasGroup) _canvasGroup->SetAlpha(0.0f);
}

}  // namespace VNT::Startup
