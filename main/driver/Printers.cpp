/*
 * Subscribes the four bus printers in the listed order on construction and calls their stored
 * unsubscribers on destruction.
 */
#include "main/driver/Printers.h"

namespace VNT::Driver {

Printers::Printers(Session& session)
    : _unsubscribe{SubscribeCallPrinter(session), SubscribeRoutePrinter(session), SubscribeMainMenuPrinter(session),
                   SubscribeAlertPrinter(session)} {}

Printers::~Printers() {
  for (const auto& unsubscribe : _unsubscribe) unsubscribe();
}

}  // namespace VNT::Driver
