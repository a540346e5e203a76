#include "core/models/decompose_multipliers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>

#include "core/matrix_files/matrix_reader.h"
#include "core/matrix_files/matrix_writer.h"
#include "core/models/sam_model.h"
#include "core/models/sam_prices.h"
#include "core/numeric/matrix_product.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/sam_table.h"
#include "tests/support/test_context.h"

namespace corvane {
namespace {

using testing::SamTable;
using testing::SamTableRequest;
using testing::TempFolder;
using testing::TestContext;

constexpr const char* kParts[] = {"M1", "M2", "M3", "A1", "A2", "A3"};

// Multipliers-only runs of the SAM models on the four-account table with
// two endogenous sub-systems, written as text files into the folder run/.
class DecomposeMultipliersTest : public ::testing::Test {
 protected:
  DecomposeMultipliersTest() {
    std::filesystem::create_directory(folder.File("run"));
    t.state.errorTitle = "SAM Model Error";
    t.state.multipliersOnly = true;
    t.state.outputOptions = {false, true, false, false, folder.File("run/MULT.txt")};
  }

  Matrix Read(const std::string& name) {
    LabeledMatrix saved(4, 4);
    TestContext reader;
    reader.state.inputFileLists[0].names[0] = folder.File("run/" + name + ".txt");
    reader.state.inputFileLists[0].last = 0;
    EXPECT_TRUE(ReadMatrix(reader.context, reader.state.inputFileLists[0], saved).ok()) << name;
    EXPECT_EQ(saved.rowLabel(4), "RestOfWorld     ") << name;
    Matrix m(4, 4);
    for (int r = 1; r <= 4; ++r) {
      for (int c = 1; c <= 4; ++c) m.at(r, c) = saved.at(r, c);
    }
    return m;
  }

  static void ExpectNear(const Matrix& a, const Matrix& b, const std::string& what) {
    for (int r = 1; r <= 4; ++r) {
      for (int c = 1; c <= 4; ++c) EXPECT_NEAR(a.at(r, c), b.at(r, c), 1e-5) << what << r << c;
    }
  }

  static Matrix Identity() {
    Matrix m(4, 4);
    for (int k = 1; k <= 4; ++k) m.at(k, k) = 1;
    return m;
  }

  TempFolder folder;
  TestContext t;
};

TEST_F(DecomposeMultipliersTest, ThePartsMultiplyAndAddUpToTheMultipliers) {
  LabeledMatrix sam = SamTable();
  sam.at(1, 1) = 10;  // Activities buy from themselves, so M1 is no identity
  ASSERT_TRUE(RunSamModel(t.context, sam, SamTableRequest(4, {3, 4}, {2})).ok());
  const std::vector<std::string> captions = t.progress.captions;
  // Each stage names the matrix it computes, in the order computed.
  std::vector<std::string> stages;
  std::copy_if(captions.begin(), captions.end(), std::back_inserter(stages),
               [](const std::string& c) { return c.starts_with("Computing"); });
  // The writer restores the caption it found, the last stage's.
  stages.erase(std::unique(stages.begin(), stages.end()), stages.end());
  EXPECT_EQ(stages, (std::vector<std::string>{"Computing direct, Leontief multipliers M1",
                                              "Computing open loop multipliers M3",
                                              "Computing closed loop multipliers M2",
                                              "Computing A2", "Computing A3", "Computing A1"}));
  // One closing message lists the multipliers and every part, in order.
  ASSERT_EQ(t.messages.shown.size(), 1u);
  const std::string& closing = t.messages.shown[0].text;
  EXPECT_TRUE(
      closing.starts_with("Corvane has arrived at a solution.\rThe solution is in 7 "
                          "matrices filed as:\rA(4,4): " +
                          folder.File("run/MULT.txt")))
      << closing;
  size_t last = 0;
  for (const char* part : kParts) {
    const size_t at = closing.find("\rA(4,4): " + folder.File("run/") + part + ".txt");
    ASSERT_NE(at, std::string::npos) << part;
    EXPECT_GT(at, last) << part;
    last = at;
  }
  EXPECT_EQ(t.state.outputOptions.name, folder.File("run/MULT.txt"));
  const Matrix m = Read("MULT");
  const Matrix m1 = Read("M1"), m2 = Read("M2"), m3 = Read("M3");
  const Matrix a1 = Read("A1"), a2 = Read("A2"), a3 = Read("A3");
  Matrix product;
  Multiply(4, 4, 4, m3, m2, product);
  Multiply(4, 4, 4, product, m1, product);
  ExpectNear(product, m, "M3 M2 M1 ");
  Matrix sum = Identity();
  for (const Matrix* part : {&a1, &a2, &a3}) {
    for (int r = 1; r <= 4; ++r) {
      for (int c = 1; c <= 4; ++c) sum.at(r, c) += part->at(r, c);
    }
  }
  ExpectNear(sum, m, "I + A1 + A2 + A3 ");
  // M1 inverts the two diagonal blocks: Activities alone (1 - 10 / 110).
  EXPECT_NEAR(m1.at(1, 1), 1 / (1 - 10.0 / 110), 1e-6);
  EXPECT_EQ(m1.at(1, 2), 0);
  EXPECT_EQ(m1.at(2, 1), 0);
  // Exogenous accounts: unit rows and columns in M1..M3, nothing in A1..A3.
  for (const Matrix* part : {&m1, &m2, &m3, &a1, &a2, &a3}) {
    const double diagonal = part == &m1 || part == &m2 || part == &m3 ? 1 : 0;
    for (int k : {3, 4}) {
      for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(part->at(k, i), i == k ? diagonal : 0) << k << i;
        EXPECT_EQ(part->at(i, k), i == k ? diagonal : 0) << k << i;
      }
    }
  }
}

TEST_F(DecomposeMultipliersTest, WithoutPaymentsBetweenSubsystemsTheLoopsAreIdentities) {
  LabeledMatrix sam = SamTable();
  sam.at(1, 2) = sam.at(2, 1) = 0;
  ASSERT_TRUE(RunSamModel(t.context, sam, SamTableRequest(4, {3, 4}, {2})).ok());
  ExpectNear(Read("M2"), Identity(), "M2 ");
  ExpectNear(Read("M3"), Identity(), "M3 ");
  ExpectNear(Read("A2"), Matrix(4, 4), "A2 ");
  ExpectNear(Read("A3"), Matrix(4, 4), "A3 ");
  ExpectNear(Read("M1"), Read("MULT"), "M1 ");
}

TEST_F(DecomposeMultipliersTest, ThePriceModelDecomposesTheTransposedMatrix) {
  t.state.errorTitle = "SAM Price Model Error";
  LabeledMatrix sam = SamTable();
  sam.at(1, 1) = 10;
  ASSERT_TRUE(RunSamPriceModel(t.context, sam, SamTableRequest(4, {3, 4}, {2})).ok());
  const Matrix prices = Read("MULT");
  const Matrix m1 = Read("M1");
  t.state.errorTitle = "SAM Model Error";
  ASSERT_TRUE(RunSamModel(t.context, sam, SamTableRequest(4, {3, 4}, {2})).ok());
  const Matrix quantities = Read("MULT");
  EXPECT_NEAR(prices.at(1, 2), quantities.at(2, 1), 1e-6);
  EXPECT_NEAR(prices.at(2, 1), quantities.at(1, 2), 1e-6);
  EXPECT_NE(prices.at(1, 2), prices.at(2, 1));
  EXPECT_NEAR(m1.at(1, 1), Read("M1").at(1, 1), 1e-6);
}

TEST_F(DecomposeMultipliersTest, MarksPastTheLastAccountStartNoSubsystem) {
  LabeledMatrix sam = SamTable();
  // Column 5 lies past N = 4: the request counts one sub-system, so the
  // dialog asks first and the run writes the multipliers alone.
  const SamRequest q = SamTableRequest(4, {3, 4}, {1, 5});
  EXPECT_EQ(q.SubsystemCount(), 1);
  ASSERT_TRUE(RunSamModel(t.context, sam, q).ok());
  EXPECT_TRUE(std::filesystem::exists(folder.File("run/MULT.txt")));
  EXPECT_FALSE(std::filesystem::exists(folder.File("run/M1.txt")));
}

// Accounts 1 and 2 of four are endogenous unless told otherwise: a
// sub-system counts only when it holds an endogenous account.
TEST(SubsystemCount, CountsTheSubsystemsThatHoldAnEndogenousAccount) {
  const struct {
    std::vector<int> exogenous;
    std::vector<int> starts;
    bool residuals;
    int count;
  } cases[] = {
      {{3, 4}, {1}, false, 1},
      {{3, 4}, {1, 2}, false, 2},
      {{3, 4}, {1, 3}, false, 1},
      {{3, 4}, {1, 3, 4}, false, 1},
      {{3, 4}, {1, 2, 3}, false, 2},
      {{3}, {1, 3}, false, 2},     // account 4 is endogenous and follows 3
      {{1, 2}, {1, 3}, false, 1},  // the first sub-system is exogenous
      {{3, 4}, {1, 5}, false, 1},  // past N
      {{3, 4}, {1, 5}, true, 2},   // the residual account is endogenous
  };
  for (const auto& c : cases) {
    const SamRequest q = SamRequest::FromAccounts(4, c.exogenous, c.starts, c.residuals);
    EXPECT_EQ(q.SubsystemCount(), c.count)
        << "exogenous " << c.exogenous.front() << ".. starts " << c.starts.back();
  }
}

TEST_F(DecomposeMultipliersTest, WideWorksheetSetsOfThePartsKeepApartByTheirNumbers) {
  // 256 accounts need two worksheets each; account 256 is exogenous and
  // every other account pays half to itself and half to it.
  const int n = 256;
  LabeledMatrix sam(n, n);
  for (int k = 1; k < n; ++k) sam.at(k, k) = sam.at(n, k) = 1;
  t.state.outputOptions = {false, false, true, false, folder.File("run/MULT.wk1")};
  ASSERT_TRUE(RunSamModel(t.context, sam, SamTableRequest(n, {n}, {2, 128})).ok());
  std::vector<std::string> expected = {"MUL2.wk1", "MULT.wk1"};
  for (const char* part : kParts) {
    expected.push_back(std::string(part) + ".wk1");
    expected.push_back(std::string(part) + "_2.wk1");
  }
  std::vector<std::string> written;
  for (const auto& entry : std::filesystem::directory_iterator(folder.File("run"))) {
    written.push_back(entry.path().filename().string());
  }
  std::sort(written.begin(), written.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(written, expected);
}

// The multipliers and their parts are one set: a run that cannot write one
// of them writes none, leaves every old file as it was and is not solved.
// The old files are run/MULT.* and run/M3.*.
TEST_F(DecomposeMultipliersTest, AFailedSetLeavesEveryOldFileAsItWas) {
  namespace fs = std::filesystem;
  const int n = 256;
  LabeledMatrix wide(n, n);
  for (int k = 1; k < n; ++k) wide.at(k, k) = wide.at(n, k) = 1;
  const struct {
    const char* what;
    LabeledMatrix table;
    SamRequest request;
    const char* output;
    int fileSizeLimit;  // 0: none
    std::vector<std::string> said;
  } cases[] = {
      // MX's second worksheet is M2.wk1, the name of a part.
      {"a worksheet set meets a part",
       wide,
       SamTableRequest(n, {n}, {2, 128}),
       "run/MX.wk1",
       0,
       {"File " + folder.File("run/M2.wk1") +
        " would be written twice by this run.\rChoose another output name."}},
      {"a full disk",
       SamTable(),
       SamTableRequest(4, {3, 4}, {2}),
       "run/MULT.wk1",
       100,
       {"File " + folder.File("run/M3.wk1") + " exists.\rReplace existing file?"}},
  };
  for (const auto& c : cases) {
    fs::remove_all(folder.File("run"));
    fs::create_directory(folder.File("run"));
    for (const char* old : {"run/MX.wk1", "run/MULT.wk1", "run/M3.wk1"}) {
      testing::WriteFileBytes(folder.File(old), old);
    }
    TestContext run;
    run.state.errorTitle = "SAM Model Error";
    run.state.multipliersOnly = true;
    run.state.outputOptions = {false, false, true, false, folder.File(c.output)};
    run.messages.Answer(MessageAnswer::Yes);  // replace M3.wk1
    run.messages.Answer(MessageAnswer::No);   // and do not try again after a full disk
    LabeledMatrix sam = c.table;
    const RunResult<FiledReports> solved = [&] {
      testing::FileSizeLimit limit(c.fileSizeLimit > 0 ? c.fileSizeLimit : RLIM_INFINITY);
      return RunSamModel(run.context, sam, c.request);
    }();
    ASSERT_FALSE(solved.ok()) << c.what;
    const std::vector<std::string> said = run.messages.Texts();
    ASSERT_FALSE(said.empty()) << c.what;
    EXPECT_EQ(solved.failure().message, said.back()) << "the message that ended it: " << c.what;
    ASSERT_GE(said.size(), c.said.size()) << c.what;
    EXPECT_EQ(std::vector<std::string>(said.begin(), said.begin() + c.said.size()), c.said)
        << c.what;
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder.File("run"))) {
      left.push_back(entry.path().filename().string());
    }
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"M3.wk1", "MULT.wk1", "MX.wk1"})) << c.what;
    for (const char* old : {"run/MX.wk1", "run/MULT.wk1", "run/M3.wk1"}) {
      EXPECT_EQ(testing::ReadFileBytes(folder.File(old)), old) << c.what;
    }
  }
}

TEST(NumberedFileName, AppendsTheNumberWhenAskedTo) {
  EXPECT_EQ(NumberedFileName("/d/M1", 1, ".wk1", SetNaming::AppendNumber), "/d/M1.wk1");
  EXPECT_EQ(NumberedFileName("/d/M1", 2, ".wk1", SetNaming::AppendNumber), "/d/M1_2.wk1");
  EXPECT_EQ(NumberedFileName("/d/M1", 2, ".wk1"), "/d/M2.wk1");
}

}  // namespace
}  // namespace corvane
