/// A run of tutorial steps that a player sees once.
#pragma once

#include <QStringList>

class Panel;

struct TutorialStep {
    /// Object names of the items that the step points at.
    QStringList FocusTargets;
    QString MessageKey;
};

/// Nothing when the tutorial of this name has been started before on the device.
void ShowTutorialOnce(Panel& panel, const QString& name, const QList<TutorialStep>& steps);
