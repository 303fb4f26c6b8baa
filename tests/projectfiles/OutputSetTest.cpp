// The output set of a run: run outputs are put in place together, on Commit only; a set that is
// abandoned or not whole leaves the files before it; the stamp lists the set; a commit cut short
// is finished; leftover temporary files of ended processes go.
#include "TempFolder.h"

#include "mfc/AtomicCFile.h"
#include "services/LogManager.h"
#include "services/OutputSet.h"
#include "win/AtomicFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace fs = std::filesystem;
using kvq::services::OutputSet;

namespace {

// The flag makes the file join the installed output set, if there is one: its Commit then leaves
// the target alone until the set commits. Without a set, Commit replaces the target at once.
bool WriteRunOutput(const fs::path& file, const std::string& bytes) {
  kvq::AtomicFile out(file, /*runOutput=*/true);
  return out.Write(bytes) && out.Commit();
}

class OutputSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder_ / "results");
    kvqtest::WriteBytes(folder_ / "fea.dat", "old fea");
    kvqtest::WriteBytes(folder_ / "results" / "check.out", "old report");
  }
  bool OldFilesInPlace() const {
    return kvqtest::ReadBytes(folder_ / "fea.dat") == "old fea" &&
           kvqtest::ReadBytes(folder_ / "results" / "check.out") == "old report";
  }
  bool TemporariesLeft() const {
    // The search goes into subfolders, since a temporary file lies beside its target, as with
    // results/check.out.
    for (const auto& entry : fs::recursive_directory_iterator(folder_.path()))
      if (entry.path().filename().string().find(".tmp") != std::string::npos) return true;
    return false;
  }

  kvqtest::TempFolder folder_;
};

TEST_F(OutputSetTest, RunOutputsArePutInPlaceTogetherOnCommitWithTheStampLast) {
  // Constructing the set installs it for the whole process, which is how AtomicFile finds it
  // without being handed it.
  OutputSet set(folder_.path());
  ASSERT_TRUE(WriteRunOutput(folder_ / "fea.dat", "new fea"));
  ASSERT_TRUE(WriteRunOutput(folder_ / "results" / "check.out", "new report!"));
  EXPECT_TRUE(kvq::ReplaceFileContent(folder_ / "setting.ini", "not a run output"));
  EXPECT_EQ(kvqtest::ReadBytes(folder_ / "setting.ini"), "not a run output");  // in place at once
  EXPECT_TRUE(OldFilesInPlace());
  kvq::services::OutputStamp started;
  ASSERT_TRUE(kvq::services::ReadOutputStamp(folder_.path(), started));
  EXPECT_EQ(started.started, set.RunId());
  // The stamp is already written at the start: it names this run as started, while the set in
  // place is not yet this run's. That difference is what later marks a run that never finished.
  EXPECT_NE(started.set, set.RunId());

  ASSERT_TRUE(set.Commit()) << set.Error();
  EXPECT_EQ(kvqtest::ReadBytes(folder_ / "fea.dat"), "new fea");
  EXPECT_EQ(kvqtest::ReadBytes(folder_ / "results" / "check.out"), "new report!");
  EXPECT_FALSE(TemporariesLeft());
  kvq::services::OutputStamp stamp;
  ASSERT_TRUE(kvq::services::ReadOutputStamp(folder_.path(), stamp));
  EXPECT_EQ(stamp.started, set.RunId());
  EXPECT_EQ(stamp.set, set.RunId());
  ASSERT_EQ(stamp.files.size(), 2u);
  // Names are relative to the set's folder and use forward slashes; the sizes are those of "new
  // fea" (7) and "new report!" (11).
  EXPECT_EQ(stamp.files[0].name, "fea.dat");
  EXPECT_EQ(stamp.files[0].size, 7u);
  EXPECT_EQ(stamp.files[1].name, "results/check.out");
  EXPECT_EQ(stamp.files[1].size, 11u);
  // Commit uninstalls the set although the object still lives, so the write below no longer joins
  // it.
  EXPECT_EQ(kvq::InstalledRunOutputSet(), nullptr);
  // Outside a set, a run output is put in place at once.
  ASSERT_TRUE(WriteRunOutput(folder_ / "fea.dat", "alone"));
  EXPECT_EQ(kvqtest::ReadBytes(folder_ / "fea.dat"), "alone");
}

TEST_F(OutputSetTest, AnAbandonedSetOrOneWithAFailedFileLeavesTheFilesBeforeIt) {
  {
    OutputSet set(folder_.path());
    ASSERT_TRUE(WriteRunOutput(folder_ / "fea.dat", "new fea"));
  }  // the run stopped (an exception): never committed
  EXPECT_TRUE(OldFilesInPlace());
  EXPECT_FALSE(TemporariesLeft());
  const kvq::services::OutputSetState abandoned = kvq::services::CheckOutputSet(folder_.path());
  // The stamp from the start of the set survives the abandoned run, so the check can tell an
  // unfinished run from a folder that never had one.
  EXPECT_TRUE(abandoned.stamped);
  EXPECT_FALSE(abandoned.lastRunFinished);

  OutputSet set(folder_.path());
  ASSERT_TRUE(WriteRunOutput(folder_ / "fea.dat", "new fea"));
  // The parent folder is missing, so no temporary file can be made. The failure is recorded in the
  // set as well as answered by Commit, so one failed file holds back fea.dat too, which was
  // written in full.
  kvq::AtomicFile failing(folder_ / "no-such-folder" / "part.dat", /*runOutput=*/true);
  EXPECT_FALSE(failing.Commit());
  EXPECT_FALSE(set.Whole());
  EXPECT_FALSE(set.Commit());
  EXPECT_NE(set.Error().find("part.dat"), std::string::npos) << set.Error();
  EXPECT_TRUE(OldFilesInPlace());
  EXPECT_FALSE(TemporariesLeft());
}

TEST_F(OutputSetTest, TheCheckReportIsARunOutputWrittenThroughATemporaryFile) {
  OutputSet set(folder_.path());
  {
    KVQLogNS::FileLogHandler report((folder_ / "results" / "check.out").wstring().c_str(), L"w, ccs=UNICODE", 0);
    ASSERT_TRUE(report.IsOpen());
    KVQLogNS::LogRecord record;
    record.level = KVQLogNS::INFO;
    record.text = L"读入模型";
    report.Write(record);
    EXPECT_TRUE(OldFilesInPlace());  // written beside, not in place
    report.Close();
    EXPECT_FALSE(report.WriteFailed());
  }
  // Closing the report does not put it in place either; the old one stands until the set commits.
  EXPECT_TRUE(OldFilesInPlace());
  ASSERT_TRUE(set.Commit());
  const std::string report = kvqtest::ReadBytes(folder_ / "results" / "check.out");
  // The byte order mark of UTF-16 little-endian, which the ccs=UNICODE mode writes first.
  EXPECT_EQ(report.substr(0, 2), "\xFF\xFE");
  // "[INFO]" in UTF-16 is 6 characters of 2 bytes. The length 12 is given because the string would
  // otherwise end at its first zero byte; the twelfth byte is the literal's own terminator.
  EXPECT_NE(report.find(std::string("[\0I\0N\0F\0O\0]", 12)), std::string::npos);
}

TEST_F(OutputSetTest, ACommitCutShortIsFinishedAndTheStampSaysWhatIsInPlace) {
  // A stamp as a run killed between two renames leaves it: fea.dat renamed, check.out not yet.
  kvqtest::WriteBytes(folder_ / "results" / "check.out.tmp4194304", "new report");
  kvqtest::WriteBytes(folder_ / "fea.dat", "new fea");
  // Set A was in place, run B had started and was committing. Each file line holds the size, the
  // target and the temporary name; the temporary of fea.dat is gone because its rename was done.
  kvqtest::WriteBytes(folder_ / kvq::services::kOutputStampFile,
                      "kvq-output-set 2\nstarted\tB\nset\tA\ncommitting\tB\n"
                      "file\t7\tfea.dat\tfea.dat.tmp4194304\nfile\t10\tresults/check.out\tresults/check.out.tmp4194304\n");
  // This check does more than read: it finishes the commit by renaming the remaining temporary
  // file, after which B counts as the set in place.
  const kvq::services::OutputSetState state = kvq::services::CheckOutputSet(folder_.path());
  EXPECT_TRUE(state.lastRunFinished);
  EXPECT_EQ(state.set, "B");
  EXPECT_TRUE(state.missing.empty());
  EXPECT_EQ(kvqtest::ReadBytes(folder_ / "results" / "check.out"), "new report");

  // A file of the set changed since: named.
  kvqtest::WriteBytes(folder_ / "fea.dat", "changed afterwards");
  // The stamp lists fea.dat with 7 bytes, and it now holds 18.
  EXPECT_EQ(kvq::services::CheckOutputSet(folder_.path()).missing, std::vector<std::string>{"fea.dat"});
}

TEST_F(OutputSetTest, TheModelASetWasMadeFromIsRecordedAndItsChangeSeen) {
  kvqtest::WriteBytes(folder_ / "p.building.json", "{}");
  // The second argument names the model file whose state the set records, so that a later check
  // can compare it.
  OutputSet set(folder_.path(), folder_ / "p.building.json");
  ASSERT_TRUE(WriteRunOutput(folder_ / "fea.dat", "new fea"));
  ASSERT_TRUE(set.Commit());
  EXPECT_FALSE(kvq::services::CheckOutputSet(folder_.path()).inputChanged);
  kvqtest::WriteBytes(folder_ / "p.building.json", "{\"changed\": 1}");
  EXPECT_TRUE(kvq::services::CheckOutputSet(folder_.path()).inputChanged);
}

TEST_F(OutputSetTest, LeftoverTemporariesOfEndedProcessesAreRemovedAtTheStart) {
  // Process 1 runs; a process id beyond the system's limit has ended.
  const std::string ended = ".tmp4194304", running = ".tmp1", own = ".tmp" + std::to_string(::getpid());
  kvqtest::WriteBytes(folder_ / ("fea.dat" + ended), "x");
  kvqtest::WriteBytes(folder_ / "results" / ("check.out" + ended), "x");
  kvqtest::WriteBytes(folder_ / ("a.pmd" + own), "x");
  kvqtest::WriteBytes(folder_ / ("b.2ds" + running), "x");
  kvqtest::WriteBytes(folder_ / "notes.tmp", "not a temporary of a writer");
  // The constructor does the clearing, before this run has opened any writer. That is why files
  // with its own id can go, while those of the running process 1 must stay.
  OutputSet set(folder_.path());
  EXPECT_FALSE(fs::exists(folder_ / ("fea.dat" + ended)));
  EXPECT_FALSE(fs::exists(folder_ / "results" / ("check.out" + ended)));
  EXPECT_FALSE(fs::exists(folder_ / ("a.pmd" + own)));
  EXPECT_TRUE(fs::exists(folder_ / ("b.2ds" + running)));
  // No process id follows .tmp in this name, so it is not taken for a writer's file.
  EXPECT_TRUE(fs::exists(folder_ / "notes.tmp"));
}

}  // namespace
