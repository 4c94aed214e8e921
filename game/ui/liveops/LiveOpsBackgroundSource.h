#pragma once
// Where a marketing popup's background may come from. The address is the marketing template's
// "BackgroundImage" text, so it is outside data and is held to one rule:
//   - "https://…" (and "http://…" on loopback, the client's one exception) goes through the
//     client's image download (IRemoteTextureDataSource), whose https rule refuses anything else;
//   - a local file ("file://…", an absolute path spelling out the folder, or a path relative to
//     it) is read only from inside the marketing service's own downloaded-asset folder: opened
//     once beneath that folder, through no symbolic link, without blocking, and only when it is a
//     regular file of at most kMaxLocalFileBytes (Engine::ReadFileBeneath);
//   - anything else ("data:", other schemes, an empty text, a file elsewhere, any local file while
//     no folder is set) fails like a failed download (ArgumentException), before anything is read.
// Nothing here opens a link.
//
//   LiveOpsBackgroundSource::SetMarketingAssetFolder(marketingService.AssetFolder());
//   auto texture = co_await LiveOpsBackgroundSource::LoadAsync(source, file);
//
// Main thread only (the folder setting included); decoding runs on a worker.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/content/Texture2D.h"
#include "framework/services/IRemoteTextureDataSource.h"

namespace VNT::UI {

class LiveOpsBackgroundSource {
 public:
  static constexpr std::int64_t kMaxLocalFileBytes = 16ll << 20;

  // The folder the marketing service downloads its template assets to; empty: no local file is
  // read.
  static void SetMarketingAssetFolder(std::string folder);
  static const std::string& MarketingAssetFolder();

  static Engine::Task<std::shared_ptr<Engine::Texture2D>> LoadAsync(
      std::shared_ptr<Orvex::Services::IRemoteTextureDataSource> source, std::string file);
};

}  // namespace VNT::UI
