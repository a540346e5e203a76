#pragma once
#include <cstdint>

namespace corvane {

// The task in progress (`ProgramState::taskCode`): the four models of the
// main window, the Data and Algebra operations, and the file tools.
namespace task {
inline constexpr int16_t kIoActivities = 1;
inline constexpr int16_t kIoPrices = 2;
inline constexpr int16_t kSamActivities = 3;
inline constexpr int16_t kSamPrices = 4;
inline constexpr int16_t kInvert = 5;
inline constexpr int16_t kTranspose = 6;
inline constexpr int16_t kDiagonalise = 7;
inline constexpr int16_t kSolve = 8;
inline constexpr int16_t kRescale = 9;
inline constexpr int16_t kAdd = 10;
inline constexpr int16_t kSubtract = 11;
inline constexpr int16_t kMultiply = 12;
inline constexpr int16_t kRowSum = 20;
inline constexpr int16_t kColumnSum = 21;
inline constexpr int16_t kScaleColumns = 22;  // A<x>
inline constexpr int16_t kScaleRows = 23;     // <y>A
inline constexpr int16_t kMixedTechnology = 24;
inline constexpr int16_t kMixedTechnologyNotSquare = 25;
inline constexpr int16_t kBalanceOneMatrix = 26;
inline constexpr int16_t kBalanceMakeAndUse = 27;
inline constexpr int16_t kProductivityChange = 28;
inline constexpr int16_t kLeontiefMatrix = 30;  // [I-A]
inline constexpr int16_t kCoefficients = 31;
inline constexpr int16_t kFinalDemandLeakage = 32;
inline constexpr int16_t kImpactMultipliers = 33;
inline constexpr int16_t kFileTranslation = -1;
inline constexpr int16_t kUseMatrixDescription = -2;
inline constexpr int16_t kSmallFiles = -3;
}  // namespace task

// The model chosen by the main window's two option groups: I&O or SAM,
// activities or prices.
constexpr int16_t ModelTaskCode(bool sam, bool prices) {
  return static_cast<int16_t>(1 + (sam ? 2 : 0) + (prices ? 1 : 0));
}

constexpr bool IsModelTask(int16_t code) {
  return code >= task::kIoActivities && code <= task::kSamPrices;
}

}  // namespace corvane
