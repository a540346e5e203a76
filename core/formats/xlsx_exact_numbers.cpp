#include "core/formats/xlsx_exact_numbers.h"

#include <xlsxwriter/utility.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>
#include <string_view>

#include "core/values/shortest_number.h"

namespace corvane {
namespace {

constexpr size_t kChunkBytes = 1 << 16;
// The longest cell name the library writes ("XFD1048576") with room to spare.
constexpr size_t kNameBytes = 16;

// Where the cell that starts at `start` ends: after its "/>" or its "</c>";
// npos while the text does not hold it whole.
size_t CellEnd(const std::string& text, size_t start) {
  const size_t tagEnd = text.find('>', start);
  if (tagEnd == std::string::npos) return std::string::npos;
  if (text[tagEnd - 1] == '/') return tagEnd + 1;
  const size_t close = text.find("</c>", tagEnd);
  return close == std::string::npos ? std::string::npos : close + 4;
}

// The value of the attribute `name` inside a start tag, or empty.
std::string_view TagAttribute(std::string_view tag, std::string_view name) {
  const std::string key = " " + std::string(name) + "=\"";
  const size_t start = tag.find(key);
  if (start == std::string_view::npos) return {};
  const size_t from = start + key.size();
  const size_t end = tag.find('"', from);
  return end == std::string_view::npos ? std::string_view() : tag.substr(from, end - from);
}

// Rewrites the number cells of a sheet part that arrives in chunks cut
// anywhere. The library writes a number cell as <c r="B2"><v>text</v></c>,
// with an s attribute when it has a format; a cell with a t attribute holds
// no number and stays as it is.
class NumberCells {
 public:
  explicit NumberCells(const XlsxNumberAt& numberAt) : numberAt_(numberAt) {}

  // Appends to `out` the rewritten text of every cell that is now whole;
  // false when a number cell has no number to take.
  bool Feed(std::string_view chunk, std::string& out) {
    pending_.append(chunk);
    size_t done = 0;
    for (;;) {
      const size_t start = pending_.find("<c ", done);
      const size_t end = start == std::string::npos ? start : CellEnd(pending_, start);
      if (end == std::string::npos) {
        // Two bytes may be the "<c" of a cell that the next chunk finishes.
        const size_t keep =
            start != std::string::npos
                ? start
                : std::max(done, pending_.size() - std::min(pending_.size(), size_t{2}));
        out.append(pending_, done, keep - done);
        done = keep;
        break;
      }
      out.append(pending_, done, start - done);
      if (!Cell(std::string_view(pending_).substr(start, end - start), out)) return false;
      done = end;
    }
    pending_.erase(0, done);
    return true;
  }

  // The rest of the part, at its end.
  void Finish(std::string& out) {
    out += pending_;
    pending_.clear();
  }

 private:
  bool Cell(std::string_view cell, std::string& out) {
    const std::string_view tag = cell.substr(0, cell.find('>'));
    const std::string_view body = cell.substr(tag.size() + 1);
    constexpr std::string_view kOpen = "<v>";
    constexpr std::string_view kClose = "</v></c>";
    const bool number = TagAttribute(tag, "t").empty() && body.starts_with(kOpen) &&
                        body.ends_with(kClose) &&
                        body.find('<', kOpen.size()) == body.size() - kClose.size();
    if (!number) {
      out.append(cell);
      return true;
    }
    const std::string_view name = TagAttribute(tag, "r");
    if (name.empty() || name.size() >= kNameBytes) return false;
    std::array<char, kNameBytes> text{};
    std::copy(name.begin(), name.end(), text.begin());
    double value = 0;
    if (!numberAt_(static_cast<int>(lxw_name_to_row(text.data())),
                   static_cast<int>(lxw_name_to_col(text.data())), value)) {
      return false;
    }
    out.append(tag);
    out.append(">");
    out.append(kOpen);
    out.append(ShortestNumber(value));
    out.append(kClose);
    return true;
  }

  const XlsxNumberAt& numberAt_;
  std::string pending_;
};

// The rewritten part as libzip reads it: the library's part, unpacked from
// the archive as the library left it, passed through NumberCells.
class RewrittenPart {
 public:
  RewrittenPart(zip_t* original, zip_uint64_t index, const XlsxNumberAt& numberAt)
      : original_(original), index_(index), numberAt_(numberAt) {
    zip_error_init(&error_);
  }
  ~RewrittenPart() {
    Close();
    zip_error_fini(&error_);
  }
  RewrittenPart(const RewrittenPart&) = delete;
  RewrittenPart& operator=(const RewrittenPart&) = delete;

  static zip_int64_t Command(void* state, void* data, zip_uint64_t length,
                             zip_source_cmd_t command) {
    return static_cast<RewrittenPart*>(state)->Run(data, length, command);
  }

 private:
  zip_int64_t Run(void* data, zip_uint64_t length, zip_source_cmd_t command) {
    switch (command) {
      case ZIP_SOURCE_OPEN:
        return Open();
      case ZIP_SOURCE_READ:
        return Read(static_cast<char*>(data), length);
      case ZIP_SOURCE_CLOSE:
        Close();
        return 0;
      case ZIP_SOURCE_STAT:
        // The size is known only once the part is through.
        zip_stat_init(static_cast<zip_stat_t*>(data));
        return sizeof(zip_stat_t);
      case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&error_, data, length);
      case ZIP_SOURCE_FREE:
        return 0;
      case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                              ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE,
                                              -1);
      default:
        zip_error_set(&error_, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
  }

  zip_int64_t Open() {
    Close();
    in_ = zip_fopen_index(original_, index_, 0);
    if (in_ == nullptr) {
      zip_error_set(&error_, ZIP_ER_READ, EIO);
      return -1;
    }
    cells_ = std::make_unique<NumberCells>(numberAt_);
    out_.clear();
    given_ = 0;
    return 0;
  }

  zip_int64_t Read(char* data, zip_uint64_t length) {
    while (given_ == out_.size() && in_ != nullptr) {
      out_.clear();
      given_ = 0;
      if (!Refill()) return -1;
    }
    const size_t count = std::min(static_cast<size_t>(length), out_.size() - given_);
    std::copy_n(out_.data() + given_, count, data);
    given_ += count;
    return static_cast<zip_int64_t>(count);
  }

  // Unpacks the next chunk of the part into out_; at its end closes it.
  bool Refill() {
    std::array<char, kChunkBytes> chunk;
    const zip_int64_t count = zip_fread(in_, chunk.data(), chunk.size());
    if (count < 0) {
      zip_error_set(&error_, ZIP_ER_READ, EIO);
      return false;
    }
    if (count == 0) {
      cells_->Finish(out_);
      Close();
      return true;
    }
    if (!cells_->Feed(std::string_view(chunk.data(), static_cast<size_t>(count)), out_)) {
      zip_error_set(&error_, ZIP_ER_INCONS, 0);
      return false;
    }
    return true;
  }

  void Close() {
    if (in_ != nullptr) zip_fclose(in_);
    in_ = nullptr;
  }

  zip_t* original_;
  zip_uint64_t index_;
  const XlsxNumberAt& numberAt_;
  zip_error_t error_;
  zip_file_t* in_ = nullptr;
  std::unique_ptr<NumberCells> cells_;
  std::string out_;
  size_t given_ = 0;
};

struct DiscardArchive {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, DiscardArchive>;

Archive OpenArchive(const std::string& name, int flags) {
  int error = 0;
  return Archive(zip_open(name.c_str(), flags, &error));
}

// The errno value of a libzip failure: what the system said, else EIO.
int ErrnoOf(zip_error_t* error) {
  return zip_error_system_type(error) == ZIP_ET_SYS && zip_error_code_system(error) != 0
             ? zip_error_code_system(error)
             : EIO;
}

}  // namespace

int WriteExactXlsxNumbers(const std::string& name, const std::string& sheetPart,
                          const XlsxNumberAt& numberAt) {
  // The part is read from a second, read-only handle: the one being
  // rewritten would hand back the replacement.
  const Archive original = OpenArchive(name, ZIP_RDONLY);
  Archive archive = OpenArchive(name, 0);
  if (original == nullptr || archive == nullptr) return EIO;
  const zip_int64_t index = zip_name_locate(archive.get(), sheetPart.c_str(), 0);
  if (index < 0) return EIO;
  RewrittenPart part(original.get(), static_cast<zip_uint64_t>(index), numberAt);
  zip_source_t* source = zip_source_function(archive.get(), &RewrittenPart::Command, &part);
  if (source == nullptr) return ENOMEM;
  if (zip_file_replace(archive.get(), static_cast<zip_uint64_t>(index), source, 0) < 0) {
    zip_source_free(source);
    return ErrnoOf(zip_get_error(archive.get()));
  }
  if (zip_close(archive.get()) < 0) return ErrnoOf(zip_get_error(archive.get()));
  archive.release();  // closed: zip_close freed it
  return 0;
}

}  // namespace corvane
