// The stand-in game server for runs of the game: prints its address, serves until stdin closes or the
// time is up, and keeps its archives and boards in a state file across runs.
//   fake_game_server [--state FILE] [--seconds N] [--fault ROUTE=KIND[:MS]] [--timestamp SECONDS]
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "FakeGameServer.h"

int main(int argc, char** argv) {
    sdktest::FakeGameServer server;
    std::string state;
    double seconds = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--state" && hasValue) {
            state = argv[++i];
            server.Load(state);
        } else if (a == "--seconds" && hasValue) {
            seconds = std::atof(argv[++i]);
        } else if (a == "--timestamp" && hasValue) {
            server.SetTimestamp(std::atoll(argv[++i]));
        } else if (a == "--fault" && hasValue) {
            const std::string fault = argv[++i];
            const auto eq = fault.find('=');
            const auto colon = fault.find(':', eq);
            auto kind = sdktest::ParseFault(
                fault.substr(eq + 1, colon == std::string::npos ? std::string::npos : colon - eq - 1));
            if (eq == std::string::npos || !kind) {
                std::cerr << "bad --fault " << fault << "\n";
                return 2;
            }
            sdktest::FakeGameServer::FaultRule f;
            f.kind = *kind;
            if (colon != std::string::npos) f.delayMs = std::atoi(fault.c_str() + colon + 1);
            server.SetFault(fault.substr(0, eq), f);
        } else {
            std::cerr << "usage: fake_game_server [--state FILE] [--seconds N] [--fault ROUTE=KIND[:MS]] "
                         "[--timestamp SECONDS]\n";
            return 2;
        }
    }
    std::cout << server.url() << std::endl;
    if (seconds >= 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    } else {
        std::string line;
        while (std::getline(std::cin, line)) {
        }
    }
    if (!state.empty()) server.Save(state);
    return 0;
}
