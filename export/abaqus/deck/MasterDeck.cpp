// The master deck, which names the units and includes the part files, and the run description
// "inputdate.ite" that the post-processing scripts read.
#include "export/abaqus/deck/AbaqusInpWriter.h"

#include "export/abaqus/model/AsciiText.h"

#include "win/TextStream.h"

namespace kvq::abaqus {

namespace {

constexpr double kThousandth = 0.001;
// The time-history output frames are grouped by this many for the post-processing scripts.
constexpr int kFramesPerGroup = 600;

}  // namespace

bool WritesRebarFile(const DataModel& model) { return model.m_nAnalysisKind != 0 || model.m_bBarRebarAsSteel != 0; }

bool WritesConnectorFile(const DataModel& model) { return model.m_nBeamLoadMode == 1 && !model.m_mapRigidLink.empty(); }

void AbaqusInpWriter::SetUnitFactors(double length, double force, double mass) {
  m_dLengthFactor = length;
  m_dForceFactor = force;
  m_dMassFactor = mass;
}

void AbaqusInpWriter::WriteMasterInp(TextStream& out, const DataModel& model, const CString& pathOfDeck,
                                     const CString& jobName) const {
  const wchar_t* job = jobName.GetString();
  out.Print(L"*HEADING\n");
  out.Print(L"**SI: %s,%s,%s,s\n", model.m_dForceUnit == kThousandth ? L"KN" : L"N",
            model.m_dLengthUnit == kThousandth ? L"m" : L"mm", model.m_dMassUnit == kThousandth ? L"T" : L"kg");
  // A comment line: the path stays on it whatever its folders' names hold.
  out.Print(L"**File %s saved by KVQ Writer.\n", OnOneLine(pathOfDeck).GetString());
  out.Print(L"*Preprint, echo=NO, model=NO, history=NO, contact=NO\n");
  // The node file is named as it is written: file names are case-sensitive here.
  out.Print(L"*Include,inp=%s_Nodes.inp\n", job);
  out.Print(L"*Include,inp=%s_Elements.inp\n", job);
  if (WritesConnectorFile(model)) out.Print(L"*Include,inp=%s_Connector.inp\n", job);
  out.Print(L"*Include,inp=%s_Sections.inp\n", job);
  out.Print(L"*Include,inp=%s_Material.inp\n", job);
  out.Print(L"*Include,inp=%s_Boundary+Constraint.inp\n", job);
  if (model.m_bConstructSeq != 0) out.Print(L"*Include,inp=%s_SequentialConstructionGroups.inp\n", job);
  // The shells of the non-linear kinds have their sections in the reinforcement file: it is
  // included whenever it is written.
  if (WritesRebarFile(model)) out.Print(L"*Include,inp=%s_Rebar.inp\n", job);
  out.Print(L"*Include,inp=%s_postprocess.inp\n", job);
  out.Print(L"*Include,inp=%s_Loads+OutPut.inp\n", job);
}

void AbaqusInpWriter::WriteInputDateIte(TextStream& out, const DataModel& model) const {
  out.Print(L"JobName=%s\n", model.m_strResultFile.GetString());
  out.Print(L"AllEleSet=%s\n", m_strElsetList.GetString());
  out.Print(L"AllNSet=%s\n", m_strNsetList.GetString());
  out.Print(L"AllCutName=%s\n", m_strCutList.GetString());
  out.Print(L"FrameGroup=0");
  const int frames = m_nFrameCount;
  for (int group = 1; group <= frames / kFramesPerGroup; ++group) out.Print(L" %d", group * kFramesPerGroup);
  if (frames % kFramesPerGroup != 0) out.Print(L" %d", frames);
  out.Print(L"\n");
}

}  // namespace kvq::abaqus
