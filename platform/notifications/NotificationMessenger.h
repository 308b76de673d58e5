/// A whole program, with no window, that stands in for the closed game: it shows a stored notification, starts the
/// game if that is clicked, and takes it down when told to end.
#pragma once

#include <QString>

/// In place of an application object and its event loop. Gives the exit code.
int RunNotificationMessenger(int& argc, char** argv, const QString& file);
