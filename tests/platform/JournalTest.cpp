#include "core/Journal.h"
#include "core/RepeatFolds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Repeat(const std::string& part, int times) {
  std::string whole;
  for (int k = 0; k < times; ++k) whole += part;
  return whole;
}

// Each letter a record. A run of one record, or of one pair, costs its first entries only; the
// records read back are always those added, in order.
TEST(RepeatFolds, RunsOfOneRecordOrOnePairAreCountedAndReadBackInFull) {
  struct Case {
    std::string records;
    std::size_t stored;
  };
  const Case cases[] = {
      {"", 0},
      {"a", 1},
      {"aaaa", 1},
      {"ab", 2},
      {"ababab", 2},    // (ab) three times
      {"abababa", 3},   // and one a
      {"xabababy", 4},  // x, (ab) x3, y
      {"aababab", 4},   // a x2, (ba) x2, b
      {"abcabc", 6},    // runs of three are not folded
      {"abab"
       "cdcd",
       4},  // two pairs one after the other
      // A progress display: text, caption, range, position, refresh, a thousand steps each with a
      // refresh, then position, text, caption, refresh.
      {"TCGPR" + Repeat("SR", 1000) + "PTCR", 11},  // T C G P (RS) x1000, R, P T C R
      {Repeat("S", 5000), 1},
  };
  for (const Case& c : cases) {
    kvq::core::RepeatFolds<char> folds;
    for (char record : c.records) folds.Add(record);
    const std::vector<char>& all = folds.All();
    EXPECT_EQ(std::string(all.begin(), all.end()), c.records) << c.records.substr(0, 20);
    EXPECT_EQ(folds.size(), c.records.size());
    EXPECT_EQ(folds.stored(), c.stored) << c.records.substr(0, 20);
  }
}

TEST(RepeatFolds, ReadingBetweenAddsSeesEveryRecordSoFarAndClearEmpties) {
  kvq::core::RepeatFolds<char> folds;
  std::string added;
  for (char record : std::string("abababbbab")) {
    folds.Add(record);
    added += record;
    EXPECT_EQ(std::string(folds.All().begin(), folds.All().end()), added);
  }
  folds.clear();
  EXPECT_TRUE(folds.All().empty());
  EXPECT_EQ(folds.size(), 0u);
}

// The journal lists every record of every channel in the order made, a folded channel's runs
// included, and a channel cleared alone drops out of it.
TEST(Journal, LinesFollowTheOrderMadeAcrossChannelsFoldedOrNot) {
  kvq::core::ClearJournal();
  kvq::core::JournalChannel<std::wstring, kvq::core::RepeatFolds> steps(L"steps",
                                                                        [](const std::wstring& s) { return s; });
  kvq::core::JournalChannel<std::wstring> notes(L"notes", [](const std::wstring& s) { return s; });
  for (int k = 0; k < 3; ++k) steps.Add(L"step");
  notes.Add(L"half way");
  steps.Add(L"step");
  steps.Add(L"done");
  notes.Add(L"end");
  EXPECT_EQ(kvq::core::JournalLines(),
            (std::vector<std::wstring>{L"steps: step", L"steps: step", L"steps: step", L"notes: half way",
                                       L"steps: step", L"steps: done", L"notes: end"}));
  EXPECT_EQ(steps.records(), (std::vector<std::wstring>{L"step", L"step", L"step", L"step", L"done"}));
  notes.Clear();
  steps.Add(L"again");
  EXPECT_EQ(kvq::core::JournalLines(), (std::vector<std::wstring>{L"steps: step", L"steps: step", L"steps: step",
                                                                  L"steps: step", L"steps: done", L"steps: again"}));
  kvq::core::ClearJournal();
  EXPECT_TRUE(kvq::core::JournalLines().empty());
  EXPECT_TRUE(steps.records().empty());
}

}  // namespace
