// The design records of beams, columns and braces, each kind in id order, with their floor-group
// lists and envelope sets. A beam without a host number is built once and listed in the free group.
// The records are made one at a time (BarRecordStreams): BuildBars keeps them in the record set, the
// streamed .2ds writer encodes each as it comes.
#include "output/designdata/AnalysisParameters.h"
#include "output/designdata/BuildContext.h"
#include "output/designdata/BuildSteps.h"
#include "output/designdata/LastDefinition.h"
#include "output/designdata/MemberRules.h"
#include "output/designdata/RecordStream.h"
#include "output/designdata/WallLines.h"

#include "building/BeamForces.h"
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/GridLine.h"
#include "specrecords/SpecialDefinitions.h"
#include "tower/Tower.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace kvq::output {

namespace {

constexpr int kStructureParameter = 101;
constexpr int32_t kBeamForceStructure = 10112;
constexpr int32_t kSteelMaterial = 2;

// Places in the tower's seismic grades: concrete columns, main beams, secondary beams, walls,
// braces; steel columns, main beams, secondary beams, braces.
constexpr int kColumnGrade = 0, kMainBeamGrade = 1, kSecondaryBeamGrade = 2, kWallGrade = 3, kBraceGrade = 4;
constexpr int kSteelBraceGrade = 3;

void FillCommon(const CPBar& bar, kvq::output::BarCommon& record) {
  record.Id = bar.id;
  record.NodeI = bar.NodeI();
  record.NodeJ = bar.NodeJ();
  record.Floor = bar.floor;
  record.Tower = bar.tower;
  record.DesignFloor = bar.floor;
  record.FloorNo = bar.numberOnFloor;
  record.SectId = bar.section ? bar.section->id : 0;
  record.MatKind = DesignMaterialKind(bar.material);
  record.ConcGrade = ConcreteGradeOf(bar.material);
  record.SteelGrade = SteelGradeOf(bar.material);
}

TemperatureLoads BarTemperatureLoads(const CPBar& bar) {
  TemperatureLoads temperature;
  AddTemperatureLoads(bar.lineLoads, temperature);
  return temperature;
}

// Appends the id to a group list and gives its 1-based place there.
int32_t Listed(std::vector<int32_t>& list, int32_t id) {
  list.push_back(id);
  return static_cast<int32_t>(list.size());
}

template <class Record>
void FillExtras(const MemberExtras& extras, Record& record) {
  FillCoefficientsAndCaseLoads(extras, record);
  record.FireNo = extras.fireNo;
  record.Fire1 = extras.fire[0];
  record.Fire2 = extras.fire[1];
  record.Fire3 = extras.fire[2];
  record.Fire4 = extras.fire[3];
}

template <class Record>
void FillRebar(const BuildContext& context, int kind, const CPBar& bar, const StructureTowerInfo::STow* tower,
               const kvq::specdef::MemberProperties& found, Record& record) {
  const RebarCodes codes = MemberRebarCodes(context, kind, bar, tower, kvq::specdef::StoredRebarLevel(found));
  record.MainRebar = codes.main;
  record.StirrupRebar = codes.stirrup;
}

// The beam's places among the tower's grades: coupling beams take the walls', frame beams the main
// beams', other beams the secondary beams'; steel beams the steel grades. The project's default
// grades follow the same split: coupling beams the walls', frame beams the concrete or steel grade,
// other beams none (non-seismic).
int BeamGradePlace(const SpecialDefine::SBeam& definition, bool steel, bool& steelGrades, ProjectGrade& project) {
  steelGrades = false;
  if (MarksCouplingBeam(definition.couplingBeam)) {
    project = ProjectGrade::kWall;
    return kWallGrade;
  }
  const int transfer = std::abs(definition.transferBeam);
  const bool frame = definition.role == 1 || definition.role == 3 || transfer == 1 || transfer == 2;
  steelGrades = steel;
  project = !frame ? ProjectGrade::kNonSeismic : steel ? ProjectGrade::kSteel : ProjectGrade::kConcrete;
  return frame ? kMainBeamGrade : kSecondaryBeamGrade;
}

// One kind of bar's records in id order, each made when asked for: filled, listed in the group list
// its place names (its place there is its sequence number) and, when it takes part, in the envelope
// set. A bar whose place names no list gets no record. The builder gives the kind's rules:
// Place(bar), Unplaced(bar) (what a bar without a record still does) and Fill(bar, record).
template <class Bar, class Record, class Builder>
class BarStream final : public RecordStream<Record> {
 public:
  BarStream(Builder& builder, const BuildContext& context, const kvq::model::ObjectTable<Bar>& bars,
            CToQelmData::IdSet& envelope)
      : builder_(builder), context_(context), bars_(bars), envelope_(envelope), at_(bars.begin()) {}

  std::size_t Count() override {
    std::size_t count = 0;
    for (const auto& [id, bar] : bars_) count += builder_.Place(bar) != nullptr ? 1 : 0;
    return count;
  }

  Record* Next(int32_t& id) override {
    for (; at_ != bars_.end(); ++at_) {
      const auto& [barId, bar] = *at_;
      std::vector<int32_t>* list = builder_.Place(bar);
      if (list == nullptr) {
        builder_.Unplaced(bar);
        continue;
      }
      // Made anew in place: assigning a made record over it would build the record twice.
      std::destroy_at(&record_);
      std::construct_at(&record_);
      builder_.Fill(bar, record_);
      record_.SeqNo = Listed(*list, barId);
      if (context_.TakesPartInEnvelope(bar)) envelope_.insert(envelope_.end(), barId);
      id = barId;
      ++at_;
      return &record_;
    }
    return nullptr;
  }

 private:
  Builder& builder_;
  const BuildContext& context_;
  const kvq::model::ObjectTable<Bar>& bars_;
  CToQelmData::IdSet& envelope_;
  typename kvq::model::ObjectTable<Bar>::const_iterator at_;
  Record record_;
};

class BarBuilder final : public BarRecordStreams {
 public:
  explicit BarBuilder(BuildContext& context)
      : context_(context),
        set_(context.set),
        wallLines_(context.store),
        beams_(kvq::specdef::DefinitionKind::kBeam, true),
        columns_(kvq::specdef::DefinitionKind::kColumn, true),
        braces_(kvq::specdef::DefinitionKind::kBrace, true),
        beamForcesGiven_(IntParameter(kStructureParameter) == kBeamForceStructure),
        beamStream_(*this, context, context.store.beams, context.set.EnvBeams),
        columnStream_(*this, context, context.store.columns, context.set.EnvColumns),
        braceStream_(*this, context, context.store.braces, context.set.EnvBraces) {}

  RecordStream<DsdBeam>& Beams() override { return beamStream_; }
  RecordStream<DsdColumn>& Columns() override { return columnStream_; }
  RecordStream<DsdBrace>& Braces() override { return braceStream_; }

  // The rules of each kind's stream.
  std::vector<int32_t>* Place(const CPBE& beam) {
    const int floor = BeamGroupFloor(beam);
    if (floor == 0 || context_.LeftOut(beam)) return nullptr;
    return beam.HasNoHostNumber() ? &set_.FreeGroup.Beams : &set_.FloorGroups[floor - 1].Beams;
  }
  std::vector<int32_t>* Place(const CPCL& column) { return FloorList(column, &DsdFloorGroup::Columns); }
  std::vector<int32_t>* Place(const CPBR& brace) { return FloorList(brace, &DsdFloorGroup::Braces); }
  // A beam of no floor built gets no record but still marks the lines of coupling beams.
  void Unplaced(const CPBE& beam) {
    if (BeamGroupFloor(beam) == 0 && beam.hostEntityId != 0) NoteCouplingBeamLines(beam, Definition(beam));
  }
  void Unplaced(const CPCL&) {}
  void Unplaced(const CPBR&) {}
  void Fill(const CPBE& beam, DsdBeam& record) { FillBeam(beam, ForcesOf(BeamGroupFloor(beam)), record); }
  void Fill(const CPCL& column, DsdColumn& record) { FillColumn(column, record); }
  void Fill(const CPBR& brace, DsdBrace& record) { FillBrace(brace, record); }

 private:
  // The floor whose group a beam joins: its own, or the first for a beam without a host number
  // (built once); 0 when that floor is not built.
  int BeamGroupFloor(const CPBE& beam) const {
    const int floor = beam.HasNoHostNumber() ? 1 : beam.floor;
    return floor >= 1 && floor <= set_.FloorCount ? floor : 0;
  }
  template <class Bar>
  std::vector<int32_t>* FloorList(const Bar& bar, std::vector<int32_t> DsdFloorGroup::*group) {
    if (bar.floor < 1 || bar.floor > set_.FloorCount || context_.LeftOut(bar)) return nullptr;
    return &(set_.FloorGroups[bar.floor - 1].*group);
  }

  // What a column and a brace record take alike: the inner concrete grade, the seismic grades (the
  // tower's at the given places when the definition leaves them, lowered in a strengthening zone),
  // the up-floor count, section type and stage, the floor's concrete grade and the rebar codes.
  template <class Member, class Definition, class Record>
  void FillVerticalMember(const Member& member, int kind, const Definition& definition,
                          const kvq::specdef::MemberProperties& found, int32_t strengthening, int steelPlace,
                          int concretePlace, const StructureTowerInfo::STow* tower, Record& record) {
    const bool steel = record.MatKind == kSteelMaterial;
    GradeDefaults defaults = TowerGradeDefaults(tower, steel, steel ? steelPlace : concretePlace);
    defaults.project = steel ? ProjectGrade::kSteel : ProjectGrade::kConcrete;
    defaults.raised = InStrengtheningZone(steel, strengthening, tower);
    const SeismicGrades grades = MemberSeismicGrades(context_, definition.seismicGrade,
                                                     definition.detailingSeismicGrade, defaults, member.floor);
    record.SpecA = TruncatedToInt(std::fabs(definition.innerConcreteGrade));
    record.SeisGrade = grades.grade;
    record.SeisGrade2 = grades.detailing;
    record.Attr60 = member.upFloorCount;
    record.Attr64 = member.sectionType10;
    record.Attr68 = member.constructionStage;
    record.FloorConcGrade = FloorConcreteGrade(context_, member.floor, kind);
    FillRebar(context_, kind, member, tower, found, record);
  }

  // The two beam-force lists of a floor (entry n - 1 for beam n on the floor).
  struct FloorForces {
    std::vector<float> a, b;
    int count = 0;
    void Fetch(int floor) {
      a.assign(MxldStructLoad::kCapacity, 0.0f);
      b.assign(MxldStructLoad::kCapacity, 0.0f);
      count = MxldStructLoad::GetBeamForce(floor, a.data(), b.data());
    }
  };

  // The beam forces of a floor when the structure gives beams forces (none otherwise), fetched
  // again only when the floor changes: beams come mostly floor by floor.
  const FloorForces& ForcesOf(int floor) {
    if (beamForcesGiven_ && floor != forcesFloor_) {
      forces_.Fetch(floor);
      forcesFloor_ = floor;
    }
    return forces_;
  }

  // A concrete frame-supporting column or brace (transfer column, frame-support mark) of a tower
  // in its bottom strengthening zone, with the zone more than two floors above the embedding.
  bool InStrengtheningZone(bool steel, int32_t supportMark, const StructureTowerInfo::STow* tower) const {
    return !steel && supportMark != 0 && context_.zoneFloors > 2 && tower != nullptr && tower->bDBJQ != 0;
  }

  // The beam's definition; the default one for a beam without a host entity, which has no stored
  // properties.
  const SpecialDefine::SBeam& Definition(const CPBE& beam) {
    return beamDefinitions_.Of(MemberPropertiesOf(beams_, beam), GetSBeam);
  }

  // The grid line of a beam with a host entity, with its paired line, when the definition marks it
  // a coupling beam.
  void NoteCouplingBeamLines(const CPBE& beam, const SpecialDefine::SBeam& definition) {
    if (beam.gridLine == nullptr || !MarksCouplingBeam(definition.couplingBeam)) return;
    context_.couplingBeamLines.insert(beam.gridLine->id);
    if (beam.gridLine->pairedLine != 0) context_.couplingBeamLines.insert(beam.gridLine->pairedLine);
  }

  // Fills the beam's record, made as its type makes one.
  void FillBeam(const CPBE& beam, const FloorForces& forces, DsdBeam& record) {
    const kvq::specdef::MemberProperties found = MemberPropertiesOf(beams_, beam);
    const SpecialDefine::SBeam& definition = beamDefinitions_.Of(found, GetSBeam);
    if (beam.hostEntityId != 0) NoteCouplingBeamLines(beam, definition);
    const StructureTowerInfo::STow* tower = context_.Tower(beam.floor, beam.tower);

    FillCommon(beam, record);
    bool steelGrades = false;
    ProjectGrade project = ProjectGrade::kConcrete;
    const int place = BeamGradePlace(definition, record.MatKind == kSteelMaterial, steelGrades, project);
    GradeDefaults defaults = TowerGradeDefaults(tower, steelGrades, place);
    defaults.project = project;
    const SeismicGrades grades =
        MemberSeismicGrades(context_, definition.seismicGrade, definition.detailingSeismicGrade, defaults, beam.floor);
    record.SeisGrade = grades.grade;
    record.SeisGrade2 = grades.detailing;
    record.Attr56 = beam.specialKind;
    record.Attr60 = beam.couplingBeam;
    record.FloorConcGrade = FloorConcreteGrade(context_, beam.floor, kBeamKind);
    FillRebar(context_, kBeamKind, beam, tower, found, record);
    record.SpecKind = std::abs(definition.noRedistribution);
    record.CouplingCode =
        (std::abs(definition.couplingBeam) % 2 == 1 ? 1 : 0) + 10 * std::abs(definition.couplingRebarForm);
    const int32_t transfer = std::abs(definition.transferBeam);
    record.SpecSel = transfer == 1 || transfer == 2 ? transfer : 0;
    record.SpecUnits = definition.portalFrameBeam;
    record.SpecTens = definition.dissipativeBeam;
    record.Attr96 = beam.stiffAmplify;
    record.SpecF8 = definition.torsionReduction;
    record.SpecF9 = definition.redistributionFactor;
    record.OnWallLine = wallLines_.OnWallLine(beam) ? 1 : 0;
    record.Length = beam.hostLength > 0.0f ? beam.hostLength : Metres(beam.Length(0));
    FillArcCentre(context_.store, beam.ArcCentreNode(), record);
    record.Offset1 = Metres(beam.offset2);
    record.Offset2 = Metres(beam.offset3);
    record.RigidCount = beam.extraFlag;
    if (beam.numberOnFloor >= 1 && beam.numberOnFloor <= forces.count) {
      record.ForceA = forces.a[beam.numberOnFloor - 1];
      record.ForceB = forces.b[beam.numberOnFloor - 1];
    }
    for (int i = 0; i < 3; ++i) {
      record.EndZone[i] = Metres(beam.endOffsetI[i]);
      record.EndZone[3 + i] = Metres(beam.endOffsetJ[i]);
    }
    record.SpecF15 = definition.importanceFactor;
    record.Spec18Is1 = IsOne(definition.civilDefence);
    record.Spec19 = std::abs(definition.performanceType);
    record.Spec21 = std::abs(definition.spaceStructureKind);
    record.Spec22 = std::abs(definition.trussMemberRole);
    record.Spec20 = definition.solidElement;
    record.Spec23Is1 = IsOne(definition.craneBeam);
    record.Spec24 = definition.couplingSteelPlate;
    record.Spec25 = definition.verticalSeismic;
    FillDigitClasses(definition.performanceLevel, record);
    record.Spec27Is1 = IsOne(definition.plasticDissipative);
    record.Spec28 = std::abs(definition.widthThicknessClass);
    record.Spec29 = std::abs(definition.ductilityClass);
    record.SpecF30 = definition.betaE;
    record.HasBarRig = BarRigOf(definition.barRig, record.BarRig);
    MemberExtras extras = MemberExtrasOf(context_, beam, BarTemperatureLoads(beam));
    FillExtras(extras, record);
    record.AHwRatio = extras.aHwRatio;
    record.CaseFactors = std::move(extras.caseFactors);
    record.CaseFactorCount = static_cast<int32_t>(record.CaseFactors.size());

    SpecialDefine::SCombBeam composite;
    if (GetSCombBeam(found, composite) && composite.be > 0 && composite.hc1 > 0)
      set_.CompBeamMap[beam.id] = {composite.be,    composite.hc1,   composite.hc2,   composite.tb,    composite.bb,
                                   composite.stud1, composite.stud2, composite.stud3, composite.stud4, composite.stud5};
    AssignBasementTower(context_, record, {record.NodeI, record.NodeJ});
  }

  void FillColumn(const CPCL& column, DsdColumn& record) {
    const kvq::specdef::MemberProperties found = MemberPropertiesOf(columns_, column);
    const SpecialDefine::SColumn& definition = columnDefinitions_.Of(found, GetSColumn);
    const StructureTowerInfo::STow* tower = context_.Tower(column.floor, column.tower);

    FillCommon(column, record);
    FillVerticalMember(column, kColumnKind, definition, found, definition.transferColumn, kColumnGrade, kColumnGrade,
                       tower, record);
    record.SpecB = IsOne(definition.cornerColumn);
    record.SpecC = definition.transferColumn;
    record.SpecD = definition.portalFrameColumn;
    record.Attr100 = {column.muX, column.muY, column.muX2, column.muY2};
    // The column's own length stands where a calculation length is not set.
    const auto length = [&column] { return Metres(column.Length(0)); };
    record.LengthX = column.calcLenX > 0.0f ? Metres(column.calcLenX) : length();
    record.LengthY = column.calcLenY > 0.0f ? Metres(column.calcLenY) : length();
    record.OnWallLine = wallLines_.OnWallLine(column) ? 1 : 0;
    record.Attr128 = {column.endCodeI, column.endCodeJ, column.extraFlag};
    record.SpecE = definition.axialRatioLimitDelta;
    record.SpecF = definition.horizontalTransfer;
    record.SpecG = std::fabs(definition.shearFactorX);
    record.SpecH = std::fabs(definition.shearFactorY);
    record.Offset1 = Metres(column.offset2);
    record.Offset2 = Metres(column.offset3);
    record.SpecI = definition.siloSupport;
    record.SpecJ = std::fabs(definition.importanceFactor);
    record.SpecK = {IsOne(definition.civilDefence), std::abs(definition.performanceType),
                    std::abs(definition.spaceStructureKind), std::abs(definition.trussMemberRole)};
    record.SpecL = definition.solidElement;
    record.SpecM = definition.verticalSeismic;
    record.SpecN = definition.windColumn;
    FillDigitClasses(definition.performanceLevel, record);
    record.SpecO = IsOne(definition.plasticDissipative);
    record.SpecP = std::abs(definition.widthThicknessClass);
    record.SpecQ = std::abs(definition.ductilityClass);
    record.SpecR = std::fabs(definition.betaE);
    record.HasBarRig = BarRigOf(definition.barRig, record.BarRig);
    const MemberExtras extras = MemberExtrasOf(context_, column, BarTemperatureLoads(column));
    FillExtras(extras, record);
    record.AHwRatio = extras.aHwRatio;
    AssignBasementTower(context_, record, {record.NodeI});
  }

  void FillBrace(const CPBR& brace, DsdBrace& record) {
    const kvq::specdef::MemberProperties found = MemberPropertiesOf(braces_, brace);
    const SpecialDefine::SBrace& definition = braceDefinitions_.Of(found, GetSBrace);
    const StructureTowerInfo::STow* tower = context_.Tower(brace.floor, brace.tower);

    FillCommon(brace, record);
    FillVerticalMember(brace, kBraceKind, definition, found, definition.frameSupportColumn, kSteelBraceGrade,
                       kBraceGrade, tower, record);
    // The layout is a signed two-bit field: its bits read 1 for a chevron, 2 for a cross.
    const int32_t layoutBits = definition.braceLayout & 3;
    record.SpecB = layoutBits == 1 ? 1 : 0;
    record.CrossLayout = layoutBits == 2 ? 1 : 0;
    record.RigidCount = brace.extraFlag;
    record.Attr100 = brace.endCodeI;
    record.Attr104 = brace.endCodeJ;
    record.LengthX = record.LengthY = Metres(brace.Length(0));
    record.SpecC = definition.horizontalTransfer;
    record.SpecD = IsOne(definition.cornerColumn);
    record.SpecE = std::fabs(definition.importanceFactor);
    record.SpecF = std::abs(definition.trussMemberRole);
    record.SpecG = std::abs(definition.frameSupportColumn);
    record.SpecH = IsOne(definition.civilDefence);
    record.SpecI = std::abs(definition.performanceType);
    record.SpecJ = std::abs(definition.spaceStructureKind);
    record.SpecK = std::abs(definition.trussMemberRole);
    record.SpecL = definition.verticalSeismic;
    record.SpecM = definition.forceMode;
    FillDigitClasses(definition.performanceLevel, record);
    record.SpecN = IsOne(definition.plasticDissipative);
    record.SpecO = std::abs(definition.widthThicknessClass);
    record.SpecP = std::abs(definition.ductilityClass);
    record.SpecQ = std::fabs(definition.betaE);
    record.HasBarRig = BarRigOf(definition.barRig, record.BarRig);
    FillExtras(MemberExtrasOf(context_, brace, BarTemperatureLoads(brace)), record);
    AssignBasementTower(context_, record, {record.NodeI, record.NodeJ});
  }

  BuildContext& context_;
  CToQelmData& set_;
  WallLineTest wallLines_;
  // The members' definitions, each member's properties found at once; a member without a host
  // entity finds none and takes the default definition.
  const kvq::specdef::MemberPropertyReader beams_, columns_, braces_;
  LastDefinition<SpecialDefine::SBeam> beamDefinitions_;
  LastDefinition<SpecialDefine::SColumn> columnDefinitions_;
  LastDefinition<SpecialDefine::SBrace> braceDefinitions_;
  const bool beamForcesGiven_;
  FloorForces forces_;
  int forcesFloor_ = 0;
  BarStream<CPBE, DsdBeam, BarBuilder> beamStream_;
  BarStream<CPCL, DsdColumn, BarBuilder> columnStream_;
  BarStream<CPBR, DsdBrace, BarBuilder> braceStream_;
};

}  // namespace

std::unique_ptr<BarRecordStreams> BarRecordsOf(BuildContext& context) {
  context.set.FloorGroups.assign(static_cast<std::size_t>(std::max(context.set.FloorCount, 0)), {});
  return std::make_unique<BarBuilder>(context);
}

void BuildBars(BuildContext& context) {
  const std::unique_ptr<BarRecordStreams> bars = BarRecordsOf(context);
  Keep(bars->Beams(), context.set.BeamMap);
  Keep(bars->Columns(), context.set.ColumnMap);
  Keep(bars->Braces(), context.set.BraceMap);
}

}  // namespace kvq::output
