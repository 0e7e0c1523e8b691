// tablora: the game in a window (see desktop/app/DesktopApp.h).

#include "desktop/app/CommandLine.h"
#include "desktop/app/DesktopApp.h"

#include <iostream>

#ifndef TABLORA_VERSION
#define TABLORA_VERSION "unknown"
#endif

int main(int argc, char** argv) {
    const auto started = desktop::DesktopApp::Clock::now();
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
        std::cout << "tablora " << TABLORA_VERSION << std::endl;
        return 0;
    }
    desktop::DesktopApp app(std::move(*options), started);
    return app.run();
}
