/*
 * Parses the command line, then reports an error, prints the help or runs the game and returns its
 * exit code.
 */
#include <iostream>

#include "app/game/GameApp.h"
#include "app/game/Options.h"

int main(int argc, char** argv) {
    auto parsed = app::ParseOptions(argc, argv);
    // Tested before help, so a bad option beside --help still ends with code 2.
    if (!parsed.error.empty()) {
        std::cerr << "vandra: " << parsed.error << " (see --help)\n";
        return 2;
    }
    if (parsed.options.help) {
        std::cout << app::UsageText();
        return 0;
    }
    return app::GameApp(parsed.options).Run();
}
