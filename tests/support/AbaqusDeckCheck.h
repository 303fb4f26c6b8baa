#pragma once
// The tests' checker of ABAQUS input decks: reads a master deck and the part files it includes
// (names relative to the including file, matched with their case, as on this file system) and
// reports what a reader of the deck would refuse. Checked so far: every included file exists; node
// ids are defined once; every member of a node set is a node the deck defines or a node set defined
// before it; element ids are defined once and every node an element names is defined; every member
// of an element set is an element set defined before it, and element members not defined before are
// listed apart (the caller judges them: a deck written in part names elements of later parts). Keyword
// and set names compare without regard to case, as ABAQUS compares them.
#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kvqtest {

struct AbaqusDeck {
  std::vector<std::string> findings;                    // empty when the deck passes
  std::vector<std::filesystem::path> files;             // the master deck and its includes, in order
  std::map<int, std::array<double, 3>> nodes;           // by id
  std::map<std::string, std::vector<int>> nodeSets;     // upper-case name -> node ids (sets expanded)
  std::map<int, std::vector<int>> elements;             // by id: its nodes
  std::map<std::string, std::vector<int>> elementSets;  // upper-case name -> element ids (sets expanded)
  std::set<int> undefinedSetElements;                   // element-set members no element defines
};

AbaqusDeck CheckAbaqusDeck(const std::filesystem::path& masterDeck);

}  // namespace kvqtest
