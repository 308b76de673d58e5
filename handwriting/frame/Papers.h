/// Finds a paper's picture.
#pragma once

#include "core/tools/ToolManager.h"
#include "engine/storage/Resources.h"

/// `type` may come from a peer: anything but a paper of the catalogue gives the default one.
inline QString KnownPaperType(const QString& type)
{
    const QList<ToolTypeEntry>& papers = ToolManager::Instance().GetToolTypeList(ToolCategory::Paper);
    return std::ranges::count(papers, type, &ToolTypeEntry::Type) > 0 ? type : ToolManager::DEFAULT_PAPER_TYPE_NAME;
}

inline QUrl PaperPicture(const QString& type)
{
    return Resources::Url(u"Papers/%1.svg"_s.arg(KnownPaperType(type)));
}
