/// What an operator does from a shell. The commands work on the database, whether or not servers are running on it.
#pragma once

#include <QStringList>

namespace server {

/// One line for each command, for `--help`.
QString DescribeOperatorCommands();
/// Prints the command's output. Throws when it fails.
void RunOperatorCommand(const QStringList& words, const QString& databaseLocation);

} // namespace server
