#pragma once
// A project folder for the ABAQUS driver's tests: the host's project "demo" in the test's folder,
// an export model with unit factors 1, and the stand-ins of an ABAQUS installation (the registry
// file, the product's application-data folder, ABAQUS's site file) made on request.
#include "TempFolder.h"
#include "export/abaqus/driver/MailControl.h"
#include "host/CommandFunc.h"
#include "host/Project.h"
#include "mfc/MessageBox.h"
#include "model/DataStore.h"
#include "win/CodePage.h"
#include "win/Paths.h"
#include "win/Registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace abaqustest {

namespace fs = std::filesystem;

inline std::string ReadAll(const fs::path& file) { return kvqtest::ReadBytes(file); }

// The names of the files (not folders) directly in a folder.
inline std::set<std::string> FileNames(const fs::path& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file()) names.insert(entry.path().filename().string());
  return names;
}

class AbaqusJobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::current_path();
    UseProjectName("demo");
    model.m_dLengthUnit = model.m_dForceUnit = model.m_dMassUnit = 1;
    // The design results' mass summary the material cards read (ABAQUS before 6.12): without it the
    // export stops at the material file.
    model.m_strProjectFolder = kvq::FromFsPath(root).c_str();
    fs::create_directories(root / "设计结果");
    kvqtest::WriteBytes(root / "设计结果" / "wmass.out", "Total mass\r\n");
    driver.SetModelData(&model);
    driver.m_nCpus = 4;
    kvqhost::ClearMessageBoxes();
  }
  void UseProjectName(const std::string& name) { kvqhost::SetProjectName(kvq::FromFsPath(root / name)); }
  fs::path JobFolder(const std::string& kindFolder) const { return root / "AbaqusInpFiles" / kindFolder; }

  // ABAQUS "installed": the registry names its version and folder; the site file lies in the
  // version's site folder.
  fs::path InstallAbaqus(const std::string& version, const std::string& siteText) {
    const fs::path install = root / "SIMULIA";
    const fs::path site = install / version / "site" / "abaqus_v6.env";
    fs::create_directories(site.parent_path());
    kvqtest::WriteBytes(site, siteText);
    kvqtest::WriteBytes(root / "registry.ini", "[HKEY_LOCAL_MACHINE\\SOFTWARE\\SIMULIA\\Abaqus]\r\nDefVer=" + version +
                                                   "\r\nAbaqusDir=" + install.string() + "\r\n");
    kvq::SetRegistryFile(root / "registry.ini");
    return site;
  }
  // The product's application-data folder with its ABAQUS files (path below "ABAQUS" -> bytes).
  fs::path InstallProductFiles(const std::vector<std::pair<std::string, std::string>>& files) {
    const fs::path appData = root / "appdata";
    fs::create_directories(appData / "ABAQUS");
    for (const auto& [relative, bytes] : files) {
      fs::create_directories((appData / "ABAQUS" / relative).parent_path());
      kvqtest::WriteBytes(appData / "ABAQUS" / relative, bytes);
    }
    kvqhost::SetAppDataFolder(kvq::FromFsPath(appData));
    return appData;
  }
  std::vector<std::wstring> MessageTexts() const {
    std::vector<std::wstring> texts;
    for (const kvqhost::ShownMessageBox& box : kvqhost::MessageBoxes()) texts.push_back(box.text);
    return texts;
  }

  fs::path root;
  kvq::abaqus::DataModel model;
  kvq::abaqus::MailControl driver;
  CPDataSS store;
};

}  // namespace abaqustest
