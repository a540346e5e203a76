#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

struct zip;

namespace corvane {

// The parts of a workbook, a zip archive held in memory. A part is
// unpacked in chunks and refused once it grows beyond the bound its reader
// gives, whatever size the archive declares, so that a zip bomb costs no
// more than that bound.
class XlsxPackage {
 public:
  enum class Outcome { Read, Missing, TooLarge, Broken };

  explicit XlsxPackage(std::string_view bytes);
  ~XlsxPackage();
  XlsxPackage(const XlsxPackage&) = delete;
  XlsxPackage& operator=(const XlsxPackage&) = delete;

  // False when the bytes are no zip archive.
  bool opened() const { return archive_ != nullptr; }

  // Hands the unpacked bytes of the part `name` to `take`, chunk by chunk,
  // until the end or until `take` returns false (the reader has what it needs).
  // `take` runs on the calling thread while a second thread unpacks the
  // next chunks; that thread has ended by the time Stream returns or throws.
  Outcome Stream(const std::string& name, size_t mostBytes,
                 const std::function<bool(std::string_view)>& take);

 private:
  zip* archive_ = nullptr;
};

// The sentence that refuses a workbook for a part that could not be read.
std::string PartProblem(XlsxPackage::Outcome outcome, const std::string& name, size_t mostBytes);

}  // namespace corvane
