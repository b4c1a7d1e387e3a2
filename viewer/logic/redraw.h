// The two redraw sequences, as the logic asks for them. The shell runs them
// with the GL drawing code; tests count them.
#pragma once

namespace tilvera {

class RedrawSink {
 public:
  // Model-view from the view state, replay of display list 1, buffer swap.
  virtual void PlainRedraw() = 0;
  // otoc, Pohled, then the Paint procedure: two frames, the second with the
  // new projection.
  virtual void FullRedraw() = 0;

 protected:
  ~RedrawSink() = default;
};

}  // namespace tilvera
