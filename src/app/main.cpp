// drovak: the game. Parses the command line, opens the asset package and the save folder, then runs
// the frame loop (windowed, or headless for tests and scripts).
#include "app/AppOptions.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
    Drovak::AppOptions options;
    if (auto exitCode = options.Parse(argc, argv)) return *exitCode;
    return Drovak::GameApp(options).Run();
}
