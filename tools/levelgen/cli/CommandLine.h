#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace levelgen {

// "--name value" and "--flag" options of the tools' command lines.
class CommandLine {
  public:
    // flags: the options that take no value. False with the reason on an unknown or incomplete option.
    bool Parse(int argc, char** argv, const std::vector<std::string>& valued,
               const std::vector<std::string>& flags, std::string* error);
    bool Has(const std::string& name) const { return values_.count(name) > 0; }
    std::string Get(const std::string& name, const std::string& fallback = "") const;
    // A whole number or a real; none (with the reason) when the value does not read.
    std::optional<long long> Int(const std::string& name, long long fallback, std::string* error) const;
    std::optional<double> Real(const std::string& name, double fallback, std::string* error) const;

  private:
    std::map<std::string, std::string> values_;
};

}  // namespace levelgen
