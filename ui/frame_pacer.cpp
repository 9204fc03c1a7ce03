#include "ui/frame_pacer.hpp"

#include <algorithm>

namespace vornix::ui {

void FramePacer::Rendered(std::int64_t nowMs, std::int64_t renderNs) {
  lastRenderMs_ = nowMs;
  frameNs_ = std::max<std::int64_t>(0, renderNs);
}

void FramePacer::AddFrameCost(std::int64_t ns) {
  if (ns > 0) frameNs_ += ns;
}

std::int64_t FramePacer::FrameGapMs() const {
  // Forty times the frame's cost between frames: about a fortieth of the time drawing.
  // Every millisecond spent on a frame is a tick of a 1 ms timer lost, so this keeps a
  // fast simulation within a few percent of the timer's own pace.
  // A slow or busy machine still sees the table move a few times a second.
  return std::clamp<std::int64_t>(kGapPerFrameCost * frameNs_ / 1000000, kMinFrameGapMs,
                                  kMaxFrameGapMs);
}

std::int64_t FramePacer::DelayBeforeRender(std::int64_t nowMs) const {
  if (!lastRenderMs_) return 0;
  const std::int64_t since = nowMs - *lastRenderMs_;
  const std::int64_t gap = FrameGapMs();
  // A clock that went back (or a caller mixing clocks) must not hold the frame for ever.
  if (since < 0 || since >= gap) return 0;
  return gap - since;
}

}  // namespace vornix::ui
