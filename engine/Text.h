/// The `u"text"_s` literal (a QString with no allocation), in scope wherever this is included.
#pragma once

#include <QString>
#include <QStringList>

using namespace Qt::StringLiterals;
