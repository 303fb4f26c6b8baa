// Nodes tied in all six degrees of freedom in the calculation data file: to a rigid-link master,
// and to the edge segment between two nodes of a neighbouring wall's mesh. A section is written
// only when it has a record.
#include "generation/driver/CPProcSS.h"
#include "model/DataStore.h"
#include "output/feadat/RecordWriter.h"
#include "output/feadat/SectionSupport.h"
#include "plugin/services/SSStdioFile.h"

using kvq::output::RecordWriter;
using kvq::output::WrittenNodeNumber;

void CPProcSS::WriteFeaRigidLinks() {
  constexpr const wchar_t* kSection = L"*RIGIDLINK";
  RecordWriter out(*outFile);
  bool started = false;
  for (const auto& [id, node] : data->nodes) {
    if (node.replacementNode == 0) continue;
    if (!started) out.Keyword("*RIGIDLINK");
    started = true;
    out.Line("%d\tN=%d R=1,1,1,1,1,1", WrittenNodeNumber(*this, id, kSection),
             WrittenNodeNumber(*this, node.replacementNode, kSection));
  }
}

void CPProcSS::WriteFeaWallLinks() {
  constexpr const wchar_t* kSection = L"*W2WALL";
  RecordWriter out(*outFile);
  bool started = false;
  for (const auto& [id, coupling] : data->nodeCouplings) {
    if (coupling.flags == 0) continue;
    if (!started) out.Keyword("*W2WALL");
    started = true;
    out.Line("%d\tN=%d,%d R=1,1,1,1,1,1", WrittenNodeNumber(*this, id, kSection),
             WrittenNodeNumber(*this, coupling.partnerNode, kSection),
             WrittenNodeNumber(*this, coupling.flags, kSection));
  }
}
