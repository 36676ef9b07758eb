/*
 * Produces the layouts for both level tables and puts them into the table files of a folder. Run
 * plans the layouts, generates them one by one and sorts the results by table into the Report.
 * Tables and Write both read that Report, so Run has to succeed first; Tables only returns the new
 * texts, while Write updates the files.
 */
#include "tools/levelgen/gen/ContentGenerator.h"

#include <fstream>

#include "engine/core/Json.h"
#include "tools/levelgen/gen/ContentPlanner.h"
#include "tools/levelgen/gen/IntroducedKindCheck.h"
#include "tools/levelgen/gen/LayoutTableWriter.h"
#include "tools/levelgen/model/LevelLoader.h"

namespace levelgen {

namespace {

struct TableFile {
    const char* file;
    const char* key;
    const char* prefix;
};
constexpr TableFile kMainTable{"levelMap.json", "levelMap", "level_"};
constexpr TableFile kHardTable{"hardLevelMap.json", "hardLevelMap", "hard_"};

}  // namespace

Generator::Options ContentGenerator::DefaultOptions() {
    Generator::Options options;
    options.solver.nodeLimit = 30000;
    options.followMove = LevelLoader::FollowSwitch();
    return options;
}

// Stops at the first layout that fails; the report then still holds the plans and the layouts
// finished before it.
bool ContentGenerator::Run(Report& report, std::string* error) const {
    report = Report{};
    report.plans = ContentPlanner(seed_).PlanAll(&report.warnings);
    if (report.plans.empty()) {
        if (error) *error = "the level tables name no layout";
        return false;
    }
    const Generator generator(ShapeBook::Shipped(), LevelModel::ConfigKinds(), DefaultOptions());
    for (const LayoutPlan& plan : report.plans) {
        GeneratedLayout layout;
        if (!generator.Generate(plan, layout, error)) return false;
        // The line is built before the layout is moved into its map, as the move empties the steps
        // it counts.
        report.lines.push_back(plan.Describe() + ": " + std::to_string(layout.proof.steps.size()) +
                               " taps, " + std::to_string(layout.attempts) + " attempt(s), " +
                               std::to_string(layout.proof.nodes) + " nodes");
        auto& into = plan.table == LayoutPlan::Table::Main ? report.main : report.hard;
        into[plan.layoutId] = std::move(layout);
    }
    // This check looks across the main layouts, so it waits until the loop has made them all. The
    // lookup gives null for an id without a layout.
    const auto disagree = IntroducedKindCheck::Disagreements([&report](int32_t id) {
        auto it = report.main.find(id);
        return it == report.main.end() ? nullptr : &it->second.movables;
    });
    if (!disagree.empty()) {
        if (error) *error = "no layout mechanism row has the introduced number: " + disagree.front();
        return false;
    }
    return true;
}

// A failure on either table returns an empty list, so a caller never gets the text of just one.
std::vector<std::pair<std::string, std::string>> ContentGenerator::Tables(const Report& report,
                                                                          const std::string& configDir,
                                                                          std::string* error) const {
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& [table, layouts] :
         {std::pair{kMainTable, &report.main}, std::pair{kHardTable, &report.hard}}) {
        const std::string path = configDir + "/" + table.file;
        std::ifstream in(path, std::ios::binary);
        // Parsing without exceptions gives a discarded value on bad syntax, and a file that does
        // not open gives null; the test below turns both away.
        engine::Json root = in ? engine::Json::parse(in, nullptr, false) : engine::Json();
        if (root.is_discarded() || !root.is_object()) {
            if (error) *error = "cannot read " + path;
            return {};
        }
        if (!LayoutTableWriter(table.key, table.prefix).Merge(root, *layouts, error)) return {};
        texts.emplace_back(path, LayoutTableWriter::Format(root));
    }
    return texts;
}

// The tables are updated in turn, so the main one may already be written when the hard one fails.
bool ContentGenerator::Write(const Report& report, const std::string& configDir, std::string* error) const {
    for (const auto& [table, layouts] :
         {std::pair{kMainTable, &report.main}, std::pair{kHardTable, &report.hard}}) {
        if (!LayoutTableWriter(table.key, table.prefix).Update(configDir + "/" + table.file, *layouts, error))
            return false;
    }
    return true;
}

}  // namespace levelgen
