#include "core/formats/xlsx_package.h"

#include <zip.h>

#include <algorithm>
#include <memory>

#include "core/formats/chunk_pipe.h"

namespace corvane {
namespace {

using Outcome = XlsxPackage::Outcome;

// The bound is checked after every read, so a part is refused at the same
// byte however the reads are grouped into the chunks handed on.
constexpr size_t kReadBytes = size_t{1} << 16;
constexpr size_t kChunkBytes = 4 * kReadBytes;
// Enough to keep both sides busy, few enough to keep the memory small.
constexpr size_t kChunks = 4;

// Fills the chunk from the part, counting every byte unpacked against the
// bound; the read that crosses it is not kept.
enum class Fill { More, Ended, Broken, TooLarge };

Fill FillChunk(zip_file_t* file, size_t mostBytes, size_t& total, ChunkPipe::Chunk& chunk) {
  chunk.size = 0;
  while (chunk.size < chunk.bytes.size()) {
    const size_t room = std::min(kReadBytes, chunk.bytes.size() - chunk.size);
    const zip_int64_t count = zip_fread(file, chunk.bytes.data() + chunk.size, room);
    if (count < 0) return Fill::Broken;
    if (count == 0) return Fill::Ended;
    total += static_cast<size_t>(count);
    if (total > mostBytes) return Fill::TooLarge;
    chunk.size += static_cast<size_t>(count);
  }
  return Fill::More;
}

// Unpacks the part into the pipe until it ends, breaks, outgrows the bound
// or is no longer wanted.
Outcome Unpack(zip_file_t* file, size_t mostBytes, ChunkPipe& pipe) {
  size_t total = 0;
  for (;;) {
    ChunkPipe::Chunk* chunk = pipe.Free();
    if (chunk == nullptr) return Outcome::Read;
    const Fill fill = FillChunk(file, mostBytes, total, *chunk);
    pipe.Pass(chunk);
    if (fill == Fill::Ended) return Outcome::Read;
    if (fill == Fill::Broken) return Outcome::Broken;
    if (fill == Fill::TooLarge) return Outcome::TooLarge;
  }
}

}  // namespace

XlsxPackage::XlsxPackage(std::string_view bytes) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  if (source != nullptr) {
    archive_ = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (archive_ == nullptr) zip_source_free(source);
  }
  zip_error_fini(&error);
}

XlsxPackage::~XlsxPackage() {
  if (archive_ != nullptr) zip_discard(archive_);
}

// The part is unpacked on a second thread while `take` works through the
// chunks already unpacked, so the two overlap.
XlsxPackage::Outcome XlsxPackage::Stream(const std::string& name, size_t mostBytes,
                                         const std::function<bool(std::string_view)>& take) {
  if (archive_ == nullptr) return Outcome::Broken;
  const zip_int64_t index = zip_name_locate(archive_, name.c_str(), 0);
  if (index < 0) return Outcome::Missing;
  zip_file_t* file = zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), 0);
  if (file == nullptr) return Outcome::Broken;
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> closer(file, zip_fclose);
  Outcome unpacked = Outcome::Read;
  bool wanted = true;
  {
    ChunkPipe pipe(kChunks, kChunkBytes,
                   [&](ChunkPipe& self) { unpacked = Unpack(file, mostBytes, self); });
    while (ChunkPipe::Chunk* chunk = pipe.Next()) {
      wanted = chunk->size == 0 || take(chunk->view());
      pipe.Release(chunk);
      if (!wanted) break;
    }
  }  // the unpacking thread has ended here, whatever happened
  return wanted ? unpacked : Outcome::Read;
}

std::string PartProblem(XlsxPackage::Outcome outcome, const std::string& name, size_t mostBytes) {
  switch (outcome) {
    case XlsxPackage::Outcome::Missing:
      return "The workbook lacks its part " + name + ".";
    case XlsxPackage::Outcome::TooLarge:
      return "The workbook part " + name + " unpacks to more than " +
             std::to_string(mostBytes >> 20) + " MB.";
    default:
      return "The workbook part " + name + " cannot be unpacked.";
  }
}

}  // namespace corvane
