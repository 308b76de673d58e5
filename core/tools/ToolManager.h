/// The catalogues of pens and papers, and the two in use. A pen's "texture template" is its name:
/// the ink looks its style up by that. Unknown names, stored or sent by a peer, give the defaults.
#pragma once

#include "core/tools/ToolTypeEntry.h"
#include "engine/Service.h"
#include "engine/Text.h"

#include <QList>
#include <QObject>
#include <QUrl>

class ToolManager : public QObject, public Service<ToolManager> {
    Q_OBJECT

public:
    static inline const QString DEFAULT_PEN_TYPE_NAME = u"DefaultPen"_s;
    static inline const QString DEFAULT_PAPER_TYPE_NAME = u"DefaultPaper"_s;

    ToolManager();

    /// In display order.
    const QList<ToolTypeEntry>& GetToolTypeList(ToolCategory category) const;
    ToolTypeEntry FindOrDefault(ToolCategory category, const QString& name) const;
    static QString GetDefaultToolType(ToolCategory category);
    static QUrl GetToolIconSprite(const ToolTypeEntry& entry);

    ToolTypeEntry GetActiveToolType(ToolCategory category) const;
    void SetActiveToolType(const ToolTypeEntry& entry);

    QString GetActivePenTextureTemplate() const;
    QString GetPenTextureTemplate(const QString& name) const;

signals:
    void activeToolChanged();

private:
    QList<ToolTypeEntry> pens;
    QList<ToolTypeEntry> papers;
};
