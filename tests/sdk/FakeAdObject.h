/*
 * Stands in for a platform ad and turns each call into one line of text, the method followed by
 * its arguments, so that tests can compare or count them.
 */
#pragma once
#include <string>
#include <vector>

#include "sdk/ads/AdObject.h"

// Records the calls a unit makes on its platform ad.
class FakeAdObject : public tavik::AdObject {
  public:
    engine::Json Call(const std::string& method, const std::vector<engine::Json>& args) override {
        std::string line = method;
        for (const auto& a : args) line += " " + a.dump();
        calls.push_back(line);
        // Callers get a null Json, so no platform result can be simulated through this class.
        return nullptr;
    }
    // Compares whole lines, so it counts only calls made without arguments: "setStyle 2230 0" is
    // not counted under "setStyle".
    int Count(const std::string& method) const {
        int n = 0;
        for (const auto& c : calls) n += c == method;
        return n;
    }
    std::vector<std::string> calls;
};
