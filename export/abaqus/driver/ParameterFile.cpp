// The key table of the parameter file "EPP.DAT" and the subdivision codes it gives.
#include "export/abaqus/driver/ParameterFile.h"

#include "export/abaqus/driver/MailControl.h"
#include "win/NumberText.h"

#include <climits>
#include <cwchar>

namespace kvq::abaqus {

namespace {

constexpr wchar_t kListSeparator = L'|';
constexpr int kBySegments = 1;
constexpr int kMostSegments = 10;
constexpr int kShortestSegment = 500;   // mm
constexpr int kLongestSegment = 10000;  // mm
constexpr int kStandInSegment = 1500;   // mm
constexpr int kSubdividedKinds = 3;

// A whole number at the start of the text as the C runtime reads it: leading blanks skipped, a
// sign, the digits; 0 when none; clamped to the int range.
int ReadInteger(const CString& text) {
  const long long value = std::wcstoll(text.GetString(), nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

float ReadSingle(const CString& text) { return static_cast<float>(_wtof(text.GetString())); }

std::vector<CString> ListParts(const CString& value) {
  std::vector<CString> parts;
  SplitByChar(value, parts, kListSeparator);
  return parts;
}

// A key's three parts (beams, columns, braces) into the subdivision choice.
void ReadThree(const CString& value, std::array<std::optional<int>, 3>& target) {
  const std::vector<CString> parts = ListParts(value);
  for (std::size_t i = 0; i < target.size() && i < parts.size(); ++i) target[i] = ReadInteger(parts[i]);
}

using Apply = void (*)(const CString& value, DataModel& model, SubdivisionChoice& subdivision);

struct KeyRow {
  const wchar_t* key;
  Apply apply;
};

// The row action of a key whose value is an integer member.
template <int DataModel::*member>
void SetInteger(const CString& value, DataModel& model, SubdivisionChoice&) {
  model.*member = ReadInteger(value);
}

const KeyRow kKeys[] = {
    {L"周期分析", SetInteger<&DataModel::m_nPeriodAnalysis>},
    {L"初始化荷载组合-恒载",
     [](const CString& v, DataModel& m, SubdivisionChoice&) { m.m_fDeadFactor = ReadSingle(v); }},
    {L"初始化荷载组合-活载",
     [](const CString& v, DataModel& m, SubdivisionChoice&) { m.m_fLiveFactor = ReadSingle(v); }},
    {L"材料强度代表值", SetInteger<&DataModel::m_nStrengthKind>},
    {L"楼板线弹性", SetInteger<&DataModel::m_bSlabElastic>},
    // 0 and 1 force a rigid floor (3), 2 couples kinematically (1); other values change nothing.
    {L"楼板表述",
     [](const CString& v, DataModel& m, SubdivisionChoice&) {
       const int choice = ReadInteger(v);
       if (choice == 0 || choice == 1) m.m_nRigidFloorMode = 3;
       if (choice == 2) m.m_nRigidFloorMode = 1;
     }},
    {L"墙元划分", SetInteger<&DataModel::m_nWallMesh>},
    {L"质量阻尼系数值", [](const CString& v, DataModel& m, SubdivisionChoice&) { m.m_dMassDamping = ReadSingle(v); }},
    // Whatever the value: N, mm, t.
    {L"单位制",
     [](const CString&, DataModel& m, SubdivisionChoice&) {
       m.m_dLengthUnit = 1.0;
       m.m_dForceUnit = 1.0;
       m.m_dMassUnit = 0.001;
     }},
    {L"自动忽略部分次要构件", SetInteger<&DataModel::m_bIgnoreMinor>},
    // One flag per natural floor from floor 1; the floors flagged "1" are listed.
    {L"自动忽略部分次要构件楼层选择",
     [](const CString& v, DataModel& m, SubdivisionChoice&) {
       m.m_vecMinorFloor.clear();
       const std::vector<CString> flags = ListParts(v);
       for (std::size_t i = 0; i < flags.size(); ++i)
         if (flags[i] == L"1") m.m_vecMinorFloor.push_back(static_cast<int>(i) + 1);
     }},
    {L"次要构件", SetInteger<&DataModel::m_nMinorKind>},
    // The file's 0 asks for direct integration (1), its 1 for modal superposition (0).
    {L"动力方程求解",
     [](const CString& v, DataModel& m, SubdivisionChoice&) {
       const int choice = ReadInteger(v);
       if (choice == 0) m.m_nDynamicSolver = 1;
       if (choice == 1) m.m_nDynamicSolver = 0;
     }},
    {L"施工模拟次序", SetInteger<&DataModel::m_bConstructSeq>},
    {L"考虑结构几何非线性", SetInteger<&DataModel::m_bGeomNonlinear>},
    {L"忽略杆件端部铰接", SetInteger<&DataModel::m_bIgnoreEndHinge>},
    {L"连梁加密", SetInteger<&DataModel::m_bCouplingBeamRefine>},
    {L"是否输出墙体自重荷载", SetInteger<&DataModel::m_bWallSelfWeight>},
    {L"是否输出杆件自重荷载", SetInteger<&DataModel::m_bBarSelfWeight>},
    {L"楼板配筋率",
     [](const CString& v, DataModel& m, SubdivisionChoice&) {
       m.m_vecSlabRebarRatio.clear();
       for (const CString& part : ListParts(v)) m.m_vecSlabRebarRatio.push_back(ReadSingle(part));
     }},
    {L"杆件细分选项", [](const CString& v, DataModel&, SubdivisionChoice& s) { ReadThree(v, s.mode); }},
    {L"杆件细分段数", [](const CString& v, DataModel&, SubdivisionChoice& s) { ReadThree(v, s.segments); }},
    {L"杆件细分尺寸", [](const CString& v, DataModel&, SubdivisionChoice& s) { ReadThree(v, s.length); }},
    {L"是否梁转壳元", SetInteger<&DataModel::m_bBeamAsShell>},
    {L"刚性杆采用大刚度杆模拟", SetInteger<&DataModel::m_bRigidAsStiffBar>},
    {L"是否使用分层壳", SetInteger<&DataModel::m_bLayeredShell>},
    {L"铰接转两点连接", SetInteger<&DataModel::m_bHingeTwoNode>},
};

}  // namespace

int SplitByChar(const CString& text, std::vector<CString>& parts, wchar_t separator) {
  if (text.Find(separator) < 0) return 0;
  // Unlike the driver's splitting, a leading separator keeps the text whole.
  if (text[0] == separator) {
    parts.push_back(text);
    return static_cast<int>(parts.size());
  }
  return MailControl::DivStr(text, parts, separator);
}

void ApplyParameterLine(const CString& line, DataModel& model, SubdivisionChoice& subdivision) {
  const int colon = line.Find(L':');
  if (colon < 0) return;
  const CString key = line.Left(colon);
  const CString value = line.Mid(colon + 1);
  for (const KeyRow& row : kKeys)
    if (key == row.key) {
      row.apply(value, model, subdivision);
      return;
    }
}

std::array<int, 3> SubdivisionCodes(const SubdivisionChoice& subdivision) {
  std::array<int, 3> codes{};
  for (std::size_t i = 0; i < kSubdividedKinds; ++i) {
    if (!subdivision.mode[i]) continue;
    if (*subdivision.mode[i] == kBySegments) {
      if (!subdivision.segments[i]) continue;
      const int count = *subdivision.segments[i];
      codes[i] = -(count >= 1 && count <= kMostSegments ? count : 1);
    } else {
      if (!subdivision.length[i]) continue;
      const int length = *subdivision.length[i];
      codes[i] = length >= kShortestSegment && length <= kLongestSegment ? length : kStandInSegment;
    }
  }
  return codes;
}

}  // namespace kvq::abaqus
