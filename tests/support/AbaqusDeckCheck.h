#pragma once
// The tests' checker of ABAQUS input decks: reads a master deck and the part files it includes
// (names relative to the including file, matched with their case, as on this file system) and
// reports what a reader of the deck would refuse. Checked so far: every included file exists; node
// ids are defined once; every member of a node set is a node the deck defines or a node set defined
// before it. Keyword and set names compare without regard to case, as ABAQUS compares them.
#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kvqtest {

struct AbaqusDeck {
  std::vector<std::string> findings;                 // empty when the deck passes
  std::vector<std::filesystem::path> files;          // the master deck and its includes, in order
  std::map<int, std::array<double, 3>> nodes;        // by id
  std::map<std::string, std::vector<int>> nodeSets;  // upper-case name -> node ids (sets expanded)
};

AbaqusDeck CheckAbaqusDeck(const std::filesystem::path& masterDeck);

}  // namespace kvqtest
