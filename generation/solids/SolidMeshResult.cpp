// Reading the outside solid mesher's result of one floor: its node list, then per member of the
// beam, wall and slab sections the solid axis, the elements and the face groups, split into lists
// of faces that lie in one plane. Every count and node number is held against what the file holds.
#include "generation/driver/CPProcSS.h"
#include "generation/solids/SolidMeshExchange.h"
#include "geometry/GePlane.h"
#include "model/AnalysisIds.h"
#include "model/Beam.h"
#include "model/DataStore.h"
#include "model/ElementTypeCode.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "model/solid/SupSolid.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/SolidStringIds.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using namespace kvq::gen;
using namespace kvq::model;

namespace {

bool IsSeparator(wchar_t c) { return c == L',' || c == L' ' || c == L'\t'; }

// The numbers of a line as reals: each token read as the longest number it starts with.
std::vector<double> SplitNumbers(const std::wstring& text) {
  // Leading, trailing and repeated separators give no entry, so "1,, 2 " yields two values and an
  // empty text none.
  std::vector<double> values;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && IsSeparator(text[at])) ++at;
    std::size_t end = at;
    while (end < text.size() && !IsSeparator(text[end])) ++end;
    if (end > at) {
      const std::wstring token = text.substr(at, end - at);
      // A token that starts with no number still adds a 0, so the values after it keep their
      // places: "1 x 3" gives 1, 0, 3.
      values.push_back(std::wcstod(token.c_str(), nullptr));
    }
    at = end;
  }
  return values;
}

// Each byte becomes one wide character without decoding, which is enough for lines of digits,
// signs and separators.
std::wstring Widen(const std::string& line) { return std::wstring(line.begin(), line.end()); }

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The whole line must be the header, in any letter case. "#BEAM" matches, while "#BEAM 3" and a
// member line such as "#12" give 0, which callers take as "still inside the section".
int32_t SectionKind(const std::string& line) {
  const std::string header = Upper(line);
  if (header == "#BEAM") return kBeamTypeCode;
  if (header == "#WALL") return kWallTypeCode;
  if (header == "#SLAB") return kSlabTypeCode;
  if (header == "#COLUMN") return kColumnTypeCode;
  return 0;
}

// A count or number line: "%d" (after the mark when mark is given). None when the line has none.
std::optional<long> ReadInteger(const std::string& line, bool marked) {
  const char* at = line.c_str();
  if (marked) {
    if (*at != '#') return std::nullopt;
    ++at;
  }
  char* end = nullptr;
  // strtol sets errno on overflow but never clears it, so a value left by an earlier call would
  // look like an overflow here.
  errno = 0;
  const long value = std::strtol(at, &end, 10);
  // Text after the digits is ignored: "12 abc" reads as 12. Only a line without leading digits, or
  // a number too large for long, gives none.
  if (end == at || errno == ERANGE) return std::nullopt;
  return value;
}

// Why a member block could not be read whole.
enum class BlockProblem { kNone, kUnknownNode, kCutShort };

// Walks the lines once with the cursor at_, which only moves forward. The node list is read first
// and fills nodeIds_ and filePoints_; the member blocks then translate their node numbers through
// those two tables, and each finished solid is handed to its member.
class ResultReader {
 public:
  ResultReader(CPProcSS& pipeline, int32_t floor, const std::wstring& path, std::vector<std::string> lines)
      : store_(*pipeline.data), floor_(floor), path_(path), lines_(std::move(lines)) {}

  void Read(SolidResultIndex& index) {
    if (!ReadNodes()) return;
    while (at_ < lines_.size()) {
      const int32_t kind = SectionKind(lines_[at_++]);
      if (kind == 0) continue;
      // Column blocks are passed over unread up to the next header, and their entries stay in the
      // index.
      if (kind == kColumnTypeCode) {
        while (at_ < lines_.size() && SectionKind(lines_[at_]) == 0) ++at_;
        continue;
      }
      if (!ReadSection(kind, index)) return;
    }
  }

 private:
  // Relies on at_ never passing the end of lines_, since the unsigned difference would wrap; every
  // step of more than one line is covered by a checked count.
  std::size_t Remaining() const { return lines_.size() - at_; }

  void CutShort() { LogWarning(LoadResString(kStrSolidResultCutShort), path_.c_str(), static_cast<int>(at_ + 1)); }

  // A count line whose count fits in the lines that follow it, each taking perLine lines.
  std::optional<std::size_t> Count(std::size_t perLine) {
    if (at_ >= lines_.size()) return std::nullopt;
    const std::optional<long> count = ReadInteger(lines_[at_], false);
    // The count line itself is taken off before dividing: with 7 lines left and 2 per item, at
    // most (7 - 1) / 2 = 3 items fit. On failure the cursor stays on the count line, so that is
    // the line reported.
    if (!count || *count < 0 || static_cast<std::size_t>(*count) > (Remaining() - 1) / perLine) return std::nullopt;
    ++at_;
    return static_cast<std::size_t>(*count);
  }

  bool ReadNodes() {
    std::optional<long> total, leading;
    if (Remaining() >= 2) {
      total = ReadInteger(lines_[0], true);
      leading = ReadInteger(lines_[1], true);
    }
    // The first two lines hold the number of nodes and how many of them lead the list, each after
    // a '#'. The total must fit in the lines below these two.
    if (!total || !leading || *total < 0 || static_cast<std::size_t>(*total) > Remaining() - 2) {
      CutShort();
      return false;
    }
    at_ = 2;
    // The store fills this array through a bare pointer, so it is sized for the larger of the
    // fixed slot count and the model's floors plus one.
    std::vector<int32_t> counters(std::max(kFloorCounterSlots, store_.floorCount + 1), 0);
    store_.MaxNodeIndexPerFloor(store_.nodes, counters.data());
    const bool floorHasCounter = floor_ >= 0 && static_cast<std::size_t>(floor_) < counters.size();
    // One extra slot lets the file's numbers, which start at 1, be used as indexes directly. Slot
    // 0 belongs to no node.
    nodeIds_.assign(static_cast<std::size_t>(*total) + 1, 0);
    filePoints_.assign(nodeIds_.size(), {});
    for (long k = 1; k <= *total; ++k) {
      const std::vector<double> values = SplitNumbers(Widen(lines_[at_++]));
      // A line that is skipped has still used up its number k, so the nodes after it keep theirs;
      // its id stays 0.
      if (values.size() < 3 || !floorHasCounter) continue;
      if (!std::isfinite(values[0]) || !std::isfinite(values[1]) || !std::isfinite(values[2])) continue;
      // The plane tests use these doubles, not the node's position, which is rounded to single
      // precision.
      filePoints_[k] = gePoint3d(values[0], values[1], values[2]);
      CPJD node;
      node.floor = floor_;
      node.tower = 0;
      node.SetPosition({static_cast<float>(values[0]), static_cast<float>(values[1]), static_cast<float>(values[2])});
      // With 10 nodes of which 4 lead, numbers 1 to 4 take the first lookup and 5 to 10 the
      // second. Both work on the same floor counter.
      const int32_t id = k <= *leading ? store_.FindOrAddMeshResultNode(node, counters[floor_])
                                       : store_.FindOrAddSolidNode(node, counters[floor_]);
      nodeIds_[k] = id == kUnsetId ? 0 : id;
    }
    return true;
  }

  // The member blocks of a section; false when the file ends the reading.
  bool ReadSection(int32_t kind, SolidResultIndex& index) {
    // The next header is left unread, so that Read finds it and starts the section it opens.
    while (at_ < lines_.size() && SectionKind(lines_[at_]) == 0) {
      const std::optional<long> number = ReadInteger(lines_[at_], true);
      if (!number) {
        CutShort();
        return false;
      }
      ++at_;
      CPGJ* member = nullptr;
      const auto entry = index.find({kind, static_cast<int32_t>(*number)});
      if (entry != index.end()) {
        member = Member(kind, entry->second);
        // Each entry serves once: a number repeated in the section finds no member the second
        // time, and its block is read only to get past it.
        index.erase(entry);
      }
      // A solid is built even when no member wants it, because the block's length is known only by
      // reading its counts.
      auto solid = std::make_shared<CPSupSolid>();
      solid->solidAux = 1;
      const BlockProblem problem = ReadBlock(kind, member, *solid);
      // Without a whole block the start of the next one is unknown, so the reading ends here.
      // Members finished earlier keep their solids.
      if (problem == BlockProblem::kCutShort) {
        CutShort();
        if (member) member->solid.reset();
        return false;
      }
      if (!member) continue;
      if (problem == BlockProblem::kUnknownNode) {
        CString description;
        member->Describe(description);
        LogWarning(LoadResString(kStrSolidResultUnknownNode), unknownNode_, description.GetString());
        member->solid.reset();
        continue;
      }
      // Nodes were entered with tower 0 and take the member's tower only now. A node shared by two
      // members ends with the tower of the one read last.
      for (const SolidBrick& brick : solid->bricks)
        for (int32_t node : brick)
          if (CPJD* record = node != 0 ? store_.FindNode(node) : nullptr) record->tower = member->tower;
      member->solid = std::move(solid);
    }
    return true;
  }

  CPGJ* Member(int32_t kind, int32_t id) {
    if (kind == kBeamTypeCode) return store_.beams.Find(id);
    if (kind == kWallTypeCode) return store_.walls.Find(id);
    return store_.slabs.Find(id);
  }

  // A block holds, in order, the axis line (beams and walls), the elements, the face groups, a
  // counted run of unused lines (beams and walls) and the arc records (some beams). A cut-short
  // block returns at once, while an unknown node is only remembered, so the cursor still reaches
  // the block's end.
  BlockProblem ReadBlock(int32_t kind, const CPGJ* member, CPSupSolid& solid) {
    const bool bar = kind == kBeamTypeCode || kind == kWallTypeCode;
    if (bar) {
      if (at_ >= lines_.size()) return BlockProblem::kCutShort;
      const std::vector<double> axis = SplitNumbers(Widen(lines_[at_++]));
      if (axis.size() >= 6) {
        solid.startPoint = {static_cast<float>(axis[0]), static_cast<float>(axis[1]), static_cast<float>(axis[2])};
        solid.endPoint = {static_cast<float>(axis[3]), static_cast<float>(axis[4]), static_cast<float>(axis[5])};
        solid.bodyStart = solid.startPoint;
        solid.bodyEnd = solid.endPoint;
      }
    }
    const std::optional<std::size_t> elements = Count(1);
    if (!elements) return BlockProblem::kCutShort;
    BlockProblem problem = BlockProblem::kNone;
    for (std::size_t e = 0; e < *elements; ++e) {
      SolidBrick brick{};
      if (!NodeList(lines_[at_++], brick)) problem = BlockProblem::kUnknownNode;
      solid.bricks.push_back(brick);
    }
    // Each group takes at least two lines, its face kind and its face count.
    const std::optional<std::size_t> groups = Count(2);
    if (!groups) return BlockProblem::kCutShort;
    const bool arc = member && member->ArcCentreNode() != 0;
    for (std::size_t g = 0; g < *groups; ++g) {
      const std::optional<long> faceKind = at_ < lines_.size() ? ReadInteger(lines_[at_], false) : std::nullopt;
      // The lower bound is one above the smallest int32_t because the key is the kind minus 1:
      // kind 1 becomes key 0.
      if (!faceKind || *faceKind < std::numeric_limits<int32_t>::min() + 1L ||
          *faceKind > std::numeric_limits<int32_t>::max())
        return BlockProblem::kCutShort;
      ++at_;
      const std::optional<std::size_t> faces = Count(1);
      if (!faces) return BlockProblem::kCutShort;
      const int32_t key = static_cast<int32_t>(*faceKind - 1);
      FacePlanes planes(kind, key, arc);
      for (std::size_t f = 0; f < *faces; ++f) {
        SolidFace face{};
        // Numbers that are missing or unknown stay 0, and entry 0 of filePoints_ exists, so
        // PlaneOf stays in range.
        std::array<long, 3> firstNumbers{};
        if (!NodeList(lines_[at_++], face, &firstNumbers)) problem = BlockProblem::kUnknownNode;
        planes.Add(face, PlaneOf(firstNumbers));
      }
      for (std::vector<SolidFace>& list : planes.Lists()) solid.faces.emplace(key, std::move(list));
    }
    if (bar) {
      const std::optional<std::size_t> unused = Count(1);
      if (!unused) return BlockProblem::kCutShort;
      at_ += *unused;
    }
    // A known beam has arc records when it has an arc centre node. Without a member the next line
    // decides: member lines and headers start with '#', so any other line must be the record
    // count.
    const bool arcRecords = member ? kind == kBeamTypeCode && member->ArcCentreNode() != 0
                                   : kind == kBeamTypeCode && at_ < lines_.size() && !lines_[at_].starts_with("#");
    if (arcRecords) {
      const std::optional<std::size_t> records = Count(1);
      if (!records) return BlockProblem::kCutShort;
      for (std::size_t r = 0; r < *records; ++r) {
        const std::vector<double> values = SplitNumbers(Widen(lines_[at_++]));
        std::array<float, 4> record{};
        for (std::size_t i = 0; i < values.size() && i < 4; ++i) record[i] = static_cast<float>(values[i]);
        solid.cutLines.push_back(record);
      }
    }
    return problem;
  }

  // The node ids of the node numbers on a line (as many as the record holds); false when a number
  // names no entry of the node list. The first three numbers are kept for the face's plane.
  template <std::size_t N>
  bool NodeList(const std::string& line, std::array<int32_t, N>& out, std::array<long, 3>* first = nullptr) {
    const std::vector<double> values = SplitNumbers(Widen(line));
    bool known = true;
    for (std::size_t j = 0; j < values.size() && j < N; ++j) {
      const double number = std::trunc(values[j]);
      // Written as a negated range so that NaN fails too. With 10 nodes the table has 11 slots,
      // and 1 to 10 pass.
      if (!(number >= 1.0 && number < static_cast<double>(nodeIds_.size()))) {
        // Only the first unknown number of a line is kept for the message; one too large for an
        // int is shown as 0.
        if (known) unknownNode_ = std::isfinite(number) && std::fabs(number) < 2e9 ? static_cast<int>(number) : 0;
        known = false;
        continue;
      }
      const auto k = static_cast<std::size_t>(number);
      out[j] = nodeIds_[k];
      if (first && j < 3) (*first)[j] = static_cast<long>(k);
    }
    return known;
  }

  gePlane3d PlaneOf(const std::array<long, 3>& numbers) const {
    return gePlane3d(filePoints_[numbers[0]], filePoints_[numbers[1]], filePoints_[numbers[2]]);
  }

  // The faces of one group in lists of one plane each.
  class FacePlanes {
   public:
    FacePlanes(int32_t kind, int32_t key, bool arc) : kind_(kind) {
      // Beams and slabs are always split by plane. A straight wall is split for keys 0 and 1, a
      // curved one for keys 2 and 4; its other groups stay in one list.
      const bool byPlane = kind != kWallTypeCode || (!arc && (key == 0 || key == 1)) || (arc && (key == 2 || key == 4));
      oneList_ = !byPlane;
    }
    void Add(const SolidFace& face, const gePlane3d& plane) {
      if (oneList_) {
        if (lists_.empty()) lists_.push_back({plane, {}});
        lists_.front().second.push_back(face);
        return;
      }
      // Slab faces are compared with the latest list only, and must be parallel to its plane and
      // less than 10 from it. Beam and wall faces search all lists and compare direction alone.
      if (kind_ == kSlabTypeCode) {
        if (!lists_.empty() && lists_.back().first.IsParallelTo(plane) &&
            std::fabs(lists_.back().first.Pt2UCS(plane.Origin()).z) < 10.0) {
          lists_.back().second.push_back(face);
          return;
        }
      } else {
        for (auto& [listPlane, faces] : lists_)
          if (listPlane.IsParallelTo(plane)) {
            faces.push_back(face);
            return;
          }
      }
      lists_.push_back({plane, {face}});
    }
    // Moves the faces out, so it is called once, after the last Add.
    std::vector<std::vector<SolidFace>> Lists() {
      std::vector<std::vector<SolidFace>> out;
      for (auto& [plane, faces] : lists_) out.push_back(std::move(faces));
      return out;
    }

   private:
    int32_t kind_;
    bool oneList_ = false;
    std::vector<std::pair<gePlane3d, std::vector<SolidFace>>> lists_;
  };

  CPDataSS& store_;
  const int32_t floor_;
  // Held by reference: the caller's path must outlive the reader.
  const std::wstring& path_;
  std::vector<std::string> lines_;
  std::size_t at_ = 0;
  std::vector<int32_t> nodeIds_;       // node number of the file → node id (0: none)
  std::vector<gePoint3d> filePoints_;  // node number → position as the file gives it
  int unknownNode_ = 0;
};

// The file is opened in binary mode, so the '\r' of a line end is removed here. Blank lines are
// kept, which keeps reported line numbers equal to those of the file.
std::vector<std::string> ReadLines(std::ifstream& in) {
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace

void SplitFloatTokens(const std::wstring& text, std::vector<float>& values) {
  values.clear();
  for (double value : SplitNumbers(text)) values.push_back(static_cast<float>(value));
}

void ReadSolidMeshResult(CPProcSS& pipeline, int32_t floor, const std::wstring& path, SolidResultIndex& index) {
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  // A file that cannot be opened leaves the index and all solids as they were.
  if (!in) return;
  ResultReader(pipeline, floor, path, ReadLines(in)).Read(index);
}
