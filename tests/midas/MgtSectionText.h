#pragma once
// What .mgt section writers write one after the other for a model, as the file's bytes.
#include "TempFolder.h"
#include "export/midas/MgtSections.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace kvqtest {

inline std::string MgtSectionText(kvq::midas::MidasExportJob& job,
                                  std::initializer_list<kvq::midas::MgtSectionWriter> writers) {
  TempFolder folder;
  const std::filesystem::path path = folder / "section.mgt";
  {
    kvq::exporter::ExportTextFile file(path);
    kvq::midas::MgtOutput out{job, file};
    for (kvq::midas::MgtSectionWriter writer : writers) writer(out);
    EXPECT_TRUE(file.Commit());
  }
  return ReadBytes(path);
}

inline std::string MgtSectionText(kvq::midas::MidasModel& model,
                                  std::initializer_list<kvq::midas::MgtSectionWriter> writers) {
  kvq::midas::MidasExportJob job;
  job.model = &model;
  return MgtSectionText(job, writers);
}

}  // namespace kvqtest
