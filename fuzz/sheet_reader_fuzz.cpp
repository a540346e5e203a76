#include <cstdint>
#include <string_view>

#include "core/files/input_file_type.h"
#include "core/files/read_progress_bar.h"
#include "core/ports/messages.h"
#include "core/ports/progress.h"
#include "core/sheet/sheet_file_reader.h"
#include "core/sheet/sheet_filler.h"

namespace {

class QuietMessages final : public corvane::Messages {
 public:
  corvane::MessageAnswer Show(const corvane::Message&) override {
    return corvane::MessageAnswer::Ok;
  }
};

}  // namespace

// The first byte picks the kind (text, DIF, print, worksheet, CSV, XLSX); the rest is
// read as the first file of a sheet and again as the second, so the offset
// and the skips of a later file meet the input too. The grid stays inside
// the account limit whatever the bytes say.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using corvane::InputFileType;
  if (size == 0) return 0;
  static const InputFileType kinds[] = {InputFileType::Text,  InputFileType::Dif,
                                        InputFileType::Print, InputFileType::Wk1,
                                        InputFileType::Csv,   InputFileType::Xlsx};
  const InputFileType kind = kinds[data[0] % 6];
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  corvane::ProgramState state;
  QuietMessages messages;
  corvane::SilentProgress progress;
  corvane::RunContext context{state, messages, progress};
  corvane::SheetCells cells;
  corvane::SheetFiller filler(cells, state.accountLimit);
  corvane::ReadProgressBar bar(progress, 2 * bytes.size());
  corvane::SheetFileReader reader(context, filler, bar);
  if (reader.Read(kind, "fuzz", bytes)) reader.Read(kind, "fuzz", bytes);
  filler.Finish(filler.grownRows(), filler.grownColumns());
  const int grid = filler.limit() + 2;
  if (cells.rows() > grid || cells.columns() > grid) __builtin_trap();
  return 0;
}
