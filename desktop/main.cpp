// tablora: the game in a window (see desktop/app/DesktopApp.h).

#include "desktop/app/CommandLine.h"
#include "desktop/app/DesktopApp.h"
#include "engine/services/FileUtils.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#ifndef TABLORA_VERSION
#define TABLORA_VERSION "unknown"
#endif

namespace {

// An installed program finds its assets beside it, at TABLORA_INSTALLED_ASSETS
// from its own folder (when that holds them, and $TABLORA_ASSETS does not say
// otherwise); a program in its build folder uses the source tree's.
void findInstalledAssets() {
#ifdef TABLORA_INSTALLED_ASSETS
    const char* asked = std::getenv("TABLORA_ASSETS");
    if (asked && *asked) return;
    char* base = SDL_GetBasePath();
    if (!base) return;
    const std::filesystem::path assets = std::filesystem::path(base) / TABLORA_INSTALLED_ASSETS;
    SDL_free(base);
    std::error_code ec;
    if (std::filesystem::is_directory(assets / "res", ec))
        setenv("TABLORA_ASSETS", std::filesystem::weakly_canonical(assets, ec).c_str(), 1);
#endif
}

} // namespace

int main(int argc, char** argv) {
    const auto started = desktop::DesktopApp::Clock::now();
    findInstalledAssets(); // before anything looks for a file
    std::string error;
    std::optional<desktop::DesktopOptions> options = desktop::CommandLine::parse(argc, argv, error);
    if (!options) {
        std::cerr << "tablora: " << error << "\n" << desktop::CommandLine::usage();
        return 2;
    }
    if (options->help) {
        std::cout << desktop::CommandLine::usage();
        return 0;
    }
    if (options->version) {
        std::cout << "tablora " << TABLORA_VERSION << "\nassets: " << engine::FileUtils::getDefaultAssetsRoot()
                  << std::endl;
        return 0;
    }
    desktop::DesktopApp app(std::move(*options), started);
    return app.run();
}
