/*
 * Converts a My Course to compact JSON and back, with a single list of members serving both
 * directions. `forEachMember` pairs each JSON name with its field, and `toJson` and `readInto` go
 * through it recursively, down to the question entries inside a course. Reading fills a course
 * that starts with its defaults, and one member of the wrong type rejects the whole text.
 */
#include "core/cloud/MyCourseFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <limits>

namespace {

/// Names every member once, for both directions.
template <class Record, class Visit>
void forEachMember(Record& record, Visit visit)
{
    // `Record` is const when writing and not when reading; removing the const sends both to the
    // same branch. The names are the file format: after a rename, the member in existing files
    // would be passed over and keep its default.
    if constexpr (std::is_same_v<std::remove_const_t<Record>, MyCourseParam>) {
        visit(u"Id", record.Id);
        visit(u"IsSyncToCloud", record.IsSyncToCloud);
        visit(u"HasUnfinishedSync", record.HasUnfinishedSync);
        visit(u"CourseType", record.CourseType);
        visit(u"Title", record.Title);
        visit(u"KanjiSelections", record.KanjiSelections);
        visit(u"MyQuestionEntries", record.MyQuestionEntries);
        visit(u"PoseOrder", record.PoseOrder);
        visit(u"PosePriority", record.PosePriority);
        visit(u"StartNo", record.StartNo);
        visit(u"NumQuestions", record.NumQuestions);
    } else {
        visit(u"QuestionString", record.QuestionString);
        visit(u"ConvertedQuestionString", record.ConvertedQuestionString);
        visit(u"QuestionLetter", record.QuestionLetter);
        visit(u"En", record.En);
        visit(u"Cut", record.Cut);
        visit(u"Ath", record.Ath);
        visit(u"Raw", record.Raw);
        visit(u"Type", record.Type);
        visit(u"CourseNo", record.CourseNo);
        visit(u"IsYomi", record.IsYomi);
        visit(u"Id", record.Id);
        visit(u"QuestionPosedCount", record.QuestionPosedCount);
        visit(u"WeakCount", record.WeakCount);
    }
}

template <class T>
concept List = std::is_same_v<T, QStringList> || std::is_same_v<T, QList<MyQuestionEntry>>;
template <class T>
concept Record = std::is_same_v<T, MyCourseParam> || std::is_same_v<T, MyQuestionEntry>;

template <class T>
QJsonValue toJson(const T& value)
{
    if constexpr (Record<T>) {
        QJsonObject object;
        forEachMember(value, [&](QStringView name, const auto& member) { object.insert(name, toJson(member)); });
        return object;
    } else if constexpr (List<T>) {
        QJsonArray array;
        for (const auto& item : value)
            array.append(toJson(item));
        return array;
    } else if constexpr (std::is_enum_v<T>) {
        // Enums are stored as numbers, so giving an enumerator another number changes what
        // existing files mean.
        return static_cast<int>(value);
    } else {
        return value;
    }
}

/// Whether `json` has the type of `value`.
template <class T>
bool readInto(T& value, const QJsonValue& json)
{
    bool isRightType = true;
    if constexpr (Record<T>) {
        forEachMember(value, [&](QStringView name, auto& member) {
            const QJsonValue given = json[name];
            // After the first wrong type the remaining members are not read. The record is then
            // half filled, and `Read` throws it away.
            isRightType = isRightType && (given.isUndefined() || given.isNull() || readInto(member, given));
        });
        return isRightType && json.isObject();
    } else if constexpr (List<T>) {
        // Items are appended, so the list must start out empty. Anything but an array gives an
        // empty loop and is refused by the `isArray` below.
        for (const QJsonValue item : json.toArray())
            isRightType = isRightType && readInto(value.emplace_back(), item);
        return isRightType && json.isArray();
    } else if constexpr (std::is_same_v<T, QString>) {
        value = json.toString();
        return json.isString();
    } else if constexpr (std::is_same_v<T, bool>) {
        value = json.toBool();
        return json.isBool();
    } else {
        // The fallback lies outside the range of int, so one test catches both a wrong type and
        // too large a number: "3", 1.5 and 3000000000 all fail. Enums come through here too, and
        // their number is not compared with the enumerators.
        const qint64 number = json.toInteger(std::numeric_limits<qint64>::max());
        value = static_cast<T>(static_cast<int>(number));
        return std::in_range<int>(number);
    }
}

} // namespace

QByteArray MyCourseFile::Write(const MyCourseParam& course)
{
    MyCourseParam shared = course;
    // Both flags describe the sender's own copy. Fixed values keep its sync state out of the file.
    shared.IsSyncToCloud = true;
    shared.HasUnfinishedSync = false;
    return QJsonDocument(toJson(shared).toObject()).toJson(QJsonDocument::Compact);
}

std::optional<MyCourseParam> MyCourseFile::Read(const QString& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    MyCourseParam course;
    // Text that is not valid JSON gives a null document, which is no object either.
    if (!document.isObject() || !readInto(course, document.object()))
        return std::nullopt;
    return course;
}
