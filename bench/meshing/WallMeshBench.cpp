// Meshing the walls of a generated 60-storey building (a wall on every grid line) with the in-house
// wall mesher, against gmsh meshing the same panels into structured quadrilaterals: every panel as
// transfinite blocks around its opening, divided at the same mesh size. gmsh runs as its own
// process on a geometry file written here; its own 2D meshing time (from its log) is the reference.
// The in-house mesher must take no more than twice that, or the benchmark exits 1. Without gmsh on
// the PATH the comparison is left out (exit 0, with a note).
//
// With --digest it meshes the building once and prints a digest of the model nodes, the meshes and
// the grid-line node lists instead: a change that must leave the mesher's output as it is keeps it.
//
//   kvq_wall_mesh_benchmark [--digest] [bays-x bays-y]
#include "GeneratedProject.h"
#include "MeshDigest.h"

#include "core/ProcessState.h"
#include "generation/driver/CPProcSS.h"
#include "generation/meshing/VornMesh.h"
#include "model/DataStore.h"
#include "model/PlateMesh.h"
#include "model/Wall.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kStoreys = 60;
constexpr int kRuns = 3;
constexpr double kBound = 2.0;

// One wall panel in its own plane: length, height and its opening (zero width for none).
struct Panel {
  float length = 0, height = 0;
  float start = 0, width = 0, sill = 0, openingHeight = 0;
};

struct MeshRun {
  double seconds = 0;
  std::size_t walls = 0;
  std::size_t faces = 0;
  float meshSize = 0;
  std::vector<Panel> panels;
  std::string digest;
};

// Loads the building and meshes its walls; the time is the mesher's alone.
MeshRun MeshBuilding(const kvqbench::BuildingSize& size, const std::filesystem::path& folder) {
  kvq::core::ResetProcessState();
  CPDataSS store;
  CurrentAnalysisData = &store;
  CPProcSS pipeline(&store);
  kvqbench::PrepareGeneratedBuilding(size, folder, pipeline);
  pipeline.LoadStructureModel();
  MeshRun run;
  {
    CPVornMesh mesher(&store);
    const auto start = std::chrono::steady_clock::now();
    mesher.RunWallMesher();
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.meshSize = mesher.m_fMeshSize;
    std::map<int, std::vector<int>> gridLineNodes;
    mesher.CollectGridLineNodes(gridLineNodes);
    run.digest = kvqbench::DigestOf(store, gridLineNodes).Text();
  }
  for (const auto& [id, wall] : store.walls) {
    ++run.walls;
    if (wall.mesh) run.faces += wall.mesh->faces.size();
    Panel panel{wall.PlanLength(), WallHeightSpan(wall)};
    if (wall.HasOpening())
      panel = {panel.length,
               panel.height,
               float(wall.openingStart),
               float(wall.openingWidth),
               float(wall.openingSill),
               float(wall.openingHeight)};
    run.panels.push_back(panel);
  }
  CurrentAnalysisData = nullptr;
  return run;
}

int Divisions(float length, float size) { return std::max(1, static_cast<int>(std::floor(length / size + 0.7001f))); }

// The breaks of one direction of a panel: its ends and the opening's edges inside it.
std::vector<float> Breaks(float length, float from, float width) {
  std::vector<float> breaks{0.0f};
  if (width > 0 && from > 1.0f) breaks.push_back(from);
  if (width > 0 && from + width < length - 1.0f) breaks.push_back(from + width);
  breaks.push_back(length);
  return breaks;
}

// A gmsh geometry file: each panel, laid out side by side in one plane, as a grid of transfinite,
// recombined blocks around its opening.
std::string GeometryFile(const std::vector<Panel>& panels, float size) {
  std::ostringstream out;
  out << "General.Terminal = 1;\nMesh.RecombineAll = 1;\nMesh.Algorithm = 8;\n";
  long point = 0, line = 0, surface = 0;
  float offset = 0.0f;
  for (const Panel& p : panels) {
    const std::vector<float> us = Breaks(p.length, p.start, p.width);
    const std::vector<float> vs = Breaks(p.height, p.sill, p.openingHeight);
    const std::size_t nu = us.size(), nv = vs.size();
    std::vector<long> points(nu * nv);
    for (std::size_t j = 0; j < nv; ++j)
      for (std::size_t i = 0; i < nu; ++i) {
        points[j * nu + i] = ++point;
        out << "Point(" << point << ") = {" << offset + us[i] << ", " << vs[j] << ", 0};\n";
      }
    // Horizontal lines (i, j)-(i+1, j), then vertical ones (i, j)-(i, j+1).
    std::vector<long> across(nu * nv), up(nu * nv);
    for (std::size_t j = 0; j < nv; ++j)
      for (std::size_t i = 0; i + 1 < nu; ++i) {
        across[j * nu + i] = ++line;
        out << "Line(" << line << ") = {" << points[j * nu + i] << ", " << points[j * nu + i + 1] << "};\n";
        out << "Transfinite Curve{" << line << "} = " << Divisions(us[i + 1] - us[i], size) + 1 << ";\n";
      }
    for (std::size_t j = 0; j + 1 < nv; ++j)
      for (std::size_t i = 0; i < nu; ++i) {
        up[j * nu + i] = ++line;
        out << "Line(" << line << ") = {" << points[j * nu + i] << ", " << points[(j + 1) * nu + i] << "};\n";
        out << "Transfinite Curve{" << line << "} = " << Divisions(vs[j + 1] - vs[j], size) + 1 << ";\n";
      }
    for (std::size_t j = 0; j + 1 < nv; ++j)
      for (std::size_t i = 0; i + 1 < nu; ++i) {
        const float cu = (us[i] + us[i + 1]) / 2, cv = (vs[j] + vs[j + 1]) / 2;
        if (p.width > 0 && cu > p.start && cu < p.start + p.width && cv > p.sill && cv < p.sill + p.openingHeight)
          continue;
        ++surface;
        out << "Curve Loop(" << surface << ") = {" << across[j * nu + i] << ", " << up[j * nu + i + 1] << ", -"
            << across[(j + 1) * nu + i] << ", -" << up[j * nu + i] << "};\n";
        out << "Plane Surface(" << surface << ") = {" << surface << "};\n";
        out << "Transfinite Surface{" << surface << "};\nRecombine Surface{" << surface << "};\n";
      }
    offset += p.length + 1000.0f;
  }
  return out.str();
}

std::optional<std::filesystem::path> FindOnPath(const char* program) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return std::nullopt;
  std::stringstream folders(path);
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    const std::filesystem::path candidate = std::filesystem::path(folder) / program;
    if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::nullopt;
}

// Runs gmsh on the geometry file with its output in log; the process's wall time, negative when it
// failed.
double RunGmsh(const std::filesystem::path& gmsh, const std::filesystem::path& geometry,
               const std::filesystem::path& mesh, const std::filesystem::path& log) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  std::string program = gmsh.string(), input = geometry.string(), output = mesh.string();
  std::string two = "-2", formatFlag = "-format", format = "msh2", outFlag = "-o", threads = "-nt", one = "1";
  char* argv[] = {program.data(), input.data(),  two.data(),     formatFlag.data(), format.data(),
                  outFlag.data(), output.data(), threads.data(), one.data(),        nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1.0;
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1.0;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// gmsh's own 2D meshing time from its log ("Done meshing 2D (Wall 1.23s, CPU ...)"); negative when
// the log does not say.
double MeshingSeconds(const std::filesystem::path& log) {
  std::ifstream in(log);
  std::string text;
  while (std::getline(in, text)) {
    const std::size_t at = text.find("Done meshing 2D (Wall ");
    if (at != std::string::npos) return std::atof(text.c_str() + at + 22);
  }
  return -1.0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool digestOnly = argc > 1 && std::string(argv[1]) == "--digest";
  if (digestOnly) {
    --argc;
    ++argv;
  }
  kvqbench::BuildingSize size;
  size.storeys = kStoreys;
  size.wallOnEveryGrid = true;
  size.baysX = argc > 2 ? std::atoi(argv[1]) : 6;
  size.baysY = argc > 2 ? std::atoi(argv[2]) : 6;
  if (size.baysX <= 0 || size.baysY <= 0) {
    std::fprintf(stderr, "usage: %s [--digest] [bays-x bays-y]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kvq_wall_mesh_benchmark";
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  if (digestOnly) {
    const MeshRun run = MeshBuilding(size, folder);
    kvq::core::ResetProcessState();
    std::printf("%d x %d bays, %zu walls: %s\n", size.baysX, size.baysY, run.walls, run.digest.c_str());
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::filesystem::remove_all(folder);
    return 0;
  }
  MeshRun best;
  for (int run = 0; run < kRuns; ++run) {
    MeshRun next = MeshBuilding(size, folder);
    if (run == 0 || next.seconds < best.seconds) best = std::move(next);
  }
  kvq::core::ResetProcessState();
  std::printf("in-house mesher: %zu walls of %d storeys, %zu quadrilaterals in %.3f s (best of %d)\n", best.walls,
              size.storeys, best.faces, best.seconds, kRuns);

  int status = 0;
  const std::optional<std::filesystem::path> gmsh = FindOnPath("gmsh");
  if (!gmsh) {
    std::printf("gmsh is not installed: the comparison is left out\n");
  } else {
    const std::filesystem::path geometry = folder / "panels.geo", mesh = folder / "panels.msh",
                                log = folder / "gmsh.log";
    std::ofstream(geometry) << GeometryFile(best.panels, best.meshSize);
    const double process = RunGmsh(*gmsh, geometry, mesh, log);
    const double meshing = MeshingSeconds(log);
    if (process < 0 || meshing <= 0) {
      std::printf("gmsh failed on %s (see %s)\n", geometry.c_str(), log.c_str());
      status = 1;
    } else {
      const double ratio = best.seconds / meshing;
      std::printf("gmsh structured quadrilaterals of the same panels: 2D meshing %.3f s, whole process %.3f s\n",
                  meshing, process);
      std::printf("in-house against gmsh's 2D meshing: %.2f (bound %.1f)\n", ratio, kBound);
      status = ratio <= kBound ? 0 : 1;
    }
  }
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  if (status == 0) std::filesystem::remove_all(folder);
  return status;
}
