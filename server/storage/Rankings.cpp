/*
 * Decides on which boards a document is ranked, and which board answers a query. `RankingsOf`
 * serves writes and `BoardFor` serves reads, so both must derive the same names, or queries would
 * miss the stored rows.
 */
#include "server/storage/Rankings.h"

#include "server/Refusal.h"
#include "server/storage/DocumentFields.h"

namespace server {
namespace {

/// The field that dates a leaderboard score; empty when `name` is no score.
QString dateFieldOf(const QString& name)
{
    constexpr std::array<std::pair<QStringView, QStringView>, 2> SUFFIXES{
        {{u"_NumKanji", u"_T_Date"}, {u"_Rate", u"_B_Date"}}};
    // "N5_NumKanji" gives "N5_T_Date", and "N5_Rate" gives "N5_B_Date".
    for (const auto& [score, date] : SUFFIXES) {
        if (name.endsWith(score))
            return name.chopped(score.size()).append(date);
    }
    return {};
}

QString publishedBoard(const QCborMap& fields)
{
    return QStringLiteral("published ") + fields[field::LANGUAGE].toString();
}

qint64 stampOf(const QCborValue& time)
{
    // Without a date the stamp is 0, which sorts before any time after 1970.
    return time.isDateTime() ? time.toDateTime().toMSecsSinceEpoch() : 0;
}

} // namespace

QMap<QString, Ranking> RankingsOf(CollectionKind kind, const QCborMap& fields)
{
    QMap<QString, Ranking> boards;
    if (kind == CollectionKind::LeaderBoard) {
        for (const auto& [name, value] : fields) {
            if (const QString date = dateFieldOf(name.toString()); !date.isEmpty())
                boards.insert(name.toString(), {value.toInteger(), stampOf(fields[date])});
        }
    } else if (kind == CollectionKind::Posts && (IsPublished(fields) || !fields[field::CHECKED].toBool())) {
        // A post is on one board at most: published, unreviewed, or none once it has been
        // rejected.
        boards.insert(IsPublished(fields) ? publishedBoard(fields) : UNREVIEWED_BOARD,
                      {fields[field::VOTES].toInteger(), stampOf(fields[field::DATE])});
    }
    return boards;
}

QString BoardFor(CollectionKind kind, const net::DocumentQuery& query)
{
    constexpr const char* NOT_INDEXED = "The query requires an index";
    if (kind == CollectionKind::LeaderBoard) {
        const QString date = dateFieldOf(query.DescendingBy);
        Require(!date.isEmpty() && query.Equals.isEmpty() && (!query.Within || query.Within->Field == date),
                net::ErrorCode::NotIndexed, NOT_INDEXED);
        return query.DescendingBy;
    }
    // `Equals` must itself ask for checked and accepted posts, so a query cannot reach unreviewed
    // ones.
    RequirePermission(kind == CollectionKind::Posts && IsPublished(query.Equals));
    // The two review fields and the language make exactly three conditions. A fourth would be one
    // that the board cannot answer, so it is refused rather than ignored.
    Require(query.DescendingBy == field::VOTES && query.Equals.size() == 3 && query.Equals.contains(field::LANGUAGE) &&
                (!query.Within || query.Within->Field == field::DATE),
            net::ErrorCode::NotIndexed, NOT_INDEXED);
    return publishedBoard(query.Equals);
}

} // namespace server
