/*
 * Writes pairs of prior and target files for a balancing run, as lines of row, column and value
 * with totals in row and column 4.
 */
#include "tests/support/ras_example.h"

namespace corvane::testing {
namespace {

constexpr const char* kLabels =
    " 1 , 0 ,Farms\r\n 2 , 0 ,Mills\r\n 3 , 0 ,Mines\r\n 4 , 0 ,Total\r\n"
    " 0 , 1 ,Farms\r\n 0 , 2 ,Mills\r\n 0 , 3 ,Mines\r\n 0 , 4 ,Total\r\n";

}  // namespace

void WriteRasExample(const TempFolder& folder) {
  WriteFileBytes(folder.File("OLD.TXT"),
                 std::string(kLabels) +
                     "1,1,10\r\n2,1,20\r\n3,1,30\r\n4,1,60\r\n1,2,20\r\n2,2,10\r\n3,2,40\r\n"
                     "4,2,70\r\n1,3,30\r\n2,3,40\r\n3,3,20\r\n4,3,90\r\n1,4,60\r\n2,4,70\r\n"
                     "3,4,90\r\n4,4,220\r\n");
  // The new row totals 70 + 80 + 95 and column totals 65 + 75 + 105 both make 245; they must agree
  // for a solution to exist.
  WriteFileBytes(folder.File("NEW.TXT"),
                 "2,2,12\r\n1,4,70\r\n2,4,80\r\n3,4,95\r\n4,1,65\r\n4,2,75\r\n4,3,105\r\n"
                 "4,4,0\r\n");
}

void WriteSlowRasExample(const TempFolder& folder) {
  // Each prior row and column sums to 102, while the targets want 300 in row 1 and column 3, which
  // meet in a cell of 1.
  WriteFileBytes(folder.File("SLOWOLD.TXT"),
                 "1,1,1\r\n1,2,100\r\n1,3,1\r\n2,1,100\r\n2,2,1\r\n2,3,1\r\n3,1,1\r\n3,2,1\r\n"
                 "3,3,100\r\n4,4,0\r\n");
  WriteFileBytes(folder.File("SLOWNEW.TXT"),
                 "1,4,300\r\n2,4,10\r\n3,4,10\r\n4,1,10\r\n4,2,10\r\n4,3,300\r\n4,4,0\r\n");
}

}  // namespace corvane::testing
