#include "AbaqusDeckCheck.h"

#include <array>
#include <cctype>
#include <fstream>
#include <sstream>

namespace kvqtest {

namespace {

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string Trim(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> parts;
  std::stringstream stream(line);
  for (std::string part; std::getline(stream, part, ',');) parts.push_back(Trim(part));
  return parts;
}

// The value of a keyword line's parameter (name in upper case), "" when absent.
std::string Parameter(const std::string& keywordLine, const std::string& name) {
  for (const std::string& part : Split(keywordLine)) {
    const std::size_t equals = part.find('=');
    if (equals != std::string::npos && Upper(Trim(part.substr(0, equals))) == name)
      return Trim(part.substr(equals + 1));
  }
  return {};
}

bool IsInteger(const std::string& text) {
  if (text.empty()) return false;
  std::size_t start = text[0] == '-' ? 1 : 0;
  if (start == text.size()) return false;
  for (std::size_t i = start; i < text.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  return true;
}

class Reader {
 public:
  explicit Reader(AbaqusDeck& deck) : deck_(deck) {}

  void Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      deck_.findings.push_back("missing file " + file.filename().string());
      return;
    }
    deck_.files.push_back(file);
    for (std::string line; std::getline(in, line);) {
      line = Trim(line);
      if (line.empty() || line.rfind("**", 0) == 0) continue;
      if (line[0] == '*')
        Keyword(file, line);
      else
        Data(line);
    }
  }

 private:
  enum class Block { kNone, kNode, kNodeSet, kElement, kElementSet };

  void Keyword(const std::filesystem::path& file, const std::string& line) {
    const std::string keyword = Upper(Trim(Split(line)[0]));
    block_ = Block::kNone;
    if (keyword == "*INCLUDE") {
      std::string name = Parameter(line, "INP");
      if (name.empty()) name = Parameter(line, "INPUT");
      Read(file.parent_path() / name);
    } else if (keyword == "*NODE") {
      block_ = Block::kNode;
      set_ = Upper(Parameter(line, "NSET"));
    } else if (keyword == "*NSET") {
      block_ = Block::kNodeSet;
      set_ = Upper(Parameter(line, "NSET"));
      deck_.nodeSets[set_];
    } else if (keyword == "*ELEMENT") {
      block_ = Block::kElement;
      set_ = Upper(Parameter(line, "ELSET"));
      if (!set_.empty()) deck_.elementSets[set_];
    } else if (keyword == "*ELSET") {
      block_ = Block::kElementSet;
      set_ = Upper(Parameter(line, "ELSET"));
      deck_.elementSets[set_];
    }
  }

  void ElementData(const std::vector<std::string>& parts) {
    if (parts.empty() || !IsInteger(parts[0])) return;
    const int id = std::stoi(parts[0]);
    std::vector<int> nodes;
    for (std::size_t i = 1; i < parts.size(); ++i) {
      if (parts[i].empty()) continue;
      const int node = std::stoi(parts[i]);
      if (!deck_.nodes.contains(node))
        deck_.findings.push_back("element " + parts[0] + ": node " + parts[i] + " undefined");
      nodes.push_back(node);
    }
    if (!deck_.elements.emplace(id, nodes).second) deck_.findings.push_back("element " + parts[0] + " defined twice");
    if (!set_.empty()) deck_.elementSets[set_].push_back(id);
  }

  void ElementSetData(const std::vector<std::string>& parts) {
    for (const std::string& member : parts) {
      if (member.empty()) continue;
      if (IsInteger(member)) {
        const int id = std::stoi(member);
        if (!deck_.elements.contains(id)) deck_.undefinedSetElements.insert(id);
        deck_.elementSets[set_].push_back(id);
      } else if (const auto named = deck_.elementSets.find(Upper(member)); named != deck_.elementSets.end()) {
        std::vector<int>& ids = deck_.elementSets[set_];
        ids.insert(ids.end(), named->second.begin(), named->second.end());
      } else {
        deck_.findings.push_back("elset " + set_ + ": set " + member + " undefined");
      }
    }
  }

  void Data(const std::string& line) {
    const std::vector<std::string> parts = Split(line);
    if (block_ == Block::kElement) return ElementData(parts);
    if (block_ == Block::kElementSet) return ElementSetData(parts);
    if (block_ == Block::kNode && parts.size() >= 4) {
      const int id = std::stoi(parts[0]);
      if (!deck_.nodes.emplace(id, std::array<double, 3>{std::stod(parts[1]), std::stod(parts[2]), std::stod(parts[3])})
               .second)
        deck_.findings.push_back("node " + parts[0] + " defined twice");
      if (!set_.empty()) deck_.nodeSets[set_].push_back(id);
    } else if (block_ == Block::kNodeSet) {
      for (const std::string& member : parts) {
        if (member.empty()) continue;
        if (IsInteger(member)) {
          const int id = std::stoi(member);
          if (!deck_.nodes.contains(id)) deck_.findings.push_back("set " + set_ + ": node " + member + " undefined");
          deck_.nodeSets[set_].push_back(id);
        } else if (const auto named = deck_.nodeSets.find(Upper(member)); named != deck_.nodeSets.end()) {
          std::vector<int>& ids = deck_.nodeSets[set_];
          ids.insert(ids.end(), named->second.begin(), named->second.end());
        } else {
          deck_.findings.push_back("set " + set_ + ": set " + member + " undefined");
        }
      }
    }
  }

  AbaqusDeck& deck_;
  Block block_ = Block::kNone;
  std::string set_;
};

}  // namespace

AbaqusDeck CheckAbaqusDeck(const std::filesystem::path& masterDeck) {
  AbaqusDeck deck;
  Reader(deck).Read(masterDeck);
  return deck;
}

}  // namespace kvqtest
