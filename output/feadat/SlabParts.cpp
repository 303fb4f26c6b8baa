// The parts of meshed elastic slabs: each slab's own node list and local system, its shell elements
// and, in the calculation data file (not the stiffness file), its surface loads case by case: the
// floor loads of its room, its own loads, temperature gradients, water pressure and the horizontal
// pressure cases.
#include "generation/SlabLoads.h"
#include "output/feadat/FeaWriter.h"
#include "model/CPLoad.h"
#include "model/CPMat.h"
#include "model/DataStore.h"
#include "model/PlateMesh.h"
#include "model/Slab.h"
#include "output/feadat/PartSections.h"
#include "output/feadat/ShellParts.h"
#include "services/SSStdioFile.h"
#include "specrecords/SpecialDefinitions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

using kvq::model::MeshFace;
using kvq::output::Coordinate;
using kvq::output::Direction;
using kvq::output::RecordWriter;

namespace {

constexpr int kHorizontalPressureParameter = 1010;
constexpr int kWaterCase = 13;
constexpr double kLevel = 0.9992;
constexpr double kSmallLoad = 0.001;
constexpr std::size_t kMaxCases = 3 + 200;  // dead, live, air defence and the host's own cases

class SlabPartWriter {
 public:
  SlabPartWriter(kvq::output::FeaWriter& pipeline, RecordWriter& out, const CPSB& slab)
      : pipeline_(pipeline),
        store_(*pipeline.data),
        out_(out),
        slab_(slab),
        mesh_(*slab.mesh),
        written_(pipeline, L"*PART") {
    float deviation = 0.0f;
    slab.LocalAxes(x_, y_, n_, deviation);
  }

  void Write(int partNumber) {
    out_.Keyword(kvq::output::RecordText("*PART %d_%d_%d", slab_.id, slab_.floor, slab_.numberOnFloor));
    out_.Line<"%d\tT=%s B=%d G=C%d L=%d TWR=%d REF=%d_%d_%d">(partNumber, slab_.globalPoints != 0 ? "SLAB3D" : "SLAB",
                                                              0, slab_.constructionStage, slab_.floor, slab_.tower,
                                                              slab_.id, slab_.floor, slab_.numberOnFloor);
    LocalSystem();
    kvq::output::WritePartNodes(out_, mesh_);
    kvq::output::WritePartTieNodes(out_, mesh_, written_);
    Elements();
    if (pipeline_.writingStiffFile == 0) {
      RoomLoads();
      ListLoads();
      HorizontalPressures();
    }
    out_.Line<"*ENDPART">();
    if (pipeline_.writingStiffFile == 0) pipeline_.numbering.SlabPartNumberMap[slab_.id] = partNumber;
  }

 private:
  bool Level() const { return std::fabs(n_[2]) > kLevel && std::fabs(x_[0]) > kLevel; }

  void LocalSystem() {
    std::vector<int32_t> loop;
    slab_.BoundaryNodeLoop(loop);
    const Point3f o = loop.empty() ? Point3f{} : store_.GetNodeCoord(loop.front());
    if (Level())
      out_.Line<"\t*OCS ORIGIN=%g,%g,%g LX=%g,%g,%g LY=%g,%g,%g">(0.0, 0.0, Coordinate{o.z * 0.001}, 1.0, 0.0, 0.0, 0.0, 1.0,
                                                                  0.0);
    else if (slab_.globalPoints != 0)
      out_.Line<"\t*OCS ORIGIN=0,0,0 LX=1,0,0 LY=0,1,0">();
    else
      out_.Line<"\t*OCS ORIGIN=%g,%g,%g LX=%g,%g,%g LY=%g,%g,%g">(Coordinate{o.x * 0.001}, Coordinate{o.y * 0.001},
                                                                  Coordinate{o.z * 0.001}, x_[0], x_[1],
                                                                  x_[2], y_[0], y_[1], y_[2]);
  }

  void Elements() {
    out_.Line<"\t*PLANAR">();
    const char* letters[] = {"", "", "P", "S", "M"};
    const char* letter = slab_.slabKind >= 2 && slab_.slabKind <= 4 ? letters[slab_.slabKind] : "";
    const int material = slab_.material != nullptr ? slab_.material->id : 0;
    for (std::size_t f = 0; f < mesh_.faces.size(); ++f) {
      const MeshFace& face = mesh_.faces[f];
      out_.Add<"\t%d\tT=%s N=">(static_cast<int>(f + 1), letter);
      kvq::output::AddElementNodes(out_, mesh_, face);
      out_.Line<"M=%d H=%g RF=%g,%g ECC=0 RFWM=1,0">(material, (slab_.thickness + face.faceValue) * 0.001, slab_.factor,
                                                     slab_.factor);
    }
  }

  void Block(int loadCase, const char* keyword) {
    out_.Line<"\t*USE-STLD LCID=%d">(loadCase);
    out_.Line<"%s">(keyword);
  }

  // The same pressure on every element, in direction d.
  void PressureOnElements(double value, const Direction& d) {
    for (std::size_t f = 0; f < mesh_.faces.size(); ++f)
      kvq::output::WritePressureLine(out_, static_cast<int>(f + 1), mesh_.faces[f].pointCount, value, d);
  }

  // The floor loads of the slab's room (or its own loads without one), with the host's point and
  // line loads spread over the elements they fall on.
  void RoomLoads() {
    if (!SlabIsLoadedShell(slab_)) return;
    if (slab_.skinFlag != 0) {
      CladdingLoads();
      return;
    }
    if (!SlabKeepsItsAreaLoads(slab_)) return;

    std::map<int, std::vector<float>> spread;
    CollectSlabLineAndPointLoads(store_, slab_, spread);
    const std::vector<std::pair<int, double>> cases = RoomCaseValues(spread);
    const kvq::output::SlabLoadOrientation orientation = kvq::output::SlabLoadOrientationOf(x_, y_, n_);
    for (auto [loadCase, value] : cases) {
      const auto elementValues = spread.find(loadCase);
      const std::vector<float>* elements = elementValues != spread.end() ? &elementValues->second : nullptr;
      if (std::fabs(value) < kSmallLoad && !elements) continue;
      if (orientation.negateUniform) value = -value;
      Block(loadCase, "\t*PLATELOAD");
      for (std::size_t f = 0; f < mesh_.faces.size(); ++f) {
        const double element = orientation.ElementValue(value, elements, f);
        if (std::fabs(element) >= kSmallLoad)
          kvq::output::WritePressureLine(out_, static_cast<int>(f + 1), mesh_.faces[f].pointCount, element,
                                         orientation.direction);
      }
    }
  }

  // The loads of a cladding surface, case by case in the order of its load list
  // (CladdingPressuresOf): a vertical load acts down, any other along the normal.
  void CladdingLoads() {
    for (const CladdingPressure& pressure : CladdingPressuresOf(slab_, x_, y_, n_)) {
      Block(pressure.loadCase, "\t*PLATELOAD");
      if (std::fabs(pressure.value) < kSmallLoad) continue;
      const Direction direction = kvq::output::WithoutNegativeZeros(pressure.direction);
      for (std::size_t f = 0; f < mesh_.faces.size(); ++f)
        kvq::output::WritePressureLine(out_, static_cast<int>(f + 1), mesh_.faces[f].pointCount, pressure.value,
                                       direction);
    }
  }

  // The uniform values of the cases the slab carries (dead, live and civil air defence, then the
  // host's own cases of its room) and the further cases of the spread loads.
  std::vector<std::pair<int, double>> RoomCaseValues(const std::map<int, std::vector<float>>& spread) const {
    const SlabCarriedLoads carried = SlabCarriedLoadsOf(store_, slab_);
    std::vector<std::pair<int, double>> cases{
        {1, carried.dead + carried.selfWeight}, {2, carried.live}, {7, carried.airDefence}};
    for (const auto& [loadCase, value] : carried.custom) cases.emplace_back(loadCase, value);
    for (const auto& [loadCase, values] : spread) {
      const bool listed =
          std::any_of(cases.begin(), cases.end(), [c = loadCase](const auto& e) { return e.first == c; });
      if (!listed && cases.size() < kMaxCases) cases.emplace_back(loadCase, 0.0);
    }
    return cases;
  }

  // Temperature gradients and water pressure of the slab's load list.
  void ListLoads() {
    if (!slab_.loads) return;
    for (const auto& [loadCase, load] : *slab_.loads) {
      if (load == nullptr) continue;
      const double value = load->values[0];
      if (loadCase >= 20 && loadCase <= 29) {
        Block(loadCase, "\t*THERGRAD");
        if (std::fabs(value) < kSmallLoad) continue;
        const double depth = load->values[1] > kSmallLoad ? load->values[1] : 0.0;
        for (std::size_t f = 0; f < mesh_.faces.size(); ++f)
          kvq::output::WriteGradientLine(out_, static_cast<int>(f + 1), value, depth);
      } else if (loadCase == kWaterCase) {
        Block(loadCase, "\t*PLATELOAD");
        if (std::fabs(value) >= kSmallLoad) PressureOnElements(value, {0.0, 0.0, -1.0});
      }
    }
  }

  // The four horizontal pressure cases, along +X, -X, +Y and -Y.
  void HorizontalPressures() {
    if (!slab_.loads || kvq::specdef::IntParameter(kHorizontalPressureParameter) == 0) return;
    const int cases[] = {16, 17, 18, 19};
    const double angles[] = {0.0, 180.0, 90.0, 270.0};
    for (int k = 0; k < 4; ++k) {
      const double radians = angles[k] * 3.14159265358979323846 / 180.0;
      const Direction h = kvq::output::UnitVector({std::cos(radians), std::sin(radians), 0.0});
      const Direction d = kvq::output::WithoutNegativeZeros(
          {x_[0] * h[0] + x_[1] * h[1], y_[0] * h[0] + y_[1] * h[1], n_[0] * h[0] + n_[1] * h[1]});
      for (const auto& [loadCase, load] : *slab_.loads) {
        if (loadCase != cases[k] || load == nullptr) continue;
        Block(loadCase, "\t*PLATELOAD");
        if (std::fabs(load->values[0]) >= kSmallLoad) PressureOnElements(load->values[0], d);
      }
    }
  }

  kvq::output::FeaWriter& pipeline_;
  const CPDataSS& store_;
  RecordWriter& out_;
  const CPSB& slab_;
  const CPSup& mesh_;
  kvq::output::WrittenNodeNumbers written_;
  kvq::model::Axis3f x_{}, y_{}, n_{};
};

}  // namespace

namespace kvq::output {

void WriteSlabParts(kvq::output::FeaWriter& pipeline, int& partNumber) {
  RecordWriter out(*pipeline.outFile);
  for (const auto& [id, slab] : pipeline.data->slabs) {
    if (slab.IsSpecSlabValueSet() || !slab.mesh) continue;
    SlabPartWriter(pipeline, out, slab).Write(++partNumber);
  }
}

}  // namespace kvq::output
