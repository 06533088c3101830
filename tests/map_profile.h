// The settings store of the tests: entries in a map, every write recorded in
// order.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "clone/profile.h"

class MapProfile : public Profile {
 public:
  std::map<std::string, std::string> entries;
  std::vector<std::pair<std::string, std::string>> writes;
  std::optional<std::string> Get(const std::string& entry) override {
    auto it = entries.find(entry);
    if (it == entries.end()) return std::nullopt;
    return it->second;
  }
  void Set(const std::string& entry, const std::string& value) override {
    entries[entry] = value;
    writes.emplace_back(entry, value);
  }
};
