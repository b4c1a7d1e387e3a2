// The viewer's start-up up to its first textured frame, step by step.
//
//   tilvera_bench_startup [ROUNDS]
//
// Each round runs the steps in the loader's order, on the wall clock:
//   decode_all          the five JPEG pictures that the viewer decodes at load
//   decode_2048         the 2048 photo alone
//   scratch_write       the scratch folder made afresh and the photo saved
//                       into it as a bitmap file (rt::SavePicture)
//   scratch_read        the file read back (scratch::ReadScratchBitmap)
//   scratch_delete      the file and the folder removed
//   scratch_round_trip  the three scratch steps together
//   upload              tilvera::gl::CreatePanoramaTexture, then glFinish
//   first_frame         a full redraw, then glFinish
// and prints, per step, the first (cold) round and the median of all rounds:
//   step=NAME cold_ms=... median_ms=...
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "assets/resource_ids.h"
#include "bench/arguments.h"
#include "bench/bench_clock.h"
#include "bench/bench_surface.h"
#include "runtime/win/files.h"
#include "runtime/win/picture.h"
#include "viewer/gl/drawing.h"
#include "viewer/gl/gl_api.h"
#include "viewer/gl/texture.h"
#include "viewer/logic/view_state.h"
#include "viewer/win/scratch_bitmap.h"
#include "viewer/win/scratch_file.h"

namespace {

// In the order in which the viewer's Load decodes them.
constexpr int kPicturesAtLoad[] = {IDR_PANORAMA_LARGE, IDR_PANORAMA_SMALL, IDR_BANNER_MEDIUM,
                                   IDR_BANNER_LOW, IDR_KEYHELP};

enum Step {
  kDecodeAll,
  kDecodeLarge,
  kScratchWrite,
  kScratchRead,
  kScratchDelete,
  kScratchRoundTrip,
  kUpload,
  kFirstFrame,
  kStepCount
};

constexpr const char* kStepNames[kStepCount] = {
    "decode_all",     "decode_2048",        "scratch_write", "scratch_read",
    "scratch_delete", "scratch_round_trip", "upload",        "first_frame"};

using RoundTimes = double[kStepCount];  // milliseconds

// Milliseconds of wall time since `start`, and `start` moved to now.
double Lap(double& start) {
  const double now = bench::Now().wall_ms;
  const double lap = now - start;
  start = now;
  return lap;
}

bool RunRound(bench::BenchSurface& surface, RoundTimes& times) {
  const std::string folder = scratch::kFolder;
  const std::string path = scratch::kFile;
  double clock = bench::Now().wall_ms;
  {
    std::vector<rt::Picture> at_load;
    for (int id : kPicturesAtLoad) at_load.push_back(rt::DecodeJpegResource(id));
    times[kDecodeAll] = Lap(clock);
  }
  clock = bench::Now().wall_ms;
  const rt::Picture photo = rt::DecodeJpegResource(IDR_PANORAMA_LARGE);
  times[kDecodeLarge] = Lap(clock);

  rt::Kill(path);
  rt::RmDir(folder);
  rt::MkDir(folder);
  const bool saved = rt::SavePicture(photo, path);
  times[kScratchWrite] = Lap(clock);
  scratch::ReadBackPixels pixels = scratch::ReadScratchBitmap(path);
  times[kScratchRead] = Lap(clock);
  rt::Kill(path);
  rt::RmDir(folder);
  times[kScratchDelete] = Lap(clock);
  times[kScratchRoundTrip] = times[kScratchWrite] + times[kScratchRead] + times[kScratchDelete];
  if (!saved || pixels.bytes.empty()) return false;

  std::int32_t texture_names[2] = {0, 0};
  clock = bench::Now().wall_ms;
  tilvera::gl::CreatePanoramaTexture(texture_names, pixels.width, pixels.height,
                                     pixels.bytes.data());
  glFinish();
  times[kUpload] = Lap(clock);
  pixels = scratch::ReadBackPixels{};  // the loader frees its buffer here

  tilvera::ViewState view;
  view.FieldOfView = tilvera::view_start::kFieldOfView;
  view.SphereScale = tilvera::view_start::kSphereScale;
  view.EyePosition = tilvera::view_start::kEyePosition;
  clock = bench::Now().wall_ms;
  tilvera::gl::FullRedraw(view, surface);
  glFinish();
  times[kFirstFrame] = Lap(clock);

  const GLuint name = static_cast<GLuint>(texture_names[0]);
  glDeleteTextures(1, &name);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = bench::ArgumentOr(argc, argv, 1, 7, 1, 1000);
  bench::BenchSurface surface;
  if (!surface.Open("Tilvera bench start-up")) {
    std::fprintf(stderr, "start-up: no window or GL context\n");
    return 1;
  }
  tilvera::gl::SetInitialState();

  std::vector<double> samples[kStepCount];
  double cold[kStepCount] = {};
  for (int round = 0; round < rounds; ++round) {
    bench::PumpMessages();
    RoundTimes times = {};
    if (!RunRound(surface, times)) {
      std::fprintf(stderr, "start-up: the scratch bitmap did not come back\n");
      return 1;
    }
    for (int step = 0; step < kStepCount; ++step) {
      if (round == 0) cold[step] = times[step];
      samples[step].push_back(times[step]);
    }
  }
  std::printf("rounds=%d\n", rounds);
  for (int step = 0; step < kStepCount; ++step) {
    std::printf("step=%s cold_ms=%.3f median_ms=%.3f\n", kStepNames[step], cold[step],
                bench::Median(samples[step]));
  }
  std::fflush(stdout);
  return 0;
}
