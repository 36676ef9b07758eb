/*
 * Collects a tool's options as text and converts them when asked. Parse checks names against the
 * caller's two lists and fills the map; Get, Int and Real read it afterwards and return the
 * fallback for an option that was not given. A malformed number therefore shows up only when its
 * getter is called, not in Parse.
 */
#include "tools/levelgen/cli/CommandLine.h"

#include <algorithm>
#include <cstdlib>

namespace levelgen {

// Stops at the first bad argument; options read before it stay stored.
bool CommandLine::Parse(int argc, char** argv, const std::vector<std::string>& valued,
                        const std::vector<std::string>& flags, std::string* error) {
    auto known = [](const std::vector<std::string>& list, const std::string& s) {
        return std::find(list.begin(), list.end(), s) != list.end();
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--", 0) != 0) {
            *error = "unexpected argument '" + arg + "'";
            return false;
        }
        const std::string name = arg.substr(2);
        if (known(flags, name)) {
            values_[name] = "1";
        } else if (known(valued, name)) {
            if (i + 1 >= argc) {
                *error = "option " + arg + " needs a value";
                return false;
            }
            // The next argument is taken whatever it looks like, so "--seed -5" works, and the
            // index moves past it.
            values_[name] = argv[++i];
        } else {
            *error = "unknown option " + arg;
            return false;
        }
    }
    return true;
}

std::string CommandLine::Get(const std::string& name, const std::string& fallback) const {
    auto it = values_.find(name);
    return it == values_.end() ? fallback : it->second;
}

std::optional<long long> CommandLine::Int(const std::string& name, long long fallback,
                                          std::string* error) const {
    auto it = values_.find(name);
    if (it == values_.end()) return fallback;
    char* end = nullptr;
    const long long v = std::strtoll(it->second.c_str(), &end, 10);
    // The end pointer must reach the terminator, so "12x" is refused. Empty text needs its own
    // test, because there the end is the terminator at once.
    if (it->second.empty() || *end != '\0') {
        *error = "--" + name + " needs a whole number, not '" + it->second + "'";
        return std::nullopt;
    }
    return v;
}

std::optional<double> CommandLine::Real(const std::string& name, double fallback, std::string* error) const {
    auto it = values_.find(name);
    if (it == values_.end()) return fallback;
    char* end = nullptr;
    const double v = std::strtod(it->second.c_str(), &end);
    // The same two tests as in Int; "0.05" and "1e3" both pass.
    if (it->second.empty() || *end != '\0') {
        *error = "--" + name + " needs a number, not '" + it->second + "'";
        return std::nullopt;
    }
    return v;
}

}  // namespace levelgen
