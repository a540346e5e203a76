#include "core/models/decompose_multipliers.h"

#include <memory>
#include <new>
#include <span>

#include "core/files/file_name_parts.h"
#include "core/matrix_files/matrix_writer.h"
#include "core/models/multiplier_matrix.h"
#include "core/numeric/multiplier_decomposition.h"
#include "core/values/matrix.h"

namespace corvane {
namespace {

constexpr const char* kMemoryTitle = "SAM - Memory Error";

struct ProductArrays {
  Matrix ao;  // payments between sub-systems
  Matrix m1;
  Matrix aStar;
  Matrix aStar2;
  Matrix aStar3;
  Matrix m2;
  Matrix m3;
};

struct AdditiveArrays {
  Matrix a1;
  Matrix a2;
  Matrix a3;
};

class Decomposition {
 public:
  Decomposition(RunContext& context, ConstMatrixView l, const std::vector<std::string>& labels,
                const SamRequest& request)
      : context_(context),
        l_(l),
        labels_(labels),
        request_(request),
        n_(static_cast<int>(labels.size())),
        folder_(FolderPart(context.state.outputOptions.name)) {}

  void Run() {
    std::unique_ptr<bool[]> starts;
    try {
      starts = std::make_unique<bool[]>(static_cast<size_t>(n_) + 1);
      for (Matrix* m : {&p_.ao, &p_.m1, &p_.aStar, &p_.aStar2, &p_.aStar3, &p_.m2, &p_.m3}) {
        m->Allocate(n_, n_);
      }
    } catch (const std::bad_alloc&) {
      NoMemory("Not enough memory to do the multiplier decomposition.");
      return;
    }
    for (int a = 2; a <= n_; ++a) starts[static_cast<size_t>(a)] = request_.IsMarkedColumn(a);
    const std::vector<SubsystemBounds> blocks =
        SubsystemPartition(n_, std::span<const bool>(starts.get(), static_cast<size_t>(n_) + 1));
    Progress& progress = context_.progress;
    progress.SetCaption("Computing direct, Leontief multipliers M1");
    if (!DirectMultipliers(n_, l_, blocks, p_.ao, p_.m1, context_)) return;
    progress.SetCaption("Computing open loop multipliers M3");
    OpenLoopMultipliers(n_, p_.m1, p_.ao, p_.aStar, p_.aStar2, p_.aStar3, p_.m3);
    progress.SetCaption("Computing closed loop multipliers M2");
    if (!ClosedLoopMultipliers(n_, p_.aStar3, p_.m2, context_)) return;
    if (!Save("M1", p_.m1) || !Save("M2", p_.m2) || !Save("M3", p_.m3)) return;
    p_.aStar3.Release();
    AdditiveArrays s;
    try {
      for (Matrix* m : {&s.a1, &s.a2, &s.a3}) m->Allocate(n_, n_);
    } catch (const std::bad_alloc&) {
      NoMemory("Not enough memory to compute additive multipliers A1, A2 and A3.");
      return;
    }
    progress.SetCaption("Computing A1, A2 and A3");
    AdditiveMultipliers(n_, p_.m1, p_.m2, p_.m3, s.a1, s.a2, s.a3);
    if (!Save("A1", s.a1) || !Save("A2", s.a2)) return;
    Save("A3", s.a3);
  }

 private:
  void NoMemory(const char* text) {
    context_.messages.Show({text, kMemoryTitle, MessageIcon::Warning, MessageButtons::Ok});
  }

  // Saves one matrix under its own name in the output's folder. A set of
  // WK1 files for a matrix too wide for one sheet appends the file number
  // (M1.wk1, M1_2.wk1, ...), as a replaced last character would turn M1's
  // second file into M2. False when the user gave up on a file error.
  bool Save(const char* name, const Matrix& matrix) {
    return SaveMultipliers(context_, matrix, labels_,
                           {folder_ + name, context_.state.inputFileLists[0]},
                           SetNaming::AppendNumber);
  }

  RunContext& context_;
  ConstMatrixView l_;
  const std::vector<std::string>& labels_;
  const SamRequest& request_;
  const int n_;
  const std::string folder_;
  ProductArrays p_;
};

}  // namespace

void DecomposeMultipliers(RunContext& context, ConstMatrixView l,
                          const std::vector<std::string>& labels, const SamRequest& request) {
  Decomposition(context, l, labels, request).Run();
}

bool SaveSamMultipliers(RunContext& context, LabeledMatrix& multipliers, ConstMatrixView l,
                        const std::vector<std::string>& labels, const SamRequest& request) {
  if (!SaveMultipliers(context, multipliers, labels,
                       {context.state.outputOptions.name, context.state.inputFileLists[0]})) {
    return false;
  }
  if (request.SubsystemCount() > 1) DecomposeMultipliers(context, l, labels, request);
  return true;
}

}  // namespace corvane
