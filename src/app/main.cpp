// drovak: the game. Parses the command line, then runs the game (GameApp), or the engine's showcase
// with --gallery.
#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "app/gallery/GalleryApp.h"

int main(int argc, char** argv) {
    if (Drovak::GalleryApp::Wanted(argc, argv)) return Drovak::GalleryApp::Main(argc, argv);
    Drovak::AppOptions options;
    if (auto exitCode = options.Parse(argc, argv)) return *exitCode;
    return Drovak::GameApp(options).Run();
}
