/// What several of the My Course dialogs say and do.
#pragma once

#include "core/mycourse/MyCourseParamManager.h"
#include "engine/Handler.h"

namespace MyCourseActions {

/// The title, or what stands in for one.
QString NameOf(const MyCourseParam& course);

/// Appends the course under the smallest id that is free now. With none free, tells the player and answers false.
bool AddNew(const MyCourseParam& course);

/// Shows a busy box until the handler that it returns is called, or for 20 s at most.
MyCourseParamManager::TextHandler OpenBusyBox(QObject* owner, const QString& messageKey);

/// Runs `close` at once, or after a Yes when there are changes to lose.
void Discard(bool hasChanges, Handler close);

/// Cuts a typed line to its limit, and says so when it does.
QString LimitLine(const QString& text, int maxLength);

} // namespace MyCourseActions
