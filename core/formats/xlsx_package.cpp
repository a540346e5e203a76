#include "core/formats/xlsx_package.h"

#include <zip.h>

#include <array>

namespace corvane {
namespace {

constexpr size_t kChunkBytes = 1 << 16;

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

XlsxPackage::Outcome XlsxPackage::Stream(const std::string& name, size_t mostBytes,
                                         const std::function<bool(std::string_view)>& take) {
  if (archive_ == nullptr) return Outcome::Broken;
  const zip_int64_t index = zip_name_locate(archive_, name.c_str(), 0);
  if (index < 0) return Outcome::Missing;
  zip_file_t* file = zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), 0);
  if (file == nullptr) return Outcome::Broken;
  std::array<char, kChunkBytes> chunk;
  size_t total = 0;
  Outcome outcome = Outcome::Read;
  for (;;) {
    const zip_int64_t count = zip_fread(file, chunk.data(), chunk.size());
    if (count < 0) {
      outcome = Outcome::Broken;
      break;
    }
    if (count == 0) break;
    total += static_cast<size_t>(count);
    if (total > mostBytes) {
      outcome = Outcome::TooLarge;
      break;
    }
    if (!take(std::string_view(chunk.data(), static_cast<size_t>(count)))) break;
  }
  zip_fclose(file);
  return outcome;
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
