// The bar records of the export model: beams, columns and braces with their ends, geometry, end
// conditions, loads and, for braces modelled as links, the link's properties.
#include "export/common/DesignLibrary.h"
#include "export/common/ExportExtraction.h"
#include "export/common/ExportGeometry.h"
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/CPMat.h"
#include "model/CPSect.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Wall.h"
#include "specrecords/SpecialDefinitions.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace kvq::exporter {

namespace {

constexpr int kBeamKind = 0, kColumnKind = 1, kBraceKind = 2;

// A brace whose host member is a link takes the link's kind, properties and its two end nodes.
void SetLink(const CPBar& bar, ExportBar& record) {
  if (record.barKind != kBraceKind || bar.hostEntityId == 0 || IsLinkMember(bar.hostEntityId) == 0) return;
  SpecialDefine::SNLProp link;
  GetSNLProp(bar.hostEntityId, link);
  record.linkKind = link.linkType - 1;
  CopyLinkProperties(link, record.linkProps.Writable());
  record.linkNodeI = record.nodeI;
  record.linkNodeJ = record.nodeJ;
  record.hasLink = 1;
}

// The design library's kind code of a bar kind: beams 0, columns 3, braces 4.
int DesignKindCode(int barKind) {
  switch (barKind) {
    case kBeamKind: return 0;
    case kColumnKind: return 3;
    default: return 4;
  }
}

// What the bar-sides procedure answers for one part: the grade code, the count and, per bar, its
// area and two coordinates (the side values and the record the export does not read).
struct BarSidesAnswer {
  int grade = 0;
  int count = 0;
  std::vector<float> areas, first, second, sides;
  kvqhost::RcBarRecord record;
};

// One part's rows as the library gives them: as many as its count says (none for a negative
// count), each (area[j], first[j], second[j], grade); a row the lists do not reach stays zero.
std::vector<BarSideRebar> BarSideRows(const BarSidesAnswer& answer) {
  std::vector<BarSideRebar> rows(static_cast<std::size_t>(std::max(answer.count, 0)));
  for (std::size_t j = 0; j < rows.size(); ++j) {
    const auto entry = [j](const std::vector<float>& list) { return j < list.size() ? list[j] : 0.0f; };
    rows[j] = {entry(answer.areas), entry(answer.first), entry(answer.second), answer.grade};
  }
  return rows;
}

// The reinforcement of both parts of a bar with a host member, from the design library's
// bar-sides procedure; nothing without the library or the procedure, or for a part it fails on.
// The export passes no caller value (0) and no reference point (-1, -1).
void SetDesignRebar(const ExportModel& model, const CPBar& bar, ExportBar& record) {
  if (bar.HasNoHostEntity()) return;
  const auto barSides = DesignLibraryProcedure<kvqhost::BarSidesProc>(model, kBarSidesProcedure);
  if (barSides == nullptr) return;
  for (int part : {1, 2}) {
    BarSidesAnswer answer;
    double callerValue = 0.0;
    std::uint8_t flag = 0;
    if (barSides(DesignKindCode(record.barKind), bar.floor, bar.numberOnFloor - 1, part, &answer.grade, &answer.count,
                 &answer.areas, &answer.first, &answer.second, &answer.sides, &answer.record, &callerValue, &flag, -1.0,
                 -1.0) == 0)
      continue;
    (part == 1 ? record.rebarSide1 : record.rebarSide2) = BarSideRows(answer);
  }
}

template <class Bar>
void ExtractBarTable(const CPDataSS& store, const kvq::model::ObjectTable<Bar>& table, int barKind, ExportModel& model,
                     std::map<int, ExportBar>& records, bool withDesignData) {
  for (const auto& [id, bar] : table) {
    ExportBar record;
    record.barKind = barKind;
    ExtractBarDesignData(model, bar, record, withDesignData);
    if constexpr (std::is_same_v<Bar, CPBE>) {
      record.stiffnessFactor = bar.stiffAmplify;
      // A beam the analysis model represents by a wall panel carries that panel, with its factor.
      if (bar.shellWall) {
        ExportArea panel = ExtractWallPolygons(model, *bar.shellWall, store);
        panel.stiffnessFactor = bar.stiffAmplify;
        record.wallBeamPanels.push_back(std::move(panel));
      }
    }
    records.try_emplace(id, std::move(record));
  }
}

}  // namespace

void ExtractBarDesignData(const ExportModel& model, const CPBar& bar, ExportBar& record, bool withDesignData) {
  record.id = bar.id;
  record.floor = bar.floor;
  record.materialId = bar.material ? bar.material->id : 0;
  record.sectionId = bar.section ? bar.section->id : 0;
  record.nodeI = bar.NodeI();
  record.nodeJ = bar.NodeJ();
  record.arcCentreNode = bar.ArcCentreNode();
  const ExportNode* nodeI = FindExportRecord(model.nodes, record.nodeI, L"nodes");
  const ExportNode* nodeJ = FindExportRecord(model.nodes, record.nodeJ, L"nodes");
  record.nodeIXyz = ExportNodeXyz(nodeI);
  record.nodeJXyz = ExportNodeXyz(nodeJ);
  if (record.arcCentreNode != 0)
    record.arcCentreXyz = ExportNodeXyz(FindExportRecord(model.nodes, record.arcCentreNode, L"nodes"));
  bar.GetLocalAxes(record.axes.axis[0], record.axes.axis[1], record.axes.axis[2]);
  record.length = bar.Length(0);
  record.generated = bar.HasNoHostEntity() ? 1 : 0;
  record.endOffsets = RoundedEndOffsets(bar.endOffsetI, bar.endOffsetJ);
  record.rotationAngle = bar.angle;
  record.releaseI = bar.endCodeI;
  record.releaseJ = bar.endCodeJ;
  record.rigidLengthI = bar.aux1;
  record.rigidLengthJ = bar.aux2;
  record.rigid = bar.extraFlag;
  record.stage = ExportStage(bar.constructionStage, bar.floor, model.stageCount);
  if (record.barKind == kBraceKind ? model.extent.braceMemberLoads : model.extent.beamAndColumnMemberLoads)
    AppendMemberLoads(bar.lineLoads, nodeI && nodeJ ? NodeDistance(*nodeI, *nodeJ) : 0, record.memberLoads);
  SetLink(bar, record);
  if (withDesignData) SetDesignRebar(model, bar, record);
}

void ExtractBeams(const CPDataSS& store, ExportModel& model, bool withDesignData) {
  ExtractBarTable(store, store.beams, kBeamKind, model, model.beams, withDesignData);
}

void ExtractColumns(const CPDataSS& store, ExportModel& model, bool withDesignData) {
  ExtractBarTable(store, store.columns, kColumnKind, model, model.columns, withDesignData);
}

void ExtractBraces(const CPDataSS& store, ExportModel& model, bool withDesignData) {
  if (!ExportFloorCountFits(store.floorCount)) return;
  store.MaxNodeIndexPerFloor(store.braces, model.maxBraceNoPerFloor.data());
  ExtractBarTable(store, store.braces, kBraceKind, model, model.braces, withDesignData);
}

}  // namespace kvq::exporter
