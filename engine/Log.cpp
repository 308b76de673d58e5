/*
 * Writes each line, unquoted, to one Qt category, whose default threshold drops Info lines until a
 * logging rule enables them.
 */
#include "engine/Log.h"

#include <QLoggingCategory>

namespace Log {

namespace {
Q_LOGGING_CATEGORY(category, CATEGORY, QtWarningMsg)
}

void Info(const QString& line)
{
    qCInfo(category).noquote() << line;
}
void Warning(const QString& line)
{
    qCWarning(category).noquote() << line;
}
void Error(const QString& line)
{
    qCCritical(category).noquote() << line;
}

} // namespace Log
