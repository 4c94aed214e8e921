#pragma once
// Gives a screen's scene object back to the assets-by-key facility (the instance that created it,
// when it made one) and destroys the object at the end of the frame. Screens use it to dispose of
// themselves (HandleDestroy). Main thread.
namespace Orvex::Presentation {

class UIViewController;

void ReleaseScreenObject(UIViewController& screen);

}  // namespace Orvex::Presentation
