// Nodes tied in all six degrees of freedom in the calculation data file: to a rigid-link master,
// and to the edge segment between two nodes of a neighbouring wall's mesh. A section is written
// only when it has a record.
#include "output/feadat/FeaWriter.h"
#include "model/DataStore.h"
#include "output/feadat/RecordWriter.h"
#include "output/feadat/SectionSupport.h"
#include "services/SSStdioFile.h"

using kvq::output::RecordWriter;
using kvq::output::WrittenNodeNumbers;

void kvq::output::FeaWriter::WriteFeaRigidLinks() {
  WrittenNodeNumbers number(*this, L"*RIGIDLINK");
  RecordWriter out(*outFile);
  bool started = false;
  for (const auto& entry : data->nodes) {
    kvq::output::PrefetchFollowing(&entry);
    const auto& [id, node] = entry;
    if (node.replacementNode == 0) continue;
    if (!started) out.Keyword("*RIGIDLINK");
    started = true;
    const int slave = number(id);
    out.Line("%d\tN=%d R=1,1,1,1,1,1", slave, number(node.replacementNode));
  }
}

void kvq::output::FeaWriter::WriteFeaWallLinks() {
  WrittenNodeNumbers number(*this, L"*W2WALL");
  RecordWriter out(*outFile);
  bool started = false;
  for (const auto& [id, coupling] : data->nodeCouplings) {
    if (coupling.flags == 0) continue;
    if (!started) out.Keyword("*W2WALL");
    started = true;
    const int node = number(id);
    const int first = number(coupling.partnerNode);
    out.Line("%d\tN=%d,%d R=1,1,1,1,1,1", node, first, number(coupling.flags));
  }
}
