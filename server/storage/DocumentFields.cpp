/*
 * Checks the fields of a write against a table that pairs a collection kind and a name pattern
 * with a test for the value. `CheckFields` takes the first rule that fits each field, refuses a
 * field that none fits, and then runs that rule's test. The table and its tests are built once at
 * start-up and only read afterwards.
 */
#include "server/storage/DocumentFields.h"

#include "server/PlainText.h"
#include "server/Refusal.h"

#include <QDateTime>
#include <QRegularExpression>

namespace server {
namespace {

using Check = std::function<bool(const QCborValue&)>;

QRegularExpression whole(const char* pattern)
{
    // Anchoring also groups the pattern, so "En|Jp" matches "En" or "Jp" in full, but not "EnX".
    return QRegularExpression(QRegularExpression::anchoredPattern(QLatin1String(pattern)));
}

/// Also plain: see `IsPlainText`.
Check text(const char* pattern)
{
    return [shape = whole(pattern)](const QCborValue& value) {
        return value.isString() && IsPlainText(value.toString()) && shape.match(value.toString()).hasMatch();
    };
}

bool isCount(const QCborValue& value)
{
    // CBOR integers are 64 bits wide. The range test keeps out a count that would not fit an
    // `int`, and 5.0 fails because it is a double.
    return value.isInteger() && value.toInteger() >= 0 && std::in_range<int>(value.toInteger());
}

bool isTime(const QCborValue& value)
{
    // `toDateTime` gives an invalid time for a value of another type, so one test covers both type
    // and content.
    return value.toDateTime().isValid();
}

struct Rule {
    CollectionKind Kind;
    QRegularExpression Name;
    Check Accepts;
};

const Check PLAYER_NAME = text(R"([^\p{Cc}]{0,64})");
const Check AVATAR = text("[ -~]{0,512}");
/// "1,2:first two strokes|3:the long one", with at most 25 letters a comment and none of the separators among them.
const Check COMMENT_SET = text(R"((?:([1-9][0-9]?(?:,[1-9][0-9]?){0,63}:[^|:,;\r\n\x00]{0,25})(?:\|(?1)){0,63})?)");

// These rules copy the tests above, which must therefore stay defined before them in this file.
// `auto_checked` may only be false: an author can send a post to review, but cannot mark it as
// reviewed.
const std::vector<Rule> RULES{
    {CollectionKind::LeaderBoard, whole("PlayerName"), PLAYER_NAME},
    {CollectionKind::LeaderBoard, whole("Avatar(Parts|Colors)"), AVATAR},
    {CollectionKind::LeaderBoard, whole("[A-Z0-9_]{1,40}_(NumKanji|Rate)"), isCount},
    {CollectionKind::LeaderBoard, whole("[A-Z0-9_]{1,40}_Rank"), text("[SABCD]")},
    {CollectionKind::LeaderBoard, whole("[A-Z0-9_]{1,40}_[TB]_Date"), isTime},
    {CollectionKind::Avatars, whole("PlayerName"), PLAYER_NAME},
    {CollectionKind::Avatars, whole("Avatar(Parts|Colors)"), AVATAR},
    {CollectionKind::Posts, whole("uid"), &QCborValue::isString},
    {CollectionKind::Posts, whole("serialized_comment"), COMMENT_SET},
    {CollectionKind::Posts, whole("combined_comment"), text(R"([^\r\n]{0,1600})")},
    {CollectionKind::Posts, whole("Date"), isTime},
    {CollectionKind::Posts, whole("auto_checked"), &QCborValue::isFalse},
    {CollectionKind::Posts, whole("lang"), text("En|Jp")},
    {CollectionKind::Posts, whole("(pen|paper)_type"), text("[ -~]{0,64}")},
    {CollectionKind::Votes, whole("Date"), isTime},
    {CollectionKind::Votes, whole("Reason"), text("[ -~]{0,64}")},
};

} // namespace

void CheckFields(const DocumentPath& path, const QCborMap& fields)
{
    for (const auto& [key, value] : fields) {
        const QString name = key.toString();
        const auto rule = std::ranges::find_if(RULES, [&](const Rule& candidate) {
            return candidate.Kind == path.Parent.Kind && candidate.Name.match(name).hasMatch();
        });
        // This must come before the next line, which dereferences `rule`. A `uid` field has to
        // name the document's owner, so a post cannot claim another author.
        RequirePermission(rule != RULES.end() && (name != u"uid" || value.toString() == path.Owner));
        RequireWellFormed(rule->Accepts(value), "A field's value is not allowed");
    }
}

} // namespace server
