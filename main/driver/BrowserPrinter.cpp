// The print of the addresses handed to the phone's browser or mail client.
#include <cstddef>
#include <string>

#include "engine/core/ExternalBrowser.h"
#include "main/driver/Printers.h"
#include "main/driver/Session.h"

namespace VNT::Driver {

void PrintOpenedAddresses() {
  // The record only grows during a run; the lines already printed are skipped.
  static std::size_t printed = 0;
  const auto opened = Engine::ExternalBrowser::OpenedURLs();
  if (opened.size() < printed) printed = 0;
  for (; printed < opened.size(); ++printed) Print("opened: " + opened[printed]);
}

}  // namespace VNT::Driver
