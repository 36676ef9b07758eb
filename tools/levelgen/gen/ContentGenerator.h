#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tools/levelgen/gen/GeneratedLayout.h"
#include "tools/levelgen/gen/Generator.h"
#include "tools/levelgen/gen/LayoutPlan.h"

namespace levelgen {

// The whole shipped content: plans every layout the loaded level tables name, generates and proves each,
// and writes them into the layout tables of a configuration folder.
class ContentGenerator {
  public:
    static constexpr uint64_t kDefaultSeed = 20261226;

    struct Report {
        std::vector<LayoutPlan> plans;
        std::map<int32_t, GeneratedLayout> main;  // by layout id
        std::map<int32_t, GeneratedLayout> hard;
        std::vector<std::string> lines;  // one per layout
        std::string warnings;
    };

    explicit ContentGenerator(uint64_t seed) : seed_(seed) {}

    // Needs the configuration loaded (ConfigManager). False with the reason when a layout cannot be made.
    bool Run(Report& report, std::string* error) const;
    // The new text of each layout table file of the folder.
    std::vector<std::pair<std::string, std::string>> Tables(const Report& report,
                                                            const std::string& configDir,
                                                            std::string* error) const;
    bool Write(const Report& report, const std::string& configDir, std::string* error) const;

    static Generator::Options DefaultOptions();

  private:
    uint64_t seed_;
};

}  // namespace levelgen
