// Keeps the trace of a long run small.
#include "ovhost/progress_trace_throttle.h"

namespace ovhost {

bool ProgressTraceThrottle::Admit() {
  const auto now = clock_();
  // Right after construction or StartRun, lastTraced_ is empty, so the text is admitted. A text
  // 0.4 s after the last traced one is counted instead.
  if (lastTraced_ && now - *lastTraced_ < kInterval) {
    ++untraced_;
    return false;
  }
  // Only admitted texts move the mark, so the second is measured from the last traced text and not
  // from the last arrival.
  lastTraced_ = now;
  return true;
}

std::string ProgressTraceThrottle::TakeUntracedNote() {
  if (untraced_ == 0) return {};
  const std::string note =
      " (" + std::to_string(untraced_) + (untraced_ == 1 ? " progress text" : " progress texts") + " not traced)";
  // The count restarts so that each note covers only the texts since the previous note.
  untraced_ = 0;
  return note;
}

}  // namespace ovhost
