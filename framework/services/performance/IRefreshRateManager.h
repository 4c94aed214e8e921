#pragma once
// IRefreshRateManager: the one place that decides the frame rate. Whatever moves on screen asks it
// for speed, either for some seconds or continuously; when nothing has asked for a while the
// platform slows frames down to save power. Only the manager (through its platform) writes the
// engine's frame rate.
//
//   manager->SetBoostDuration(0.4f);            // an animation of 0.4 s starts
//   manager->SetContinuousBoostEnabled(true);   // a screen that keeps moving is on top
//
// Requests only raise the remaining boost or set the flag; the manager reads them in its own frame
// step. Main thread only.
namespace Orvex::Performance {

class IRefreshRateManager {
 public:
  virtual ~IRefreshRateManager() = default;

  // Seconds of boost wanted from now; a shorter request never cuts a longer boost short.
  virtual void SetBoostDuration(float duration) = 0;
  // One switch, not a count: the last caller wins.
  virtual void SetContinuousBoostEnabled(bool continuousBoost) = 0;
  // The player's stored choice; false when never stored.
  virtual bool GetHighRefreshRateEnabled() = 0;
  // Stores the choice and applies it.
  virtual void SetHighRefreshRateEnabled(bool isEnabled) = 0;
  // Reads the display's maximum rate again.
  virtual void RefreshMaxRefreshRate() = 0;
};

}  // namespace Orvex::Performance
