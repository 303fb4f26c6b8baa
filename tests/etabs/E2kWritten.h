#pragma once
// What one .e2k section writer writes for a model of a model type (1 basic by default), as the file's
// bytes (CR LF line ends).
#include "E2kCheck.h"
#include "E2kReader.h"
#include "TempFolder.h"
#include "export/etabs/E2kFile.h"
#include "host/Project.h"
#include "win/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace kvqtest {

template <class Writer>
std::string E2kWritten(kvq::etabs::EtabsModel& model, Writer write, int modelType = 1) {
  // An export file goes inside the open project, when there is one.
  TempFolder folder;
  const std::filesystem::path& project = kvqhost::CurrentProjectLocation().folder;
  const std::filesystem::path path = (project.empty() ? folder.path() : project) / "part.e2k";
  kvq::exporter::ExportTextFile file(path, kvq::etabs::kE2kNumberForm, kvq::etabs::kE2kLineEnds);
  kvq::etabs::E2kOutput out{model, file, modelType};
  write(out);
  EXPECT_TRUE(file.Commit());
  const std::string bytes = ReadBytes(path);
  std::filesystem::remove(path);
  return bytes;
}

// A model of the version with the seismic cases, stories 1 and 2 of 3000 mm over the base, and the
// C30 material.
inline kvq::etabs::EtabsModel TwoStoryE2kModel(int version) {
  kvq::etabs::EtabsModel model;
  model.options.version = version;
  model.options.caseCode = 1;
  model.floors[0].number = 0;
  model.floors[1] = {1, 3000, 3000, {1}};
  model.floors[2] = {2, 3000, 6000, {1}};
  model.materials.push_back({L"C30", 30, 2.5, 25, 30000, 0.2f, 0, 0});
  return model;
}

// Writes the basic model's .e2k file of project "demo" in the folder and reads it back; every finding
// of the checker fails the test, naming the version.
inline e2k::E2kFile CheckedE2kFile(kvq::etabs::EtabsModel& model, const std::filesystem::path& folder) {
  kvqhost::SetProjectName(kvq::FromFsPath(folder / "demo"));
  kvq::etabs::NoProgress progress;
  EXPECT_TRUE(kvq::etabs::WriteE2k(model, progress, 1));
  e2k::E2kFile read = e2k::ReadE2kFile(folder / "Etabs文件" / "基本模型.e2k");
  for (const e2k::E2kFinding& finding : e2k::AllE2kFindings(read))
    ADD_FAILURE() << model.options.version << ": " << e2k::DescribeFinding(finding);
  return read;
}

}  // namespace kvqtest
