#pragma once
// GalleryApp: `drovak --gallery`, the engine's showcase as a program: a window with the gallery screen
// (or, with --headless and --screenshot, an offscreen frame written as PNG, which the screenshot test
// compares with its stored picture). It prints how long the first frame took and the draw calls.
#include "app/AppOptions.h"

namespace Drovak {

class GalleryApp {
  public:
    // Whether the command line asks for the gallery (--gallery anywhere in it).
    static bool Wanted(int argc, char** argv);
    // The whole program for --gallery: the game's other options apply (--headless, --screenshot,
    // --frames, --fps, --seed, --assets, --config).
    static int Main(int argc, char** argv);

    explicit GalleryApp(const AppOptions& options) : options_(options) {}
    // The process exit code: 0, or 1 when the screenshot could not be written.
    int Run();

  private:
    AppOptions options_;
};

}  // namespace Drovak
