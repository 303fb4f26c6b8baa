#include "FeaIntegrity.h"

#include "TempFolder.h"

#include <map>
#include <set>
#include <sstream>

namespace kvqtest {
namespace {

// The integers of a comma list ("1,2,3"), up to the first character that is no digit, sign or comma.
std::vector<long> IntegerList(const std::string& text) {
  std::vector<long> values;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t used = 0;
    try {
      values.push_back(std::stol(text.substr(at), &used));
    } catch (...) {
      break;
    }
    at += used;
    if (at >= text.size() || text[at] != ',') break;
    ++at;
  }
  return values;
}

// The value list of key ("N=") in a record line; empty when the line has no such item.
std::vector<long> Item(const std::string& line, const std::string& key) {
  for (std::size_t at = line.find(key); at != std::string::npos; at = line.find(key, at + 1))
    if (at == 0 || line[at - 1] == ' ' || line[at - 1] == '\t') return IntegerList(line.substr(at + key.size()));
  return {};
}

long RecordNumber(const std::string& line) {
  const std::vector<long> first = IntegerList(line.substr(line.find_first_not_of('\t')));
  return first.empty() ? -1 : first.front();
}

struct Part {
  std::set<long> nodes;
  long elements = 0;
};

class Checker {
 public:
  explicit Checker(const std::string& text) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines_.push_back(line);
    }
  }

  std::vector<std::string> Run() {
    Definitions();
    References();
    return problems_;
  }

 private:
  // Pass 1: what the file defines.
  void Definitions() {
    std::string section, sub;
    long part = 0;
    for (const std::string& line : lines_) {
      if (line.empty() || line.rfind("\t\t", 0) == 0) continue;  // continuation lines refer to nothing checked
      if (line[0] == '*') {
        section = line.substr(0, line.find(' '));
        sub.clear();
        if (section == "*PART") part = 0;
        continue;
      }
      if (line.rfind("\t*", 0) == 0) {
        sub = line.substr(1, line.find(' ') == std::string::npos ? std::string::npos : line.find(' ') - 1);
        continue;
      }
      const long number = RecordNumber(line);
      if (section == "*NODE") nodes_.insert(number);
      if (section == "*SECTION" || section == "*VARSECTION") sections_.insert(number);
      if (section == "*MATERIAL") materials_.insert(number);
      if ((section == "*FRAME" || section == "*TRUSS") && line.find("\tT=") != std::string::npos)
        elements_.insert(number);
      if (section == "*PART") {
        if (part == 0 && sub.empty()) {
          part = number;
          parts_[part];
        } else if (sub == "*NODE") {
          parts_[part].nodes.insert(number);
        } else if (sub == "*PLANAR") {
          ++parts_[part].elements;
        }
      }
    }
  }

  void Problem(const std::string& where, const std::string& what) { problems_.push_back(where + ": " + what); }
  void ExpectIn(const std::set<long>& defined, const std::vector<long>& refs, const std::string& where,
                const char* kind, bool zeroAllowed = false) {
    for (long ref : refs)
      if (!(zeroAllowed && ref == 0) && defined.count(ref) == 0)
        Problem(where, std::string(kind) + " " + std::to_string(ref) + " is not defined");
  }

  // Pass 2: what the records refer to.
  void References() {
    std::string section, sub;
    long part = 0, member = 0;
    for (const std::string& line : lines_) {
      if (line.empty() || line.rfind("\t\t", 0) == 0) continue;  // continuation lines refer to nothing checked
      if (line[0] == '*') {
        section = line.substr(0, line.find(' '));
        sub.clear();
        if (section == "*PART") part = 0;
        continue;
      }
      if (line.rfind("\t*", 0) == 0) {
        sub = line.substr(1, line.find(' ') == std::string::npos ? std::string::npos : line.find(' ') - 1);
        continue;
      }
      const long number = RecordNumber(line);
      const std::string where = section + (sub.empty() ? "" : " " + sub) + " " + std::to_string(number);
      if (section == "*FRAME" || section == "*TRUSS") {
        if (line.find("\tT=") == std::string::npos) continue;  // a continuation line
        ExpectIn(nodes_, Item(line, "N="), where, "node");
        ExpectIn(materials_, Item(line, "M="), where, "material");
        ExpectIn(sections_, Item(line, "SEC="), where, "section");
      } else if (section == "*RIGIDLINK" || section == "*W2WALL") {
        ExpectIn(nodes_, {number}, where, "node");
        ExpectIn(nodes_, Item(line, "N="), where, "node");
      } else if (section == "*PLANAR") {
        ExpectIn(nodes_, Item(line, "N="), where, "node");
        ExpectIn(materials_, Item(line, "M="), where, "material");
      } else if (section == "*PART") {
        if (part == 0 && sub.empty()) {
          part = number;
          continue;
        }
        const Part& block = parts_[part];
        const std::string at = "*PART " + std::to_string(part) + " " + where.substr(section.size() + 1);
        if (sub == "*OUTNODE") {
          ExpectIn(block.nodes, {number}, at, "part node");
          ExpectIn(nodes_, Item(line, "N="), at, "node");
        } else if (sub == "*PLANAR") {
          ExpectIn(block.nodes, Item(line, "N="), at, "part node");
          ExpectIn(materials_, Item(line, "M="), at, "material");
        } else if (sub == "*CORNER") {
          ExpectIn(block.nodes, Item(line, "N="), at, "part node");
        }
      } else if (section == "*MEMBER") {
        if (line[0] != '\t') {
          member = number;
          const std::string where = "*MEMBER " + std::to_string(member);
          ExpectIn(nodes_, Item(line, "N="), where, "node");
          if (line.find("T=B ") != std::string::npos || line.find("T=C ") != std::string::npos)
            ExpectIn(elements_, Item(line, "ELEM="), where, "frame element");
          continue;
        }
        // "\tpart:e1,e2": the part and its element numbers.
        const std::string where = "*MEMBER " + std::to_string(member);
        const std::size_t colon = line.find(':');
        const auto block = parts_.find(number);
        if (colon == std::string::npos || block == parts_.end()) {
          Problem(where, "part " + std::to_string(number) + " is not defined");
          continue;
        }
        for (long element : IntegerList(line.substr(colon + 1)))
          if (element < 1 || element > block->second.elements)
            Problem(where, "element " + std::to_string(element) + " is not in part " + std::to_string(number));
      }
    }
  }

  std::vector<std::string> lines_;
  std::set<long> nodes_, sections_, materials_, elements_;
  std::map<long, Part> parts_;
  std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> DanglingReferences(const std::string& text) { return Checker(text).Run(); }

std::vector<std::string> DanglingReferencesOfWrittenFiles(const std::filesystem::path& project) {
  std::vector<std::string> problems;
  for (const std::filesystem::path& name :
       {std::filesystem::path("fea.dat"), std::filesystem::path("fea_esb.dat"), std::filesystem::path("fea_stiff.dat"),
        std::filesystem::path("$QT3D") / "fea.dat"}) {
    const std::filesystem::path file = project / name;
    if (!std::filesystem::is_regular_file(file)) continue;
    for (const std::string& problem : DanglingReferences(ReadBytes(file)))
      problems.push_back(name.string() + " " + problem);
  }
  return problems;
}

}  // namespace kvqtest
