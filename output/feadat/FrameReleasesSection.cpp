// The end releases of the bar elements in the calculation data file: per beam element, column
// element and brace with a release record at either end, the record's value, its release flags and
// its spring values, end i first.
#include "output/feadat/FeaWriter.h"
#include "model/BarElement.h"
#include "model/BeamElement.h"
#include "model/Brace.h"
#include "model/DataStore.h"
#include "output/feadat/RecordWriter.h"
#include "services/SSStdioFile.h"

using kvq::output::RecordWriter;

namespace {

using Release = CPBar::SEndRelease;

class ReleaseWriter {
 public:
  explicit ReleaseWriter(CSSStdioFile& file) : out_(file) {}

  void Write(int number, const Release* atI, const Release* atJ) {
    if (!atI && !atJ) return;
    if (!started_) out_.Line("\n*FRAME_RLS");
    started_ = true;
    out_.Add("%d\tBVAL=%d ", number, atI ? atI->kind : atJ->kind);
    if (atI) WriteEnd("Ri", "Fi", *atI);
    if (atJ) WriteEnd("Rj", "Fj", *atJ);
    out_.EndLine();
  }

 private:
  void WriteEnd(const char* flags, const char* springs, const Release& release) {
    const auto& r = release.released;
    const auto& v = release.values;
    out_.Add("%s=%d,%d,%d,%d,%d,%d %s=%g,%g,%g,%g,%g,%g ", flags, r[0], r[1], r[2], r[3], r[4], r[5], springs, v[0],
             v[1], v[2], v[3], v[4], v[5]);
  }

  RecordWriter out_;
  bool started_ = false;
};

}  // namespace

void kvq::output::FeaWriter::WriteFeaFrameReleases() {
  ReleaseWriter releases(*outFile);
  for (const auto& [id, element] : data->beamElements)
    releases.Write(id, element.endReleaseI.get(), element.endReleaseJ.get());
  for (const auto& [id, element] : data->columnElements)
    releases.Write(id, element.endReleaseI.get(), element.endReleaseJ.get());
  for (const auto& [id, brace] : data->braces) releases.Write(id, brace.endReleaseI.get(), brace.endReleaseJ.get());
}
