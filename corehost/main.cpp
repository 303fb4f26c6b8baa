// corehost: a headless host for the module. See UsageText() for its use.
#include "CheckReportStatus.h"
#include "CommandRunner.h"
#include "FilesNotWritten.h"
#include "HostOptions.h"
#include "PluginLoader.h"

#include "building/HostModel.h"
#include "building/PlanEntities.h"
#include "core/HostScript.h"
#include "core/Utf8.h"
#include "host/CommandFunc.h"
#include "host/DrawingDatabase.h"
#include "host/DrawingSvg.h"
#include "host/DrawingViews.h"
#include "host/HostApp.h"
#include "host/InputMonitor.h"
#include "host/PanelsJson.h"
#include "host/PluginBase.h"
#include "win/AtomicFile.h"
#include "win/CodePage.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

enum ExitStatus {
  kOk = 0,
  kCheckErrors = 1,
  kUsage = 2,
  kNoProject = 3,
  kNoModule = 4,
  kUnknownCommand = 5,
  kCommandFailed = 6,
  kCommandNotProvided = 7,
  kFileNotWritten = 8
};

fs::path ProgramFolder() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path() : self.parent_path();
}

std::string Utf8(const std::wstring& text) { return kvq::WideToUtf8(text); }
// Text from outside (a typed name, a file's name) as it may be shown: a bad byte escaped, "\xFF".
std::string Shown(const std::string& text) { return kvq::EscapeInvalidUtf8(text); }

// The full name of a command typed on the command line: names without a group are the module's.
std::wstring FullCommandName(const std::string& typed, const std::wstring& group) {
  std::wstring name = kvq::Utf8ToWide(typed);
  return kvqhost::FindCommand(name) ? name : group + L"_" + name;
}

// Reads the script file into the host's script; false and a message when it cannot.
bool LoadScript(const std::string& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read the script " + file;
    return false;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::wstring why;
  if (!kvqhost::Script().Parse(kvq::Utf8ToWide(text), why)) {
    error = "bad script " + file + ": " + Utf8(why);
    return false;
  }
  return true;
}

// Writes a file of the host program's own, atomically; false and a message when it cannot.
bool WriteText(const fs::path& file, const std::string& text, const char* what) {
  std::string error;
  if (kvq::ReplaceFileContent(file, text, &error)) return true;
  std::fprintf(stderr, "corehost: cannot write the %s: %s\n", what, error.c_str());
  return false;
}

// The file of the n-th second view beside the main view's: "drawing.json" -> "drawing.view1.json".
fs::path ViewFile(const fs::path& file, size_t n) {
  fs::path named = file;
  named.replace_filename(file.stem().string() + ".view" + std::to_string(n) + file.extension().string());
  return named;
}

// Writes the drawing's dumps that were asked for, of the main view and of each second view still
// open; false and a message for one that failed.
bool WriteDrawingDumps(const fs::path& jsonFile, const fs::path& svgFile) {
  // Walls and columns are drawn as their outlines: filled, they read as the solids they are. A
  // tagged entity carries the tip the view's point monitor gives for it.
  SvgStyle style;
  style.filledLayers = {kvqhost::plan::kWallLayer.name, kvqhost::plan::kColumnLayer.name};
  style.tip = [](hoxEntityId id) { return kvqhost::MonitorTooltip({id}); };
  std::vector<HWND> views{kvqhost::MainDrawingView()};
  for (HWND view : kvqhost::SecondViews()) views.push_back(view);
  bool written = true;
  for (size_t n = 0; n < views.size(); ++n) {
    const DrawingDatabase& drawing = *kvqhost::ViewDrawing(views[n]);
    if (!jsonFile.empty())
      written &= WriteText(n == 0 ? jsonFile : ViewFile(jsonFile, n), drawing.DumpJson() + "\n", "drawing dump");
    if (!svgFile.empty())
      written &= WriteText(n == 0 ? svgFile : ViewFile(svgFile, n), DrawingSvg(drawing, style), "drawing picture");
  }
  return written;
}

// Prints the check report on standard output as UTF-8 text (the file itself is UTF-16 with a
// byte-order mark, as the host application reads it).
void PrintCheckReport(const fs::path& report) {
  std::string text;
  if (!corehost::ReadReportAsUtf8(report, text)) {
    std::fprintf(stderr, "corehost: there is no check report %s to print\n", report.c_str());
    return;
  }
  std::fputs(text.c_str(), stdout);
  if (!text.empty() && text.back() != '\n') std::fputc('\n', stdout);
}

// The exit status of the run, telling what went wrong: the first of a failed command, files not
// written, commands not provided and errors in the check report.
// The files not written are named whatever the status, a failed command's run included.
int RunStatus(bool commandsRan, const corehost::ReportCounts& reported, const fs::path& project) {
  const bool filesNotWritten = !kvqhost::FilesNotWritten().empty();
  if (filesNotWritten) corehost::PrintFilesNotWritten(kvqhost::FilesNotWritten(), project, stderr);
  if (!commandsRan) return kCommandFailed;
  if (filesNotWritten) return kFileNotWritten;
  if (!kvqhost::UnavailableCommands().empty()) {
    for (const auto& command : kvqhost::UnavailableCommands())
      std::fprintf(stderr, "corehost: the command %s is not provided by the module\n", Utf8(command).c_str());
    return kCommandNotProvided;
  }
  if (reported.errors > 0) {
    std::fprintf(stderr, "corehost: the check report holds %d error(s)\n", reported.errors);
    return kCheckErrors;
  }
  return kOk;
}

const wchar_t kRootPage[] = L"IDVORN_ROOT";

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto options = corehost::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::fprintf(stderr, "corehost: %s\n\n%s", Shown(error).c_str(), corehost::UsageText());
    return kUsage;
  }
  if (options->help) {
    std::fputs(corehost::UsageText(), stdout);
    return kOk;
  }

  fs::path programFolder = ProgramFolder();
  fs::path modulePath =
      options->modulePath.empty() ? programFolder / "libkvqVorn.so" : fs::absolute(options->modulePath);
  fs::path configFolder =
      options->configFolder.empty() ? programFolder / "config" : fs::absolute(options->configFolder);

  if (!options->scriptFile.empty() && !LoadScript(options->scriptFile, error)) {
    std::fprintf(stderr, "corehost: %s\n", error.c_str());
    return kUsage;
  }
  fs::path dumpFile = options->drawingDump.empty() ? fs::path() : fs::absolute(options->drawingDump);
  fs::path svgFile = options->svgDump.empty() ? fs::path() : fs::absolute(options->svgDump);
  fs::path panelsFile = options->panelsDump.empty() ? fs::path() : fs::absolute(options->panelsDump);

  std::error_code ec;
  fs::path project = fs::absolute(options->projectFolder, ec);
  if (ec || !fs::is_directory(project, ec)) {
    const bool isFile = fs::exists(project, ec);
    std::fprintf(stderr, "corehost: cannot open the project folder %s: %s\n", Shown(options->projectFolder).c_str(),
                 isFile ? "it is a file, not a folder (give the folder that holds the project)" : "no such folder");
    return kNoProject;
  }
  // The module addresses project files relative to the current directory.
  fs::current_path(project, ec);
  if (ec) {
    std::fprintf(stderr, "corehost: cannot enter the project folder %s: %s\n", Shown(project.string()).c_str(),
                 ec.message().c_str());
    return kNoProject;
  }
  if (!kvqhost::OpenBuildingModel(project, error)) {
    std::fprintf(stderr, "corehost: %s\n", Shown(error).c_str());
    return kNoProject;
  }
  // What the module wrote into the host model is saved when the host closes the project: after the
  // commands, before the exit status is decided (a file not written changes it), or on any early
  // return.
  struct ProjectCloser {
    bool open = true;
    void Close() {
      if (!open) return;
      open = false;
      std::string closeError;
      if (!kvqhost::CloseBuildingModel(closeError)) std::fprintf(stderr, "corehost: %s\n", closeError.c_str());
    }
    ~ProjectCloser() { Close(); }
  } closer;
  kvqhost::SetConfigFolder(kvq::Utf8ToWide(configFolder.string()));
  kvqhost::SetAppDataFolder(kvq::Utf8ToWide(configFolder.string()));
  kvqhost::SetCommandLineEcho(true);
  kvqhost::SetCurrentRibbonLabel(kvq::Utf8ToWide(options->ribbonLabel));

  corehost::PluginLoader plugin;
  if (!plugin.Load(modulePath.string(), error) || !plugin.Identify(error)) {
    std::fprintf(stderr, "corehost: %s\n", error.c_str());
    return kNoModule;
  }
  plugin.Send(kvqhost::kEventRegisterCommands, nullptr);
  // A choice in the floor list is told to the plug-in.
  kvqhost::SetFloorChoiceHandler([&plugin](int index) {
    kvqhost::FloorArgs args{index};
    plugin.Send(kvqhost::kEventFloorSelected, &args);
  });

  if (options->listCommands) {
    std::printf("plug-in %s version %d VMCL %d\n", Utf8(plugin.name()).c_str(), plugin.version(), plugin.vmcl());
    std::printf("%zu commands\n", kvqhost::Commands().size());
    for (const auto& command : kvqhost::Commands())
      std::printf("%s 0x%07X\n", Utf8(command.FullName()).c_str(), command.flags);
    return kOk;
  }

  // Every name is checked before any command runs.
  std::vector<std::wstring> commands;
  for (const auto& typed : options->commands) {
    std::wstring full = FullCommandName(typed, plugin.name());
    if (!kvqhost::FindCommand(full)) {
      std::fprintf(stderr, "corehost: unknown command %s: the module %s has no command %s (see --list-commands)\n",
                   Shown(typed).c_str(), Utf8(plugin.name()).c_str(), Utf8(full).c_str());
      return kUnknownCommand;
    }
    commands.push_back(full);
  }

  // The host shows the module's root page, as when the engineer opens the module.
  kvqhost::SwitchArgs enterRoot{nullptr, kRootPage};
  plugin.Send(kvqhost::kEventModuleSwitched, &enterRoot);

  // The generation's check report, and the report of an export's transfer run.
  const fs::path reports[] = {corehost::CheckReportPath(project), corehost::TransferReportPath(project)};
  const decltype(corehost::CheckReportTime(reports[0])) before[] = {corehost::CheckReportTime(reports[0]),
                                                                     corehost::CheckReportTime(reports[1])};
  const bool commandsRan = corehost::RunCommands(commands, stdout, stderr);
  // A report that the commands wrote and that holds errors makes the exit status say so.
  corehost::ReportCounts reported;
  std::vector<fs::path> written;
  for (std::size_t k = 0; k < std::size(reports); ++k) {
    const fs::path& report = reports[k];
    const auto after = corehost::CheckReportTime(report);
    if (!after || after == before[k]) continue;
    written.push_back(report);
    const corehost::ReportCounts counts = corehost::CountReportLines(report);
    reported.errors += counts.errors;
    reported.warnings += counts.warnings;
    reported.others += counts.others;
    std::printf("check report %s: %d error(s), %d warning(s)\n", fs::relative(report, project).c_str(), counts.errors,
                counts.warnings);
  }
  if (written.empty()) written.push_back(reports[0]);

  if (options->printCheckReport)
    for (const fs::path& report : written) PrintCheckReport(report);
  // A dump that cannot be written is reported; the exit status stays the run's own (bad usage when
  // the run itself went well).
  bool dumpsWritten = WriteDrawingDumps(dumpFile, svgFile);
  if (!panelsFile.empty()) dumpsWritten &= WriteText(panelsFile, kvqhost::DumpPanelsJson() + "\n", "panels dump");
  kvqhost::NameArgs closeRoot{kRootPage};
  plugin.Send(kvqhost::kEventSaveOnClose, &closeRoot);
  closer.Close();
  const int status = RunStatus(commandsRan, reported, project);
  return status == kOk && !dumpsWritten ? kUsage : status;
}
