/*
 * Splits the multipliers of a SAM model into three multiplicative and three additive parts and
 * saves them together with the undivided matrix. The saving function labels and checks the
 * multipliers first, and hands over to a plain save when there is no more than one sub-system.
 * Otherwise the decomposition runs over one shared set of work matrices: M1 first, then M3 from
 * it, then M2 from a matrix that the M3 step fills. The parts are checked one after another while
 * the list of outputs grows, so a bad value in the last one still stops the run before anything is
 * written.
 */
#include "core/models/decompose_multipliers.h"

#include <array>
#include <memory>
#include <new>
#include <optional>
#include <span>

#include "core/files/file_name_parts.h"
#include "core/matrix_files/matrix_writer.h"
#include "core/models/finite_results.h"
#include "core/models/multiplier_matrix.h"
#include "core/numeric/multiplier_decomposition.h"
#include "core/values/matrix.h"

namespace corvane {
namespace {

constexpr const char* kMemoryTitle = "SAM - Memory Error";

// The steps between the parts, dropped once the parts are formed.
struct ProductArrays {
  Matrix ao;  // payments between sub-systems
  Matrix aStar;
  Matrix aStar2;
  Matrix aStar3;
};

class Decomposition {
 public:
  // The view, the context and the request are held without copying, so they must outlive the call
  // of Run.
  Decomposition(RunContext& context, ConstMatrixView l, const SamRequest& request, int n)
      : context_(context), l_(l), request_(request), n_(n) {}

  // The six parts M1, M2, M3, A1, A2, A3 in that order, or nothing after a
  // reported failure.
  std::optional<DecompositionParts> Run() {
    DecompositionParts parts;
    LabeledMatrix& m1 = parts[0];
    LabeledMatrix& m2 = parts[1];
    LabeledMatrix& m3 = parts[2];
    std::unique_ptr<bool[]> starts;
    try {
      // One element more than there are accounts lets account numbers from 1 serve as indexes. A
      // plain bool array is used because the span below needs real bools in a row, which the
      // packed std::vector<bool> can't give.
      starts = std::make_unique<bool[]>(static_cast<size_t>(n_) + 1);
      for (Matrix* m : {&p_.ao, &p_.aStar, &p_.aStar2, &p_.aStar3}) m->Allocate(n_, n_);
      for (LabeledMatrix* m : {&m1, &m2, &m3}) m->Allocate(n_, n_);
    } catch (const std::bad_alloc&) {
      NoMemory("Not enough memory to do the multiplier decomposition.");
      return std::nullopt;
    }
    // Starts at 2 because account 1 opens the first sub-system without a mark. With only account 3
    // marked, the second sub-system begins at 3.
    for (int a = 2; a <= n_; ++a) starts[static_cast<size_t>(a)] = request_.IsMarkedColumn(a);
    const std::vector<SubsystemBounds> blocks =
        SubsystemPartition(n_, std::span<const bool>(starts.get(), static_cast<size_t>(n_) + 1));
    Progress& progress = context_.progress;
    progress.SetCaption("Computing direct, Leontief multipliers M1");
    if (!DirectMultipliers(n_, l_, blocks, p_.ao.view(), m1.view(), context_)) return std::nullopt;
    progress.SetCaption("Computing open loop multipliers M3");
    // Must come before the M2 step although M3 is numbered later: this call fills aStar3, the
    // input of ClosedLoopMultipliers.
    OpenLoopMultipliers(n_, m1.view(), p_.ao.view(), p_.aStar.view(), p_.aStar2.view(),
                        p_.aStar3.view(), m3.view());
    progress.SetCaption("Computing closed loop multipliers M2");
    if (!ClosedLoopMultipliers(n_, p_.aStar3.view(), m2.view(), context_)) return std::nullopt;
    // Freed before the additive parts are allocated, so at most seven N x N matrices of this class
    // exist at once instead of ten.
    for (Matrix* m : {&p_.ao, &p_.aStar, &p_.aStar2, &p_.aStar3}) m->Release();
    try {
      for (size_t k = 3; k < parts.size(); ++k) parts[k].Allocate(n_, n_);
    } catch (const std::bad_alloc&) {
      NoMemory("Not enough memory to compute additive multipliers A1, A2 and A3.");
      return std::nullopt;
    }
    AdditiveMultipliers(
        n_, m1.view(), m2.view(), m3.view(), parts[3].view(), parts[4].view(), parts[5].view(),
        [&progress](const char* part) { progress.SetCaption(std::string("Computing ") + part); });
    return parts;
  }

 private:
  void NoMemory(const char* text) {
    context_.messages.Show({text, kMemoryTitle, MessageIcon::Warning, MessageButtons::Ok});
  }

  RunContext& context_;
  ConstMatrixView l_;
  const SamRequest& request_;
  const int n_;
  ProductArrays p_;
};

// Paired with the parts by index, so the order must stay that of DecompositionParts.
constexpr std::array<const char*, 6> kPartNames = {"M1", "M2", "M3", "A1", "A2", "A3"};

}  // namespace

std::optional<DecompositionParts> DecomposeMultipliers(RunContext& context, ConstMatrixView l,
                                                       const std::vector<std::string>& labels,
                                                       const SamRequest& request) {
  // The order N is taken from the number of labels, so there must be one label for each row of
  // `l`.
  std::optional<DecompositionParts> parts =
      Decomposition(context, l, request, static_cast<int>(labels.size())).Run();
  if (parts) {
    for (LabeledMatrix& part : *parts) LabelAccounts(part, labels);
  }
  return parts;
}

bool SaveSamMultipliers(RunContext& context, LabeledMatrix& multipliers, ConstMatrixView l,
                        const std::vector<std::string>& labels, const SamRequest& request) {
  const ResultTarget target{context.state.outputOptions.name, context.state.inputFileLists[0]};
  if (request.SubsystemCount() <= 1) return SaveMultipliers(context, multipliers, labels, target);
  LabelAccounts(multipliers, labels);
  if (!ResultsAreFinite(context, multipliers)) return false;
  const std::optional<DecompositionParts> parts = DecomposeMultipliers(context, l, labels, request);
  if (!parts) return false;
  // Each part under its own name in the output's folder. A set of WK1 files
  // for a matrix too wide for one sheet appends the file number (M1.wk1,
  // M1_2.wk1, ...), as a replaced last character would turn M1's second file
  // into M2.
  const std::string folder = FolderPart(target.name);
  // The outputs hold pointers to the multipliers and into `parts`, so both must stay in place
  // until WriteMatrices returns.
  std::vector<MatrixOutput> outputs = {{&multipliers, target.name}};
  for (size_t k = 0; k < parts->size(); ++k) {
    if (!ResultsAreFinite(context, (*parts)[k])) return false;
    outputs.push_back({&(*parts)[k], folder + kPartNames[k], SetNaming::AppendNumber});
  }
  return WriteMatrices(context, std::move(outputs), target.inputs).ok();
}

}  // namespace corvane
