#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Json.h"
#include "tools/levelgen/gen/GeneratedLayout.h"

namespace levelgen {

// Puts generated layouts into a layout table file ("levelMap.json", "hardLevelMap.json"): the geese and
// clouds of each generated layout are replaced, every other field of it, every other layout and the
// file's other keys stay as they are. A layout the file lacks is added with a name and a zero position.
class LayoutTableWriter {
  public:
    // key: the table's key in the file ("levelMap" or "hardLevelMap"); namePrefix for added layouts.
    LayoutTableWriter(std::string key, std::string namePrefix)
        : key_(std::move(key)), prefix_(std::move(namePrefix)) {}

    // Merges into root (the whole file); false with the reason when the file has no such table.
    bool Merge(engine::Json& root, const std::map<int32_t, GeneratedLayout>& layouts,
               std::string* error) const;
    // The file text: one goose and one cloud per line, as the tables are kept.
    static std::string Format(const engine::Json& root);
    // Reads, merges and writes the file (through a temporary file, so a failure leaves the old one).
    bool Update(const std::string& path, const std::map<int32_t, GeneratedLayout>& layouts,
                std::string* error) const;

    static engine::Json MovableJson(const game::MovableData& m);

  private:
    std::string key_;
    std::string prefix_;
};

}  // namespace levelgen
