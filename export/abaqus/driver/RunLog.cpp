// The log of an export (its clock lines, the wave line and the option summary) and the cut
// heights of the run description.
#include "export/abaqus/driver/RunLog.h"

#include "export/abaqus/driver/MailControl.h"
#include "win/TextStream.h"

namespace kvq::abaqus {

namespace {

constexpr int kHoursPerDay = 24;
constexpr int kSixty = 60;
// Cuts are taken this far (m) above each floor's bottom.
constexpr double kCutAboveFloor = 0.1;
constexpr double kMetresPerMm = 0.001;
// The extension of a wave file's name, with its point.
constexpr int kExtensionChars = 4;

CString TwoDigits(int value) {
  CString text;
  text.Format(value < 10 ? L"0%d" : L"%d", value);
  return text;
}

const wchar_t* YesNo(int flag) { return flag != 0 ? L"是" : L"否"; }

}  // namespace

CString ClockText(const SYSTEMTIME& time) {
  return TwoDigits(time.wHour) + L":" + TwoDigits(time.wMinute) + L":" + TwoDigits(time.wSecond);
}

SYSTEMTIME ElapsedClock(const SYSTEMTIME& start, const SYSTEMTIME& end) {
  int hours = end.wHour - start.wHour;
  int minutes = end.wMinute - start.wMinute;
  int seconds = end.wSecond - start.wSecond;
  const bool earlierHour = hours < 0;
  if (minutes < 0) {
    minutes += kSixty;
    --hours;
  }
  if (earlierHour) hours += kHoursPerDay;
  if (seconds < 0) {
    seconds += kSixty;
    if (--minutes < 0) {
      minutes += kSixty;
      --hours;
    }
  }
  // An end within the start's hour but earlier: the next day.
  if (hours < 0) hours += kHoursPerDay;
  SYSTEMTIME elapsed{};
  elapsed.wHour = static_cast<WORD>(hours);
  elapsed.wMinute = static_cast<WORD>(minutes);
  elapsed.wSecond = static_cast<WORD>(seconds);
  return elapsed;
}

int MailControl::DivStr(CString text, std::vector<CString>& parts, wchar_t separator) {
  int at = text.Find(separator);
  if (at < 0) return 0;
  while (at >= 0) {
    parts.push_back(text.Left(at));
    text = text.Mid(at + 1);
    text.TrimLeft(separator);
    at = text.Find(separator);
  }
  if (!text.IsEmpty()) parts.push_back(text);
  return static_cast<int>(parts.size());
}

void MailControl::GetWaveInfo(CString& line) const {
  line.Empty();
  CString path;
  for (const CString& wave : m_pModel->m_strWavePath)
    if (!wave.IsEmpty()) {
      path = wave;
      break;
    }
  if (path.IsEmpty()) return;
  // Paths on this system may use either separator; a path of one part is its own file name.
  path.Replace(L'/', L'\\');
  std::vector<CString> parts;
  CString name = DivStr(path, parts, L'\\') > 0 ? parts.back() : path;
  name = name.Left(std::max(0, name.GetLength() - kExtensionChars));
  line.Format(L"%s%.0f", name.GetString(), m_pModel->m_dPeakAccel);
}

void MailControl::WriteTotalInf(const DataModel& model, TextStream& out) const {
  const wchar_t* strengths[] = {L"材料强度：设计值\n", L"材料强度：标准值\n", L"材料强度：平均值\n"};
  if (model.m_nStrengthKind >= 0 && model.m_nStrengthKind <= 2) out.Print(L"%s", strengths[model.m_nStrengthKind]);
  out.Print(L"初始组合系数为%.2f恒+%.2f活\n", static_cast<double>(model.m_fDeadFactor),
            static_cast<double>(model.m_fLiveFactor));
  const wchar_t* rigidFloors[] = {L"刚性楼板：运动耦合方式\n", L"刚性楼板：S4R/S3R方式\n", L"刚性楼板：强制刚性楼板\n"};
  if (model.m_nRigidFloorMode >= 1 && model.m_nRigidFloorMode <= 3)
    out.Print(L"%s", rigidFloors[model.m_nRigidFloorMode - 1]);
  if (model.m_nBeamElemType >= 1 && model.m_nBeamElemType <= 3) out.Print(L"梁单元类型：B3%d\n", model.m_nBeamElemType);
  out.Print(L"%s", model.m_bConstructSeq != 0 ? L"考虑施工模拟\n" : L"不考虑施工模拟\n");
  out.Print(L"%s", model.m_bIgnoreEndHinge != 0 ? L"忽略杆件端部铰接\n" : L"不忽略杆件端部铰接\n");
  out.Print(L"%s", model.m_bGeomNonlinear != 0 ? L"考虑二阶效应\n" : L"不考虑二阶效应\n");
  out.Print(L"杆件钢筋等效型钢壁等厚：%s\n", YesNo(model.m_bRebarAsSteelWall));
  out.Print(L"暗柱钢筋单元：%s\n", model.m_nHiddenColumnRebar == 0 ? L"箱形梁" : L"圆形杆");
  out.Print(L"转B31单元的长度限制mm：%.f\n", model.m_dB31LengthLimit);
  out.Print(L"是否输出节点速度:%s\n", YesNo(model.m_bOutputNodeVelocity));
  out.Print(L"是否输出节点加速度:%s\n", YesNo(model.m_bOutputNodeAccel));
  out.Print(L"是否输出楼板内部节点:%s\n", YesNo(model.m_bOutputSlabInnerNode));
}

void MailControl::WriteCutZ(TextStream& out) const {
  std::vector<double> heights;
  for (const auto& entry : m_pModel->m_mapFloor)
    heights.push_back(entry.second.bottomElevation * kMetresPerMm + kCutAboveFloor);
  CString text;
  ZdoubletoString(heights, text);
  out.Print(L"%s", text.GetString());
}

void MailControl::ZdoubletoString(const std::vector<double>& values, CString& text) {
  text = L"High=";
  CString item;
  for (double value : values) {
    item.Format(L"%.3f ", value);
    text += item;
  }
  text.TrimRight(L' ');
}

}  // namespace kvq::abaqus
