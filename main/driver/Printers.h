#pragma once
// What vnt prints of a run besides its own steps: each server call, route, main-menu phase, alert,
// load step and scene change with its time. Each printer lives in a file of its own.
#include <functional>
#include <vector>

namespace VNT::Driver {

struct Session;

// The bus printers, subscribed to the default bus from construction to destruction, in the order
// below.
class Printers {
 public:
  explicit Printers(Session& session);
  ~Printers();
  Printers(const Printers&) = delete;
  Printers& operator=(const Printers&) = delete;

 private:
  std::vector<std::function<void()>> _unsubscribe;
};

// Each subscribes its printer to the default bus and hands back what unsubscribes it.
using Unsubscribe = std::function<void()>;
Unsubscribe SubscribeCallPrinter(Session& session);
Unsubscribe SubscribeRoutePrinter(Session& session);
Unsubscribe SubscribeMainMenuPrinter(Session& session);
Unsubscribe SubscribeAlertPrinter(Session& session);

// Each scene change with the time since the one before (for the rest of the process).
void PrintSceneChanges(Session& session);

// Prints each load step with its time; a load that ends without a way on ends the run. Once the load
// screen's presenter exists (each frame until then).
void HookLoadScreen(Session& session);

// A played session's sign-in: once the sign-in choice, after a choice was made, is back to choosing
// with the sign-in's error reported, the run ends with "the sign-in failed: <reason>" (RoutePrinter.cpp).
// Each frame.
void WatchSignIn(Session& session);

// One line "opened: <address>" per address handed to the phone's browser or mail client since the
// last call. Each frame.
void PrintOpenedAddresses();

// The remote configuration's "Shop" sections and the server clock's offset, once the main menu started.
void PrintMainMenuState();

}  // namespace VNT::Driver
