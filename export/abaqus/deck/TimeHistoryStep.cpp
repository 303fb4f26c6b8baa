// The earthquake step: the amplitudes of the ground-motion records, the dynamic procedure of the
// analysis kind, the base motion and the output requests; and the nodal loads of the explicit step.
#include "building/Parameters.h"
#include "export/abaqus/deck/AbaqusInpWriter.h"
#include "export/abaqus/deck/Accelerograms.h"
#include "export/abaqus/deck/MaterialCards.h"
#include "export/abaqus/deck/StepCards.h"
#include "export/abaqus/model/GravityFlag.h"
#include "resources/StringTable.h"
#include "resources/strings/AbaqusStringIds.h"
#include "services/LogManager.h"
#include "win/TextStream.h"

#include <algorithm>
#include <array>
#include <optional>

namespace kvq::abaqus {

namespace {

constexpr int kLinearKind = 0;
constexpr int kPushoverKind = 1;
constexpr int kImplicitKind = 2;
constexpr int kExplicitImportKind = 3;
constexpr int kModeCountParameter = 308;
constexpr int kDampingParameter = 311;  // percent
constexpr double kLongestInterval = 1.0;  // s
constexpr double kLongestDuration = 100.0;
constexpr double kCmToMm = 10;
constexpr double kGravityPerMillimetre = 10000;  // 10 m/s² in mm/s²
constexpr double kDamageOutputInterval = 0.5;    // s
constexpr double kFrameAllowance = 1e-6;
constexpr const wchar_t* kAmplitudeNames[3] = {L"AccelerationX", L"AccelerationY", L"AccelerationZ"};

// What the step takes of the records of the usable directions.
struct Motion {
  // Indexed by direction, X first; a direction that is not in use keeps 0.
  std::array<double, 3> scale{};
  double interval = 0;
  double duration = 0;
};

// Reads the amplitude files of the usable directions; none, told in the log, when a record
// cannot be used (no samples, or a peak of 0 that cannot be scaled).
std::optional<Motion> ReadMotion(const DataModel& model, double lengthFactor) {
  Motion motion;
  // Both start at their upper limits and are only lowered by the records below, so a 120 s record
  // still gives a step of 100 s.
  motion.interval = kLongestInterval;
  motion.duration = kLongestDuration;
  for (std::size_t d = 0; d < 3; ++d) {
    if (model.m_bWaveDir[d] == 0) continue;
    // The amplitude cards name the same file without a folder. Here the folder is joined without a
    // separator, so it must end with its own.
    const CString path = model.m_strOutputFolder + kAmplitudeNames[d] + L".inp";
    AccelerogramInfo info;
    ReadAccelerogramInfo(path, info);
    // The interval later divides the duration, so a time step of 0 must not get through.
    if (info.duration <= 0 || info.timeStep <= 0) {
      LogWarning(LoadResString(kStrAbaqusNoTimeHistoryEmptyRecord).GetString(), path.GetString());
      return std::nullopt;
    }
    if (info.peak <= 0) {
      LogWarning(LoadResString(kStrAbaqusNoTimeHistoryZeroPeak).GetString(), path.GetString());
      return std::nullopt;
    }
    // All directions share one step, so the finest interval and the shortest record win: 0.02 s
    // over 30 s together with 0.01 s over 20 s give 0.01 s over 20 s.
    motion.interval = std::min(motion.interval, info.timeStep);
    motion.duration = std::min(motion.duration, info.duration);
    // Dividing by the record's own peak makes the scaled motion reach the wanted peak: 70 wanted,
    // a record peak of 350 and a length factor of 0.001 give 70 / 350 × 10 × 0.001 = 0.002.
    motion.scale[d] = model.m_dDirPeakAccel[d] / info.peak * kCmToMm * lengthFactor;
  }
  return motion;
}

const wchar_t* GeometricNonlinearity(const DataModel& model) { return model.m_bGeomNonlinear != 0 ? L"yes" : L"NO"; }

void WriteBaseAccelerations(TextStream& out, const DataModel& model, const Motion& motion) {
  for (std::size_t d = 0; d < 3; ++d) {
    if (model.m_bWaveDir[d] == 0) continue;
    const int dof = static_cast<int>(d) + 1;
    out.Print(L"*BOUNDARY,TYPE=ACCELERATION,AMPLITUDE=%s\n", kAmplitudeNames[d]);
    out.Print(L"BASENODESET,%d,%d,%f\n", dof, dof, motion.scale[d]);
  }
}

// The element outputs of the implicit kinds: shells and bars with their section forces.
void WriteForceOutputs(TextStream& out, const DataModel& model, const wchar_t* wallVariables,
                       const wchar_t* barVariables) {
  // A request is written only when the model has the group, because WriteOutputElsets defines
  // WallElemOutputs under the same condition and a request must not name an undefined set.
  if (!model.m_mapWallShellGroup.empty()) deck::WriteElementOutput(out, L"WallElemOutputs", wallVariables);
  if (!model.m_mapSection.empty()) deck::WriteElementOutput(out, L"BarElemOutputs", barVariables);
}

void WriteLinearStep(TextStream& out, const DataModel& model, const Motion& motion) {
  // Allows ten increments per output interval. The 0.5 rounds the quotient to the nearest whole
  // number before the cast cuts it: 20 s at 0.02 s give 1000 intervals and Inc=10000.
  const int increments = 10 * static_cast<int>(motion.duration / motion.interval + 0.5);
  out.Print(L"*STEP,name=Accel,Inc=%d,NLGEOM=%s\nEARTHQUAKE\n", increments, GeometricNonlinearity(model));
  // Solver 0 superposes the modes and takes the motion as *BASE MOTION; the other solvers
  // integrate directly and drive the base nodes by boundary accelerations.
  if (model.m_nDynamicSolver == 0) {
    out.Print(L"*MODAL DYNAMIC\n%.3f,%.2f\n", motion.interval, motion.duration);
    // The damping is stored in percent and the card takes a fraction, so 5 becomes 0.05, for modes
    // 1 up to the mode count.
    out.Print(L"*MODAL DAMPING\n1, %d, %f\n", kvqGetPvel(kModeCountParameter)->Int(),
              static_cast<double>(kvqGetPvel(kDampingParameter)->Float()) * 0.01);
    for (std::size_t d = 0; d < 3; ++d)
      if (model.m_bWaveDir[d] != 0)
        out.Print(L"*BASE MOTION,AMPLITUDE=%s,DOF=%d,SCALE=%f\n", kAmplitudeNames[d], static_cast<int>(d) + 1,
                  motion.scale[d]);
  } else {
    // The fields are first increment, step time, least and greatest increment. The last one keeps
    // the solver from stepping further than one interval at a time.
    out.Print(L"*DYNAMIC\n%.3f,%.2f,1e-15,%.3f\n", motion.interval, motion.duration, motion.interval);
    WriteBaseAccelerations(out, model, motion);
  }
  out.Print(L"*Output, Field, Time Interval=%f\n*Node Output, Nset=allnode\nU,V,A\n", motion.interval);
  WriteForceOutputs(out, model, L"SF,NFORC", L"SF,NFORC");
}

void WriteImplicitStep(TextStream& out, const DataModel& model, const Motion& motion, bool withSlabSets) {
  // Increments are chosen automatically and may shrink to 1e-15, so their number cannot be
  // foreseen; the limit is set high enough not to end the step early.
  out.Print(L"*STEP,name=Accel,INC=20000000,NLGEOM=%s\nEARTHQUAKE\n", GeometricNonlinearity(model));
  out.Print(L"*DYNAMIC\n%.3f,%.2f,1e-15,%.3f\n", motion.interval, motion.duration, motion.interval);
  WriteBaseAccelerations(out, model, motion);
  out.Print(L"*Output, Field, Time Interval=%f\n*Node Output, Nset=allnode\nU,V,A\n", motion.interval);
  if (!model.m_mapWallShellGroup.empty())
    deck::WriteElementOutput(out, L"WallElemOutputs", L"SF,NFORC,DAMAGEC, DAMAGET");
  if (withSlabSets) deck::WriteElementOutput(out, L"SlabElemOutputs", L"DAMAGEC, DAMAGET");
  if (!model.m_mapSection.empty())
    deck::WriteElementOutput(out, L"BarElemOutputs",
                             deck::HasBarUserMaterial(model) ? L"SF,NFORC,SDV6, SDV7, PE" : L"SF,NFORC,PE");
}

// The explicit earthquake step of the imported gravity state: the initial loads again, the base
// motion, and the outputs at the interval and, for damage and plastic strain, every 0.5 s.
void WriteExplicitStep(TextStream& out, const DataModel& model, const Motion& motion, const AbaqusInpWriter& writer) {
  out.Print(L"*STEP,name=Accel,NLGEOM=%s\nEARTHQUAKE\n", GeometricNonlinearity(model));
  // Direct control fixes the increment to the model's value; otherwise ABAQUS picks it and the
  // interval is only its upper limit.
  if (model.m_bDirectIncrement != 0)
    out.Print(L"*DYNAMIC,EXPLICIT,DIRECT USER CONTROL\n%f,%f\n", model.m_dExplicitIncrement, motion.duration);
  else
    out.Print(L"*DYNAMIC,EXPLICIT\n,%.2f,,%f\n", motion.duration, motion.interval);
  out.Print(L"*BULK VISCOSITY\n%f\n", static_cast<double>(model.m_fBulkViscosity));
  if (!model.m_vecMassScalingElem.empty()) out.Print(L"*FIXED MASS SCALING, FACTOR=10.,ELSET=MassScaling\n");
  if (IsAbaqusGravEnabled()) {
    out.Print(L"*DLOAD\n ,GRAV,%g,0,0,-1\n", kGravityPerMillimetre * writer.m_dLengthFactor);
  } else {
    // Lines starting with ** are comments in the deck: the factor shown here has no effect, as
    // WriteLoadCaseCload multiplies it into each value.
    out.Print(L"**%.3f x DL**\n", static_cast<double>(model.m_fDeadFactor));
    writer.WriteLoadCaseCload(out, model, false);
    out.Print(L"**%.3f x LL**\n", static_cast<double>(model.m_fLiveFactor));
    writer.WriteLoadCaseCload(out, model, true);
  }
  WriteBaseAccelerations(out, model, motion);

  out.Print(L"*Output, Field, Time Interval=%f\n", motion.interval);
  out.Print(model.m_bOutputSlabInnerNode != 0 ? L"*Node Output, Nset=allnode\n" : L"*Node Output, Nset=AllButSlabInNodes\n");
  // The variable line is put together in pieces: this print leaves it open and the next one ends
  // it. With both flags it reads U,V,A; without the acceleration flag the line ends and a separate
  // request asks for A at the base nodes.
  out.Print(model.m_bOutputNodeVelocity != 0 ? L"U,V" : L"U");
  out.Print(model.m_bOutputNodeAccel != 0 ? L",A\n" : L"\n*Node Output, Nset=BASENODESET\nA\n");
  const wchar_t* forces = model.m_mapTowerFloors.size() == 1 ? L"SF" : L"NFORC";
  WriteForceOutputs(out, model, forces, forces);

  // Element requests belong to the *Output card before them, so this second card must stay between
  // the force requests and the damage requests; otherwise both would come at the same interval.
  out.Print(L"*Output, Field, Time Interval=%f\n", kDamageOutputInterval);
  if (!model.m_mapWallShellGroup.empty()) deck::WriteElementOutput(out, L"WallElemOutputs", L"DAMAGEC, DAMAGET");
  if (!model.m_mapWallSteelShellGroup.empty()) deck::WriteElementOutput(out, L"StlWallElemOutputs", L"S, PE");
  if (deck::HasSlabSets(writer)) deck::WriteElementOutput(out, L"SlabElemOutputs", L"DAMAGEC, DAMAGET");
  if (!model.m_mapSection.empty())
    deck::WriteElementOutput(out, L"BarElemOutputs", deck::HasBarUserMaterial(model) ? L"SDV6, SDV7, PE" : L"PE");
}

}  // namespace

// Writes one component for all nodes before the next, unlike WriteNodeLoads in Steps.cpp, which
// goes node by node. The *Cload card is printed even when no load line follows.
void AbaqusInpWriter::WriteLoadCaseCload(TextStream& out, const DataModel& model, bool live) const {
  const auto& loads = live ? model.m_mapNodeLoadLive : model.m_mapNodeLoadDead;
  const float factor = live ? model.m_fLiveFactor : model.m_fDeadFactor;
  out.Print(L"*Cload\n");
  for (int component = 0; component < 6; ++component) {
    const double unit = deck::NodeLoadUnit(component, m_dLengthFactor, m_dForceFactor);
    for (const auto& [node, load] : loads) {
      // The load table may hold nodes the model does not have; a load line for one would refer to
      // an undefined node.
      if (model.m_mapNode.count(node) == 0) continue;
      if (load.components.size() <= static_cast<std::size_t>(component)) continue;
      const float value = load.components[static_cast<std::size_t>(component)];
      // The product is taken in double and includes unit and factor: a stored force of 1000 with F
      // = 0.001 and a factor of 1.2 is printed as 1.200.
      if (deck::IsWrittenLoad(value, factor))
        out.Print(L" %d,%d,%.3f\n", node, component + 1, static_cast<double>(value) * unit * factor);
    }
  }
}

void AbaqusInpWriter::WriteTimeHistoryStep(TextStream& out, DataModel& model) {
  const int kind = model.m_nAnalysisKind;
  // Pushover decks and models with no wave direction have no earthquake step by design, so they
  // return without a warning, unlike the cases below.
  if (kind == kPushoverKind || model.m_bWaveDir == std::array<int, 3>{}) return;
  if (kind != kLinearKind && kind != kImplicitKind && kind != kExplicitImportKind) {
    LogWarning(LoadResString(kStrAbaqusNoTimeHistoryForKind).GetString(), kind);
    return;
  }
  const int modes = kvqGetPvel(kModeCountParameter)->Int();
  if (kind == kLinearKind && model.m_nDynamicSolver == 0 && modes < 1) {
    // Modal superposition needs the modes of a frequency step, which is not written without them.
    LogWarning(LoadResString(kStrAbaqusNoModalTimeHistory).GetString(), modes);
    return;
  }
  // The records are read before anything is printed, so an unusable one leaves neither amplitude
  // cards nor half a step in the deck, and m_nFrameCount keeps its value.
  const std::optional<Motion> motion = ReadMotion(model, m_dLengthFactor);
  if (!motion) return;
  for (std::size_t d = 0; d < 3; ++d)
    if (model.m_bWaveDir[d] != 0)
      out.Print(L"*AMPLITUDE,NAME=%s,INPUT=%s.inp\n", kAmplitudeNames[d], kAmplitudeNames[d]);
  // The step comes from the difference of two printed times (0.2 − 0.18 is a hair above 0.02), so
  // the whole part is taken with a small allowance: 0.2 s at 0.02 s are 10 frames, not 9.
  m_nFrameCount = static_cast<int>(motion->duration / motion->interval + kFrameAllowance);

  // The kind check above lets through only these three kinds, so exactly one writer runs. Each
  // leaves its step open for the history request and *END STEP below.
  if (kind == kLinearKind) WriteLinearStep(out, model, *motion);
  if (kind == kImplicitKind) WriteImplicitStep(out, model, *motion, deck::HasSlabSets(*this));
  if (kind == kExplicitImportKind) WriteExplicitStep(out, model, *motion, *this);
  out.Print(L"*Output, history, variable=PRESELECT,Time Interval=%f\n*END STEP\n", motion->interval);
}

}  // namespace kvq::abaqus
