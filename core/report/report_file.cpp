#include "core/report/report_file.h"

#include <utility>

#include "core/values/general_number.h"
#include "core/values/label_text.h"

namespace corvane {
namespace {

constexpr int kZoneWidth = 14;

}  // namespace

std::string QuotedText(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

ReportFile::ReportFile(Progress& progress, std::string stamp)
    : progress_(progress), stamp_(std::move(stamp)) {}

int ReportFile::Open(OutputSet& set, const std::string& name) {
  name_ = name;
  column_ = 1;
  file_ = &set.Add(name);
  return file_->error();
}

void ReportFile::Item(std::string_view text) {
  file_->Write(text);
  column_ += CharacterCount(text);
}

void ReportFile::Number(double value) { Item(PrintNumber(value)); }

void ReportFile::Tab(int column) {
  if (column < 1) column = 1;
  if (column_ > column) EndLine();
  file_->Write(std::string(static_cast<size_t>(column - column_), ' '));
  column_ = column;
}

void ReportFile::Zone() { Tab((column_ - 1) / kZoneWidth * kZoneWidth + kZoneWidth + 1); }

void ReportFile::EndLine() {
  file_->Write("\r\n");
  column_ = 1;
}

void ReportFile::Line(std::string_view text) {
  Item(text);
  EndLine();
}

void ReportFile::Record(const std::vector<PrintField>& fields) {
  std::string record;
  for (size_t i = 0; i < fields.size(); ++i) {
    const PrintField& field = fields[i];
    if (i > 0) record += ',';
    if (const auto* text = std::get_if<std::string>(&field)) {
      record += QuotedText(*text);
    } else {
      record += GeneralNumber(std::get<double>(field));
    }
  }
  Line(record);
}

}  // namespace corvane
