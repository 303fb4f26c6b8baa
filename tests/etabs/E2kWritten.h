#pragma once
// What one .e2k section writer writes for a model of a model type (1 basic by default), as the file's
// bytes (CR LF line ends).
#include "TempFolder.h"
#include "export/etabs/E2kFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace kvqtest {

template <class Writer>
std::string E2kWritten(kvq::etabs::EtabsModel& model, Writer write, int modelType = 1) {
  TempFolder folder;
  const std::filesystem::path path = folder / "part.e2k";
  kvq::exporter::ExportTextFile file(path, kvq::etabs::kE2kNumberForm);
  kvq::etabs::E2kOutput out{model, file, modelType};
  write(out);
  EXPECT_TRUE(file.Commit());
  return ReadBytes(path);
}

}  // namespace kvqtest
