/*
 * Parses skeletons and attachments on first request and keeps them in maps that nothing here
 * erases from, so the references handed out stay valid. An attachment is cut into one SVG text per
 * slot, and renderers are built from those texts on demand. Figures asking for the same path, slot
 * and colour share one renderer through a weak pointer.
 */
#include "engine/rig/RigLibrary.h"

#include "engine/Text.h"
#include "engine/storage/Resources.h"

#include <QSvgRenderer>
#include <QXmlStreamReader>

const Skeleton& RigLibrary::GetSkeleton(const QString& folder)
{
    const auto [entry, isNew] = skeletons.try_emplace(folder);
    if (isNew)
        entry->second = Skeleton::FromJson(Resources::LoadJson(folder + u"/skeleton"_s));
    return entry->second;
}

bool RigLibrary::HasPicture(const QString& attachmentPath, const QString& slot)
{
    return drawingsOf(attachmentPath).contains(slot);
}

std::shared_ptr<QSvgRenderer> RigLibrary::GetPicture(const QString& attachmentPath, const QString& slot, QColor color)
{
    if (!HasPicture(attachmentPath, slot))
        return nullptr;
    // Sweep before the lookup: a new entry starts out expired, so a later sweep would erase what
    // `kept` refers to.
    std::erase_if(pictures, [](const auto& entry) { return entry.second.expired(); });
    std::weak_ptr<QSvgRenderer>& kept = pictures[{attachmentPath, slot, color.rgb()}];
    std::shared_ptr<QSvgRenderer> picture = kept.lock();
    if (!picture) {
        // A copy, so the kept text still has `currentColor` for the next colour.
        QString drawing = drawingsOf(attachmentPath).value(slot);
        picture = std::make_shared<QSvgRenderer>(drawing.replace(u"currentColor"_s, color.name()).toUtf8());
        kept = picture;
    }
    return picture;
}

const RigLibrary::Drawings& RigLibrary::drawingsOf(const QString& attachmentPath)
{
    // The entry exists before loading, so a missing file is remembered as empty.
    const auto [entry, isNew] = attachments.try_emplace(attachmentPath);
    if (!isNew)
        return entry->second;

    // QSvgRenderer can draw one element of a file, but measures every stroke of it each time it does.
    const QString text = QString::fromUtf8(Resources::Load(attachmentPath + u".svg"_s).value_or(QByteArray()));
    QXmlStreamReader reader(text);
    reader.readNextStartElement();
    const QString rootTag = text.left(reader.characterOffset());
    while (reader.readNextStartElement()) {
        const QString slot = reader.attributes().value(u"id"_s).toString();
        // The reader stands just past the tag's `>`, so the nearest `<` before it opens this
        // element.
        const qsizetype start = text.lastIndexOf(u'<', reader.characterOffset() - 1);
        reader.skipCurrentElement();
        if (!slot.isEmpty())
            entry->second.insert(slot, rootTag + text.mid(start, reader.characterOffset() - start) + u"</svg>"_s);
    }
    return entry->second;
}
