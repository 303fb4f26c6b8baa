// The main of every test program: each test starts from the state a freshly started host has, in
// a temporary folder of its own that is the current directory, and the state is reset again when
// it ends, so that no test sees what another left behind.
#include "TempFolder.h"
#include "core/ProcessState.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class FreshProcessState : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    folder_ = std::make_unique<kvqtest::TempFolder>(true);
    kvq::core::ResetProcessState();
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    kvq::core::ResetProcessState();
    folder_.reset();
  }

 private:
  std::unique_ptr<kvqtest::TempFolder> folder_;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProcessState);
  return RUN_ALL_TESTS();
}
