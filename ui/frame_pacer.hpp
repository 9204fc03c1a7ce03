#pragma once

#include <cstdint>
#include <optional>

namespace vornix::ui {

// Decides when the window renders behind a fast simulation. Ticks that come faster than
// the window can follow are shown at a frame rate that keeps the frames to about a
// fortieth of the time (unless that would leave the table still for long), so the
// simulation keeps its pace; slower ticks are shown as they
// come. A frame's cost is known only once it has been painted and its lists laid out,
// so the cost grows after the render, and a deferred frame asks again when it is due.
//
// No widgets and no clock of its own: the caller passes the time in milliseconds from
// any steady clock.
class FramePacer {
 public:
  // Frames are never closer together than this, whatever they cost.
  static constexpr std::int64_t kMinFrameGapMs = 40;
  // Otherwise the gap between frames is this many times what the last frame cost, up to
  // this much.
  static constexpr std::int64_t kGapPerFrameCost = 40;
  static constexpr std::int64_t kMaxFrameGapMs = 200;

  // A frame was rendered at `nowMs`; rendering it took `renderNs`.
  void Rendered(std::int64_t nowMs, std::int64_t renderNs);
  // Work the last frame caused after its render: painting, laying out the lists.
  void AddFrameCost(std::int64_t ns);

  // After a tick at `nowMs`: 0 to render now, else the milliseconds until the next
  // frame is due.
  std::int64_t DelayBeforeRender(std::int64_t nowMs) const;

  // The gap that the last frame's cost asks for.
  std::int64_t FrameGapMs() const;

 private:
  std::optional<std::int64_t> lastRenderMs_;
  std::int64_t frameNs_ = 0;
};

}  // namespace vornix::ui
