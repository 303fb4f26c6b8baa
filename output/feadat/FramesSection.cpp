// The bar elements of the calculation data file: beam elements as two-line records, column
// elements and braces as three-line records, and tension-only or compression-only braces as truss
// records. Writing a bar records its element (or brace) number for the sections after it.
#include "output/feadat/FeaWriter.h"
#include "model/BarElement.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Brace.h"
#include "model/CPMat.h"
#include "model/CPSect.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Wall.h"
#include "output/feadat/EncasedSteel.h"
#include "output/feadat/FrameRecordParts.h"
#include "output/feadat/RecordWriter.h"
#include "output/feadat/SectionSupport.h"
#include "services/SSStdioFile.h"
#include "specrecords/SpecialDefinitions.h"

#include <map>
#include <string>
#include <vector>

using kvq::output::RecordText;
using kvq::output::RecordWriter;
using kvq::output::WrittenNodeNumbers;

namespace kvq::output {

// All three axes have to be supplied to the call, though the records give only the second as DIR.
kvq::model::Axis3f SecondAxis(const CPGJ& member) {
  kvq::model::Axis3f x{}, second{}, third{};
  member.GetLocalAxes(x, second, third);
  return second;
}

// The result holds the three offsets at end i first, then the three at end j, which is the order
// of E= in the records; 250 at end i becomes 0.25.
std::array<float, 6> OffsetsInMetres(const std::array<float, 3>& atI, const std::array<float, 3>& atJ) {
  std::array<float, 6> metres{};
  for (std::size_t k = 0; k < 3; ++k) {
    metres[k] = atI[k] * 0.001f;
    metres[3 + k] = atJ[k] * 0.001f;
  }
  return metres;
}

// Code 31 gives rotation 3 and code 11 gives 1, while 12 or 20 releases nothing because the last
// digit is not 1. Code 1 has to be taken as a full release before that rule, which starts above
// 10.
EndRelease BeamEndRelease(int code) {
  if (code == 1) return {kReleased, 0};
  if (code == 2) return {0, kReleased};
  if (code > 10 && code % 10 == 1) return {code / 10, 0};
  return {};
}

}  // namespace kvq::output

namespace {

using namespace kvq::output;

// The material and section texts of a bar: "material" and "section", or with the steel of a
// composite section "material,steel material" and "section,steel section".
struct MaterialAndSection {
  std::string material;
  std::string section;
};

// A missing material or section is written as 0. With encased steel the pair is built from the
// bar's own section, and sectionId counts only in the plain case.
MaterialAndSection BarMaterialAndSection(CPDataSS& store, CPBar& bar, int sectionId, bool steelAllowed) {
  const int material = bar.material ? bar.material->id : 0;
  const int section = bar.section ? bar.section->id : 0;
  if (steelAllowed && bar.section && kvq::output::EncasedSteelOf(*bar.section))
    return {RecordText("%d,%d", material, kvq::output::EncasedSteelMaterial(store)),
            RecordText("%d,%d", section, kvq::output::EncasedSteelSectionId(store, section))};
  return {std::to_string(material), std::to_string(sectionId)};
}

// Column and brace ends know only the full release: any code but 1 leaves the end fixed, with none
// of the partial or torsion codes of beams.
int BarEndRelease(int code) { return code == 1 ? kReleased : 0; }

// Factors in the order the records take them: A, I3, I2, GJ, GA2, GA3.
std::array<float, 6> RecordFactors(const kvq::model::StiffnessFactors& f) {
  using namespace kvq::model;
  return {f[kAxialFactor],   f[kBending3Factor], f[kBending2Factor],
          f[kTorsionFactor], f[kShear2Factor],   f[kShear3Factor]};
}

class FrameWriter {
 public:
  explicit FrameWriter(kvq::output::FeaWriter& pipeline)
      : pipeline_(pipeline),
        store_(*pipeline.data),
        out_(*pipeline.outFile),
        number_(pipeline, L"*FRAME"),
        beamElementNumbers_(pipeline.numbering.BeamElementNumberMap),
        columnElementNumbers_(pipeline.numbering.ColumnElementNumberMap),
        braceNumbers_(pipeline.numbering.BraceNumberMap) {}

  // Trusses are set aside and written last because their keyword opens a new section: a frame
  // record after it would fall under *TRUSS. The frame keyword appears as soon as the store has
  // any such bar, even if all its braces turn out to be trusses.
  void Write() {
    if (store_.beamElements.IsEmpty() && store_.columns.IsEmpty() && store_.braces.IsEmpty()) return;
    out_.Keyword("*FRAME");
    for (auto& [id, beam] : store_.beams) WriteBeam(beam);
    const std::map<int, float> walls = WallsPerColumn();
    for (auto& [id, column] : store_.columns) {
      const auto found = walls.find(id);
      WriteColumn(column, found == walls.end() ? 0.0f : found->second);
    }
    // These are pointers into the store's braces, so no brace may be added or removed until the
    // trusses are written.
    std::vector<std::pair<CPBR*, int>> trusses;
    for (auto& [id, brace] : store_.braces) {
      if (const int kind = TrussKind(brace); kind != 0)
        trusses.emplace_back(&brace, kind);
      else
        WriteBrace(brace);
    }
    for (std::size_t k = 0; k < trusses.size(); ++k) {
      if (k == 0) out_.Line("\n*TRUSS");
      WriteTruss(*trusses[k].first, trusses[k].second);
    }
  }

 private:
  // Writes one record for each segment of the beam. Axis, factors and end codes belong to the
  // whole beam and are read once, while nodes, offsets and a haunch section come from the segment.
  void WriteBeam(CPBE& beam) {
    if (beam.shellWall || beam.solid || (pipeline_.writingStiffFile && beam.HasNoHostNumber())) return;
    // The rigid flag is tested first, so a rigid beam with a small section is still a RIGIDBAR.
    const char* type = beam.extraFlag != 0 ? "RIGIDBAR" : beam.IsSmallSection() ? "VIRTUAL" : "BEAM";
    const kvq::model::Axis3f dir = SecondAxis(beam);
    const int nodeI = beam.NodeI(), nodeJ = beam.NodeJ();
    // The factors are copied only after this call, so that any change it makes to them reaches the
    // records.
    beam.ReadSpecialProperties();
    const std::array<float, 6> rf = RecordFactors(beam.stiffFactors);
    for (CPBeamEle* element : beam.segments) {
      if (!element) continue;
      const auto haunch = pipeline_.numbering.HaunchSectionMap.find(element->id);
      // A haunched segment has a section number of its own, which goes before the beam's; without
      // either the number is 0.
      const int sectionId = haunch != pipeline_.numbering.HaunchSectionMap.end() ? haunch->second
                            : beam.section                             ? beam.section->id
                                                                       : 0;
      const MaterialAndSection texts = BarMaterialAndSection(store_, beam, sectionId, true);
      const std::array<float, 6> e = OffsetsInMetres(element->offsetI, element->offsetJ);
      const int first = number_(element->nodeI);
      const int second = number_(element->nodeJ);
      // The end codes hold at the beam's own ends, not at the joints between its segments. For a
      // beam from node 1 to 3 divided at 2, segment 1-2 can take only the code of end i and
      // segment 2-3 only that of end j. The comparison uses the model's nodes, not the written
      // numbers.
      EndRelease atI, atJ;
      if (nodeI == element->nodeI) atI = BeamEndRelease(beam.endCodeI);
      if (nodeJ == element->nodeJ) atJ = BeamEndRelease(beam.endCodeJ);
      // Torsion has a single place in R=, so a release at either end sets it. Code 1 at i and 31
      // at j on an undivided beam give R=100,3,100,3,0,0.
      const int torsion = atI.torsion != 0 || atJ.torsion != 0 ? kReleased : 0;
      // The record's first line and the start of its second, in one piece.
      out_.Add<
          "%d\tT=%s B=%d N=%d,%d M=%s SEC=%s DIR=%g,%g,%g RZL=%g,%g E=%g,%g,%g,%g,%g,%g &\n"
          "\t\tCS=7 R=%d,%d,%d,%d,%d,%d RF=%g,%g,%g,%g,%g,%g">(
          element->id, type, beam.id, first, second, texts.material, texts.section, dir[0], dir[1], dir[2],
          element->auxA, element->auxB, e[0], e[1], e[2], e[3], e[4], e[5], atI.rotation, atJ.rotation, atI.rotation,
          atJ.rotation, torsion, 0, rf[0], rf[1], rf[2], rf[3], rf[4], rf[5]);
      // The record's line is still open here, so this optional piece must come before the Line
      // call that ends it.
      if (beam.couplingBeam != 0) out_.Add<" RFLL=%g">(beam.stiffAmplify);
      out_.Line<" G=C%d L=%d TWR=%d">(beam.constructionStage, beam.floor, beam.tower);
      beamElementNumbers_(element->id, element->id);
    }
  }

  // Per column key, 0.1 for each wall with a host number that the column's grid line bounds.
  std::map<int, float> WallsPerColumn() const {
    std::map<int, float> walls;
    for (const auto& [id, wall] : store_.walls) {
      if (wall.HasNoHostNumber()) continue;
      // Boundary entries that are not column keys are passed over, and a column listed twice by
      // one wall counts twice.
      for (int line : wall.boundary)
        if (store_.columns.Find(line)) walls[line] += 0.1f;
    }
    return walls;
  }

  // Writes one record for each segment. RFM is 1 less the walls share, so a column bounding two
  // walls gets 1.0 - 0.2 = 0.8, and one without walls gets 1.
  void WriteColumn(CPCL& column, float walls) {
    if (column.solid) return;
    const kvq::model::Axis3f dir = SecondAxis(column);
    column.ReadSpecialProperties();
    const std::array<float, 6> rf = RecordFactors(column.stiffFactors);
    // A column with composite ratios is written with its plain material and section, even when its
    // section has encased steel.
    const MaterialAndSection texts =
        BarMaterialAndSection(store_, column, column.section ? column.section->id : 0, !column.compositeRatios);
    for (CPBarEle* element : column.segments) {
      if (!element) continue;
      const std::array<float, 6> e = OffsetsInMetres(element->offsetI, element->offsetJ);
      const int first = number_(element->nodeI);
      const int second = number_(element->nodeJ);
      // Unlike a beam's, these codes are kept on each segment, so no check against the column's
      // own ends is needed.
      const int ri = BarEndRelease(element->endCodeI), rj = BarEndRelease(element->endCodeJ);
      // The record's three lines in one piece.
      out_.Line<
          "%d\tT=%s B=%d N=%d,%d M=%s SEC=%s DIR=%g,%g,%g RZL=%g,%g E=%g,%g,%g,%g,%g,%g &\n"
          "\t\tRF=%g,%g,%g,%g,%g,%g &\n"
          "\t\tCS=0 R=%d,%d,%d,%d,%d,%d RFM=%g G=C%d L=%d TWR=%d">(
          element->id, column.extraFlag != 0 ? "RIGIDBAR" : "COLUMN", column.id, first, second, texts.material,
          texts.section, dir[0], dir[1], dir[2], element->auxA, element->auxB, e[0], e[1], e[2], e[3], e[4], e[5], rf[0],
          rf[1], rf[2], rf[3], rf[4], rf[5], ri, rj, ri, rj, 0, 0, 1.0f - walls, column.constructionStage, column.floor,
          column.tower);
      columnElementNumbers_(element->id, element->id);
    }
  }

  // 1 tension only, 2 compression only (from the brace's definition), else 0.
  static int TrussKind(const CPBR& brace) {
    // A brace without a host entity has no definition to look up and stays an ordinary frame
    // brace.
    if (brace.hostEntityId == 0) return 0;
    SpecialDefine::SBrace definition;
    GetSBrace(brace.hostEntityId, definition);
    // Any other mode gives 0, so WriteTruss receives only 1 or 2.
    return definition.forceMode == 1 || definition.forceMode == 2 ? definition.forceMode : 0;
  }

  // A brace is not divided: its one record uses its own id as both element and member number, and
  // its nodes, offsets and end codes come straight from the brace. Link members and braces meshed
  // as solids get no frame record.
  void WriteBrace(CPBR& brace) {
    if ((brace.hostEntityId != 0 && IsLinkMember(brace.hostEntityId)) || brace.solid) return;
    const kvq::model::Axis3f dir = SecondAxis(brace);
    brace.ReadSpecialProperties();
    const std::array<float, 6> rf = RecordFactors(brace.stiffFactors);
    const MaterialAndSection texts =
        BarMaterialAndSection(store_, brace, brace.section ? brace.section->id : 0, !brace.compositeRatios);
    const std::array<float, 6> e = OffsetsInMetres(brace.endOffsetI, brace.endOffsetJ);
    const int first = number_(brace.NodeI());
    const int second = number_(brace.NodeJ());
    const int ri = BarEndRelease(brace.endCodeI), rj = BarEndRelease(brace.endCodeJ);
    // The record's three lines in one piece.
    out_.Line<
        "%d\tT=%s B=%d N=%d,%d M=%s SEC=%s DIR=%g,%g,%g E=%g,%g,%g,%g,%g,%g &\n"
        "\t\tRF=%g,%g,%g,%g,%g,%g &\n"
        "\t\tCS=0 R=%d,%d,%d,%d,%d,%d G=C%d L=%d TWR=%d">(
        brace.id, brace.extraFlag != 0 ? "RIGIDBAR" : "BRACE", brace.id, first, second, texts.material, texts.section,
        dir[0], dir[1], dir[2], e[0], e[1], e[2], e[3], e[4], e[5], rf[0], rf[1], rf[2], rf[3], rf[4], rf[5], ri, rj, ri,
        rj, 0, 0, brace.constructionStage, brace.floor, brace.tower);
    braceNumbers_(brace.id, brace.id);
  }

  // A truss record carries no axis, offsets, factors or releases, and its material and section are
  // always single numbers, 0 when missing. Its id is not noted in braceNumbers_, which holds the
  // frame braces alone.
  void WriteTruss(CPBR& brace, int kind) {
    const int first = number_(brace.NodeI());
    const int second = number_(brace.NodeJ());
    out_.Line<"%d\tT=%s N=%d,%d M=%d SEC=%d G=C%d L=%d TWR=%d">(brace.id, kind == 1 ? "TENSTR" : "COMPTR", first,
              second, brace.material ? brace.material->id : 0, brace.section ? brace.section->id : 0,
              brace.constructionStage, brace.floor, brace.tower);
  }

  // The writer only refers to the pipeline and its store, and its notes are built on the
  // pipeline's numbering maps, so all of them must outlive it.
  kvq::output::FeaWriter& pipeline_;
  CPDataSS& store_;
  RecordWriter out_;
  WrittenNodeNumbers number_;
  InOrderNotes<int> beamElementNumbers_;
  InOrderNotes<int> columnElementNumbers_;
  InOrderNotes<int> braceNumbers_;
};

}  // namespace

// The writer lives for this one statement, so nothing it holds carries over to another section;
// outFile must be set before the call.
void kvq::output::FeaWriter::WriteFeaFrames() { FrameWriter(*this).Write(); }
