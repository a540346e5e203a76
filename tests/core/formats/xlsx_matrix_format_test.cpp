/*
 * Builds small and large XLSX workbooks in memory and checks that they are read into a labeled
 * matrix, or refused with the expected status, reason and place. Helpers write the sheet XML,
 * WorkbookBytes packs it into a zip archive, and ReadXlsxMatrix reads that through a ByteReader
 * into a CellStore laid over a matrix of a size stated beforehand. Labels stand in row 1 and
 * column A, so data cell (r, c) of the matrix is sheet row r + 1, column c + 1. Places in messages
 * count from the sheet's corner, while the highest row and column found count the data alone.
 */
#include "core/formats/xlsx_matrix_format.h"

#include <gtest/gtest.h>

#include <string>

#include "core/formats/xlsx_sheet_reader.h"
#include "tests/core/formats/read_bytes.h"
#include "tests/support/workbook_bytes.h"

namespace corvane {
namespace {

using testing::SheetXml;
using testing::WorkbookBytes;
using Status = FormatReadResult::Status;

// Cells of type s name these entries by their position from 0: 0 is Farm, 1 Mill, 2 Exports, 3 x.
// The tests rely on this order and on there being no entry 9, so a new string belongs at the end.
// Entry 2 is split into two runs and carries a phonetic guide, which must not become part of the
// label.
constexpr char kStrings[] =
    "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<si><t>Farm</t></si><si><t>Mill</t></si>"
    "<si><r><t>Ex</t></r><r><t>ports</t></r><rPh><t>guide</t></rPh></si><si><t>x</t></si></sst>";

// Style 1 shows a built-in date, style 2 a date of its own format, style 3 a plain number.
constexpr char kStyles[] =
    "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<numFmts><numFmt numFmtId=\"164\" formatCode=\"yyyy\\-mm\\-dd\"/>"
    "<numFmt numFmtId=\"165\" formatCode=\"0.00&quot; days&quot;\"/></numFmts>"
    "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"164\"/>"
    "<xf numFmtId=\"165\"/></cellXfs></styleSheet>";

// Labels Farm and Mill, data 2 x 2 with the corner cell (B3) given as the cell.
std::string Table(const std::string& corner) {
  // The corner goes between A3 and C3, so it has to be a cell named B3: cells of a row must ascend
  // by column. B2 has style 3, whose format spells the word days in quotes; its letters d and y
  // must not turn 1.5 into a date.
  return SheetXml(
      "<row r=\"1\"><c r=\"B1\" t=\"s\"><v>0</v></c><c r=\"C1\" t=\"s\"><v>2</v></c></row>"
      "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>Farm</t></is></c><c r=\"B2\" s=\"3\">"
      "<v>1.5</v></c><c r=\"C2\"><f>B2*2</f><v>3</v></c></row>"
      "<row r=\"3\"><c r=\"A3\" t=\"s\"><v>1</v></c>" +
      corner + "<c r=\"C3\"><v>-4</v></c></row>");
}

// Reads with the matrix's own size as the stated one, no progress and the default account limit.
// Tests that look at the highest row and column or at the reported positions go through
// testing::ReadBytes instead.
FormatReadResult Read(const std::string& bytes, LabeledMatrix& matrix,
                      const WideTableLayout& layout = {}) {
  ByteReader reader(bytes);
  CellStore cells(matrix, matrix.rows(), matrix.columns(), 0);
  return ReadXlsxMatrix(reader, cells, {}, layout, kDefaultAccountLimit);
}

TEST(XlsxMatrixFormat, ReadsStringsNumbersAndTheResultsOfFormulas) {
  LabeledMatrix matrix(2, 2);
  const std::string bytes =
      WorkbookBytes({{"Table", Table("<c r=\"B3\"><v>2E-3</v></c>")}}, kStrings, kStyles);
  // ReadBytes supplies the reader, the cell store and a progress callback, and gathers in the
  // outcome what a plain result does not show here: the highest row and column and the positions
  // reported on the way.
  const testing::ReadOutcome outcome = testing::ReadBytes(
      [](ByteReader& reader, CellStore& cells, const ReadProgress& progress) {
        return ReadXlsxMatrix(reader, cells, progress, {}, kDefaultAccountLimit);
      },
      bytes, matrix);
  ASSERT_EQ(outcome.status, Status::Ok) << outcome.place;
  EXPECT_EQ(outcome.highestRow, 2);
  EXPECT_EQ(outcome.highestColumn, 2);
  // Labels are held at a fixed 16 characters, so Farm comes back as its 4 letters and 12 blanks.
  EXPECT_EQ(matrix.columnLabel(1), "Farm            ");
  EXPECT_EQ(matrix.columnLabel(2), "Exports         ");  // rich text runs joined, no guide
  EXPECT_EQ(matrix.rowLabel(1), "Farm            ");
  EXPECT_EQ(matrix.rowLabel(2), "Mill            ");
  EXPECT_EQ(matrix.at(1, 1), 1.5);
  EXPECT_EQ(matrix.at(1, 2), 3);  // the stored result of B2*2
  EXPECT_EQ(matrix.at(2, 1), 2e-3);
  EXPECT_EQ(matrix.at(2, 2), -4);
  // Asserted rather than expected, because back() on an empty vector is undefined.
  ASSERT_FALSE(outcome.positions.empty());
  // The last position is the size of the whole archive, although the sheet's part ends earlier: a
  // zip keeps its central directory after the parts.
  EXPECT_EQ(outcome.positions.back(), bytes.size());
}

// The table is sound except for B3, so the refusal can come from that cell alone. Both date cases
// hold the plain number 40544, and it is their style that makes them dates: style 1 through the
// built-in format 14, style 2 through format 164 of the workbook. The first case names shared
// string 3, and the reason quotes its text x, not its index.
TEST(XlsxMatrixFormat, RefusesADataCellThatHoldsNoNumber) {
  const struct {
    std::string corner;
    std::string reason;
  } cases[] = {
      {"<c r=\"B3\" t=\"s\"><v>3</v></c>",
       "The file holds the text \"x\" where a number should stand."},
      {"<c r=\"B3\" t=\"e\"><f>1/0</f><v>#DIV/0!</v></c>",
       "The file holds the error value #DIV/0! where a number should stand."},
      {"<c r=\"B3\" t=\"e\"><v>#N/A</v></c>",
       "The file holds the error value #N/A where a number should stand."},
      {"<c r=\"B3\" t=\"b\"><v>1</v></c>",
       "The file holds the truth value TRUE where a number should stand."},
      {"<c r=\"B3\" s=\"1\"><v>40544</v></c>",
       "The file holds a date where a number should stand."},
      {"<c r=\"B3\" s=\"2\"><v>40544</v></c>",
       "The file holds a date where a number should stand."},
      {"<c r=\"B3\" t=\"str\"><f>\"a\"&amp;\"b\"</f><v>ab</v></c>",
       "The file holds the text \"ab\" where a number should stand."},
  };
  for (const auto& c : cases) {
    LabeledMatrix matrix(2, 2);
    const FormatReadResult result =
        Read(WorkbookBytes({{"Table", Table(c.corner)}}, kStrings, kStyles), matrix);
    EXPECT_EQ(result.status, Status::NotANumber) << c.corner;
    EXPECT_EQ(result.reason, c.reason) << c.corner;
    // B3 is data cell (2, 1) of the matrix, but the place includes the label row and column, as a
    // reader sees them in a spreadsheet.
    EXPECT_EQ(result.place, "row 3, column 2 (B3)") << c.corner;
  }
}

// Row 2 of a 2 x 2 table given as its cells after the label Farm; row 3 is
// Mill, 1, 2. A row of truth or error values once passed for a second label
// row, and a formula never calculated read as 0.
std::string FirstDataRow(const std::string& cells) {
  // The given cells must be B2 and C2, in that order, as A2 stands before them. The labels are
  // shared strings 0 and 1, so the workbook has to be built with kStrings; no cell here names a
  // style, so kStyles can be left out.
  return SheetXml(
      "<row r=\"1\"><c r=\"B1\" t=\"s\"><v>0</v></c><c r=\"C1\" t=\"s\"><v>1</v></c></row>"
      "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>0</v></c>" +
      cells +
      "</row><row r=\"3\"><c r=\"A3\" t=\"s\"><v>1</v></c><c r=\"B3\"><v>1</v></c>"
      "<c r=\"C3\"><v>2</v></c></row>");
}

// The place is that of the first faulty cell in reading order. With TRUE in B2 and FALSE in C2 it
// is B2; with 5 in B2 the row goes on and C2 is named.
TEST(XlsxMatrixFormat, RefusesCellsThatHoldNoNumberWhereverTheyStand) {
  const char* const kFormula =
      "The file holds a formula without its result where a number should stand.";
  // In the last case C2 merely refers to the shared formula 0 that B2 holds. Its formula element
  // is empty and it has no value, yet it counts as a formula without its result and not as an
  // empty cell.
  const struct {
    std::string cells;
    std::string reason;
    std::string place;
  } cases[] = {
      {"<c r=\"B2\" t=\"b\"><v>1</v></c><c r=\"C2\" t=\"b\"><v>0</v></c>",
       "The file holds the truth value TRUE where a number should stand.", "row 2, column 2 (B2)"},
      {"<c r=\"B2\"><v>5</v></c><c r=\"C2\" t=\"b\"><v>0</v></c>",
       "The file holds the truth value FALSE where a number should stand.", "row 2, column 3 (C2)"},
      {"<c r=\"B2\" t=\"e\"><f>1/0</f><v>#DIV/0!</v></c><c r=\"C2\" t=\"e\"><v>#N/A</v></c>",
       "The file holds the error value #DIV/0! where a number should stand.",
       "row 2, column 2 (B2)"},
      {"<c r=\"B2\"><f>B3*2</f></c><c r=\"C2\"><f>C3*2</f></c>", kFormula, "row 2, column 2 (B2)"},
      {"<c r=\"B2\"><v>5</v></c><c r=\"C2\"><f>B2+1</f></c>", kFormula, "row 2, column 3 (C2)"},
      {"<c r=\"B2\"><f t=\"shared\" ref=\"B2:C2\" si=\"0\">B3</f><v>1</v></c>"
       "<c r=\"C2\"><f t=\"shared\" si=\"0\"/></c>",
       kFormula, "row 2, column 3 (C2)"},
  };
  for (const auto& c : cases) {
    LabeledMatrix matrix(2, 2);
    const FormatReadResult result =
        Read(WorkbookBytes({{"Table", FirstDataRow(c.cells)}}, kStrings), matrix);
    EXPECT_EQ(result.status, Status::NotANumber) << c.cells;
    EXPECT_EQ(result.reason, c.reason) << c.cells;
    EXPECT_EQ(result.place, c.place) << c.cells;
  }
}

// A formula whose result is the empty text has a value, though an empty
// one: its cell is empty, as one without a formula is.
TEST(XlsxMatrixFormat, AFormulaOfEmptyTextIsAnEmptyCell) {
  LabeledMatrix matrix(2, 2);
  // B2 has a value element with nothing in it. Without that element the same cell would be refused
  // as a formula without its result, as in the test above.
  const std::string cells = "<c r=\"B2\" t=\"str\"><f>\"\"</f><v></v></c><c r=\"C2\"><v>4</v></c>";
  const FormatReadResult result =
      Read(WorkbookBytes({{"Table", FirstDataRow(cells)}}, kStrings), matrix);
  ASSERT_EQ(result.status, Status::Ok) << result.reason;
  // An empty cell leaves 0 in the matrix, and reading goes on with C2 and row 3.
  EXPECT_EQ(matrix.at(1, 1), 0);
  EXPECT_EQ(matrix.at(1, 2), 4);
  EXPECT_EQ(matrix.at(2, 2), 2);
}

// A sheet part is bounded by the largest table the account limit allows,
// labels included, so every workbook Corvane writes under a limit reads back.
TEST(XlsxMatrixFormat, TheSheetBoundGrowsWithTheAccountLimit) {
  // 512 MB, the bound below which no account limit may bring a sheet part.
  const size_t kFloor = size_t{512} << 20;
  // A limit of 5001 accounts means a table of 5002 x 5002 cells with its labels, about 25 million.
  // The factors start as size_t because int would be too narrow: 16384 x 16384 is 268,435,456
  // cells, and 8 bytes a cell already pass the range of a 32-bit int.
  const struct {
    int limit;
    size_t least;
  } cases[] = {
      {kDefaultAccountLimit, kFloor},
      {5001, size_t{5002} * 5002 * kMostCellBytes},
      {kHighestAccountLimit, size_t{16384} * 16384 * kMostCellBytes},
  };
  for (const auto& c : cases) {
    EXPECT_GE(MostSheetBytes(c.limit), c.least) << c.limit;
    EXPECT_GE(MostSheetBytes(c.limit), kFloor) << c.limit;
  }
  EXPECT_EQ(MostSheetBytes(kDefaultAccountLimit), kFloor) << "the default keeps its bound";
  // One account more must raise the bound strictly, so by 5002 the limit sets it and no longer the
  // floor.
  EXPECT_LT(MostSheetBytes(5001), MostSheetBytes(5002));
}

TEST(XlsxMatrixFormat, ReadsTheFirstSheetOrTheOneNamed) {
  const std::string table = Table("<c r=\"B3\"><v>7</v></c>");
  const std::string bytes =
      WorkbookBytes({{"Notes", SheetXml("")}, {"Table", table}}, kStrings, kStyles);
  LabeledMatrix matrix(2, 2);
  // A layout left as it was built takes the first sheet. Notes is empty, and the read is refused
  // rather than moved on to Table, so that nobody gets numbers from a sheet not asked for.
  const FormatReadResult first = Read(bytes, matrix);
  EXPECT_EQ(first.status, Status::Refused);
  EXPECT_EQ(first.reason, "The sheet \"Notes\" of the workbook is empty.");

  WideTableLayout layout;
  layout.sheet = "Table";
  EXPECT_EQ(Read(bytes, matrix, layout).status, Status::Ok);
  EXPECT_EQ(matrix.at(2, 1), 7);

  // One letter more than a sheet that exists: the whole name has to match, and a missing name does
  // not fall back to the first sheet.
  layout.sheet = "Tables";
  const FormatReadResult missing = Read(bytes, matrix, layout);
  EXPECT_EQ(missing.status, Status::Refused);
  EXPECT_EQ(missing.reason, "The workbook has no sheet \"Tables\".");
}

TEST(XlsxMatrixFormat, RefusesWhatIsNoSoundWorkbook) {
  // Bytes that are no zip archive give NotThisFormat with an empty reason; once the archive opens,
  // a fault gives Refused with a reason. The first case starts with PK, so those two letters alone
  // do not make an archive. XFD, the 16384th column, is the last a sheet can have, which makes
  // XFE1 no cell. The blanks of the zip bomb pack to very little but pass 16 MB by 64 bytes and
  // the tag.
  const struct {
    const char* what;
    std::string bytes;
    Status status;
    std::string reason;
  } cases[] = {
      {"no zip", "PK not really", Status::NotThisFormat, ""},
      {"a text file", ",Farm\r\nFarm,1\r\n", Status::NotThisFormat, ""},
      {"a zip without a workbook", testing::ZipBytes({{"a.txt", "a"}}), Status::Refused,
       "The workbook lacks its part xl/workbook.xml."},
      {"broken XML", WorkbookBytes({{"Table", "<worksheet><sheetData><row></sheetData>"}}),
       Status::Refused,
       "The workbook part xl/worksheets/sheet1.xml is not well-formed XML (mismatched tag at "
       "line 1)."},
      {"a cell out of order",
       WorkbookBytes({{"Table", SheetXml("<row r=\"2\"><c r=\"C2\"><v>1</v></c><c "
                                         "r=\"B2\"><v>1</v></c></row>")}}),
       Status::Refused, "The cells of the sheet are out of order at row 2, column 2 (B2)."},
      {"a cell beyond the largest sheet",
       WorkbookBytes({{"Table", SheetXml("<row><c r=\"XFE1\"><v>1</v></c></row>")}}),
       Status::Refused, "The sheet has a cell named \"XFE1\"."},
      {"a shared string that is not there",
       WorkbookBytes({{"Table", SheetXml("<row><c r=\"A1\" t=\"s\"><v>9</v></c></row>")}},
                     kStrings),
       Status::Refused,
       "The sheet names a shared string that is not there, at row 1, column 1 (A1)."},
      {"a part that unpacks beyond its bound (a zip bomb)",
       testing::ZipBytes({{"xl/workbook.xml", "<workbook>" + std::string((16u << 20) + 64, ' ')}}),
       Status::Refused, "The workbook part xl/workbook.xml unpacks to more than 16 MB."},
      {"no sheet", WorkbookBytes({}), Status::Refused, "The workbook has no sheet."},
  };
  for (const auto& c : cases) {
    LabeledMatrix matrix(2, 2);
    const FormatReadResult result = Read(c.bytes, matrix);
    EXPECT_EQ(result.status, c.status) << c.what;
    EXPECT_EQ(result.reason, c.reason) << c.what;
    // A refusal leaves nothing behind, even from cells that came before the fault: in the out of
    // order case C2 holds a sound 1 ahead of B2, and that 1 must not show in the matrix.
    EXPECT_TRUE(testing::IsUntouched(matrix)) << c.what;
  }
}

// Labels in row 1 and column A around a rows x columns block of numbers,
// megabytes of XML; `at` replaces the cell of the given 1-based row and
// column, numbered from the sheet's corner.
std::string LargeSheet(int rows, int columns, int atRow, int atColumn, const std::string& at) {
  // The cells carry no names, so each one falls in the column after the one before it. The bare
  // first cell keeps the corner, which puts the label c1 in column B.
  std::string xml = "<row r=\"1\"><c/>";
  for (int column = 1; column <= columns; ++column) {
    xml += "<c t=\"inlineStr\"><is><t>c" + std::to_string(column) + "</t></is></c>";
  }
  xml += "</row>";
  for (int row = 2; row <= rows + 1; ++row) {
    xml += "<row r=\"" + std::to_string(row) + "\"><c t=\"inlineStr\"><is><t>r" +
           std::to_string(row) + "</t></is></c>";
    for (int column = 2; column <= columns + 1; ++column) {
      // The value tells its place: row 2, column 3 holds 6.25. Rows run from 2 here, so atRow 0
      // replaces nothing and gives a sound sheet.
      xml += row == atRow && column == atColumn
                 ? at
                 : "<c><v>" + std::to_string(row * column) + ".25</v></c>";
    }
    xml += "</row>";
  }
  return SheetXml(xml);
}

// The place of the part's bytes in the archive, from its local header.
size_t PartDataAt(const std::string& zip, const std::string& name) {
  // Takes the first occurrence of the name, which must be the one in the part's local header.
  // There the length of the extra field is the last two bytes before the name, and the data follow
  // the name and that field: a name of 24 bytes at 30 with no extra field puts the data at 54.
  const size_t nameAt = zip.find(name);
  // Two bytes, low one first. They pass through unsigned char because a plain char may be signed,
  // and a byte from 0x80 up would then spread its sign over the whole size_t.
  const auto field = [&zip](size_t at) {
    return static_cast<size_t>(static_cast<unsigned char>(zip[at])) |
           static_cast<size_t>(static_cast<unsigned char>(zip[at + 1])) << 8;
  };
  return nameAt + name.size() + field(nameAt - 2);
}

// An error far into a sheet of several megabytes, past what is unpacked
// ahead of the parser, refuses the workbook as an error near its start does.
TEST(XlsxMatrixFormat, AnErrorFarIntoALargeSheetRefusesIt) {
  constexpr int kRows = 300;
  constexpr int kColumns = 500;
  const std::string sheet = "xl/worksheets/sheet1.xml";
  const std::string sound = WorkbookBytes({{"Table", LargeSheet(kRows, kColumns, 0, 0, "")}});
  std::string corrupt = sound;
  // Overwrites 64 bytes with as many others, so the archive keeps its length and the offsets in it
  // still hold; just the deflated data are spoiled.
  corrupt.replace(PartDataAt(sound, sheet) + 2000, 64, 64, '\xff');
  std::string wrongSum = sound;
  // The last occurrence of the name is in the central directory, which follows all parts. An entry
  // there has 46 fixed bytes before its name, with the check sum from byte 16 on.
  const size_t central = sound.rfind(sheet) - 46;  // the entry's central directory header
  // An exclusive or with a value other than 0 changes the byte whatever it was. The data still
  // unpack, so this fault can show only when the whole part has been summed.
  wrongSum[central + 16] = static_cast<char>(wrongSum[central + 16] ^ 0x5a);
  const struct {
    const char* what;
    std::string bytes;
    Status status;
    std::string reason;
    std::string place;
  } cases[] = {
      {"a text in a data cell",
       WorkbookBytes({{"Table", LargeSheet(kRows, kColumns, 290, 301,
                                           "<c t=\"inlineStr\"><is><t>x</t></is></c>")}}),
       Status::NotANumber, "The file holds the text \"x\" where a number should stand.",
       "row 290, column 301 (KO290)"},
      {"broken XML", WorkbookBytes({{"Table", LargeSheet(kRows, kColumns, 290, 301, "<c><v>")}}),
       Status::Refused,
       "The workbook part xl/worksheets/sheet1.xml is not well-formed XML (mismatched tag at "
       "line 2).",
       ""},
      {"corrupt deflated data", corrupt, Status::Refused,
       "The workbook part xl/worksheets/sheet1.xml cannot be unpacked.", ""},
      {"a wrong check sum", wrongSum, Status::Refused,
       "The workbook part xl/worksheets/sheet1.xml cannot be unpacked.", ""},
  };
  for (const auto& c : cases) {
    LabeledMatrix matrix(kRows, kColumns);
    const FormatReadResult result = Read(c.bytes, matrix);
    EXPECT_EQ(result.status, c.status) << c.what;
    EXPECT_EQ(result.reason, c.reason) << c.what;
    EXPECT_EQ(result.place, c.place) << c.what;
    // By the time of these faults many sound rows have been unpacked, with the wrong check sum all
    // 300 of them, and still none may have reached the matrix. A cell that holds no number ends
    // with another status, for which the matrix is not looked at.
    if (c.status == Status::Refused) {
      EXPECT_TRUE(testing::IsUntouched(matrix)) << c.what;
    }
  }
  // The workbook that the two damaged ones were copied from reads to its end, so their refusals
  // come from the damage. The last cell is sheet row 301, column 501, and holds 150801.25, which a
  // double keeps exactly.
  LabeledMatrix matrix(kRows, kColumns);
  ASSERT_EQ(Read(sound, matrix).status, Status::Ok);
  EXPECT_EQ(matrix.at(kRows, kColumns), (kRows + 1) * (kColumns + 1) + 0.25);
}

// A sheet may name the last cell of the largest sheet: it counts towards the
// size found, and nothing of the size it claims is held.
TEST(XlsxMatrixFormat, AFarCellCountsWithoutBeingHeld) {
  LabeledMatrix matrix(2, 2);
  const std::string bytes = WorkbookBytes(
      {{"Table",
        SheetXml("<dimension ref=\"A1:XFD1048576\"/><row r=\"2\"><c r=\"B2\"><v>1</v></c></row>"
                 "<row r=\"1048576\"><c r=\"XFD1048576\"><v>5</v></c></row>")}});
  const testing::ReadOutcome outcome = testing::ReadBytes(
      [](ByteReader& reader, CellStore& cells, const ReadProgress& progress) {
        return ReadXlsxMatrix(reader, cells, progress, {}, kDefaultAccountLimit);
      },
      bytes, matrix);
  // A table larger than the stated 2 x 2 is no error at this level: the size is reported and the
  // caller compares it.
  EXPECT_EQ(outcome.status, Status::Ok);
  // Row 1048576 and column XFD, the 16384th, less the label row and the label column.
  EXPECT_EQ(outcome.highestRow, 1048575);
  EXPECT_EQ(outcome.highestColumn, 16383);
  EXPECT_EQ(matrix.at(1, 1), 1);
}

}  // namespace
}  // namespace corvane
