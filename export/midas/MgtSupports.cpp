// The .mgt supports, point springs, elastic links, nodal masses, rigid end offsets and end
// releases. A line whose node or element the model lacks is left out (reported once); a section
// without data is left out, keyword included.
#include "export/midas/MgtSections.h"
#include "export/midas/MgtText.h"

#include <numeric>
#include <optional>

namespace kvq::midas {

namespace {

// A spring or link whose stiffnesses sum to less than this carries nothing.
constexpr double kNoStiffness = 0.000001;

using namespace std::string_view_literals;

double StiffnessSum(const auto& values) { return std::accumulate(values.begin(), values.end(), 0.0); }

void WriteSupportLines(MgtOutput& out, const std::set<int>& nodes, const wchar_t* flags, const wchar_t* group) {
  for (int key : nodes)
    if (const std::optional<int> number = MgtNodeNumber(out.job, key, false))
      out.file.Print(L"      %d, %s, %s\n", *number, flags, group);
}

const wchar_t* ReleaseText(MidasRelease release) {
  switch (release) {
    case MidasRelease::kMoments: return L"000011";
    case MidasRelease::kAxial: return L"100000";
    case MidasRelease::kNone: break;
  }
  return L"000000";
}

float Metres(float millimetres) { return millimetres / 1000.0f; }

}  // namespace

void WriteMgtConstraints(MgtOutput& out) {
  const MidasModel& model = *out.job.model;
  if (model.fixedNodes.empty() && model.pinnedNodes.empty()) return;
  out.file.Write(L"\n*CONSTRAINT    ; Supports\n");
  const wchar_t* group = model.options.constructionStages == 1 ? kMgtBoundaryGroupName : L"";
  WriteSupportLines(out, model.fixedNodes, L"111111", group);
  WriteSupportLines(out, model.pinnedNodes, L"110001", group);
}

void WriteMgtSprings(MgtOutput& out) {
  const MidasModel& model = *out.job.model;
  if (model.springNodes.empty()) return;
  out.file.Write(L"\n*SPRING    ; Point Spring Supports\n");
  for (int key : model.springNodes) {
    const MidasNode* node = FindMidasRecord(out.job, model.nodes, key, L"nodes");
    if (node == nullptr || node->springs.size() != kComponents || StiffnessSum(node->springs) < kNoStiffness) continue;
    const std::vector<double>& k = node->springs;
    out.file.Print(L"      %d, LINEAR, %.1f, %.1f, %.1f, %.1f, %.1f, %.1f,\n", node->number, k[0], k[1], k[2], k[3],
                   k[4], k[5]);
  }
}

void WriteMgtElasticLinks(MgtOutput& out) {
  const MidasModel& model = *out.job.model;
  if (model.elasticLinks.empty()) return;
  out.file.Write(L"\n*ELASTICLINK\n");
  for (const MidasElasticLink& link : model.elasticLinks) {
    if (StiffnessSum(link.stiffness) < kNoStiffness) continue;
    const std::optional<int> nodeI = MgtNodeNumber(out.job, link.nodeI, false);
    const std::optional<int> nodeJ = MgtNodeNumber(out.job, link.nodeJ, false);
    if (!nodeI || !nodeJ) continue;
    const auto& k = link.stiffness;
    out.file.Print(L"      %d, %d, %d, GEN, %d, %.1f, %.1f, %.1f, %.1f, %.1f, %.1f, YES, 0.5, 0.5,\n", link.number,
                   *nodeI, *nodeJ, link.beta, k[0], k[1], k[2], k[3], k[4], k[5]);
  }
}

void WriteMgtNodalMasses(MgtOutput& out) {
  const MidasModel& model = *out.job.model;
  if (model.massNodes.empty()) return;
  out.file.Write(L"\n*NODALMASS    ; Nodal Masses\n");
  // "      %d, %.3f,%.3f,%.3f,0.000,0.000,0.000" of mX, mY and mZ.
  MgtLines lines(out.file);
  std::string& line = lines.text();
  NumberTextMemory tonnes(&AppendMgtFixed3);
  for (const MidasNode& node : model.massNodes) {
    line += "      "sv;
    AppendMgtInteger(line, node.number);
    for (std::size_t i = 0; i < node.masses.size(); ++i) {
      line += i == 0 ? ", "sv : ","sv;
      tonnes.Append(line, node.masses[i]);
    }
    line += ",0.000,0.000,0.000"sv;
    lines.EndLine();
  }
}

void WriteMgtOffsets(MgtOutput& out) {
  const MidasModel& model = *out.job.model;
  if (model.offsetElements.empty()) return;
  out.file.Write(L"\n*OFFSET    ; Beam End Offsets\n");
  for (const MidasLine& line : model.offsetElements) {
    const auto& o = line.offsets;
    out.file.Print(L"      %d, GLOBAL, %.3f, %.3f, %.3f, %.3f,%.3f,%.3f\n", line.number, Metres(o[0]), Metres(o[1]),
                   Metres(o[2]), Metres(o[3]), Metres(o[4]), Metres(o[5]));
  }
}

void WriteMgtReleases(MgtOutput& out) {
  const MidasModel& model = *out.job.model;
  if (model.releasedElements.empty()) return;
  out.file.Write(L"\n*FRAME-RLS    ; Beam End Release\n");
  for (const MidasLine& line : model.releasedElements) {
    out.file.Print(L"    %d,  NO, %s, 0, 0, 0, 0, 0, 0\n", line.number, ReleaseText(line.releaseI));
    out.file.Print(L"                  %s, 0, 0, 0, 0, 0, 0\n", ReleaseText(line.releaseJ));
  }
}

}  // namespace kvq::midas
