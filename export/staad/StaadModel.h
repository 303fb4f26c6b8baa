#pragma once
// The STAAD model: what the `staad` command writes, built from the common export model by the build
// steps below, in this order: members, slab shells, slave joints, wall surfaces, materials (with the
// virtual beams and rigid links), sections, loads, supports, the spectrum and the analysis settings.
//
// Units: lengths in metres, angles in degrees, spring stiffnesses in kN/m and kN·m per radian. STAAD's
// Y axis is vertical: a point (x, y, z) of the export model (mm, z up) is the STAAD point
// (y, z, x) / 1000. Member offsets, support displacements and springs stay in the export model's
// axis order (x, y, z, then rotations about x, y, z); the writer puts them into STAAD order.
// The load lists of joints and members are views of the export model's lists (which outlive the
// STAAD model), those of surfaces copies; the loads step converts them into load records.
#include "export/common/ExportModel.h"
#include "export/common/NearPointIndex.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kvq::staad {

using kvq::exporter::ExportMemberLoad;
using kvq::exporter::ExportModel;
using kvq::exporter::ExportNodalLoad;

struct StaadJoint {
  int number = 0;
  int nodeId = 0;  // the export node; 0 for a joint made at a point
  double x = 0, y = 0, z = 0;  // STAAD axes, m
  int supported = 0;
  int master = 0;  // > 0 the node's master node, < 0 a master
  std::array<int, 6> restraints{};  // the node's UX, UY, UZ, RX, RY, RZ: 1 restrained
  std::span<const ExportNodalLoad> loads{};  // the node's loads; those of load type 2 are not read
  std::vector<double> displacements{};   // the node's forced displacements, translations in m
  std::vector<double> springs{};         // six stiffnesses (kN/m, kN·m/rad) or empty
  int linkedNode = 0;
};

inline constexpr int kStaadColumn = 1;         // the kind of a column member
inline constexpr int kStaadTaperedShape = 22;  // the section shape whose ends a column turns

struct StaadMember {
  int number = 0;
  int barId = 0;  // 0 for a virtual beam or a rigid link
  int startJoint = 0, endJoint = 0;
  float radius = 0;  // m; 0 for a straight member
  int section = 0;
  int material = 0;
  std::span<const ExportMemberLoad> loads{};  // the bar's loads (not read: those of load type 2); none for braces
  int kind = 0;  // 0 beam, 1 column, 2 brace (kStaadColumn)
  std::array<float, 3> startOffset{}, endOffset{};  // m, export model's x, y, z
  float beta = 0;  // whole degrees
  float stiffnessFactor = 1.0f;
  int startRelease = 0, endRelease = 0;  // 1 moments, 2 axial force
};

struct StaadShell {
  int number = 0;  // from the member numbers
  int areaId = 0;
  float thickness = 0;  // m
  int material = 0;
  int nodeCount = 0;  // 3 or 4
  std::array<int, 4> joints{};
  float deadLoad = 0, liveLoad = 0;
};

struct StaadSurface {
  int number = 0;
  int material = 0;
  int areaId = 0;  // the wall; 0 for a chord piece of an arc wall
  int hasOpening = 0;
  std::array<int, 4> joints{};  // bottom start, bottom end, top end, top start
  std::array<std::array<float, 3>, 4> openingCorners{};  // STAAD axes, m
  float thickness = 0;  // m
  std::vector<ExportMemberLoad> loads{};
  int virtualBeam = 0;  // 1 when a virtual beam was made along the top edge
  int topMember = 0;    // the member along the top edge
};

struct StaadSupport {
  int kind = 0;  // 0 support, 1 master joint (a spring record: 1 on a master joint)
  int joint = 0;
  std::vector<double> displacements{};
  std::vector<double> springs{};
  std::array<int, 6> restraints{};  // the joint's, building order
};

struct StaadSpectrum {
  int eqType = 2;
  int postMethod = 2;
  int forceType = 1;
  int intensity = 6;
  int siteClass = 0;
  int group = 0;
  int specialAcceleration = 0;
  int pointCount = 10;
  float damping = 0;
  float scale = 9.8f;
  float liveFactor = 0;
};

struct StaadAnalysis {
  int pDelta = 0;
  int userSpectrum = 0;
  std::vector<float> spectrumPeriods{};
  std::vector<float> spectrumValues{};
  int modeCount = 0;
};

struct StaadMaterial {
  std::wstring name{};  // empty: not written
  int id = 0;
  int kind = 0;
  double elasticModulus = 0;  // kN/m²
  float poisson = 0;
  float density = 0;  // kN/m³
  float alpha = 0;
  float damping = 0;
  float shearModulus = 0;  // kN/m²
};

struct StaadSection {
  std::wstring name{};
  int tableNumber = 0;
  std::wstring tableType{};
  int id = 0;
  int shape = 0;
  float yd = 0, zd = 0, zb = 0, yb = 0;  // m
  std::array<float, 7> taper{};          // m
  std::wstring keyword{};  // "PRIS", "TAPERED", "UPTABLE" or "TABLE"
};

struct StaadUserTable {
  std::wstring sectionName{};
  int number = 0;
  std::wstring tableType{};
  std::vector<double> values{};
};

// The words of a load record are codes with names: a deck holds hundreds of thousands of records,
// and a record is kept small, its values in place.
enum class StaadCase : std::uint8_t { kDead, kLive, kSinking };
enum class StaadLoadKind : std::uint8_t { kNone, kJoint, kMember, kSelfWeight };
enum class StaadLoadType : std::uint8_t { kNone, kCon, kCmom, kUni, kTrap, kUmom };
// "Dead", "Live", "SINKING SUPPORT"; "JOINT LOAD", "MEMBER LOAD", "SW LOAD" ("" for none); "CON",
// "CMOM", "UNI", "TRAP", "UMOM" ("" for none).
const wchar_t* StaadCaseName(StaadCase loadCase);
const wchar_t* StaadLoadKindName(StaadLoadKind kind);
const wchar_t* StaadLoadTypeName(StaadLoadType type);

// Up to six values of a load record, held in place.
class StaadLoadValues {
 public:
  static constexpr std::size_t kCapacity = 6;
  StaadLoadValues() = default;
  StaadLoadValues(std::initializer_list<float> values) {
    for (float value : values) push_back(value);
  }
  // A value beyond the capacity is not kept (no record has more).
  void push_back(float value) {
    if (count_ < kCapacity) values_[count_++] = value;
  }
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  float& operator[](std::size_t k) { return values_[k]; }
  float operator[](std::size_t k) const { return values_[k]; }
  const float* begin() const { return values_.data(); }
  const float* end() const { return values_.data() + count_; }
  bool operator==(const StaadLoadValues& other) const {
    return std::equal(begin(), end(), other.begin(), other.end());
  }

 private:
  std::array<float, kCapacity> values_{};
  std::uint8_t count_ = 0;
};

struct StaadLoad {
  StaadCase loadCase = StaadCase::kDead;
  StaadLoadKind kind = StaadLoadKind::kNone;
  StaadLoadType type = StaadLoadType::kNone;
  std::int8_t direction = -1;  // the direction code (LoadDirectionName), -1 for none
  std::uint8_t convertToUniform = 0;  // 1 on the loads of a curved member
  int member = 0;  // -1 on the self-weight record, which is over every member
  int joint = 0;
  StaadLoadValues values{};
};

// What reads load records one at a time: it may change the record it is handed, and returns false to
// stop.
using StaadLoadVisitor = std::function<bool(StaadLoad&)>;

struct StaadModel {
  std::vector<StaadJoint> joints{};  // joint number n at index n - 1
  std::deque<StaadMember> members{};  // a deque: no second copy while it grows
  std::vector<StaadShell> shells{};
  std::vector<StaadSurface> surfaces{};
  std::vector<StaadMaterial> materials{};
  std::vector<StaadSection> sections{};
  std::vector<StaadUserTable> userTables{};
  // The load records are made from the joints, surfaces and members whenever read (StaadLoads.h);
  // the model keeps only what those lack: the stair slabs' joint loads, whether the self weight is
  // on (the loads step ran) and whether a supported joint is displaced (the SINKING SUPPORT case).
  std::vector<StaadLoad> slabJointLoads{};
  bool selfWeight = false;
  bool settlement = false;
  std::vector<StaadSupport> supports{};
  std::vector<StaadSpectrum> spectra{};
  std::vector<StaadMember> curvedMembers{};
  std::map<int, std::vector<int>> slaveJoints{};  // master joint: its slave joints
  int nextJointNumber = 1;
  std::map<int, int> jointOfNode{};  // export node id: joint; joints made at points are not in it
  int nextMemberNumber = 1;
  std::map<int, int> memberOfBar{};
  int nextSurfaceNumber = 1;
  StaadAnalysis analysis;
  int userTableCount = 0;  // the user tables of this export
  int rigidMaterial = 0;   // the export material the rigid links use; 0 when there is none
  kvq::exporter::NearPointIndex jointIndex;  // joint indexes by position in export axes (mm)
};

// The numbering counters back at their start.
void ResetStaadNumbering(StaadModel& model);
// The joint of an export node, made on first use. 0 for a node the export model lacks (reported).
int AddJoint(const ExportModel& source, StaadModel& model, int nodeId);
// The first joint within 1 mm in each axis of a point (mm, export axes), made when there is none.
int AddJointAtPoint(StaadModel& model, float x, float y, float z);
// The member of a bar, made with its joints on first use. 0, with no member, for a bar whose end
// node the export model lacks.
int AddMember(const ExportModel& source, StaadModel& model, const kvq::exporter::ExportBar& bar);
// The beta angle of a bar in whole degrees, from its rotation angle and its section's shape.
int MemberBeta(const ExportModel& source, const kvq::exporter::ExportBar& bar);
// A joint's position (STAAD axes, m); the origin for a number the model lacks.
std::array<float, 3> JointPosition(const StaadModel& model, int number);
// The distance between a member's offset ends (m): (end joint + end offset) − (start joint + start
// offset), the offsets in STAAD order.
double MemberSpan(const StaadModel& model, const StaadMember& member);
// The number a member made after the members and shells takes: one above the last of either.
int NextNumberAfterMembersAndShells(const StaadModel& model);

// The build steps, in the order the export runs them.
void AddAllMembers(const ExportModel& source, StaadModel& model);
void AddSlabShells(ExportModel& source, StaadModel& model);
void AddSlaveJoints(const ExportModel& source, StaadModel& model);
void AddWallSurfaces(const ExportModel& source, StaadModel& model);
// Fills a surface from a wall panel (or a chord piece of one) and appends it.
void AddSurface(const ExportModel& source, StaadModel& model, const kvq::exporter::ExportArea& panel,
                StaadSurface surface);
void AddStaadMaterials(ExportModel& source, StaadModel& model);
void AddVirtualBeams(ExportModel& source, StaadModel& model);
void AddRigidLinks(ExportModel& source, StaadModel& model);
// The sections, after the members: a tapered section a column uses has its end depths swapped.
void AddStaadSections(ExportModel& source, StaadModel& model);
// Turns a rolled-steel section into an entry of the built-in steel table.
void MapRolledSectionName(StaadSection& section);
void AddStaadLoads(const ExportModel& source, StaadModel& model);
void AddSupports(StaadModel& model);
void AddSpectrum(const ExportModel& source, StaadModel& model);
void CopyAnalysisSettings(const ExportModel& source, StaadModel& model);

// Every step above on a fresh model, in order.
void BuildStaadModel(ExportModel& source, StaadModel& model);

}  // namespace kvq::staad
