// The blocks of the OpenSees script and its launcher.
#include "export/opensees/OpenSeesScript.h"

#include "export/common/BatchText.h"
#include "export/common/CoordinateRounding.h"
#include "resources/strings/ExportStringIds.h"
#include "services/ProblemReport.h"
#include "win/Paths.h"

#include <cmath>
#include <cstddef>
#include <optional>

namespace kvq::exporter {

namespace {

// Translational masses at or below this are written as the stand-in mass below. Both limits are
// compared in double precision, so the float nearest 1e-5 is below them.
constexpr double kSmallestMass = 1e-5;
// The leading space parts the value from the one before it on the same line. The three rotational
// masses in WriteOpenSeesMasses spell the same number out, so a change here has to be made there
// too.
constexpr wchar_t kStandInMass[] = L" 1.000000e-009";
// Load components smaller than this in size are written as zero.
constexpr double kSmallestLoad = 1e-5;
constexpr wchar_t kZeroLoad[] = L" 0.000E+000";

void WriteMassValue(float mass, ExportTextFile& script) {
  if (static_cast<double>(mass) > kSmallestMass)
    script.Print(L" %g", mass);
  else
    script.Write(kStandInMass);
}

// Serves both load cases. The loads and the imposed displacements must stand between the braces,
// because that is what ties them to this pattern.
void WritePattern(const wchar_t* title, int tag, const std::vector<OpenSeesNodalLoad>& loads,
                  const std::vector<OpenSeesSupportDisplacement>& displacements, ExportTextFile& script) {
  // Either list alone is enough to open the pattern: a model with a settling support but no dead
  // load still needs its `sp` lines.
  if (loads.empty() && displacements.empty()) return;
  script.Print(L"puts \"%s\"\n", title);
  script.Print(L"pattern Plain %d Linear {\n", tag);
  for (const OpenSeesNodalLoad& load : loads) {
    script.Print(L"load %d", load.node);
    for (const float value : load.values) {
      // The size is compared, not the signed value, so upward and downward loads are treated
      // alike: -2500 is written as it is, -0.000004 as zero.
      if (std::fabs(static_cast<double>(value)) < kSmallestLoad)
        script.Write(kZeroLoad);
      else
        script.Print(L" %g", value);
    }
    script.Write(L"\n");
  }
  // An imposed displacement is the support's constraint in that degree of freedom.
  for (const OpenSeesSupportDisplacement& s : displacements) script.Print(L"sp %d %d %g\n", s.node, s.dof, s.value);
  script.Write(L"}\n");
}

}  // namespace

// The order counts: `wipe` clears the interpreter before the model is declared, and Data is made
// before the log file is opened in it. The recorder writes into the same folder.
void WriteOpenSeesHeader(const OpenSeesModel&, ExportTextFile& script) {
  script.Write(
      L"wipe\n"
      L"puts \"start\"\n"
      L"model basic -ndm 3 -ndf 6\n"
      L"file mkdir Data\n"
      L"logFile Data/errorFile.txt\n");
}

void WriteOpenSeesNodes(const OpenSeesModel& model, ExportTextFile& script) {
  if (model.nodes.empty()) return;
  script.Write(L"puts \"nodes\"\n");
  // Positions to the tenth of a millimetre, as many digits as that takes at any size.
  for (const OpenSeesNode& node : model.nodes)
    script.Print(L"node %d %s %s %s\n", node.number, MillimetresText(node.x).c_str(), MillimetresText(node.y).c_str(),
                 MillimetresText(node.z).c_str());
}

// Direction 3 is the global Z, so the slaves follow their master in UX, UY and RZ. The master's
// other three degrees of freedom are held by OpenSeesFixities. Master 5 with slaves 2 and 9 gives
// `rigidDiaphragm 3 5 2 9`.
void WriteOpenSeesDiaphragms(const OpenSeesModel& model, ExportTextFile& script) {
  if (model.diaphragms.empty()) return;
  script.Write(
      L"puts \"rigidDiaphragm\"\n"
      L"#rigidDiaphragm $perpDirn $masterNodeTag $slaveNodeTag1 $slaveNodeTag2 ...\n"
      L"#$perpDirn\tdirection perpendicular to the rigid plane(i.e.direction 3 corresponds to the 1 - 2 plane)\n"
      L"#$masterNodeTag\tinteger tag identifying the master node\n"
      L"#$slaveNodeTag1 $slaveNodeTag2 ...\tintegar tags identifying the slave nodes\n");
  for (const auto& [master, slaves] : model.diaphragms) {
    script.Print(L"rigidDiaphragm 3 %d", master);
    for (const int slave : slaves) script.Print(L" %d", slave);
    script.Write(L"\n");
  }
}

void WriteOpenSeesMasses(const OpenSeesModel& model, ExportTextFile& script) {
  if (model.massNodes.empty()) return;
  script.Write(L"puts \"mass\"\n");
  for (const int number : model.massNodes) {
    // Numbers start at 1 and have no gaps, so node 1 is at index 0; a number 0 must never get into
    // massNodes.
    const OpenSeesNode& node = model.nodes[static_cast<std::size_t>(number - 1)];
    script.Print(L"mass %d", number);
    for (const float mass : {node.massX, node.massY, node.massZ}) WriteMassValue(mass, script);
    script.Write(L" 1.000000e-009 1.000000e-009 1.000000e-009\n");
  }
}

// Imposed displacements go with the dead pattern alone; the live one gets an empty list, so they
// are not declared twice.
void WriteOpenSeesPatterns(const OpenSeesModel& model, ExportTextFile& script) {
  WritePattern(L"deadload", 1, model.deadLoads, model.supportDisplacements, script);
  WritePattern(L"liveload", 2, model.liveLoads, {}, script);
}

// The test is on the merged list, not on fixedNodes: a model without supports still needs lines
// for its diaphragm masters, such as `fix 5 0 0 1 1 1 0`.
void WriteOpenSeesFixities(const OpenSeesModel& model, ExportTextFile& script) {
  const std::vector<OpenSeesFixity> fixities = OpenSeesFixities(model);
  if (fixities.empty()) return;
  script.Write(L"puts \"fix\"\n");
  for (const OpenSeesFixity& fixity : fixities) {
    const auto& f = fixity.flags;
    script.Print(L"fix %d %d %d %d %d %d %d\n", fixity.node, f[0], f[1], f[2], f[3], f[4], f[5]);
  }
}

// Must come before the elements, whose lines name these transformations by number.
void WriteOpenSeesTransformations(const OpenSeesModel& model, ExportTextFile& script) {
  if (model.elements.empty()) return;
  script.Write(L"puts \"transformation\"\n");
  for (const OpenSeesElement& element : model.elements) {
    const auto& v = element.vecxz;
    script.Print(L"geomTransf Linear %d  %.3f %.3f %.3f\n", element.eleTag, v[0], v[1], v[2]);
  }
}

void WriteOpenSeesElements(const OpenSeesModel& model, ExportTextFile& script) {
  if (model.elements.empty()) return;
  script.Write(
      L"puts \"element\"\n"
      L"#element elasticBeamColumn $eleTag $iNode $jNode $A $E $G $J $Iy $Iz $transfTag <-mass $massDens> "
      L"<-cMass>\n");
  // The arguments follow the command's order, A E G J Iy Iz, which is not the order of the
  // struct's fields. The closing eleTag names the element's own transformation.
  for (const OpenSeesElement& e : model.elements)
    script.Print(L"element elasticBeamColumn %d %d %d %.3f %.3f %.3f %.3f %.3f %.3f %d\n", e.eleTag, e.iNode, e.jNode,
                 e.A, e.E, e.G, e.J, e.Iy, e.Iz, e.eleTag);
}

// Each eigenvalue is a squared circular frequency, so the period is 2π over its root: 39.478 gives
// 6.283 and a period of about 1. Tcl lists count from 0, hence the `- 1` for modes 1 and 2.
void WriteOpenSeesEigen(const OpenSeesModel&, ExportTextFile& script) {
  script.Write(
      L"puts \"eigen analysis\"\n"
      L"set numModes 12\n"
      L"set lambda [eigen  $numModes]\n"
      L"set iEigenI 1\n"
      L"set iEigenJ 2\n"
      L"set dLambdaI [lindex $lambda [expr $iEigenI - 1]]\n"
      L"set dLambdaJ [lindex $lambda [expr $iEigenJ - 1]]\n"
      L"set dOmegaI [expr pow($dLambdaI, 0.5)]\n"
      L"set dOmegaJ [expr pow($dLambdaJ, 0.5)]\n"
      L"set dTI [expr 2 * 3.1415926 / $dOmegaI]\n"
      L"set dTJ [expr 2 * 3.1415926 / $dOmegaJ]\n"
      L"set period \"period.txt\"\n"
      L"set Periods [open $period \"w\"]\n"
      L"puts $Periods \" $dTI\"\n"
      L"puts $Periods \" $dTJ\"\n"
      L"close $Periods\n");
}

// Lists fixedNodes, so loose nodes that were held are recorded too, but a diaphragm master without
// a support is not. Only direction 1, global X, is recorded.
void WriteOpenSeesRecorder(const OpenSeesModel& model, ExportTextFile& script) {
  if (model.fixedNodes.empty()) return;
  script.Write(L"recorder Node -file Data/RBase.txt -time -node ");
  for (const int node : model.fixedNodes) script.Print(L"%d ", node);
  // Every line of the finished file ends in CR LF, this last one too.
  script.Write(L"-dof 1 reaction\n");
}

std::wstring OpenSeesLauncherPath(const std::wstring& scriptPath) {
  const std::size_t nameStart = scriptPath.find_last_of(L"\\/") + 1;  // npos + 1 is 0
  const std::size_t dot = scriptPath.rfind(L'.');
  // A dot counts only inside the file name: `a.b\model` becomes `a.b\model.bat`, and
  // `a.b\model.tcl` gives the same path.
  const std::size_t stemEnd = dot != std::wstring::npos && dot >= nameStart ? dot : scriptPath.size();
  return scriptPath.substr(0, stemEnd) + L".bat";
}

bool WriteOpenSeesLauncher(const std::wstring& scriptPath) {
  const std::wstring scriptName = scriptPath.substr(scriptPath.find_last_of(L"\\/") + 1);
  const std::wstring launcherPath = OpenSeesLauncherPath(scriptPath);
  // The script's name is one argument of the command line, quoted as cmd.exe reads it.
  const std::optional<std::wstring> argument = BatchArgument(scriptName);
  // Refused before the launcher file is opened, so that nothing of an earlier one is touched.
  if (!argument) {
    kvq::services::ReportFileNotWritten(launcherPath.c_str(), kStrExportLauncherNameRefused, scriptName.c_str(),
                                        launcherPath.c_str());
    return false;
  }
  ExportTextFile launcher(kvq::ToFsPath(launcherPath));
  launcher.Write(L"echo off\n");
  launcher.Write(L"PATH %PATH%; D:\\OS\\Win64\\bin\n");
  // The bare file name is enough because the launcher lies in the script's own folder.
  launcher.Write(L"OpenSees.exe " + *argument + L"\n");
  // Keeps the console window open after the run, so that its messages can be read.
  launcher.Write(L"pause\n");
  return launcher.Commit();
}

}  // namespace kvq::exporter
