// The log of an export (its clock lines, the wave line and the option summary) and the cut
// heights of the run description.
#include "export/abaqus/driver/RunLog.h"

#include "export/abaqus/driver/MailControl.h"
#include "export/abaqus/model/LogText.h"
#include "resources/strings/AbaqusStringIds.h"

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

// A yes/no option: its labelled line with the table's yes or no.
void PrintFlag(TextStream& out, unsigned int labelId, int flag) {
  PrintTableLine(out, labelId, LoadResString(flag != 0 ? kStrAbaqusLogYes : kStrAbaqusLogNo).GetString());
}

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
  const unsigned int strengths[] = {kStrAbaqusLogStrengthDesign, kStrAbaqusLogStrengthStandard,
                                    kStrAbaqusLogStrengthMean};
  if (model.m_nStrengthKind >= 0 && model.m_nStrengthKind <= 2) PrintTableLine(out, strengths[model.m_nStrengthKind]);
  PrintTableLine(out, kStrAbaqusLogCombination, static_cast<double>(model.m_fDeadFactor),
                 static_cast<double>(model.m_fLiveFactor));
  const unsigned int rigidFloors[] = {kStrAbaqusLogRigidFloorCoupling, kStrAbaqusLogRigidFloorShell,
                                      kStrAbaqusLogRigidFloorForced};
  if (model.m_nRigidFloorMode >= 1 && model.m_nRigidFloorMode <= 3)
    PrintTableLine(out, rigidFloors[model.m_nRigidFloorMode - 1]);
  if (model.m_nBeamElemType >= 1 && model.m_nBeamElemType <= 3)
    PrintTableLine(out, kStrAbaqusLogBeamElementType, model.m_nBeamElemType);
  PrintTableLine(out, model.m_bConstructSeq != 0 ? kStrAbaqusLogConstructionSequence : kStrAbaqusLogNoConstructionSequence);
  PrintTableLine(out, model.m_bIgnoreEndHinge != 0 ? kStrAbaqusLogEndHingesIgnored : kStrAbaqusLogEndHingesKept);
  PrintTableLine(out, model.m_bGeomNonlinear != 0 ? kStrAbaqusLogSecondOrder : kStrAbaqusLogNoSecondOrder);
  PrintFlag(out, kStrAbaqusLogRebarAsSteelWall, model.m_bRebarAsSteelWall);
  PrintTableLine(out, kStrAbaqusLogHiddenColumnRebar,
                 LoadResString(model.m_nHiddenColumnRebar == 0 ? kStrAbaqusLogBoxBeam : kStrAbaqusLogRoundBar).GetString());
  PrintTableLine(out, kStrAbaqusLogB31LengthLimit, model.m_dB31LengthLimit);
  PrintFlag(out, kStrAbaqusLogNodeVelocity, model.m_bOutputNodeVelocity);
  PrintFlag(out, kStrAbaqusLogNodeAcceleration, model.m_bOutputNodeAccel);
  PrintFlag(out, kStrAbaqusLogSlabInnerNodes, model.m_bOutputSlabInnerNode);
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
