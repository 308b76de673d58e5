/// Shows a page that ships with the game, Pages/NAME.en.md or NAME.ja.md. A page's first line is its "# title"; every
/// other is a "## heading", a "- list item" or a paragraph.
#pragma once

#include "ui/dialogs/Dialog.h"

class PageDialog : public Dialog {
    Q_OBJECT
    QML_NAMED_ELEMENT(PageDialogLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QString Title MEMBER title NOTIFY changed)
    Q_PROPERTY(QVariantList Blocks MEMBER blocks NOTIFY changed)

public:
    PageDialog();

    /// False when there is no such page.
    bool OpenPage(const QString& name);
    void OpenText(const QString& heading, const QStringList& lines);

private:
    QString title;
    QVariantList blocks;
};
