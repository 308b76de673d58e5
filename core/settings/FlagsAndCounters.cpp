/*
 * Remembers the home screen's position and the sign-in type as numbers in the device store,
 * converting between enum and int on the way.
 */
#include "core/settings/FlagsAndCounters.h"

#include "core/ParamTable.h"

namespace {

const QString CURRENT_CLASSIFICATION = u"P_1_CURRENT_CLASSIFICATION"_s;

QString columnKey(Classification classification)
{
    // The number follows the prefix directly: 2 gives `P_12_CURRENT_GENRE_COLUMN`. Each
    // classification thus remembers its own column.
    return u"P_1"_s + QString::number(ParamTable::ClassificationToInt(classification)) + u"_CURRENT_GENRE_COLUMN"_s;
}

} // namespace

Classification FlagsAndCounters::GetCurrentClassification() const
{
    // Tested first, so that a player who never chose gets the grade view instead of whatever an
    // absent number converts to.
    if (!device.HasKey(CURRENT_CLASSIFICATION))
        return Classification::ByGrade;
    return ParamTable::IntToClassification(device.GetInt(CURRENT_CLASSIFICATION));
}

void FlagsAndCounters::SetCurrentClassification(Classification classification)
{
    device.SetInt(CURRENT_CLASSIFICATION, ParamTable::ClassificationToInt(classification));
}

int FlagsAndCounters::GetCurrentWideButtonColumn(Classification classification) const
{
    return device.GetInt(columnKey(classification));
}

void FlagsAndCounters::SetCurrentWideButtonColumn(Classification classification, int column)
{
    device.SetInt(columnKey(classification), column);
}

SignInWithIdType FlagsAndCounters::GetSignedInWithIdType() const
{
    // The member's underlying value is what is stored, so renumbering the enum would change the
    // meaning of values already on devices.
    return static_cast<SignInWithIdType>(device.GetInt(SIGN_IN_TYPE));
}

void FlagsAndCounters::SetSignedInWithIdType(SignInWithIdType type)
{
    device.SetInt(SIGN_IN_TYPE, static_cast<int>(type));
}
