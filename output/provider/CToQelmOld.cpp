// The old-file provider: reading TODES.QRX, the tower entries and nodes, and the whole-model
// queries. The members' own queries are in CToQelmOldMembers.cpp.
#include "output/provider/CToQelmOld.h"

#include "core/Utf8.h"
#include "host/CommandFunc.h"
#include "output/provider/ProviderLookups.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/OutputStringIds.h"
#include "win/Format.h"
#include "win/Paths.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

using namespace kvq::output;

namespace fs = std::filesystem;

namespace {

// A bare name without a folder, so the folder current when the provider is made decides which
// model is read. That is why the Load calls change folder before Reload.
constexpr const wchar_t* kFileName = L"TODES.QRX";

// The arguments fill the resource string's placeholders by position, so their order and types here
// must agree with the string of that id.
template <class... Args>
std::wstring Text(UINT id, Args... args) {
  return kvq::FormatWide(LoadResString(id), args...);
}

// Turns the reader's damage record into one message. The numbers are widened to long long so that
// the format strings can rely on one integer width.
std::wstring DamageText(const TodesQrxDamage& damage) {
  const auto offset = static_cast<long long>(damage.offset);
  const auto value = static_cast<long long>(damage.value);
  const auto limit = static_cast<long long>(damage.limit);
  switch (damage.kind) {
    case TodesQrxDamage::Kind::kNegativeCount:
      // A negative count is wrong by itself, so this message has no limit to show, unlike the four
      // that follow.
      return Text(kStrTodesQrxNegativeCount, kFileName, damage.section, offset, value);
    case TodesQrxDamage::Kind::kCountBeyondFile:
      return Text(kStrTodesQrxCountBeyondFile, kFileName, damage.section, offset, value, limit);
    case TodesQrxDamage::Kind::kSeqNoOutOfRange:
      return Text(kStrTodesQrxSeqNoOutOfRange, kFileName, damage.section, offset, value, limit);
    case TodesQrxDamage::Kind::kAuxiliaryIndex:
      return Text(kStrTodesQrxAuxiliaryIndex, kFileName, damage.section, offset, value, limit);
    case TodesQrxDamage::Kind::kTooManyPairs:
      return Text(kStrTodesQrxTooManyPairs, kFileName, damage.section, offset, value, limit);
    case TodesQrxDamage::Kind::kEndedEarly: break;
  }
  // Reached from kEndedEarly by its break. Standing after the switch, it also gives every path a
  // return value.
  return Text(kStrTodesQrxEndedEarly, kFileName, damage.section, offset);
}

// The whole file; false with the reason when it cannot be read.
bool ReadWhole(const fs::path& file, std::string& bytes, std::string& reason) {
  // Binary mode, since the bytes are parsed by offset and must arrive unchanged.
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (!in) {
    reason = std::strerror(errno);
    return false;
  }
  // Read in blocks of 65536 bytes, so the size need not be known first: a file of 150000 bytes
  // arrives as 65536, 65536 and 18928.
  char block[64 * 1024];
  std::size_t got = 0;
  while ((got = std::fread(block, 1, sizeof block, in)) > 0) bytes.append(block, got);
  // fread answers 0 both at the end of the file and on an error; only ferror tells them apart. On
  // an error bytes holds what came before it, and the false result tells the caller not to use it.
  const bool failed = std::ferror(in) != 0;
  // Taken before fclose, which may change errno.
  if (failed) reason = std::strerror(errno);
  std::fclose(in);
  return !failed;
}

// Said in the host's script message box and logged.
void Refuse(const std::wstring& problem) {
  // The text goes in as an argument, not as the format, so a percent sign in it is printed as it
  // stands.
  LogError(L"%s", problem.c_str());
  CommandFunc::ScriptMessageBox(problem.c_str(), 0, 0);
}

}  // namespace

// A failed read does not stop construction: the provider then exists with empty tables and answers
// from them.
CToQelmOld::CToQelmOld() { ReadTodesQrx(); }

CToQelmOld::~CToQelmOld() = default;

void CToQelmOld::ReadTodesQrx() {
  const fs::path file = kvq::ToFsPath(kFileName);
  std::error_code error;
  // The error_code form does not throw; a failed check counts as a missing file.
  if (!fs::exists(file, error)) {
    CommandFunc::ScriptMessageBox(LoadResString(kStrTodesQrxMissing), 0, 0);
    return;
  }
  std::string bytes;
  std::string reason;
  // On POSIX systems fopen can open a directory for reading and only the read fails, so a
  // directory is given its reason here. A filled reason also keeps ReadWhole from being called
  // below.
  if (fs::is_directory(file, error)) reason = std::strerror(EISDIR);
  if (!reason.empty() || !ReadWhole(file, bytes, reason)) {
    // Drops what an earlier read had filled, so that old data is not served after a failed one.
    data_ = OldDesignData();
    Refuse(Text(kStrTodesQrxNotRead, kFileName, kvq::Utf8ToWide(reason).c_str()));
    return;
  }
  // A filled result describes the damage found and is reported; an empty one means the bytes were
  // accepted.
  if (const auto damage = ReadTodesQrxBytes(bytes, data_)) Refuse(DamageText(*damage));
}

// Two steps: the floor picks its list of entries, the tower its place in that list. Nothing is
// added on a miss, unlike the member and node queries through RecordOf.
const OldTowerEntry* CToQelmOld::TowerEntry(int floor, int tower) const {
  const std::vector<OldTowerEntry>* entries = AtPosition(data_.TowerEntries, floor);
  return entries ? AtPosition(*entries, tower) : nullptr;
}

int CToQelmOld::GetFloorCount() { return data_.FloorCount; }

int CToQelmOld::GetFloorTowers(int floor, const int** towers) {
  // The tower numbers are a table of their own beside the entries. The output is written in every
  // case, null when the floor is unknown or has no towers.
  const std::vector<int32_t>* numbers = AtPosition(data_.TowerNumbers, floor);
  *towers = numbers ? FirstOrNull(*numbers) : nullptr;
  return numbers ? CountOf(*numbers) : 0;
}

namespace {

using EntryList = OldTowerEntry::Pairs OldTowerEntry::*;

// A related-tower list of a tower entry the file holds, copied into the class's answer buffers;
// count 0 alone for an entry the file lacks.
void RelatedTowers(const OldTowerEntry* entry, int32_t OldTowerEntry::*listCount, EntryList listFloors,
                   EntryList listTowers, OldTowerEntry::Pairs& floorsOut, OldTowerEntry::Pairs& towersOut, int* count,
                   const int** floors, const int** towers) {
  *count = 0;
  // floors and towers are not written on this path, so a caller must look at the count before
  // using them.
  if (!entry) return;
  // Copied because the answer lives in the class's buffers, not in the entry. The count handed out
  // is the entry's own field, not the size of these buffers.
  floorsOut = entry->*listFloors;
  towersOut = entry->*listTowers;
  *count = entry->*listCount;
  *floors = floorsOut.data();
  *towers = towersOut.data();
}

}  // namespace

// Has buffers separate from those of GetTowerRel2, so an answer of one stays intact while the
// other is asked.
void CToQelmOld::GetTowerRel1(int floor, int tower, int* count, const int** floors, const int** towers) {
  RelatedTowers(TowerEntry(floor, tower), &OldTowerEntry::Rel1Count, &OldTowerEntry::Rel1Floor,
                &OldTowerEntry::Rel1Tower, rel1Floors_, rel1Towers_, count, floors, towers);
}

void CToQelmOld::GetTowerRel2(int floor, int tower, int* count, const int** floors, const int** towers) {
  RelatedTowers(TowerEntry(floor, tower), &OldTowerEntry::Rel2Count, &OldTowerEntry::Rel2Floor,
                &OldTowerEntry::Rel2Tower, rel2Floors_, rel2Towers_, count, floors, towers);
}

// Counts the records held now. A query for a node the file lacks adds one, so with 10 nodes read,
// asking for an unknown one makes this answer 11.
int CToQelmOld::GetNodeCount() { return static_cast<int>(data_.Nodes.size()); }
int CToQelmOld::GetNodeKindFlag(int node) { return RecordOf(data_.Nodes, node).KindFlag; }

const float* CToQelmOld::GetNodeCoords(int node) {
  const OldNode& record = RecordOf(data_.Nodes, node);
  // Overwrites the previous answer for any node; GetNodeXYZ writes to the caller's variables and
  // has no such limit.
  nodeCoords_ = {record.X, record.Y, record.Z};
  return nodeCoords_.data();
}

void CToQelmOld::GetNodeXYZ(int node, float* x, float* y, float* z) {
  const OldNode& record = RecordOf(data_.Nodes, node);
  *x = record.X;
  *y = record.Y;
  *z = record.Z;
}

float CToQelmOld::GetNodeX(int node) { return RecordOf(data_.Nodes, node).X; }
float CToQelmOld::GetNodeY(int node) { return RecordOf(data_.Nodes, node).Y; }
float CToQelmOld::GetNodeZ(int node) { return RecordOf(data_.Nodes, node).Z; }
int CToQelmOld::GetNodeNo(int node) { return RecordOf(data_.Nodes, node).NodeNo; }
int CToQelmOld::GetNodeFloor(int node) { return RecordOf(data_.Nodes, node).Floor; }

void CToQelmOld::GetNodeTotals(int node, float* t1, float* t2) {
  const OldNode& record = RecordOf(data_.Nodes, node);
  *t1 = record.Total1;
  *t2 = record.Total2;
}

float CToQelmOld::GetTowerHeight(int floor, int tower) {
  return FieldOrZero(TowerEntry(floor, tower), &OldTowerEntry::TowerHeight);
}

float CToQelmOld::GetTowerBottom(int floor, int tower) {
  return FieldOrZero(TowerEntry(floor, tower), &OldTowerEntry::TowerBottom);
}

// Only the bottom strengthening zone is known: the file's zone floor and the floor above it.
int CToQelmOld::GetTowerFloorFlag(int floor, int, int which) {
  // Only the value 1 of which is answered from the file; the tower is ignored, so all towers of a
  // floor answer alike.
  if (which != 1) return 0;
  // Widened to 64 bits so that adding 1 below cannot overflow. With zone floor 3, floors 3 and 4
  // answer 1 and floor 5 answers 0.
  const int64_t zone = data_.ZoneFloor;
  return floor == zone || floor == zone + 1 ? 1 : 0;
}

int CToQelmOld::GetTowerNodes(int floor, int tower, const int** nodes) {
  const std::vector<int32_t>* list = FindRecord(data_.TowerNodes, {floor, tower});
  // A pair without a list leaves nodes unwritten, while a list that is present but empty writes
  // null; both answer 0.
  if (!list) return 0;
  *nodes = FirstOrNull(*list);
  return CountOf(*list);
}

float CToQelmOld::GetTowerMass(int floor, int tower) {
  const float* mass = FindRecord(data_.TowerMass, {floor, tower});
  return mass ? *mass : 0.0f;
}

// Only the X values of the two cases come from the entry; the second and fourth outputs are 0 for
// every tower.
void CToQelmOld::GetTowerCaseXY(int floor, int tower, float* a, float* b, float* c, float* d) {
  const OldTowerEntry* entry = TowerEntry(floor, tower);
  *a = entry ? entry->Case101X : 0.0f;
  *b = 0.0f;
  *c = entry ? entry->Case103X : 0.0f;
  *d = 0.0f;
}

float CToQelmOld::GetTowerWeight1(int floor, int tower) {
  return FieldOrZero(TowerEntry(floor, tower), &OldTowerEntry::Weight1);
}

float CToQelmOld::GetTowerWeight2(int floor, int tower) {
  return FieldOrZero(TowerEntry(floor, tower), &OldTowerEntry::Weight2);
}

int CToQelmOld::GetHasFloorRelations() { return data_.FloorRelations; }
int CToQelmOld::GetHasMultiTower() { return data_.MultiTower; }
// The file keeps a set of member ids, not counts, so the answer is never above 1. The look-up adds
// nothing for an unknown id.
int CToQelmOld::GetMemberRigidCount(int id) { return data_.OverrideSet.contains(id) ? 1 : 0; }

void CToQelmOld::GetPairDefault(int, int* a, int* b) {
  *a = 1;
  *b = 1;
}

void CToQelmOld::GetColumnAttrPair(int id, int* a, int* b, int* c, int* d) {
  const OldColumn& column = RecordOf(data_.Columns, id);
  *a = column.Attr1;
  *b = column.Attr2;
  *c = 0;
  *d = 0;
}
