#include "FeaDatTotals.h"

#include "FeaRecordFields.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <set>
#include <sstream>

namespace kvqtest {

namespace {

using FeaPoint = std::array<double, 3>;

// The keywords whose records belong to the load case block they stand in.
const std::set<std::string> kFeaLoadBlockKeywords = {"*FRAMELOAD", "*ELEMTEMPR", "*THERGRAD",  "*WALLLOAD", "*WBLOAD",
                                                     "*NODELOAD",  "*NODETEMPR", "*NODEDISP", "*PLATELOAD"};

// A record's fields with a blank in front of each, so that Field finds the first one too.
std::string RecordFields(const std::string& record) {
  const auto tab = record.find('\t');
  return tab == std::string::npos ? " " + record : " " + record.substr(tab + 1);
}

double PolygonArea(const std::vector<FeaPoint>& corners) {
  FeaPoint sum{};
  for (std::size_t k = 1; k + 1 < corners.size(); ++k) {
    const FeaPoint& o = corners[0];
    const FeaPoint a{corners[k][0] - o[0], corners[k][1] - o[1], corners[k][2] - o[2]};
    const FeaPoint b{corners[k + 1][0] - o[0], corners[k + 1][1] - o[1], corners[k + 1][2] - o[2]};
    sum[0] += a[1] * b[2] - a[2] * b[1];
    sum[1] += a[2] * b[0] - a[0] * b[2];
    sum[2] += a[0] * b[1] - a[1] * b[0];
  }
  return std::sqrt(sum[0] * sum[0] + sum[1] * sum[1] + sum[2] * sum[2]) / 2.0;
}

// One part block (a wall or a slab part): its nodes, element areas, local z and plan extent.
struct FeaPart {
  int number = 0;
  std::string kind;
  std::map<int, FeaPoint> nodes;
  std::map<int, double> areas;
  FeaPoint axesZ{0.0, 0.0, 1.0};  // the global z components of the local axes

  // A wall part's nodes stand in the wall's own plane, the first coordinate along the wall and the
  // second up it: its plan length is the extent of the first coordinate (the distance between two
  // nodes would take a top corner and the far bottom one, the wall's diagonal).
  double PlanLength() const {
    if (nodes.empty()) return 0.0;
    double least = nodes.begin()->second[0], most = least;
    for (const auto& [number, at] : nodes) {
      least = std::min(least, at[0]);
      most = std::max(most, at[0]);
    }
    return most - least;
  }
};

class FeaDatReader {
 public:
  FeaDatTotals Read(const std::string& bytes) {
    std::stringstream in(bytes);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty()) continue;
      if (line[0] == '\t') {
        if (inPart_) PartLine(line.substr(1));
        continue;
      }
      if (line[0] == '*') {
        Keyword(line);
        continue;
      }
      Record(line);
    }
    for (const PendingWallLoad& load : wallLoads_) {
      const auto part = wallParts_.find(load.part);
      if (part == wallParts_.end()) {
        totals_.unread.push_back("wall load on part " + std::to_string(load.part) + ", which is no wall");
        continue;
      }
      totals_.vertical[load.loadCase] += load.perMetre * part->second;
    }
    return std::move(totals_);
  }

 private:
  struct PendingWallLoad {
    int loadCase = 0;
    int part = 0;
    double perMetre = 0.0;
  };

  void Keyword(const std::string& line) {
    if (line.rfind("*USE-STLD LCID=", 0) == 0) {
      loadCase_ = std::atoi(line.c_str() + 15);
      totals_.vertical[loadCase_];
      return;
    }
    if (line == "*ENDPART") {
      EndPart();
      return;
    }
    keyword_ = line.substr(0, line.find(' '));
    if (keyword_ == "*PART") {
      inPart_ = true;
      partHeader_ = true;
      part_ = FeaPart();
    }
    if (!kFeaLoadBlockKeywords.count(keyword_)) loadCase_ = 0;
  }

  void EndPart() {
    if (part_.kind == "WALL") wallParts_[part_.number] = part_.PlanLength();
    if (part_.kind == "ARCWALL") arcWalls_.insert(part_.number);
    inPart_ = false;
    part_ = FeaPart();
  }

  // A line inside a part block (its leading tab taken off).
  void PartLine(const std::string& text) {
    if (text.rfind("*", 0) == 0) {
      partKeyword_ = text.substr(0, text.find(' '));
      if (partKeyword_ == "*USE-STLD") partCase_ = std::atoi(text.c_str() + 15);
      if (partKeyword_ == "*OCS") {
        const std::vector<double> x = Numbers(Field(text, "LX")), y = Numbers(Field(text, "LY"));
        if (x.size() == 3 && y.size() == 3) part_.axesZ = {x[2], y[2], x[0] * y[1] - x[1] * y[0]};
      }
      return;
    }
    const int number = std::atoi(text.c_str());
    const std::string fields = RecordFields(text);
    if (partKeyword_ == "*NODE") {
      const std::vector<double> c = Numbers(Field(fields, "C"));
      if (c.size() == 3) part_.nodes[number] = {c[0], c[1], c[2]};
    } else if (partKeyword_ == "*PLANAR") {
      std::vector<FeaPoint> corners;
      for (double n : Numbers(Field(fields, "N"))) corners.push_back(part_.nodes[static_cast<int>(n)]);
      part_.areas[number] = PolygonArea(corners);
    } else if (partKeyword_ == "*PLATELOAD" && partCase_ != 0) {
      const std::vector<double> f = Numbers(Field(fields, "F"));
      const std::vector<double> d = Numbers(Field(fields, "D"));
      if (f.empty() || d.size() != 3) return;
      double mean = 0.0;
      for (double v : f) mean += v / static_cast<double>(f.size());
      const FeaPoint& z = part_.axesZ;
      totals_.vertical[partCase_] += mean * part_.areas[number] * (d[0] * z[0] + d[1] * z[1] + d[2] * z[2]);
    }
  }

  // A record outside the parts: a header of a part, a node, a frame or a load.
  void Record(const std::string& line) {
    const std::string fields = RecordFields(line);
    const int number = std::atoi(line.c_str());
    if (inPart_ && partHeader_) {
      partHeader_ = false;
      part_.number = number;
      part_.kind = Field(fields, "T");
      return;
    }
    if (keyword_ == "*NODE" && loadCase_ == 0) return NodeRecord(number, fields);
    if (keyword_ == "*FRAME" && line[0] != '\t') {
      const std::vector<double> ends = Numbers(Field(fields, "N"));
      if (ends.size() == 2) frames_[number] = {static_cast<int>(ends[0]), static_cast<int>(ends[1])};
      return;
    }
    if (loadCase_ == 0) return;
    const std::vector<double> f = Numbers(Field(fields, "F"));
    if (keyword_ == "*NODELOAD" && f.size() == 6) totals_.vertical[loadCase_] += f[2];
    if (keyword_ == "*WALLLOAD" && Field(fields, "DIR") == "GZ") WallLoad(number, fields, f);
    if (keyword_ == "*FRAMELOAD") FrameLoad(number, fields, f);
  }

  void NodeRecord(int number, const std::string& fields) {
    const std::vector<double> c = Numbers(Field(fields, "C"));
    if (c.size() == 3) nodes_[number] = {c[0], c[1], c[2]};
    const int kind = std::atoi(Field(fields, "T").c_str());
    const std::vector<double> mass = Numbers(Field(fields, "M"));
    if (!mass.empty() && (kind < 2 || kind > 4)) totals_.mass += mass[0];
  }

  void WallLoad(int part, const std::string& fields, const std::vector<double>& f) {
    if (arcWalls_.count(part)) {
      totals_.unread.push_back("load on arc wall part " + std::to_string(part));
      return;
    }
    const std::vector<double> uniform = Numbers(Field(fields, "FU"));
    if (!uniform.empty()) wallLoads_.push_back({loadCase_, part, uniform[0]});
    if (f.size() == 1) totals_.vertical[loadCase_] += f[0];
  }

  // A frame load's vertical part: a GZ load as it is, a load along the element's own axis (LX, from
  // its first node to its second) by the axis' z component; loads across the axis of a vertical
  // element and moments have none. A load across the axis of another element is not totalled.
  void FrameLoad(int element, const std::string& fields, const std::vector<double>& f) {
    const std::string type = Field(fields, "T");
    if (type != "CONLOAD" && type != "UNILOAD") return;
    const std::string direction = Field(fields, "DIR");
    const FeaPoint axis = FrameAxis(element);
    const double length = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
    if (length <= 0.0) {
      totals_.unread.push_back("frame load on element " + std::to_string(element) + " without length");
      return;
    }
    double share = 0.0;
    if (direction == "GZ") share = 1.0;
    else if (direction == "LX") share = axis[2] / length;
    else if (std::hypot(axis[0], axis[1]) > 1e-9 * length && direction != "GX" && direction != "GY") {
      totals_.unread.push_back("frame load " + direction + " across element " + std::to_string(element));
      return;
    }
    double force = 0.0;
    if (type == "CONLOAD" && f.size() >= 2) force = f[1];
    const auto metres = [length](double p) { return p < 0 ? -p * length : p; };
    if (type == "UNILOAD")
      for (std::size_t k = 2; k + 1 < f.size(); k += 2)
        force += std::fabs(metres(f[k]) - metres(f[k - 2])) * (f[k + 1] + f[k - 1]) / 2.0;
    totals_.vertical[loadCase_] += force * share;
  }

  // The vector from an element's first node to its second (m); zero for an unknown element.
  FeaPoint FrameAxis(int element) const {
    const auto frame = frames_.find(element);
    if (frame == frames_.end()) return {};
    const auto a = nodes_.find(frame->second[0]), b = nodes_.find(frame->second[1]);
    if (a == nodes_.end() || b == nodes_.end()) return {};
    return {b->second[0] - a->second[0], b->second[1] - a->second[1], b->second[2] - a->second[2]};
  }

  FeaDatTotals totals_;
  std::string keyword_, partKeyword_;
  int loadCase_ = 0, partCase_ = 0;
  bool inPart_ = false, partHeader_ = false;
  FeaPart part_;
  std::map<int, FeaPoint> nodes_;
  std::map<int, std::array<int, 2>> frames_;
  std::map<int, double> wallParts_;
  std::set<int> arcWalls_;
  std::vector<PendingWallLoad> wallLoads_;
};

}  // namespace

FeaDatTotals ReadFeaDatTotals(const std::string& bytes) { return FeaDatReader().Read(bytes); }

}  // namespace kvqtest
