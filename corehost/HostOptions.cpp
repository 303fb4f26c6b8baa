/*
 * Turns the program's arguments into a HostOptions value and supplies the help text. Arguments are
 * taken in one pass from left to right, and options may stand before, between or after the others.
 * The first argument that is not an option becomes the project folder and the later ones become
 * commands, in their given order. The first bad argument ends the parse with a message.
 */
#include "HostOptions.h"

namespace corehost {

const char* UsageText() {
  return "usage: corehost [options] PROJECT [COMMAND ...]\n"
         "\n"
         "A headless host for the analysis pre-processing module. It opens the project folder\n"
         "PROJECT, loads the module (libkvqVorn.so), lets it register its commands and runs the\n"
         "COMMANDs in order, as the host application would when the engineer types them.\n"
         "A command is given by its name (gendata) or its full name (kvqvorn_gendata).\n"
         "\n"
         "options:\n"
         "  --list-commands   print the plug-in's name, version stamps and commands, then stop\n"
         "  --module PATH     the module to load (default: libkvqVorn.so beside this program)\n"
         "  --config DIR      the host's configuration folder (default: config beside this program)\n"
         "  --script FILE     answers to picks, dialogs and message boxes (see docs/corehost-script.md)\n"
         "  --dump-drawing FILE  write the drawing database as JSON after the commands (second views beside it)\n"
         "  --dump-svg FILE   write the drawing as an SVG picture after the commands (a 3D one isometric)\n"
         "  --dump-panels FILE  write the module's panels (controls, grid rows) as JSON after the commands\n"
         "  --ribbon LABEL    the label of the current ribbon page (where an export model's parameter\n"
         "                    file is looked for)\n"
         "  --print-check-report  print the project's check report (设计结果/check.out, UTF-16 in the\n"
         "                    file) as UTF-8 on standard output after the commands; after an\n"
         "                    export, the report of its transfer run (设计结果/export-check.out)\n"
         "  -h, --help        this text\n"
         "\n"
         "exit status: 0 the commands ran; 1 the check report holds errors; 2 bad usage or script;\n"
         "3 the project folder cannot be opened; 4 the module cannot be loaded; 5 unknown command;\n"
         "6 a command stopped with a failure (the later commands do not run); 7 a command is not provided\n"
         "by the module; 8 a file the module had to write was not written. When several apply, the\n"
         "first of 6, 8, 7, 1 is given. A dump that cannot be written is reported and leaves the\n"
         "run's status as it is; after a run that went well it gives 2.\n";
}

// For the arguments --script a.txt proj gendata, the option consumes a.txt, proj becomes the
// project folder and gendata the only command. An option given twice keeps its last value.
std::optional<HostOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  HostOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Takes the argument after the option and moves i onto it, so that the loop does not look at
    // it again. The value is taken as it stands, even when it begins with a dash: --script --help
    // names a script file "--help".
    auto value = [&](std::string& target) {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return false;
      }
      target = args[++i];
      return true;
    };
    // Parsing goes on after a help option, so a bad argument further on still gives an error.
    if (arg == "-h" || arg == "--help") {
      options.help = true;
    } else if (arg == "--list-commands") {
      options.listCommands = true;
    } else if (arg == "--print-check-report") {
      options.printCheckReport = true;
    } else if (arg == "--module") {
      if (!value(options.modulePath)) return std::nullopt;
    } else if (arg == "--config") {
      if (!value(options.configFolder)) return std::nullopt;
    } else if (arg == "--script") {
      if (!value(options.scriptFile)) return std::nullopt;
    } else if (arg == "--dump-drawing") {
      if (!value(options.drawingDump)) return std::nullopt;
    } else if (arg == "--dump-svg") {
      if (!value(options.svgDump)) return std::nullopt;
    } else if (arg == "--dump-panels") {
      if (!value(options.panelsDump)) return std::nullopt;
    } else if (arg == "--ribbon") {
      // This test has to come after the known options, since it matches whatever else begins with
      // a dash. A single "-" is let through and counts as a project folder or command.
      if (!value(options.ribbonLabel)) return std::nullopt;
    } else if (arg.size() > 1 && arg[0] == '-') {
      error = "unknown option " + arg;
      return std::nullopt;
    } else if (options.projectFolder.empty()) {
      options.projectFolder = arg;
    } else {
      options.commands.push_back(arg);
    }
  }
  // Only help works without a project folder; --list-commands needs one as well.
  if (!options.help && options.projectFolder.empty()) {
    error = "no project folder given";
    return std::nullopt;
  }
  return options;
}

}  // namespace corehost
