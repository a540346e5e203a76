/*
 * Keeps one number in the program's settings under a fixed key.
 */
#include "gui/shell/account_limit_setting.h"

#include <QSettings>

#include "core/values/account_limit.h"

namespace corvane {
namespace {

constexpr const char* kKey = "Options/MaxAccounts";

QSettings ProgramSettings() { return QSettings("Corvane", "Corvane"); }

}  // namespace

int StoredAccountLimit() {
  // The value is read as text, so whatever was stored passes through ParseAccountLimit before use.
  const QString kept = ProgramSettings().value(kKey).toString();
  return ParseAccountLimit(kept.toStdString()).value_or(kDefaultAccountLimit);
}

void StoreAccountLimit(int limit) { ProgramSettings().setValue(kKey, limit); }

}  // namespace corvane
