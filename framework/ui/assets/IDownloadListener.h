#pragma once
// What follows one download of the content download manager (a remote-content tile, as a rule):
// BeginDownload once with the size to download, then SetProgress every frame until the end.
// Sizes are whole mebibytes (bytes shifted right by 20, truncated) as floats; progress is 0..1.
// FinishDownload belongs to the contract but the manager never calls it. Main thread only.
namespace Orvex::UI {

class IDownloadListener {
 public:
  virtual ~IDownloadListener() = default;
  virtual void BeginDownload(float maxSizeInMb) = 0;
  virtual void SetProgress(float progress, float downloadedSizeInMb, float maxSizeInMb) = 0;
  virtual void FinishDownload() = 0;
};

}  // namespace Orvex::UI
