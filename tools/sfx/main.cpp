// drovak-sfx OUTDIR: writes the game's sound effects as OUTDIR/<name>.wav. The asset baker runs it.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "SfxSynth.h"

// Returns 2 for a wrong argument count and 1 at the first failed file, leaving earlier ones on
// disk.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: drovak-sfx OUTDIR\n");
        return 2;
    }
    const std::filesystem::path dir(argv[1]);
    std::error_code ec;
    // The error_code overload does not throw on a filesystem error; a missing directory shows up
    // below, when the stream fails to open.
    std::filesystem::create_directories(dir, ec);
    for (const auto& name : Engine::SfxSynth::EffectNames()) {
        const auto wav = Engine::SfxSynth::ToWav(Engine::SfxSynth::Render(name));
        const auto path = dir / (name + ".wav");
        // Without binary mode, Windows would expand each 0x0A byte to two, shifting the samples.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
        if (!out) {
            std::fprintf(stderr, "drovak-sfx: cannot write %s\n", path.string().c_str());
            return 1;
        }
    }
    return 0;
}
