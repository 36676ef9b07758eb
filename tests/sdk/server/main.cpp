// The stand-in game server for runs of the game: prints its address, serves until stdin closes or the
// time is up, and keeps its archives, boards and analytics batches in a state file across runs.
//   fake_game_server [--state FILE] [--seconds N] [--fault ROUTE=KIND[:N]] [--timestamp SECONDS]
//                    [--analytics-settings FILE]
// N is the delay in ms, or the status for the kind "status". The analytics settings are the game's SDK
// settings file: the collector checks signatures with its "krTaAppId" and "krTaAppKey".
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "FakeGameServer.h"

namespace {

constexpr const char* kUsage =
    "usage: fake_game_server [--state FILE] [--seconds N] [--fault ROUTE=KIND[:N]] [--timestamp SECONDS] "
    "[--analytics-settings FILE]\n";

bool UseAnalyticsSettings(sdktest::FakeGameServer& server, const std::string& file) {
    std::ifstream in(file);
    auto settings = engine::Json::parse(in, nullptr, false);
    if (!settings.is_object() || !settings.value("krTaAppId", engine::Json()).is_string() ||
        !settings.value("krTaAppKey", engine::Json()).is_string()) {
        std::cerr << "no \"krTaAppId\" and \"krTaAppKey\" texts in " << file << "\n";
        return false;
    }
    server.SetAnalyticsKey(settings["krTaAppId"].get<std::string>(),
                           settings["krTaAppKey"].get<std::string>());
    return true;
}

}  // namespace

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
        } else if (a == "--analytics-settings" && hasValue) {
            if (!UseAnalyticsSettings(server, argv[++i])) return 2;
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
            if (colon != std::string::npos) {
                const int n = std::atoi(fault.c_str() + colon + 1);
                (f.kind == sdktest::FakeGameServer::Fault::Status ? f.status : f.delayMs) = n;
            }
            server.SetFault(fault.substr(0, eq), f);
        } else {
            std::cerr << kUsage;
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
