/// The editor of a course of chosen kanji. Any text may be typed or pasted: the playable kanji in it are kept.
#pragma once

#include "menus/mycourse/editors/KanjiSelectDialog.h"
#include "menus/mycourse/editors/MyCourseEditor.h"

class MyCourseKanjiSelectOverviewDialog : public MyCourseEditor, public Service<MyCourseKanjiSelectOverviewDialog> {
    Q_OBJECT
    QML_NAMED_ELEMENT(MyCourseKanjiSelectOverviewDialogLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QString Kanji READ Kanji NOTIFY changed)

public:
    Q_INVOKABLE void OnKanjiSelectTextSubmitted(const QString& text);
    /// For a player without a Japanese keyboard.
    Q_INVOKABLE void OpenKanjiSelectDialog();

    QString Kanji() const { return draft.GetKanjiSelectionString(); }
    QString Note() const override;

private:
    KanjiSelectDialog* picker = new KanjiSelectDialog(this);
};
