// fruitgen: writes the fruit layouts every fruit level row names (or checks that the tables hold them).
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "tools/fruitgen/gen/FruitContent.h"

// Loads the tables, fills in the layouts in memory and only then compares or writes, so a failed
// load or generation leaves the layout file untouched. Returns 0 when the file was written or
// matches, 1 when --check finds a difference, and 2 for bad arguments or a failed load, generation
// or write. An option without its value ends in the usage text.
int main(int argc, char** argv) {
    bool check = false;
    uint64_t seed = fruitgen::FruitContent::kSeed;
    std::string config = std::string(VANDRA_CONTENT_DIR) + "/Assets/Config";
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--check") {
            check = true;
        } else if (a == "--seed" && i + 1 < argc) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (a == "--config" && i + 1 < argc) {
            config = argv[++i];
        } else {
            std::cerr << "usage: fruitgen [--check] [--seed N] [--config DIR]\n";
            return 2;
        }
    }
    fruitgen::FruitTables tables;
    std::string error;
    if (!fruitgen::FruitTables::Load(config, tables, &error) ||
        !fruitgen::FruitContent::Generate(tables, seed, &error)) {
        std::cerr << "fruitgen: " << error << "\n";
        return 2;
    }
    const std::string path = config + "/sheepLevelMap.json";
    const std::string text = tables.LayoutsText();
    if (check) {
        // The comparison is byte for byte, so the file is read in binary to keep its line ends as
        // they are. A file that cannot be opened compares as empty text.
        std::ifstream in(path, std::ios::binary);
        std::stringstream current;
        current << in.rdbuf();
        if (current.str() != text) {
            std::cerr << "fruitgen: " << path << " differs from what fruitgen writes\n";
            return 1;
        }
        std::cout << "fruitgen: the fruit layouts are what fruitgen writes\n";
        return 0;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        std::cerr << "fruitgen: cannot write " << path << "\n";
        return 2;
    }
    std::cout << "fruitgen: wrote " << tables.rows.size() << " levels into " << path << "\n";
    return 0;
}
